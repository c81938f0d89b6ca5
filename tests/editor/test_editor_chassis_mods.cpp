// Chassis type (biped and quad), modifications and the OmniMech configuration choice,
// through their combos.

#include <functional>

#include "SetupRulesFixture.h"

namespace {

const QString kQuadTitle = QStringLiteral("Unable to create quad");

// Fixture with chassis shortcuts. toQuad and toBiped return whether choose() found the combo
// entry, not whether the switch was accepted, because refused cases assert them true as well. A
// refusal is therefore judged only by the shown messages and the unchanged mech.
class EditorChassisTest : public SetupRulesTest {
protected:
    bool toQuad() { return choose(ed, ed.Setup().cmboMechType, "Quad"); }
    bool toBiped() { return choose(ed, ed.Setup().cmboMechType, "Biped"); }
    void setMod(const QString& name) {
        // An ASSERT inside a void helper returns only from setMod, so a missing modification entry
        // fails the test while the caller keeps running; the streamed name tells which entry was
        // missing.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboMechMod, name)) << name.toStdString();
    }
    // SlotAt is dereferenced without a check, so the slot index must exist in that grid: twelve
    // for a biped arm, six for a quad front leg.
    QString slotText(int loc, int slot) { return grid(loc).SlotAt(slot)->Text; }
    // File > New and level 3 again, for the next case of a table.
    void restart() {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, "Single"));
        // Messages raised by the reset are dropped, so each table case counts only its own
        // messages.
        ui.services.shown.clear();
    }
};

// Each refused switch names its rule, leaves the design a biped with twelve arm slots and
// keeps the chosen physical-weapon kind, even when only a later test refuses.
TEST_F(EditorChassisTest, RefusedQuadSwitchesChangeNothing) {
    // arrange builds one blocking condition on a fresh design; text and icon are the single
    // message expected. The icon differs by rule: Information for combines, Critical for the
    // others.
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString text;
        MsgIcon icon;
    };
    // Each text is compared whole, converted to std::string, so a failure prints both sentences
    // readably.
    const QString lastSix = QStringLiteral(
        "Unable to switch to a quad design because the last 6 critical slots in each arm must be either "
        "empty or "
        "unlocked.");
    const QString combines = QStringLiteral(
        "Unable to switch to a quad design since there are combines installed on this mech. Please remove "
        "them "
        "before continuing.");
    const QString physical = QStringLiteral(
        "Unable to switch to a quad design because there are physical weapons mounted on this mech.");
    const QString actuators = QStringLiteral(
        "Unable to switch to a quad design because there are actuators that are not mounted on this mech.");
    const std::vector<Case> cases = {
        {"locked slot in the right arm's last six", [this] { lockSlot(5, 6); }, lastSix, MsgIcon::Critical},
        {"placed combine on a utility mech",
         [this] {
             setMod("Utility Mech");
             placeWeapon(436, 1, 0);
         },
         combines, MsgIcon::Information},
        {"physical weapon carried by an arm",
         [this] {
             ASSERT_TRUE(choose(ed, ed.Setup().cmboPhysicals, "Hatchet"));
             // Ticking the first physical box mounts the hatchet on the left arm, as the assert
             // after it checks.
             ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
             ASSERT_TRUE(mech().LAPhysical());
         },
         physical, MsgIcon::Critical},
        // The kind no arm carries would be dropped by test 3; test 4 refuses afterwards.
        {"hatchet chosen, no right hand",
         [this] {
             ASSERT_TRUE(choose(ed, ed.Setup().cmboPhysicals, "Hatchet"));
             // Box 3 of the right arm is the hand, the fourth biped caption, so the design lacks a
             // right hand.
             ed.SetValue(ed.Setup().CBoxRAActs[3], false);
             ASSERT_FALSE(mech().GetRAActuator(3));
         },
         actuators, MsgIcon::Critical},
        {"armless", [this] { ed.SetValue(ed.Setup().CBoxLAActs[0], false); }, actuators, MsgIcon::Critical},
    };
    // Each case restarts, so a lock, weapon or modification from an earlier case cannot decide a
    // later refusal.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.arrange();
        // The kind and its combo text are captured after arrange. In the hatchet case an accepted
        // switch would reset the kind to None, so the refusal must visibly keep the hatchet.
        const qint16 physicalType = mech().PhysicalType();
        const QString physicalText = ed.Setup().cmboPhysicals.Text();
        // Messages from arrange, such as the one from choosing a modification, are cleared so that
        // exactly one message from the switch is counted.
        ui.services.shown.clear();
        ASSERT_TRUE(toQuad());
        ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
        EXPECT_EQ(lastText().toStdString(), c.text.toStdString());
        EXPECT_EQ(lastTitle(), kQuadTitle);
        EXPECT_EQ(ui.services.shown.last().message.icon, c.icon);
        // Move type 0 is the biped; the accepted switch below yields 1.
        EXPECT_EQ(mech().MechMoveType(), 0);
        EXPECT_EQ(ed.Setup().cmboMechType.Text(), "Biped");
        // Both arm grids keep twelve slots and location 0 keeps its arm title, so no grid was
        // relaid before the refusal.
        EXPECT_EQ(grid(0).SlotCount(), 12);
        EXPECT_EQ(grid(5).SlotCount(), 12);
        EXPECT_EQ(ed.Crits().titles[0], "Left Arm");
        EXPECT_EQ(mech().PhysicalType(), physicalType);
        EXPECT_EQ(ed.Setup().cmboPhysicals.Text(), physicalText);
    }
}

TEST_F(EditorChassisTest, AcceptedQuadSwitchRelaysTheFrontLegs) {
    // A non-utility design is not tested for combines; an unlocked item in the last six
    // slots goes back to its row; a kind no arm carries goes back to "None".
    placeWeapon(435, 1, 0);
    // The count is taken before the heat sink goes into slot 9 of the left arm, which is inside
    // the last six and unlocked. After the switch it must be one higher, because that item returns
    // to its row.
    const int before = waiting("cHS");
    place(0, 9, "cHS1", "Heat Sink");
    ASSERT_TRUE(choose(ed, ed.Setup().cmboPhysicals, "Hatchet"));
    // The front-left armor is set high so that the clamp of the quad switch shows; only "less than
    // 40" is asserted.
    mech().SetArmor(0, 40);
    ASSERT_TRUE(toQuad());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    EXPECT_EQ(mech().MechMoveType(), 1);
    EXPECT_EQ(waiting("cHS"), before + 1);
    // The hatchet was chosen, but no arm box was ticked, so no arm carries it and the switch
    // resets the kind to 0 and None.
    EXPECT_EQ(mech().PhysicalType(), 0);
    EXPECT_EQ(ed.Setup().cmboPhysicals.Text(), "None");
    const QStringList legParts = {"Hip", "Upper Leg Actuator", "Lower Leg Actuator", "Foot Actuator"};
    // Grids 0 and 5 become the front legs: six slots, the first four leg actuators, each locked.
    for (int arm : {0, 5}) {
        EXPECT_EQ(grid(arm).SlotCount(), 6) << arm;
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(slotText(arm, i), legParts[i]) << arm << " " << i;
            EXPECT_TRUE(grid(arm).TSlotLocked(i));
        }
    }
    // Every location is renamed in the same index order: 0 and 5 the front legs, 2 and 3 the rear
    // legs, 7 the head.
    EXPECT_EQ(ed.Crits().titles,
              (std::array<QString, 8>{"Front Left Leg", "Left Torso", "Rear Left Leg", "Rear Right Leg",
                                      "Right Torso", "Front Right Leg", "Center Torso", "Head"}));
    // All four actuator boxes of both front limbs are disabled on a quad, so leg actuators cannot
    // be removed through them.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ed.Setup().CBoxLAActs[i].enabled);
        EXPECT_FALSE(ed.Setup().CBoxRAActs[i].enabled);
    }
    EXPECT_EQ(ed.Setup().CBoxLAActs[0].caption, "Hip");
    EXPECT_EQ(ed.Setup().CBoxRAActs[3].caption, "Foot");
    EXPECT_FALSE(ed.Setup().cmboPhysicals.enabled);
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[0].enabled || ed.Setup().CBoxPhysicals[1].enabled);
    // The front legs' armor is clamped to the quad's maximum.
    EXPECT_LT(mech().GetArmor(0), 40);
    EXPECT_EQ(ed.ArmorView().Outline(), ArmorOutline::Quad);
    // An accepted switch marks the design unsaved, unlike choosing the type already held.
    EXPECT_FALSE(ed.IsSaved());

    // Back to biped: twelve slots, arm parts and titles, level-3 shoulders enabled.
    ASSERT_TRUE(toBiped());
    EXPECT_EQ(mech().MechMoveType(), 0);
    for (int arm : {0, 5}) {
        EXPECT_EQ(grid(arm).SlotCount(), 12);
        EXPECT_EQ(slotText(arm, 0), "Shoulder");
        EXPECT_EQ(slotText(arm, 3), "Hand Actuator");
        // Slots 6 to 11, dropped by the quad, come back empty and are not refilled.
        for (int i = 6; i < 12; ++i) EXPECT_EQ(grid(arm).SlotItemID(i), kNoItemID);
    }
    EXPECT_EQ(ed.Crits().titles[0], "Left Arm");
    EXPECT_EQ(ed.Crits().titles[3], "Right Leg");
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(ed.Setup().CBoxLAActs[i].enabled && ed.Setup().CBoxRAActs[i].enabled) << i;
    EXPECT_EQ(ed.Setup().CBoxLAActs[0].caption, "Shoulder");
    EXPECT_TRUE(ed.Setup().cmboPhysicals.enabled);
    // The physical combo is enabled again, but its first box stays disabled while the kind is
    // still None from the quad switch.
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[0].enabled);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorChassisTest, AUtilityMechWithAnUnplacedCombineMayBecomeAQuad) {
    setMod("Utility Mech");
    // AddWeapon writes the new instance id into id. The combine is only added and never placed, so
    // the combine rule, which counts placed items, lets the switch through.
    qint16 id = -1;
    mech().AddWeapon(435, true, id);
    ASSERT_TRUE(toQuad());
    EXPECT_EQ(mech().MechMoveType(), 1);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

// Jump jets in the front legs of a quad wait again when it becomes a biped: added to the
// jump-jet row, which is created when it was gone.
TEST_F(EditorChassisTest, QuadToBipedReturnsFrontLegJumpJets) {
    // Runs twice: once with the jump-jet row kept at one waiting piece, once with the row removed,
    // to cover both the added-to and the re-created row.
    for (bool rowLeft : {true, false}) {
        SCOPED_TRACE(rowLeft ? "row left" : "row gone");
        restart();
        ASSERT_TRUE(toQuad());
        // Three jump jets on the quad give three waiting "cJJ" pieces, as the assert checks.
        ed.SetValue(ed.Setup().spinJumping, 3);
        ASSERT_EQ(waiting("cJJ"), 3);
        const QString jjName = row("cJJ")->name;
        // Two jets go into the front left leg (grid 0, slots 4 and 5) and one into the front right
        // leg (grid 5, slot 4).
        place(0, 4, "cJJ0", jjName);
        place(0, 5, "cJJ1", jjName);
        place(5, 4, "cJJ0", jjName);
        const int rowNumber = *ed.UnallocatedItems().FindRowByCode("cJJ");
        // The row is then forced to one piece or removed, whatever placing left in it.
        if (rowLeft)
            ed.UnallocatedItems().SetCount(rowNumber, 1);
        else
            ed.UnallocatedItems().RemoveRow(rowNumber);
        place(2, 5, "cJJ2", jjName);  // a rear leg keeps its jump jet

        ASSERT_TRUE(toBiped());
        // Worked case: with the row kept, 1 waiting plus 3 front-leg jets gives 4; with the row
        // gone it is re-created holding the 3 returned jets.
        EXPECT_EQ(waiting("cJJ"), rowLeft ? 4 : 3);
        ASSERT_NE(row("cJJ"), nullptr);
        EXPECT_EQ(row("cJJ")->name, jjName);
        EXPECT_EQ(row("cJJ")->unitSlots, 1);
        // Only the rear-leg jet in grid 2 remains placed; the switch touches rear legs not at all.
        EXPECT_EQ(placedSlots("cJJ"), 1);
        EXPECT_EQ(grid(2).GetItemTypeCritCount("cJJ"), 1);
    }
}

// The actuator boxes name the limbs of the move type after every switch and a new design.
TEST_F(EditorChassisTest, TheActuatorBoxesNameTheLimbsOfTheMoveType) {
    const QStringList arms = {"Shoulder", "Upper Arm", "Lower Arm", "Hand"};
    const QStringList legs = {"Hip", "Upper Leg", "Lower Leg", "Foot"};
    struct Step {
        const char* name;
        std::function<void()> change;
        // A reference to one of the two lists above, which live for the whole test.
        const QStringList& captions;
    };
    // The steps run in order on one design, so each starts from the previous step's chassis; only
    // "new design" resets, and the first step starts from the fixture's design.
    const Step steps[] = {
        {"quad", [&] { ASSERT_TRUE(toQuad()); }, legs},
        {"biped", [&] { ASSERT_TRUE(toBiped()); }, arms},
        {"quad again", [&] { ASSERT_TRUE(toQuad()); }, legs},
        {"new design", [&] { restart(); }, arms},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(ed.Setup().CBoxLAActs[i].caption, step.captions[i]) << i;
            EXPECT_EQ(ed.Setup().CBoxRAActs[i].caption, step.captions[i]) << i;
        }
    }
}

// Choosing "Biped" on a biped must do no switch work: the saved flag stays set and the armor is
// not clamped.
TEST_F(EditorChassisTest, ChoosingTheHeldTypeDoesNothing) {
    mech().SetArmor(0, 40);
    ed.SetSaved(true);
    ASSERT_TRUE(toBiped());
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_EQ(mech().GetArmor(0), 40);
}

// ---- modifications ----

using EditorModsTest = EditorChassisTest;

TEST_F(EditorModsTest, RefusedModificationsAreNamedAndPutBack) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString target;
        QString text;
        QString title;
        MsgIcon icon;
    };
    const QString combines = QStringLiteral(
        "Unable to switch from a utility mech since there are combines installed on this mech. Please remove "
        "them "
        "before continuing.");
    const std::vector<Case> cases = {
        // The first placed utility item in list order decides (unplaced ones do not count).
        {"combine before lift hoist",
         [this] {
             setMod("Utility Mech");
             qint16 id = -1;
             mech().AddWeapon(439, true, id);  // an unplaced chainsaw
             placeWeapon(436, 1, 0);
             placeWeapon(437, 4, 0);
         },
         "No mods", combines, "Unable to switch mech mods", MsgIcon::Information},
        {"lift hoist first",
         [this] {
             setMod("Utility Mech");
             placeWeapon(438, 4, 0);
             placeWeapon(435, 1, 0);
         },
         "Omni-Mech",
         "Unable to switch from a utility mech since there are lifthoists installed on this mech. Please "
         "remove "
         "them before continuing.",
         "Unable to switch mech mods", MsgIcon::Information},
        {"chainsaws",
         [this] {
             setMod("Utility Mech");
             placeWeapon(440, 1, 0);
         },
         "Land-Air Mech",
         "Unable to switch from a utility mech since there are chainsaws installed on this mech. Please "
         "remove "
         "them before continuing.",
         "Unable to switch mech mods", MsgIcon::Information},
        {"cargo pods",
         [this] {
             setMod("Utility Mech");
             placeWeapon(441, 1, 0);
         },
         "No mods",
         "Unable to switch from a utility mech since there are cargo pods installed on this mech. Please "
         "remove "
         "them before continuing.",
         "Unable to switch mech mods", MsgIcon::Information},
        {"60-ton LAM", [this] { ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "60")); }, "Land-Air Mech",
         "LAMs cannot be bigger than 55 tons.", "Unable to create LAM", MsgIcon::Critical},
        {"hardened patchwork", [this] { mech().SetPatchworkHardend(true); }, "Omni-Mech",
         "You may not have hardend armor mounted on am omni mech.", "Illegal mech type", MsgIcon::Critical},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        c.arrange();
        // Modification, combo text and lock-button state are snapshotted after arrange; the lock
        // button is enabled only for an OmniMech, so it must not change on a refusal.
        const qint16 mod = mech().MechMod();
        const QString modText = ed.Setup().cmboMechMod.Text();
        const bool lockEnabled = ed.Setup().PButLockChassis.enabled;
        ui.services.shown.clear();
        // choose() is true even when the modification is refused, so the refusal is checked
        // through the single message.
        ASSERT_TRUE(choose(ed, ed.Setup().cmboMechMod, c.target));
        ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
        EXPECT_EQ(lastText().toStdString(), c.text.toStdString());
        EXPECT_EQ(lastTitle(), c.title);
        EXPECT_EQ(ui.services.shown.last().message.icon, c.icon);
        EXPECT_EQ(mech().MechMod(), mod);
        EXPECT_EQ(ed.Setup().cmboMechMod.Text(), modText);
        EXPECT_EQ(ed.Setup().PButLockChassis.enabled, lockEnabled);
        // Box 2 is the lower arm. A refused Omni switch must not strip lower arms, as the accepted
        // one below does.
        EXPECT_TRUE(mech().GetLAActuator(2));
    }
}

TEST_F(EditorModsTest, FiftyFiveTonsMayBecomeALandAirMech) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "55"));
    setMod("Land-Air Mech");
    EXPECT_EQ(mech().MechMod(), 1);
    EXPECT_TRUE(mech().IsLAM());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorModsTest, ABipedOmniMechLosesLowerArmsAndHardenedArmor) {
    ASSERT_TRUE(choose(ed, ed.Armor().cmboArmorType, "Hardened"));
    // Armor type 6 is what choosing "Hardened" stores, so the later 0 shows that the Omni switch
    // reset it.
    ASSERT_EQ(mech().ArmorType(), 6);
    const int ppc = findWeapon(false, 1);
    ASSERT_GE(ppc, 0);
    // The weapon sits in the right arm at slot 6, past the four actuators, to show it survives
    // losing the lower arm and hand.
    placeWeapon(ppc, 5, 6);
    setMod("Omni-Mech");
    EXPECT_EQ(mech().MechMod(), 2);
    EXPECT_TRUE(mech().IsOmniMech());
    EXPECT_TRUE(ed.Setup().PButLockChassis.enabled);
    // Indices 2 and 3 are lower arm and hand. Both arms lose them, their boxes are cleared, and
    // their slots read "Roll Again".
    for (int i : {2, 3}) {
        EXPECT_FALSE(mech().GetLAActuator(qint16(i)));
        EXPECT_FALSE(mech().GetRAActuator(qint16(i)));
        EXPECT_FALSE(ed.Setup().CBoxLAActs[i].value);
        EXPECT_EQ(slotText(0, i), "Roll Again");
    }
    // Without lower arm and hand the weapon may stay.
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
    EXPECT_EQ(mech().ArmorType(), 0);
    EXPECT_EQ(ed.Armor().cmboArmorType.Text(), "Standard");

    // Leaving the OmniMech disables the lock button.
    setMod("No mods");
    EXPECT_EQ(mech().MechMod(), 0);
    // The lock button belongs to the OmniMech only, so leaving it disables the button.
    EXPECT_FALSE(ed.Setup().PButLockChassis.enabled);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

// The chassis subject answers the modification list of the tech-availability passes and no
// other: asked for another list an OmniMech stays one; asked for the modification list at
// level 1 it falls back to no modification and its lock button goes.
TEST_F(EditorModsTest, ChassisAnswersOnlyTheModificationListOfTheTechPasses) {
    // An offer for level one, as the comment above the test says, used for every list.
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        // Each list starts from a fresh OmniMech, so one answered list cannot hide the result of
        // the next.
        restart();
        setMod("Omni-Mech");
        ASSERT_TRUE(ed.Setup().PButLockChassis.enabled) << int(list);
        const QStringList offeredBefore = ed.Setup().cmboMechMod.items;
        const bool answered = list == TechList::MechMod;
        ed.Chassis().OfferList(list, levelOne);
        EXPECT_EQ(mech().MechMod(), answered ? 0 : 2) << int(list);
        EXPECT_EQ(ed.Setup().PButLockChassis.enabled, !answered) << int(list);
        EXPECT_EQ(ed.Setup().cmboMechMod.Text(), gGetMechModName(answered ? 0 : 2)) << int(list);
        if (answered) {
            // At level one, the modification list offers names 0, 1 and 3 and leaves out 2, the
            // OmniMech, which is why the design falls back to 0.
            EXPECT_EQ(ed.Setup().cmboMechMod.items,
                      (QStringList{gGetMechModName(0), gGetMechModName(1), gGetMechModName(3)}));
        } else {
            EXPECT_EQ(ed.Setup().cmboMechMod.items, offeredBefore) << int(list);
        }
        EXPECT_TRUE(ui.services.shown.isEmpty()) << int(list) << shownTexts();
    }
}

TEST_F(EditorModsTest, AQuadOmniMechUnplacesArmForbiddenWeaponsFromItsFrontLegs) {
    std::optional<MountedWeapon> fetched;
    ASSERT_TRUE(toQuad());
    const int ppc = findWeapon(false, 1);
    const int allowed = findWeapon(true, 1);
    ASSERT_GE(ppc, 0);
    ASSERT_GE(allowed, 0);
    // The forbidden weapon goes into the front left leg at slot 4, after the four leg actuators;
    // the allowed one goes into the front right leg.
    const qint16 forbidden = placeWeapon(ppc, 0, 4);
    const qint16 kept = placeWeapon(allowed, 5, 4);
    setMod("Omni-Mech");
    EXPECT_EQ(mech().MechMod(), 2);
    // Unlike a biped OmniMech, the quad keeps all four front-leg actuators.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(mech().GetLAActuator(qint16(i)));
    EXPECT_EQ(grid(0).SlotItemID(4), kNoItemID);
    // The optional is reassigned and tested in one assert, so a missing instance stops the test
    // before it is dereferenced.
    ASSERT_TRUE((fetched = mech().WeaponByInstance(forbidden)));
    EXPECT_FALSE(fetched->Allocated);
    ASSERT_TRUE((fetched = mech().WeaponByInstance(kept)));
    EXPECT_TRUE(fetched->Allocated);
    // Only the forbidden weapon waits again; the allowed one stays placed.
    ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
}

// ---- the configuration choice ----

class EditorVariantChoiceTest : public EditorModsTest {
protected:
    // An OmniMech with a locked chassis and two configurations, "Prime" live.
    void makeOmni() {
        setMod("Omni-Mech");
        ed.SetText(ed.Setup().txtName, "Test");
        // The chassis locks with nothing waiting for slots.
        ed.UnallocatedItems().Clear();
        // The two answers are queued for the two prompts that follow, the lock click taking the
        // first and the add-variant click the second, so their order sets which name is live.
        ui.services.inputAnswers = {QStringLiteral("Prime"), QStringLiteral("A")};
        ed.Omni().PButLockChassis_Click();
        ed.Omni().PButAddVariant_Click();
        ASSERT_EQ(ed.Setup().cmboOmniVariant.items, QStringList({"Prime", "A"}));
        ASSERT_EQ(mech().CurrentConfig(), "Prime") << shownTexts();
        // Messages from building the OmniMech are dropped, so each test counts only its own
        // messages.
        ui.services.shown.clear();
    }
};

TEST_F(EditorVariantChoiceTest, SwitchingKeepsTheSavedFlag) {
    makeOmni();
    for (bool saved : {true, false}) {
        ed.SetSaved(saved);
        // The target is always the configuration that is not live, so each pass really switches:
        // first to A while saved, then back to Prime while unsaved.
        const QString target = mech().CurrentConfig() == "Prime" ? "A" : "Prime";
        ASSERT_TRUE(choose(ed, ed.Setup().cmboOmniVariant, target));
        EXPECT_EQ(mech().CurrentConfig(), target);
        EXPECT_EQ(ed.IsSaved(), saved);
    }
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorVariantChoiceTest, RefusalsPutTheCurrentConfigurationBack) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        QString text;
    };
    const std::vector<Case> cases = {
        {"unallocated item",
         [this] {
             // The row is added directly to the waiting list, without any mech item behind it.
             ed.UnallocatedItems().AddRow(UnallocatedItemRow{1, "Heat Sink", 1, "cHS"});
         },
         "You can not change variants if you have unallocated items."},
        {"unplaced weapon",
         [this] {
             qint16 id = -1;
             mech().AddWeapon(qint16(findWeapon(true, 1)), true, id);
             // The weapon list is refreshed so the unplaced weapon appears in the unallocated list
             // the refusal reads.
             ed.Weapons().RefreshSelectedWeapons();
             ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
         },
         "You can not change variants if you have unallocated items."},
        {"overweight",
         [this] {
             ed.SetValue(ed.Setup().spinHS, 40);
             // Waiting items are cleared and tonnages recomputed, so this case is refused for
             // being overweight, not for unallocated items.
             ed.UnallocatedItems().Clear();
             ed.UpdateAllTonnages(true);
             ASSERT_LT(mech().FreeTonnage(), 0);
         },
         "You can not change variants if the current one is overweight."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // Each case rebuilds the OmniMech on a fresh design, so an earlier case's weight or items
        // cannot carry over.
        makeOmni();
        c.arrange();
        ui.services.shown.clear();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboOmniVariant, "A"));
        ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
        EXPECT_EQ(lastText().toStdString(), c.text.toStdString());
        EXPECT_EQ(lastTitle(), "Unable to change variants");
        EXPECT_EQ(ui.services.shown.last().message.icon, MsgIcon::Critical);
        EXPECT_EQ(mech().CurrentConfig(), "Prime");
        EXPECT_EQ(ed.Setup().cmboOmniVariant.Text(), "Prime");
    }
}

}  // namespace
