/*
 * Reads and writes the persistent settings through QSettings and holds the global copies
 * gSettings, gRecentFiles and gLastDir. ReadINI reads each group with a GroupReader into a fresh
 * IniSettings, so absent or bad keys keep their defaults. It collects the bad keys, reports them
 * once, then replaces gSettings whole. ParseSettingInt32, ParseSettingInt16 and ParseSettingFlag
 * accept trimmed text within range, and SettingFlagText writes the form ParseSettingFlag reads
 * back. Recent files are stored as keys Recent0, Recent1 and so on in the main group;
 * LoadRecentFiles sizes the list from gSettings.RecentSize, so it depends on ReadINI having run.
 */
#include "common/Settings.h"

#include <QSettings>
#include <cmath>
#include <limits>
#include <optional>

#include "common/Log.h"

// Replaced as a whole by ReadINI, only after all groups have been read.
IniSettings gSettings;
QStringList gRecentFiles;
QString gLastDir;

namespace {

// The stored text of a key, or nothing when the key is absent. A value that the store
// hands back as a list (an unquoted text with commas) is joined back together.
std::optional<QString> storedText(QSettings& store, const QString& key) {
    if (!store.contains(key)) return std::nullopt;
    const QVariant value = store.value(key);
    // QSettings can return comma-separated text as a string list; joining it with commas gives
    // back one text for the converters.
    if (value.typeId() == QMetaType::QStringList) return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

// Examples: "12" gives 12. "12.5" fails as an integer, reads as a double and rounds to 12, while
// "13.5" rounds to 14. "1e3" gives 1000. " 40000 " for a 16-bit range is out of range, so the call
// returns false.
bool parseWhole(const QString& text, qint64 minimum, qint64 maximum, qint64& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    bool ok = false;
    qint64 whole = trimmed.toLongLong(&ok);
    if (!ok) {
        const double number = trimmed.toDouble(&ok);
        if (!ok || !std::isfinite(number)) return false;
        const double rounded = std::nearbyint(number);  // a half goes to the even neighbour
        // Testing the rounded double before the cast keeps huge values such as 1e30 from
        // overflowing qint64.
        if (rounded < double(minimum) || rounded > double(maximum)) return false;
        whole = qint64(rounded);
    }
    // This second check covers text that parsed directly as a whole number.
    if (whole < minimum || whole > maximum) return false;
    value = whole;
    return true;
}

// Reads the keys of one group; every bad text is noted and leaves the default in place.
class GroupReader {
public:
    // The constructor enters the group and the destructor leaves it. Each reader therefore needs
    // its own scope, as in ReadINI; two readers alive at once would nest their groups. badKeys is
    // held by reference and must outlive the reader.
    GroupReader(QSettings& store, const char* group, QStringList& badKeys)
        : store_(store), group_(QString::fromLatin1(group)), badKeys_(badKeys) {
        store_.beginGroup(group_);
    }
    ~GroupReader() { store_.endGroup(); }

    // Colours are read as plain signed 32-bit numbers.
    void color(const char* key, qint32& value) { int32(key, value); }
    void int32(const char* key, qint32& value) {
        read(key, [&](const QString& t) { return ParseSettingInt32(t, value); });
    }
    void int16(const char* key, qint16& value) {
        read(key, [&](const QString& t) { return ParseSettingInt16(t, value); });
    }
    void flag(const char* key, bool& value) {
        read(key, [&](const QString& t) { return ParseSettingFlag(t, value); });
    }
    void text(const char* key, QString& value) {
        read(key, [&](const QString& t) {
            value = t;
            return true;
        });
    }

private:
    template <typename Convert>
    void read(const char* key, Convert convert) {
        const QString name = QString::fromLatin1(key);
        const std::optional<QString> stored = storedText(store_, name);
        if (!stored) return;  // absent: the default stays
        if (!convert(*stored))
            badKeys_.append(group_ + QLatin1Char('/') + name + QStringLiteral(" ('") + *stored +
                            QStringLiteral("')"));
    }

    QSettings& store_;
    QString group_;
    QStringList& badKeys_;
};

void reportBadSettings(const QStringList& badKeys);

}  // namespace

// Each call opens a new store on the same organisation and application names; the caller owns it
// until the pointer goes out of scope.
std::unique_ptr<QSettings> OpenSettingsStore() {
    return std::make_unique<QSettings>(QString::fromLatin1(kSettingsOrganization),
                                       QString::fromLatin1(kSettingsApplication));
}

bool ParseSettingInt32(const QString& text, qint32& value) {
    qint64 whole = 0;
    if (!parseWhole(text, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max(), whole))
        return false;
    value = qint32(whole);
    return true;
}

bool ParseSettingInt16(const QString& text, qint16& value) {
    qint64 whole = 0;
    if (!parseWhole(text, std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max(), whole))
        return false;
    value = qint16(whole);
    return true;
}

// "True" and "False" are accepted in any case. Any other finite number is true when nonzero, e.g.
// "-1" and "2.5" give true and "0.0" gives false. Empty text fails and leaves value unchanged.
bool ParseSettingFlag(const QString& text, bool& value) {
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        value = true;
        return true;
    }
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        value = false;
        return true;
    }
    bool ok = false;
    const double number = trimmed.toDouble(&ok);
    if (!ok || !std::isfinite(number)) return false;
    value = number != 0.0;
    return true;
}

QString SettingFlagText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }

// An empty screen size resets nothing. Only positions past the bottom or right edge are reset;
// negative positions are kept.
void ResetOffScreenPosition(qint32& top, qint32& left, const QSize& screenTwips) {
    if (screenTwips.isEmpty()) return;
    if (top > screenTwips.height()) top = kDefaultWindowTop;
    if (left > screenTwips.width()) left = kDefaultWindowLeft;
}

// Work is done on a local copy, so gSettings changes in one assignment at the end. The bad keys
// are both reported and returned.
QStringList ReadINI(const QSize& screenTwips) {
    IniSettings values;  // every member starts at its default
    QStringList badKeys;
    auto store = OpenSettingsStore();
    {
        GroupReader r(*store, kSettingsColorsGroup, badKeys);
        r.color("Normal", values.Normal);
        r.color("Locked", values.Locked);
        r.color("LocLocked", values.LocLocked);
        r.color("Armored", values.Armored);
        r.color("Hilited", values.Hilited);
        r.color("Inactive", values.Inactive);
        r.color("FNormal", values.FNormal);
        r.color("FLocked", values.FLocked);
        r.color("FLocLocked", values.FLocLocked);
        r.color("FArmored", values.FArmored);
        r.color("FHilited", values.FHilited);
        r.color("FInactive", values.FInactive);
        r.color("LocationBackground", values.LocationBackground);
        r.color("LocationForeground", values.LocationForeground);
    }
    {
        GroupReader r(*store, kSettingsMainGroup, badKeys);
        r.int32("Top", values.Top);
        r.int32("Left", values.Left);
        // Checked after both reads, so each coordinate is its stored value or its default.
        ResetOffScreenPosition(values.Top, values.Left, screenTwips);
    }
    {
        GroupReader r(*store, kSettingsPreferencesGroup, badKeys);
        r.text("Default TechBase", values.DefaultTechBase);
        r.int16("Default TechLevel", values.DefaultTechLevel);
        r.text("Default MechType", values.DefaultMechType);
        r.text("Default AmmoSpecialHeader", values.DefaultAmmoSpecialHeader);
        r.text("Default AmmoStandardHeader", values.DefaultAmmoStandardHeader);
        r.int16("Heat Scale", values.HeatScale);
        r.flag("MultiPrint Type", values.MultiPrintType);
        r.flag("Print Loc Rolls", values.PrintLocRolls);
        r.flag("Thick Circles", values.ThickCircles);
        r.flag("Save Prompt", values.SavePrompt);
        r.flag("Use HTAL", values.UseHTAL);
        r.int16("Movement Heat", values.MovementHeat);
        r.flag("Full Streaks", values.FullStreaks);
        r.flag("Heat Limit Weapons", values.HeatLimitWeapons);
        r.flag("Full Ultra", values.FullUltra);
        r.int16("RAC Multi", values.RACMulti);
        r.flag("Use Recent", values.UseRecent);
        r.int16("Recent Type", values.RecentType);
        r.int16("Recent Size", values.RecentSize);
        r.int16("Recent Len", values.RecentLen);
        r.flag("Use MiniScale", values.UseMiniScale);
        r.int16("MiniScale Type", values.MiniScaleType);
        r.text("HTML Header", values.HTMLHeader);
        r.text("HTML Footer", values.HTMLFooter);
        // The recent-files list needs at least one position: a smaller size is taken as
        // the default.
        if (values.RecentSize < 1) values.RecentSize = IniSettings().RecentSize;
    }
    gSettings = values;
    // All bad keys go into a single report.
    if (!badKeys.isEmpty()) reportBadSettings(badKeys);
    return badKeys;
}

void LoadRecentFiles() {
    // Example: RecentSize 4 with Recent0 "a", Recent1 empty and Recent2 "c" gives ["a", "", "",
    // ""]. Reading stops at the first empty or absent key, and the list always has size positions.
    const int size = qMax<int>(1, gSettings.RecentSize);
    QStringList list;
    for (int i = 0; i < size; ++i) list.append(QString());
    auto store = OpenSettingsStore();
    store->beginGroup(QString::fromLatin1(kSettingsMainGroup));
    for (int i = 0; i < size; ++i) {
        const QString value =
            storedText(*store, QStringLiteral("Recent") + QString::number(i)).value_or(QString());
        if (value.isEmpty()) break;
        list[i] = value;
    }
    store->endGroup();
    gRecentFiles = list;
}

void StoreRecentFiles(const QStringList& recentFiles) {
    // An empty first entry means no file has been recorded, and the store is left as it is.
    if (recentFiles.isEmpty() || recentFiles.first().isEmpty()) return;
    auto store = OpenSettingsStore();
    store->beginGroup(QString::fromLatin1(kSettingsMainGroup));
    // Blanking Recent0..n-1 first, then writing only non-empty entries, compacts the list: ["a",
    // "", "c"] stores Recent0 "a", Recent1 "c" and an empty Recent2.
    for (int i = 0; i < recentFiles.size(); ++i)
        store->setValue(QStringLiteral("Recent") + QString::number(i), QString());
    int k = 0;
    for (const QString& entry : recentFiles) {
        if (entry.isEmpty()) continue;
        store->setValue(QStringLiteral("Recent") + QString::number(k), entry);
        ++k;
    }
    store->endGroup();
    store->sync();
}

QString ReadLastDir(const QString& defaultDir) {
    auto store = OpenSettingsStore();
    store->beginGroup(QString::fromLatin1(kSettingsMainGroup));
    // An absent key gives defaultDir, but a stored empty text is returned as empty.
    const QString value = storedText(*store, QStringLiteral("LastDir")).value_or(defaultDir);
    store->endGroup();
    return value;
}

void StoreMainWindowSettings(qint32 top, qint32 left, const QString& lastDir) {
    auto store = OpenSettingsStore();
    store->beginGroup(QString::fromLatin1(kSettingsMainGroup));
    // Top and Left are stored as decimal text, which ParseSettingInt32 reads back in ReadINI.
    store->setValue(QStringLiteral("Top"), QString::number(top));
    store->setValue(QStringLiteral("Left"), QString::number(left));
    store->setValue(QStringLiteral("LastDir"), lastDir);
    store->endGroup();
    store->sync();
}

namespace {
// The number of a stored text that does not convert to its kind.
constexpr qint32 kErrTypeMismatch = 13;

// All the bad keys are joined with ", " into one error message under the number kErrTypeMismatch.
void reportBadSettings(const QStringList& badKeys) {
    ReportError(QStringLiteral("ReadINI"), true, true,
                ErrorInfo{kErrTypeMismatch, QStringLiteral("Type mismatch; the default is used for ") +
                                                badKeys.join(QStringLiteral(", "))});
}
}  // namespace
