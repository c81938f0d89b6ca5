#pragma once
// The Battle Value of a design scaled for its pilot: the multiplier of the pilot skill
// table for the pilot's gunnery and piloting skills, with the piloting skill moved by the
// cockpit (Small and Torso-Mounted one worse, Enhanced Imaging one better). A skill pair
// that the table does not hold gives 0.

#include <QString>
#include <QtGlobal>
#include <optional>

class Mech;

// base x the multiplier for the skills, the piloting skill moved by the cockpit type,
// rounded to the nearest whole number (halves upwards).
qint32 CalcPilotAdjustedBV(qint32 baseBV, qint16 piloting, qint16 gunnery, qint16 cockpitType);

// The configuration of a design that a list shows for a member flying the named one, and the
// one the member editor shows: for an OmniMech with a locked base chassis, its live
// configuration (the one its sheet prints as it opens) for "N/A" or an empty name, else the
// configuration of that name (letter case aside), else the first configuration. Nothing for
// any other design, or a locked one without stored configurations.
std::optional<qint16> ListedConfigId(const Mech& design, const QString& configName);

// The Battle Value a list shows for a design flown in the named configuration, as stored
// (nothing is recalculated): the stored value of ListedConfigId, or the design's own stored
// Battle Value when there is none.
qint32 ListedBattleValue(const Mech& design, const QString& configName);

// The same adjusted for a pilot, as the design's record sheet adjusts it: the design's
// cockpit moves the piloting skill of the look-up, and the cockpit's factor that the stored
// Battle Value already holds is taken out first, so that the cockpit counts once. The
// result differs from the sheet's by the rounding of the stored value, and by hardened armor,
// which the sheet counts as one piloting skill worse and the list does not.
qint32 GetPilotAdjustedBV(const Mech& design, qint16 piloting, qint16 gunnery, const QString& configName);
