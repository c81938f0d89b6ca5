// Tonnage, walking and jumping through their controls, the slot rule by tonnage and its
// refusals, and the walking maximum.

#include "SetupRulesFixture.h"
#include "rules/ConstructionTables.h"

namespace {
// EditorMovementTest runs on the setup-rules fixture, which supplies ed, mech(), grid(), row(),
// waiting() and the choose helper used below.
class EditorMovementTest : public SetupRulesTest {
protected:
    // lengths() returns the slot counts of locations 0 to 7 in index order (LA LT LL RL RT RA CT
    // HD), so a whole layout can be compared with a single array.
    std::array<int, 8> lengths() {
        std::array<int, 8> out{};
        for (int loc = 0; loc < 8; ++loc) out[loc] = grid(loc).SlotCount();
        return out;
    }
};

// The headless walk through the setup controls of a 20-ton level-3 design.
TEST_F(EditorMovementTest, TheSetupControlsDriveTheDesignAndTheStatusBar) {
    // At 50 tons the walking maximum is 400 / 50 = 8, and eight heat sinks are still waiting for
    // slots while the walking MP is unchanged.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    EXPECT_EQ(mech().Tonnage(), 50);
    EXPECT_EQ(ed.Setup().lblWeightClass.caption, "Medium Mech");
    EXPECT_EQ(ed.Setup().spinWalking.max, 8);
    ASSERT_NE(row("cHS"), nullptr);
    EXPECT_EQ(row("cHS")->count, 8);

    // Walking 5 at 50 tons gives running 8 (5 × 1.5 = 7.5, rounded up), and per the test's own
    // note the 250 engine holds all ten heat sinks, so the heat sink row goes away.
    ed.SetValue(ed.Setup().spinWalking, 5);
    EXPECT_EQ(mech().Walking(), 5);
    EXPECT_EQ(ed.Setup().lblRunning.caption, "8");
    EXPECT_EQ(row("cHS"), nullptr);  // a 250 engine holds all ten

    // Twelve heat sinks against the ten the engine holds leave a row of 2 waiting, and the 2 tons
    // shown in the caption.
    ed.SetValue(ed.Setup().spinHS, 12);
    ASSERT_NE(row("cHS"), nullptr);
    EXPECT_EQ(*row("cHS"), (UnallocatedItemRow{2, "Heat Sink", 1, "cHS"}));
    EXPECT_EQ(ed.Setup().lblNumHS.caption, "12");
    EXPECT_DOUBLE_EQ(mech().HSTonnage(), 2.0);
    EXPECT_EQ(ed.Setup().lblHSTonnage.caption, "at 2 tons");

    // Five standard jets cost 2.5 tons at 50 tons, half a ton each; the free-slot caption shows
    // 47, with 40 in brackets.
    ed.SetValue(ed.Setup().spinJumping, 5);
    EXPECT_EQ(mech().Jumping(), 5);
    ASSERT_NE(row("cJJ"), nullptr);
    EXPECT_EQ(*row("cJJ"), (UnallocatedItemRow{5, "Jump Jet", 1, "cJJ"}));
    EXPECT_DOUBLE_EQ(mech().JumpJetTonnage(), 2.5);
    EXPECT_TRUE(ed.History().JumpRowVisible());
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 47 (40) ");

    // At 50 tons the slot rule takes one slot each from locations 0, 1, 4 and 5, so both free
    // counts drop by 4, to 43 and 36.
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    EXPECT_TRUE(mech().LimitCrits());
    for (int loc : {0, 1, 4, 5}) EXPECT_EQ(grid(loc).SlotCount(), 11) << loc;
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 43 (36) ");
    EXPECT_FALSE(ed.IsSaved());

    // Improved jets take 2 slots each, so the five jets need 5 more slots (36 to 31) and twice the
    // tonnage, and the jumping maximum rises to the running MP of 8.
    ed.SetValue(ed.Setup().CBoxImpJJs, true);
    EXPECT_EQ(mech().JumpJetType(), 1);
    EXPECT_EQ(*row("cJJ"), (UnallocatedItemRow{5, "Improved Jump Jet", 2, "cJJ"}));
    EXPECT_DOUBLE_EQ(mech().JumpJetTonnage(), 5.0);
    EXPECT_EQ(ed.Setup().spinJumping.max, 8);
    EXPECT_EQ(ed.Status().Text("colFreeSlots"), "Crits Free: 43 (31) ");

    // With walking 5, MASC shows a sprint of 10, and MASC with the supercharger together shows 12.
    ed.SetValue(ed.Setup().CBoxMASC, true);
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5 [10]");
    ed.SetValue(ed.Setup().CBoxSupercharger, true);
    EXPECT_EQ(ed.Setup().lblWalking.caption, "5 [12]");
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorMovementTest, WalkingMaximumFollowsTheLargestEngineRating) {
    struct Case {
        qint16 engine;
        const char* tonnage;
        int max;
    };
    // Maxima traced from the table: 400 / 100 = 4, 500 / 20 = 25, 400 / 30 = 13 (rounded down),
    // 500 / 25 = 20, 500 / 100 = 5. Depending on the engine type, the largest rating is 400 or
    // 500.
    const Case cases[] = {{0, "100", 4}, {3, "20", 25}, {9, "30", 13}, {12, "25", 20}, {4, "100", 5}};
    for (const Case& c : cases) {
        mech().SetEngineType(c.engine);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, c.tonnage));
        EXPECT_EQ(ed.Setup().spinWalking.max, c.max) << c.engine << " " << c.tonnage;
    }
}

// A lowered maximum takes the up-down's value with it, and the design follows the value.
TEST_F(EditorMovementTest, LoweredMaximumsClampWalkingAndJumpingAndTheDesignFollows) {
    // 50 tons allows walking and jumping 8; the move to 100 tons below lowers the maximum to 4,
    // clamps both values to it, and leaves four jets waiting instead of eight.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "50"));
    ed.SetValue(ed.Setup().spinWalking, 8);
    ed.SetValue(ed.Setup().spinJumping, 8);
    EXPECT_EQ(waiting("cJJ"), 8);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "100"));
    EXPECT_EQ(ed.Setup().spinWalking.max, 4);
    EXPECT_EQ(ed.Setup().spinWalking.value, 4);
    EXPECT_EQ(mech().Walking(), 4);
    EXPECT_EQ(ed.Setup().lblRunning.caption, "6");
    EXPECT_EQ(ed.Setup().spinJumping.max, 4);
    EXPECT_EQ(mech().Jumping(), 4);
    EXPECT_EQ(waiting("cJJ"), 4);

    // Improved jets may jump the running points; back to standard jets the jump value
    // falls to the walking points.
    ed.SetValue(ed.Setup().CBoxImpJJs, true);
    // With improved jets the jumping maximum is the running MP, 6 for walking 4; unticking them
    // lowers the maximum to 4 and brings back a plain Jump Jet row of 4.
    EXPECT_EQ(ed.Setup().spinJumping.max, 6);
    ed.SetValue(ed.Setup().spinJumping, 6);
    ed.SetValue(ed.Setup().CBoxImpJJs, false);
    EXPECT_EQ(ed.Setup().spinJumping.max, 4);
    EXPECT_EQ(mech().Jumping(), 4);
    EXPECT_EQ(*row("cJJ"), (UnallocatedItemRow{4, "Jump Jet", 1, "cJJ"}));
}

TEST_F(EditorMovementTest, TonnageChangesUnderTheSlotRuleMoveTheGridEnds) {
    struct Case {
        const char* from;
        const char* to;
        std::array<int, 8> lengths;  // by location: LA LT LL RL RT RA CT HD
    };
    // From the rows: 15 tons keeps 9, 9, 5 slots in the arms, side torsos and legs, and 20 or 35
    // tons keeps 10, 10, 6. 60 tons takes one slot off the arms only, and 80 tons takes nothing.
    const Case cases[] = {
        {"20", "15", {9, 9, 5, 5, 9, 9, 12, 6}},
        {"15", "20", {10, 10, 6, 6, 10, 10, 12, 6}},
        {"40", "60", {11, 12, 6, 6, 12, 11, 12, 6}},
        {"20", "35", {10, 10, 6, 6, 10, 10, 12, 6}},
        {"75", "80", {12, 12, 6, 6, 12, 12, 12, 6}},
    };
    for (const Case& c : cases) {
        // The rule is unticked before moving to the start tonnage, so that tonnage is reached with
        // full grids; ticking it there and then changing tonnage tests the move of the grid ends
        // alone.
        ed.SetValue(ed.Setup().CBoxLimitCrits, false);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, c.from));
        ed.SetValue(ed.Setup().CBoxLimitCrits, true);
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, c.to));
        EXPECT_EQ(mech().Tonnage(), QString(c.to).toInt());
        EXPECT_EQ(lengths(), c.lengths) << c.from << " -> " << c.to;
    }
    // Unticking gives every slot back.
    ed.SetValue(ed.Setup().CBoxLimitCrits, false);
    // Unticking brings every location back to its full length: 12 slots for the arms, side torsos
    // and centre torso, 6 for the legs and head.
    EXPECT_EQ(lengths(), (std::array<int, 8>{12, 12, 6, 6, 12, 12, 12, 6}));
    EXPECT_FALSE(mech().LimitCrits());
    EXPECT_TRUE(ui.services.shown.isEmpty()) << shownTexts();
}

TEST_F(EditorMovementTest, AnItemInAGoingSlotReturnsToItsRow) {
    ed.SetValue(ed.Setup().spinHS, 11);
    const int before = waiting("cHS");
    // Slot 11 of location 5 is past the 10 slots the rule leaves in that location at this tonnage,
    // so ticking the rule sends the heat sink back and the waiting count rises by one.
    place(5, 11, "cHS1", "Heat Sink");
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    EXPECT_EQ(grid(5).SlotCount(), 10);
    EXPECT_EQ(placedSlots("cHS"), 0);
    EXPECT_EQ(waiting("cHS"), before + 1);
}

TEST_F(EditorMovementTest, AWeaponInAGoingSlotBecomesUnplaced) {
    std::optional<MountedWeapon> fetched;
    const int index = findWeapon(true, 1);
    ASSERT_GE(index, 0);
    // Slot 11 of location 1 is cut by the rule too; afterwards the weapon reads as not allocated
    // and is the only entry of the unplaced list.
    const qint16 id = placeWeapon(index, 1, 11);
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    ASSERT_TRUE((fetched = mech().WeaponByInstance(id)));
    EXPECT_FALSE(fetched->Allocated);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Count(), 1);
    EXPECT_EQ(ed.Crits().lboxUnallocatedEQ.Data(0), id);
}

// Every refusal of the tonnage combo and of the slot box: the message, the control put
// back, the design and the grids as they were.
TEST_F(EditorMovementTest, RefusalsPutTheControlBackAndKeepTheDesign) {
    struct Case {
        const char* name;
        // prepare brings the design into the state that makes the move to the target tonnage fail;
        // text and title are the expected message.
        std::function<void(DesignEditor&)> prepare;
        const char* to;
        QString text;
        const char* title;
    };
    // 20 to 15 tons: one slot more off each arm, side torso and leg (3, 3, 1 against 2, 2, 0).
    const QString limit20to15 =
        "Unable to limit the critical slots for this mech.\r\n\r\nA mech of 15 tons has the following number "
        "of critical slots subtracted from the normal number:\r\n\r\n\tArms: 1\r\n\tTorsos: 1\r\n\tLegs: "
        "1\r\n\r\nThese critical slots are removed from the end of the list.";
    const Case cases[] = {
        {"LAM over 55", [](DesignEditor& e) { e.CurrentMech().Fields().IsLAM = true; }, "60",
         "LAMs cannot be over 55 tons.", "Unable to change tonnage"},
        {"console below 60",
         [](DesignEditor& e) { e.CurrentMech().SetCockpitType(1); },
         "55", "Command Consoles can only be mounted on heavy or assault mechs.", "Unable to change tonnage"},
        {"locked last arm slot",
         [](DesignEditor& e) {
             e.SetValue(e.Setup().CBoxLimitCrits, true);
             // The case name calls this slot locked; slot 9 is the last one location 0 keeps under
             // the rule at 20 tons and the first one the move to 15 tons would cut.
             e.Slots(0).ChangeCrit("Base Item", 9, false, false, true, true, false, "cHS1");
         },
         "15", limit20to15, "Unable to change tonnage"},
    };
    for (const Case& c : cases) {
        // Each case on a new design at level 3.
        ed.NewDesign();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTechLevel, "3"));
        // The console case first moves the design up to 60 tons, so the choice of 55 below is a
        // move under 60.
        if (std::string(c.name) == "console below 60") {
            ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "60"));
        }
        c.prepare(ed);
        ui.services.shown.clear();
        // Tonnage and grid lengths are taken after prepare, so a refusal must leave both exactly
        // as they are now.
        const qint16 tonnage = mech().Tonnage();
        const auto before = lengths();
        ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, c.to)) << c.name;
        ASSERT_EQ(ui.services.shown.size(), 1) << c.name << shownTexts();
        EXPECT_EQ(lastText(), c.text) << c.name;
        EXPECT_EQ(lastTitle(), c.title) << c.name;
        EXPECT_EQ(ui.services.shown.last().message.icon, MsgIcon::Critical);
        EXPECT_EQ(mech().Tonnage(), tonnage) << c.name;
        // The combo's text must show the kept tonnage again, not the refused choice.
        EXPECT_EQ(ed.Setup().cmboTonnage.Text(), QString::number(tonnage)) << c.name;
        EXPECT_EQ(lengths(), before) << c.name;
    }
}

TEST_F(EditorMovementTest, SlotLimitMessageListsTheThreeCounts) {
    // The arguments are read back as tonnage, then arm, torso and leg counts, in the order the
    // message lists them.
    EXPECT_EQ(MovementSubject::SlotLimitMessage(15, 3, 2, 1),
              "Unable to limit the critical slots for this mech.\r\n\r\nA mech of 15 tons has the following number "
              "of critical slots subtracted from the normal number:\r\n\r\n\tArms: 3\r\n\tTorsos: 2\r\n\tLegs: "
              "1\r\n\r\nThese critical slots are removed from the end of the list.");
}

TEST_F(EditorMovementTest, TickingTheSlotRuleOverALockedSlotIsRefused) {
    // Slot 11 of location 4 is one of the two the rule takes off that location at 20 tons, so
    // ticking is refused; the saved flag set just before stays set because nothing changed.
    lockSlot(4, 11);
    ed.SetSaved(true);
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    ASSERT_EQ(ui.services.shown.size(), 1);
    EXPECT_EQ(lastText(),
              "Unable to limit the critical slots for this mech.\r\n\r\nA mech of 20 tons has the following number "
              "of critical slots subtracted from the normal number:\r\n\r\n\tArms: 2\r\n\tTorsos: 2\r\n\tLegs: "
              "0\r\n\r\nThese critical slots are removed from the end of the list.");
    EXPECT_EQ(lastTitle(), "Unable to limit crits");
    EXPECT_FALSE(ed.Setup().CBoxLimitCrits.value);
    EXPECT_FALSE(mech().LimitCrits());
    EXPECT_EQ(grid(4).SlotCount(), 12);
    EXPECT_TRUE(ed.IsSaved());
    // At 80 tons nothing is taken: ticking only sets the rule.
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "80"));
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    EXPECT_TRUE(mech().LimitCrits());
    EXPECT_EQ(grid(4).SlotCount(), 12);
}

TEST_F(EditorMovementTest, RestoreLimitedSlotsGivesBackTheCurrentTonnagesSlots) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "15"));
    ed.SetValue(ed.Setup().CBoxLimitCrits, true);
    EXPECT_EQ(grid(0).SlotCount(), 9);
    EXPECT_EQ(grid(2).SlotCount(), 5);
    // At 15 tons the rule left 9 and 5 slots; the restore brings back 12 and 6, and a restored
    // slot reads Roll Again.
    ed.Movement().RestoreLimitedSlots();
    EXPECT_EQ(grid(0).SlotCount(), 12);
    EXPECT_EQ(grid(2).SlotCount(), 6);
    EXPECT_EQ(grid(2).SlotAt(5)->Text, "Roll Again");
}

TEST_F(EditorMovementTest, ALighterTonnageCutsTheArmorBack) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "100"));
    // 60 points in location 0 is more than a 20-ton design allows there, so the move cuts it back;
    // the 9 points in location 7 stay.
    mech().SetArmor(0, 60);
    mech().SetArmor(7, 9);
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "20"));
    EXPECT_LT(mech().GetArmor(0), 60);
    EXPECT_EQ(ed.Armor().lblArmorLoc[0].caption, QString::number(mech().GetArmor(0)));
    EXPECT_EQ(mech().GetArmor(7), 9);
}

// The grids follow the slot rule: the slots it takes off or gives back leave or join every
// grid they belong to, each such grid repainted once, the others not at all.
TEST_F(EditorMovementTest, GridsShowTheSlotsTheSlotRuleLeft) {
    ASSERT_TRUE(choose(ed, ed.Setup().cmboTonnage, "15"));
    // The arguments are the action, the grids that must be repainted, and the location, slot and
    // text checks; at 15 tons the last kept slot of location 0 is slot 8.
    expectGridsFollow([&] { ed.SetValue(ed.Setup().CBoxLimitCrits, true); }, {0, 1, 2, 3, 4, 5},
                      {{0, 8, "Roll Again"}});
    EXPECT_EQ(ed.CritLocation(0).MaxSlots(), 9);
    // Unticking brings back the last slots, slot 11 in locations 0 and 4 and slot 5 in location 2,
    // each showing Roll Again.
    expectGridsFollow([&] { ed.SetValue(ed.Setup().CBoxLimitCrits, false); }, {0, 1, 2, 3, 4, 5},
                      {{0, 11, "Roll Again"}, {2, 5, "Roll Again"}, {4, 11, "Roll Again"}});
    EXPECT_EQ(ed.CritLocation(0).MaxSlots(), 12);
}

}  // namespace
