/*
 * Checks the preferences store: PreferenceEntries lists every key of an IniSettings in a fixed
 * order with its text, and a WritePreferences followed by ReadINI brings the written fields back
 * into the global gSettings. TempSettingsStore gives the second test a store whose written values
 * can be read back with get. That test saves gSettings before ReadINI and puts it back afterwards,
 * because ReadINI overwrites it.
 */
#include <gtest/gtest.h>

#include "common/PreferencesStore.h"
#include "support/TempSettings.h"

// A default-constructed IniSettings supplies the texts: colors are signed decimal integers,
// booleans are "True" or "False", and header templates keep their %0, %1 and %2 markers. The keys
// come in two groups, the fourteen colors first and then the preferences.
TEST(PreferencesStore, AllKeysInTheirOrderWithTheirTexts) {
    const auto entries = PreferenceEntries(IniSettings());
    QStringList keys;
    for (const auto& e : entries) keys.append(e.first);
    const QStringList expected = {"Boot/Colors/Normal",
                                  "Boot/Colors/Locked",
                                  "Boot/Colors/LocLocked",
                                  "Boot/Colors/Armored",
                                  "Boot/Colors/Hilited",
                                  "Boot/Colors/Inactive",
                                  "Boot/Colors/FNormal",
                                  "Boot/Colors/FLocked",
                                  "Boot/Colors/FLocLocked",
                                  "Boot/Colors/FArmored",
                                  "Boot/Colors/FHilited",
                                  "Boot/Colors/FInactive",
                                  "Boot/Colors/LocationBackground",
                                  "Boot/Colors/LocationForeground",
                                  "Boot/Preferences/Default TechBase",
                                  "Boot/Preferences/Default TechLevel",
                                  "Boot/Preferences/Default MechType",
                                  "Boot/Preferences/Default AmmoSpecialHeader",
                                  "Boot/Preferences/Default AmmoStandardHeader",
                                  "Boot/Preferences/Heat Scale",
                                  "Boot/Preferences/MultiPrint Type",
                                  "Boot/Preferences/Print Loc Rolls",
                                  "Boot/Preferences/Thick Circles",
                                  "Boot/Preferences/Save Prompt",
                                  "Boot/Preferences/Use HTAL",
                                  "Boot/Preferences/Movement Heat",
                                  "Boot/Preferences/Full Streaks",
                                  "Boot/Preferences/Heat Limit Weapons",
                                  "Boot/Preferences/Full Ultra",
                                  "Boot/Preferences/RAC Multi",
                                  "Boot/Preferences/Use Recent",
                                  "Boot/Preferences/Recent Type",
                                  "Boot/Preferences/Recent Size",
                                  "Boot/Preferences/Recent Len",
                                  "Boot/Preferences/Use MiniScale",
                                  "Boot/Preferences/MiniScale Type"};
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(entries.size(), 36);
    // Returns the text listed for a key, or a marker text when the key is absent, so a missing key
    // fails the comparison instead of matching by accident.
    auto text = [&](const QString& key) {
        for (const auto& e : entries)
            if (e.first == key) return e.second;
        return QStringLiteral("<absent>");
    };
    EXPECT_EQ(text("Boot/Colors/Normal"), "16777152");
    EXPECT_EQ(text("Boot/Colors/FNormal"), "-2147483640");
    EXPECT_EQ(text("Boot/Colors/LocationBackground"), "255");
    EXPECT_EQ(text("Boot/Preferences/Use HTAL"), "True");
    EXPECT_EQ(text("Boot/Preferences/Save Prompt"), "False");
    EXPECT_EQ(text("Boot/Preferences/Recent Type"), "1");
    EXPECT_EQ(text("Boot/Preferences/Default AmmoSpecialHeader"), "@%0 [%1] (%2)");
}

// HTMLHeader is set but is not among the written keys, so the store has nothing under its name;
// FNormal is left alone and must read back as the default value.
TEST(PreferencesStore, WrittenValuesReadBackUnchanged) {
    TempSettingsStore store;
    IniSettings values;
    values.Normal = 0x123456;
    values.DefaultTechBase = "Clan";
    values.DefaultTechLevel = 2;
    values.DefaultAmmoStandardHeader = "%0, %2";  // a comma must survive the store
    values.FullStreaks = false;
    values.RecentLen = 12;
    values.HTMLHeader = "not written";
    WritePreferences(values);
    EXPECT_FALSE(store.get("Boot/Preferences/HTML Header").isValid());
    EXPECT_EQ(store.get("Boot/Preferences/Full Streaks").toString(), "False");

    // ReadINI replaces gSettings, so the global is copied first and restored at the end; an empty
    // return is what this read is expected to give after the write.
    const IniSettings saved = gSettings;
    ASSERT_TRUE(ReadINI(QSize()).isEmpty());
    EXPECT_EQ(gSettings.Normal, 0x123456);
    EXPECT_EQ(gSettings.DefaultTechBase, "Clan");
    EXPECT_EQ(gSettings.DefaultTechLevel, 2);
    EXPECT_EQ(gSettings.DefaultAmmoStandardHeader, "%0, %2");
    EXPECT_FALSE(gSettings.FullStreaks);
    EXPECT_EQ(gSettings.RecentLen, 12);
    EXPECT_EQ(gSettings.FNormal, IniSettings().FNormal);
    gSettings = saved;
}
