// Selecting a location, the scroll bar with the balance box, the keys and the double click.

#include "ArmorFixture.h"

namespace {

// Fixture that adds one helper for reading which location labels are drawn as selected.
class ArmorInputTest : public ArmorFixture {
protected:
    // Scans locations 0 to 10 in order, so the result is ascending, such as {0, 5}. The expected
    // vectors must be written in that order to compare equal.
    std::vector<int> YellowLabels() {
        std::vector<int> out;
        for (int loc = 0; loc < 11; ++loc)
            if (pane.LabelColor(loc) == ArmorPane::kSelectedLabelColor) out.push_back(loc);
        return out;
    }
};

TEST_F(ArmorInputTest, AClickSelectsALocationWithItsMirror) {
    // The values follow the order LA LT LL RL RT RA CT H LTR RTR CTR, as in the table comment of
    // the next test.
    SetArmor({7, 30, 0, 0, 0, 0, 50, 9, 10, 0, 12});
    struct Case {
        int location;
        bool balance;
        std::vector<int> yellow;
        int max;
        int value;
    };
    // The expected max is the location's cap on this 100-ton design: 34 for arms, 42 for side
    // torsos and rears, 62 for the centre, 9 for the head. The value is the armor already set
    // there. With balance on, a location and its mirror are both marked, for example 1 with 4 and
    // 8 with 9. Locations 6, 7 and 10 have no mirror.
    const Case cases[] = {
        {0, true, {0, 5}, 34, 7}, {1, true, {1, 4}, 42, 30}, {8, true, {8, 9}, 42, 10},
        {7, true, {7}, 9, 9},     {6, true, {6}, 62, 50},    {10, true, {10}, 62, 12},
        {0, false, {0}, 34, 7},   {1, false, {1}, 42, 30},
    };
    for (const Case& c : cases) {
        // Setting balance drops any earlier selection, so each click starts from nothing selected.
        pane.SetBalanceArmor(c.balance);
        pane.lblArmorLoc_Click(c.location);
        EXPECT_EQ(pane.SelectedArmorLoc(), c.location);
        EXPECT_EQ(YellowLabels(), c.yellow) << "location " << c.location << " balance " << c.balance;
        EXPECT_EQ(pane.ScrollMin(), 0);
        EXPECT_EQ(pane.ScrollMax(), c.max);
        EXPECT_EQ(pane.ScrollValue(), c.value);
    }
    // Selecting does not change the design.
    EXPECT_EQ(Armor(), (ArmorValues{7, 30, 0, 0, 0, 0, 50, 9, 10, 0, 12}));
}

// Each case sets one location through the bar and checks how its mirror and its front or rear
// partner follow under the shared cap.
TEST_F(ArmorInputTest, MovingTheBarSetsTheLocationItsPartnerAndMirror) {
    struct Case {
        const char* what;
        bool balance;
        int location;
        int value;
        ArmorValues before;
        ArmorValues after;
    };
    //                                              LA  LT  LL  RL  RT  RA  CT  H  LTR RTR CTR
    const Case cases[] = {
        {"an arm and its mirror",
         true,
         0,
         12,
         {0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0},
         {12, 0, 0, 0, 0, 12, 0, 0, 0, 0, 0}},
        {"a leg without balance",
         false,
         2,
         20,
         {0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0},
         {0, 0, 20, 5, 0, 0, 0, 0, 0, 0, 0}},
        {"a front pushes its rear down, the other side follows both faces",
         true,
         1,
         35,
         {0, 30, 0, 0, 3, 0, 0, 0, 10, 1, 0},
         {0, 35, 0, 0, 35, 0, 0, 0, 7, 7, 0}},
        {"a front within the shared cap leaves the rear alone",
         true,
         1,
         20,
         {0, 30, 0, 0, 3, 0, 0, 0, 10, 1, 0},
         {0, 20, 0, 0, 20, 0, 0, 0, 10, 10, 0}},
        {"a rear pushes its front down",
         true,
         9,
         12,
         {0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0},
         {0, 30, 0, 0, 30, 0, 0, 0, 12, 12, 0}},
        {"the centre rear pushes the centre front down",
         false,
         10,
         20,
         {0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 5},
         {0, 0, 0, 0, 0, 0, 42, 0, 0, 0, 20}},
        {"the head alone", true, 7, 6, {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 6, 0, 0, 0}},
    };
    // Worked case: with LT 30 and LTR 10, moving LT to 35 exceeds the cap of 42. The rear is cut
    // to 42 - 35 = 7, and balance copies both faces to RT 35 and RTR 7. Moving RTR to 12 against
    // RT 40 cuts RT to 30 in the same way.
    for (const Case& c : cases) {
        pane.SetBalanceArmor(c.balance);
        SetArmor(c.before);
        pane.lblArmorLoc_Click(c.location);
        // The counter is cleared after the click, so the check below counts only the refresh
        // caused by the bar move.
        tonnageRefreshes = 0;
        pane.SetScrollValue(c.value);
        EXPECT_EQ(Armor(), c.after) << c.what;
        ExpectCaptionsMatch();
        EXPECT_EQ(tonnageRefreshes, 1) << c.what;
        int total = 0;
        for (int v : c.after) total += v;
        EXPECT_EQ(mech().ArmorPoints(), total) << c.what;
        // Free points appear in parentheses only when positive. 307 is the 100-ton maximum.
        const QString free = mech().ArmorFree() > 0 ? QString(" (%1)").arg(mech().ArmorFree()) : QString();
        EXPECT_EQ(pane.TotalCaption(), QString("%1%2 of 307 total armor points carried").arg(total).arg(free))
            << c.what;
    }
}

// Reset clears the selection while the bar keeps the leg's range. A later move then snaps back to
// 0 and writes nothing.
TEST_F(ArmorInputTest, TheBarWithoutASelectionOnlyResets) {
    pane.lblArmorLoc_Click(2);
    pane.ResetArmorLocSelection();
    EXPECT_EQ(pane.ScrollValue(), 0);
    pane.SetScrollValue(10);  // the bar's Max is still the leg's
    EXPECT_EQ(pane.SelectedArmorLoc(), -1);
    EXPECT_EQ(pane.ScrollValue(), 0);
    EXPECT_EQ(mech().ArmorPoints(), 0);
}

// Turning balance off or on both clear the selection and the highlighted labels.
TEST_F(ArmorInputTest, TickingOrClearingBalanceDropsTheSelection) {
    pane.lblArmorLoc_Click(0);
    pane.SetBalanceArmor(false);
    EXPECT_EQ(pane.SelectedArmorLoc(), -1);
    EXPECT_TRUE(YellowLabels().empty());
    pane.lblArmorLoc_Click(0);
    pane.SetBalanceArmor(true);
    EXPECT_EQ(pane.SelectedArmorLoc(), -1);
}

TEST_F(ArmorInputTest, BarClicksSelectFrontOrRear) {
    struct Case {
        int bar;
        ArmorPane::Button button;
        int selected;
    };
    // A right click on a torso bar selects its rear: 1 gives 8, 4 gives 9, 6 gives 10. Bars
    // without a rear, such as 0 and 7, keep the front. The Other button selects nothing.
    const Case cases[] = {
        {1, ArmorPane::Button::Left, 1},  {1, ArmorPane::Button::Right, 8},
        {4, ArmorPane::Button::Right, 9}, {6, ArmorPane::Button::Right, 10},
        {6, ArmorPane::Button::Left, 6},  {0, ArmorPane::Button::Right, 0},
        {7, ArmorPane::Button::Right, 7}, {2, ArmorPane::Button::Other, -1},
    };
    for (const Case& c : cases) {
        pane.ResetArmorLocSelection();
        pane.picArmGraphVert_MouseUp(c.bar, c.button);
        EXPECT_EQ(pane.SelectedArmorLoc(), c.selected) << "bar " << c.bar;
    }
}

TEST_F(ArmorInputTest, KeysStepTheBarWithinItsLimits) {
    // 100 tons: the left torso's cap is 42; balance off so only the chosen face counts.
    pane.SetBalanceArmor(false);
    struct Case {
        int key;
        int before;
        int after;
    };
    // PageUp and PageDown step by 5, and the keypad keys step by 1. Each result is clamped to
    // 0..42, so 37 goes to 42 and 3 goes to 0. Key 65 is not handled and leaves 5.
    const Case cases[] = {
        {ArmorPane::kKeyPageUp, 40, 42}, {ArmorPane::kKeyPageUp, 37, 42},  {ArmorPane::kKeyPageUp, 10, 15},
        {ArmorPane::kKeyPageUp, 42, 42}, {ArmorPane::kKeyPageDown, 3, 0},  {ArmorPane::kKeyPageDown, 20, 15},
        {ArmorPane::kKeyPageDown, 0, 0}, {ArmorPane::kKeyPadPlus, 42, 42}, {ArmorPane::kKeyPadPlus, 41, 42},
        {ArmorPane::kKeyPadMinus, 0, 0}, {ArmorPane::kKeyPadMinus, 5, 4},  {65 /* A */, 5, 5},
    };
    for (const Case& c : cases) {
        // The design is reset before clicking, so the bar is loaded with `before`.
        SetArmor({0, c.before, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        pane.lblArmorLoc_Click(1);
        const bool handled = pane.Form_KeyDown(c.key);
        EXPECT_EQ(handled, c.key != 65);
        EXPECT_EQ(mech().GetArmor(1), c.after) << "key " << c.key << " at " << c.before;
        EXPECT_EQ(pane.ScrollValue(), c.after);
    }
}

TEST_F(ArmorInputTest, EveryPressActsOnce) {
    pane.lblArmorLoc_Click(7);
    // The head goes 0, 1, 2, 3, one point per call with nothing repeated.
    for (int press = 1; press <= 3; ++press) {
        EXPECT_TRUE(pane.Form_KeyDown(ArmorPane::kKeyPadPlus));
        EXPECT_EQ(mech().GetArmor(7), press);
    }
}

// With no location selected, the key is reported unhandled and the design keeps 0 points.
TEST_F(ArmorInputTest, KeysWithoutASelectionDoNothing) {
    EXPECT_FALSE(pane.Form_KeyDown(ArmorPane::kKeyPageUp));
    EXPECT_EQ(mech().ArmorPoints(), 0);
}

TEST_F(ArmorInputTest, DoubleClickAsksForThePoints) {
    // The left arm of a 100-ton design: cap 34.
    struct Case {
        std::optional<QString> answer;
        int points;  // afterwards; 5 unchanged
    };
    // Cancel, empty, negative and non-numeric answers keep 5. 99 is clamped to the cap of 34, and
    // spaces are trimmed. Halves round to the even number, so 12.5 gives 12 and 13.5 gives 14.
    const Case cases[] = {
        {std::nullopt, 5}, {"", 5},      {"-3", 5},    {"many", 5}, {"99", 34},
        {" 20 ", 20},      {"12.5", 12}, {"13.5", 14}, {"0", 0},
    };
    pane.SetBalanceArmor(false);
    for (const Case& c : cases) {
        SetArmor({5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        pane.lblArmorLoc_Click(0);
        // Clearing first makes `shown` hold only this double click's prompt.
        services.clear();
        services.inputAnswers = {c.answer};
        pane.lblArmorLoc_DblClick();
        ASSERT_EQ(services.shown.size(), 1);
        EXPECT_EQ(services.shown[0].message.title, "Mount Armor");
        EXPECT_EQ(services.shown[0].message.text,
                  "How many points of armor would you like to mount here? \n\nThe maximum possible is 34");
        // Even a rejected answer raises no further message box.
        EXPECT_TRUE(services.messages().isEmpty());
        EXPECT_EQ(mech().GetArmor(0), c.points) << qPrintable(c.answer.value_or("(cancel)"));
    }
}

}  // namespace
