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

// The same for a design: the base value is the stored Battle Value of the named
// configuration when the name is not empty and the design is an OmniMech with a locked
// base chassis, else the design's stored Battle Value. A name that no configuration bears
// means the first configuration. Nothing is recalculated.
qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName);
