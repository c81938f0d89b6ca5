#include "valuation/PilotAdjustedBV.h"

#include <optional>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "rules/BVData.h"

namespace {

// The multiplier for the skills, the piloting skill moved by the cockpit; 0 for a skill pair
// that the table does not hold.
double SkillMultiplier(qint16 piloting, qint16 gunnery, qint16 cockpitType) {
    return gFindSkillMultiplier(gunnery, gCockpitAdjustedPiloting(piloting, cockpitType)).value_or(0.0);
}

}  // namespace

qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType) {
    return RoundNearest(SkillMultiplier(piloting, gunnery, cockpitType) * static_cast<double>(baseBV));
}

std::optional<qint16> ListedConfigId(const Mech& design, const QString& configName) {
    if (!design.IsOmniMech() || !design.OmniBaseLocked()) return std::nullopt;
    std::optional<qint16> configId;
    if (configName.isEmpty() || configName == QLatin1String("N/A"))
        configId = design.FindOmniConfig(design.CurrentConfig());
    else
        configId = design.GetOmniConfigIDFromName(configName);
    // A locked design always holds its configurations; one without any (a damaged record)
    // has none to show rather than reading past the list.
    if (!configId || *configId < 0 || *configId >= design.OmniConfigCount()) return std::nullopt;
    return configId;
}

qint32 ListedBattleValue(const Mech& design, const QString& configName) {
    const std::optional<qint16> configId = ListedConfigId(design, configName);
    return configId ? design.GetOmniBV(*configId) : design.BattleValue();
}

qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName) {
    const qint16 cockpit = design.CockpitType();
    const double base = ListedBattleValue(design, configName) / gCockpitBVFactor(cockpit);
    return RoundNearest(SkillMultiplier(piloting, gunnery, cockpit) * base);
}
