// The automatic distribution and the "Points", "Tonnage" and "Maximize" commands.

#include "ArmorFixture.h"
#include "armor/ArmorLimits.h"

namespace {

// Adds nothing to the fixture, so every case starts from its 100-ton biped with arms unless it
// calls Design.
class ArmorDistributionTest : public ArmorFixture {};

TEST_F(ArmorDistributionTest, RequestsAreSharedOutByTheTable) {
    struct Case {
        const char* what;
        qint16 tonnage;
        bool armless;
        qint16 request;
        ArmorValues result;
        // rest is the count AllocateArmorPoints writes back through its in-out argument for points
        // it could not place.
        int rest;
    };
    //                                                  LA  LT  LL  RL  RT  RA  CT  H  LTR RTR CTR
    const Case cases[] = {
        {"5 points all on the head", 100, false, 5, {0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}, 0},
        {"9 points all on the head", 100, false, 9, {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}, 0},
        {"10: head and centre torso", 100, false, 10, {0, 0, 0, 0, 0, 0, 1, 9, 0, 0, 0}, 0},
        {"11: the steps stop before the right torso", 100, false, 11, {0, 1, 0, 0, 0, 0, 1, 9, 0, 0, 0}, 0},
        {"12: one each to the three torsos", 100, false, 12, {0, 1, 0, 0, 1, 0, 1, 9, 0, 0, 0}, 0},
        {"307: every location at its cap", 100, false, 307, {34, 32, 42, 42, 32, 34, 47, 9, 10, 10, 15}, 0},
        {"armless 239: no arm armor, every other cap reached",
         100,
         true,
         239,
         {0, 29, 42, 42, 29, 0, 51, 9, 13, 13, 11},
         0},
        {"400: a full centre torso gives its odd point back, the even rest finds no place",
         100,
         false,
         400,
         {34, 40, 42, 42, 40, 34, 59, 9, 2, 2, 2},
         94},
    };
    // The head fills first up to 9, the 10th point goes to the centre torso, the 11th to the left
    // torso and the 12th to the right torso. Caps count front and rear together: in the 307 row
    // 32+10 is 42 and 47+15 is 62. The armless 239 is every non-arm cap, and in the 400 row 306
    // points are placed and 94 come back.
    for (const Case& c : cases) {
        Design(c.tonnage, 0, c.armless);
        // Starting from one point everywhere shows that the distribution replaces the armor rather
        // than adding to it, since locations given nothing end at 0.
        SetArmor({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        // Reset so that the check below counts only this call's refreshes, of which there must be
        // exactly one.
        tonnageRefreshes = 0;
        qint16 points = c.request;
        pane.AllocateArmorPoints(points);
        EXPECT_EQ(Armor(), c.result) << c.what;
        EXPECT_EQ(points, c.rest) << c.what;
        ExpectCaptionsMatch();
        EXPECT_EQ(tonnageRefreshes, 1) << c.what;
        int total = 0;
        for (int v : c.result) total += v;
        // The design's own total must agree with the sum of its locations.
        EXPECT_EQ(mech().ArmorPoints(), total) << c.what;
    }
}

TEST_F(ArmorDistributionTest, RequestsBelowOneChangeNothing) {
    // Zero and negative requests leave the armor, the in-out count and the refresh count as they
    // were.
    for (qint16 request : {qint16(0), qint16(-1)}) {
        SetArmor({3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4});
        tonnageRefreshes = 0;
        qint16 points = request;
        pane.AllocateArmorPoints(points);
        EXPECT_EQ(Armor(), (ArmorValues{3, 4, 5, 6, 7, 8, 9, 1, 2, 3, 4}));
        EXPECT_EQ(points, request);
        EXPECT_EQ(tonnageRefreshes, 0);
    }
}

TEST_F(ArmorDistributionTest, TheMaximumFillsEveryCapAtEveryTonnage) {
    // Covers a biped with arms, an armless biped and a quad at every tonnage from 10 to 100 in
    // steps of 5. The armless quad is skipped.
    for (qint16 moveType : {qint16(0), qint16(1)}) {
        for (bool armless : {false, true}) {
            if (moveType == 1 && armless) continue;
            for (qint16 tons = 10; tons <= 100; tons += 5) {
                Design(tons, moveType, armless);
                // The distribution must place CalcMaxArmor's maximum down to the last point.
                qint16 points = CalcMaxArmor(mech());
                pane.AllocateArmorPoints(points);
                const ArmorValues a = Armor();
                const auto cap = [&](int loc) { return armor::LocationCap(mech(), loc); };
                const QString what =
                    QString("%1 tons, type %2, armless %3").arg(tons).arg(moveType).arg(armless);
                EXPECT_EQ(points, 0) << qPrintable(what);
                EXPECT_EQ(a[7], 9) << qPrintable(what);
                for (int loc : {2, 3}) EXPECT_EQ(a[loc], cap(loc)) << qPrintable(what);
                for (int loc : {0, 5}) EXPECT_EQ(a[loc], armless ? 0 : cap(loc)) << qPrintable(what);
                // LocationCap for each torso covers front and rear together, so only their sums
                // are compared.
                EXPECT_EQ(a[1] + a[8], cap(1)) << qPrintable(what);
                EXPECT_EQ(a[4] + a[9], cap(4)) << qPrintable(what);
                EXPECT_EQ(a[6] + a[10], cap(6)) << qPrintable(what);
            }
        }
    }
}

// ---- "Points" ----

TEST_F(ArmorDistributionTest, PointsBoxAsksWithTheMaximum) {
    // A nullopt answer is a Cancel, so one input box is shown and nothing follows it. Its text
    // names 307, the 100-ton maximum.
    services.inputAnswers = {std::nullopt};
    pane.PButArmorAddPoints_Click();
    ASSERT_EQ(services.shown.size(), 1);
    EXPECT_EQ(services.shown[0].kind, ScriptedUiServices::Shown::Input);
    EXPECT_EQ(services.shown[0].message.title, "Enter Armor Points");
    EXPECT_EQ(services.shown[0].message.text,
              "Enter the number of armor points to allocate. The max you can allocate is 307 points.");
}

TEST_F(ArmorDistributionTest, PointsBoxAnswers) {
    const QString greater =
        "You entered a value greater than the maximum number of points that can be allocated.";
    const QString invalid = "You entered an invalid number of armor points.";
    // Cancel, an empty answer, text and numbers above 32000 end silently, and 308 exceeds the
    // maximum. Zero, negatives and anything not written as a plain whole number (a decimal point,
    // a leading zero or space, an exponent) are invalid. 5 all lands on the head, while 307 gives
    // the head its 9.
    struct Case {
        std::optional<QString> answer;
        QString message;  // empty: none
        int head;         // the head's points afterwards (1 = unchanged)
    };
    const Case cases[] = {
        {std::nullopt, "", 1},                                        // Cancel
        {"", "", 1},           {"abc", "", 1},     {"32001", "", 1},  // above 32000: ignored without a word
        {"308", greater, 1},   {"0", invalid, 1},  {"-1", invalid, 1},
        {"5.0", invalid, 1},   {"05", invalid, 1}, {" 5", invalid, 1},
        {"1e1", invalid, 1},   {"5", "", 5},       {"307", "", 9},
    };
    // Each row resets the armor and the scripted services, so answers and messages from the
    // previous row cannot carry over.
    for (const Case& c : cases) {
        SetArmor({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        services.clear();
        services.inputAnswers = {c.answer};
        pane.PButArmorAddPoints_Click();
        const QString what = c.answer ? *c.answer : QString("(cancel)");
        // Only message boxes are taken here, not the input box itself.
        const QList<MessageRequest> shown = services.messages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << qPrintable(what);
        } else {
            ASSERT_EQ(shown.size(), 1) << qPrintable(what);
            EXPECT_EQ(shown[0].text, c.message) << qPrintable(what);
            EXPECT_EQ(shown[0].title, "Invalid Entry");
            EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
        }
        EXPECT_EQ(mech().GetArmor(7), c.head) << qPrintable(what);
    }
    // The last row's answer of 307 leaves the whole maximum carried.
    EXPECT_EQ(mech().ArmorPoints(), 307);
    // 307 points need 19.19 tons, carried as 19.5: 5 points more fit.
    EXPECT_EQ(pane.TotalCaption(), "307 (5) of 307 total armor points carried");
}

// ---- "Tonnage" ----

TEST_F(ArmorDistributionTest, TonnageBoxOffersTheMaximumTonnage) {
    struct Case {
        qint16 armorType;
        qint16 techBase;
        QString maxTons;
    };
    // The offered tonnage depends on the armor type. 307 points at 16 a ton is 19.1875, shown as
    // 19.19, and type 6 offers exactly twice that.
    const Case cases[] = {{0, 0, "19.19"}, {1, 0, "17.13"}, {6, 0, "38.38"}};
    for (const Case& c : cases) {
        // The tech base is set before the armor type in each row.
        mech().SetTechBase(c.techBase);
        mech().SetArmorType(c.armorType);
        services.clear();
        services.inputAnswers = {std::nullopt};
        pane.PButArmorAddTonnage_Click();
        ASSERT_EQ(services.shown.size(), 1);
        EXPECT_EQ(services.shown[0].message.title, "Enter Armor Tonnage");
        EXPECT_EQ(
            services.shown[0].message.text,
            "Enter the tonnage of armor to allocate. The max you can allocate is " + c.maxTons + " tons.");
    }
}

TEST_F(ArmorDistributionTest, TonnageBoxAnswers) {
    const QString greater = "You entered a value greater than the maximum tonnage that can be allocated.";
    const QString invalid = "You entered an invalid number of armor points.";
    // Answers become points at 16 a ton, so 5 tons give 80 and 19.19 gives 307, while 19.2 exceeds
    // the offered 19.19. Empty and non-numeric answers end silently, and zero or negative ones get
    // the invalid message, which is worded in points.
    struct Case {
        std::optional<QString> answer;
        QString message;
        int points;  // armor points afterwards (11 = unchanged)
    };
    const Case cases[] =
        {
            {std::nullopt, "", 11}, {"", "", 11},        {"heavy", "", 11}, {"19.2", greater, 11},
            {"0", invalid, 11},     {"-2", invalid, 11}, {"5", "", 80},     {"19.19", "", 307},
            {"0.03", "", 11},  // 0.48 points round to none: nothing is distributed
        };
    for (const Case& c : cases) {
        SetArmor({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
        services.clear();
        services.inputAnswers = {c.answer};
        pane.PButArmorAddTonnage_Click();
        const QString what = c.answer ? *c.answer : QString("(cancel)");
        const QList<MessageRequest> shown = services.messages();
        if (c.message.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << qPrintable(what);
        } else {
            ASSERT_EQ(shown.size(), 1) << qPrintable(what);
            EXPECT_EQ(shown[0].text, c.message) << qPrintable(what);
            EXPECT_EQ(shown[0].title, "Invalid Entry");
        }
        // Rows that change nothing keep the 11 points the reset gave.
        EXPECT_EQ(mech().ArmorPoints(), c.points) << qPrintable(what);
    }
}

TEST_F(ArmorDistributionTest, TonnageIsNotOfferedUnderPatchworkArmor) {
    // The default armor type offers the command, and type 7 withdraws it.
    EXPECT_TRUE(pane.TonnageCommandEnabled());
    mech().SetArmorType(7);
    EXPECT_FALSE(pane.TonnageCommandEnabled());
    SetArmor({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // The click is refused even with an answer ready: no box is shown and the 11 points stay.
    services.inputAnswers = {QString("5")};
    pane.PButArmorAddTonnage_Click();
    EXPECT_TRUE(services.shown.isEmpty());
    EXPECT_EQ(mech().ArmorPoints(), 11);
}

// ---- "Maximize" ----

TEST_F(ArmorDistributionTest, MaximizeGivesEveryLocationItsCapWithOneQuarterBehind) {
    // Each torso's rear gets a quarter of its cap, rounded down. 42/4 = 10.5 gives 10 behind and
    // 32 in front, and 62/4 = 15.5 gives 15 and 47. At 20 tons, caps of 10 and 12 give 2 and 3. A
    // quad's locations 0 and 5 take the 42-point leg cap.
    struct Case {
        qint16 tonnage;
        qint16 moveType;
        bool armless;
        ArmorValues result;
    };
    //                   LA  LT  LL  RL  RT  RA  CT  H  LTR RTR CTR
    const Case cases[] = {
        {100, 0, false, {34, 32, 42, 42, 32, 34, 47, 9, 10, 10, 15}},
        {100, 0, true, {3, 32, 42, 42, 32, 3, 47, 9, 10, 10, 15}},  // the arms keep their points
        {100, 1, false, {42, 32, 42, 42, 32, 42, 47, 9, 10, 10, 15}},
        {20, 0, false, {6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}},
    };
    for (const Case& c : cases) {
        Design(c.tonnage, c.moveType, c.armless);
        SetArmor({3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
        // A location is selected first so that the checks below see Maximize clear the selection
        // and restore the label's normal colour.
        pane.lblArmorLoc_Click(2);
        tonnageRefreshes = 0;
        pane.PButMaxArmor_Click();
        EXPECT_EQ(Armor(), c.result) << c.tonnage << " tons, type " << c.moveType;
        ExpectCaptionsMatch();
        EXPECT_EQ(pane.SelectedArmorLoc(), -1);
        EXPECT_EQ(pane.LabelColor(2), ArmorPane::kLabelColor);
        EXPECT_EQ(tonnageRefreshes, 1);
    }
}

}  // namespace
