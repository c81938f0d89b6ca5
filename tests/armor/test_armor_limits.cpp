// Location caps, the design's maximum and cutting a design back to its limits.

#include "ArmorFixture.h"
#include "armor/ArmorLimits.h"

namespace {

class ArmorLimitsTest : public ArmorFixture {};

TEST_F(ArmorLimitsTest, MaximumCountsHeadAndTwiceTheStructureOfEachBodyLocation) {
    struct Case {
        qint16 tonnage;
        qint16 moveType;
        bool armless;
        int max;
    };
    const Case cases[] = {
        {100, 0, false, 307},  // 9 + 2 x (17 + 21 + 21 + 21 + 21 + 17 + 31)
        {100, 0, true, 239},   // both arms (2 x 17 each) left out
        {100, 1, false, 323},  // a quad's front legs count their leg structure (21)
        {20, 0, false, 69},    // 9 + 2 x (3 + 5 + 4 + 4 + 5 + 3 + 6)
        {20, 0, true, 57},    {20, 1, false, 73},
        {12, 0, false, 9},  // a tonnage outside the structure table: the head alone
    };
    for (const Case& c : cases) {
        Design(c.tonnage, c.moveType, c.armless);
        EXPECT_EQ(CalcMaxArmor(mech()), c.max)
            << c.tonnage << " tons, type " << c.moveType << ", armless " << c.armless;
        EXPECT_EQ(pane.CalcMaxArmor(), c.max);
    }
}

TEST_F(ArmorLimitsTest, CapsAndRelations) {
    Design(100);
    // Rear locations share their torso's cap, the head has its own.
    const int caps[11] = {34, 42, 42, 42, 42, 34, 62, 9, 42, 42, 62};
    for (int loc = 0; loc < 11; ++loc) EXPECT_EQ(armor::LocationCap(mech(), loc), caps[loc]) << loc;
    const int partners[11] = {-1, 8, -1, -1, 9, -1, 10, -1, 1, 4, 6};
    const int mirrors[11] = {5, 4, 3, 2, 1, 0, -1, -1, 9, 8, -1};
    for (int loc = 0; loc < 11; ++loc) {
        EXPECT_EQ(armor::TorsoPartner(loc), partners[loc]) << loc;
        EXPECT_EQ(armor::BalanceMirror(loc), mirrors[loc]) << loc;
    }
    for (int loc : {-1, 11, 65537}) EXPECT_EQ(armor::TorsoPartner(loc), -1) << loc;
}

TEST_F(ArmorLimitsTest, CheckValidArmorCutsOnlyWhatIsAboveItsCap) {
    // 40 tons: side torsos cap 20, centre torso 24, legs 20, arms 12.
    Design(40);
    struct Case {
        const char* what;
        ArmorValues before;
        ArmorValues after;
    };
    //               LA  LT  LL  RL  RT  RA  CT  H  LTR RTR CTR
    const Case cases[] = {
        {"overfull torsos split one quarter behind",
         {12, 18, 20, 20, 12, 12, 20, 9, 6, 8, 10},
         {12, 15, 20, 20, 12, 12, 18, 9, 5, 8, 6}},
        {"leg and arm above their caps are set to the cap",
         {13, 10, 25, 21, 10, 12, 10, 5, 2, 2, 2},
         {12, 10, 20, 20, 10, 12, 10, 5, 2, 2, 2}},
        {"a head above 9 is set to 9, one at 9 or below is untouched",
         {0, 0, 0, 0, 0, 0, 0, 12, 0, 0, 0},
         {0, 0, 0, 0, 0, 0, 0, 9, 0, 0, 0}},
        {"a design within its limits is untouched",
         {12, 15, 20, 20, 16, 12, 18, 3, 5, 4, 6},
         {12, 15, 20, 20, 16, 12, 18, 3, 5, 4, 6}},
    };
    for (const Case& c : cases) {
        SetArmor(c.before);
        pane.CheckValidArmor();
        EXPECT_EQ(Armor(), c.after) << c.what;
        ExpectCaptionsMatch();
        int total = 0;
        for (int v : c.after) total += v;
        EXPECT_EQ(mech().ArmorPoints(), total) << "the design's armor totals follow";
    }
}

TEST_F(ArmorLimitsTest, TonnageChangeToALighterDesign) {
    Design(100);
    pane.PButMaxArmor_Click();
    Design(20);  // side torsos cap 10, centre torso 12, arms 6, legs 8
    pane.CheckValidArmor();
    //                 LA LT LL RL RT RA CT H LTR RTR CTR
    EXPECT_EQ(Armor(), (ArmorValues{6, 8, 8, 8, 8, 6, 9, 9, 2, 2, 3}));
    ExpectCaptionsMatch();
}

}  // namespace
