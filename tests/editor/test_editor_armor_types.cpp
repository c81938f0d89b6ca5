// Armor and structure types: the slot items by type and tech base, keeping placed slots,
// stealth armor, armored components, patchwork armor and the lists of the tech refresh.

#include "SetupRulesFixture.h"

namespace {
class EditorArmorTypesTest : public SetupRulesTest {
protected:
    void chooseArmor(int type) { ASSERT_TRUE(choose(ed, ed.Armor().cmboArmorType, gGetArmorName(qint16(type)))) << type; }
    // Places n armor slots from the top of the side torsos and legs.
    void placeArmor(int n, const QString& text) {
        for (int loc : {1, 4}) {
            for (int i = 0; i < 12 && n > 0; ++i) {
                if (grid(loc).TSlotActive(i)) continue;
                place(loc, i, "cArm" + QString::number(grid(loc).GetLowestPossibleIndex("cArm")), text);
                --n;
            }
        }
    }
    QStringList texts(const QString& code) {
        QStringList out;
        for (int loc = 0; loc < 8; ++loc)
            for (int i = 0; i < grid(loc).SlotCount(); ++i)
                if (LocCriticalSlot::BaseItemIDOf(grid(loc).SlotItemID(i)) == code) out.append(grid(loc).SlotAt(i)->Text);
        return out;
    }
    bool hasUnlockedSlotOnly(int loc, int keep) {
        for (int i = 0; i < grid(loc).SlotCount(); ++i)
            if (i != keep && !grid(loc).TSlotLocked(i)) lockSlot(loc, i);
        return true;
    }
};
using EditorPatchworkTest = EditorArmorTypesTest;

TEST_F(EditorArmorTypesTest, SlotsToPlaceFollowTypeAndTechBase) {
    struct Case {
        const char* techBase;
        bool armor;  // armor or structure
        qint16 type;
        int crits;
        const char* item;
    };
    const Case cases[] = {
        {"Inner Sphere", true, 1, 14, "Ferro-Fibrous Armor"},
        {"Inner Sphere", true, 5, 10, "Laser Reflective Armor"},
        {"Inner Sphere", true, 3, 21, "Heavy Ferro-Fibrous Armor"},
        {"Clan", true, 1, 7, "Ferro-Fibrous Armor"},
        {"Clan", true, 4, 7, "Reactive Armor"},
        {"Mixed (Clan Chassis)", true, 1, 14, "Ferro-Fibrous Armor"},
        {"Mixed (IS Chassis)", true, 8, 7, "(C) Ferro-Fibrous Armor"},
        {"Inner Sphere", false, 1, 14, "EndoSteel"},
        {"Clan", false, 1, 7, "EndoSteel"},
        {"Mixed (IS Chassis)", false, 4, 7, "(C) EndoSteel"},
        {"Inner Sphere", true, 6, 0, ""},
        {"Inner Sphere", false, 2, 0, ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, c.techBase));
        const ComboModel& combo = c.armor ? ed.Armor().cmboArmorType : ed.Armor().cmboISType;
        const QString code = c.armor ? "cArm" : "cIS";
        const QString name = c.armor ? gGetArmorName(c.type) : gGetStructureName(c.type);
        ASSERT_TRUE(choose(ed, combo, name)) << c.techBase << " " << name.toStdString();
        if (c.crits == 0) {
            EXPECT_EQ(row(code), nullptr) << c.techBase << " " << name.toStdString();
        } else {
            ASSERT_NE(row(code), nullptr) << c.techBase << " " << name.toStdString();
            EXPECT_EQ(*row(code), (UnallocatedItemRow{c.crits, c.item, 1, code}))
                << c.techBase << " " << name.toStdString();
        }
        ASSERT_TRUE(choose(ed, combo, c.armor ? gGetArmorName(0) : gGetStructureName(0)));
        EXPECT_EQ(row(code), nullptr);
    }
}

TEST_F(EditorArmorTypesTest, ATypeChangeKeepsPlacedSlotsUpToTheNewCount) {
    chooseArmor(1);
    placeArmor(5, "Ferro-Fibrous Armor");
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cArm"), 9);
    chooseArmor(4);
    EXPECT_EQ(texts("cArm"), QStringList(5, "Reactive Armor"));
    EXPECT_EQ(*row("cArm"), (UnallocatedItemRow{9, "Reactive Armor", 1, "cArm"}));

    // Heavy (21) to plain (14) with 16 placed and 5 waiting: two placed ones go, the last
    // of the first location first.
    chooseArmor(3);
    placeArmor(11, "Heavy Ferro-Fibrous Armor");
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cArm"), 5);
    ASSERT_EQ(texts("cArm").size(), 16);
    chooseArmor(1);
    EXPECT_EQ(row("cArm"), nullptr);
    EXPECT_EQ(texts("cArm").size(), 14);
    EXPECT_EQ(grid(1).GetItemTypeCritCount("cArm"), 10);  // left torso lost its last two
    EXPECT_EQ(grid(4).GetItemTypeCritCount("cArm"), 4);

    // To standard: every slot and the row go.
    chooseArmor(0);
    EXPECT_TRUE(texts("cArm").isEmpty());
    EXPECT_EQ(row("cArm"), nullptr);
}

TEST_F(EditorArmorTypesTest, StructureChangesKeepPlacedSlotsToo) {
    ASSERT_TRUE(choose(ed, ed.Armor().cmboISType, gGetStructureName(1)));
    placeArmor(0, "");
    for (int i = 0; i < 3; ++i) place(1, i, "cIS" + QString::number(i + 1), "EndoSteel");
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cIS"), 11);
    ed.ArmorTypes().RefreshISRow();  // never lowers the row nor touches placed slots
    EXPECT_EQ(waiting("cIS"), 14);
    EXPECT_EQ(texts("cIS").size(), 3);
    ed.UnallocatedItems().SetCount(*ed.UnallocatedItems().FindRowByCode("cIS"), 11);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboISType, gGetStructureName(0)));
    EXPECT_TRUE(texts("cIS").isEmpty());
    EXPECT_EQ(row("cIS"), nullptr);
}

TEST_F(EditorArmorTypesTest, StealthArmorTakesTwoLockedSlotsOfEachArmTorsoAndLeg) {
    std::optional<MountedWeapon> fetched;
    // A weapon in the last unlocked slot of a leg goes back to the unplaced weapons.
    const qint16 id = placeWeapon(findWeapon(true, 1), 2, 5);
    chooseArmor(9);
    EXPECT_EQ(mech().ArmorType(), 9);
    for (int loc = 0; loc <= 5; ++loc) {
        EXPECT_EQ(grid(loc).GetItemTypeCritCount("cArm"), 2) << loc;
        const int last = grid(loc).SlotCount() - 1;
        EXPECT_EQ(grid(loc).SlotAt(last)->Text, "Stealth Armor") << loc;
        EXPECT_TRUE(grid(loc).TSlotLocked(last));
    }
    ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(row("cArm"), nullptr);

    // From stealth to ferro-fibrous the twelve slots stay as placed armor.
    chooseArmor(1);
    EXPECT_EQ(texts("cArm"), QStringList(12, "Ferro-Fibrous Armor"));
    EXPECT_EQ(waiting("cArm"), 2);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

// Each slot counts once in the stealth room test, whether it is unlocked or holds armor:
// an arm whose one unlocked slot holds armor has room for one stealth slot, not two.
TEST_F(EditorArmorTypesTest, StealthNeedsTwoSlotsPerLocationCountedOnce) {
    for (int variant = 0; variant < 3; ++variant) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        chooseArmor(1);
        if (variant == 0) {  // one unlocked slot, holding armor
            hasUnlockedSlotOnly(0, 11);
            place(0, 11, "cArm1", "Ferro-Fibrous Armor");
        } else if (variant == 1) {  // one unlocked slot, empty
            hasUnlockedSlotOnly(0, 11);
        } else {  // one unlocked slot with armor and one locked armor slot
            hasUnlockedSlotOnly(0, 11);
            place(0, 11, "cArm1", "Ferro-Fibrous Armor");
            place(0, 10, "cArm2", "Ferro-Fibrous Armor", 1, true);
        }
        ui.services.shown.clear();
        chooseArmor(9);
        if (variant < 2) {
            ASSERT_EQ(ui.services.shown.size(), 1) << variant;
            EXPECT_EQ(lastText(),
                      "Unable to mount the stealth armor. You need 2 free slots in each arm, leg and outer torso.");
            EXPECT_EQ(lastTitle(), "Unable to mount armor");
            EXPECT_EQ(mech().ArmorType(), 1) << variant;
            EXPECT_EQ(ed.Armor().cmboArmorType.Text(), gGetArmorName(1));
        } else {
            EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
            EXPECT_EQ(grid(0).GetItemTypeCritCount("cArm"), 2);
            EXPECT_EQ(grid(0).SlotAt(10)->Text, "Stealth Armor");
            EXPECT_EQ(grid(0).SlotAt(11)->Text, "Stealth Armor");
        }
    }
}

// The armor subject answers the armor and structure list of the tech-availability passes and
// no other: asked for another list it leaves both types alone; asked for its own list at
// level 1, ferro-fibrous armor and endo steel fall back to the standard types, their waiting
// rows and the armored marks gone.
TEST_F(EditorArmorTypesTest, TheSubjectAnswersOnlyTheArmorAndStructureList) {
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        // The level-3 lists back, as the design's own level offers them.
        ed.ArmorTypes().OfferList(TechList::ArmorAndStructure, TechOfferFor(0, 3));
        chooseArmor(1);
        ASSERT_TRUE(choose(ed, ed.Armor().cmboISType, gGetStructureName(1))) << int(list);
        grid(6).SlotArmored(0, true);
        const QStringList armorBefore = ed.Armor().cmboArmorType.items;
        const QStringList structureBefore = ed.Armor().cmboISType.items;
        const bool answered = list == TechList::ArmorAndStructure;
        ed.ArmorTypes().OfferList(list, levelOne);
        const qint16 type = answered ? 0 : 1;
        EXPECT_EQ(mech().ArmorType(), type) << int(list);
        EXPECT_EQ(mech().ISType(), type) << int(list);
        EXPECT_EQ(ed.Armor().cmboArmorType.Text(), gGetArmorName(type)) << int(list);
        EXPECT_EQ(ed.Armor().cmboISType.Text(), gGetStructureName(type)) << int(list);
        EXPECT_EQ(grid(6).TSlotArmored(0), !answered) << int(list);
        if (answered) {
            EXPECT_EQ(row("cArm"), nullptr);
            EXPECT_EQ(row("cIS"), nullptr);
            EXPECT_EQ(ed.Armor().cmboArmorType.items, QStringList{gGetArmorName(0)});
            EXPECT_EQ(ed.Armor().cmboISType.items, QStringList{gGetStructureName(0)});
        } else {
            ASSERT_NE(row("cArm"), nullptr) << int(list);
            ASSERT_NE(row("cIS"), nullptr) << int(list);
            EXPECT_EQ(*row("cArm"), (UnallocatedItemRow{14, "Ferro-Fibrous Armor", 1, "cArm"})) << int(list);
            EXPECT_EQ(*row("cIS"), (UnallocatedItemRow{14, "EndoSteel", 1, "cIS"})) << int(list);
            EXPECT_EQ(ed.Armor().cmboArmorType.items, armorBefore) << int(list);
            EXPECT_EQ(ed.Armor().cmboISType.items, structureBefore) << int(list);
        }
        grid(6).SlotArmored(0, false);
    }
}

TEST_F(EditorArmorTypesTest, HardenedArmorIsRefusedOnAnOmniMech) {
    mech().Fields().IsOmniMech = true;
    chooseArmor(6);
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(lastText(), "Hardened armor can not be mounted on omni mechs.");
    EXPECT_EQ(lastTitle(), "Unable to mount armor");
    EXPECT_EQ(mech().ArmorType(), 0);
    EXPECT_EQ(ed.Armor().cmboArmorType.Text(), gGetArmorName(0));
}

TEST_F(EditorArmorTypesTest, ArmoredComponentsLastOnlyWithStandardArmor) {
    grid(6).SlotArmored(0, true);
    grid(2).SlotBaseArmored(1, true);
    ed.UpdateAllTonnages(false);
    chooseArmor(1);
    EXPECT_FALSE(grid(6).TSlotArmored(0));
    EXPECT_FALSE(grid(2).TSlotBaseArmored(1));
    EXPECT_EQ(mech().ArmoredSlots(), 0);
}

// The grids follow what an armor command did to their slots, each changed grid repainted
// once: the stealth slots written, the armored mark taken off, surplus armor slots removed.
TEST_F(EditorArmorTypesTest, GridsShowTheSlotsAnArmorCommandLeft) {
    expectGridsFollow([&] { chooseArmor(9); }, {0, 1, 2, 3, 4, 5},
                      {{0, 11, "Stealth Armor"}, {0, 10, "Stealth Armor"}, {2, 5, "Stealth Armor"},
                       {4, 11, "Stealth Armor"}, {6, 11, "Roll Again"}});
    expectGridsFollow([&] { chooseArmor(0); }, {0, 1, 2, 3, 4, 5},
                      {{0, 11, "Roll Again"}, {2, 5, "Roll Again"}, {4, 10, "Roll Again"}});

    // The centre torso's engine slot loses its armored look with another armor type.
    ed.CritLocation(6).RefreshCrits();
    const qint32 plain = ed.CritLocation(6).Label(0)->backColor;
    grid(6).SlotArmored(0, true);
    ed.CritLocation(6).RefreshCrits();
    ASSERT_NE(ed.CritLocation(6).Label(0)->backColor, plain);
    expectGridsFollow([&] { chooseArmor(1); }, {6}, {});
    EXPECT_EQ(ed.CritLocation(6).Label(0)->backColor, plain);

    // Fourteen placed, ten needed: the left torso loses its last four, the rest is renamed.
    placeArmor(14, "Ferro-Fibrous Armor");
    expectGridsFollow([&] { chooseArmor(5); }, {1, 4},
                      {{1, 7, "Laser Reflective Armor"}, {1, 8, "Roll Again"}, {1, 11, "Roll Again"},
                       {4, 1, "Laser Reflective Armor"}});
}

// Entering patchwork puts every location on standard armor, as the combos show.
TEST_F(EditorPatchworkTest, EnteringPatchworkStartsEveryLocationOnStandard) {
    for (qint16 loc = 0; loc < 11; ++loc) mech().SetPatchworkArmorType(loc, 3);
    chooseArmor(7);
    for (qint16 loc = 0; loc < 11; ++loc) {
        EXPECT_EQ(mech().GetPatchworkArmorType(loc), 0) << loc;
        EXPECT_TRUE(ed.Armor().cmboPatchwork[loc].visible);
        EXPECT_EQ(ed.Armor().cmboPatchwork[loc].Text(), gGetArmorName(0));
    }
    // A torso choice then lays only its own need.
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[8], gGetArmorName(2)));
    EXPECT_EQ(grid(1).GetItemTypeCritCount("cArm"), 1);
    chooseArmor(0);
    for (const auto& combo : ed.Armor().cmboPatchwork) EXPECT_FALSE(combo.visible);
}

TEST_F(EditorPatchworkTest, ArmsLegsAndHeadTakeTheirOwnSlots) {
    chooseArmor(7);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[0], "Ferro-Fibrous"));
    EXPECT_EQ(mech().GetPatchworkArmorType(0), 1);
    for (int i = 9; i < 12; ++i) {
        EXPECT_EQ(grid(0).SlotAt(i)->Text, "Ferro-Fibrous") << i;
        EXPECT_TRUE(grid(0).TSlotLocked(i));
    }
    EXPECT_EQ(grid(0).GetItemTypeCritCount("cArm"), 3);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[0], "Standard"));
    EXPECT_EQ(grid(0).GetItemTypeCritCount("cArm"), 0);

    // Stealth in an arm needs no slots.
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[0], "Ferro-Fibrous"));
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[0], "Stealth"));
    EXPECT_EQ(grid(0).GetItemTypeCritCount("cArm"), 0);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorPatchworkTest, RefusalsPutTheComboBack) {
    struct Case {
        const char* name;
        int location;
        std::function<void(DesignEditor&)> prepare;
        QString choice;
        QString text;
    };
    const QString lack =
        "Unable to mount the armor in this location due to the lack of unlocked slots. You must have atleast ";
    const std::vector<Case> cases = {
        {"two unlocked slots", 0,
         [](DesignEditor& e) {
             for (int i = 4; i < 10; ++i)
                 e.Slots(0).ChangeCrit("X", i, false, false, true, true, false, "-1");
         },
         "Ferro-Fibrous", lack + "3 unlocked slots to mount the armor here."},
        {"own locked slots do not count", 5,
         [](DesignEditor& e) {
             ASSERT_TRUE(choose(e, e.Armor().cmboPatchwork[5], "Ferro-Fibrous"));
             for (int i = 4; i < 9; ++i) e.Slots(5).ChangeCrit("X", i, false, false, true, true, false, "-1");
         },
         "Heavy Ferro-Fibrous", lack + "4 unlocked slots to mount the armor here."},
        {"torso rear needs additional slots", 9,
         [](DesignEditor& e) {
             ASSERT_TRUE(choose(e, e.Armor().cmboPatchwork[4], "Light Ferro-Fibrous"));
             for (int i = 0; i < 11; ++i)
                 if (!e.Slots(4).TSlotLocked(i))
                     e.Slots(4).ChangeCrit("X", i, false, false, true, true, false, "-1");
         },
         "Ferro-Fibrous", lack + "2 additional unlocked slots to mount the armor here."},
        {"hardened on an OmniMech", 7, [](DesignEditor& e) { e.CurrentMech().Fields().IsOmniMech = true; },
         "Hardened", "You may not mount hardend armor on an omni-mech"},
    };
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        chooseArmor(7);
        c.prepare(ed);
        const qint16 before = mech().GetPatchworkArmorType(qint16(c.location));
        const QString beforeText = ed.Armor().cmboPatchwork[c.location].Text();
        ui.services.shown.clear();
        ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[c.location], c.choice)) << c.name;
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name << shownTexts();
        EXPECT_EQ(lastText(), c.text) << c.name;
        EXPECT_EQ(lastTitle(), "Unable to mount armor");
        EXPECT_EQ(mech().GetPatchworkArmorType(qint16(c.location)), before) << c.name;
        EXPECT_EQ(ed.Armor().cmboPatchwork[c.location].Text(), beforeText) << c.name;
    }
}

// A refused choice changes nothing in the design, and every box shows the design's type of
// its location again, announced to the armor pane's view: the box of the refused choice
// goes back to a type other than the first entry where its location holds one.
TEST_F(EditorPatchworkTest, ARefusalLeavesTheDesignAndShowsItsTypesInEveryBox) {
    struct Case {
        const char* name;
        std::function<void()> prepare;
        int location;
        qint16 choice;
        qint16 kept;  // the location's type, which its box shows after the refusal
    };
    const auto pick = [this](int loc, qint16 type) {
        ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[loc], gGetArmorName(type))) << loc;
        ASSERT_EQ(mech().GetPatchworkArmorType(qint16(loc)), type) << loc;
    };
    const std::vector<Case> cases = {
        {"arm: two unlocked slots beside its own three",
         [&] {
             pick(LocLeftArm, ArmorFerroFibrous);
             for (int i = 4; i < 7; ++i) lockSlot(LocLeftArm, i);
         },
         LocLeftArm, ArmorHeavyFerroFibrous, ArmorFerroFibrous},
        {"leg: one unlocked slot beside its own", [&] { pick(LocRightLeg, ArmorLightFerroFibrous); },
         LocRightLeg, ArmorLaserReflective, ArmorLightFerroFibrous},
        {"head: one unlocked slot", [] {}, LocHead, ArmorFerroFibrous, ArmorStandard},
        {"torso rear: one unlocked slot beside its front's",
         [&] { pick(LocCenterTorso, ArmorLightFerroFibrous); }, LocCenterTorsoRear, ArmorReactive,
         ArmorStandard},
        {"torso front: no unlocked slot beside its rear's",
         [&] {
             pick(LocLeftTorsoRear, ArmorFerroFibrous);
             for (int i = 0; i < grid(LocLeftTorso).SlotCount(); ++i)
                 if (!grid(LocLeftTorso).TSlotLocked(i)) lockSlot(LocLeftTorso, i);
         },
         LocLeftTorso, ArmorHeavyFerroFibrous, ArmorStandard},
        {"hardened on an OmniMech",
         [&] {
             pick(LocRightArm, ArmorReactive);
             ASSERT_TRUE(choose(ed, ed.Setup().cmboMechMod, gGetMechModName(ModOmniMech)));
             ASSERT_TRUE(mech().IsOmniMech());
         },
         LocRightArm, ArmorHardened, ArmorReactive},
    };
    // What the design holds: the types, every slot and the tonnage.
    const auto designState = [this] {
        QStringList state;
        for (qint16 loc = 0; loc < 11; ++loc) state << gGetArmorName(mech().GetPatchworkArmorType(loc));
        for (int loc = 0; loc < 8; ++loc)
            for (int i = 0; i < grid(loc).SlotCount(); ++i)
                state << QStringLiteral("%1:%2 %3 %4 %5")
                             .arg(loc)
                             .arg(i)
                             .arg(grid(loc).SlotAt(i)->Text, grid(loc).SlotItemID(i))
                             .arg(grid(loc).TSlotLocked(i));
        state << QString::number(mech().TotalTonnage());
        return state;
    };
    int armorShown = 0;
    QObject::connect(&ed, &DesignEditor::paneChanged, [&armorShown](EditorPane pane) {
        if (pane == EditorPane::Armor || pane == EditorPane::All) ++armorShown;
    });
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3")) << c.name;
        chooseArmor(ArmorPatchwork);
        c.prepare();
        ASSERT_EQ(mech().GetPatchworkArmorType(qint16(c.location)), c.kept) << c.name;
        const QStringList before = designState();
        ui.services.shown.clear();
        armorShown = 0;
        ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[c.location], gGetArmorName(c.choice))) << c.name;
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name << shownTexts();
        EXPECT_EQ(lastTitle(), "Unable to mount armor") << c.name;
        EXPECT_EQ(designState(), before) << c.name;
        EXPECT_EQ(ed.Armor().cmboPatchwork[c.location].Text(), gGetArmorName(c.kept)) << c.name;
        for (int loc = 0; loc < 11; ++loc) {
            EXPECT_TRUE(ed.Armor().cmboPatchwork[loc].visible) << c.name << " " << loc;
            EXPECT_EQ(ed.Armor().cmboPatchwork[loc].Text(),
                      gGetArmorName(mech().GetPatchworkArmorType(qint16(loc))))
                << c.name << " " << loc;
        }
        EXPECT_GE(armorShown, 1) << c.name << ": the armor pane's view is not told to show the box again";
    }
}

// Whatever changes the design, the boxes show it: seen exactly while its armor is patchwork,
// each on its location's type.
TEST_F(EditorPatchworkTest, TheBoxesFollowTheDesignThroughEveryChange) {
    const auto expectBoxesShowDesign = [this](const char* step) {
        const bool patchwork = mech().ArmorType() == ArmorPatchwork;
        for (int loc = 0; loc < 11; ++loc) {
            const ComboModel& box = ed.Armor().cmboPatchwork[loc];
            // An armless design shows no box for the arms it lacks.
            const bool shown = patchwork && !(mech().Armless() && gIsArmLocation(loc));
            EXPECT_EQ(box.visible, shown) << step << " " << loc;
            if (shown) {
                EXPECT_EQ(box.Text().toStdString(),
                          gGetArmorName(mech().GetPatchworkArmorType(qint16(loc))).toStdString())
                    << step << " " << loc;
            }
        }
    };
    chooseArmor(ArmorPatchwork);
    expectBoxesShowDesign("patchwork chosen");
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[LocLeftArm], gGetArmorName(ArmorFerroFibrous)));
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[LocRightLeg], gGetArmorName(ArmorLightFerroFibrous)));
    expectBoxesShowDesign("two locations chosen");

    // A tech base change takes the patchwork slots off, and with them the locations' types:
    // no location keeps a type without its slots (nor one the new tech base lacks), and
    // the boxes show standard armor.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, "Clan"));
    ASSERT_EQ(mech().ArmorType(), ArmorPatchwork);
    EXPECT_EQ(mech().GetPatchworkArmorType(LocLeftArm), ArmorStandard);
    EXPECT_EQ(mech().GetPatchworkArmorType(LocRightLeg), ArmorStandard);
    EXPECT_EQ(placedSlots("cArm"), 0);
    expectBoxesShowDesign("tech base changed");
    EXPECT_EQ(ed.Armor().cmboPatchwork[LocRightLeg].Text(), gGetArmorName(ArmorStandard));

    // Leaving patchwork hides them; coming back starts every location on standard armor.
    chooseArmor(ArmorStandard);
    expectBoxesShowDesign("standard armor chosen");
    chooseArmor(ArmorPatchwork);
    expectBoxesShowDesign("patchwork chosen again");
    EXPECT_EQ(ed.Armor().cmboPatchwork[LocLeftArm].Text(), gGetArmorName(ArmorStandard));

    // The arms' boxes go with the arms and come back with them.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, "Inner Sphere"));
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[LocRightArm], gGetArmorName(ArmorReactive)));
    ed.SetValue(ed.Setup().CBoxLAActs[ActuatorShoulder], false);
    ASSERT_TRUE(mech().Armless());
    expectBoxesShowDesign("armless");
    EXPECT_FALSE(ed.Armor().cmboPatchwork[LocRightArm].visible);
    ed.SetValue(ed.Setup().CBoxRAActs[ActuatorShoulder], true);
    ASSERT_FALSE(mech().Armless());
    expectBoxesShowDesign("arms back");

    // A level that offers no patchwork armor takes it away; File > New starts without it.
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[LocLeftArm], gGetArmorName(ArmorFerroFibrous)));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "2"));
    EXPECT_NE(mech().ArmorType(), ArmorPatchwork);
    expectBoxesShowDesign("level 2");
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    chooseArmor(ArmorPatchwork);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[LocLeftArm], gGetArmorName(ArmorFerroFibrous)));
    ed.NewDesign();
    expectBoxesShowDesign("File > New");
}

TEST_F(EditorPatchworkTest, TorsoGridsHoldTheLargerNeedOfFrontAndRear) {
    std::optional<MountedWeapon> fetched;
    chooseArmor(7);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[1], "Ferro-Fibrous"));
    EXPECT_EQ(texts("cArm"), QStringList(3, "Ferro-Fibrous"));
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[8], "Heavy Ferro-Fibrous"));
    EXPECT_EQ(texts("cArm"), QStringList(4, "Heavy Ferro-Fibrous"));
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[8], "Standard"));
    EXPECT_EQ(texts("cArm"), QStringList(3, "Ferro-Fibrous"));

    // A weapon in the last unlocked slot of the right torso makes way for its rear armor.
    const qint16 id = placeWeapon(findWeapon(true, 1), 4, 11);
    ASSERT_TRUE(choose(ed, ed.Armor().cmboPatchwork[9], "Light Ferro-Fibrous"));
    EXPECT_EQ(grid(4).SlotAt(11)->Text, "Light Ferro-Fibrous");
    ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

}  // namespace
