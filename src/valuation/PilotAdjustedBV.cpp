#include "valuation/PilotAdjustedBV.h"

#include "common/Numbers.h"
#include "rules/BVData.h"

qint32 CockpitAdjustedPiloting(qint16 piloting, qint16 cockpitType) {
    switch (cockpitType) {
        case kCockpitSmall:
        case kCockpitTorsoMounted:
            return qint32(piloting) + 1;
        case kCockpitEnhancedImaging:
            return qint32(piloting) - 1;
        default:
            return piloting;
    }
}

double PilotSkillMultiplier(qint32 piloting, qint32 gunnery) {
    for (const PilotSkillEntry& entry : gPilotSkillTable) {
        if (entry.Gunnery == gunnery && entry.Piloting == piloting) return entry.Multiplier;
    }
    return 0.0;
}

qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType) {
    const double multiplier = PilotSkillMultiplier(CockpitAdjustedPiloting(piloting, cockpitType), gunnery);
    return RoundNearest(multiplier * static_cast<double>(baseBV));
}
