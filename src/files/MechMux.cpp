// The game-server template text of a design (SaveMUXFile): keyed header lines, the
// specials list, then one section per body location with its armor, internal structure
// and the runs of items in its critical slots.

#include "files/MechMux.h"

#include <stdexcept>

#include "common/Log.h"
#include "common/TextHelpers.h"
#include "design/Mech.h"
#include "design/WeaponChart.h"
#include "files/MechMuxRuns.h"
#include "rules/ConstructionTables.h"
#include "rules/MuxNames.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponRows.h"

namespace {

// The special-equipment words of the weapon list, by weapon index.
QString SpecialWordOf(qint16 weaponDbIndex) {
    // Several indices share one word: both ECM entries give "ECM", and all three probe entries
    // give "BeagleProbe". Any other index gives an empty string, which SpecialsList leaves out.
    switch (weaponDbIndex) {
        case WeapGuardianECM:
        case WeapECMSuiteClan:
            return QStringLiteral("ECM");
        case WeapAntiMissileSystemIS:
            return QStringLiteral("IS_AMS");
        case WeapAntiMissileSystemClan:
            return QStringLiteral("CL_AMS");
        case WeapBeagleActiveProbe:
        case WeapActiveProbeClan:
        case WeapBloodhoundActiveProbe:
            return QStringLiteral("BeagleProbe");
        case WeapC3Slave:
            return QStringLiteral("C3SlaveTech");
        case WeapC3Master:
            return QStringLiteral("C3MasterTech");
        default:
            return QString();
    }
}

// The words are joined with single blanks. The design-wide words come first, in the fixed order of
// heat sinks, MASC, TSM, flip arms, Clan, Artemis, armor, structure and engine. After them comes
// one word for each weapon-list entry that has one.
QString SpecialsList(const Mech& mech) {
    QString list;
    const QString blank = QStringLiteral(" ");
    auto add = [&](const char* word) { AppendWithSeparator(list, QString::fromLatin1(word), blank); };
    const qint16 hs = mech.HSType();
    if (gIsDoubleHeatSink(hs)) add("DoubleHS");
    if (mech.MASC()) add("Masc");
    if (mech.TSM()) add("TripleMyomerTech");
    // FlipArms needs arms with no lower arm and no hand actuator on either side; one such actuator
    // on either arm leaves the word out.
    if (!mech.Armless() && !mech.GetLAActuator(ActuatorLower) && !mech.GetLAActuator(ActuatorHand) &&
        !mech.GetRAActuator(ActuatorLower) && !mech.GetRAActuator(ActuatorHand))
        add("FlipArms");
    if (gIsClanChassis(mech.TechBase())) add("Clan");
    // One ArtemisIV word stands for Artemis on the LRMs, the SRMs or both.
    if (mech.ArtemisLRM() != ArtemisNone || mech.ArtemisSRM() != ArtemisNone) add("ArtemisIV");
    switch (mech.ArmorType()) {
        case ArmorFerroFibrous:
            add("FerroFibrous_Tech");
            break;
        case ArmorHardened:
            add("HardenedArmor_Tech");
            break;
        case ArmorStealth:
            add("StealthArmor_Tech");
            break;
        default:
            break;
    }
    switch (mech.ISType()) {
        case StructureEndoSteel:
        case StructureClanEndoSteel:
            add("EndoSteel_Tech");
            break;
        case StructureComposite:
            add("CompositeInternal_Tech");
            break;
        case StructureReinforced:
            add("ReinforcedInternal_Tech");
            break;
        default:
            break;
    }
    switch (mech.EngineType()) {
        case EngineFusionXL:
        case EngineClanFusionXL:
            add("XLEngine_Tech");
            break;
        case EngineFusionXXL:
        case EngineClanFusionXXL:
            add("XXL_Tech");
            break;
        case EngineCompact:
            add("CompactEngine_Tech");
            break;
        case EngineLight:
            add("LightEngine_Tech");
            break;
        default:
            break;
    }
    for (const MountedWeapon& entry : mech.Weapons()) {
        // Free entries of the weapon list give no word; the others add theirs in list order.
        if (entry.IsFree()) continue;
        const QString word = SpecialWordOf(entry.WeaponDbIndex);
        if (!word.isEmpty()) AppendWithSeparator(list, word, blank);
    }
    return list;
}

// A quad design names its arm and leg locations as front and rear legs. Any location value outside
// the switch is named "Head".
QString SectionName(qint16 location, qint16 moveType) {
    const bool quad = moveType == MoveQuad;
    switch (location) {
        case LocLeftArm:
            return quad ? QStringLiteral("Front_Left_Leg") : QStringLiteral("Left_Arm");
        case LocRightArm:
            return quad ? QStringLiteral("Front_Right_Leg") : QStringLiteral("Right_Arm");
        case LocLeftTorso:
            return QStringLiteral("Left_Torso");
        case LocRightTorso:
            return QStringLiteral("Right_Torso");
        case LocCenterTorso:
            return QStringLiteral("Center_Torso");
        case LocLeftLeg:
            return quad ? QStringLiteral("Rear_Left_Leg") : QStringLiteral("Left_Leg");
        case LocRightLeg:
            return quad ? QStringLiteral("Rear_Right_Leg") : QStringLiteral("Right_Leg");
        default:
            return QStringLiteral("Head");
    }
}

// The four actuator lines in slot order. An arm writes its first two to four of them, and a leg
// writes all four.
const char* const kFixedLines[4] = {
    "    CRIT_1       { ShoulderOrHip - - }",
    "    CRIT_2       { UpperActuator - - }",
    "    CRIT_3       { LowerActuator - - }",
    "    CRIT_4       { HandOrFootActuator - - }",
};

// Internal points are computed from tonnage and movement type for the location, not read from the
// design.
void WriteSectionHead(QByteArray& file, const Mech& mech, qint16 location) {
    WriteMUXLine(file, SectionName(location, mech.MechMoveType()));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("  Armor"), QString::number(mech.GetArmor(location))));
    WriteMUXLine(
        file,
        MUXKeyedLine(QStringLiteral("  Internals"),
                     QString::number(gGetInternalPoints(location, mech.Tonnage(), mech.MechMoveType()))));
}

// The arm (or front leg) section: the fixed actuator lines the arm has, then its items.
void WriteMUXArmLocation(QByteArray& file, const Mech& mech, bool isLeft) {
    const qint16 location = isLeft ? LocLeftArm : LocRightArm;
    WriteSectionHead(file, mech, location);
    const auto hasActuator = [&](qint16 actuator) {
        return isLeft ? mech.GetLAActuator(actuator) : mech.GetRAActuator(actuator);
    };
    // The first two lines are always written. Actuator 2 adds the third, and actuator 3 adds the
    // fourth only when actuator 2 is present. With actuator 2 but not 3, three lines are written
    // and the item runs start at slot index 3.
    int fixed = 2;
    if (hasActuator(2)) {
        fixed = 3;
        if (hasActuator(3)) fixed = 4;
    }
    for (int i = 0; i < fixed; ++i) WriteMUXLine(file, QString::fromLatin1(kFixedLines[i]));
    // Without the text test, neighbouring generic arm slots with the same code merge even when
    // their texts differ.
    WriteMUXItemRuns(file, mech, mech.Slots(location), fixed, false);
}

// Any other section: the rear armor of a torso, the fixed lines of a leg, then the items.
void WriteMUXLocation(QByteArray& file, const Mech& mech, qint16 location) {
    WriteSectionHead(file, mech, location);
    // Torso items start at slot 0. Leg items start at slot 4, after the four fixed lines. Any
    // other location also starts at slot 0.
    int firstItemSlot = 0;
    if (location == LocLeftTorso || location == LocRightTorso || location == LocCenterTorso) {
        // The rear armor is read from the opposite torso location value, and the torso's own value
        // gives the front armor.
        const qint16 rear = gGetOppositeTorsoLocation(location);
        WriteMUXLine(file, MUXKeyedLine(QStringLiteral("  Rear"), QString::number(mech.GetArmor(rear))));
    } else if (location == LocLeftLeg || location == LocRightLeg) {
        for (const char* line : kFixedLines) WriteMUXLine(file, QString::fromLatin1(line));
        firstItemSlot = 4;
    }
    WriteMUXItemRuns(file, mech, mech.Slots(location), firstItemSlot, true);
}

}  // namespace

// The header lines come first, then the specials, then the sections. A design that is neither
// biped nor quad gets no Move_Type line. Heat_Sinks counts double sinks twice, so 12 double sinks
// are written as 24.
QByteArray MUXFileText(const Mech& mech) {
    QByteArray file;
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Name"), mech.MechName()));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Reference"), mech.MechModel()));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Type"), QStringLiteral("Mech")));
    if (mech.MechMoveType() == MoveBiped)
        WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Move_Type"), QStringLiteral("Biped")));
    if (mech.MechMoveType() == MoveQuad)
        WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Move_Type"), QStringLiteral("Quad")));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Tons"), QString::number(mech.Tonnage())));
    const int heatSinks = gIsDoubleHeatSink(mech.HSType()) ? 2 * int(mech.HSCount()) : int(mech.HSCount());
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Heat_Sinks"), QString::number(heatSinks)));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Mech_BV"), QString::number(mech.BattleValue())));
    WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Max_Speed"), gFormatSpeedKph(mech.Running())));
    if (mech.Jumping() > 0)
        WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Jump_Speed"), gFormatSpeedKph(mech.Jumping())));
    const QString specials = SpecialsList(mech);
    if (!specials.isEmpty()) WriteMUXLine(file, MUXKeyedLine(QStringLiteral("Specials"), specials));
    // The arm sections are written only when the design has those locations. The six other
    // sections follow in the fixed order of the listed location values, without that test.
    if (mech.HasLocation(LocLeftArm)) WriteMUXArmLocation(file, mech, true);
    if (mech.HasLocation(LocRightArm)) WriteMUXArmLocation(file, mech, false);
    for (qint16 location : {1, 4, 6, 2, 3, 7}) WriteMUXLocation(file, mech, location);
    return file;
}

bool WriteMUXFile(const Mech& mech, const QString& path, QString& reason) {
    // An empty reason on return marks a fault in making the text, which has already been reported;
    // a non-empty reason comes from the file system.
    reason.clear();
    // Every export tells the user about each item it cannot name, also when an earlier
    // export already reported the same item.
    gResetMUXItemReports();
    QByteArray text;
    try {
        // The whole text is built before anything touches the path, so a throw from a missing slot
        // or weapon leaves any existing file as it was.
        text = MUXFileText(mech);
    } catch (const std::exception& e) {
        // A failure to make the text is reported here at once, under the subscript fault code,
        // with the exception's message.
        ReportError(QStringLiteral("Mech.SaveMUXFile"), true, true,
                    ErrorInfo{kErrSubscriptOutOfRange, QString::fromStdString(e.what())});
        return false;
    }
    if (SaveWholeFile(path, text, &reason)) return true;
    // The file system gives no reason only in a case it does not know: the file is still
    // said to be unwritten.
    if (reason.isEmpty()) reason = QStringLiteral("Unknown error");
    // False is returned here only after the text was made, so reason always holds a file-system
    // message.
    return false;
}

bool SaveMUXFile(const Mech& mech, const QString& path) {
    QString reason;
    // Only file-system failures are reported here. A text fault was already reported inside
    // WriteMUXFile and left reason empty, so it is not shown a second time.
    if (WriteMUXFile(mech, path, reason)) return true;
    if (!reason.isEmpty())
        ReportError(QStringLiteral("Mech.SaveMUXFile"), true, true, ErrorInfo{kErrPathFileAccess, reason});
    return false;
}
