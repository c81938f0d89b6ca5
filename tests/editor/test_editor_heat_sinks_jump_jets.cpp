// Heat sinks and jump jets: the type and count handlers, the slots per unit by type and
// tech base, and the reconciliation of placed and waiting units.

#include "SetupRulesFixture.h"
#include "editor/SelAllocModel.h"
#include "files/MechFileIO.h"

namespace {
class EditorHeatSinksTest : public SetupRulesTest {
protected:
    // A 50-ton design walking 5: its 250 engine holds ten heat sinks.
    void SetUp() override {
        SetupRulesTest::SetUp();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
        ed.SetValue(ed.Setup().spinWalking, 5);
        ASSERT_EQ(mech().HSInEngine(), 10);
    }
};
using EditorJumpJetsTest = EditorHeatSinksTest;

TEST_F(EditorHeatSinksTest, SlotsPerHeatSinkFollowTypeAndTechBase) {
    struct Case {
        const char* techBase;
        qint16 type;
        int crits;
        const char* item;
    };
    const Case cases[] = {
        {"Inner Sphere", 0, 1, "Heat Sink"},
        {"Inner Sphere", 1, 3, "Double Heat Sink"},
        {"Inner Sphere", 2, 1, "2 Compact Heat Sinks"},
        {"Clan", 1, 2, "Double Heat Sink"},
        {"Clan", 3, 2, "Laser Heat Sink"},
        {"Mixed (IS Chassis)", 3, 1, "Laser Heat Sink"},
        {"Mixed (IS Chassis)", 4, 2, "(C) Double Heat Sink"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, c.techBase)) << c.techBase;
        ed.SetValue(ed.Setup().spinHS, 13);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(c.type == 0 ? 1 : 0)));
        place(1, 0, "cHS1", "Heat Sink");  // a placed one leaves the grid on a type change
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(c.type)))
            << c.techBase << c.type;
        EXPECT_EQ(mech().HSType(), c.type);
        ASSERT_NE(row("cHS"), nullptr) << c.techBase << c.type;
        EXPECT_EQ(*row("cHS"), (UnallocatedItemRow{3, c.item, c.crits, "cHS"}))
            << c.techBase << " " << c.type;
        EXPECT_EQ(placedSlots("cHS"), 0);
    }
}

TEST_F(EditorHeatSinksTest, CountChangesAddToTheRowOrTakeFromRowThenGrids) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<std::pair<int, int>> placed;  // (location, slot) of single heat sinks
        int waitingBefore;
        int waitingAfter;
        std::vector<std::pair<int, int>> left;  // placed heat sinks that stay
    };
    const std::vector<Case> cases = {
        {"raise with one placed and one waiting", 12, 14, {{1, 0}}, 1, 3, {{1, 0}}},
        {"lower by three with a row of one",
         15,
         12,
         {{4, 0}, {1, 0}, {1, 1}, {0, 5}},
         1,
         0,
         {{4, 0}, {1, 0}}},
        {"lower within the row", 14, 13, {}, 4, 3, {}},
        {"lower below the engine's sinks", 12, 8, {{2, 4}}, 1, 0, {}},
    };
    for (const Case& c : cases) {
        ed.SetValue(ed.Setup().spinHS, c.from);
        // Lay the case: the row holds waitingBefore, the grids the placed ones.
        for (int loc = 0; loc < 8; ++loc) grid(loc).RemoveSpecial("cHS");
        if (auto r = ed.UnallocatedItems().FindRowByCode("cHS")) ed.UnallocatedItems().RemoveRow(*r);
        for (const auto& [loc, slot] : c.placed)
            place(loc, slot, "cHS" + QString::number(grid(loc).GetLowestPossibleIndex("cHS")), "Heat Sink");
        if (c.waitingBefore > 0) ed.UnallocatedItems().AddRow({c.waitingBefore, "Heat Sink", 1, "cHS"});
        ed.SetValue(ed.Setup().spinHS, c.to);
        EXPECT_EQ(waiting("cHS"), c.waitingAfter) << c.name;
        EXPECT_EQ(placedSlots("cHS"), int(c.left.size())) << c.name;
        for (const auto& [loc, slot] : c.left)
            EXPECT_EQ(LocCriticalSlot::BaseItemIDOf(grid(loc).SlotItemID(slot)), "cHS")
                << c.name << loc << slot;
    }
}

// A locked heat sink (a locked OmniMech base's) stays; an unlocked one goes even when it
// lies in a later location.
TEST_F(EditorHeatSinksTest, SurplusRemovalSkipsLockedHeatSinks) {
    ed.SetValue(ed.Setup().spinHS, 12);
    if (auto r = ed.UnallocatedItems().FindRowByCode("cHS")) ed.UnallocatedItems().RemoveRow(*r);
    place(0, 4, "cHS1", "Heat Sink", 1, true);
    place(1, 0, "cHS1", "Heat Sink");
    ed.SetValue(ed.Setup().spinHS, 11);
    EXPECT_EQ(grid(0).SlotItemID(4), "cHS1");
    EXPECT_EQ(grid(1).SlotItemID(0), "-1");
    EXPECT_EQ(waiting("cHS"), 0);
}

TEST_F(EditorHeatSinksTest, ALockedOmniBaseCountsOnlyItsOwnSinksInsideTheEngine) {
    MechFields& f = mech().Fields();
    f.IsOmniMech = true;
    f.OmniBaseLocked = true;
    f.OmniBaseHSCount = 8;
    ed.SetValue(ed.Setup().spinHS, 11);
    // 11 - 8 inside the engine: three wait for slots.
    EXPECT_EQ(waiting("cHS"), 3);
}

TEST_F(EditorHeatSinksTest, ResetHSLaysOutAfreshAndWaitsWhileAFileLoads) {
    ed.SetValue(ed.Setup().spinHS, 12);
    place(3, 4, "cHS1", "Heat Sink");
    ed.SetIsLoadingFile(true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(1)));
    EXPECT_EQ(grid(3).SlotItemID(4), "cHS1");  // the file brings its own slots
    ed.SetIsLoadingFile(false);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(0)));
    EXPECT_EQ(placedSlots("cHS"), 0);
    EXPECT_EQ(waiting("cHS"), 2);
    // Ten sinks in a 250 engine: no row at all.
    ed.SetValue(ed.Setup().spinHS, 10);
    EXPECT_EQ(row("cHS"), nullptr);
    EXPECT_EQ(ed.Setup().lblNumHS.caption, "10");
}

TEST_F(EditorJumpJetsTest, JumpChangesKeepPlacedJetsAsFarAsTheCountAllows) {
    struct Case {
        const char* name;
        int from, to;
        std::vector<std::pair<int, int>> placed;
        int waitingBefore;
        int waitingAfter;  // -1: no row
        int placedAfter;
    };
    const std::vector<Case> cases = {
        {"0 to 3, nothing placed", 0, 3, {}, 0, 3, 0},
        {"3 to 5 with 2 placed and 1 waiting", 3, 5, {{1, 0}, {1, 1}}, 1, 3, 2},
        {"5 to 4 with 3 placed and 2 waiting", 5, 4, {{1, 0}, {2, 4}, {4, 0}}, 2, 1, 3},
        {"4 to 2 with 4 placed", 4, 2, {{0, 4}, {1, 0}, {1, 1}, {4, 0}}, 0, -1, 2},
        {"2 to 0", 2, 0, {{1, 0}}, 1, -1, 0},
    };
    for (const Case& c : cases) {
        ed.SetValue(ed.Setup().spinJumping, c.from);
        for (int loc = 0; loc < 8; ++loc) grid(loc).RemoveSpecial("cJJ");
        if (auto r = ed.UnallocatedItems().FindRowByCode("cJJ")) ed.UnallocatedItems().RemoveRow(*r);
        for (const auto& [loc, slot] : c.placed)
            place(loc, slot, "cJJ" + QString::number(grid(loc).GetLowestPossibleIndex("cJJ")), "Jump Jet");
        if (c.waitingBefore > 0) ed.UnallocatedItems().AddRow({c.waitingBefore, "Jump Jet", 1, "cJJ"});
        ed.SetValue(ed.Setup().spinJumping, c.to);
        EXPECT_EQ(mech().Jumping(), c.to) << c.name;
        if (c.waitingAfter < 0)
            EXPECT_EQ(row("cJJ"), nullptr) << c.name;
        else
            EXPECT_EQ(waiting("cJJ"), c.waitingAfter) << c.name;
        EXPECT_EQ(placedSlots("cJJ"), c.placedAfter) << c.name;
    }
}

TEST_F(EditorJumpJetsTest, TooManyJetsGoFromTheLastOfEachLocationInLocationOrder) {
    ed.SetValue(ed.Setup().spinJumping, 4);
    if (auto r = ed.UnallocatedItems().FindRowByCode("cJJ")) ed.UnallocatedItems().RemoveRow(*r);
    place(0, 4, "cJJ1", "Jump Jet");
    place(1, 0, "cJJ1", "Jump Jet");
    place(1, 1, "cJJ2", "Jump Jet");
    place(4, 0, "cJJ1", "Jump Jet");
    ed.SetValue(ed.Setup().spinJumping, 2);
    EXPECT_EQ(grid(0).SlotItemID(4), "-1");
    EXPECT_EQ(grid(1).SlotItemID(0), "cJJ1");
    EXPECT_EQ(grid(1).SlotItemID(1), "-1");
    EXPECT_EQ(grid(4).SlotItemID(0), "cJJ1");
}

// A location whose last jet is locked keeps its jets; the removal goes on with the next
// location and always ends.
TEST_F(EditorJumpJetsTest, ALockedLastJetPassesTheRemovalToTheNextLocation) {
    ed.SetValue(ed.Setup().spinJumping, 3);
    if (auto r = ed.UnallocatedItems().FindRowByCode("cJJ")) ed.UnallocatedItems().RemoveRow(*r);
    place(0, 4, "cJJ1", "Jump Jet");
    place(0, 5, "cJJ2", "Jump Jet", 1, true);
    place(1, 0, "cJJ1", "Jump Jet");
    ed.SetValue(ed.Setup().spinJumping, 2);
    EXPECT_EQ(grid(0).SlotItemID(4), "cJJ1");
    EXPECT_EQ(grid(0).SlotItemID(5), "cJJ2");
    EXPECT_EQ(grid(1).SlotItemID(0), "-1");
    // Nothing unlocked is left behind a locked last jet anywhere: the rest stays placed.
    ed.SetValue(ed.Setup().spinJumping, 1);
    EXPECT_EQ(placedSlots("cJJ"), 2);
}

// The grids follow what a heat-sink or jump-jet command did to their slots: every changed
// grid shows its slots afterwards, repainted once however many slots changed in it.
TEST_F(EditorJumpJetsTest, GridsShowTheSlotsAJetOrSinkCommandLeft) {
    // The count of a kind set, none of it waiting, and the given units placed by hand.
    struct Placed {
        int loc;
        int slot;
        const char* id;
    };
    const auto lay = [&](const SpinModel& spin, int count, const QString& code, const QString& text,
                         std::initializer_list<Placed> placed) {
        ed.SetValue(spin, count);
        if (auto r = ed.UnallocatedItems().FindRowByCode(code)) ed.UnallocatedItems().RemoveRow(*r);
        for (const Placed& p : placed) place(p.loc, p.slot, p.id, text);
    };
    expectGridsFollowSteps({
        {"fewer jets",
         [&] { ed.SetValue(ed.Setup().spinJumping, 2); },
         {0, 1},
         {{0, 4, "Roll Again"}, {1, 0, "Jump Jet"}, {1, 1, "Roll Again"}, {4, 0, "Jump Jet"}},
         [&] {
             lay(ed.Setup().spinJumping, 4, "cJJ", "Jump Jet",
                 {{0, 4, "cJJ1"}, {1, 0, "cJJ1"}, {1, 1, "cJJ2"}, {4, 0, "cJJ1"}});
         }},
        // Improved jets take every placed jet off the grids.
        {"improved jets",
         [&] { ed.SetValue(ed.Setup().CBoxImpJJs, true); },
         {1, 4},
         {{1, 0, "Roll Again"}, {4, 0, "Roll Again"}}},
        // Three too many: from the end of each location, locations in order.
        {"fewer sinks",
         [&] { ed.SetValue(ed.Setup().spinHS, 12); },
         {3, 5},
         {{3, 2, "Roll Again"},
          {5, 0, "Roll Again"},
          {5, 1, "Roll Again"},
          {7, 3, "Heat Sink"},
          {7, 4, "Heat Sink"}},
         [&] {
             lay(ed.Setup().spinHS, 15, "cHS", "Heat Sink",
                 {{3, 2, "cHS1"}, {5, 0, "cHS1"}, {5, 1, "cHS2"}, {7, 3, "cHS1"}, {7, 4, "cHS2"}});
         }},
        // Another type lays the heat sinks out afresh.
        {"double sinks",
         [&] { ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(1))); },
         {7},
         {{7, 3, "Roll Again"}, {7, 4, "Roll Again"}}},
    });
}

TEST_F(EditorJumpJetsTest, ImprovedJetsListEveryJetAgainWithTwoSlots) {
    ed.SetValue(ed.Setup().spinJumping, 3);
    if (auto r = ed.UnallocatedItems().FindRowByCode("cJJ")) ed.UnallocatedItems().RemoveRow(*r);
    for (int i = 0; i < 3; ++i) place(1, i, "cJJ" + QString::number(i + 1), "Jump Jet");
    ed.SetValue(ed.Setup().CBoxImpJJs, true);
    EXPECT_EQ(placedSlots("cJJ"), 0);
    EXPECT_EQ(*row("cJJ"), (UnallocatedItemRow{3, "Improved Jump Jet", 2, "cJJ"}));
    EXPECT_EQ(ed.Setup().spinJumping.max, mech().Running());
    ed.SetValue(ed.Setup().CBoxImpJJs, false);
    EXPECT_EQ(ed.Setup().spinJumping.max, mech().Walking());
    EXPECT_EQ(mech().Jumping(), 3);
    EXPECT_EQ(*row("cJJ"), (UnallocatedItemRow{3, "Jump Jet", 1, "cJJ"}));
}

// A file that places fewer double heat sinks than its count: what the engine does not hold
// waits. Every way of placing a waiting unit gives it the slots and the caption of a double
// heat sink (three slots on an Inner Sphere design), and refuses where three do not fit.
TEST_F(EditorHeatSinksTest, AWaitingDoubleHeatSinkOfAFileTakesItsSlotsOnEveryPlacement) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, "Double"));
    ed.SetValue(ed.Setup().spinHS, 12);
    const QString file = folder.file("waiting-double-sinks.zqm");
    ASSERT_TRUE(SaveMech(mech(), file, true));
    const QString caption = gGetHeatSinkItemName(1);
    ASSERT_EQ(caption, "Double Heat Sink");

    // The slot ids and captions of every grid, one text a grid.
    const auto layout = [](DesignEditor& editor) {
        QStringList out;
        for (int loc = 0; loc < 8; ++loc) {
            QStringList cells;
            const LocationSlots& g = editor.Slots(loc);
            for (int i = 0; i < g.SlotCount(); ++i) cells << g.SlotItemID(i) + ":" + g.SlotAt(i)->Text;
            out << cells.join(' ');
        }
        return out.join('\n').toStdString();
    };
    struct Case {
        const char* name;
        std::function<void(DesignEditor&, int row)> place;
        int placed;    // units placed
        int location;  // where the first unit lies, -1 none
        int firstSlot;
    };
    // A waiting unit dragged over a grid slot and dropped there; allowed: the hover's verdict.
    const auto dropOn = [](int loc, int slot, bool allowed) {
        return [loc, slot, allowed](DesignEditor& editor, int row) {
            editor.Allocation().StartListItemDrag(row);
            EXPECT_EQ(editor.Allocation().GridDragOver(loc, slot, 0), allowed);
            editor.Allocation().GridDragDrop(loc);
            editor.Allocation().EndGridDrag();
        };
    };
    const std::vector<Case> cases = {
        {"Auto-Allocate",
         [](DesignEditor& editor, int row) {
             editor.Allocation().lvUnallocatedItems_MouseDown(row, MouseBits::Right);
             editor.Allocation().mnuPopAutoDo_Click();
         },
         2, 0, 4},
        {"Selective Allocate",
         [](DesignEditor& editor, int row) {
             SelAllocModel m(editor, editor);
             ASSERT_TRUE(m.SetupItem(row, editor.CurrentMech()));
             EXPECT_EQ(m.Max(LocHead), 0) << "one free head slot";
             m.SetValue(LocRightTorso, 1);
             m.Done();
         },
         1, LocRightTorso, 0},
        {"drop on the right torso", dropOn(LocRightTorso, 0, true), 1, LocRightTorso, 0},
        {"drop on the head's one free slot", dropOn(LocHead, 3, false), 0, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DesignEditor opened;
        QString reason;
        ASSERT_TRUE(opened.OpenMech(file, false, reason)) << reason.toStdString();
        const std::optional<int> row = opened.UnallocatedItems().FindRowByCode("cHS");
        ASSERT_TRUE(row.has_value());
        EXPECT_EQ(opened.UnallocatedItems().Row(*row), (UnallocatedItemRow{2, caption, 3, "cHS"}));

        c.place(opened, *row);
        int taken = 0;
        for (int loc = 0; loc < 8; ++loc) {
            const LocationSlots& g = opened.Slots(loc);
            for (int i = 0; i < g.SlotCount(); ++i) {
                if (LocCriticalSlot::StripTrailingDigits(g.SlotItemID(i)) != "cHS") continue;
                ++taken;
                EXPECT_EQ(g.SlotAt(i)->Text, caption) << loc << " " << i;
            }
        }
        EXPECT_EQ(taken, 3 * c.placed);
        if (c.location >= 0) {
            const LocationSlots& g = opened.Slots(c.location);
            const QString unit = g.SlotItemID(c.firstSlot);
            EXPECT_TRUE(unit.startsWith("cHS")) << unit.toStdString();
            for (int i = c.firstSlot; i < c.firstSlot + 3; ++i) EXPECT_EQ(g.SlotItemID(i), unit) << i;
            EXPECT_NE(g.SlotItemID(c.firstSlot + 3), unit);
        }
        const std::optional<int> left = opened.UnallocatedItems().FindRowByCode("cHS");
        EXPECT_EQ(left ? opened.UnallocatedItems().Row(*left).count : 0, 2 - c.placed);

        // Saved and opened again: the same slots and the same sinks waiting.
        const QString again = folder.file("placed.zqm");
        ASSERT_TRUE(SaveMech(opened.CurrentMech(), again, true));
        DesignEditor reopened;
        ASSERT_TRUE(reopened.OpenMech(again, false, reason)) << reason.toStdString();
        EXPECT_EQ(layout(reopened), layout(opened));
        const std::optional<int> waitingAgain = reopened.UnallocatedItems().FindRowByCode("cHS");
        EXPECT_EQ(waitingAgain ? reopened.UnallocatedItems().Row(*waitingAgain).count : 0, 2 - c.placed);
    }
}
}  // namespace

// The movement subject answers the heat-sink list of the tech-availability passes and no
// other: asked for another list it leaves the heat sinks alone; asked for the heat-sink list
// at level 1 a double heat sink falls back to single ones, laid out afresh.
namespace {

TEST_F(EditorHeatSinksTest, MovementAnswersOnlyTheHeatSinkListOfTheTechPasses) {
    const TechOffer levelOne = TechOfferFor(0, 1);
    for (TechList list : kTechListOrder) {
        // The level-3 list back, as the design's own level offers it.
        ed.Movement().OfferList(TechList::HeatSinks, TechOfferFor(0, 3));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboHeatsinkType, gGetHeatSinkName(1))) << int(list);
        ed.SetValue(ed.Setup().spinHS, 12);
        const QStringList offeredBefore = ed.Setup().cmboHeatsinkType.items;
        const bool answered = list == TechList::HeatSinks;
        ed.Movement().OfferList(list, levelOne);
        EXPECT_EQ(mech().HSType(), answered ? 0 : 1) << int(list);
        EXPECT_EQ(ed.Setup().cmboHeatsinkType.Text(), gGetHeatSinkName(answered ? 0 : 1)) << int(list);
        ASSERT_NE(row("cHS"), nullptr) << int(list);
        EXPECT_EQ(*row("cHS"),
                  (UnallocatedItemRow{2, gGetHeatSinkItemName(answered ? 0 : 1), answered ? 1 : 3, "cHS"}))
            << int(list);
        if (answered) {
            EXPECT_EQ(ed.Setup().cmboHeatsinkType.items, QStringList{gGetHeatSinkName(0)});
        } else {
            EXPECT_EQ(ed.Setup().cmboHeatsinkType.items, offeredBefore) << int(list);
        }
    }
}

}  // namespace
