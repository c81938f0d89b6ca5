/*
 * Tests how ReadINI fills the global gSettings from stored "Boot/..." keys, and how recent-file
 * entries and main-window values are loaded and stored. Each fixture test runs against a temporary
 * settings store, scripted message services that record what is shown, and a temporary application
 * folder. ReadINI takes a screen size and resets window positions that lie beyond it. It returns
 * the keys it could not convert, each of which keeps its default while the read goes on. A last
 * test covers the text-to-value converters directly.
 */
#include <gtest/gtest.h>

#include <QSettings>

#include "common/Settings.h"
#include "support/TempSettings.h"
#include "support/TestSupport.h"

namespace {
// A screen large enough that the off-screen reset leaves stored positions alone.
const QSize kBigScreen(100000, 100000);

class SettingsTest : public ::testing::Test {
protected:
    // gSettings and gRecentFiles are globals shared by every test, so each test starts from
    // defaults and an empty list.
    void SetUp() override {
        gSettings = IniSettings();
        gRecentFiles.clear();
    }
    TempSettingsStore store;
    ScriptedServicesFixture ui;
    TempAppFolder folder;  // the report of bad values goes to the log here
};

TEST_F(SettingsTest, EmptyStoreGivesEveryDefault) {
    // Scramble the values first: ReadINI must put every default back.
    gSettings.Top = 1;
    gSettings.Normal = 0;
    gSettings.UseHTAL = false;
    gSettings.DefaultTechBase = "Clan";
    EXPECT_TRUE(ReadINI(kBigScreen).isEmpty());
    const IniSettings& s = gSettings;
    EXPECT_EQ(s.Normal, 0xFFFFC0);
    EXPECT_EQ(s.Locked, 0x8080FF);
    EXPECT_EQ(s.LocLocked, 0xE0E0E0);
    EXPECT_EQ(s.Armored, 0x80C0FF);
    EXPECT_EQ(s.Hilited, 0xFFC0FF);
    EXPECT_EQ(s.Inactive, 0x80FF80);
    for (qint32 text :
         {s.FNormal, s.FLocked, s.FLocLocked, s.FArmored, s.FHilited, s.FInactive, s.LocationForeground})
        EXPECT_EQ(quint32(text), 0x80000008u);
    EXPECT_EQ(s.LocationBackground, 255);
    EXPECT_EQ(s.Top, 2000);
    EXPECT_EQ(s.Left, 1000);
    EXPECT_EQ(s.DefaultTechBase, "Inner Sphere");
    EXPECT_EQ(s.DefaultTechLevel, 1);
    EXPECT_EQ(s.DefaultMechType, "Biped");
    EXPECT_EQ(s.DefaultAmmoSpecialHeader, "@%0 [%1] (%2)");
    EXPECT_EQ(s.DefaultAmmoStandardHeader, "@%0 (%2)");
    EXPECT_EQ(s.HeatScale, 1);
    EXPECT_FALSE(s.MultiPrintType);
    EXPECT_FALSE(s.PrintLocRolls);
    EXPECT_FALSE(s.ThickCircles);
    EXPECT_FALSE(s.SavePrompt);
    EXPECT_TRUE(s.UseHTAL);
    EXPECT_EQ(s.MovementHeat, 2);
    EXPECT_TRUE(s.FullStreaks);
    EXPECT_TRUE(s.HeatLimitWeapons);
    EXPECT_TRUE(s.FullUltra);
    EXPECT_EQ(s.RACMulti, 1);
    EXPECT_TRUE(s.UseRecent);
    EXPECT_EQ(s.RecentType, 1);
    EXPECT_EQ(s.RecentSize, 4);
    EXPECT_EQ(s.RecentLen, 30);
    EXPECT_FALSE(s.UseMiniScale);
    EXPECT_EQ(s.MiniScaleType, 0);
    EXPECT_TRUE(s.HTMLHeader.isEmpty());
    EXPECT_TRUE(s.HTMLFooter.isEmpty());
    // A read with nothing wrong shows no message.
    EXPECT_TRUE(ui.services.shown.isEmpty());
}

TEST_F(SettingsTest, StoredTextsAreConvertedToTheirKinds) {
    store.set("Boot/Colors/Normal", "65280");
    store.set("Boot/Colors/FLocked", "-2147483633");  // system colour 15
    store.set("Boot/Main/Top", "1234");
    // Blanks around a number are ignored: " 77 " reads as 77.
    store.set("Boot/Main/Left", " 77 ");
    store.set("Boot/Preferences/Default TechBase", "Clan");
    store.set("Boot/Preferences/Default TechLevel", "2");
    store.set("Boot/Preferences/Use HTAL", "False");
    store.set("Boot/Preferences/Full Ultra", "false");
    store.set("Boot/Preferences/Save Prompt", "True");
    // Any whole number other than 0 reads as true, so "-1" sets the flag.
    store.set("Boot/Preferences/Thick Circles", "-1");
    store.set("Boot/Preferences/Full Streaks", "0");
    store.set("Boot/Preferences/Movement Heat", "2.5");  // a half goes to the even neighbour
    // 3.5 goes to 4, by the same even-neighbour rule that turns 2.5 into 2.
    store.set("Boot/Preferences/RAC Multi", "3.5");
    store.set("Boot/Preferences/Recent Size", "6");
    // The comma does not split the value; it comes back as one text.
    store.set("Boot/Preferences/HTML Header", "<h1>, with a comma");
    EXPECT_TRUE(ReadINI(kBigScreen).isEmpty());
    EXPECT_EQ(gSettings.Normal, 65280);
    EXPECT_TRUE(IsSystemColor(gSettings.FLocked));
    EXPECT_EQ(SystemColorIndex(gSettings.FLocked), 15);
    EXPECT_EQ(gSettings.Top, 1234);
    EXPECT_EQ(gSettings.Left, 77);
    EXPECT_EQ(gSettings.DefaultTechBase, "Clan");
    EXPECT_EQ(gSettings.DefaultTechLevel, 2);
    EXPECT_FALSE(gSettings.UseHTAL);
    EXPECT_FALSE(gSettings.FullUltra);
    EXPECT_TRUE(gSettings.SavePrompt);
    EXPECT_TRUE(gSettings.ThickCircles);
    EXPECT_FALSE(gSettings.FullStreaks);
    EXPECT_EQ(gSettings.MovementHeat, 2);
    EXPECT_EQ(gSettings.RACMulti, 4);
    EXPECT_EQ(gSettings.RecentSize, 6);
    EXPECT_EQ(gSettings.HTMLHeader, "<h1>, with a comma");
}

TEST_F(SettingsTest, ABadValueFallsBackToItsDefaultAndTheReadGoesOn) {
    store.set("Boot/Colors/Locked", "red");
    store.set("Boot/Main/Top", "abc");
    store.set("Boot/Main/Left", "1500");                // after the bad key: still read
    store.set("Boot/Preferences/Heat Scale", "40000");  // outside 16 bits
    store.set("Boot/Preferences/Full Ultra", "maybe");
    store.set("Boot/Preferences/Movement Heat", "");
    store.set("Boot/Preferences/Recent Len", "12");
    const QStringList bad = ReadINI(kBigScreen);
    // Five keys fail: Locked, Top, Heat Scale, Full Ultra and the empty Movement Heat. Recent Len
    // "12" is valid. The Colors key comes before the Main key in the list.
    ASSERT_EQ(bad.size(), 5) << bad.join("; ").toStdString();
    EXPECT_TRUE(bad.at(0).startsWith("Boot/Colors/Locked"));
    EXPECT_TRUE(bad.at(1).startsWith("Boot/Main/Top"));
    EXPECT_EQ(gSettings.Locked, 0x8080FF);
    EXPECT_EQ(gSettings.Top, 2000);
    EXPECT_EQ(gSettings.Left, 1500);
    EXPECT_EQ(gSettings.HeatScale, 1);
    EXPECT_TRUE(gSettings.FullUltra);
    EXPECT_EQ(gSettings.MovementHeat, 2);
    EXPECT_EQ(gSettings.RecentLen, 12);

    // One report for the whole read, shown and logged.
    const auto shownMessages = ui.services.messages();
    ASSERT_EQ(shownMessages.size(), 1);
    const MessageRequest& shown = shownMessages.first();
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.icon, MsgIcon::Critical);
    // The report names the function that read the values, and gives each bad key with its value in
    // quotes.
    EXPECT_TRUE(shown.text.contains("\tFunction: ReadINI\r\n"));
    EXPECT_TRUE(shown.text.contains("Boot/Main/Top ('abc')"));
}

TEST_F(SettingsTest, RecentSizeBelowOneIsTakenAsTheDefault) {
    // Zero and a negative size both give the default 4, and LoadRecentFiles then fills four
    // entries.
    for (const char* size : {"0", "-3"}) {
        store.set("Boot/Preferences/Recent Size", size);
        ReadINI(kBigScreen);
        EXPECT_EQ(gSettings.RecentSize, 4) << size;
        LoadRecentFiles();
        EXPECT_EQ(gRecentFiles.size(), 4) << size;
    }
}

TEST_F(SettingsTest, OffScreenPositionsAreReset) {
    struct Case {
        const char* top;
        const char* left;
        qint32 expectedTop;
        qint32 expectedLeft;
    };
    const QSize screen(19200, 14400);
    // Top is compared with the screen height 14400 and Left with the width 19200. A value equal to
    // the edge stays. Of these cases, only the first, with both beyond the screen, brings back the
    // defaults 2000 and 1000.
    const Case cases[] = {
        {"14401", "19201", 2000, 1000},    // both beyond the screen
        {"14400", "19200", 14400, 19200},  // exactly at the edge: stays
        {"-500", "-800", -500, -800},      // negative: stays
        {"14000", "19000", 14000, 19000},  // partly off the screen: stays
    };
    for (const Case& c : cases) {
        store.set("Boot/Main/Top", c.top);
        store.set("Boot/Main/Left", c.left);
        ReadINI(screen);
        EXPECT_EQ(gSettings.Top, c.expectedTop) << c.top;
        EXPECT_EQ(gSettings.Left, c.expectedLeft) << c.left;
    }
}

TEST_F(SettingsTest, LoadRecentFilesStopsAtTheFirstEmptyValue) {
    store.set("Boot/Main/Recent0", "/mechs/a.zqm");
    store.set("Boot/Main/Recent1", "");
    store.set("Boot/Main/Recent2", "/mechs/c.zqm");
    ReadINI(kBigScreen);
    LoadRecentFiles();
    // Recent2 is not taken once Recent1 is empty. The list is padded with empty texts up to
    // RecentSize 4.
    EXPECT_EQ(gRecentFiles, (QStringList{"/mechs/a.zqm", "", "", ""}));
}

TEST_F(SettingsTest, LoadRecentFilesReadsNoMoreThanRecentSize) {
    store.set("Boot/Preferences/Recent Size", "2");
    for (int i = 0; i < 4; ++i) store.set(QString("Boot/Main/Recent%1").arg(i), QString("/m/%1.zqm").arg(i));
    ReadINI(kBigScreen);
    LoadRecentFiles();
    // With RecentSize 2, only Recent0 and Recent1 are read, and the list is not padded past two
    // entries.
    EXPECT_EQ(gRecentFiles, (QStringList{"/m/0.zqm", "/m/1.zqm"}));
}

TEST_F(SettingsTest, StoreRecentFilesWritesTheEntriesWithoutGaps) {
    for (int i = 0; i < 4; ++i) store.set(QString("Boot/Main/Recent%1").arg(i), "old");
    store.set("Boot/Main/Recent5", "beyond the list");
    // Non-empty entries are packed to the front, so "/b.zqm" moves from slot 2 to Recent1. The
    // slots up to the list's length are cleared. Recent5 lies beyond the four entries and is left
    // alone.
    StoreRecentFiles({"/a.zqm", "", "/b.zqm", ""});
    EXPECT_EQ(store.get("Boot/Main/Recent0").toString(), "/a.zqm");
    EXPECT_EQ(store.get("Boot/Main/Recent1").toString(), "/b.zqm");
    EXPECT_EQ(store.get("Boot/Main/Recent2").toString(), "");
    EXPECT_EQ(store.get("Boot/Main/Recent3").toString(), "");
    EXPECT_EQ(store.get("Boot/Main/Recent5").toString(), "beyond the list");

    // An empty first entry leaves the stored list as it was.
    StoreRecentFiles({"", "/x.zqm"});
    // Recent0 still holds the earlier value, so nothing was written, not even "/x.zqm".
    EXPECT_EQ(store.get("Boot/Main/Recent0").toString(), "/a.zqm");
}

TEST_F(SettingsTest, MainWindowSettingsRoundTrip) {
    // Nothing is stored yet, so the folder passed in comes back as the fallback.
    EXPECT_EQ(ReadLastDir("/program/"), "/program/");
    StoreMainWindowSettings(2000, 1015, "/mechs/");
    // Positions are stored as text and come back through ReadINI unchanged.
    EXPECT_EQ(store.get("Boot/Main/Top").toString(), "2000");
    EXPECT_EQ(store.get("Boot/Main/Left").toString(), "1015");
    EXPECT_EQ(ReadLastDir("/program/"), "/mechs/");
    ReadINI(kBigScreen);
    EXPECT_EQ(gSettings.Top, 2000);
    EXPECT_EQ(gSettings.Left, 1015);
}

TEST(SettingConversions, FlagsAndWholeNumbers) {
    struct FlagCase {
        const char* text;
        bool ok;
        bool value;
    };
    // Flags accept True and False in any letter case, and numbers count as zero or not zero. Empty
    // text and other words fail.
    for (const FlagCase& c : std::initializer_list<FlagCase>{{"True", true, true},
                                                             {"FALSE", true, false},
                                                             {"true", true, true},
                                                             {"7", true, true},
                                                             {"0", true, false},
                                                             {"", false, false},
                                                             {"yes", false, false}}) {
        // Starting from the opposite of the expected value makes a conversion that left the value
        // alone fail the check.
        bool value = !c.value;
        EXPECT_EQ(ParseSettingFlag(c.text, value), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    qint16 v16 = 99;
    // These are both ends of the 16-bit range: -32768 fits and 32768 does not.
    EXPECT_TRUE(ParseSettingInt16("-32768", v16));
    EXPECT_EQ(v16, -32768);
    EXPECT_FALSE(ParseSettingInt16("32768", v16));
    EXPECT_FALSE(ParseSettingInt16("12abc", v16));
    EXPECT_EQ(v16, -32768);  // untouched by a failed conversion
    qint32 v32 = 0;
    EXPECT_TRUE(ParseSettingInt32("-2147483640", v32));
    // -2147483640 held in 32 bits is 0x80000008, the text-colour default seen in the settings
    // tests.
    EXPECT_EQ(quint32(v32), 0x80000008u);
    EXPECT_FALSE(ParseSettingInt32("2147483648", v32));
    EXPECT_FALSE(ParseSettingInt32("inf", v32));
    EXPECT_EQ(SettingFlagText(true), "True");
    EXPECT_EQ(SettingFlagText(false), "False");
}

}  // namespace
