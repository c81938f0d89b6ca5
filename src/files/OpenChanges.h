#pragma once
// What an open changed in a design: the equipment choices of the design as the file holds
// it, compared with the design after the tech availability refresh has let the choices that
// its tech base and rules level do not offer fall back (improved jump jets, CASE II, a gyro
// or cockpit type, an armor type, a physical weapon ...). The open tells the user once, in
// one message, and leaves the design unsaved; the file stays as it is until a save.
// What a construction rule sets by itself is no choice and no change to tell: on a Clan
// chassis standard CASE follows the explosive ammunition of its location, and the open's
// CASE check adds or takes it away as every change of the weapons does.

#include <QString>
#include <QStringList>
#include <array>

class Mech;

struct DesignChoices {
    qint16 engine = 0, gyro = 0, cockpit = 0, armor = 0, structure = 0, hsType = 0, hsCount = 0;
    qint16 targSys = 0, physical = 0, artemisLRM = 0, artemisSRM = 0, mechMod = 0;
    qint16 jumpJetType = 0, jumping = 0;
    qint16 techBase = 0;
    std::array<qint16, 7> caseTypes{};
    bool laPhysical = false, raPhysical = false;
    bool masc = false, tsm = false, supercharger = false, nullSig = false, limitCrits = false;
    bool fractional = false, ltTurret = false, rtTurret = false, hTurret = false, armless = false;
    // What an armless design holds in its arms (only a foreign or damaged file has anything
    // there): the open takes the items off the arms (they wait to be placed) and the armor
    // points away.
    QStringList armItems;
    int armArmor = 0;
    // A locked OmniMech, which the program never makes armless: the open gives such a file
    // its arms back in every configuration.
    bool lockedOmni = false;
    // The lower arm and hand actuator parts that the arms' slots hold, one text each:
    // "Hand Actuator (left arm)", and for a locked OmniMech's stored configurations other than
    // the live one "Hand Actuator (configuration B, left arm)". The open keeps those whose
    // actuators the design has (none in an armless design, no hand without its lower arm).
    QStringList armParts;
    // The physical weapons the arms mount, named as armParts names the parts: "Hatchet (left
    // arm)", "Hatchet (configuration B, left arm)".
    QStringList armPhysicals;
    // A quad, which has no arms: a file that marks one armless opens as a quad.
    bool quad = false;

    static DesignChoices Of(const Mech& mech);
};

// The lower arm and hand actuator parts that the arms' slots hold, as DesignChoices::armParts
// names them.
QStringList ActuatorPartsInArms(const Mech& mech);
// The physical weapons the arms mount, as DesignChoices::armPhysicals names them.
QStringList PhysicalsInArms(const Mech& mech);

// One line for each choice that its tech base and rules level made fall back, in the order
// of the setup and armor panes, as "<what>: <as the file holds it> changed to <now>" or
// "<what> removed".
QStringList DescribeOpenChanges(const DesignChoices& file, const DesignChoices& now, qint16 moveType);
// What the open did to the arms of an armless file, in sentences: the arms given back (below
// rules level 3, and a locked OmniMech's in every configuration at any level) with the
// actuator parts taken out or added and the physical weapons taken off, or the items,
// physical weapon, CASE and armor that the file put in the arms of a design that stays
// armless taken out, by name; a quad marked armless opened as a quad.
QStringList DescribeArmChanges(const DesignChoices& file, const DesignChoices& now);

// The message of an open that changed the design (empty when nothing changed): the fall-backs
// under their heading, the arm changes in sentences of their own.
QString OpenChangesMessage(const DesignChoices& file, const DesignChoices& now, qint16 moveType);
inline const QString kOpenChangesTitle = QStringLiteral("Design changed while opening");
