/*
 * Turns an IniSettings into ordered ("Group/Key", text) pairs and writes them to the settings
 * store. EntryList collects pairs under one group prefix: numbers become decimal text and flags go
 * through SettingFlagText. PreferenceEntries fills the colour list and then the preference list
 * and joins them. WritePreferences sets each pair in that order and then syncs.
 */
#include "common/PreferencesStore.h"

#include <QSettings>

namespace {
class EntryList {
public:
    // The group name and a slash are put before every key, so key "Normal" is stored as the colour
    // group's name + "/Normal".
    explicit EntryList(const char* group) : group_(QString::fromLatin1(group) + QLatin1Char('/')) {}
    // Negative colour values keep their minus sign; the qint16 preference fields widen to qint32
    // on the call.
    void number(const char* key, qint32 value) { add(key, QString::number(value)); }
    void flag(const char* key, bool value) { add(key, SettingFlagText(value)); }
    void text(const char* key, const QString& value) { add(key, value); }
    QList<QPair<QString, QString>> entries;

private:
    void add(const char* key, const QString& value) {
        entries.append({group_ + QString::fromLatin1(key), value});
    }
    QString group_;
};
}  // namespace

// HTMLHeader and HTMLFooter are not in either list, so a write never touches those stored keys.
// The order of c.entries + p.entries is the order WritePreferences writes them in.
QList<QPair<QString, QString>> PreferenceEntries(const IniSettings& v) {
    EntryList c(kSettingsColorsGroup);
    c.number("Normal", v.Normal);
    c.number("Locked", v.Locked);
    c.number("LocLocked", v.LocLocked);
    c.number("Armored", v.Armored);
    c.number("Hilited", v.Hilited);
    c.number("Inactive", v.Inactive);
    c.number("FNormal", v.FNormal);
    c.number("FLocked", v.FLocked);
    c.number("FLocLocked", v.FLocLocked);
    c.number("FArmored", v.FArmored);
    c.number("FHilited", v.FHilited);
    c.number("FInactive", v.FInactive);
    c.number("LocationBackground", v.LocationBackground);
    c.number("LocationForeground", v.LocationForeground);

    EntryList p(kSettingsPreferencesGroup);
    p.text("Default TechBase", v.DefaultTechBase);
    p.number("Default TechLevel", v.DefaultTechLevel);
    p.text("Default MechType", v.DefaultMechType);
    p.text("Default AmmoSpecialHeader", v.DefaultAmmoSpecialHeader);
    p.text("Default AmmoStandardHeader", v.DefaultAmmoStandardHeader);
    p.number("Heat Scale", v.HeatScale);
    p.flag("MultiPrint Type", v.MultiPrintType);
    p.flag("Print Loc Rolls", v.PrintLocRolls);
    p.flag("Thick Circles", v.ThickCircles);
    p.flag("Save Prompt", v.SavePrompt);
    p.flag("Use HTAL", v.UseHTAL);
    p.number("Movement Heat", v.MovementHeat);
    p.flag("Full Streaks", v.FullStreaks);
    p.flag("Heat Limit Weapons", v.HeatLimitWeapons);
    p.flag("Full Ultra", v.FullUltra);
    p.number("RAC Multi", v.RACMulti);
    p.flag("Use Recent", v.UseRecent);
    p.number("Recent Type", v.RecentType);
    p.number("Recent Size", v.RecentSize);
    p.number("Recent Len", v.RecentLen);
    p.flag("Use MiniScale", v.UseMiniScale);
    p.number("MiniScale Type", v.MiniScaleType);
    return c.entries + p.entries;
}

void WritePreferences(const IniSettings& values) {
    auto store = OpenSettingsStore();
    // Every key is set on every call, even when its value did not change; sync then flushes the
    // store.
    for (const auto& entry : PreferenceEntries(values)) store->setValue(entry.first, entry.second);
    store->sync();
}
