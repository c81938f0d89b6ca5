// The pilot adjustment of Battle Value: the skill table lookup, the cockpit rule and the
// choice of base value for a design.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "design/Mech.h"
#include "rules/BVBuiltins.h"
#include "rules/BVData.h"
#include "rules/Vocabulary.h"
#include "valuation/PilotAdjustedBV.h"

namespace {

// Restores the loaded skill table after each test.
class PilotAdjustedBVTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BVTables::current();
        InitPilotSkillTable();
    }
    void TearDown() override { saved_.makeCurrent(); }

private:
    BVTables saved_;
};

// A design with stored Battle Values: the design's own and one per configuration.
Mech makeDesign(bool omni, bool locked, qint16 cockpit) {
    Mech design;
    MechFields& f = design.Fields();
    f.IsOmniMech = omni;
    f.OmniBaseLocked = locked;
    f.CockpitType = cockpit;
    f.BattleValue = 1000;
    f.ConfigNames = {"Prime", "A", "B"};
    f.ConfigBV = {1500, 1200, 900};
    return design;
}

TEST_F(PilotAdjustedBVTest, SkillsAndCockpitsWithTheBuiltInTable) {
    struct Case {
        qint32 base;
        qint16 piloting;
        qint16 gunnery;
        qint16 cockpit;
        qint32 expected;
    };
    const Case cases[] = {
        {1000, 5, 4, CockpitStandard, 1000},         // 1.00
        {1000, 4, 3, CockpitSmall, 1100},            // piloting 5 used: 1.10
        {1000, 4, 3, CockpitTorsoMounted, 1100},     // the same
        {1000, 5, 4, CockpitEnhancedImaging, 1020},  // piloting 4 used: 1.02
        {1000, 5, 4, CockpitCommandConsole, 1000},   // no change
        {1010, 0, 6, CockpitStandard, 1061},         // 1060.5: a half goes upwards
        {1000, 6, 5, CockpitStandard, 880},          // the calculator's presets: 0.88
        {-500, 4, 3, CockpitSmall, -550},            // -550 exactly
        {999, 7, 7, CockpitStandard, 490},           // 0.49 x 999 = 489.51
        {1000, 7, 4, CockpitSmall, 0},               // piloting 8: no entry
        {1000, 7, 4, CockpitTorsoMounted, 0},
        {1000, 0, 4, CockpitEnhancedImaging, 0},  // piloting -1: no entry
        {1000, 5, 8, CockpitStandard, 0},         // gunnery outside 0 to 7
        {1000, 5, -1, CockpitStandard, 0},
        {1000, 32767, 4, CockpitSmall, 0},  // no wrap round to -32768
        {1000, -32768, 4, CockpitEnhancedImaging, 0},
        {1000, 5, 4, 9, 1000},  // unknown cockpits leave piloting
        {0, 5, 4, CockpitStandard, 0},
        {2000000000, 0, 0, CockpitStandard, 2147483647},  // 4e9 saturates at the 32-bit top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "base " << c.base << " piloting " << c.piloting << " gunnery "
                                        << c.gunnery << " cockpit " << c.cockpit);
        EXPECT_EQ(CalcPilotAdjustedBV(c.base, c.piloting, c.gunnery, c.cockpit), c.expected);
    }
}

TEST_F(PilotAdjustedBVTest, TheTableIsSearchedByContentAndTheFirstMatchWins) {
    BVTables reversed = BVTables::current();
    std::reverse(reversed.skills.begin(), reversed.skills.end());
    reversed.makeCurrent();
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 5, 4, CockpitStandard), 1000);
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 1, 0, CockpitStandard), 1900);
    // Two entries for the same pair: the one nearer entry 0 is used.
    BVTables twice = BVTables::current();
    twice.skills[0] = PilotSkillEntry{4, 5, 1.5};
    twice.skills[1] = PilotSkillEntry{4, 5, 3.0};
    twice.makeCurrent();
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 5, 4, CockpitStandard), 1500);
}

TEST_F(PilotAdjustedBVTest, WithoutLoadedDataEveryResultIsZero) {
    BVTables empty = BVTables::current();
    empty.skills.fill(PilotSkillEntry{});
    empty.makeCurrent();
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 0, 0, CockpitStandard), 0);
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 5, 4, CockpitStandard), 0);
}

TEST_F(PilotAdjustedBVTest, TheDesignGivesTheBaseValue) {
    struct Case {
        const char* what;
        bool omni;
        bool locked;
        const char* config;
        qint32 expected;  // gunnery 3, piloting 5: 1.10
    };
    const Case cases[] = {
        {"named configuration", true, true, "A", 1320},
        {"name in other letter case", true, true, "b", 990},
        {"unknown name uses the first configuration", true, true, "Z", 1650},
        {"empty name without a live configuration uses the design's value", true, true, "", 1100},
        {"\"N/A\" without a live configuration uses the design's value", true, true, "N/A", 1100},
        {"\"N/A\" uses the live configuration", true, true, "N/A B", 990},
        {"empty name uses the live configuration", true, true, " B", 990},
        {"base not locked uses the design's value", true, false, "A", 1100},
        {"no OmniMech ignores the name", false, true, "A", 1100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mech design = makeDesign(c.omni, c.locked, CockpitStandard);
        // "<name> <live>": the member's name, then the design's live configuration.
        QString config = QString::fromLatin1(c.config);
        if (const qsizetype blank = config.indexOf(' '); blank >= 0) {
            design.Fields().CurrentConfig = config.mid(blank + 1);
            config.truncate(blank);
        }
        EXPECT_EQ(GetPilotAdjustedBV(design, 5, 3, config), c.expected);
        const std::optional<qint16> listed = ListedConfigId(design, config);
        EXPECT_EQ(ListedBattleValue(design, config),
                  listed ? design.GetOmniBV(*listed) : design.BattleValue());
    }
}

// The stored Battle Value holds the cockpit's factor (.98 for Small and Torso-Mounted, 1.02
// for Enhanced Imaging); the adjustment takes it out and moves the piloting skill instead, as
// the record sheet does with the unrounded value: the cockpit counts once.
TEST_F(PilotAdjustedBVTest, TheDesignsCockpitCountsOnce) {
    struct Case {
        qint16 cockpit;
        qint16 stored;  // the design's (or configuration's) rounded Battle Value
        qint16 piloting;
        qint16 gunnery;
        qint32 expected;
    };
    const Case cases[] = {
        {CockpitStandard, 1000, 5, 4, 1000},
        {CockpitCommandConsole, 1000, 5, 4, 1000},
        {CockpitSmall, 980, 4, 3, 1100},             // 1000 x 1.10 (piloting 5)
        {CockpitTorsoMounted, 980, 4, 3, 1100},      // the same
        {CockpitSmall, 980, 5, 4, 980},              // 1000 x 0.98 (piloting 6)
        {CockpitEnhancedImaging, 1020, 5, 4, 1020},  // 1000 x 1.02 (piloting 4)
        {CockpitEnhancedImaging, 1020, 1, 0, 2000},  // 1000 x 2.00 (piloting 0)
        {CockpitSmall, 927, 5, 4, 927},              // 945.92 x 0.98 = 927.00
        {CockpitSmall, 980, 7, 4, 0},                // piloting 8: no entry
        {CockpitEnhancedImaging, 1020, 0, 4, 0},     // piloting -1: no entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "cockpit " << c.cockpit << " stored " << c.stored << " piloting "
                                        << c.piloting << " gunnery " << c.gunnery);
        Mech plain = makeDesign(false, false, c.cockpit);
        plain.Fields().BattleValue = c.stored;
        EXPECT_EQ(GetPilotAdjustedBV(plain, c.piloting, c.gunnery, ""), c.expected);
        // A configuration's stored value holds the factor the same way.
        Mech omni = makeDesign(true, true, c.cockpit);
        omni.Fields().ConfigBV = {1, c.stored, 1};
        EXPECT_EQ(GetPilotAdjustedBV(omni, c.piloting, c.gunnery, "A"), c.expected);
    }
}

TEST_F(PilotAdjustedBVTest, ALockedDesignWithoutConfigurationsKeepsItsOwnValue) {
    Mech design = makeDesign(true, true, CockpitStandard);
    design.Fields().ConfigNames = {QString()};
    design.Fields().ConfigBV.clear();
    EXPECT_EQ(GetPilotAdjustedBV(design, 5, 4, "Prime"), 1000);
}

}  // namespace
