// Slot records and single-slot access of a location's slots, and the grid that shows them.

#include <gtest/gtest.h>

#include <functional>

#include "GridFixtures.h"
#include "support/TestSupport.h"

TEST(LocCriticalSlot, BaseItemIdCutsInstanceDigitsExceptFromWholeNumbers) {
    // BaseItemIDOf drops trailing digits unless the whole id is a number, optionally negative:
    // "12", "7" and "-1" stay as they are. Only trailing digits go, so "cHS007" gives "cHS",
    // "123abc4" keeps its leading digits, and an empty id stays empty.
    const struct {
        const char* id;
        const char* base;
    } cases[] = {{"cHS10", "cHS"},  {"cHS", "cHS"},        {"12", "12"},     {"-1", "-1"},
                 {"", ""},          {"cA-IVL3", "cA-IVL"}, {"cEng", "cEng"}, {"7", "7"},
                 {"cHS007", "cHS"}, {"123abc4", "123abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocCriticalSlot::BaseItemIDOf(QString::fromLatin1(c.id)), QString::fromLatin1(c.base))
            << c.id;
    // StripTrailingDigits alone has no whole-number rule, so "12" becomes empty.
    EXPECT_EQ(LocCriticalSlot::StripTrailingDigits(QStringLiteral("12")), QString());
}

TEST(LocationSlots, NewLocationHasEmptySlotsOfItsCountAndItsGridOneLabelEach) {
    // The constructor takes the location, then the slot count; the upper bound is one below the
    // count.
    LocationSlots laid(7, 6);
    EXPECT_EQ(laid.SlotCount(), 6);
    EXPECT_EQ(laid.UpperBound(), 5);
    EXPECT_EQ(laid.Location(), 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(laid.SlotItemID(i), kNoItemID);
        EXPECT_FALSE(laid.TSlotActive(i));
    }
    // A grid built on its own gets one label per slot of its count.
    MechCritLocation grid(7, 6);
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(grid.LabelCount(), 6);
    EXPECT_EQ(grid.MyLoc(), 7);
}

TEST(MechCritLocation, AddCritGrowsOrReplacesAndTheGridFollows) {
    ShownSlots shown(0, 5);
    LocationSlots& laid = shown.laid;
    const MechCritLocation& grid = shown.grid;
    // Index 5 is one past a five-slot location, so AddCrit appends a slot and the grid grows to 6
    // labels.
    laid.AddCrit("Medium Laser", 5, true, false, false, true, false, "3");
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(laid.UpperBound(), 5);
    EXPECT_EQ(laid.SlotItemID(5), "3");
    EXPECT_EQ(laid.SlotAt(5)->Index, 5);

    // An index inside the array replaces that slot and leaves the size alone.
    laid.AddCrit("Heat Sink", 2, false, true, false, true, false, "cHS0");
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(laid.SlotItemID(2), "cHS0");

    // A slot well beyond the end grows the array; the entries in between hold no slot.
    laid.AddCrit("X", 9, false, false, false, true, false, "cX0");
    EXPECT_EQ(grid.MaxSlots(), 10);
    EXPECT_EQ(laid.SlotCount(), 10);
    // Entries 6 to 8 are null.
    EXPECT_EQ(laid.SlotAt(7), nullptr);
}

TEST(LocationSlots, ChangeCritReplacesTheWholeSlot) {
    LocationSlots grid(0, 4);
    grid.ChangeCrit("LRM 10", 1, true, false, false, true, false, "4");
    grid.SlotRearMounted(1, true);
    grid.SlotSpread(1, true);
    grid.SlotTurretMounted(1, true);
    grid.SlotBaseArmored(1, true);
    // The second ChangeCrit rewrites every field. The rear, spread, turret and base-armored flags
    // set above are cleared, and the locked and armored flags come from the new arguments.
    grid.ChangeCrit("LRM 10", 1, true, false, true, true, true, "4");

    QString text = "x", id = "x";
    // Each output is preset to the opposite of its expected value, so each must be written. The
    // order is weapon, special, locked, active, armored, rear, spread, turret, base-armored.
    bool w = false, s = true, l = false, a = false, ar = false, r = true, sp = true, t = true, ba = true;
    ASSERT_TRUE(grid.GetCritData(1, text, w, s, l, a, ar, r, sp, t, ba, id));
    EXPECT_EQ(text, "LRM 10");
    EXPECT_TRUE(w);
    EXPECT_FALSE(s);
    EXPECT_TRUE(l);
    EXPECT_TRUE(a);
    EXPECT_TRUE(ar);
    EXPECT_FALSE(r);
    EXPECT_FALSE(sp);
    EXPECT_FALSE(t);
    EXPECT_FALSE(ba);
    EXPECT_EQ(id, "4");
}

TEST(LocationSlots, GetCritDataPassesEachFieldToItsOwnArgument) {
    // Every flag set alone must come back in its own argument only.
    using Setter = std::function<void(LocationSlots&)>;
    const struct {
        const char* name;
        Setter set;
        int position;  // 0 weapon .. 8 base-armored, in argument order
    } cases[] = {
        {"weapon", [](LocationSlots& g) { g.ChangeCrit("T", 0, true, false, false, false, false, "I"); }, 0},
        {"special", [](LocationSlots& g) { g.ChangeCrit("T", 0, false, true, false, false, false, "I"); }, 1},
        {"locked", [](LocationSlots& g) { g.ChangeCrit("T", 0, false, false, true, false, false, "I"); }, 2},
        {"active", [](LocationSlots& g) { g.ChangeCrit("T", 0, false, false, false, true, false, "I"); }, 3},
        {"armored", [](LocationSlots& g) { g.ChangeCrit("T", 0, false, false, false, false, true, "I"); }, 4},
        {"rear", [](LocationSlots& g) { g.SlotRearMounted(0, true); }, 5},
        {"spread", [](LocationSlots& g) { g.SlotSpread(0, true); }, 6},
        {"turret", [](LocationSlots& g) { g.SlotTurretMounted(0, true); }, 7},
        {"base-armored", [](LocationSlots& g) { g.SlotBaseArmored(0, true); }, 8},
    };
    for (const auto& c : cases) {
        LocationSlots grid(0, 2);
        c.set(grid);
        QString text, id;
        // All nine start false, and only the argument at the case's position may come back true.
        bool f[9] = {};
        ASSERT_TRUE(grid.GetCritData(0, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
        for (int k = 0; k < 9; ++k) EXPECT_EQ(f[k], k == c.position) << c.name << " argument " << k;
    }
}

TEST(LocationSlots, EmptySlotAfterResetAllCrits) {
    LocationSlots grid = MakeGrid({"L:cEng", "5", "cHS0"});
    grid.SlotRearMounted(1, true);
    grid.SlotBaseArmored(2, true);
    grid.ResetAllCrits();
    for (int i = 0; i < 3; ++i) {
        QString text, id;
        // Preset to true, so every false result proves GetCritData wrote that argument.
        bool f[9] = {true, true, true, true, true, true, true, true, true};
        ASSERT_TRUE(grid.GetCritData(i, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
        EXPECT_EQ(text, "Roll Again");
        EXPECT_EQ(id, "-1");
        for (bool flag : f) EXPECT_FALSE(flag);
    }
}

TEST(LocationSlots, ResetAllCritsClearsEachFieldOfAFullSlot) {
    // A slot with every field set, one flag at a time: the reset leaves an empty slot at its
    // own index whichever field was set.
    using Setter = std::function<void(LocationSlots&)>;
    const struct {
        const char* name;
        Setter set;
    } cases[] = {
        {"weapon", [](LocationSlots& g) { g.ChangeCrit("T", 1, true, false, false, false, false, "7"); }},
        {"special", [](LocationSlots& g) { g.ChangeCrit("T", 1, false, true, false, false, false, "I"); }},
        {"locked", [](LocationSlots& g) { g.ChangeCrit("T", 1, false, false, true, false, false, "I"); }},
        {"active", [](LocationSlots& g) { g.ChangeCrit("T", 1, false, false, false, true, false, "I"); }},
        {"armored", [](LocationSlots& g) { g.ChangeCrit("T", 1, false, false, false, false, true, "I"); }},
        {"rear", [](LocationSlots& g) { g.SlotRearMounted(1, true); }},
        {"spread", [](LocationSlots& g) { g.SlotSpread(1, true); }},
        {"turret", [](LocationSlots& g) { g.SlotTurretMounted(1, true); }},
        {"base-armored", [](LocationSlots& g) { g.SlotBaseArmored(1, true); }},
    };
    for (const auto& c : cases) {
        // Three slots, so the slot under test at index 1 lies inside the array.
        LocationSlots grid(0, 3);
        c.set(grid);
        grid.ResetAllCrits();
        const LocCriticalSlot* slot = grid.SlotAt(1);
        ASSERT_NE(slot, nullptr) << c.name;
        EXPECT_EQ(slot->Index, 1) << c.name;
        EXPECT_EQ(slot->Text, "Roll Again") << c.name;
        EXPECT_EQ(slot->ItemID, "-1") << c.name;
        const bool flags[] = {slot->IsWeapon,      slot->IsSpecial,     slot->IsLocked,
                              slot->IsActive,      slot->IsArmored,     slot->IsBaseArmored,
                              slot->IsRearMounted, slot->IsSpread,      slot->IsTurretMounted};
        for (bool flag : flags) EXPECT_FALSE(flag) << c.name;
    }
}

TEST(LocationSlots, FlagSettersAndQueriesPair) {
    using Set = void (LocationSlots::*)(int, bool);
    using Get = bool (LocationSlots::*)(int) const;
    const struct {
        const char* name;
        Set set;
        Get get;
    } cases[] = {
        {"locked", &LocationSlots::SlotLocked, &LocationSlots::TSlotLocked},
        {"armored", &LocationSlots::SlotArmored, &LocationSlots::TSlotArmored},
        {"base-armored", &LocationSlots::SlotBaseArmored, &LocationSlots::TSlotBaseArmored},
        {"spread", &LocationSlots::SlotSpread, &LocationSlots::TSlotSpread},
        {"turret", &LocationSlots::SlotTurretMounted, &LocationSlots::TSlotTurretMounted},
        {"active", &LocationSlots::SlotActive, &LocationSlots::TSlotActive},
    };
    for (const auto& c : cases) {
        LocationSlots grid(0, 3);
        (grid.*c.set)(1, true);
        EXPECT_TRUE((grid.*c.get)(1)) << c.name;
        EXPECT_FALSE((grid.*c.get)(0)) << c.name;
        (grid.*c.set)(1, false);
        EXPECT_FALSE((grid.*c.get)(1)) << c.name;
    }
}

TEST(MechCritLocation, IndexOutsideTheArrayIsReportedAndChangesNothing) {
    ScriptedServicesFixture fx;
    ShownSlots shown(MakeGrid({"5", "cHS0"}));
    // Taken once. Every failing call must leave the slot ids exactly as they were.
    const QStringList before = Ids(shown.laid);

    const struct {
        // Each case makes one call with an index below 0 or above the upper bound 1. It must show
        // one error 9 message naming the function and return false, an empty string or 0. AddCrit
        // fails here on -1 even though it grows the array for high indices.
        const char* function;
        std::function<void(LocationSlots&, MechCritLocation&)> call;
    } cases[] = {
        {"AddCrit",
         [](LocationSlots& s, MechCritLocation&) {
             EXPECT_FALSE(s.AddCrit("X", -1, false, false, false, true, false, "cX0"));
         }},
        {"ChangeCrit",
         [](LocationSlots& s, MechCritLocation&) {
             EXPECT_FALSE(s.ChangeCrit("X", 2, false, false, false, true, false, "cX0"));
         }},
        {"SetSlotText", [](LocationSlots& s, MechCritLocation&) { s.SetSlotText(-1, "X"); }},
        {"SlotText", [](LocationSlots&, MechCritLocation& g) { EXPECT_EQ(g.SlotText(2), QString()); }},
        {"SlotItemID", [](LocationSlots& s, MechCritLocation&) { EXPECT_EQ(s.SlotItemID(2), QString()); }},
        {"SlotBaseItemID",
         [](LocationSlots& s, MechCritLocation&) { EXPECT_EQ(s.SlotBaseItemID(5), QString()); }},
        {"TSlotLocked", [](LocationSlots& s, MechCritLocation&) { EXPECT_FALSE(s.TSlotLocked(2)); }},
        {"TSlotWeapon", [](LocationSlots& s, MechCritLocation&) { EXPECT_FALSE(s.TSlotWeapon(-3)); }},
        {"SlotArmored", [](LocationSlots& s, MechCritLocation&) { s.SlotArmored(2, true); }},
        {"SlotRearMounted", [](LocationSlots& s, MechCritLocation&) { s.SlotRearMounted(2, true); }},
        {"GetMoveState", [](LocationSlots& s, MechCritLocation&) { EXPECT_EQ(s.GetMoveState(2), 0); }},
        {"RefreshCrit", [](LocationSlots&, MechCritLocation& g) { g.RefreshCrit(2); }},
    };
    LocationSlots& grid = shown.laid;
    for (const auto& c : cases) {
        // Cleared before each case, so each sees only its own message.
        fx.services.clear();
        c.call(shown.laid, shown.grid);
        ASSERT_EQ(fx.services.messages().size(), 1) << c.function;
        const MessageRequest m = fx.services.messages().first();
        EXPECT_EQ(m.text, QStringLiteral("An error has occurred in the LocCriticalSlot OCX. The "
                                         "error #9 (Subscript out of range) was thrown from "
                                         "function: ") +
                              QString::fromLatin1(c.function));
        EXPECT_EQ(m.buttons, MsgButtons::Ok);
        EXPECT_EQ(m.icon, MsgIcon::None);
        EXPECT_TRUE(m.title.isEmpty());
        EXPECT_EQ(Ids(grid), before) << c.function;
        EXPECT_EQ(shown.grid.MaxSlots(), 2) << c.function;
    }
}

TEST(LocationSlots, GetCritDataFailureLeavesArgumentsAlone) {
    ScriptedServicesFixture fx;
    LocationSlots grid(0, 2);
    QString text = "keep", id = "keep";
    // Mixed values, so any overwrite of a flag is seen.
    bool f[9] = {true, false, true, false, true, false, true, false, true};
    EXPECT_FALSE(grid.GetCritData(2, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(id, "keep");
    EXPECT_TRUE(f[0]);
    EXPECT_FALSE(f[1]);
    EXPECT_TRUE(f[8]);
    EXPECT_TRUE(fx.services.messageTexts().first().endsWith("function: GetCritData"));
}

TEST(LocationSlots, EntryWithoutSlotAnswersAsNewSlot) {
    ScriptedServicesFixture fx;
    // A default location has one entry and no slot. Queries answer like an empty new slot with no
    // message. A setter creates the slot, whose other fields keep their defaults: inactive, with
    // empty text.
    LocationSlots grid;  // one entry, no slot yet
    EXPECT_EQ(grid.SlotCount(), 1);
    EXPECT_EQ(grid.SlotAt(0), nullptr);
    EXPECT_FALSE(grid.TSlotLocked(0));
    EXPECT_EQ(grid.SlotItemID(0), QString());
    grid.SlotLocked(0, true);
    ASSERT_NE(grid.SlotAt(0), nullptr);
    EXPECT_TRUE(grid.TSlotLocked(0));
    EXPECT_FALSE(grid.TSlotActive(0));
    EXPECT_EQ(grid.SlotAt(0)->Text, QString());
    EXPECT_TRUE(fx.services.messages().isEmpty());
}

TEST(MechCritLocation, RemoveLastSlotDropsOneSlot) {
    ScriptedServicesFixture fx;
    ShownSlots shown(0, 12);
    // The count drops from 12 to 11, and one message is still shown; its text is not checked here.
    shown.laid.RemoveLastSlot();
    EXPECT_EQ(shown.grid.MaxSlots(), 11);
    EXPECT_EQ(shown.laid.UpperBound(), 10);
    EXPECT_EQ(shown.grid.SlotText(11), QString());  // its caption went with it
    EXPECT_EQ(fx.services.messages().size(), 1);

    fx.services.clear();
    ShownSlots single(0, 1);
    // With a single slot nothing is removed and the message names RemoveLastSlot.
    single.laid.RemoveLastSlot();
    EXPECT_EQ(single.laid.UpperBound(), 0);
    EXPECT_EQ(single.grid.MaxSlots(), 1);
    EXPECT_TRUE(fx.services.messageTexts().first().endsWith("function: RemoveLastSlot"));
}

TEST(MechCritLocation, SlotTextIsTheCaptionLastRefreshed) {
    ShownSlots shown(0, 3);
    LocationSlots& laid = shown.laid;
    MechCritLocation& grid = shown.grid;
    laid.ChangeCrit("Medium Laser", 0, true, false, false, true, false, "2");
    laid.SlotRearMounted(0, true);
    laid.ChangeCrit("SRM 6", 1, true, false, false, true, false, "3");
    laid.SlotRearMounted(1, true);
    laid.SlotTurretMounted(1, true);
    // SlotText reads the grid's caption without its leading space, not the slot record, so it is
    // empty until the first refresh.
    EXPECT_EQ(grid.SlotText(0), QString());  // nothing refreshed yet
    grid.RefreshCrits();
    EXPECT_EQ(grid.SlotText(0), "Medium Laser (R)");
    EXPECT_EQ(grid.SlotText(1), "SRM 6 (R) (T)");
    EXPECT_EQ(grid.SlotText(2), "Roll Again");

    // SetSlotText changes only the record. The caption follows on the next RefreshCrit.
    laid.SetSlotText(0, "Large Laser");
    EXPECT_EQ(grid.SlotText(0), "Medium Laser (R)");
    grid.RefreshCrit(0);
    EXPECT_EQ(grid.SlotText(0), "Large Laser (R)");

    // While refreshing is off nothing changes the captions.
    grid.RefreshStatus(false);
    laid.SetSlotText(0, "PPC");
    grid.RefreshCrits();
    grid.RefreshCrit(0);
    EXPECT_EQ(grid.SlotText(0), "Large Laser (R)");
    // Back on, a full refresh picks up the text set while refreshing was off.
    grid.RefreshStatus(true);
    grid.RefreshCrits();
    EXPECT_EQ(grid.SlotText(0), "PPC (R)");
}

TEST(MechCritLocation, ChangeNotificationsAndChangedMark) {
    ShownSlots shown(0, 3);
    LocationSlots& laid = shown.laid;
    MechCritLocation& grid = shown.grid;
    std::vector<std::pair<CritGridEvent, int>> events;
    // Only the slot and bracket notifications count here; label, caption and layout
    // notifications are the painting tests' subject.
    grid.SetChangeHandler([&](CritGridEvent e, int i) {
        if (e == CritGridEvent::SlotsRefreshed || e == CritGridEvent::SlotRefreshed ||
            e == CritGridEvent::BracketsChanged || e == CritGridEvent::SlotCountChanged)
            events.emplace_back(e, i);
    });
    EXPECT_FALSE(grid.IsChanged());

    // ChangeCrit marks the grid changed and, of the four kinds kept, reports only BracketsChanged
    // with the slot index 1.
    laid.ChangeCrit("A", 1, false, true, false, true, false, "cA0");
    EXPECT_TRUE(grid.IsChanged());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(CritGridEvent::BracketsChanged, 1));

    // A full refresh with brackets clears the mark and reports SlotsRefreshed, then
    // BracketsChanged.
    grid.RefreshCrits(true);
    EXPECT_FALSE(grid.IsChanged());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].first, CritGridEvent::SlotsRefreshed);
    EXPECT_EQ(events[2].first, CritGridEvent::BracketsChanged);

    // A flag setter marks the grid changed as well.
    laid.SlotArmored(1, true);
    EXPECT_TRUE(grid.IsChanged());

    events.clear();
    // With painting off, neither ChangeCrit nor the refresh reports any of the four kinds.
    grid.RefreshStatus(false);
    laid.ChangeCrit("B", 2, false, true, false, true, false, "cB0");
    grid.RefreshCrits(true);
    EXPECT_TRUE(events.empty());

    // Adding past the upper bound 2 grows the array and reports SlotCountChanged even while
    // painting is off.
    laid.AddCrit("C", 3, false, true, false, true, false, "cC0");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, CritGridEvent::SlotCountChanged);
}

TEST(MechCritLocation, SetMaxSlotsKeepsAtLeastOne) {
    ShownSlots shown(0, 12);
    MechCritLocation& grid = shown.grid;
    // A request for 0 labels gives 1. SetMaxSlots changes the grid only.
    grid.SetMaxSlots(0);
    EXPECT_EQ(grid.MaxSlots(), 1);
    EXPECT_EQ(shown.laid.UpperBound(), 11);  // the slot array is not touched
    grid.SetMaxSlots(6);
    EXPECT_EQ(grid.MaxSlots(), 6);
}

TEST(LocationSlots, AGridLetsGoOfSlotsThatGoAndOfSlotsAnotherGridShows) {
    ScriptedServicesFixture fx;
    MechCritLocation first(0, 2);
    MechCritLocation second(0, 2);
    {
        LocationSlots laid(0, 2);
        // Bind makes the grid the slots' observer, and changes to the slots mark it changed.
        first.Bind(&laid);
        EXPECT_EQ(first.Slots(), &laid);
        EXPECT_EQ(laid.Observer() != nullptr, true);

        // A copy carries the slots, never the grid that shows the original.
        LocationSlots copy(laid);
        EXPECT_EQ(copy.Observer(), nullptr);
        copy.ChangeCrit("X", 0, false, true, false, true, false, "cX0");
        // Changes to the copy do not reach the grid that shows the original.
        EXPECT_FALSE(first.IsChanged());

        // Binding a second grid takes the slots from the first. The first shows nothing
        // afterwards, and only the second sees later changes.
        second.Bind(&laid);
        EXPECT_EQ(first.Slots(), nullptr);
        EXPECT_EQ(second.Slots(), &laid);
        laid.ChangeCrit("Y", 1, false, true, false, true, false, "cY0");
        EXPECT_TRUE(second.IsChanged());
        EXPECT_FALSE(first.IsChanged());
    }
    // The slots went: the grid shows nothing and paints without a failure.
    EXPECT_EQ(second.Slots(), nullptr);
    // A grid without slots paints no brackets and shows no message.
    second.RefreshCrits(true);
    EXPECT_TRUE(second.Brackets().empty());
    EXPECT_TRUE(fx.services.messages().isEmpty());
}

TEST(LocationSlots, BindingFitsTheLabelsToTheSlots) {
    LocationSlots head(7, 6);
    MechCritLocation grid(7, 12);
    // Binding resizes the grid to the slot count, here from 12 labels to 6.
    grid.Bind(&head);
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(grid.LabelCount(), 6);
    grid.RefreshCrits();
    EXPECT_EQ(grid.SlotText(5), "Roll Again");
}

TEST(LocationSlots, ResetToGivesTheFullEmptyCount) {
    ShownSlots shown(MakeGrid({"cHS0", "5", "-"}, 3));
    // ResetTo replaces all slots with that many empty ones, growing or shrinking the array, and
    // the grid follows each size.
    shown.laid.ResetTo(6);
    EXPECT_EQ(Ids(shown.laid), QStringList(6, "-"));
    EXPECT_EQ(shown.grid.MaxSlots(), 6);
    shown.laid.ResetTo(2);
    EXPECT_EQ(shown.laid.SlotCount(), 2);
    EXPECT_EQ(shown.grid.MaxSlots(), 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(shown.laid.SlotAt(i)->Text, "Roll Again");
}
