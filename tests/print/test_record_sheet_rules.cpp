// The small rules of the record sheet without a design: the pilot-skill lookups of the
// adjusted Battle Value, the movement and heat-sink lines, the heat scale texts, the
// one-page switch of the drawing surface, the titled frames, cut texts and the damage the
// range chart prints.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>

#include "common/AppPaths.h"
#include "print/RecordSheet.h"
#include "print/RecordingSurface.h"
#include "rules/BVData.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "support/TestSupport.h"
#include "valuation/PilotAdjustedBV.h"

using namespace RecordSheet;

namespace {

// Gives the skill table the entries (g, p) for g, p in 0-7 with multiplier 1 + g/10 + p/100,
// except (2, 3), which holds the multiplier 0.
class SkillTable : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BVTables::current();
        BVTables t = saved_;
        for (int i = 0; i < 64; ++i)
            t.skills[size_t(i)] =
                PilotSkillEntry{qint16(i / 8), qint16(i % 8), 1 + (i / 8) / 10.0 + (i % 8) / 100.0};
        t.skills[2 * 8 + 3].Multiplier = 0;
        t.makeCurrent();
    }
    void TearDown() override { saved_.makeCurrent(); }
    BVTables saved_;
};

TEST_F(SkillTable, AdjustedSkillLookupsFollowCockpitAndHardenedArmor) {
    struct Case {
        const char* gunnery;
        const char* piloting;
        qint16 cockpit;
        bool hardened;
        std::optional<std::pair<qint32, qint32>> lookup;
        double multiplier;  // -1: no entry
    };
    const Case cases[] = {
        {"4", "5", 4, false, std::make_pair(4, 4), 1.44},  // enhanced imaging: one better
        {"4", "5", 2, true, std::make_pair(4, 7), 1.47},   // small cockpit and hardened armor
        {"4", "7", 2, false, std::make_pair(4, 8), -1},    // piloting 8: no entry
        {"4", "5", 3, false, std::make_pair(4, 6), 1.46},  // torso-mounted cockpit
        {"4", "5", 1, false, std::make_pair(4, 5), 1.45},  // command console: unchanged
        {"0", "0", 4, false, std::make_pair(0, -1), -1},   // piloting -1: no entry
        {"None", "5", 0, false, std::nullopt, -1},
        {"", "5", 0, false, std::nullopt, -1},
        {"4", "8", 0, false, std::nullopt, -1},  // outside 0-7 before the cockpit
        {" 3 ", "2", 0, false, std::make_pair(3, 2), 1.32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.gunnery) + "/" + c.piloting);
        const auto lookup = AdjustedSkillLookup(c.gunnery, c.piloting, c.cockpit, c.hardened);
        EXPECT_EQ(lookup, c.lookup);
        if (lookup) {
            EXPECT_DOUBLE_EQ(gFindSkillMultiplier(lookup->first, lookup->second).value_or(-1), c.multiplier);
        }
    }
}

TEST_F(SkillTable, TheLookupKeepsNoEntryApartFromAMultiplierOfZero) {
    // The adjusted Battle Value counts both as 0; the sheet prints an adjusted value of 0
    // for a real entry and none where the table has no entry.
    EXPECT_EQ(gFindSkillMultiplier(4, 8), std::nullopt);
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 8, 4, CockpitStandard), 0);
    EXPECT_EQ(gFindSkillMultiplier(2, 3), 0.0);
    EXPECT_EQ(CalcPilotAdjustedBV(1000, 3, 2, CockpitStandard), 0);
    EXPECT_EQ(gFindSkillMultiplier(3, 2), 1.32);  // gunnery first, piloting second
}

TEST(RecordSheetRules, MovementLines) {
    struct Case {
        qint32 walking;
        bool masc, supercharger, hardened;
        qint16 level;
        qint32 jumping;
        QStringList lines;
    };
    const Case cases[] = {
        {5, true, false, false, 2, 3, {"   Walking: 5 [10]", "   Running: 8", "   Jumping: 3"}},
        {5, true, true, false, 2, 0, {"   Walking: 5 [12]", "   Running: 8", "   Jumping: 0"}},
        {5, false, true, true, 2, 0, {"   Walking: 5 [10]", "   Running: 7", "   Jumping: 0"}},
        {5,
         false,
         false,
         false,
         3,
         0,
         {"   Walking: 5", "   Running: 8", "   Sprinting: 10", "   Jumping: 0"}},
        {4, false, false, true, 3, 4, {"   Walking: 4", "   Running: 5", "   Sprinting: 8", "   Jumping: 4"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MovementLines(c.walking, c.masc, c.supercharger, c.hardened, c.level, c.jumping), c.lines);
}

TEST(RecordSheetRules, HeatSinkCircles) {
    EXPECT_EQ(HeatSinkCircleLines(23), QStringList({"     OOOOOOOOOO", "     OOOOOOOOOO", "     OOO"}));
    EXPECT_EQ(HeatSinkCircleLines(10), QStringList({"     OOOOOOOOOO"}));
    EXPECT_TRUE(HeatSinkCircleLines(0).isEmpty());
    EXPECT_TRUE(HeatSinkCircleLines(-2).isEmpty());
}

TEST(RecordSheetRules, HeatScaleTexts) {
    const QStringList normal = HeatScaleLevelLines(false);
    ASSERT_EQ(normal.size(), 31);
    EXPECT_EQ(normal[0], "_ [00]  ");
    EXPECT_EQ(normal[7], "_ [07]  ");
    EXPECT_EQ(normal[10], "_ [10]  -2 Movement points");
    EXPECT_EQ(normal[19], "_ [19]  Ammo explosion, avoid on 4+");
    EXPECT_EQ(normal[28], "_ [28]  Ammo Explosion, avoid on 8+");
    EXPECT_EQ(normal[30], "_ [30]  Shutdown");
    const QStringList extended = HeatScaleLevelLines(true);
    ASSERT_EQ(extended.size(), 51);
    EXPECT_EQ(extended.mid(0, 30), normal.mid(0, 30));
    EXPECT_EQ(extended[30], "_ [30]  Shutdown, avoid on 12+");
    EXPECT_EQ(extended[31], "_ [31]  -6 Movement Points");
    EXPECT_EQ(extended[40], "_ [40]  Ammo Explosion, avoid on 12");
    EXPECT_EQ(extended[45], "_ [45]  AMMO EXPLOSION");
    EXPECT_EQ(extended[50], "_ [50]  SHUTDOWN");

    const QStringList quick = QuickHeatScaleLines();
    ASSERT_EQ(quick.size(), 33);
    EXPECT_EQ(quick[5], "[05]  -1 Movement points");
    EXPECT_EQ(quick[29], "[29]  ");
    EXPECT_EQ(quick[30], "[30]  Shutdown");
    EXPECT_EQ(quick[31], "");
    EXPECT_EQ(quick[32], "Heat Scale");

    struct Pref {
        qint16 preference, level;
        bool allows;
    };
    for (const Pref& p :
         {Pref{0, 1, true}, Pref{1, 3, true}, Pref{1, 2, false}, Pref{2, 3, false}, Pref{5, 3, false}})
        EXPECT_EQ(HeatScalePreferenceAllows(p.preference, p.level), p.allows)
            << p.preference << "/" << p.level;
}

TEST(RecordSheetRules, OnePageSurfacesNeverBreakAPage) {
    RecordingSurface breaking(11520, 700);  // two lines to a page
    RecordingSurface onePage(11520, 700);
    onePage.SetOnePage(true);
    for (RecordingSurface* s : {&breaking, &onePage})
        for (const char* text : {"one", "two", "three"}) s->Print(text);
    EXPECT_EQ(breaking.Lines(), QStringList({"text 0,0 10 \"one\"", "text 0,240 10 \"two\"", "newpage 2",
                                             "text 0,0 10 \"three\""}));
    EXPECT_EQ(onePage.Lines(),
              QStringList({"text 0,0 10 \"one\"", "text 0,240 10 \"two\"", "text 0,480 10 \"three\""}));
    EXPECT_FALSE(RecordingSurface().OnePage());  // off by default
}

TEST(RecordSheetRules, AFrameTitleSitsInAnOpeningOfTheTopLine) {
    // At 10 points bold a character (and a blank) is 110 twips wide, a line 240 high.
    struct Case {
        const char* name;
        double left, right;
        const char* title;
        QStringList lines;
    };
    const Case cases[] = {
        // "Title": 550 wide, from 725 to 1275 on a frame 0-2000; a blank's room each side.
        {"centred",
         0,
         2000,
         "Title",
         {"line 0,1000-615,1000 w=1", "line 1385,1000-2000,1000 w=1", "line 0,1000-0,3000 w=1",
          "line 2000,1000-2000,3000 w=1", "line 0,3000-2000,3000 w=1", "text 725,880 10 bold \"Title\""}},
        // 1100 wide on a frame 100-1000, from 0 to 1100: no top line is left.
        {"wider than the frame",
         100,
         1000,
         "ABCDEFGHIJ",
         {"line 100,1000-100,3000 w=1", "line 1000,1000-1000,3000 w=1", "line 100,3000-1000,3000 w=1",
          "text 0,880 10 bold \"ABCDEFGHIJ\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s;
        TitledFrame(s, c.left, 1000, c.right, 3000, QString::fromLatin1(c.title));
        EXPECT_EQ(s.Lines(), c.lines);
        EXPECT_FALSE(s.FontBold());
        EXPECT_EQ(s.FontSize(), 10);
    }
}

TEST(RecordSheetRules, FitTextCutsWhatIsTooWide) {
    // 100 twips a character at 10 points.
    RecordingSurface s;
    const struct {
        const char* text;
        double width;
        const char* fitted;
    } cases[] = {
        {"Pilot Name: Kellan", 1800, "Pilot Name: Kellan"},  // just fits
        {"Pilot Name: Kellan", 1799, "Pilot Name: Ke..."},
        {"Pilot Name: Kellan", 1500, "Pilot Name:..."},  // the blank before the cut goes too
        {"Pilot Name: Kellan", 300, "..."},
        {"Pilot Name: Kellan", 299, ""},
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitText(s, QString::fromLatin1(c.text), c.width), QString::fromLatin1(c.fitted))
            << c.text << " in " << c.width;
}

TEST(RecordSheetRules, TheRangeChartPrintsThePublishedDamageOfClusterWeapons) {
    // The shipped weapons database against the damage the published record sheets print:
    // per missile for launchers, per shot for autocannons, the whole volley for the
    // Hyper-Assault Gauss rifles (fired in 5-point clusters).
    QTemporaryDir scratch;
    ScriptedServicesFixture ui;
    AppPaths::setProgramFolder(BuiltBinFolder());
    AppPaths::setWritableFolder(scratch.path());
    std::vector<WeaponRecord> table;
    ASSERT_TRUE(LoadWeaponData(table));
    const struct {
        const char* name;
        qint16 techbase;
        qint16 damage;
    } published[] = {
        {"Hyper-Assault Gauss 20", 1, 20},
        {"Hyper-Assault Gauss 30", 1, 30},
        {"Hyper-Assault Gauss 40", 1, 40},
        {"LRM-20", 0, 1},
        {"LRM-5", 1, 1},
        {"SRM-6", 0, 2},
        {"Streak SRM-6", 1, 2},
        {"Streak LRM-20", 1, 1},
        {"MRM-40", 0, 1},
        {"ATM-12", 1, 2},
        {"MML-9", 0, 1},
        {"Rocket Launcher 20", 0, 1},
        {"LRT-20", 1, 1},
        {"SRT-6", 1, 2},
        {"LB 10-X AC", 0, 10},
        {"LB 20-X AC", 1, 20},
        {"Ultra AC/20", 0, 20},
        {"Rotary AC/5", 0, 5},
        {"Heavy Gauss Rifle", 0, 25},
        {"Medium Laser", 0, 5},
        {"Narc Missile Beacon", 0, -1},
    };
    for (const auto& p : published) {
        const auto it = std::find_if(table.begin(), table.end(), [&](const WeaponRecord& w) {
            return w.name == QLatin1String(p.name) && (w.techbase == 1) == (p.techbase == 1);
        });
        ASSERT_NE(it, table.end()) << p.name;
        EXPECT_EQ(PrintedDamage(*it), p.damage) << p.name;
    }
    AppPaths::setProgramFolder(QString());
    AppPaths::setWritableFolder(QString());
}

}  // namespace
