// CASE: the selectors by tech base and level, the Inner Sphere slot, Clan CASE following the
// explosive ammunition, CASE II, and the refusal of a location without an unlocked slot.

#include <array>
#include <vector>

#include "WeaponFixture.h"
#include "editor/OmniCommands.h"
#include "editor/WeaponsSubject.h"
#include "support/ArmlessOmni.h"

namespace {

class CaseTest : public WeaponEditorTest {};

TEST_F(CaseTest, InnerSphereStandardCaseTakesTheBottomSlotAndCaseIIRenamesIt) {
    DesignEditor ed;
    Design(ed, 0, 3);
    ed.SetSaved(true);
    const double before = ed.CurrentMech().CASETonnage();
    const ComboModel& lt = ed.Armor().cmboCASE[1];
    EXPECT_TRUE(lt.visible && lt.enabled);
    EXPECT_EQ(lt.items, QStringList({"No CASE", "Standard CASE", "CASE II"}));
    Pick(ed, lt, "Standard CASE");
    const LocationSlots& grid = ed.Slots(1);
    EXPECT_EQ(Slots(grid).at(11), "CASE|cCASE");
    EXPECT_TRUE(grid.TSlotLocked(11) && grid.TSlotActive(11));
    EXPECT_EQ(ed.CurrentMech().GetCASE(1), 1);
    EXPECT_GT(ed.CurrentMech().CASETonnage(), before);
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_EQ(ed.Status().SavedText(), "Not Saved");

    Pick(ed, lt, "CASE II");
    EXPECT_EQ(Slots(grid).at(11), "CASE II|cCASE");
    EXPECT_EQ(grid.SearchInstances("cCASE", 1), 1);
    EXPECT_EQ(ed.CurrentMech().GetCASE(1), 2);

    Pick(ed, lt, "No CASE");
    EXPECT_EQ(grid.SearchInstances("cCASE", 1), 0);
    EXPECT_EQ(ed.CurrentMech().CASETonnage(), before);
}

TEST_F(CaseTest, AnItemInTheWayGoesBackToItsList) {
    std::optional<MountedWeapon> fetched;
    DesignEditor ed;
    Design(ed, 0, 3);
    const qint16 id = Place(ed, Index("Medium Laser"), 4, 11);
    Pick(ed, ed.Armor().cmboCASE[4], "Standard CASE");
    EXPECT_EQ(Slots(ed.Slots(4)).at(11), "CASE|cCASE");
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.FindData(id), 0);
}

struct ListCase {
    int techBase, level, location;
    QStringList items;
    bool visible, enabled;
};

TEST_F(CaseTest, SelectorListsByTechBaseLevelAndLocation) {
    const ListCase cases[] = {
        {0, 1, 1, {"No CASE", "Standard CASE"}, false, true},
        {0, 2, 0, {"No CASE"}, true, false},
        {0, 2, 1, {"No CASE", "Standard CASE"}, true, true},
        {0, 3, 2, {"No CASE", "CASE II"}, true, true},
        {0, 3, 6, {"No CASE", "Standard CASE", "CASE II"}, true, true},
        {1, 2, 0, {"No CASE", "Standard CASE"}, true, false},
        {1, 3, 5, {"No CASE", "Standard CASE", "CASE II"}, true, true},
        {4, 2, 4, {"No CASE", "Standard CASE"}, true, false},
    };
    for (const ListCase& c : cases) {
        DesignEditor ed;
        Design(ed, c.techBase, c.level);
        const ComboModel& combo = ed.Armor().cmboCASE[c.location];
        const std::string what =
            std::to_string(c.techBase) + "/" + std::to_string(c.level) + "/" + std::to_string(c.location);
        EXPECT_EQ(combo.items, c.items) << what;
        EXPECT_EQ(combo.visible, c.visible) << what;
        EXPECT_EQ(combo.enabled, c.enabled) << what;
        EXPECT_EQ(combo.Text(), "No CASE") << what;
    }
}

TEST_F(CaseTest, ClanStandardCaseFollowsPlacedExplosiveAmmunition) {
    DesignEditor ed;
    Design(ed, 1, 3);
    const ComboModel& rt = ed.Armor().cmboCASE[4];
    Pick(ed, rt, "Standard CASE");
    EXPECT_EQ(rt.Text(), "No CASE") << "chosen without ammunition it does not stay";
    EXPECT_EQ(ed.CurrentMech().GetCASE(4), 0);

    const qint16 ammo = Place(ed, Index("LRM-5 Ammo", 1), 4, 0);
    ed.Weapons().RefreshSelectedWeapons();
    EXPECT_EQ(rt.Text(), "Standard CASE");
    EXPECT_EQ(ed.CurrentMech().GetCASE(4), 1);
    EXPECT_EQ(ed.Slots(4).SearchInstances("cCASE", 1), 0) << "Clan standard CASE takes no slot";
    EXPECT_EQ(ed.Armor().cmboCASE[1].Text(), "No CASE");

    ed.ClickEntry(ed.Equipment().LBoxSelEQ, ed.Equipment().LBoxSelEQ.FindData(ammo));
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(rt.Text(), "No CASE");
    EXPECT_EQ(ed.CurrentMech().GetCASE(4), 0);
}

TEST_F(CaseTest, ClanCaseIITakesASlotAndStaysWithoutAmmunition) {
    DesignEditor ed;
    Design(ed, 1, 3);
    const qint16 ammo = Place(ed, Index("LRM-5 Ammo", 1), 0, 4);
    ed.Weapons().RefreshSelectedWeapons();
    ASSERT_EQ(ed.Armor().cmboCASE[0].Text(), "Standard CASE");
    Pick(ed, ed.Armor().cmboCASE[0], "CASE II");
    EXPECT_EQ(Slots(ed.Slots(0)).at(11), "CASE II|cCASE");
    EXPECT_EQ(ed.CurrentMech().GetCASE(0), 2);
    ed.ClickEntry(ed.Equipment().LBoxSelEQ, ed.Equipment().LBoxSelEQ.FindData(ammo));
    ed.Weapons().RemoveWeapon();
    EXPECT_EQ(ed.Armor().cmboCASE[0].Text(), "CASE II");
    EXPECT_EQ(ed.CurrentMech().GetCASE(0), 2);

    // Below level 3 the CASE II goes with its slot.
    Pick(ed, ed.Setup().cmboTechLevel, "2");
    EXPECT_EQ(ed.CurrentMech().GetCASE(0), 0);
    EXPECT_EQ(ed.Slots(0).SearchInstances("cCASE", 1), 0);
}

TEST_F(CaseTest, ALocationWithoutAnUnlockedSlotRefusesTheFirstCase) {
    for (int techBase : {0, 1}) {
        DesignEditor ed;
        Design(ed, techBase, 3);
        ui.services.clear();
        LocationSlots& grid = ed.Slots(2);
        for (int s = 4; s < ed.Slots(2).SlotCount(); ++s) grid.SlotLocked(s, true);
        Pick(ed, ed.Armor().cmboCASE[2], "CASE II");
        ASSERT_EQ(ui.services.shown.size(), 1) << techBase;
        EXPECT_EQ(ui.services.shown.at(0).message.text,
                  techBase == 0 ? "You cannot add CASE to this location because there are no free slots."
                                : "You cannot add CASE II to this location because there are no free slots.");
        EXPECT_EQ(ui.services.shown.at(0).message.title, "Unable to add case");
        EXPECT_EQ(ed.Armor().cmboCASE[2].Text(), "No CASE") << techBase;
        EXPECT_EQ(ed.CurrentMech().GetCASE(2), 0) << techBase;
        EXPECT_EQ(grid.SearchInstances("cCASE", 1), 0) << techBase;
    }
}

TEST_F(CaseTest, ResetAndLevelOneRemoveEveryCase) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Pick(ed, ed.Armor().cmboCASE[1], "Standard CASE");
    Pick(ed, ed.Armor().cmboCASE[3], "CASE II");
    ed.Weapons().ResetCASE();
    for (int loc = 0; loc < 7; ++loc) EXPECT_EQ(ed.CurrentMech().GetCASE(qint16(loc)), 0) << loc;
    EXPECT_EQ(CountCode(ed, "cCASE"), 0);

    Pick(ed, ed.Armor().cmboCASE[6], "Standard CASE");
    ed.Choose(ed.Setup().cmboTechLevel, 0);
    EXPECT_EQ(CountCode(ed, "cCASE"), 0);
    for (const ComboModel& c : ed.Armor().cmboCASE) EXPECT_FALSE(c.visible);
}

TEST_F(CaseTest, AnArmlessDesignShowsNoArmSelectors) {
    DesignEditor ed;
    Design(ed, 0, 3);
    ed.CurrentMech().Fields().Armless = true;
    ed.Weapons().CheckCASE();
    EXPECT_FALSE(ed.Armor().cmboCASE[0].visible);
    EXPECT_FALSE(ed.Armor().cmboCASE[5].visible);
    EXPECT_TRUE(ed.Armor().cmboCASE[1].visible);
}

// Every command that can make a design armless, keep it so or give it its arms back, one
// after the other on one editor: the selectors follow the design, the arms' hidden exactly
// while the design has no arms, the others as its tech base and level show them.
TEST_F(CaseTest, TheArmSelectorsFollowTheArmsWhateverCommandChangesThem) {
    // Files written by an editor of their own: a level-3 design without arms, one with arms
    // and CASE II in its left arm, and an armless OmniMech with two configurations (only a
    // file holds one).
    const auto write = [&](const QString& name, const std::function<void(DesignEditor&)>& build) {
        DesignEditor source;
        source.LoadNewDesign();
        source.SetText(source.Setup().txtName, name);
        // Level 3 as a file stores it: the new design's heat sinks stay placed, nothing waits.
        source.CurrentMech().SetTechLevel(3);
        source.UpdateAvailableTech();
        build(source);
        const QString path = folder.file(name + ".zqm");
        EXPECT_TRUE(source.Document().WriteMechFile(path));
        return path;
    };
    const QString armlessFile =
        write("Stumpf", [](DesignEditor& ed) { MakeStoredArmless(ed.CurrentMech()); });
    const QString armsFile =
        write("Biped", [&](DesignEditor& ed) { Pick(ed, ed.Armor().cmboCASE[LocLeftArm], "CASE II"); });
    const QString omniFile = write("Stumpf-Omni", BuildArmlessOmniWithCase);

    DesignEditor ed;
    Design(ed, 0, 3);
    Pick(ed, ed.Armor().cmboCASE[LocRightArm], "CASE II");
    gSettings.DefaultTechLevel = 3;  // File > New starts at level 3, where arms show CASE
    QString reason;
    const auto open = [&](const QString& path) {
        ASSERT_TRUE(ed.OpenMech(path, false, reason)) << shownTexts();
    };
    const auto variant = [&](const QString& name) {
        Pick(ed, ed.Setup().cmboOmniVariant, name);
        ASSERT_EQ(ed.CurrentMech().CurrentConfig().toStdString(), name.toStdString()) << shownTexts();
    };
    // armless: what the design is after the step; -1 where the open decides (an armless
    // OmniMech, which the window itself never makes).
    struct Step {
        const char* what;
        std::function<void()> act;
        int armless;
    };
    const Step steps[] = {
        {"the left shoulder unticked", [&] { ed.SetValue(ed.Setup().CBoxLAActs[ActuatorShoulder], false); },
         1},
        {"tech base Clan", [&] { Pick(ed, ed.Setup().cmboTechBase, "Clan"); }, 1},
        {"tech base Mixed (IS Chassis)", [&] { Pick(ed, ed.Setup().cmboTechBase, "Mixed (IS Chassis)"); }, 1},
        {"tech base Inner Sphere", [&] { Pick(ed, ed.Setup().cmboTechBase, "Inner Sphere"); }, 1},
        {"the right shoulder ticked", [&] { ed.SetValue(ed.Setup().CBoxRAActs[ActuatorShoulder], true); }, 0},
        {"the right upper arm unticked", [&] { ed.SetValue(ed.Setup().CBoxRAActs[ActuatorUpper], false); },
         1},
        {"the left hand ticked", [&] { ed.SetValue(ed.Setup().CBoxLAActs[ActuatorHand], true); }, 0},
        {"the left upper arm unticked", [&] { ed.SetValue(ed.Setup().CBoxLAActs[ActuatorUpper], false); }, 1},
        {"rules level 2 gives the arms back", [&] { Pick(ed, ed.Setup().cmboTechLevel, "2"); }, 0},
        {"level 3 and the left shoulder unticked",
         [&] {
             Pick(ed, ed.Setup().cmboTechLevel, "3");
             ed.SetValue(ed.Setup().CBoxLAActs[ActuatorShoulder], false);
         },
         1},
        {"File > New", [&] { ed.NewDesign(); }, 0},
        {"an armless design opened", [&] { open(armlessFile); }, 1},
        {"a design with arms and arm CASE opened", [&] { open(armsFile); }, 0},
        {"an armless OmniMech opened", [&] { open(omniFile); }, -1},
        {"its other configuration", [&] { variant("Bravo"); }, -1},
        {"its first configuration by the core's switch",
         [&] { ASSERT_TRUE(ed.CurrentMech().ChangeOmniConfig("Prime", true)); }, -1},
        {"File > New after the OmniMech", [&] { ed.NewDesign(); }, 0},
    };
    for (const Step& step : steps) {
        step.act();
        const Mech& mech = ed.CurrentMech();
        if (step.armless >= 0) {
            EXPECT_EQ(mech.Armless(), step.armless == 1) << step.what;
        }
        ASSERT_GE(mech.TechLevel(), 2) << step.what << ": every level from 2 up shows CASE";
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            const ComboModel& combo = ed.Armor().cmboCASE[size_t(loc)];
            const bool arm = loc == LocLeftArm || loc == LocRightArm;
            EXPECT_EQ(combo.visible, !(arm && mech.Armless())) << step.what << ", location " << loc;
            // The selector shows the design's CASE (an armless design's arms hold none).
            EXPECT_EQ(gGetCASEIdx(combo.Text()), mech.GetCASE(qint16(loc)))
                << step.what << ", location " << loc;
        }
    }
}

}  // namespace

namespace {

// After an open the selectors may still show the previous design's CASE: the rebuild of
// all selectors shows the design's own, at level 2 as at level 3.
TEST_F(CaseTest, RebuildingAllSelectorsShowsTheDesignsCase) {
    for (int level : {2, 3}) {
        DesignEditor ed;
        Design(ed, 0, level);
        ed.CurrentMech().SetCase(1, 1);
        ed.Weapons().CheckCASE();
        EXPECT_EQ(ed.Armor().cmboCASE[1].Text(), "Standard CASE") << level;
        EXPECT_EQ(ed.Armor().cmboCASE[4].Text(), "No CASE") << level;
    }
}

TEST_F(CaseTest, ABusyRefreshLeavesClanCaseAlone) {
    DesignEditor ed;
    Design(ed, 1, 3);
    Place(ed, Index("LRM-5 Ammo", 1), 4, 0);
    ed.SetIsBusy(true);
    ed.Weapons().RefreshSelectedWeapons();
    ed.SetIsBusy(false);
    EXPECT_EQ(ed.Equipment().LBoxSelEQ.Count(), 1) << "the lists are rebuilt";
    EXPECT_EQ(ed.CurrentMech().GetCASE(4), 0) << "the Clan rule waits for a refresh that is not busy";
    ed.Weapons().RefreshSelectedWeapons();
    EXPECT_EQ(ed.CurrentMech().GetCASE(4), 1);
}

// Showing writes a selector only where it differs from the design, and leaves it as a first
// showing into fresh selectors leaves it, whatever it showed before: every tech base and
// level, CASE types and arms, also between two offers of one length (a Clan level-2 arm
// offers standard CASE, an Inner Sphere level-3 arm CASE II). Showing the same design again
// writes nothing: every selector keeps the very list it holds.
TEST_F(CaseTest, TheSelectorsAreWrittenOnlyWhereTheyDifferAndShowWhatAFirstShowingShows) {
    struct State {
        const char* what;
        qint16 techBase;
        qint16 level;
        bool armless;
        qint16 leftArmCase;
        qint16 leftTorsoCase;
    };
    const std::vector<State> states = {
        {"Inner Sphere level 3", TechInnerSphere, 3, false, CASEII, CASEStandard},
        {"Clan level 2", TechClan, 2, false, CASENone, CASEStandard},
        {"Inner Sphere level 3 again", TechInnerSphere, 3, false, CASEII, CASENone},
        {"Inner Sphere level 1", TechInnerSphere, 1, false, CASENone, CASENone},
        {"Clan level 3", TechClan, 3, false, CASEII, CASEII},
        {"armless Inner Sphere level 3", TechInnerSphere, 3, true, CASENone, CASEII},
        {"Inner Sphere level 2", TechInnerSphere, 2, false, CASENone, CASEStandard},
        {"Inner Sphere level 2, CASE II the level lacks", TechInnerSphere, 2, false, CASENone, CASEII},
        {"Clan level 2 again", TechClan, 2, false, CASENone, CASENone},
    };
    ArmorPaneModel shown;  // carried from state to state
    for (const State& state : states) {
        SCOPED_TRACE(state.what);
        Mech mech;
        mech.SetTechBase(state.techBase);
        mech.SetTechLevel(state.level);
        mech.SetArmless(state.armless);
        mech.SetCase(LocLeftArm, state.leftArmCase);
        mech.SetCase(LocLeftTorso, state.leftTorsoCase);
        ShowCaseSelectors(mech, BaseCaseLock::AnyCase, shown);
        ArmorPaneModel first;
        ShowCaseSelectors(mech, BaseCaseLock::AnyCase, first);
        std::array<QStringList, kCaseLocationCount> lists;
        for (int loc = 0; loc < kCaseLocationCount; ++loc) {
            const ComboModel& was = shown.cmboCASE[size_t(loc)];
            const ComboModel& fresh = first.cmboCASE[size_t(loc)];
            EXPECT_EQ(was.items, fresh.items) << loc;
            EXPECT_EQ(was.index, fresh.index) << loc;
            EXPECT_EQ(was.visible, fresh.visible) << loc;
            EXPECT_EQ(was.enabled, fresh.enabled) << loc;
            lists[size_t(loc)] = was.items;
        }
        EXPECT_FALSE(ShowCaseSelectors(mech, BaseCaseLock::AnyCase, shown));
        for (int loc = 0; loc < kCaseLocationCount; ++loc)
            EXPECT_TRUE(shown.cmboCASE[size_t(loc)].items.isSharedWith(lists[size_t(loc)])) << loc;
    }
}

// A plain edit (walking, heat sinks) leaves the CASE selectors' lists as they are: the close
// of its scope writes none of them.
TEST_F(CaseTest, APlainEditWritesNoCaseSelector) {
    DesignEditor ed;
    Design(ed, 0, 3);
    Pick(ed, ed.Armor().cmboCASE[LocLeftTorso], "Standard CASE");
    std::array<QStringList, kCaseLocationCount> lists;
    for (int loc = 0; loc < kCaseLocationCount; ++loc)
        lists[size_t(loc)] = ed.Armor().cmboCASE[size_t(loc)].items;
    ed.SetValue(ed.Setup().spinWalking, ed.CurrentMech().Walking() + 1);
    ed.SetValue(ed.Setup().spinHS, ed.CurrentMech().HSCount() + 1);
    for (int loc = 0; loc < kCaseLocationCount; ++loc)
        EXPECT_TRUE(ed.Armor().cmboCASE[size_t(loc)].items.isSharedWith(lists[size_t(loc)])) << loc;
    EXPECT_EQ(ed.Armor().cmboCASE[LocLeftTorso].Text(), "Standard CASE");
}

}  // namespace
