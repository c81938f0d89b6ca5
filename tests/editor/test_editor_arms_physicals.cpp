// Arm actuators, armless designs and physical weapons through their boxes and combo.

#include "SetupRulesFixture.h"
#include "support/EditorModelAccess.h"

namespace {
class EditorArmsTest : public SetupRulesTest {
protected:
    bool slotIs(int loc, int slot, const QString& text) { return grid(loc).SlotAt(slot)->Text == text; }
    int count(int loc, const QString& code) { return grid(loc).GetItemTypeCritCount(code); }
    void choosePhysical(int type) { ASSERT_TRUE(choose(ed, ed.Setup().cmboPhysicals, gGetPhysicalName(qint16(type)))); }
};
using EditorPhysicalsTest = EditorArmsTest;

TEST_F(EditorArmsTest, UntickingAShoulderMakesTheDesignArmless) {
    const int before = waiting("cHS");
    place(0, 6, "cHS1", "Heat Sink");
    place(5, 8, "cHS1", "Heat Sink");
    mech().SetArmor(0, 10);
    mech().SetArmor(5, 10);
    mech().SetCase(0, 1);
    // A locked CASE slot of the arm goes with the arm.
    grid(5).ChangeCrit("CASE", 11, false, false, true, true, false, "cCASE");
    choosePhysical(1);
    ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
    ASSERT_EQ(count(5, "cPhy"), mech().PhysicalSize());

    ed.SetValue(ed.Setup().CBoxLAActs[0], false);
    EXPECT_TRUE(mech().Armless());
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(ed.Setup().CBoxLAActs[i].value) << i;
        EXPECT_FALSE(ed.Setup().CBoxRAActs[i].value) << i;
        EXPECT_FALSE(mech().GetLAActuator(qint16(i))) << i;
        EXPECT_FALSE(mech().GetRAActuator(qint16(i))) << i;
    }
    for (int arm : {0, 5}) {
        EXPECT_FALSE(ed.Crits().gridVisible[size_t(arm)]);
        EXPECT_EQ(mech().GetArmor(qint16(arm)), 0);
        EXPECT_EQ(mech().GetCASE(qint16(arm)), 0);
        EXPECT_FALSE(ed.Armor().lblArmorLoc[arm].visible);
        EXPECT_EQ(ed.Armor().lblArmorLoc[arm].caption, "0");
        EXPECT_EQ(count(arm, "cHS"), 0);
        EXPECT_EQ(count(arm, "cPhy"), 0);
        EXPECT_EQ(count(arm, "cCASE"), 0) << arm;
        EXPECT_TRUE(slotIs(arm, 2, "Roll Again"));
        EXPECT_TRUE(slotIs(arm, 3, "Roll Again"));
    }
    EXPECT_EQ(waiting("cHS"), before + 2);
    EXPECT_FALSE(mech().RAPhysical());
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[1].value);
    EXPECT_TRUE(ed.Crits().gridVisible[1]);

    // Ticking a shoulder brings back shoulders and upper arms of both arms only.
    ed.SetValue(ed.Setup().CBoxRAActs[0], true);
    EXPECT_FALSE(mech().Armless());
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(mech().GetLAActuator(qint16(i)) && mech().GetRAActuator(qint16(i))) << i;
        EXPECT_TRUE(ed.Setup().CBoxLAActs[i].value && ed.Setup().CBoxRAActs[i].value) << i;
    }
    for (int i = 2; i < 4; ++i) EXPECT_FALSE(mech().GetLAActuator(qint16(i)) || mech().GetRAActuator(qint16(i)));
    EXPECT_TRUE(ed.Crits().gridVisible[0]);
    EXPECT_TRUE(ed.Armor().lblArmorLoc[5].visible);
    EXPECT_EQ(count(5, "cCASE"), 0);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorArmsTest, LowerArmAndHandGoAndComeBackTogether) {
    ed.SetValue(ed.Setup().CBoxLAActs[2], false);
    EXPECT_FALSE(mech().GetLAActuator(2));
    EXPECT_FALSE(mech().GetLAActuator(3));
    EXPECT_FALSE(ed.Setup().CBoxLAActs[3].value);
    EXPECT_TRUE(slotIs(0, 2, "Roll Again"));
    EXPECT_TRUE(slotIs(0, 3, "Roll Again"));
    // Items in the two slots go back to their lists when the hand returns.
    const int before = waiting("cHS");
    place(0, 2, "cHS1", "Heat Sink");
    place(0, 3, "cHS2", "Heat Sink");
    ed.SetValue(ed.Setup().CBoxLAActs[3], true);
    EXPECT_TRUE(mech().GetLAActuator(2));
    EXPECT_TRUE(mech().GetLAActuator(3));
    EXPECT_TRUE(ed.Setup().CBoxLAActs[2].value);
    EXPECT_TRUE(slotIs(0, 2, "Lower Arm Actuator"));
    EXPECT_TRUE(slotIs(0, 3, "Hand Actuator"));
    EXPECT_TRUE(grid(0).TSlotLocked(3));
    EXPECT_EQ(waiting("cHS"), before + 2);
    // The hand alone.
    ed.SetValue(ed.Setup().CBoxLAActs[3], false);
    EXPECT_TRUE(mech().GetLAActuator(2));
    EXPECT_FALSE(mech().GetLAActuator(3));
    EXPECT_TRUE(slotIs(0, 3, "Roll Again"));
}

// Each refusal: its text, the box back, nothing else changed (no refresh: the saved flag
// stays).
TEST_F(EditorArmsTest, RestoringActuatorsIsRefusedByLockedItemsAndTheOmniArmRule) {
    const int ppc = findWeapon(false, 3, "PPC");
    ASSERT_GE(ppc, 0);
    const QString omniRule = QStringLiteral(
        "the weapons that are mounted in the arm. On an omni-mech, you may not have lower or hand actuators in an arm "
        "that mounts a PPC, Gauss Rifle or Autocannon.");
    struct Case {
        const char* name;
        std::function<void(DesignEditor&)> prepare;
        int actuator;
        QString text;
        bool lowerBoxAfter;
    };
    const Case cases[] = {
        {"lower arm over a locked item",
         [](DesignEditor& e) { e.Slots(5).ChangeCrit("Base", 2, false, false, true, true, false, "cHS1"); },
         2, "Unable to restore the lower arm actuator due to a locked item being in the way.", false},
        {"hand over a locked lower-arm slot",
         [](DesignEditor& e) { e.Slots(5).ChangeCrit("Base", 2, false, false, true, true, false, "cHS1"); },
         3, "Unable to restore the lower arm actuator due to a locked item being in the way.", false},
        {"hand over a locked hand slot",
         [](DesignEditor& e) { e.Slots(5).ChangeCrit("Base", 3, false, false, true, true, false, "cHS1"); },
         3, "Unable to restore the hand actuator due to a locked item being in the way.", false},
        {"lower arm beside a PPC on an OmniMech",
         [](DesignEditor& e) { e.CurrentMech().Fields().IsOmniMech = true; }, 2,
         "Unable to restore the lower arm actuator due to " + omniRule, false},
        {"hand beside a PPC on an OmniMech",
         [](DesignEditor& e) { e.CurrentMech().Fields().IsOmniMech = true; }, 3,
         "Unable to restore the actuators due to " + omniRule, false},
    };
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ed.SetValue(ed.Setup().CBoxRAActs[2], false);  // lower arm and hand gone
        placeWeapon(ppc, 5, 5);
        c.prepare(ed);
        ed.SetSaved(true);
        ui.services.shown.clear();
        ed.SetValue(ed.Setup().CBoxRAActs[c.actuator], true);
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name << shownTexts();
        EXPECT_EQ(lastText(), c.text) << c.name;
        EXPECT_EQ(lastTitle(), "Unable to restore actuator") << c.name;
        EXPECT_FALSE(ed.Setup().CBoxRAActs[c.actuator].value) << c.name;
        EXPECT_EQ(ed.Setup().CBoxRAActs[2].value, c.lowerBoxAfter) << c.name;
        EXPECT_FALSE(mech().GetRAActuator(2)) << c.name;
        EXPECT_FALSE(mech().GetRAActuator(3)) << c.name;
        EXPECT_TRUE(ed.IsSaved()) << c.name;
        EXPECT_FALSE(ed.IsBusy());
    }
    // Without the PPC's flag the OmniMech arm takes its actuators.
    ed.NewDesign();
    mech().Fields().IsOmniMech = true;
    ed.SetValue(ed.Setup().CBoxRAActs[2], false);
    placeWeapon(findWeapon(true, 1), 5, 5);
    ed.SetValue(ed.Setup().CBoxRAActs[3], true);
    EXPECT_TRUE(mech().GetRAActuator(3));
}

// The tech availability refresh calls this with IsBusy raised; it stays raised.
TEST_F(EditorArmsTest, RestoreArmActuatorsKeepsTheCallersBusyState) {
    ed.SetValue(ed.Setup().CBoxLAActs[1], false);
    ASSERT_TRUE(mech().Armless());
    ed.SetIsBusy(true);
    ed.Arms().RestoreArmActuators();
    EXPECT_TRUE(ed.IsBusy());
    // An untick set from code runs no handler.
    EditorModelAccess::Setup(ed).CBoxLAActs[0].Show(false);
    EXPECT_FALSE(mech().Armless());
    EXPECT_TRUE(ui.services.shown.isEmpty());
    ed.SetIsBusy(false);
    EXPECT_TRUE(mech().GetLAActuator(0));
    EXPECT_TRUE(mech().GetRAActuator(1));
    // Shown for the design, the arm grids are there again.
    CritPaneModel shown;
    ShowCritGrids(mech(), shown);
    EXPECT_TRUE(shown.gridVisible[5]);
}

TEST_F(EditorPhysicalsTest, TheWeaponTakesTheFirstRunOfUnlockedSlotsOfItsArm) {
    const int size = [&] {
        choosePhysical(1);
        return int(mech().PhysicalSize());
    }();
    ASSERT_GE(size, 2);
    // Locked items split the arm: a gap shorter than the weapon is passed over.
    lockSlot(0, 4 + size - 1);
    const int before = waiting("cHS");
    place(0, 4 + size, "cHS1", "Heat Sink");
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    EXPECT_TRUE(mech().LAPhysical());
    EXPECT_EQ(count(0, "cPhy"), size);
    EXPECT_EQ(grid(0).SlotItemID(4 + size), "cPhy");
    EXPECT_TRUE(slotIs(0, 4 + size, "Hatchet"));
    EXPECT_TRUE(grid(0).TSlotLocked(4 + size));
    EXPECT_EQ(waiting("cHS"), before + 1);
    EXPECT_GT(mech().PhysicalTonnage(), 0.0);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorPhysicalsTest, AnArmWithoutARunLongEnoughIsRefusedWithTheSize) {
    choosePhysical(1);
    const int size = mech().PhysicalSize();
    for (int i = 4; i < 12; i += size - 1) lockSlot(5, i);  // runs of size - 2 unlocked slots
    ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(lastText(), "Unable to mount a Hatchet in the right arm since there are not " + QString::number(size) +
                              " unlocked slots.");
    EXPECT_EQ(lastTitle(), "Unable to mount weapon");
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[1].value);
    EXPECT_FALSE(mech().RAPhysical());
    EXPECT_EQ(count(5, "cPhy"), 0);
}

// A refusal for the left arm does not leave the right arm without its run.
TEST_F(EditorPhysicalsTest, ALeftArmRefusalStillLaysTheRightArm) {
    choosePhysical(1);
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
    ASSERT_EQ(count(5, "cPhy"), mech().PhysicalSize());
    // The left arm keeps only its present run free; a heavier design needs a longer one.
    for (int i = 0; i < 12; ++i)
        if (!grid(0).TSlotLocked(i)) lockSlot(0, i);
    ui.services.shown.clear();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "100"));
    ASSERT_GT(mech().PhysicalSize(), 2);
    ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
    EXPECT_TRUE(lastText().contains("in the left arm"));
    EXPECT_FALSE(mech().LAPhysical());
    EXPECT_EQ(count(0, "cPhy"), 0);
    EXPECT_TRUE(mech().RAPhysical());
    EXPECT_EQ(count(5, "cPhy"), mech().PhysicalSize());
}

TEST_F(EditorPhysicalsTest, TypeChangesReLayBothArmsAndNoneRemovesThem) {
    choosePhysical(1);
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
    const int hatchet = mech().PhysicalSize();
    choosePhysical(4);
    const int sword = mech().PhysicalSize();
    for (int arm : {0, 5}) {
        EXPECT_EQ(count(arm, "cPhy"), sword) << arm;
        EXPECT_TRUE(slotIs(arm, grid(arm).GetComponentStartCrit("cPhy").value(), "Sword"));
    }
    EXPECT_NE(hatchet, 0);
    choosePhysical(0);
    for (int arm : {0, 5}) EXPECT_EQ(count(arm, "cPhy"), 0) << arm;
    EXPECT_FALSE(mech().LAPhysical() || mech().RAPhysical());
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[0].enabled || ed.Setup().CBoxPhysicals[1].enabled);
    EXPECT_DOUBLE_EQ(mech().PhysicalTonnage(), 0.0);
}

TEST_F(EditorPhysicalsTest, MountingRestoresTheHandOrExplainsWhyNot) {
    choosePhysical(1);
    ed.SetValue(ed.Setup().CBoxLAActs[2], false);  // no lower arm, no hand
    ed.SetSaved(true);
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    EXPECT_TRUE(mech().GetLAActuator(3));
    EXPECT_TRUE(mech().GetLAActuator(2));
    // The boxes show the restored lower arm and hand, laid in their slots.
    EXPECT_TRUE(ed.Setup().CBoxLAActs[2].value);
    EXPECT_TRUE(ed.Setup().CBoxLAActs[3].value);
    EXPECT_TRUE(slotIs(0, 2, "Lower Arm Actuator"));
    EXPECT_TRUE(slotIs(0, 3, "Hand Actuator"));
    EXPECT_TRUE(ed.Setup().CBoxPhysicals[0].value);
    EXPECT_TRUE(mech().LAPhysical());
    EXPECT_EQ(count(0, "cPhy"), mech().PhysicalSize());
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();

    // A hand that cannot come back: two messages, the box unticked.
    ed.SetValue(ed.Setup().CBoxRAActs[3], false);
    lockSlot(5, 3);
    ed.SetValue(ed.Setup().CBoxPhysicals[1], true);
    ASSERT_EQ(ui.services.shown.size(), 2) << shownTexts();
    EXPECT_EQ(ui.services.shown[0].message.text,
              "Unable to restore the hand actuator due to a locked item being in the way.");
    EXPECT_EQ(lastText(), "You must have a hand actuator in the right arm to mount a physical weapon.");
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[1].value);
    EXPECT_FALSE(mech().RAPhysical());
    EXPECT_FALSE(ed.Setup().CBoxRAActs[3].value);
    EXPECT_FALSE(mech().GetRAActuator(3));
    EXPECT_EQ(count(5, "cPhy"), 0);
    // Removing the hand drops the arm's weapon.
    ed.SetValue(ed.Setup().CBoxLAActs[3], false);
    EXPECT_FALSE(mech().LAPhysical());
    EXPECT_EQ(count(0, "cPhy"), 0);
}

// While busy (the tech availability refresh) the hand box's handler cannot run: the box is
// left showing no hand and an arm without its hand drops the weapon in the design too.
TEST_F(EditorPhysicalsTest, UnderIsBusyAnArmWithoutAHandDropsItsWeapon) {
    choosePhysical(1);
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    ed.SetValue(ed.Setup().CBoxLAActs[3], false);
    ASSERT_FALSE(mech().LAPhysical());
    mech().SetLAPhysical(true);  // as a file may hold it
    ed.SetIsBusy(true);
    ed.Arms().CheckPhysicals(false);
    ed.SetIsBusy(false);
    EXPECT_EQ(lastText(), "You must have a hand actuator in the left arm to mount a physical weapon.");
    EXPECT_FALSE(ed.Setup().CBoxLAActs[3].value);
    EXPECT_FALSE(mech().GetLAActuator(3));
    EXPECT_FALSE(mech().LAPhysical());
    EXPECT_EQ(count(0, "cPhy"), 0);
}

// The arms subject answers the physical-weapon list of the tech-availability passes and no
// other: asked for another list it leaves the weapon in its arm; asked for the physical list
// at level 1 a sword falls back to none, its run taken out of the arm.
TEST_F(EditorPhysicalsTest, ArmsAnswerOnlyThePhysicalListOfTheTechPasses) {
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        // The level-3 list back, as a design of that level is offered it.
        ed.Arms().OfferList(TechList::Physicals, TechOfferFor(0, 3));
        choosePhysical(4);
        ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
        ASSERT_EQ(count(0, "cPhy"), mech().PhysicalSize()) << int(list);
        const QStringList offeredBefore = ed.Setup().cmboPhysicals.items;
        const bool answered = list == TechList::Physicals;
        ed.Arms().OfferList(list, levelOne);
        EXPECT_EQ(mech().PhysicalType(), answered ? 0 : 4) << int(list);
        EXPECT_EQ(mech().LAPhysical(), !answered) << int(list);
        EXPECT_EQ(ed.Setup().CBoxPhysicals[0].value, !answered) << int(list);
        EXPECT_EQ(ed.Setup().CBoxPhysicals[0].enabled, !answered) << int(list);
        EXPECT_EQ(count(0, "cPhy"), answered ? 0 : int(mech().PhysicalSize())) << int(list);
        EXPECT_EQ(ed.Setup().cmboPhysicals.Text(), gGetPhysicalName(answered ? 0 : 4)) << int(list);
        if (answered) {
            EXPECT_EQ(ed.Setup().cmboPhysicals.items, (QStringList{gGetPhysicalName(0), gGetPhysicalName(1)}));
        } else {
            EXPECT_EQ(ed.Setup().cmboPhysicals.items, offeredBefore) << int(list);
        }
        EXPECT_TRUE(ui.services.shown.isEmpty()) << int(list) << shownTexts();
    }
}

// The grids follow what an actuator or physical-weapon command did to their slots: every
// changed grid shows its slots afterwards, repainted once, and no other grid is repainted.
TEST_F(EditorPhysicalsTest, GridsShowTheSlotsAnArmOrPhysicalWeaponCommandLeft) {
    expectGridsFollowSteps({
        {"no lower arm", [&] { ed.SetValue(ed.Setup().CBoxLAActs[2], false); }, {0},
         {{0, 2, "Roll Again"}, {0, 3, "Roll Again"}}},
        {"hand", [&] { ed.SetValue(ed.Setup().CBoxLAActs[3], true); }, {0},
         {{0, 2, "Lower Arm Actuator"}, {0, 3, "Hand Actuator"}}},
        {"hatchet", [&] { choosePhysical(1); }, {}, {}},
        {"left hatchet", [&] { ed.SetValue(ed.Setup().CBoxPhysicals[0], true); }, {0}, {{0, 4, "Hatchet"}}},
        // Each tick lays both carrying arms afresh.
        {"right hatchet", [&] { ed.SetValue(ed.Setup().CBoxPhysicals[1], true); }, {0, 5},
         {{0, 4, "Hatchet"}, {5, 4, "Hatchet"}}},
        {"sword", [&] { choosePhysical(4); }, {0, 5}, {{0, 4, "Sword"}, {5, 4, "Sword"}}},
        {"no left sword", [&] { ed.SetValue(ed.Setup().CBoxPhysicals[0], false); }, {0}, {{0, 4, "Roll Again"}}},
        {"armless", [&] { ed.SetValue(ed.Setup().CBoxRAActs[0], false); }, {0, 5},
         {{5, 4, "Roll Again"}}},
    });
}

// The grids follow a weapon taken off its slots, by removing it from the list or by clearing
// the list: every changed grid shows its slots afterwards, repainted once, no other grid.
TEST_F(EditorArmsTest, GridsShowTheSlotsAWeaponRemovalLeft) {
    const int weapon = findWeapon(true, 1);
    ASSERT_GE(weapon, 0);
    placeWeapon(weapon, 0, 4);
    placeWeapon(weapon, 5, 6);
    placeWeapon(weapon, 1, 0);
    ed.Weapons().RefreshSelectedWeapons();
    const WeaponListModel& sel = ed.Equipment().LBoxSelEQ;
    int left = -1;
    for (int i = 0; i < sel.Count(); ++i)
        if (sel.Texts().at(i).startsWith("(LA)")) left = i;
    ASSERT_GE(left, 0) << sel.Texts().join(", ").toStdString();
    ed.ClickEntry(sel, left);
    expectGridsFollow([&] { ed.Weapons().RemoveWeapon(); }, {0}, {{0, 4, "Roll Again"}});
    expectGridsFollow([&] { ed.Weapons().PButClearWeapons_Click(); }, {1, 5},
                      {{1, 0, "Roll Again"}, {5, 6, "Roll Again"}});
    EXPECT_EQ(mech().WeaponCount(), 0);
}

}  // namespace
