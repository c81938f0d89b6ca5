// Tech base, rules level and the choice lists they offer, through the controls.

#include "SetupRulesFixture.h"
#include "support/EditorModelAccess.h"

namespace {

struct Row {
    QString count, name, crits;
    bool operator==(const Row&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << '"' << r.count.toStdString() << "\" / \"" << r.name.toStdString() << "\" / \""
              << r.crits.toStdString() << '"';
}

class EditorTechTest : public SetupRulesTest {
protected:
    void pick(DesignEditor& editor, const ComboModel& combo, const QString& text) {
        ASSERT_TRUE(choose(editor, combo, text))
            << text.toStdString() << " not in " << combo.items.join(", ").toStdString();
    }
    // The rows of the unallocated list as the list shows them: "#", "Item", "Crits".
    std::vector<Row> rows() {
        std::vector<Row> out;
        const UnallocatedItemsList& list = ed.UnallocatedItems();
        for (int r = 1; r <= list.RowCount(); ++r) {
            const UnallocatedItemRow& row = list.Row(r);
            out.push_back(Row{QString::number(row.count), row.name, QString::number(row.unitSlots)});
        }
        return out;
    }
    QString text(int loc, int slot) { return grid(loc).SlotAt(slot)->Text; }
    int placedAnywhere(const QString& code) { return placedSlots(code); }
    // File > New and level 3 again, for the next case of a table.
    void restart() {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, "Single"));
        ui.services.shown.clear();
    }
};

// The walk of a new Inner Sphere design to a level-3 design with an XL engine, then to Clan.
TEST_F(EditorTechTest, ANewInnerSphereDesignBuiltThroughTheControlsAndMadeClan) {
    // A fresh window design (the fixture's is already at level 3).
    DesignEditor fresh;
    fresh.LoadNewDesign();
    ASSERT_EQ(fresh.CurrentMech().TechLevel(), 1);
    auto choose2 = [&](DesignEditor& editor, const ComboModel& combo, const QString& t) {
        const int i = combo.items.indexOf(t);
        ASSERT_GE(i, 0) << t.toStdString() << " not in " << combo.items.join(", ").toStdString();
        editor.Choose(combo, i);
    };
    choose2(fresh, fresh.Setup().cmboTechLevel, "3");
    EXPECT_EQ(fresh.Setup().cmboHeatsinkType.Text(), "Double");
    EXPECT_EQ(fresh.CurrentMech().HSType(), 1);
    choose2(fresh, fresh.Setup().cmboTonnage, "50");
    fresh.SetValue(fresh.Setup().spinWalking, 5);
    fresh.SetValue(fresh.Setup().spinHS, 12);
    choose2(fresh, fresh.Setup().cmboEngType, "Fusion XL");
    choose2(fresh, fresh.Armor().cmboISType, "EndoSteel");
    choose2(fresh, fresh.Armor().cmboArmorType, "Ferro-Fibrous");
    fresh.SetValue(fresh.Setup().spinJumping, 5);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();

    auto rowsOf = [&] {
        std::vector<Row> out;
        const UnallocatedItemsList& list = fresh.UnallocatedItems();
        for (int r = 1; r <= list.RowCount(); ++r)
            out.push_back(Row{QString::number(list.Row(r).count), list.Row(r).name,
                              QString::number(list.Row(r).unitSlots)});
        return out;
    };
    for (int loc : {1, 4})
        for (int s = 0; s < 3; ++s) EXPECT_EQ(fresh.Slots(loc).SlotAt(s)->Text, "XL Engine") << loc << s;
    EXPECT_EQ(rowsOf(), (std::vector<Row>{{"2", "Double Heat Sink", "3"},
                                          {"14", "EndoSteel", "1"},
                                          {"14", "Ferro-Fibrous Armor", "1"},
                                          {"5", "Jump Jet", "1"}}));
    EXPECT_EQ(fresh.Status().Text("colFreeSlots"), "Crits Free: 41 (2) ");

    choose2(fresh, fresh.Setup().cmboTechBase, "Clan");
    const Mech& m = fresh.CurrentMech();
    EXPECT_EQ(m.TechBase(), 1);
    EXPECT_EQ(m.TechLevel(), 3);
    EXPECT_EQ(fresh.Setup().cmboTechLevel.items, QStringList({"2", "3"}));
    EXPECT_EQ(fresh.Setup().cmboTechLevel.Text(), "3");
    EXPECT_EQ(m.EngineType(), 0);
    EXPECT_EQ(fresh.Setup().cmboEngType.Text(), "Fusion");
    for (int loc : {1, 4})
        for (int s = 0; s < fresh.Slots(loc).SlotCount(); ++s)
            EXPECT_EQ(fresh.Slots(loc).SlotItemID(s), kNoItemID) << loc << " " << s;
    EXPECT_EQ(rowsOf(), (std::vector<Row>{{"7", "EndoSteel", "1"},
                                          {"7", "Ferro-Fibrous Armor", "1"},
                                          {"5", "Jump Jet", "1"},
                                          {"2", "Double Heat Sink", "2"}}));
    EXPECT_EQ(fresh.Status().Text("colFreeSlots"), "Crits Free: 47 (24) ");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorTechTest, ChoosingTheHeldTechBaseChangesNothing) {
    const int weapon = findWeapon(true, 1);
    placeWeapon(weapon, 1, 0);
    ed.Weapons().RefreshSelectedWeapons();
    ed.SetSaved(true);
    pick(ed, ed.Setup().cmboTechBase, "Inner Sphere");
    EXPECT_EQ(mech().WeaponCount(), 1);
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_EQ(ed.Setup().cmboTechLevel.items, QStringList({"1", "2", "3"}));
}

TEST_F(EditorTechTest, ALevelOneInnerSphereDesignMadeClanStartsOverAtLevelTwo) {
    DesignEditor fresh;
    fresh.LoadNewDesign();
    qint16 id = -1;
    fresh.CurrentMech().AddWeapon(qint16(findWeapon(true, 1)), true, id);
    fresh.Weapons().RefreshSelectedWeapons();
    fresh.Choose(fresh.Setup().cmboTechBase, 1);
    const Mech& m = fresh.CurrentMech();
    EXPECT_EQ(fresh.Setup().cmboTechLevel.items, QStringList({"2", "3"}));
    EXPECT_EQ(fresh.Setup().cmboTechLevel.Text(), "2");
    EXPECT_EQ(m.TechLevel(), 2);
    EXPECT_EQ(m.WeaponCount(), 0);
    EXPECT_EQ(m.EngineType(), 0);
    EXPECT_TRUE(fresh.Setup().CBoxMASC.visible);
    EXPECT_FALSE(fresh.Setup().CBoxTSM.visible);
    EXPECT_EQ(fresh.Setup().cmboHeatsinkType.items, QStringList({"Single", "Double"}));

    // Back to the Inner Sphere: level "1" is offered again and level 2 stays.
    fresh.Choose(fresh.Setup().cmboTechBase, 0);
    EXPECT_EQ(fresh.Setup().cmboTechLevel.items, QStringList({"1", "2", "3"}));
    EXPECT_EQ(fresh.Setup().cmboTechLevel.Text(), "2");
    EXPECT_EQ(m.TechLevel(), 2);
}

// The tech-base change lays the standard components; the targeting system goes back to
// "Standard" with its slot, as gyro and cockpit do.
TEST_F(EditorTechTest, ATechBaseChangePutsTheTargetingSystemBackOnStandard) {
    pick(ed, ed.Setup().cmboTargSystemType, "Variable-Range Targeting");
    ASSERT_EQ(grid(7).GetItemTypeCritCount("cTS"), 1);
    pick(ed, ed.Setup().cmboTechBase, "Mixed (IS Chassis)");
    EXPECT_EQ(mech().TechLevel(), 3);
    EXPECT_EQ(mech().TargSysType(), 0);
    EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Standard");
    EXPECT_EQ(placedAnywhere("cTS"), 0);
}

// A torso-mounted cockpit with a head turret: a tech-base change at level 3 puts the
// standard cockpit back and the head turret goes with it (box, design and slots).
TEST_F(EditorTechTest, ATechBaseChangeLeavesNoHeadTurretWithAStandardCockpit) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    // A compact gyro leaves the centre torso room for the turret mechanism.
    pick(ed, ed.Setup().cmboGyroType, "Compact");
    pick(ed, ed.Setup().cmboCockpitType, "Torso-Mounted");
    ASSERT_EQ(mech().CockpitType(), 3) << shownTexts();
    ASSERT_TRUE(ed.Armor().CBoxHTurret.visible);
    ed.SetValue(ed.Armor().CBoxHTurret, true);
    ASSERT_TRUE(mech().HTurret()) << shownTexts();
    for (const char* base : {"Clan", "Inner Sphere"}) {
        SCOPED_TRACE(base);
        pick(ed, ed.Setup().cmboTechBase, base);
        EXPECT_EQ(mech().CockpitType(), 0);
        EXPECT_EQ(ed.Setup().cmboCockpitType.Text(), "Standard");
        EXPECT_FALSE(mech().HTurret());
        EXPECT_FALSE(ed.Armor().CBoxHTurret.value);
        EXPECT_FALSE(ed.Armor().CBoxHTurret.visible);
        EXPECT_EQ(placedAnywhere("cTur"), 0);
        EXPECT_EQ(text(7, 2), "Cockpit");
    }
}

// ---- the rules level ----

TEST_F(EditorTechTest, LevelThreeToTwoFallsBackToTheStandardComponents) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    pick(ed, ed.Setup().cmboGyroType, "Extra-Light");
    pick(ed, ed.Setup().cmboCockpitType, "Small");
    pick(ed, ed.Setup().cmboHeatsinkType, "Compact (2)");
    ASSERT_EQ(mech().GyroType(), 3) << shownTexts();
    ASSERT_EQ(mech().CockpitType(), 2) << shownTexts();
    ASSERT_EQ(mech().HSType(), 2) << shownTexts();
    // Armored components exist only at level 3.
    grid(1).SlotArmored(0, true);
    ui.services.shown.clear();

    pick(ed, ed.Setup().cmboTechLevel, "2");
    EXPECT_EQ(mech().TechLevel(), 2);
    EXPECT_EQ(ed.Setup().cmboGyroType.Text(), "Standard");
    EXPECT_EQ(ed.Setup().cmboCockpitType.Text(), "Standard");
    EXPECT_EQ(ed.Setup().cmboHeatsinkType.Text(), "Single");
    EXPECT_EQ(mech().GyroType(), 0);
    EXPECT_EQ(mech().CockpitType(), 0);
    EXPECT_EQ(mech().HSType(), 0);
    EXPECT_EQ(grid(6).GetItemTypeCritCount("cG"), 4);
    EXPECT_EQ(text(7, 2), "Cockpit");
    EXPECT_FALSE(grid(1).TSlotArmored(0));
    EXPECT_FALSE(ed.Setup().CBoxSupercharger.visible);
    EXPECT_FALSE(ed.Setup().CBoxLimitCrits.visible);
    EXPECT_FALSE(ed.Armor().CBoxLTTurret.visible);
    EXPECT_FALSE(ed.Setup().CBoxLAActs[0].enabled);
    EXPECT_FALSE(ed.Setup().CBoxRAActs[1].enabled);
    EXPECT_TRUE(ed.Setup().CBoxLAActs[2].enabled);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();

    // Back to 3: nothing comes back by itself; the heat sinks stay single.
    pick(ed, ed.Setup().cmboTechLevel, "3");
    EXPECT_EQ(mech().HSType(), 0);
    EXPECT_TRUE(ed.Setup().CBoxLAActs[0].enabled);
}

TEST_F(EditorTechTest, TheLevelRemovesWeaponsItNoLongerAllows) {
    // One weapon of each kind: level 1 Inner Sphere, level 3 Inner Sphere, level 2 Clan.
    auto find = [](qint16 techBase, qint16 level) {
        for (int i = 0; i < gGetWeaponCount(); ++i) {
            const WeaponRecord* r = gFindWeaponRecord(i);
            if (r && !r->name.isEmpty() && r->type != 4 && r->crits == 1 && r->techbase == techBase &&
                r->techlevel == level)
                return i;
        }
        return -1;
    };
    const int is1 = find(0, 1), is3 = find(0, 3), clan2 = find(1, 2);
    ASSERT_GE(is1, 0);
    ASSERT_GE(is3, 0);
    ASSERT_GE(clan2, 0);
    placeWeapon(is1, 1, 0);
    const qint16 level3 = placeWeapon(is3, 1, 1);
    qint16 clan = -1;
    mech().AddWeapon(qint16(clan2), true, clan);
    ed.Weapons().RefreshSelectedWeapons();
    pick(ed, ed.Setup().cmboTechLevel, "2");
    EXPECT_EQ(mech().WeaponCount(), 1);
    EXPECT_FALSE(mech().WeaponByInstance(level3));
    EXPECT_EQ(grid(1).SlotItemID(1), kNoItemID);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 1);

    EXPECT_TRUE(TechSubject::WeaponAllowedByTech(1, 2, 3, 2));
    EXPECT_TRUE(TechSubject::WeaponAllowedByTech(0, 2, 2, 2));
    EXPECT_FALSE(TechSubject::WeaponAllowedByTech(0, 3, 4, 2));
    EXPECT_FALSE(TechSubject::WeaponAllowedByTech(0, 1, 1, 3));
}

TEST_F(EditorTechTest, VariableRangeTargetingLosesItsHeadSlotAtLevelTwo) {
    for (const char* system : {"Variable-Range Targeting", "Multi-Trac II"}) {
        SCOPED_TRACE(system);
        pick(ed, ed.Setup().cmboTechLevel, "3");
        pick(ed, ed.Setup().cmboTargSystemType, system);
        ASSERT_EQ(grid(7).GetItemTypeCritCount("cTS"), 1) << shownTexts();
        pick(ed, ed.Setup().cmboTechLevel, "2");
        EXPECT_EQ(grid(7).GetItemTypeCritCount("cTS"), 0);
        EXPECT_EQ(ed.Setup().cmboTargSystemType.Text(), "Standard");
        EXPECT_EQ(mech().TargSysType(), 0);
    }
}

TEST_F(EditorTechTest, AnInternalCombustionEngineHidesTheJumpControls) {
    ed.SetValue(ed.Setup().spinJumping, 1);
    ed.SetValue(ed.Setup().CBoxImpJJs, true);
    ASSERT_EQ(mech().JumpJetType(), 1);
    pick(ed, ed.Setup().cmboEngType, "ICE");
    EXPECT_FALSE(ed.Setup().CBoxImpJJs.visible);
    EXPECT_FALSE(ed.Setup().CBoxImpJJs.value);
    EXPECT_FALSE(ed.Setup().spinJumping.visible);
    EXPECT_FALSE(ed.Setup().lblJumping.visible);
    EXPECT_EQ(ed.Setup().spinJumping.value, 0);
    EXPECT_EQ(mech().Jumping(), 0);
    EXPECT_EQ(mech().JumpJetType(), 0);
    EXPECT_EQ(placedSlots("cJJ") + waiting("cJJ"), 0);

    pick(ed, ed.Setup().cmboEngType, "Fusion");
    EXPECT_TRUE(ed.Setup().CBoxImpJJs.visible);
    EXPECT_FALSE(ed.Setup().CBoxImpJJs.value);
    EXPECT_TRUE(ed.Setup().spinJumping.visible);
    EXPECT_TRUE(ed.Setup().lblJumping.visible);
}

TEST_F(EditorTechTest, TheListsOfferedByTechBaseAndLevel) {
    pick(ed, ed.Setup().cmboTechBase, "Clan");
    ASSERT_EQ(mech().TechLevel(), 3);
    EXPECT_EQ(ed.Setup().cmboEngType.items,
              QStringList({"Fusion", "Fusion XL", "Fusion XXL", "Large Fusion", "Large Fusion XL",
                           "Large Fusion XXL", "Compact", "ICE", "Large ICE"}));
    EXPECT_FALSE(ed.Setup().CBoxTSM.visible);
    EXPECT_FALSE(ed.Setup().CBoxNullSigSys.visible);
    EXPECT_TRUE(ed.Setup().cmboCockpitType.items.contains("Enhanced Imaging"));
    EXPECT_TRUE(ed.Setup().cmboHeatsinkType.items.contains("Laser"));
    EXPECT_FALSE(ed.Setup().cmboHeatsinkType.items.contains("Compact (2)"));
    EXPECT_EQ(ed.Setup().cmboMechMod.items,
              QStringList({"No mods", "Land-Air Mech", "Utility Mech", "Omni-Mech"}));

    pick(ed, ed.Setup().cmboTechBase, "Mixed (IS Chassis)");
    pick(ed, ed.Setup().cmboTechLevel, "2");
    EXPECT_TRUE(ed.Setup().cmboTargSystemType.items.contains("(C) Targeting Computer"));
    EXPECT_TRUE(ed.Setup().cmboEngType.items.contains("(C) Fusion XL"));
    EXPECT_TRUE(ed.Armor().cmboArmorType.items.contains("(C) Ferro-Fibrous"));
    EXPECT_TRUE(ed.Armor().cmboISType.items.contains("(C) EndoSteel"));
    EXPECT_TRUE(ed.Setup().cmboHeatsinkType.items.contains("(C) Double"));

    pick(ed, ed.Setup().cmboTechBase, "Inner Sphere 'C'");
    EXPECT_EQ(mech().TechLevel(), 2);
    EXPECT_TRUE(ed.Setup().cmboHeatsinkType.items.contains("(C) Double"));
    EXPECT_FALSE(ed.Setup().cmboEngType.items.contains("(C) Fusion XL"));
    EXPECT_TRUE(ed.Setup().cmboEngType.items.contains("Light"));
    EXPECT_TRUE(ed.Armor().cmboArmorType.items.contains("Stealth"));
    for (const ComboModel& c : ed.Armor().cmboPatchwork) EXPECT_FALSE(c.visible);
}

// The tech subject's level steps, pass by pass: before the lists only level 1 takes the
// level-3 options away, after the lists level 2 takes them away and level 3 keeps them; it
// answers no choice list.
TEST_F(EditorTechTest, TheTechSubjectDropsTheLevelOptionsInItsPasses) {
    struct Case {
        const char* pass;
        int level;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"options", 1, false}, {"options", 2, true}, {"options", 3, true}, {"extras", 1, true},
        {"extras", 2, false},  {"extras", 3, true},  {"list", 1, true},    {"list", 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pass) + " at level " + std::to_string(c.level));
        restart();
        // 17 points of standard armor: 1.5 tons, or 1.06 under fractional accounting.
        mech().SetArmor(6, 17);
        ed.UpdateAllTonnages(true);
        ed.SetValue(ed.Setup().CBoxNullSigSys, true);
        const QString tonsWithout = ed.Status().Text("colTotalTonnage");
        ed.SetValue(ed.Setup().CBoxUseFA, true);
        const QString tonsWith = ed.Status().Text("colTotalTonnage");
        ASSERT_NE(tonsWith, tonsWithout);
        ASSERT_TRUE(mech().FractionalAccounting());
        ASSERT_TRUE(mech().NullSigSys());
        const TechOffer offer = TechOfferFor(0, c.level);
        if (std::string(c.pass) == "options") {
            ed.Tech().OfferOptions(offer);
        } else if (std::string(c.pass) == "extras") {
            ed.Tech().OfferExtras(offer);
        } else {
            for (TechList list : kTechListOrder) ed.Tech().OfferList(list, offer);
        }
        EXPECT_EQ(mech().FractionalAccounting(), c.kept);
        EXPECT_EQ(mech().NullSigSys(), c.kept);
        EXPECT_EQ(ed.Setup().CBoxUseFA.visible, c.kept);
        EXPECT_EQ(ed.Setup().CBoxUseFA.value, c.kept);
        // Taken off outside a command, fractional accounting refreshes the totals at once.
        EXPECT_EQ(ed.Status().Text("colTotalTonnage"), c.kept ? tonsWith : tonsWithout);
        EXPECT_EQ(ed.Setup().CBoxNullSigSys.visible, c.kept);
        EXPECT_EQ(ed.Setup().CBoxNullSigSys.value, c.kept);
    }
}

TEST_F(EditorTechTest, TheWalkingCaptionShowsSprintingWithMascAndSupercharger) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    ed.SetValue(ed.Setup().spinWalking, 5);
    ed.SetValue(ed.Setup().CBoxMASC, true);
    ed.UpdateAvailableTech();
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5 [10]");
    mech().SetSupercharger(true);
    ed.UpdateAvailableTech();
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5 [12]");
}

// An OmniMech set to level 1 falls back to "No mods"; its lock button goes off with it.
TEST_F(EditorTechTest, TheModificationFallBackDisablesTheLockButton) {
    pick(ed, ed.Setup().cmboMechMod, "Omni-Mech");
    ASSERT_TRUE(ed.Setup().PButLockChassis.enabled);
    pick(ed, ed.Setup().cmboTechLevel, "1");
    EXPECT_EQ(mech().MechMod(), 0);
    EXPECT_EQ(ed.Setup().cmboMechMod.Text(), "No mods");
    EXPECT_FALSE(ed.Setup().cmboMechMod.items.contains("Omni-Mech"));
    EXPECT_FALSE(ed.Setup().PButLockChassis.enabled);
}

// An armless level-3 design set to level 1 gets its shoulders back quietly.
TEST_F(EditorTechTest, AnArmlessDesignGetsItsShouldersBackAtLevelOne) {
    ed.SetValue(ed.Setup().CBoxLAActs[0], false);
    ASSERT_TRUE(mech().Armless());
    ui.services.shown.clear();
    // The shoulders come back set from code: no actuator box's handler runs.
    int handlerRuns = 0;
    for (auto* arm : {&EditorModelAccess::Setup(ed).CBoxLAActs, &EditorModelAccess::Setup(ed).CBoxRAActs})
        for (CheckModel& box : *arm) {
            box.onClick = [&handlerRuns, handler = box.onClick] {
                ++handlerRuns;
                handler();
            };
        }
    for (const char* level : {"2", "1"}) {
        SCOPED_TRACE(level);
        pick(ed, ed.Setup().cmboTechLevel, "3");
        ed.SetValue(ed.Setup().CBoxLAActs[0], false);
        ASSERT_TRUE(mech().Armless());
        handlerRuns = 0;
        pick(ed, ed.Setup().cmboTechLevel, level);
        EXPECT_EQ(handlerRuns, 0);
        EXPECT_FALSE(mech().Armless());
        for (int i = 0; i < 2; ++i) {
            EXPECT_TRUE(mech().GetLAActuator(qint16(i)) && mech().GetRAActuator(qint16(i))) << i;
            EXPECT_TRUE(ed.Setup().CBoxLAActs[i].value && ed.Setup().CBoxRAActs[i].value) << i;
            EXPECT_FALSE(ed.Setup().CBoxLAActs[i].enabled || ed.Setup().CBoxRAActs[i].enabled) << i;
        }
        EXPECT_TRUE(ed.Crits().gridVisible[0]);
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

// A level-3 quad keeps its disabled shoulder boxes.
TEST_F(EditorTechTest, ALevelThreeQuadKeepsItsActuatorBoxesDisabled) {
    pick(ed, ed.Setup().cmboMechType, "Quad");
    pick(ed, ed.Setup().cmboTechLevel, "2");
    pick(ed, ed.Setup().cmboTechLevel, "3");
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(ed.Setup().CBoxLAActs[i].enabled) << i;
}

// A level change sets fractional accounting and the heat-sink type itself: leaving level 3
// unticks the box and takes fractional accounting off with the totals recomputed (a box
// already clear leaves the design as it is), leaving level 1 shows "Double" and lays the
// double heat sinks out afresh. Neither control's own handler runs.
TEST_F(EditorTechTest, ALevelChangeSetsFractionalAccountingAndHeatSinksWithoutTheirHandlers) {
    struct Case {
        const char* name;
        std::vector<const char*> levels;
        bool boxTicked;  // false: only the design has fractional accounting
        bool fractionalKept;
        bool doubleHeatSinks;
        const char* freeSlots;
    };
    const std::vector<Case> cases = {
        {"3 to 2", {"2"}, true, false, false, "Crits Free: 47 (37) "},
        {"3 to 1", {"1"}, true, false, false, "Crits Free: 47 (37) "},
        {"3 to 2, box clear", {"2"}, false, true, false, "Crits Free: 47 (37) "},
        {"3 to 1 to 3", {"1", "3"}, true, false, true, "Crits Free: 47 (17) "},
        {"3 to 1 to 2", {"1", "2"}, true, false, true, "Crits Free: 47 (17) "},
        {"3 to 2 to 3", {"2", "3"}, true, false, false, "Crits Free: 47 (37) "},
    };
    SetupPaneModel& setup = EditorModelAccess::Setup(ed);
    int handlerRuns = 0;
    for (auto* handler : {&setup.CBoxUseFA.onClick, &setup.cmboHeatsinkType.onClick})
        *handler = [&handlerRuns, inner = *handler] {
            ++handlerRuns;
            inner();
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // 17 points of standard armor: 1.5 tons, or 1.06 under fractional accounting.
        mech().SetArmor(6, 17);
        ed.UpdateAllTonnages(true);
        const QString tonsWithout = ed.Status().Text("colTotalTonnage");
        ed.SetValue(ed.Setup().CBoxUseFA, true);
        ASSERT_TRUE(mech().FractionalAccounting());
        const QString tonsWith = ed.Status().Text("colTotalTonnage");
        ASSERT_NE(tonsWith, tonsWithout);
        if (!c.boxTicked) setup.CBoxUseFA.Show(false);
        ed.SetSaved(true);
        handlerRuns = 0;

        for (const char* level : c.levels) pick(ed, ed.Setup().cmboTechLevel, level);
        EXPECT_EQ(handlerRuns, 0);
        EXPECT_EQ(mech().FractionalAccounting(), c.fractionalKept);
        EXPECT_FALSE(ed.Setup().CBoxUseFA.value);
        EXPECT_EQ(ed.Setup().CBoxUseFA.visible, std::string(c.levels.back()) == "3");
        EXPECT_EQ(ed.Status().Text("colTotalTonnage"), c.fractionalKept ? tonsWith : tonsWithout);
        EXPECT_EQ(ed.Status().SavedText(), "Not Saved");

        const qint16 type = c.doubleHeatSinks ? 1 : 0;
        EXPECT_EQ(mech().HSType(), type);
        EXPECT_EQ(ed.Setup().cmboHeatsinkType.Text(), gGetHeatSinkName(type));
        ASSERT_NE(row("cHS"), nullptr);
        EXPECT_EQ(row("cHS")->name, gGetHeatSinkItemName(type));
        EXPECT_EQ(row("cHS")->unitSlots, c.doubleHeatSinks ? 3 : 1);
        EXPECT_EQ(row("cHS")->count, mech().HSCount() - mech().HSInEngine());
        EXPECT_EQ(placedSlots("cHS"), 0);
        EXPECT_EQ(ed.Status().Text("colFreeSlots"), c.freeSlots);
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

// ---- the engine laid by a fall-back ----

// A compact engine at level 3 leaves the centre torso room that a standard engine lacks
// while locked level-3 items stay; the fall-back lays "Fusion" once they are gone, and tells
// the user when it still finds no room.
TEST_F(EditorTechTest, TheFallBackEngineIsLaidAfterTheOtherRemovals) {
    for (bool fixedParts : {false, true}) {
        SCOPED_TRACE(fixedParts ? "fixed parts in the way" : "null signature slots in the way");
        restart();
        pick(ed, ed.Setup().cmboEngType, "Compact");
        ASSERT_EQ(mech().EngineType(), 6) << shownTexts();
        for (int s : {7, 8, 9}) {
            if (fixedParts)
                lockSlot(6, s);
            else
                place(6, s, "cNSS", "Null Signature System", 1, true);
        }
        ui.services.shown.clear();
        pick(ed, ed.Setup().cmboTechLevel, "2");
        EXPECT_EQ(mech().EngineType(), 0);
        EXPECT_EQ(ed.Setup().cmboEngType.Text(), "Fusion");
        if (!fixedParts) {
            EXPECT_EQ(grid(6).GetItemTypeCritCount("cEng"), 6);
            EXPECT_EQ(placedSlots("cNSS"), 0);
            EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
        } else {
            EXPECT_EQ(grid(6).GetItemTypeCritCount("cEng"), 0);
            ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
            EXPECT_EQ(lastTitle(), "Unable to install system");
            EXPECT_TRUE(lastText().contains("Fusion engine")) << lastText().toStdString();
            EXPECT_EQ(ui.services.shown.last().message.icon, MsgIcon::Critical);
        }
    }
}

// Level 1 gives back what the slot limit took, and only that: grids that were never cut
// (a design whose file values are shown before its limit is applied) keep their size.
TEST_F(EditorTechTest, LevelOneGivesBackOnlyTheSlotsTheLimitTook) {
    std::array<int, 8> full{};
    for (int loc = 0; loc < 8; ++loc) full[loc] = grid(loc).SlotCount();
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    ASSERT_TRUE(mech().LimitCrits()) << shownTexts();
    ASSERT_LT(grid(4).SlotCount(), full[4]);
    pick(ed, ed.Setup().cmboTechLevel, "1");
    EXPECT_FALSE(mech().LimitCrits());
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(grid(loc).SlotCount(), full[loc]) << loc;

    pick(ed, ed.Setup().cmboTechLevel, "3");
    mech().SetLimitCrits(true);
    pick(ed, ed.Setup().cmboTechLevel, "2");
    EXPECT_FALSE(mech().LimitCrits());
    for (int loc = 0; loc < 8; ++loc) EXPECT_EQ(grid(loc).SlotCount(), full[loc]) << loc;
}

// A physical weapon the new tech base does not offer falls back to "None" and its locked
// runs leave the arms (the boxes' own handlers do not run inside the refresh).
TEST_F(EditorTechTest, APhysicalWeaponThatIsNoLongerOfferedLeavesTheArms) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    pick(ed, ed.Setup().cmboPhysicals, "Sword");
    ed.SetValue(ed.Setup().CBoxPhysicals[0], true);
    ASSERT_GT(grid(0).GetItemTypeCritCount("cPhy"), 0) << shownTexts();
    pick(ed, ed.Setup().cmboTechBase, "Clan");
    EXPECT_EQ(mech().PhysicalType(), 0);
    EXPECT_FALSE(mech().LAPhysical());
    EXPECT_EQ(ed.Setup().cmboPhysicals.Text(), "None");
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[0].value);
    EXPECT_FALSE(ed.Setup().CBoxPhysicals[0].enabled);
    EXPECT_EQ(grid(0).GetItemTypeCritCount("cPhy"), 0);
}

// A level-1 file whose gyro level 1 does not offer (written by another tool) opens with
// its own gyro and writes back the same bytes, whatever gyro the editor showed before: the
// open starts from the controls of a new design, and a loading file loses nothing.
TEST_F(EditorTechTest, ALevelOneFileOpensTheSameWhateverTheEditorShowedBefore) {
    pick(ed, ed.Setup().cmboGyroType, "Extra-Light");
    ASSERT_EQ(mech().GyroType(), 3);
    mech().Fields().TechLevel = 1;
    const QString path = folder.file("level-one-xl-gyro.zqm");
    ASSERT_TRUE(ed.Document().WriteMechFile(path));
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray file = written.readAll();

    for (const bool showedExtraLight : {false, true}) {
        SCOPED_TRACE(showedExtraLight);
        DesignEditor other;
        other.LoadNewDesign();
        if (showedExtraLight) {
            ASSERT_TRUE(choose(other, other.Setup().cmboTechLevel, "3"));
            ASSERT_TRUE(choose(other, other.Setup().cmboGyroType, "Extra-Light"));
        }
        QString reason;
        ASSERT_TRUE(other.OpenMech(path, false, reason)) << reason.toStdString();
        EXPECT_EQ(other.CurrentMech().TechLevel(), 1);
        EXPECT_EQ(other.CurrentMech().GyroType(), 3);
        EXPECT_EQ(other.Slots(6).GetItemTypeCritCount("cG"), 6);
        const QString out = folder.file(QString("reopened-%1.zqm").arg(showedExtraLight));
        ASSERT_TRUE(other.Document().WriteMechFile(out));
        QFile again(out);
        ASSERT_TRUE(again.open(QIODevice::ReadOnly));
        EXPECT_EQ(again.readAll(), file);
    }
}

}  // namespace
