#include "rules/MuxNames.h"

#include <QSet>
#include <array>
#include <initializer_list>

#include "common/UiServices.h"

namespace {

struct MuxRow {
    std::initializer_list<const char*> slotTexts;
    const char* muxName;  // nullptr: the slot text itself
};

// The game server's own list, searched in this order; the first match gives the name.
const std::array<MuxRow, 33> kServerRows = {{
    {{"EndoSteel"}, "EndoSteel"},
    {{"Composite Structure"}, "CompositeStructure"},
    {{"Reinforced Structure"}, "ReinforcedStructure"},
    {{"Heat Sink", "Double Heat Sink", "Compact Heat Sink", "(C) Double Heat Sink", "2 Compact Heat Sinks"},
     "HeatSink"},
    {{"Ferro-Fibrous Armor"}, "FerroFibrous"},
    {{"Light Ferro-Fibrous Armor"}, "LightFerroFibrous"},
    {{"Heavy Ferro-Fibrous Armor"}, "HeavyFerroFibrous"},
    {{"Reactive Armor"}, "Reactive"},
    {{"Laser Reflective Armor"}, "LaserReflective"},
    {{"Hardened Armor"}, "Hardened"},
    {{"MASC"}, "Masc"},
    {{"Jump Jet"}, "JumpJet"},
    {{"Improved Jump Jet"}, "ImprovedJumpJet"},
    {{"Targeting Computer"}, "TargetingComputer"},
    {{"CASE"}, "Case"},
    {{"CASE II"}, "Case II"},
    {{"Life Support"}, "LifeSupport"},
    {{"Sensors"}, "Sensors"},
    {{"Cockpit"}, "Cockpit"},
    {{"Small Cockpit"}, "SmallCockpit"},
    {{"Enhanced Imaging Cockpit"}, "EICockpit"},
    {{"Command Console"}, "CommandConsole"},
    {{"Multi-Trac II"}, "MultiTracII"},
    {{"Variable-Range Targeting"}, "VariableRangeTargeting"},
    {{"Mace", "Claw", "Sword"}, nullptr},
    {{"Hatchet"}, "Axe"},
    {{"Engine", "XL Engine", "XXL Engine", "Large Engine", "Large XL Engine", "Large XXL Engine",
      "Compact Engine", "Light Engine"},
     "Engine"},
    {{"Gyro", "Compact Gyro", "Heavy-Duty Gyro", "XL Gyro"}, "Gyro"},
    {{"Supercharger"}, "Supercharger"},
    {{"Triple Strength Myomer"}, "TripleStrengthMyomer"},
    {{"Artemis IV FCS", "Artemis IV FCS [LRM]", "Artemis IV FCS [SRM]"}, "ArtemisIV"},
    {{"Artemis V FCS", "Artemis V FCS [LRM]", "Artemis V FCS [SRM]"}, "ArtemisV"},
    {{"Stealth Armor"}, "StealthArmor"},
}};

// Slot names of the design vocabulary that the server's list has no row for. They take the
// name that the list's pattern gives their family: every engine is "Engine" and every heat
// sink "HeatSink", the Clan "(C) " forms share the name of the plain item, armor drops the
// word "Armor" and the hyphen, and any other item is its slot text without blanks.
const std::array<MuxRow, 9> kPatternRows = {{
    {{"(C) Endosteel"}, "EndoSteel"},
    {{"Patchwork Armor"}, "Patchwork"},
    {{"(C) Ferro-Fibrous Armor"}, "FerroFibrous"},
    {{"Laser Heat Sink"}, "HeatSink"},
    {{"(C) XL Engine", "(C) XXL Engine", "(C) Large XL Engine", "(C) Large XXL Engine", "ICE Engine",
      "Large ICE Engine"},
     "Engine"},
    {{"Null Signature System"}, "NullSignatureSystem"},
    {{"Battlemech Jump Pack"}, "BattlemechJumpPack"},
    {{"Mechanical Jump Boosters"}, "MechanicalJumpBoosters"},
    {{"(C) Targeting Computer"}, "TargetingComputer"},
}};

template <std::size_t N>
bool Lookup(const std::array<MuxRow, N>& rows, const QString& slotText, QString& result) {
    for (const MuxRow& row : rows) {
        for (const char* text : row.slotTexts) {
            if (slotText == QLatin1String(text)) {
                result = row.muxName ? QString::fromLatin1(row.muxName) : slotText;
                return true;
            }
        }
    }
    return false;
}

QSet<QString>& ReportedTexts() {
    static QSet<QString> reported;
    return reported;
}

}  // namespace

QString gGetMUXItemName(const QString& slotText) {
    QString result;
    if (Lookup(kServerRows, slotText, result) || Lookup(kPatternRows, slotText, result)) return result;
    if (!ReportedTexts().contains(slotText)) {
        ReportedTexts().insert(slotText);
        Services().message(QStringLiteral("gGetMUXItemName could not find item: ") + slotText, AppTitle(),
                           MsgButtons::Ok, MsgIcon::None);
    }
    return QString();
}

void gResetMUXItemReports() { ReportedTexts().clear(); }
