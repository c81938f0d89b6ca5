#pragma once
// The Battle Value of a design scaled for its pilot: the multiplier of the pilot skill
// table for the pilot's gunnery and piloting skills, with the piloting skill moved by the
// cockpit (Small and Torso-Mounted one worse, Enhanced Imaging one better). A skill pair
// that the table does not hold gives 0.

#include <QString>
#include <QtGlobal>

class Mech;

// base x the multiplier for the skills, the piloting skill moved by the cockpit type,
// rounded to the nearest whole number (halves upwards).
qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType);

// The Battle Value a list shows for a design flown in the named configuration, as stored
// (nothing is recalculated). For an OmniMech with a locked base chassis: the named
// configuration's stored value (a name that no configuration bears means the first
// configuration); for a name that names none, "N/A" or an empty text, the value of its live
// configuration, in which the design prints as it opens. Any other design, or a locked one
// without stored configurations: the design's stored Battle Value.
qint32 ListedBattleValue(const Mech& design, const QString& configName);

// The same for a design: CalcPilotAdjustedBV of ListedBattleValue with the design's cockpit.
qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName);
