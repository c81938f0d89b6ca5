// Slot records and single-slot access of the grid model.

#include <gtest/gtest.h>

#include <functional>

#include "GridFixtures.h"
#include "support/TestSupport.h"

TEST(LocCriticalSlot, BaseItemIdCutsInstanceDigitsExceptFromWholeNumbers) {
    const struct {
        const char* id;
        const char* base;
    } cases[] = {{"cHS10", "cHS"},  {"cHS", "cHS"},        {"12", "12"},     {"-1", "-1"},
                 {"", ""},          {"cA-IVL3", "cA-IVL"}, {"cEng", "cEng"}, {"7", "7"},
                 {"cHS007", "cHS"}, {"123abc4", "123abc"}};
    for (const auto& c : cases)
        EXPECT_EQ(LocCriticalSlot::BaseItemIDOf(QString::fromLatin1(c.id)), QString::fromLatin1(c.base))
            << c.id;
    EXPECT_EQ(LocCriticalSlot::StripTrailingDigits(QStringLiteral("12")), QString());
}

TEST(MechCritLocation, NewGridHasEmptySlotsOfItsCount) {
    MechCritLocation grid(7, 6);
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(grid.UpperBound(), 5);
    EXPECT_EQ(grid.MyLoc(), 7);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(grid.SlotItemID(i), kNoItemID);
        EXPECT_FALSE(grid.TSlotActive(i));
    }
}

TEST(MechCritLocation, AddCritGrowsOrReplaces) {
    MechCritLocation grid(0, 5);
    grid.AddCrit("Medium Laser", 5, true, false, false, true, false, "3");
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(grid.UpperBound(), 5);
    EXPECT_EQ(grid.SlotItemID(5), "3");
    EXPECT_EQ(grid.SlotAt(5)->Index, 5);

    grid.AddCrit("Heat Sink", 2, false, true, false, true, false, "cHS0");
    EXPECT_EQ(grid.MaxSlots(), 6);
    EXPECT_EQ(grid.SlotItemID(2), "cHS0");

    // A slot well beyond the end grows the array; the entries in between hold no slot.
    grid.AddCrit("X", 9, false, false, false, true, false, "cX0");
    EXPECT_EQ(grid.MaxSlots(), 10);
    EXPECT_EQ(grid.SlotAt(7), nullptr);
}

TEST(MechCritLocation, ChangeCritReplacesTheWholeSlot) {
    MechCritLocation grid(0, 4);
    grid.ChangeCrit("LRM 10", 1, true, false, false, true, false, "4");
    grid.SlotRearMounted(1, true);
    grid.SlotSpread(1, true);
    grid.SlotTurretMounted(1, true);
    grid.SlotBaseArmored(1, true);
    grid.ChangeCrit("LRM 10", 1, true, false, true, true, true, "4");

    QString text = "x", id = "x";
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

TEST(MechCritLocation, GetCritDataPassesEachFieldToItsOwnArgument) {
    // Every flag set alone must come back in its own argument only.
    using Setter = std::function<void(MechCritLocation&)>;
    const struct {
        const char* name;
        Setter set;
        int position;  // 0 weapon .. 8 base-armored, in argument order
    } cases[] = {
        {"weapon", [](MechCritLocation& g) { g.ChangeCrit("T", 0, true, false, false, false, false, "I"); },
         0},
        {"special", [](MechCritLocation& g) { g.ChangeCrit("T", 0, false, true, false, false, false, "I"); },
         1},
        {"locked", [](MechCritLocation& g) { g.ChangeCrit("T", 0, false, false, true, false, false, "I"); },
         2},
        {"active", [](MechCritLocation& g) { g.ChangeCrit("T", 0, false, false, false, true, false, "I"); },
         3},
        {"armored", [](MechCritLocation& g) { g.ChangeCrit("T", 0, false, false, false, false, true, "I"); },
         4},
        {"rear", [](MechCritLocation& g) { g.SlotRearMounted(0, true); }, 5},
        {"spread", [](MechCritLocation& g) { g.SlotSpread(0, true); }, 6},
        {"turret", [](MechCritLocation& g) { g.SlotTurretMounted(0, true); }, 7},
        {"base-armored", [](MechCritLocation& g) { g.SlotBaseArmored(0, true); }, 8},
    };
    for (const auto& c : cases) {
        MechCritLocation grid(0, 2);
        c.set(grid);
        QString text, id;
        bool f[9] = {};
        ASSERT_TRUE(grid.GetCritData(0, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
        for (int k = 0; k < 9; ++k) EXPECT_EQ(f[k], k == c.position) << c.name << " argument " << k;
    }
}

TEST(MechCritLocation, EmptySlotAfterResetAllCrits) {
    MechCritLocation grid = MakeGrid({"L:cEng", "5", "cHS0"});
    grid.SlotRearMounted(1, true);
    grid.SlotBaseArmored(2, true);
    grid.ResetAllCrits();
    for (int i = 0; i < 3; ++i) {
        QString text, id;
        bool f[9] = {true, true, true, true, true, true, true, true, true};
        ASSERT_TRUE(grid.GetCritData(i, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
        EXPECT_EQ(text, "Roll Again");
        EXPECT_EQ(id, "-1");
        for (bool flag : f) EXPECT_FALSE(flag);
    }
}

TEST(MechCritLocation, FlagSettersAndQueriesPair) {
    using Set = void (MechCritLocation::*)(int, bool);
    using Get = bool (MechCritLocation::*)(int) const;
    const struct {
        const char* name;
        Set set;
        Get get;
    } cases[] = {
        {"locked", &MechCritLocation::SlotLocked, &MechCritLocation::TSlotLocked},
        {"armored", &MechCritLocation::SlotArmored, &MechCritLocation::TSlotArmored},
        {"base-armored", &MechCritLocation::SlotBaseArmored, &MechCritLocation::TSlotBaseArmored},
        {"spread", &MechCritLocation::SlotSpread, &MechCritLocation::TSlotSpread},
        {"turret", &MechCritLocation::SlotTurretMounted, &MechCritLocation::TSlotTurretMounted},
        {"active", &MechCritLocation::SlotActive, &MechCritLocation::TSlotActive},
    };
    for (const auto& c : cases) {
        MechCritLocation grid(0, 3);
        (grid.*c.set)(1, true);
        EXPECT_TRUE((grid.*c.get)(1)) << c.name;
        EXPECT_FALSE((grid.*c.get)(0)) << c.name;
        (grid.*c.set)(1, false);
        EXPECT_FALSE((grid.*c.get)(1)) << c.name;
    }
}

TEST(MechCritLocation, IndexOutsideTheArrayIsReportedAndChangesNothing) {
    ScriptedServicesFixture fx;
    MechCritLocation grid = MakeGrid({"5", "cHS0"});
    const QStringList before = Ids(grid);

    const struct {
        const char* function;
        std::function<void(MechCritLocation&)> call;
    } cases[] = {
        {"AddCrit",
         [](MechCritLocation& g) {
             EXPECT_FALSE(g.AddCrit("X", -1, false, false, false, true, false, "cX0"));
         }},
        {"ChangeCrit",
         [](MechCritLocation& g) {
             EXPECT_FALSE(g.ChangeCrit("X", 2, false, false, false, true, false, "cX0"));
         }},
        {"SetSlotText", [](MechCritLocation& g) { g.SetSlotText(-1, "X"); }},
        {"SlotText", [](MechCritLocation& g) { EXPECT_EQ(g.SlotText(2), QString()); }},
        {"SlotItemID", [](MechCritLocation& g) { EXPECT_EQ(g.SlotItemID(2), QString()); }},
        {"SlotBaseItemID", [](MechCritLocation& g) { EXPECT_EQ(g.SlotBaseItemID(5), QString()); }},
        {"TSlotLocked", [](MechCritLocation& g) { EXPECT_FALSE(g.TSlotLocked(2)); }},
        {"TSlotWeapon", [](MechCritLocation& g) { EXPECT_FALSE(g.TSlotWeapon(-3)); }},
        {"SlotArmored", [](MechCritLocation& g) { g.SlotArmored(2, true); }},
        {"SlotRearMounted", [](MechCritLocation& g) { g.SlotRearMounted(2, true); }},
        {"GetMoveState", [](MechCritLocation& g) { EXPECT_EQ(g.GetMoveState(2), 0); }},
        {"RefreshCrit", [](MechCritLocation& g) { g.RefreshCrit(2); }},
    };
    for (const auto& c : cases) {
        fx.services.clear();
        c.call(grid);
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
        EXPECT_EQ(grid.MaxSlots(), 2) << c.function;
    }
}

TEST(MechCritLocation, GetCritDataFailureLeavesArgumentsAlone) {
    ScriptedServicesFixture fx;
    MechCritLocation grid(0, 2);
    QString text = "keep", id = "keep";
    bool f[9] = {true, false, true, false, true, false, true, false, true};
    EXPECT_FALSE(grid.GetCritData(2, text, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], id));
    EXPECT_EQ(text, "keep");
    EXPECT_EQ(id, "keep");
    EXPECT_TRUE(f[0]);
    EXPECT_FALSE(f[1]);
    EXPECT_TRUE(f[8]);
    EXPECT_TRUE(fx.services.messageTexts().first().endsWith("function: GetCritData"));
}

TEST(MechCritLocation, EntryWithoutSlotAnswersAsNewSlot) {
    ScriptedServicesFixture fx;
    MechCritLocation grid;  // one entry, no slot yet
    EXPECT_EQ(grid.MaxSlots(), 1);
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
    MechCritLocation grid(0, 12);
    grid.RemoveLastSlot();
    EXPECT_EQ(grid.MaxSlots(), 11);
    EXPECT_EQ(grid.UpperBound(), 10);
    EXPECT_EQ(grid.SlotText(11), QString());  // its caption went with it
    EXPECT_EQ(fx.services.messages().size(), 1);

    fx.services.clear();
    MechCritLocation single(0, 1);
    single.RemoveLastSlot();
    EXPECT_EQ(single.UpperBound(), 0);
    EXPECT_EQ(single.MaxSlots(), 1);
    EXPECT_TRUE(fx.services.messageTexts().first().endsWith("function: RemoveLastSlot"));
}

TEST(MechCritLocation, SlotTextIsTheCaptionLastRefreshed) {
    MechCritLocation grid(0, 3);
    grid.ChangeCrit("Medium Laser", 0, true, false, false, true, false, "2");
    grid.SlotRearMounted(0, true);
    grid.ChangeCrit("SRM 6", 1, true, false, false, true, false, "3");
    grid.SlotRearMounted(1, true);
    grid.SlotTurretMounted(1, true);
    EXPECT_EQ(grid.SlotText(0), QString());  // nothing refreshed yet
    grid.RefreshCrits();
    EXPECT_EQ(grid.SlotText(0), "Medium Laser (R)");
    EXPECT_EQ(grid.SlotText(1), "SRM 6 (R) (T)");
    EXPECT_EQ(grid.SlotText(2), "Roll Again");

    grid.SetSlotText(0, "Large Laser");
    EXPECT_EQ(grid.SlotText(0), "Medium Laser (R)");
    grid.RefreshCrit(0);
    EXPECT_EQ(grid.SlotText(0), "Large Laser (R)");

    // While refreshing is off nothing changes the captions.
    grid.RefreshStatus(false);
    grid.SetSlotText(0, "PPC");
    grid.RefreshCrits();
    grid.RefreshCrit(0);
    EXPECT_EQ(grid.SlotText(0), "Large Laser (R)");
    grid.RefreshStatus(true);
    grid.RefreshCrits();
    EXPECT_EQ(grid.SlotText(0), "PPC (R)");
}

TEST(MechCritLocation, ChangeNotificationsAndChangedMark) {
    MechCritLocation grid(0, 3);
    std::vector<std::pair<CritGridEvent, int>> events;
    // Only the slot and bracket notifications count here; label, caption and layout
    // notifications are the painting tests' subject.
    grid.SetChangeHandler([&](CritGridEvent e, int i) {
        if (e == CritGridEvent::SlotsRefreshed || e == CritGridEvent::SlotRefreshed ||
            e == CritGridEvent::BracketsChanged || e == CritGridEvent::SlotCountChanged)
            events.emplace_back(e, i);
    });
    EXPECT_FALSE(grid.IsChanged());

    grid.ChangeCrit("A", 1, false, true, false, true, false, "cA0");
    EXPECT_TRUE(grid.IsChanged());
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0], std::make_pair(CritGridEvent::BracketsChanged, 1));

    grid.RefreshCrits(true);
    EXPECT_FALSE(grid.IsChanged());
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].first, CritGridEvent::SlotsRefreshed);
    EXPECT_EQ(events[2].first, CritGridEvent::BracketsChanged);

    grid.SlotArmored(1, true);
    EXPECT_TRUE(grid.IsChanged());

    events.clear();
    grid.RefreshStatus(false);
    grid.ChangeCrit("B", 2, false, true, false, true, false, "cB0");
    grid.RefreshCrits(true);
    EXPECT_TRUE(events.empty());

    grid.AddCrit("C", 3, false, true, false, true, false, "cC0");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].first, CritGridEvent::SlotCountChanged);
}

TEST(MechCritLocation, SetMaxSlotsKeepsAtLeastOne) {
    MechCritLocation grid(0, 12);
    grid.SetMaxSlots(0);
    EXPECT_EQ(grid.MaxSlots(), 1);
    EXPECT_EQ(grid.UpperBound(), 11);  // the slot array is not touched
    grid.SetMaxSlots(6);
    EXPECT_EQ(grid.MaxSlots(), 6);
}
