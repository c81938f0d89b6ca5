#pragma once
// The Battle Value of a design scaled for its pilot: the multiplier of the pilot skill
// table for the pilot's gunnery and piloting skills, with the piloting skill moved by the
// cockpit (Small and Torso-Mounted one worse, Enhanced Imaging one better). A skill pair
// that the table does not hold gives 0.

#include <QString>
#include <QtGlobal>

class Mech;

// Cockpit types as the rules number them.
inline constexpr qint16 kCockpitStandard = 0;
inline constexpr qint16 kCockpitCommandConsole = 1;
inline constexpr qint16 kCockpitSmall = 2;
inline constexpr qint16 kCockpitTorsoMounted = 3;
inline constexpr qint16 kCockpitEnhancedImaging = 4;

// The piloting skill used for the table lookup with the given cockpit. Computed in 32
// bits so that the extreme 16-bit skills cannot wrap round into the table's range.
qint32 CockpitAdjustedPiloting(qint16 piloting, qint16 cockpitType);

// The multiplier of the first entry of gPilotSkillTable (walked from entry 0) that holds
// this gunnery and piloting; 0 when none does.
double PilotSkillMultiplier(qint32 piloting, qint32 gunnery);

// base x the multiplier for the skills, the piloting skill moved by the cockpit type,
// rounded to the nearest whole number (halves upwards).
qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType);

// The same for a design: the base value is the stored Battle Value of the named
// configuration when the name is not empty and the design is an OmniMech with a locked
// base chassis, else the design's stored Battle Value. A name that no configuration bears
// means the first configuration. Nothing is recalculated.
qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName);
