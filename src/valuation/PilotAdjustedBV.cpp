#include "valuation/PilotAdjustedBV.h"

#include "common/Numbers.h"
#include "design/Mech.h"
#include "rules/BVData.h"

qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType) {
    // A skill pair that the table does not hold counts as a multiplier of 0.
    const double multiplier =
        gFindSkillMultiplier(gunnery, gCockpitAdjustedPiloting(piloting, cockpitType)).value_or(0.0);
    return RoundNearest(multiplier * static_cast<double>(baseBV));
}

qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName) {
    qint32 base = design.BattleValue();
    if (!configName.isEmpty() && design.IsOmniMech() && design.OmniBaseLocked()) {
        const qint16 configId = design.GetOmniConfigIDFromName(configName);
        // A locked design always holds its configurations; one without any (a damaged
        // record) keeps the design's own value rather than reading past the list.
        if (configId >= 0 && configId < design.OmniConfigCount()) base = design.GetOmniBV(configId);
    }
    return CalcPilotAdjustedBV(base, piloting, gunnery, design.CockpitType());
}
