// A press on a slot: the highlight, the pick-up with Ctrl, and the slot menu's set-up (each
// item's visibility, enabled state and caption, the Move To targets and the hand-over of
// the pressed location and slot), and "Adjust Ammo Load".

#include "WeaponFixture.h"
#include "editor/SlotMenuModel.h"

namespace {

// Tests the editor's slot press and slot menu. CritLocation_SlotMouseDown(loc, button, shift,
// slot) reports a SlotPress; a right press on an occupied slot sets every SlotMenuModel item's
// visibility, enabled state and caption, and loads the Move To submenu. Shown flattens the model
// into one list in menu order, so most tests compare a whole menu at once. Targets reads the
// submenu captions. Each test builds a design with Design, places items with Place or PlaceItem,
// may change mech fields or weapon flags, and then opens the menu. The Adjust Ammo Load tests
// queue answers in ui.services.inputAnswers before calling the click handler and then read back
// the dialogs shown. kRight and kCtrl share the value 2, but one goes in the button argument and
// the other in the shift argument.
constexpr int kLeft = 1, kRight = 2, kCtrl = 2;

class SlotMenuTest : public WeaponEditorTest {
protected:
    // Only forwards to the base; gtest builds a new fixture for each test, so ed starts as a fresh
    // editor every time.
    void SetUp() override { WeaponEditorTest::SetUp(); }

    // The visible items in menu order: "-" for a separator, " [off]" after a disabled item.
    static QStringList Shown(const SlotMenuModel& m) {
        // The braced list below fixes the menu order. A menu item missing from it never shows up
        // in any expectation, so a new item must be added at its menu position.
        QStringList out;
        for (const SlotMenuItem* i :
             {&m.mnuCritPopDelete, &m.mnuCritPopRemove, &m.mnuCritPopRemoveCom, &m.mnuCritPopInfo,
              &m.mnuCritPopSep4, &m.mnuCritPopAddAmmo, &m.mnuCritPopAlterAmmoLoad, &m.mnuCritPopDuplicate,
              &m.mnuCritPopMount, &m.mnuCritPopTurretMount, &m.mnuCritPopSep1, &m.mnuCritPopArmor,
              &m.mnuCritPopSepNormalize, &m.mnuCritPopNormalizeCT, &m.mnuCritPopSep3, &m.mnuCritPopMoveTo,
              &m.mnuCritPopAdjustPos, &m.mnuCritPopSep5, &m.mnuCritPopClearLoc}) {
            // Hidden items are dropped. Separators compare as "-" whatever their caption, and a
            // disabled item gains a suffix, so the disabled Remove on CASE reads "Remove CASE
            // [off]".
            if (!i->visible) continue;
            out.append(i->separator ? QStringLiteral("-") : i->enabled ? i->caption : i->caption + " [off]");
        }
        return out;
    }
    static QStringList Targets(const SlotMenuModel& m) {
        QStringList out;
        // Relies on the submenu keeping at least one entry. A blank first caption means nothing is
        // loaded and yields an empty list, as in NoRoomElsewhereHidesMoveTo.
        if (m.mnuCritPopMoveToLoc.first().caption.isEmpty()) return out;
        for (const SlotMenuItem& e : m.mnuCritPopMoveToLoc) out.append(e.caption);
        return out;
    }
    // Opens the menu on a slot and returns what it shows.
    QStringList Open(int loc, int slot) {
        // EXPECT rather than ASSERT lets the test go on and compare the menu after a failed press;
        // the streamed location and slot name the opening that failed.
        EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(loc, kRight, 0, slot), SlotPress::ShowMenu)
            << loc << " " << slot;
        return Shown(ed.SlotMenu().Menu());
    }
    // A generic item's unit written by hand.
    static void PlaceItem(DesignEditor& e, int loc, int start, int size, const QString& id,
                          const QString& text, bool locked = false) {
        // Writes the same text and id into slots start to start+size-1, so start 0 and size 2 fill
        // slots 0 and 1 as one item. Only the fifth flag is set by the caller.
        for (int i = start; i < start + size; ++i)
            e.Slots(loc).ChangeCrit(text, i, false, false, locked, true, false, id);
    }
    void SetWeapon(qint16 id, const std::function<void(MountedWeapon&)>& change) {
        std::optional<MountedWeapon> fetched;
        // The optional holds a copy, so edits reach the mech only through ReplaceWeapon. On
        // failure, ASSERT_TRUE returns from this helper only; the calling test goes on.
        ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(id)));
        change(*fetched);
        ed.CurrentMech().ReplaceWeapon(*fetched);
    }

    DesignEditor ed;
};

TEST_F(SlotMenuTest, AWeaponAtEachRulesLevel) {
    // Levels 1 and 3 differ only in the armor item and the separator before it.
    for (int level : {1, 3}) {
        Design(ed, 0, level);
        Place(ed, Index("Medium Laser"), 4, 0);
        QStringList expected{"Delete Medium Laser",    "Remove Medium Laser", "Info on Medium Laser", "-",
                             "Duplicate Medium Laser", "Mount Rear"};
        if (level == 3)
            expected << "-"
                     << "Armor Medium Laser";
        expected << "-"
                 << "Move To..."
                 << "-"
                 << "Clear Location";
        // The menu is reopened for each level after a fresh Design, which shows that the level-1
        // menu does not carry over.
        EXPECT_EQ(Open(4, 0), expected) << level;
        // The pressed location and slot are handed over twice: as captions of two hidden items and
        // through Location() and Slot().
        EXPECT_EQ(ed.SlotMenu().Menu().mnuCritPopLocIdx.caption, "4");
        EXPECT_EQ(ed.SlotMenu().Menu().mnuCritPopSlotIdx.caption, "0");
        EXPECT_EQ(ed.SlotMenu().Menu().Location(), 4);
        EXPECT_EQ(ed.SlotMenu().Menu().Slot(), 0);
        EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopLocIdx.visible);
        EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopSlotIdx.visible);
        // One slot of room anywhere else.
        EXPECT_EQ(Targets(ed.SlotMenu().Menu()),
                  (QStringList{"Left Arm", "Left Torso", "Left Leg", "Right Leg", "Right Arm", "Center Torso",
                               "Head"}));
        // The indices run parallel to the captions above, for example 0 for Left Arm and 7 for
        // Head. Index 4, the laser's own location, is left out.
        EXPECT_EQ(ed.SlotMenu().Menu().MoveToTargets(), (QList<int>{0, 1, 2, 3, 5, 6, 7}));
    }
}

TEST_F(SlotMenuTest, AmmunitionAndLaunchers) {
    Design(ed, 0, 3);
    Place(ed, Index("LRM-10"), 1, 0);
    const qint16 bin = Place(ed, Index("LRM-10 Ammo"), 1, 5);
    // A launcher gains "Add Ammo" right after the first separator.
    EXPECT_EQ(Open(1, 0), (QStringList{"Delete LRM-10", "Remove LRM-10", "Info on LRM-10", "-", "Add Ammo",
                                       "Duplicate LRM-10", "Mount Rear", "-", "Armor LRM-10", "-",
                                       "Move To...", "-", "Clear Location"}));
    // A bin: no mounting, never armored, a load to adjust only under fractional accounting.
    const QStringList plain{"Delete LRM-10 Ammo",
                            "Remove LRM-10 Ammo",
                            "Info on LRM-10 Ammo",
                            "-",
                            "Duplicate LRM-10 Ammo",
                            "-",
                            "Armor LRM-10 Ammo [off]",
                            "-",
                            "Move To...",
                            "-",
                            "Clear Location"};
    EXPECT_EQ(Open(1, 5), plain);
    // RefreshCrits runs on the grid between switching accounting and reopening the menu.
    ed.CurrentMech().SetFractionalAccounting(true);
    ed.CritLocation(1).RefreshCrits();
    QStringList fractional = plain;
    // Index 4 is just after the first "-", so the new item stands before "Duplicate".
    fractional.insert(4, "Adjust Ammo Load");
    EXPECT_EQ(Open(1, 5), fractional);
    // The next opening on a laser sets every item again: nothing of the bin's menu stays.
    Place(ed, Index("Medium Laser"), 1, 6);
    // No Add Ammo, no Adjust Ammo Load, an enabled armor item and a Mount Rear item show that the
    // previous opening left nothing behind.
    EXPECT_EQ(Open(1, 6), (QStringList{"Delete Medium Laser", "Remove Medium Laser", "Info on Medium Laser",
                                       "-", "Duplicate Medium Laser", "Mount Rear", "-", "Armor Medium Laser",
                                       "-", "Move To...", "-", "Clear Location"}));
    (void)bin;
}

TEST_F(SlotMenuTest, ComponentsFixedPartsAndTheCenterTorso) {
    Design(ed, 0, 3);
    PlaceItem(ed, 1, 0, 1, "cHS0", "Heat Sink");
    // A generic item shows two Remove items in place of Delete, Info, Duplicate and the mount
    // items.
    EXPECT_EQ(Open(1, 0), (QStringList{"Remove Heat Sink", "Remove all Heat Sink crits", "-",
                                       "Armor Heat Sink", "-", "Move To...", "-", "Clear Location"}));
    // A fixed part: locked, not movable, but armorable.
    const QString shoulder = ed.CritLocation(0).SlotText(0);
    // The fixed part's Remove is disabled and Move To and its separators are hidden, but Armor
    // stays enabled.
    EXPECT_EQ(Open(0, 0), (QStringList{"Remove " + shoulder + " [off]", "-", "Armor " + shoulder, "-",
                                       "Clear Location"}));
    // CASE is never armored.
    PlaceItem(ed, 1, 11, 1, "cCASE", "CASE", true);
    // CASE, placed locked, gets both Remove and Armor disabled.
    EXPECT_EQ(Open(1, 11),
              (QStringList{"Remove CASE [off]", "-", "Armor CASE [off]", "-", "Clear Location"}));
    // The center torso can be normalized, unless it belongs to a locked OmniMech base.
    const QString engine = ed.CritLocation(6).SlotText(0);
    const QStringList ct{"Remove " + engine + " [off]", "-", "Armor " + engine, "-",
                         "Normalize Center Torso",      "-", "Clear Location"};
    EXPECT_EQ(Open(6, 0), ct);
    ed.CurrentMech().Fields().IsOmniMech = true;
    // IsOmniMech alone leaves Normalize Center Torso in place; it goes only once OmniBaseLocked is
    // also set.
    EXPECT_EQ(Open(6, 0), ct);
    ed.CurrentMech().Fields().OmniBaseLocked = true;
    EXPECT_EQ(Open(6, 0),
              (QStringList{"Remove " + engine + " [off]", "-", "Armor " + engine, "-", "Clear Location"}));
}

// Each case builds its own editor, so armor flags set on slots or fields never leak into the next
// case.
TEST_F(SlotMenuTest, ArmoringIsOfferedOnlyAtLevelThreeAndOnlyWhereAllowed) {
    struct Case {
        const char* name;
        int level;
        std::function<void(DesignEditor&)> prepare;
        const char* armorItem;  // nullptr: the item and its separator are hidden
    };
    const std::vector<Case> cases = {
        {"level 1", 1, [](DesignEditor&) {}, nullptr},
        {"level 2", 2, [](DesignEditor&) {}, nullptr},
        {"level 3", 3, [](DesignEditor&) {}, "Armor Medium Laser"},
        {"armored slot", 3, [](DesignEditor& e) { e.Slots(4).SlotArmored(0, true); },
         "Un-Armor Medium Laser"},
        {"base-armored slot", 3, [](DesignEditor& e) { e.Slots(4).SlotBaseArmored(0, true); },
         "Armor Medium Laser [off]"},
        {"other armor type", 3, [](DesignEditor& e) { e.CurrentMech().Fields().ArmorType = 1; },
         "Armor Medium Laser [off]"},
    };
    for (const Case& c : cases) {
        DesignEditor e;
        Design(e, 0, c.level);
        Place(e, Index("Medium Laser"), 4, 0);
        c.prepare(e);
        ASSERT_EQ(e.SlotMenu().CritLocation_SlotMouseDown(4, kRight, 0, 0), SlotPress::ShowMenu);
        const QStringList shown = Shown(e.SlotMenu().Menu());
        // The armor item is checked by its place right after "Mount Rear" and the separator that
        // follows it.
        const int at = static_cast<int>(shown.indexOf("Mount Rear"));
        ASSERT_GE(at, 0) << c.name;
        if (c.armorItem) {
            EXPECT_EQ(shown.mid(at + 1, 2), (QStringList{"-", c.armorItem})) << c.name;
        } else {
            EXPECT_EQ(shown.mid(at + 1, 2), (QStringList{"-", "Move To..."})) << c.name;
            // With armor hidden, Sep1 must be hidden too, or two separators would stand in a row.
            EXPECT_FALSE(e.SlotMenu().Menu().mnuCritPopSep1.visible) << c.name;
        }
    }
}

// Declared once and reassigned in each case through the ASSERT below.
TEST_F(SlotMenuTest, RearAndTurretMounting) {
    std::optional<MountedWeapon> fetched;
    struct Case {
        const char* name;
        int level;
        int loc;
        bool turretHere;
        bool rear;
        bool inTurret;
        QStringList mountItems;  // what stands between "Duplicate ..." and the armor separator
    };
    const std::vector<Case> cases = {
        {"front, torso turret", 3, 1, true, false, false, {"Mount Rear", "Mount In Turret"}},
        {"rear, torso turret", 3, 1, true, true, false, {"Mount Front"}},
        {"in the turret", 3, 1, true, false, true, {"Remove From Turret"}},
        {"head turret", 3, 7, true, false, false, {"Mount Rear", "Mount In Turret"}},
        {"no turret there", 3, 4, false, false, false, {"Mount Rear"}},
        {"turret below level 3", 2, 1, true, false, false, {"Mount Rear"}},
    };
    for (const Case& c : cases) {
        DesignEditor e;
        Design(e, 0, c.level);
        // Only the head case rewrites head slot 3 with kRollAgain and kNoItemID before the laser
        // is placed at slot 3.
        if (c.loc == 7) e.Slots(7).ChangeCrit(kRollAgain, 3, false, false, false, false, false, kNoItemID);
        const qint16 id = Place(e, Index("Medium Laser"), c.loc, 3);
        Mech& mech = e.CurrentMech();
        // The turret flag matches the tested location, so the case at location 4 has no turret at
        // all.
        mech.Fields().LTTurret = c.turretHere && c.loc == 1;
        mech.Fields().HTurret = c.turretHere && c.loc == 7;
        ASSERT_TRUE((fetched = mech.WeaponByInstance(id)));
        fetched->RearMounted = c.rear;
        fetched->TurretMounted = c.inTurret;
        mech.ReplaceWeapon(*fetched);
        ASSERT_EQ(e.SlotMenu().CritLocation_SlotMouseDown(c.loc, kRight, 0, 3), SlotPress::ShowMenu);
        QStringList shown = Shown(e.SlotMenu().Menu());
        // The slice runs from just after "Duplicate Medium Laser" to the next separator. For
        // "front, torso turret" it holds "Mount Rear" and "Mount In Turret".
        const int from = static_cast<int>(shown.indexOf("Duplicate Medium Laser")) + 1;
        const int to = static_cast<int>(shown.indexOf("-", from));
        EXPECT_EQ(shown.mid(from, to - from), c.mountItems) << c.name;
    }
}

TEST_F(SlotMenuTest, LockedAndSpreadWeaponsStayWhereTheyAre) {
    Design(ed, 0, 3);
    ed.CurrentMech().Fields().LTTurret = true;
    // An opening on a movable weapon loads the Move To entries.
    Place(ed, Index("Small Laser"), 4, 5);
    // This first opening loads the Move To entries that the spread weapon's opening later leaves
    // in place.
    Open(4, 5);
    ASSERT_FALSE(ed.SlotMenu().Menu().mnuCritPopMoveToLoc.first().caption.isEmpty());
    // A weapon of a locked base chassis: not deleted, not removed, not remounted, not moved.
    const qint16 locked = Place(ed, Index("Medium Laser"), 4, 0);
    // Locking the slot makes the weapon count as part of a locked base.
    ed.Slots(4).SlotLocked(0, true);
    // Delete and Move To vanish, and Remove and Mount Rear are disabled, while Info, Duplicate and
    // Armor stay.
    EXPECT_EQ(Open(4, 0),
              (QStringList{"Remove Medium Laser [off]", "Info on Medium Laser", "-", "Duplicate Medium Laser",
                           "Mount Rear [off]", "-", "Armor Medium Laser", "-", "Clear Location"}));
    (void)locked;
    // A spread weapon in a torso with a turret: no Move To, no turret item.
    const qint16 ac = Place(ed, Index("Autocannon/10"), 1, 8);
    // Both the grid's spread flags and the weapon's Spread field are set.
    for (int s = 8; s < 12; ++s) ed.Slots(1).SlotSpread(s, true);
    SetWeapon(ac, [](MountedWeapon& w) { w.Spread = true; });
    const QStringList shown = Open(1, 8);
    EXPECT_FALSE(shown.contains("Move To...")) << shown.join(", ").toStdString();
    EXPECT_FALSE(shown.contains("Mount In Turret"));
    // Rear mounting stays on offer for a spread weapon; only the turret item and Move To go.
    EXPECT_TRUE(shown.contains("Mount Rear"));
    // Its entries of an earlier opening stay loaded, hidden with the submenu.
    EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopMoveTo.visible);
    EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopMoveToLoc.first().caption.isEmpty());
}

TEST_F(SlotMenuTest, APressOnAnEmptySlotOrWithAnotherButtonLeavesTheMenuAlone) {
    Design(ed, 0, 1);
    Place(ed, Index("Medium Laser"), 4, 0);
    ASSERT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, kRight, 0, 0), SlotPress::ShowMenu);
    const QStringList before = Shown(ed.SlotMenu().Menu());
    // An empty slot, a left press without Ctrl, an unknown button, a slot past the grid's end and
    // a location outside 0 to 7 each return None.
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, kRight, 0, 5), SlotPress::None);
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(1, kLeft, 0, 0), SlotPress::None);
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, 4, 0, 0), SlotPress::None);
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, kRight, 0, 99), SlotPress::None);
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(9, kRight, 0, 0), SlotPress::None);
    // None of these presses changes the menu or the handed-over location and slot, and none shows
    // a message.
    EXPECT_EQ(Shown(ed.SlotMenu().Menu()), before);
    EXPECT_EQ(ed.SlotMenu().Menu().mnuCritPopLocIdx.caption, "4");
    EXPECT_EQ(ed.SlotMenu().Menu().mnuCritPopSlotIdx.caption, "0");
    EXPECT_TRUE(ui.services.messageTexts().isEmpty()) << shownTexts();
}

// The highlight: every grid repainted, then the pressed item; a spread weapon in both of
// its locations, a fixed part not at all.
TEST_F(SlotMenuTest, ThePressHighlightsThePressedItem) {
    Design(ed, 0, 1);
    // Collects the indices of highlighted labels in one grid.
    auto lit = [&](int loc) {
        QList<int> out;
        const MechCritLocation& g = ed.CritLocation(loc);
        for (int i = 0; i < g.LabelCount(); ++i)
            if (g.Label(i)->highlighted) out.append(i);
        return out;
    };
    // The autocannon's instance id, turned into text, is the item id written into the left-arm
    // slots. This binds those slots to the same weapon as the left-torso ones.
    const qint16 ac = Place(ed, Index("Autocannon/10"), 1, 8);  // LT 8-11 and, by hand, LA 4-6
    for (int s = 4; s < 7; ++s)
        ed.Slots(0).ChangeCrit("Autocannon/10", s, true, false, false, true, false, QString::number(ac));
    for (int s = 8; s < 12; ++s) ed.Slots(1).SlotSpread(s, true);
    for (int s = 4; s < 7; ++s) ed.Slots(0).SlotSpread(s, true);
    SetWeapon(ac, [](MountedWeapon& w) {
        w.Spread = true;
        // Listing both locations lets the highlight reach the second grid.
        w.Locations.items = {1, 0};
    });
    PlaceItem(ed, 4, 2, 2, "cHS0", "Heat Sink");

    // A left press without Ctrl still highlights, even though it returns None.
    ed.SlotMenu().CritLocation_SlotMouseDown(1, kLeft, 0, 9);
    EXPECT_EQ(lit(1), (QList<int>{8, 9, 10, 11}));
    EXPECT_EQ(lit(0), (QList<int>{4, 5, 6}));
    // A press on the heat sink's second slot lights both of its slots and clears the autocannon's
    // highlight in both grids, because every grid is repainted first.
    ed.SlotMenu().CritLocation_SlotMouseDown(4, kRight, 0, 3);
    EXPECT_EQ(lit(4), (QList<int>{2, 3}));
    EXPECT_TRUE(lit(1).isEmpty());
    EXPECT_TRUE(lit(0).isEmpty());
    ed.SlotMenu().CritLocation_SlotMouseDown(0, kRight, 0, 0);  // the shoulder, item id "-1"
    // A press on the shoulder leaves all eight grids unlit.
    for (int g = 0; g < 8; ++g) EXPECT_TRUE(lit(g).isEmpty()) << g;
}

TEST_F(SlotMenuTest, CtrlWithTheLeftButtonPicksAnItemUpButNotAFixedPart) {
    Design(ed, 0, 1);
    // Ctrl with the left button on a fixed part returns None and leaves the slot occupied.
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(0, kLeft, kCtrl, 0), SlotPress::None);  // shoulder
    EXPECT_TRUE(ed.Slots(0).TSlotActive(0));
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(6, kLeft, kCtrl, 0), SlotPress::None);  // engine
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(1, kLeft, kCtrl, 0), SlotPress::None);  // empty
    // A locked item that may move within its grid (move state 1) is picked up.
    PlaceItem(ed, 1, 0, 1, "cHS0", "Heat Sink", true);
    // The heat sink is placed locked but is still picked up.
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(1, kLeft, kCtrl, 0), SlotPress::PickUp);
    const qint16 id = Place(ed, Index("Large Laser"), 4, 2);
    // The press is on the laser's second slot; the drag below still reports slot 2, the item's
    // first slot, as its start.
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, kLeft, kCtrl, 3), SlotPress::PickUp);
    EXPECT_TRUE(ed.Slots(4).TSlotActive(3)) << "the press alone leaves the item in place";
    // The window's drag glue then picks it up.
    ASSERT_TRUE(ed.Allocation().StartGridDrag(4, 3));
    EXPECT_TRUE(ed.Allocation().Drag().DragFromGrid);
    EXPECT_EQ(ed.Allocation().Drag().DragSourceLoc, 4);
    EXPECT_EQ(ed.Allocation().Drag().DragSourceStart, 2);
    EXPECT_EQ(ed.Allocation().Drag().DragWeaponIDs, QList<int>{id});
    EXPECT_FALSE(ed.Slots(4).TSlotActive(2));
    EXPECT_FALSE(ed.Slots(4).TSlotActive(3));
    // The right button with Ctrl still opens the menu.
    Place(ed, Index("Medium Laser"), 4, 5);
    // The right button opens the menu whatever the shift state.
    EXPECT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(4, kRight, kCtrl, 5), SlotPress::ShowMenu);
}

// ---- Move To ----

// Every target the menu offers is one the drop would take: the utility equipment, the
// A-Pods, grenade launchers and the cowl, the OmniMech actuators and the jump jets.
TEST_F(SlotMenuTest, MoveToOffersOnlyWhatTheDropTakes) {
    struct Case {
        const char* name;
        const char* weapon;  // nullptr: a one-slot jump jet item
        int loc;
        int slot;
        std::function<void(Mech&)> prepare;
        QStringList targets;
    };
    auto utility = [](Mech& m) { m.Fields().IsUtility = true; };
    auto utilityQuad = [](Mech& m) {
        m.Fields().IsUtility = true;
        // A case with MechMoveType 1 names its legs Front and Rear, as the quad cases' expected
        // captions show.
        m.Fields().MechMoveType = 1;
    };
    auto none = [](Mech&) {};
    const std::vector<Case> cases = {
        {"combine on a utility biped", "Combine", 0, 4, utility, {"Right Arm"}},
        {"combine on a non-utility design", "Combine", 0, 4, none, {}},
        {"combine on a utility quad", "Combine", 0, 4, utilityQuad, {}},
        {"lift hoist off a utility mech", "Lift Hoist", 1, 0, none, {}},
        {"lift hoist on a utility mech",
         "Lift Hoist",
         1,
         0,
         utility,
         {"Left Arm", "Right Torso", "Right Arm"}},
        {"chainsaw off a utility mech", "Chainsaw", 1, 0, none, {}},
        {"chainsaw on a utility mech", "Chainsaw", 1, 0, utility, {"Left Arm", "Right Torso", "Right Arm"}},
        {"cargo pod off a utility mech", "Cargo Pod", 1, 0, none, {}},
        {"cargo pod on a utility mech",
         "Cargo Pod",
         1,
         0,
         utility,
         {"Left Arm", "Left Leg", "Right Leg", "Right Torso", "Right Arm", "Center Torso", "Head"}},
        {"A-Pod on a biped", "A-Pod", 2, 4, none, {"Right Leg"}},
        {"A-Pod on a quad",
         "A-Pod",
         2,
         4,
         [](Mech& m) { m.Fields().MechMoveType = 1; },
         {"Front Left Leg", "Rear Right Leg", "Front Right Leg"}},
        {"grenade launcher", "Grenade Launcher (Smoke)", 1, 0, none, {"Right Torso", "Center Torso"}},
        {"cowl", "Cowl", 1, 0, none, {"Head"}},
        {"jump jet on a biped",
         nullptr,
         1,
         0,
         none,
         {"Left Leg", "Right Leg", "Right Torso", "Center Torso"}},
        {"jump jet on a quad",
         nullptr,
         1,
         0,
         [](Mech& m) { m.Fields().MechMoveType = 1; },
         {"Front Left Leg", "Rear Left Leg", "Rear Right Leg", "Right Torso", "Front Right Leg",
          "Center Torso"}},
        {"armless design",
         "Medium Laser",
         1,
         0,
         [](Mech& m) { m.SetArmless(true); },
         {"Left Leg", "Right Leg", "Right Torso", "Center Torso", "Head"}},
    };
    for (const Case& c : cases) {
        DesignEditor e;
        Design(e, 0, 3);
        Mech& mech = e.CurrentMech();
        c.prepare(mech);
        if (c.weapon) {
            int index = Index(c.weapon);
            Place(e, index, c.loc, c.slot);
        } else {
            // A null weapon stands for a one-slot generic "cJJ0" item, written with PlaceItem.
            PlaceItem(e, c.loc, c.slot, 1, "cJJ0", "Jump Jet");
        }
        ASSERT_EQ(e.SlotMenu().CritLocation_SlotMouseDown(c.loc, kRight, 0, c.slot), SlotPress::ShowMenu)
            << c.name;
        EXPECT_EQ(Targets(e.SlotMenu().Menu()), c.targets)
            << c.name << ": " << Targets(e.SlotMenu().Menu()).join(", ").toStdString();
        // The submenu and its separator Sep3 are shown exactly when there is at least one target.
        EXPECT_EQ(e.SlotMenu().Menu().mnuCritPopMoveTo.visible, !c.targets.isEmpty()) << c.name;
        EXPECT_EQ(e.SlotMenu().Menu().mnuCritPopSep3.visible, !c.targets.isEmpty()) << c.name;
        // Pairs each target index with the caption at the same position, through gGetLocationName
        // for the mech's movement type, so indices and captions cannot fall out of step.
        int n = 0;
        for (int t : e.SlotMenu().Menu().MoveToTargets())
            EXPECT_EQ(e.SlotMenu().Menu().mnuCritPopMoveToLoc.at(n++).caption,
                      gGetLocationName(qint16(t), mech.MechMoveType()));
    }
}

TEST_F(SlotMenuTest, MoveToKeepsOmniMechArmsWithLowerActuatorsClosedToRestrictedWeapons) {
    Design(ed, 0, 3);
    Mech& mech = ed.CurrentMech();
    mech.Fields().IsOmniMech = true;
    // The left arm keeps its hand; the right arm has neither lower arm nor hand.
    mech.SetRAActuator(2, false);
    mech.SetRAActuator(3, false);
    ed.Slots(5).ChangeCrit(kRollAgain, 2, false, false, false, false, false, kNoItemID);
    ed.Slots(5).ChangeCrit(kRollAgain, 3, false, false, false, false, false, kNoItemID);
    Place(ed, Index("PPC"), 1, 0);
    Open(1, 0);
    // The PPC may go to the right arm, which lacks those actuators, but not to the left arm, which
    // keeps them.
    EXPECT_EQ(Targets(ed.SlotMenu().Menu()), (QStringList{"Right Torso", "Right Arm"}));
    Place(ed, Index("Medium Laser"), 4, 0);
    Open(4, 0);
    // A Medium Laser is still offered the left arm, so the exclusion applies only to some weapons.
    EXPECT_TRUE(Targets(ed.SlotMenu().Menu()).contains("Left Arm"));
}

// A two-slot item whose only room is the location it is in offers no target, and the
// submenu goes with its separator.
TEST_F(SlotMenuTest, NoRoomElsewhereHidesMoveTo) {
    Design(ed, 0, 1);
    // Two free slots in a row exist only in the left torso.
    for (int g = 0; g < 8; ++g) {
        LocationSlots& grid = ed.Slots(g);
        for (int s = 0; s < grid.SlotCount(); ++s)
            if (!grid.TSlotActive(s) && (g != 1 || s > 4) && s % 2 == 0)
                grid.ChangeCrit("Filler", s, false, false, true, true, false, "cFill" + QString::number(s));
    }
    ed.CurrentMech().Fields().HSType = 1;  // double heat sinks: more than one slot each
    const int size = ed.Book().GetGenItemSlots("cHS");
    // The test needs an item of at least two slots, or a single free slot elsewhere would count as
    // room.
    ASSERT_GE(size, 2);
    PlaceItem(ed, 1, 0, size, "cHS0", "Double Heat Sink");
    Open(1, 0);
    EXPECT_TRUE(Targets(ed.SlotMenu().Menu()).isEmpty());
    EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopMoveTo.visible);
    EXPECT_FALSE(ed.SlotMenu().Menu().mnuCritPopSep3.visible);
    // The submenu falls back to one entry with an empty caption, which Targets reads as no
    // targets.
    EXPECT_EQ(ed.SlotMenu().Menu().mnuCritPopMoveToLoc.size(), 1);
}

// ---- Adjust Ammo Load ----

TEST_F(SlotMenuTest, AdjustAmmoLoadAnswers) {
    std::optional<MountedWeapon> fetched;
    struct Case {
        const char* name;
        std::vector<std::optional<QString>> answers;
        // Half-to-even rounding turns "2.5" into 2, and "0.4" rounds to 0 and is refused. "20" and
        // "70000" are capped at the maximum of 12, while "-70000" is refused.
        int shots;      // the bin's shots afterwards (8 of 12 before)
        int questions;  // input boxes shown
        bool changed;   // the load was written (the design then counts as not saved)
    };
    const std::vector<Case> cases = {
        {"a number", {QString("5")}, 5, 1, true},
        {"blanks around it", {QString(" 7 ")}, 7, 1, true},
        {"cancel", {std::nullopt}, 8, 1, false},
        {"empty", {QString("")}, 8, 1, false},
        {"zero", {QString("0")}, 8, 1, false},
        {"negative", {QString("-3")}, 8, 1, false},
        {"above the maximum", {QString("20")}, 12, 1, true},
        {"a fraction rounds half to even", {QString("2.5")}, 2, 1, true},
        {"a fraction below one", {QString("0.4")}, 8, 1, false},
        {"beyond 16 bits", {QString("70000")}, 12, 1, true},
        {"many digits", {QString("123456789012345678901234567890")}, 12, 1, true},
        {"negative beyond 16 bits", {QString("-70000")}, 8, 1, false},
        {"not a number, then a number", {QString("abc"), QString("3")}, 3, 2, true},
        {"not a number twice, then cancel", {QString("x"), QString("1/2"), std::nullopt}, 8, 3, false},
        {"not a number, then zero", {QString("abc"), QString("0")}, 8, 2, false},
    };
    for (const Case& c : cases) {
        DesignEditor e;
        Design(e, 0, 3);
        e.CurrentMech().SetFractionalAccounting(true);
        const qint16 bin = Place(e, Index("LRM-10 Ammo"), 1, 5);
        // Sets a starting load of 8, so an unchanged result shows that no write happened.
        e.CurrentMech().AdjustAmmoLoad(bin, 8);
        ASSERT_EQ(e.SlotMenu().CritLocation_SlotMouseDown(1, kRight, 0, 5), SlotPress::ShowMenu);
        ui.services.shown.clear();
        // Each entry is one answer to an input box, and std::nullopt answers as cancel.
        ui.services.inputAnswers.assign(c.answers.begin(), c.answers.end());
        // Marking the design saved lets IsSaved show whether a load was written.
        e.SetSaved(true);
        e.SlotMenu().mnuCritPopAlterAmmoLoad_Click();
        ASSERT_TRUE((fetched = e.CurrentMech().WeaponByInstance(bin)));
        EXPECT_EQ(fetched->AmmoShots, c.shots) << c.name;
        int questions = 0;
        // Only input boxes are counted; an invalid answer is met by asking again.
        for (const auto& s : ui.services.shown) questions += s.kind == ScriptedUiServices::Shown::Input;
        EXPECT_EQ(questions, c.questions) << c.name;
        EXPECT_EQ(e.IsSaved(), !c.changed) << c.name;
        // Invalid answers show no message box, only a repeated question.
        EXPECT_TRUE(ui.services.messageTexts().isEmpty()) << c.name << ": " << shownTexts();
    }
}

TEST_F(SlotMenuTest, AdjustAmmoLoadAsksWithTheBinsLoad) {
    std::optional<MountedWeapon> fetched;
    Design(ed, 0, 3);
    ed.CurrentMech().SetFractionalAccounting(true);
    const qint16 bin = Place(ed, Index("LRM-10 Ammo"), 1, 5);
    ed.CurrentMech().AdjustAmmoLoad(bin, 9);
    // Tonnages are brought up to date before the baseline is taken, so the later drop comes from
    // the new load alone.
    ed.UpdateAllTonnages(true);
    const double before = ed.CurrentMech().TotalTonnage();
    ASSERT_EQ(ed.SlotMenu().CritLocation_SlotMouseDown(1, kRight, 0, 5), SlotPress::ShowMenu);
    ui.services.shown.clear();
    ui.services.inputAnswers = {QString("bad"), QString("6")};
    ed.SlotMenu().mnuCritPopAlterAmmoLoad_Click();
    // One question for "bad" and one for "6".
    ASSERT_EQ(ui.services.shown.size(), 2);
    const QString prompt =
        "How many shots do you want to hold in this ammo bin? The bin currently holds 9 out of a maximum of "
        "12.";
    EXPECT_EQ(ui.services.shown[0].message.text, prompt);
    EXPECT_EQ(ui.services.shown[0].message.title, "How many shots?");
    // The default answer is carried in file.fileName and holds the current load of 9.
    EXPECT_EQ(ui.services.shown[0].file.fileName, "9");  // the default answer
    // The retry puts the error text and two CRLF pairs in front of the unchanged prompt.
    EXPECT_EQ(ui.services.shown[1].message.text, "You entered an invalid number.\r\n\r\n" + prompt);
    EXPECT_EQ(ui.services.shown[1].message.title, "How many shots?");
    ASSERT_TRUE((fetched = ed.CurrentMech().WeaponByInstance(bin)));
    EXPECT_EQ(fetched->AmmoShots, 6);
    // Under fractional accounting six shots weigh less than nine.
    EXPECT_LT(ed.CurrentMech().TotalTonnage(), before);
    // The slot shows the bin's shots.
    EXPECT_TRUE(ed.CritLocation(1).SlotText(5).contains("6 shots"))
        << ed.CritLocation(1).SlotText(5).toStdString();
}

}  // namespace
