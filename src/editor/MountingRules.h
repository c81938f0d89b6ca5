#pragma once
// Where an item may be mounted: the one set of mounting rules that the drop on a grid, the
// slot menu's Move To entries and the automatic and selective allocation all ask, so that
// no path offers a placement another refuses. Room in the slots is not part of it.

#include <QList>
#include <QString>

#include "common/UiServices.h"

class Mech;

// One failed rule: its message and the icon of its message box.
struct MountRefusal {
    QString text;
    MsgIcon icon = MsgIcon::Information;
    bool operator==(const MountRefusal&) const = default;
};

// The rules a weapon fails in a location, in the order they are told.
struct MountVerdict {
    QList<MountRefusal> refusals;
    bool Allowed() const { return refusals.isEmpty(); }
};

// The title of every refusal of a weapon's mounting.
inline const QString kMountRefusalTitle = QStringLiteral("Unable to mount item");

// Every rule a weapon of that database index fails in a body location (0-7): the arms of an
// armless design take nothing (that refusal alone); the utility equipment (combines, lift
// hoists, chainsaws, cargo pods) only on a utility mech, combines only in a utility biped's
// arms; A-Pods only in the legs, grenade launchers only in the torsos, a cowl only in the
// head; on an OmniMech a weapon that may not share an arm with its lower arm and hand
// actuators not in an arm that has either.
MountVerdict WeaponMountVerdict(const Mech& mech, int weaponDbIndex, int location);

// Whether a generic item of that code may go into a body location: nothing goes into the
// arms of an armless design; jump jets never go into the head, nor into a biped's arms.
// Every other item may go anywhere.
bool ItemMountAllowed(const Mech& mech, const QString& itemBaseId, int location);

// The OmniMech actuator test: true when the arm (0 or 5) of an OmniMech is closed to the
// weapon because it has its lower arm actuator or hand and the weapon may not share an arm
// with them. False for any other location, a design that is no OmniMech, or a weapon that
// may share the arm.
bool OmniArmClosed(const Mech& mech, int weaponDbIndex, int location);

// The message of the actuator rule for a weapon's name.
QString ActuatorRefusalText(const QString& weaponName);
