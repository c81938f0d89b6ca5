#pragma once
// The user's preferences, slot colours, main-window position and recent-files list, kept
// in the per-user settings store (QSettings, organisation "Oskerwynde", application
// "The Quorvalindrex") under the groups "Boot/Colors", "Boot/Main" and "Boot/Preferences".
//
// Start-up reads every value once (ReadINI, LoadRecentFiles); from then on the program
// reads the values from gSettings. Every setting is stored as text. A missing key gives
// the default; a stored text that does not convert to the setting's kind also gives that
// key's default, the reading goes on with the next key, and the bad keys are reported
// once (ReportError "ReadINI", shown and logged).

#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

#include "common/ColorValue.h"

class QSettings;

inline constexpr const char* kSettingsOrganization = "Oskerwynde";
inline constexpr const char* kSettingsApplication = "The Quorvalindrex";
inline constexpr const char* kSettingsColorsGroup = "Boot/Colors";
inline constexpr const char* kSettingsMainGroup = "Boot/Main";
inline constexpr const char* kSettingsPreferencesGroup = "Boot/Preferences";

// The main window's default position in twips, also used by the off-screen reset.
inline constexpr qint32 kDefaultWindowTop = 2000;
inline constexpr qint32 kDefaultWindowLeft = 1000;

// One member per setting; the comment names the key. Colours are stored values (see
// ColorValue.h); flags are bool; 16-bit settings are qint16.
struct IniSettings {
    // "Boot/Colors": slot backgrounds and texts of the critical-slot grids.
    qint32 Normal = RgbValue(192, 255, 255);                            // "Normal"
    qint32 Locked = RgbValue(255, 128, 128);                            // "Locked"
    qint32 LocLocked = RgbValue(224, 224, 224);                         // "LocLocked"
    qint32 Armored = RgbValue(255, 192, 128);                           // "Armored"
    qint32 Hilited = RgbValue(255, 192, 255);                           // "Hilited"
    qint32 Inactive = RgbValue(128, 255, 128);                          // "Inactive"
    qint32 FNormal = SystemColorValue(kSysColorWindowText);             // "FNormal"
    qint32 FLocked = SystemColorValue(kSysColorWindowText);             // "FLocked"
    qint32 FLocLocked = SystemColorValue(kSysColorWindowText);          // "FLocLocked"
    qint32 FArmored = SystemColorValue(kSysColorWindowText);            // "FArmored"
    qint32 FHilited = SystemColorValue(kSysColorWindowText);            // "FHilited"
    qint32 FInactive = SystemColorValue(kSysColorWindowText);           // "FInactive"
    qint32 LocationBackground = RgbValue(255, 0, 0);                    // "LocationBackground"
    qint32 LocationForeground = SystemColorValue(kSysColorWindowText);  // "LocationForeground"

    // "Boot/Main": main-window position in twips.
    qint32 Top = kDefaultWindowTop;    // "Top"
    qint32 Left = kDefaultWindowLeft;  // "Left"

    // "Boot/Preferences".
    QString DefaultTechBase = QStringLiteral("Inner Sphere");            // "Default TechBase"
    qint16 DefaultTechLevel = 1;                                         // "Default TechLevel"
    QString DefaultMechType = QStringLiteral("Biped");                   // "Default MechType"
    QString DefaultAmmoSpecialHeader = QStringLiteral("@%0 [%1] (%2)");  // "Default AmmoSpecialHeader"
    QString DefaultAmmoStandardHeader = QStringLiteral("@%0 (%2)");      // "Default AmmoStandardHeader"
    qint16 HeatScale = 1;          // "Heat Scale": 0 always, 1 level-3 designs only, 2 never
    bool MultiPrintType = false;   // "MultiPrint Type"
    bool PrintLocRolls = false;    // "Print Loc Rolls"
    bool ThickCircles = false;     // "Thick Circles"
    bool SavePrompt = false;       // "Save Prompt"
    bool UseHTAL = true;           // "Use HTAL"
    qint16 MovementHeat = 2;       // "Movement Heat": 0 walking, 1 running, 2 highest
    bool FullStreaks = true;       // "Full Streaks"
    bool HeatLimitWeapons = true;  // "Heat Limit Weapons"
    bool FullUltra = true;         // "Full Ultra"
    qint16 RACMulti = 1;           // "RAC Multi"
    bool UseRecent = true;         // "Use Recent"
    qint16 RecentType = 1;         // "Recent Type": 1 truncate paths, else full paths
    qint16 RecentSize = 4;         // "Recent Size": positions of gRecentFiles (1 or more)
    qint16 RecentLen = 30;         // "Recent Len"
    bool UseMiniScale = false;     // "Use MiniScale"
    qint16 MiniScaleType = 0;      // "MiniScale Type": 0 inches, else centimetres
    QString HTMLHeader;            // "HTML Header"
    QString HTMLFooter;            // "HTML Footer"
};

// The values read at start-up.
extern IniSettings gSettings;
// The recent files, most recent first; "Recent Size" positions, empty text = no file.
extern QStringList gRecentFiles;
// The folder last used for mech files.
extern QString gLastDir;

// The settings store of the program. Tests redirect it with QSettings::setPath.
std::unique_ptr<QSettings> OpenSettingsStore();

// Reads every key of "Boot/Colors", "Top" and "Left" of "Boot/Main" and every key of
// "Boot/Preferences" into gSettings, then applies the off-screen reset against a screen of
// the given size in twips (an empty size skips the reset). Returns the keys whose stored
// text was bad ("Group/Key"), after reporting them.
QStringList ReadINI(const QSize& screenTwips);

// Off-screen reset: a top below the screen's bottom edge becomes 2000, a left beyond its
// right edge 1000; negative values and partly visible windows stay.
void ResetOffScreenPosition(qint32& top, qint32& left, const QSize& screenTwips);

// Builds gRecentFiles: "Recent Size" empty positions, then "Recent0", "Recent1", ... of
// "Boot/Main" in order, stopping at the first empty value.
void LoadRecentFiles();

// Writes the recent-files list: the empty text under "Recent" + i for every position i,
// then the non-empty entries under "Recent0", "Recent1", ... without gaps. An empty first
// entry writes nothing (the stored list stays as the last rebuild with entries left it).
void StoreRecentFiles(const QStringList& recentFiles);

// "LastDir" of "Boot/Main"; the given default when the key is absent.
QString ReadLastDir(const QString& defaultDir);
// What the main window stores when it closes: "Top", "Left" (twips) and "LastDir".
void StoreMainWindowSettings(qint32 top, qint32 left, const QString& lastDir);

// Conversions of stored texts, as ReadINI applies them. Each returns false (and leaves
// the value alone) when the text does not convert.
//  - whole numbers: blanks around are ignored, a fraction rounds to the even neighbour at
//    a half, the result must fit the kind;
//  - flags: "True"/"False" in any case, or a number (not 0 = true).
bool ParseSettingInt32(const QString& text, qint32& value);
bool ParseSettingInt16(const QString& text, qint16& value);
bool ParseSettingFlag(const QString& text, bool& value);
// How flags are written back.
QString SettingFlagText(bool value);
