// Painting of the grid model: colour choice, captions, highlight and brackets, drawn from
// the slots it shows.

#include <gtest/gtest.h>

#include <memory>

#include "DesignFixture.h"
#include "GridFixtures.h"
#include "support/TestSupport.h"

namespace {

// Back colours 0x10..0x60 and text colours 0x11..0x61, one per role, so that every role
// is told apart by its colours.
enum : qint32 {
    kNormal = 0x10,
    kLocked = 0x20,
    kLocLocked = 0x30,
    kArmored = 0x40,
    kHilited = 0x50,
    kInactive = 0x60
};

// Gives each back-colour setter its role value and each text-colour setter that value plus one. A
// test can then tell from a label's two colours alone which role the painter chose. It must run
// before any refresh whose colours a test checks.
void SetColors(MechCritLocation& g) {
    g.SlotColorNormal(kNormal);
    g.SlotFColorNormal(kNormal + 1);
    g.SlotColorLocked(kLocked);
    g.SlotFColorLocked(kLocked + 1);
    g.SlotColorLocLocked(kLocLocked);
    g.SlotFColorLocLocked(kLocLocked + 1);
    g.SlotColorArmored(kArmored);
    g.SlotFColorArmored(kArmored + 1);
    g.SlotColorHilited(kHilited);
    g.SlotFColorHilited(kHilited + 1);
    g.SlotColorInactive(kInactive);
    g.SlotFColorInactive(kInactive + 1);
}

// A grid showing the slots, its colours set and painted with its brackets.
std::unique_ptr<ShownSlots> Painted(const std::vector<const char*>& specs, int location = 0) {
    // ShownSlots pairs the laid-out slots (laid) with the grid that shows them (grid). MakeGrid
    // builds the slots from their spec strings in the given location, where an "L:" prefix marks a
    // slot locked.
    auto shown = std::make_unique<ShownSlots>(MakeGrid(specs, location));
    SetColors(shown->grid);
    // With true the refresh also redraws the item brackets, so Brackets() is already filled when
    // Painted returns.
    shown->grid.RefreshCrits(true);
    return shown;
}

qint32 Back(const MechCritLocation& g, int i) { return g.Label(i)->backColor; }

}  // namespace

TEST(GridPaint, ColourRoleFollowsActiveArmoredLockedAndMoveState) {
    // Each case puts one slot at index 1 and names the role its colours must take. The cases give
    // the precedence: an inactive slot is painted inactive even when armored, an armored slot is
    // painted armored even when locked, and a locked slot takes kLocked at move state 0 or
    // kLocLocked at move state 1. An unlocked active slot is painted normal.
    struct Case {
        const char* name;
        int location;
        bool active, armored, locked;
        const char* id;
        qint32 role;
    } cases[] = {
        {"empty", 0, false, false, false, "-1", kInactive},
        {"armored empty slot shows inactive", 0, false, true, false, "-1", kInactive},
        {"armored locked slot shows armored", 6, true, true, true, "cEng0", kArmored},
        {"unlocked item", 0, true, false, false, "cHS0", kNormal},
        {"fixed part without item: move state 0", 0, true, false, true, "-1", kLocked},
        {"engine in the centre torso: move state 0", 6, true, false, true, "cEng0", kLocked},
        {"gyro in the centre torso: move state 0", 6, true, false, true, "cG1", kLocked},
        {"engine in a side torso: move state 1", 1, true, false, true, "cEng0", kLocLocked},
        {"locked base-chassis weapon: move state 1", 6, true, false, true, "4", kLocLocked},
    };
    for (const Case& c : cases) {
        // A fresh two-slot location for each case, so no colour or highlight from the previous
        // case carries over.
        ShownSlots shown(c.location, 2);
        MechCritLocation& g = shown.grid;
        SetColors(g);
        // ChangeCrit takes the text, the index, then the weapon, special, locked, active and
        // armored flags, then the item id.
        shown.laid.ChangeCrit("X", 1, false, false, c.locked, c.active, c.armored, c.id);
        g.RefreshCrit(1);
        EXPECT_EQ(Back(g, 1), c.role) << c.name;
        EXPECT_EQ(g.Label(1)->foreColor, c.role + 1) << c.name;
        // Inactive slots are drawn in italics. The tag carries the item id as given, including
        // "-1" for an empty slot.
        EXPECT_EQ(g.Label(1)->italic, !c.active) << c.name;
        EXPECT_EQ(g.Label(1)->tag, QString::fromLatin1(c.id)) << c.name;
    }
}

TEST(GridPaint, CaptionsAndTooltipsOfEmptyRearAndTurretSlots) {
    // Slot 0 is empty, and slots 1 and 2 both hold weapon 7.
    const auto shown = Painted({"-", "7", "7"});
    MechCritLocation& g = shown->grid;
    shown->laid.SlotRearMounted(1, true);
    shown->laid.SlotTurretMounted(1, true);
    shown->laid.SlotTurretMounted(2, true);
    // The mount flags were set after painting, so only this second refresh can show them.
    g.RefreshCrits();
    // Captions start with a space that SlotText leaves out. The rear mark " (R)" comes before the
    // turret mark " (T)", and the tooltip repeats the caption.
    EXPECT_EQ(g.Label(0)->caption, " Roll Again");
    EXPECT_EQ(g.SlotText(0), "Roll Again");
    EXPECT_EQ(g.Label(1)->caption, " 7 (R) (T)");
    EXPECT_EQ(g.Label(1)->toolTip, " 7 (R) (T)");
    EXPECT_EQ(g.Label(2)->caption, " 7 (T)");
}

TEST(GridPaint, RepaintSwitchHoldsLabelsButNotHighlight) {
    const auto shown = Painted({"cHS0", "-"});
    MechCritLocation& g = shown->grid;
    // Painting off: below, the full refresh, the single-slot refresh and UpdateCaption all leave
    // slot 1 with the empty-slot caption and inactive colour it had before the switch.
    g.RefreshStatus(false);
    shown->laid.ChangeCrit("Jump Jet", 1, false, true, false, true, false, "cJJ0");
    g.RefreshCrits(true);
    g.RefreshCrit(1);
    g.UpdateCaption(1);
    EXPECT_EQ(g.Label(1)->caption, " Roll Again");
    EXPECT_EQ(Back(g, 1), kInactive);
    // Highlighting and the back colour still act while painting is off.
    g.HiliteSlot(0);
    EXPECT_EQ(Back(g, 0), kHilited);
    g.SlotBackColor(1, 0x777);
    EXPECT_EQ(Back(g, 1), 0x777);
    // Switching painting back on repaints nothing by itself; each label waits for a call that
    // refreshes it.
    g.RefreshStatus(true);
    g.UpdateCaption(1);  // only the caption: the colours stay
    EXPECT_EQ(g.Label(1)->caption, " Jump Jet");
    EXPECT_EQ(Back(g, 1), 0x777);
    // RefreshCrit repaints slot 0 in its normal colour and drops the highlight set while painting
    // was off.
    g.RefreshCrit(0);
    EXPECT_EQ(Back(g, 0), kNormal);
    EXPECT_FALSE(g.Label(0)->highlighted);
}

TEST(GridPaint, ItemTextRenamesEveryInstanceOfTheBaseIdAndShowsItAtOnce) {
    const auto shown = Painted({"cHS0", "cHS1", "cJJ0", "-"});
    const MechCritLocation& g = shown->grid;
    // SetItemText works on a base id. Both cHS instances are renamed in the slot records, and
    // their captions change with no refresh call. cJJ0 keeps the caption it was laid out with.
    shown->laid.SetItemText("cHS", "Double Heat Sink");
    EXPECT_EQ(g.Label(0)->caption, " Double Heat Sink");
    EXPECT_EQ(g.Label(1)->caption, " Double Heat Sink");
    EXPECT_EQ(g.Label(2)->caption, " cJJ0");
    EXPECT_EQ(shown->laid.SlotAt(1)->Text, "Double Heat Sink");
}

TEST(GridPaint, HighlightOfSlotsAndWeapons) {
    // The fixture records every message the grid would show, so a test can check that none or
    // exactly one appeared.
    ScriptedServicesFixture ui;
    const auto shown = Painted({"5", "5", "5", "6", "-"});
    MechCritLocation& g = shown->grid;
    // HiliteWeapon matches the whole id "5". The three slots holding it take the highlight
    // colours, while weapon 6 in slot 3 and the empty slot 4 do not.
    g.HiliteWeapon("5");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g.Label(i)->highlighted, i < 3) << i;
    EXPECT_EQ(Back(g, 0), kHilited);
    EXPECT_EQ(g.Label(0)->foreColor, kHilited + 1);

    // Beyond the labels: nothing, and no message; a negative index is reported.
    g.HiliteSlot(5);
    g.SlotBackColor(9, 1);
    EXPECT_TRUE(ui.services.shown.isEmpty());
    // A negative index gives exactly one message, with error 9, no title, no icon and only an OK
    // button.
    g.HiliteSlot(-1);
    ASSERT_EQ(ui.services.messages().size(), 1);
    const MessageRequest m = ui.services.messages().front();
    EXPECT_EQ(m.text,
              "An error has occurred in the LocCriticalSlot OCX. The error #9 (Subscript out of range) "
              "was thrown from function: HiliteSlot");
    EXPECT_TRUE(m.title.isEmpty());
    EXPECT_EQ(m.icon, MsgIcon::None);
    EXPECT_EQ(m.buttons, MsgButtons::Ok);

    // A full refresh without the bracket flag clears every highlight.
    g.RefreshCrits();
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(g.Label(i)->highlighted) << i;
}

TEST(GridPaint, MouseDownHighlightsTheWholeItemOrClearsAll) {
    const auto shown = Painted({"-", "cHS0", "4", "4", "4", "cHS0"});
    MechCritLocation& g = shown->grid;
    // Slot 0 is lit first so the next press can show that it gets cleared.
    g.HiliteSlot(0);
    // Pressing slot 3, inside the run of weapon 4, lights all slots holding 4 (2 to 4) and clears
    // the earlier highlight on slot 0.
    g.OnSlotMouseDown(3);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.Label(i)->highlighted, i >= 2 && i <= 4) << i;
    // Same id elsewhere in the grid: both slots light up.
    g.OnSlotMouseDown(5);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(g.Label(i)->highlighted, i == 1 || i == 5) << i;
    // An empty slot repaints everything.
    g.OnSlotMouseDown(0);
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(g.Label(i)->highlighted) << i;
}

TEST(GridPaint, BracketsJoinRunsOfTwoOrMoreSlotsOfOneItem) {
    // Each case lists the (first, last) pairs of the brackets drawn. A run is consecutive slots
    // with the same whole id, so cHS1 next to cHS2 gets no bracket and a lone slot gets none. The
    // locked engine, gyro and cockpit parts and the locked empty slots get none even when
    // repeated.
    struct Case {
        const char* name;
        std::vector<const char*> cells;
        std::vector<std::pair<int, int>> runs;
    } cases[] = {
        {"three-slot weapon at 3 to 5", {"-", "-", "-", "9", "9", "9", "-"}, {{3, 5}}},
        {"one-slot weapon", {"-", "9", "-"}, {}},
        {"two different weapons", {"-", "-", "-", "8", "9", "-"}, {}},
        {"two heat-sink units", {"cHS1", "cHS2", "-"}, {}},
        {"one two-slot heat sink", {"cHS1", "cHS1", "-"}, {{0, 1}}},
        {"engine", {"L:cEng0", "L:cEng0", "L:cEng0", "L:cG0", "L:cG0", "L:cCP0", "L:cCP0"}, {}},
        {"run ending at the last slot", {"-", "cJJ0", "3", "3"}, {{2, 3}}},
        {"adjacent runs", {"3", "3", "4", "4", "4"}, {{0, 1}, {2, 4}}},
        {"locked fixed parts without item", {"L:-1", "L:-1"}, {}},
    };
    for (const Case& c : cases) {
        // Every case lies in location 6, where locked engine and gyro slots have move state 0.
        const auto shown = Painted(c.cells, 6);
        std::vector<std::pair<int, int>> runs;
        // Only the slot range of each bracket is compared here, not its drawn coordinates.
        for (const CritBracket& b : shown->grid.Brackets()) runs.emplace_back(b.firstSlot, b.lastSlot);
        EXPECT_EQ(runs, c.runs) << c.name;
    }
}

TEST(GridPaint, BracketEndsAreTheMiddlesOfTheLabels) {
    ShownSlots shown(MakeGrid({"-", "-", "-", "9", "9", "9", "-"}));
    MechCritLocation& g = shown.grid;
    // Title 200 twips, slot labels 150 + 30: labels start at 120 + 200 + 60 = 380 and
    // follow each other every 165 twips.
    g.SetLabelHeightFn([](const CritFont& f) { return f.pointSize > 8 ? 200 : 150; });
    g.RefreshCrits(true);
    ASSERT_EQ(g.Brackets().size(), 1u);
    const CritBracket b = g.Brackets().front();
    EXPECT_EQ(g.SlotRect(3).top, 380 + 3 * 165);
    EXPECT_EQ(b.y1, 380 + 3 * 165 + 90);
    EXPECT_EQ(b.y2, 380 + 5 * 165 + 90);

    // An odd height puts the middle on a half twip: rounded to the even neighbour.
    g.SetLabelHeightFn([](const CritFont& f) { return f.pointSize > 8 ? 200 : 151; });
    // DrawItemBrackets recomputes only the brackets from the new heights, without refreshing the
    // labels.
    g.DrawItemBrackets();
    EXPECT_EQ(g.Brackets().front().y1, 380 + 3 * 166 + 90);  // 968.5 -> 968
    EXPECT_EQ(g.Brackets().front().y2, 380 + 5 * 166 + 90);  // 1300.5 -> 1300
}

TEST(GridPaint, SwitchOffKeepsTheOldBrackets) {
    const auto shown = Painted({"3", "3", "-", "-"});
    MechCritLocation& g = shown->grid;
    LocationSlots& laid = shown->laid;
    // Painting is switched off before the run of weapon 3 at slots 0 and 1 is replaced by an LRM
    // run at slots 2 and 3.
    g.RefreshStatus(false);
    laid.ChangeCrit("Roll Again", 0, false, false, false, false, false, "-1");
    laid.ChangeCrit("LRM", 2, true, false, false, true, false, "4");
    laid.ChangeCrit("LRM", 3, true, false, false, true, false, "4");
    // The bracket list still holds the old run starting at slot 0, because brackets are not
    // redrawn while painting is off.
    g.RefreshCrits(true);
    ASSERT_EQ(g.Brackets().size(), 1u);
    EXPECT_EQ(g.Brackets().front().firstSlot, 0);
    g.RefreshStatus(true);
    laid.ChangeCrit("LRM", 2, true, false, false, true, false, "4");  // draws them again
    ASSERT_EQ(g.Brackets().size(), 1u);
    // After the redraw only the LRM run at slots 2 to 3 remains.
    EXPECT_EQ(g.Brackets().front().firstSlot, 2);
}

// ---- the shots of a partly filled ammunition bin ----------------------------------------

class GridShotsCaption : public DesignFixture {};

TEST_F(GridShotsCaption, ShotsOfAPartBinUnderFractionalAccountingOnly) {
    Mech m;
    SetUpDesign(m, 50, 4);
    // 100 shots per ton, so a bin loaded with 50 counts as partly filled.
    gWeapons[kLRMAmmo].shotsperton = 100;
    const qint16 ammo = Add(m, kLRMAmmo);
    const qint16 laser = Add(m, kMediumLaser);
    const QString ammoId = QString::number(ammo);
    // Location 1 with three slots. The ammunition goes in slot 0 and the laser in slot 1.
    ShownSlots shown(1, 3);
    MechCritLocation& g = shown.grid;
    shown.laid.ChangeCrit("LRM Ammo", 0, true, false, false, true, false, ammoId);
    shown.laid.ChangeCrit("Medium Laser", 1, true, false, false, true, false, QString::number(laser));
    // The rear flag shows that " (R)" comes before the shots note in the caption.
    shown.laid.SlotRearMounted(0, true);
    // SetMyMech binds the design whose ammunition loads the captions read.
    g.SetMyMech(&m);

    // The shots note appears only with fractional accounting on and a load below the shots per
    // ton. A full bin (100 of 100) and accounting off both give the plain caption, and the laser
    // slot never gets a note.
    struct Case {
        const char* name;
        bool fractional;
        qint16 shots;
        const char* caption;
    } cases[] = {
        {"50 of 100 shots", true, 50, "LRM Ammo (R) (50 shots)"},
        {"full bin", true, 100, "LRM Ammo (R)"},
        {"fractional accounting off", false, 50, "LRM Ammo (R)"},
    };
    // Accounting and load change first, then the refresh, since captions change only when
    // refreshed.
    for (const Case& c : cases) {
        m.SetFractionalAccounting(c.fractional);
        m.AdjustAmmoLoad(ammo, c.shots);
        g.RefreshCrits();
        EXPECT_EQ(g.SlotText(0), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_EQ(g.SlotText(1), "Medium Laser") << c.name;
    }
    // Without a bound design there is nothing to read shots from.
    g.SetMyMech(nullptr);
    // Accounting on and a half load, which with the design bound would give "(50 shots)".
    m.SetFractionalAccounting(true);
    m.AdjustAmmoLoad(ammo, 50);
    g.RefreshCrits();
    EXPECT_EQ(g.SlotText(0), "LRM Ammo (R)");
}

TEST_F(GridShotsCaption, RepaintLeavesTheWeaponAndTheHandOverRecordAlone) {
    Mech m;
    SetUpDesign(m, 50, 4);
    m.SetFractionalAccounting(true);
    gWeapons[kLRMAmmo].shotsperton = 100;
    const qint16 ammo = Add(m, kLRMAmmo);
    m.AdjustAmmoLoad(ammo, 50);
    const qint16 laser = Add(m, kMediumLaser);
    ShownSlots shown(1, 2);
    MechCritLocation& g = shown.grid;
    g.SetMyMech(&m);
    shown.laid.ChangeCrit("LRM Ammo", 0, true, false, false, true, false, QString::number(ammo));

    // A command has read the laser and its record and repaints before using them.
    const std::optional<MountedWeapon> mountedBefore = m.WeaponByInstance(laser);
    ASSERT_TRUE(mountedBefore);
    const WeaponRecord recordBefore = gGetWeaponRecord(kMediumLaser);
    // The refresh reads the ammunition load from the design for slot 0's caption. Afterwards the
    // laser's mounted entry and its weapon table record must compare equal to the copies taken
    // before.
    g.RefreshCrits(true);
    EXPECT_EQ(g.SlotText(0), "LRM Ammo (50 shots)");
    EXPECT_EQ(m.WeaponByInstance(laser), mountedBefore);
    EXPECT_EQ(gGetWeaponRecord(kMediumLaser), recordBefore);
}
