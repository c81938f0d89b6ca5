// MASC, triple strength myomer and the supercharger through their boxes and the location
// combo, the walking caption, and the supercharger after an engine change.

#include "SetupRulesFixture.h"

namespace {
// Every myomer test starts on the setup-rules fixture at 50 tons with walking 5, so the captions
// below read 5 before any sprint.
class EditorMyomerTest : public SetupRulesTest {
protected:
    void SetUp() override {
        SetupRulesTest::SetUp();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
        ed.SetValue(ed.Setup().spinWalking, 5);
    }
    // Counts the slots of one location's grid that hold the supercharger item cSC.
    int scSlots(int loc) { return grid(loc).GetItemTypeCritCount("cSC"); }
};

TEST_F(EditorMyomerTest, MASCAndTripleStrengthMyomerExcludeEachOther) {
    // first and second are pointers to members of the setup pane, so the same body ticks MASC then
    // TSM or the reverse.
    struct Case {
        const char* name;
        CheckModel SetupPaneModel::*first;
        CheckModel SetupPaneModel::*second;
    };
    const Case cases[] = {{"MASC then TSM", &SetupPaneModel::CBoxMASC, &SetupPaneModel::CBoxTSM},
                          {"TSM then MASC", &SetupPaneModel::CBoxTSM, &SetupPaneModel::CBoxMASC}};
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ed.SetValue(ed.Setup().*c.first, true);
        const bool mascFirst = c.first == &SetupPaneModel::CBoxMASC;
        // The flag is set just before the refused tick, so the EXPECT_FALSE at the end shows the
        // refusal still cleared it.
        ed.SetSaved(true);
        ui.services.shown.clear();
        ed.SetValue(ed.Setup().*c.second, true);
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name;
        EXPECT_EQ(lastText(), "Triple Strength Myomer and MASC are not compatible.");
        EXPECT_EQ(lastTitle(), "Unable to install system");
        EXPECT_FALSE((ed.Setup().*c.second).value) << c.name;
        EXPECT_EQ(mech().MASC(), mascFirst) << c.name;
        EXPECT_EQ(mech().TSM(), !mascFirst) << c.name;
        EXPECT_EQ(row("cMASC") != nullptr, mascFirst) << c.name;
        // Triple strength myomer waits as six single-slot items, so a kept TSM leaves 6 waiting
        // and a kept MASC leaves none.
        EXPECT_EQ(waiting("cTSM"), mascFirst ? 0 : 6) << c.name;
        // The put-back ran the unticked path, which ends in the refresh.
        EXPECT_FALSE(ed.IsSaved()) << c.name;
    }
}

TEST_F(EditorMyomerTest, TripleStrengthMyomerWaitsAsSixSingleSlots) {
    ed.SetValue(ed.Setup().CBoxTSM, true);
    EXPECT_TRUE(mech().TSM());
    EXPECT_EQ(*row("cTSM"), (UnallocatedItemRow{6, "Triple Strength Myomer", 1, "cTSM"}));
    // Two of the six placed, in different locations; unticking must clear both the waiting row and
    // the placed slots.
    place(1, 0, "cTSM1", "Triple Strength Myomer");
    place(2, 4, "cTSM1", "Triple Strength Myomer");
    ed.SetValue(ed.Setup().CBoxTSM, false);
    EXPECT_FALSE(mech().TSM());
    EXPECT_EQ(row("cTSM"), nullptr);
    EXPECT_EQ(placedSlots("cTSM"), 0);
}

TEST_F(EditorMyomerTest, WalkingCaptionShowsTheSprintWithMASCOrSupercharger) {
    struct Case {
        bool masc, supercharger;
        const char* caption;
    };
    // Walking 5 shows no sprint without MASC or supercharger, 10 with either one, and 12 with
    // both.
    const Case cases[] = {{false, false, "5"}, {true, false, "5 [10]"}, {false, true, "5 [10]"}, {true, true, "5 [12]"}};
    for (const Case& c : cases) {
        ed.SetValue(ed.Setup().CBoxMASC, c.masc);
        ed.SetValue(ed.Setup().CBoxSupercharger, c.supercharger);
        EXPECT_EQ(ed.Setup().lblWalking.caption, c.caption) << c.masc << c.supercharger;
        // gGetWalkingText gives the same caption from the walking MP and the two flags alone.
        EXPECT_EQ(gGetWalkingText(mech().Walking(), c.masc, c.supercharger), c.caption);
    }
    // The MASC item follows its size through the walking and tonnage changes.
    ed.SetValue(ed.Setup().CBoxMASC, true);
    ASSERT_NE(row("cMASC"), nullptr);
    // The MASC row's slots per item must equal MASCSize both at 50 tons and after the move to 75
    // tons.
    EXPECT_EQ(row("cMASC")->unitSlots, mech().MASCSize());
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "75"));
    EXPECT_EQ(row("cMASC")->unitSlots, mech().MASCSize());
    ed.SetValue(ed.Setup().CBoxMASC, false);
    EXPECT_EQ(row("cMASC"), nullptr);
}

TEST_F(EditorMyomerTest, SuperchargerLocationsFollowTheEngine) {
    struct Case {
        qint16 engine;
        QList<int> locations;
    };
    // For engine types 0, 11, 3, 12 and 6 only location 6 (CT) is allowed; the others also allow 1
    // (LT) and 4 (RT), in that order.
    const Case cases[] = {{0, {6}},       {11, {6}},       {3, {6}},       {12, {6}},       {6, {6}},
                          {1, {6, 1, 4}}, {2, {6, 1, 4}},  {4, {6, 1, 4}}, {13, {6, 1, 4}}, {9, {6, 1, 4}}};
    for (const Case& c : cases) {
        mech().SetEngineType(c.engine);
        EXPECT_EQ(ed.Movement().GetSuperchargerLocations(), c.locations) << c.engine;
    }
    mech().SetEngineType(1);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    // The combo lists the allowed locations by name in the same order, and the supercharger takes
    // one slot in CT by default.
    EXPECT_EQ(ed.Setup().cmboSuperchargerLoc.items, (QStringList{"CT", "LT", "RT"}));
    EXPECT_TRUE(ed.Setup().cmboSuperchargerLoc.visible);
    EXPECT_EQ(scSlots(6), 1);
}

TEST_F(EditorMyomerTest, SuperchargerTakesTheFirstAllowedLocationWithAnUnlockedSlot) {
    mech().SetEngineType(1);
    // Every CT slot is locked, so LT is the first allowed location with an unlocked slot; its slot
    // 0 holds a heat sink, which goes back to waiting (before + 1) when the supercharger takes and
    // locks that slot.
    for (int i = 0; i < 12; ++i)
        if (!grid(6).TSlotLocked(i)) lockSlot(6, i);
    ed.SetValue(ed.Setup().spinHS, 11);
    const int before = waiting("cHS");
    place(1, 0, "cHS1", "Heat Sink");
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    EXPECT_EQ(ed.Setup().cmboSuperchargerLoc.Text(), "LT");
    EXPECT_EQ(mech().SuperchargerLoc(), 1);
    EXPECT_EQ(grid(1).SlotItemID(0), "cSC");
    EXPECT_EQ(grid(1).SlotAt(0)->Text, "Supercharger");
    EXPECT_TRUE(grid(1).TSlotLocked(0));
    EXPECT_EQ(waiting("cHS"), before + 1);
    EXPECT_TRUE(mech().Supercharger());
    EXPECT_GT(mech().SuperchargerTonnage(), 0.0);
}

TEST_F(EditorMyomerTest, SuperchargerRefusals) {
    // No allowed location with an unlocked slot.
    for (int i = 0; i < 12; ++i)
        if (!grid(6).TSlotLocked(i)) lockSlot(6, i);
    ed.SetSaved(true);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(lastText(), "There are no valid locations to put a supercharger. Superchargers need to be put in the "
                          "same location as an engine.");
    EXPECT_EQ(lastTitle(), "Unable to mount system");
    EXPECT_FALSE(ed.Setup().CBoxSupercharger.value);
    EXPECT_FALSE(mech().Supercharger());
    EXPECT_FALSE(ed.Setup().cmboSuperchargerLoc.visible);
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5");
    EXPECT_EQ(scSlots(6), 0);
    // The refused supercharger still counts as a change of the design.
    EXPECT_FALSE(ed.IsSaved());

    // A chosen location without an unlocked slot removes the supercharger.
    ed.NewDesign();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    // This time the supercharger starts in CT with engine type 1; every RT slot is then locked, so
    // choosing RT removes the supercharger instead of moving it.
    mech().SetEngineType(1);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    for (int i = 0; i < 12; ++i)
        if (!grid(4).TSlotLocked(i)) lockSlot(4, i);
    ui.services.shown.clear();
    ed.SetSaved(true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboSuperchargerLoc, "RT"));
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(lastText(), "There is not an unlocked slot in this location to add the supercharger to. Removing "
                          "supercharger.");
    EXPECT_EQ(lastTitle(), "Unable to move supercharger");
    EXPECT_FALSE(ed.Setup().CBoxSupercharger.value);
    EXPECT_FALSE(mech().Supercharger());
    EXPECT_FALSE(ed.Setup().cmboSuperchargerLoc.visible);
    EXPECT_EQ(scSlots(6) + scSlots(4), 0);
    // The new design walks 1: no sprint shown any more.
    EXPECT_EQ(ed.Setup().lblWalking.caption, "1");
    EXPECT_FALSE(ed.IsSaved());
}

// Moving the supercharger changes the slots and may unplace an item: the design is no
// longer saved and the free slots are counted again.
TEST_F(EditorMyomerTest, MovingTheSuperchargerClearsTheSavedFlagAndRecounts) {
    mech().SetEngineType(1);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    ASSERT_EQ(scSlots(6), 1);
    ed.SetValue(ed.Setup().spinHS, 11);
    // Slot 0 of RT holds a heat sink, so moving the supercharger there must take that slot, which
    // changes the free-slot caption.
    place(4, 0, "cHS1", "Heat Sink");
    ed.UpdateAllTonnages(false);
    const QString freeBefore = ed.Status().Text("colFreeSlots");
    ed.SetSaved(true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboSuperchargerLoc, "RT"));
    EXPECT_EQ(scSlots(6), 0);
    EXPECT_EQ(grid(4).SlotItemID(0), "cSC");
    EXPECT_EQ(mech().SuperchargerLoc(), 4);
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_NE(ed.Status().Text("colFreeSlots"), freeBefore);
}

TEST_F(EditorMyomerTest, AnEngineChangeKeepsOrSilentlyRemovesTheSupercharger) {
    mech().SetEngineType(1);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboSuperchargerLoc, "LT"));
    ASSERT_EQ(ed.Setup().lblWalking.caption, "5 [10]");
    ed.SetSaved(true);
    // Engine type 0 allows only CT, so a supercharger in LT is removed by CheckSupercharger,
    // without any message.
    mech().SetEngineType(0);
    ed.Movement().CheckSupercharger();
    // Taken out as a change of the design, with the totals shown again.
    EXPECT_FALSE(ed.IsSaved());
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5");
    EXPECT_FALSE(ed.Setup().cmboSuperchargerLoc.visible);
    EXPECT_FALSE(mech().Supercharger());
    EXPECT_FALSE(ed.Setup().CBoxSupercharger.value);
    EXPECT_EQ(scSlots(1), 0);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();

    mech().SetEngineType(1);
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    ASSERT_EQ(ed.Setup().cmboSuperchargerLoc.Text(), "CT");
    // A supercharger already in CT stays in place through the same change, and the combo is left
    // listing CT alone.
    mech().SetEngineType(0);
    ed.Movement().CheckSupercharger();
    EXPECT_TRUE(mech().Supercharger());
    EXPECT_EQ(scSlots(6), 1);
    EXPECT_EQ(ed.Setup().cmboSuperchargerLoc.items, QStringList{"CT"});
    EXPECT_EQ(ed.Setup().cmboSuperchargerLoc.Text(), "CT");
}

// The grids follow what a myomer or supercharger command did to their slots: every changed
// grid shows its slots afterwards, repainted once, and no other grid is repainted.
TEST_F(EditorMyomerTest, GridsShowTheSlotsAMyomerOrSuperchargerCommandLeft) {
    // An XL engine is chosen first; the steps then check which grids each command repaints: TSM
    // off frees three slots in locations 1 and 2, the supercharger takes slot 10 of CT, and moving
    // it to LT uses slot 3 there.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL"));
    ed.SetValue(ed.Setup().CBoxTSM, true);
    place(1, 4, "cTSM1", "Triple Strength Myomer");
    place(2, 4, "cTSM1", "Triple Strength Myomer");
    place(2, 5, "cTSM2", "Triple Strength Myomer");
    expectGridsFollowSteps({
        {"no myomer", [&] { ed.SetValue(ed.Setup().CBoxTSM, false); }, {1, 2},
         {{1, 4, "Roll Again"}, {2, 4, "Roll Again"}, {2, 5, "Roll Again"}}},
        {"supercharger", [&] { ed.SetValue(ed.Setup().CBoxSupercharger, true); }, {6}, {{6, 10, "Supercharger"}}},
        {"supercharger moved", [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboSuperchargerLoc, "LT")); }, {1, 6},
         {{6, 10, "Roll Again"}, {1, 3, "Supercharger"}}},
        {"no supercharger", [&] { ed.SetValue(ed.Setup().CBoxSupercharger, false); }, {1}, {{1, 3, "Roll Again"}}},
    });
}

}  // namespace
