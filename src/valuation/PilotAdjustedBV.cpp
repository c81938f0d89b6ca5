#include "valuation/PilotAdjustedBV.h"

#include <optional>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "rules/BVData.h"

qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType) {
    // A skill pair that the table does not hold counts as a multiplier of 0.
    const double multiplier =
        gFindSkillMultiplier(gunnery, gCockpitAdjustedPiloting(piloting, cockpitType)).value_or(0.0);
    return RoundNearest(multiplier * static_cast<double>(baseBV));
}

qint32 ListedBattleValue(const Mech& design, const QString& configName) {
    if (!design.IsOmniMech() || !design.OmniBaseLocked()) return design.BattleValue();
    std::optional<qint16> configId;
    if (configName.isEmpty() || configName == QLatin1String("N/A"))
        configId = design.FindOmniConfig(design.CurrentConfig());
    else
        configId = design.GetOmniConfigIDFromName(configName);
    // A locked design always holds its configurations; one without any (a damaged record)
    // keeps the design's own value rather than reading past the list.
    if (!configId || *configId < 0 || *configId >= design.OmniConfigCount()) return design.BattleValue();
    return design.GetOmniBV(*configId);
}

qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName) {
    return CalcPilotAdjustedBV(ListedBattleValue(design, configName), piloting, gunnery,
                               design.CockpitType());
}
