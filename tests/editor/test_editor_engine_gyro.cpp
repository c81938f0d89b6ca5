// The engine and the gyro through their combos: the slots each type lays, what they send
// back to the lists, the refusals that re-lay the previous component, the walking maximum,
// the slot test of movable items and the standard gyro of a reset.

#include "SetupRulesFixture.h"
#include "support/EditorModelAccess.h"

namespace {

class EngineGyroTest : public SetupRulesTest {
protected:
    // The slots of a grid whose stored text is `text` and whose item id is `id`.
    QList<int> slotsOf(int loc, const QString& text, const QString& id) {
        QList<int> out;
        for (int i = 0; i < grid(loc).SlotCount(); ++i) {
            const LocCriticalSlot* s = grid(loc).SlotAt(i);
            if (s && s->IsActive && s->IsLocked && s->Text == text && s->ItemID == id) out.append(i);
        }
        return out;
    }
    QList<int> engineSlots(int loc) { return slotsOf(loc, gGetEngineItemName(mech().EngineType()), "cEng"); }
    // Every engine slot of a location, whatever its text.
    int anyEngineSlots(int loc) { return grid(loc).GetItemTypeCritCount("cEng"); }
    bool isEmpty(int loc, int slot) {
        const LocCriticalSlot* s = grid(loc).SlotAt(slot);
        return s && !s->IsActive && !s->IsLocked && s->Text == kRollAgain && s->ItemID == kNoItemID;
    }
    // Locks all but `keep` slots of a grid with fixed parts.
    void lockAllBut(int loc, int keep) {
        for (int i = keep; i < grid(loc).SlotCount(); ++i) lockSlot(loc, i);
    }
};

const QList<int> kEngineCT{0, 1, 2, 7, 8, 9};
const QList<int> kLargeEngineCT{0, 1, 2, 7, 8, 9, 10, 11};

TEST_F(EngineGyroTest, EachEngineTypeLaysItsSlots) {
    struct Case {
        const char* techBase;
        const char* engine;
        QList<int> sides;
        QList<int> center;
    };
    const Case cases[] = {
        {"Inner Sphere", "Fusion XL", {0, 1, 2}, kEngineCT},
        {"Inner Sphere", "Fusion XXL", {0, 1, 2, 3, 4, 5}, kEngineCT},
        {"Inner Sphere", "Large Fusion", {}, kLargeEngineCT},
        {"Inner Sphere", "Large Fusion XL", {0, 1, 2}, kLargeEngineCT},
        {"Inner Sphere", "Compact", {}, {0, 1, 2}},
        {"Inner Sphere", "Light", {0, 1}, kEngineCT},
        {"Inner Sphere", "Large ICE", {}, kLargeEngineCT},
        {"Clan", "Fusion XL", {0, 1}, kEngineCT},
        {"Clan", "Large Fusion XXL", {0, 1, 2, 3}, kLargeEngineCT},
        {"Mixed (IS Chassis)", "(C) Fusion XL", {0, 1}, kEngineCT},
        {"Mixed (IS Chassis)", "(C) Large Fusion XXL", {0, 1, 2, 3}, kLargeEngineCT},
    };
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, c.techBase)) << c.techBase;
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3")) << c.engine;
        ed.SetSaved(true);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, c.engine)) << c.techBase << " " << c.engine;
        EXPECT_EQ(gGetEngineName(mech().EngineType()), c.engine);
        EXPECT_EQ(engineSlots(1), c.sides) << c.engine;
        EXPECT_EQ(engineSlots(4), c.sides) << c.engine;
        EXPECT_EQ(engineSlots(6), c.center) << c.engine;
        // Nothing of the old engine is left anywhere.
        EXPECT_EQ(anyEngineSlots(1) + anyEngineSlots(4) + anyEngineSlots(6),
                  2 * c.sides.size() + c.center.size())
            << c.engine;
        EXPECT_FALSE(ed.IsSaved()) << c.engine;
        EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
    }
}

TEST_F(EngineGyroTest, UnlockedItemsInTheWayGoBackAndLockedSlotsArePassed) {
    // A weapon in a side torso and a generic item in centre torso slot 10 are sent back to
    // their lists.
    const int weapon = findWeapon(true, 1);
    ASSERT_GE(weapon, 0);
    placeWeapon(weapon, 1, 1);
    place(6, 10, "cTSM1", "Triple Strength Myomer");
    ASSERT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 0);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Large Fusion XL"));
    EXPECT_EQ(waiting("cTSM"), 1);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
    EXPECT_EQ(engineSlots(1), QList<int>({0, 1, 2}));
    EXPECT_EQ(engineSlots(6), kLargeEngineCT);

    // Back to "Fusion": the side torsos get empty slots, not the items they held.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion"));
    for (int loc : {1, 4})
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(isEmpty(loc, i)) << loc << ":" << i;
    EXPECT_TRUE(isEmpty(6, 10));
    EXPECT_TRUE(isEmpty(6, 11));
    EXPECT_EQ(engineSlots(6), kEngineCT);

    // A locked slot at the top of a side torso is passed over.
    lockSlot(1, 0, "Life Support");
    lockSlot(4, 0, "Life Support");
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL"));
    EXPECT_EQ(engineSlots(1), QList<int>({1, 2, 3}));
    EXPECT_EQ(engineSlots(4), QList<int>({1, 2, 3}));
    EXPECT_EQ(grid(1).SlotAt(0)->Text, "Life Support");
}

TEST_F(EngineGyroTest, AnEngineWithoutRoomIsRefusedAndThePreviousEngineIsLaidAgain) {
    struct Case {
        const char* name;
        int lockedLoc;    // the side torso left with two unlocked slots (-1: none)
        bool lockCenter;  // centre torso slot 11 locked: seven unlocked slots for the engine
        const char* engine;
    };
    const Case cases[] = {
        {"right torso too small", 4, false, "Fusion XL"},
        {"left torso too small", 1, false, "Fusion XL"},
        {"centre torso too small", -1, true, "Large Fusion"},
    };
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        if (c.lockedLoc >= 0) lockAllBut(c.lockedLoc, 2);
        if (c.lockCenter) lockSlot(6, 11);
        const auto snapshot = [&](int loc) {
            QStringList t;
            for (int i = 0; i < grid(loc).SlotCount(); ++i)
                t << grid(loc).SlotAt(i)->Text + "/" + grid(loc).SlotItemID(i);
            return t;
        };
        const QStringList lt = snapshot(1), rt = snapshot(4), ct = snapshot(6);
        ed.SetSaved(true);
        ui.services.shown.clear();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, c.engine)) << c.name;
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name << shownTexts();
        EXPECT_EQ(lastTitle(), "Unable to install system");
        EXPECT_EQ(lastText(), QString("There was not enough room to allocate a ") + c.engine +
                                  " engine, reverting back to a Fusion engine.");
        EXPECT_EQ(ui.services.shown.last().message.icon, MsgIcon::Critical);
        EXPECT_EQ(ed.Setup().cmboEngType.Text(), "Fusion") << c.name;
        EXPECT_EQ(mech().EngineType(), 0) << c.name;
        EXPECT_EQ(engineSlots(6), kEngineCT) << c.name;
        EXPECT_EQ(snapshot(1), lt) << c.name;
        EXPECT_EQ(snapshot(4), rt) << c.name;
        EXPECT_EQ(snapshot(6), ct) << c.name;
        // The repeated handler ran the whole change back, the refresh included.
        EXPECT_FALSE(ed.IsSaved()) << c.name;
    }
}

TEST_F(EngineGyroTest, TheSameEngineChangesNothing) {
    ed.SetSaved(true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion"));
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_EQ(engineSlots(6), kEngineCT);
    // An engine set from code runs no handler.
    const int xl = ed.Setup().cmboEngType.items.indexOf("Fusion XL");
    ASSERT_GE(xl, 0);
    EditorModelAccess::Setup(ed).cmboEngType.Show(xl);
    EXPECT_EQ(mech().EngineType(), 0);
    EXPECT_TRUE(engineSlots(1).isEmpty());
    EXPECT_TRUE(ed.IsSaved());
}

TEST_F(EngineGyroTest, LargestEngineRatingAndTheWalkingMaximum) {
    for (int type = 0; type <= 13; ++type) {
        const bool large = type == 3 || type == 4 || type == 5 || type == 12;
        EXPECT_EQ(CoreSubject::MaxEngineRating(type), large ? 500 : 400) << type;
    }
    // 20 tons: "Large Fusion" allows 25, "Fusion" 20; the walking value is kept below it.
    ed.SetValue(ed.Setup().spinWalking, 18);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Large Fusion"));
    EXPECT_EQ(ed.Setup().spinWalking.max, 25);
    EXPECT_EQ(mech().Walking(), 18);
    ed.SetValue(ed.Setup().spinWalking, 24);
    // Back to a smaller engine: the walking value follows the lower maximum.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL"));
    EXPECT_EQ(ed.Setup().spinWalking.max, 20);
    EXPECT_EQ(ed.Setup().spinWalking.value, 20);
    EXPECT_EQ(mech().Walking(), 20);
    // 30 tons, mixed tech: "(C) Large Fusion XL" is not a large rating: Int(400 / 30) = 13.
    ed.NewDesign();
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechBase, "Mixed (IS Chassis)"));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "30"));
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "(C) Large Fusion XL"));
    EXPECT_EQ(ed.Setup().spinWalking.max, 13);
}

TEST_F(EngineGyroTest, AnInternalCombustionEngineRefreshesTheChoices) {
    ed.SetValue(ed.Setup().spinWalking, 3);
    ed.SetValue(ed.Setup().spinJumping, 2);
    ASSERT_EQ(mech().Jumping(), 2);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "ICE"));
    EXPECT_TRUE(mech().IsLowtech());
    EXPECT_FALSE(ed.Setup().spinJumping.visible);
    EXPECT_EQ(mech().Jumping(), 0);
    EXPECT_EQ(placedSlots("cJJ") + waiting("cJJ"), 0);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion"));
    EXPECT_TRUE(ed.Setup().spinJumping.visible);
    EXPECT_EQ(ed.Setup().cmboEngType.Text(), "Fusion");
}

TEST_F(EngineGyroTest, SlotMovable) {
    place(1, 0, "cHS1", "Heat Sink");
    lockSlot(1, 5);
    struct Case {
        int loc, slot;
        bool movable;
    };
    const Case cases[] = {{1, 0, true},  {1, 1, false},  // an empty slot
                          {6, 0, false},                 // the engine
                          {6, 3, false},                 // the gyro
                          {7, 2, false},                 // a fixed part
                          {1, 5, false},                 // a fixed part, locked
                          {1, 99, false}};               // outside the grid
    for (const Case& c : cases)
        EXPECT_EQ(ed.Core().TSlotMovable(c.loc, c.slot), c.movable) << c.loc << ":" << c.slot;
}

TEST_F(EngineGyroTest, EachGyroTypeLaysItsSlots) {
    struct Case {
        const char* gyro;
        QString text;
        QList<int> taken;
    };
    const Case cases[] = {{"Compact", "Compact Gyro", {3, 4}},
                          {"Heavy-Duty", "Heavy-Duty Gyro", {3, 4, 5, 6}},
                          {"Extra-Light", "XL-Gyro", {3, 4, 5, 6, 10, 11}},
                          {"Standard", "Gyro", {3, 4, 5, 6}}};
    for (const Case& c : cases) {
        place(6, 11, "cHS9", "Heat Sink");
        const int before = waiting("cHS");
        ed.SetSaved(true);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, c.gyro));
        EXPECT_EQ(gGetGyroName(mech().GyroType()), c.gyro);
        EXPECT_EQ(slotsOf(6, c.text, "cG"), c.taken) << c.gyro;
        EXPECT_EQ(grid(6).GetItemTypeCritCount("cG"), c.taken.size()) << c.gyro;
        // Only the extra-light gyro reaches slot 11; its item then went back to its row.
        EXPECT_EQ(waiting("cHS"), before + (c.taken.contains(11) ? 1 : 0)) << c.gyro;
        EXPECT_EQ(engineSlots(6), kEngineCT);
        EXPECT_FALSE(ed.IsSaved());
        grid(6).ChangeCrit(kRollAgain, 11, false, false, false, false, false, kNoItemID);
        if (QString(c.gyro) == "Compact") {
            EXPECT_TRUE(isEmpty(6, 5));
            EXPECT_TRUE(isEmpty(6, 6));
        }
    }
    ed.SetSaved(true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Standard"));
    EXPECT_TRUE(ed.IsSaved());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EngineGyroTest, AGyroWithoutRoomIsRefusedAndThePreviousGyroIsLaidAgain) {
    struct Case {
        const char* from;
        const char* engine;
        QString fromText;
        QList<int> fromSlots;
    };
    const Case cases[] = {{"Standard", "Large Fusion", "Gyro", {3, 4, 5, 6}},
                          {"Compact", "Large Fusion", "Compact Gyro", {3, 4}}};
    for (const Case& c : cases) {
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, c.engine));
        ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, c.from));
        ed.SetSaved(true);
        ui.services.shown.clear();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Extra-Light"));
        ASSERT_EQ(ui.services.shown.size(), 1) << shownTexts();
        EXPECT_EQ(lastTitle(), "Unable to install system");
        EXPECT_EQ(lastText(),
                  QString("There are not enough free crits in the center torso to mount a Extra-Light "
                          "gyro, reverting back to a ") +
                      c.from + " gyro.");
        EXPECT_EQ(ed.Setup().cmboGyroType.Text(), c.from);
        EXPECT_EQ(gGetGyroName(mech().GyroType()), c.from);
        EXPECT_EQ(slotsOf(6, c.fromText, "cG"), c.fromSlots) << c.from;
        EXPECT_EQ(grid(6).GetItemTypeCritCount("cG"), c.fromSlots.size());
        EXPECT_EQ(engineSlots(6), kLargeEngineCT);
        EXPECT_FALSE(ed.IsSaved());
    }
}

TEST_F(EngineGyroTest, ResetGyroLaysTheStandardGyro) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact"));
    place(6, 5, "cHS1", "Heat Sink");
    const int before = waiting("cHS");
    ed.SetIsBusy(true);
    ed.Core().ResetGyro();
    ed.SetIsBusy(false);
    EXPECT_EQ(mech().GyroType(), 0);
    EXPECT_EQ(ed.Setup().cmboGyroType.Text(), "Standard");
    EXPECT_EQ(slotsOf(6, "Gyro", "cG"), QList<int>({3, 4, 5, 6}));
    EXPECT_EQ(waiting("cHS"), before + 1);
}

TEST_F(EngineGyroTest, ResetGyroNeverWritesOverALockedPart) {
    // Only two unlocked centre-torso slots once the gyro has gone: two gyro slots, and the
    // parts in the other slots stay.
    lockSlot(6, 5, "Part A");
    lockSlot(6, 6, "Part B");
    lockSlot(6, 10, "Part C");
    lockSlot(6, 11, "Part D");
    ed.SetIsBusy(true);
    ed.Core().ResetGyro();
    ed.SetIsBusy(false);
    EXPECT_EQ(slotsOf(6, "Gyro", "cG"), QList<int>({3, 4}));
    EXPECT_EQ(grid(6).SlotAt(5)->Text, "Part A");
    EXPECT_EQ(grid(6).SlotAt(6)->Text, "Part B");
    EXPECT_EQ(grid(6).SlotAt(10)->Text, "Part C");
    EXPECT_EQ(grid(6).SlotAt(11)->Text, "Part D");
    EXPECT_EQ(engineSlots(6), kEngineCT);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EngineGyroTest, ARefusalWithThePreviousTypeNoLongerListedStillLaysItAgain) {
    // A design holding an engine and a gyro that the lists do not offer (as a file's
    // components beyond its rules level can): a refusal cannot go back through the combo,
    // and the previous components are laid again all the same.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Large Fusion"));
    EditorModelAccess::Setup(ed).cmboEngType.items.removeAll("Large Fusion");
    lockAllBut(4, 2);

    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL"));
    EXPECT_EQ(lastText(),
              "There was not enough room to allocate a Fusion XL engine, reverting back to a Large "
              "Fusion engine.");
    EXPECT_EQ(mech().EngineType(), 3);
    EXPECT_EQ(engineSlots(6), kLargeEngineCT);
    EXPECT_TRUE(engineSlots(1).isEmpty());

    ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Compact"));
    EditorModelAccess::Setup(ed).cmboGyroType.items.removeAll("Compact");
    ASSERT_TRUE(choose(ed, ed.Setup().cmboGyroType, "Extra-Light"));
    EXPECT_EQ(lastText(),
              "There are not enough free crits in the center torso to mount a Extra-Light gyro, "
              "reverting back to a Compact gyro.");
    EXPECT_EQ(mech().GyroType(), 1);
    EXPECT_EQ(slotsOf(6, "Compact Gyro", "cG"), QList<int>({3, 4}));
    EXPECT_EQ(ui.services.shown.size(), 2);
}

TEST_F(EngineGyroTest, AnEngineChangeTakesASuperchargerOffATorsoWithoutEngine) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion XL"));
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboSuperchargerLoc, "LT"));
    ASSERT_EQ(grid(1).GetItemTypeCritCount("cSC"), 1);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboEngType, "Fusion"));
    EXPECT_FALSE(mech().Supercharger());
    EXPECT_FALSE(ed.Setup().CBoxSupercharger.value);
    EXPECT_EQ(grid(1).GetItemTypeCritCount("cSC"), 0);
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

}  // namespace
