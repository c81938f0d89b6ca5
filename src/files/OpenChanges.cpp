/*
 * Takes DesignChoices snapshots of a design's equipment choices and turns the differences between
 * two of them into user text. DescribeOpenChanges compares the ordinary choices one by one.
 * DescribeArmChanges handles a design whose file marks it armless, using set differences of the
 * part and physical-weapon texts built by ActuatorPartsInArms and PhysicalsInArms.
 * OpenChangesMessage joins both lists into one CR LF text, or an empty string when neither list
 * has a line. Because parts and physical weapons are matched by exact text, both snapshots must
 * name them the same way.
 */
#include "files/OpenChanges.h"

#include <array>
#include <functional>
#include <memory>
#include <utility>

#include "design/ConfigStorage.h"
#include "design/Mech.h"
#include "design/SlotRules.h"
#include "rules/Vocabulary.h"

// A field left unset here keeps its default in every snapshot, so it can never show a difference.
DesignChoices DesignChoices::Of(const Mech& mech) {
    DesignChoices c;
    c.engine = mech.EngineType();
    c.gyro = mech.GyroType();
    c.cockpit = mech.CockpitType();
    c.armor = mech.ArmorType();
    c.structure = mech.ISType();
    c.hsType = mech.HSType();
    c.hsCount = mech.HSCount();
    c.targSys = mech.TargSysType();
    c.physical = mech.PhysicalType();
    c.laPhysical = mech.LAPhysical();
    c.raPhysical = mech.RAPhysical();
    c.artemisLRM = mech.ArtemisLRM();
    c.artemisSRM = mech.ArtemisSRM();
    c.mechMod = mech.MechMod();
    c.jumpJetType = mech.JumpJetType();
    c.jumping = mech.Jumping();
    c.techBase = mech.TechBase();
    // The index into caseTypes doubles as the location number, covering the seven locations.
    for (qint16 loc = 0; loc < qint16(c.caseTypes.size()); ++loc)
        c.caseTypes[size_t(loc)] = mech.GetCASE(loc);
    c.masc = mech.MASC();
    c.tsm = mech.TSM();
    c.supercharger = mech.Supercharger();
    c.nullSig = mech.NullSigSys();
    c.limitCrits = mech.LimitCrits();
    c.fractional = mech.FractionalAccounting();
    c.ltTurret = mech.LTTurret();
    c.rtTurret = mech.RTTurret();
    c.hTurret = mech.HTurret();
    c.armless = mech.Armless();
    // Arm items and armor are recorded only for an armless design; otherwise they stay empty and
    // 0, so DescribeArmChanges finds nothing there to report.
    if (c.armless) {
        c.armItems = ItemsInArms(mech);
        c.armArmor = mech.GetArmor(LocLeftArm) + mech.GetArmor(LocRightArm);
    }
    c.lockedOmni = mech.IsOmniMech() && mech.OmniBaseLocked();
    c.armParts = ActuatorPartsInArms(mech);
    c.armPhysicals = PhysicalsInArms(mech);
    c.quad = mech.MechMoveType() == MoveQuad;
    return c;
}

namespace {

// Left before right; this order fixes the order of the per-arm lines both builders produce.
const std::array<std::pair<qint16, const char*>, 2> kArms{
    {{qint16(LocLeftArm), "left arm"}, {qint16(LocRightArm), "right arm"}}};

}  // namespace

// Gives one text per lower arm or hand actuator found, lower before hand: first the live arms,
// then each other stored configuration of a locked OmniMech.
QStringList ActuatorPartsInArms(const Mech& mech) {
    QStringList parts;
    const auto add = [&parts](const QString& where, const std::function<bool(int)>& holds) {
        for (int actuator : {int(ActuatorLower), int(ActuatorHand)})
            if (holds(actuator))
                parts << gGetActuatorItemName(qint16(actuator), false) + QStringLiteral(" (") + where +
                             QLatin1Char(')');
    };
    for (const auto& [arm, side] : kArms) {
        const LocationSlots& grid = mech.Slots(arm);
        add(QLatin1String(side), [&grid](int actuator) { return HoldsActuatorPart(grid, actuator); });
    }
    // Stored configurations count only for an OmniMech whose base is locked.
    if (!mech.IsOmniMech() || !mech.OmniBaseLocked()) return parts;
    const MechFields& f = mech.Fields();
    for (const QString& name : f.ConfigNames) {
        // The live configuration was already listed from the live grids above; its stored copy
        // would repeat it.
        if (name.compare(mech.CurrentConfig(), Qt::CaseInsensitive) == 0) continue;
        const std::shared_ptr<OmniCritLocationStorage> layout = f.ConfigSlots.Find(name);
        // A configuration name without a stored slot layout adds no text.
        if (!layout) continue;
        for (const auto& [arm, side] : kArms) {
            add(QStringLiteral("configuration ") + name + QStringLiteral(", ") + QLatin1String(side),
                [&layout, arm = arm](int actuator) { return HoldsActuatorPart(*layout, arm, actuator); });
        }
    }
    return parts;
}

QStringList PhysicalsInArms(const Mech& mech) {
    QStringList physicals;
    // where is either empty or ends in ", ", so it runs straight into the side, as in "Hatchet
    // (configuration B, left arm)". A PhysicalNone type adds nothing, whatever the arm flags say.
    const auto add = [&physicals](const QString& where, qint16 type, bool left, bool right) {
        if (type == PhysicalNone) return;
        for (const auto& [arm, side] : kArms)
            if (arm == LocLeftArm ? left : right)
                physicals << gGetPhysicalName(type) + QStringLiteral(" (") + where + QLatin1String(side) +
                                 QLatin1Char(')');
    };
    add(QString(), mech.PhysicalType(), mech.LAPhysical(), mech.RAPhysical());
    if (!mech.IsOmniMech() || !mech.OmniBaseLocked()) return physicals;
    const MechFields& f = mech.Fields();
    for (size_t k = 0; k < f.ConfigNames.size(); ++k) {
        const QString& name = f.ConfigNames[k];
        if (name.compare(mech.CurrentConfig(), Qt::CaseInsensitive) == 0) continue;
        // The per-configuration physical vectors run parallel to ConfigNames; a name past the end
        // of any of them is skipped instead of being read out of range.
        if (k >= f.ConfigPhysicalType.size() || k >= f.ConfigLAPhysical.size() ||
            k >= f.ConfigRAPhysical.size())
            continue;
        add(QStringLiteral("configuration ") + name + QStringLiteral(", "), f.ConfigPhysicalType[k],
            f.ConfigLAPhysical[k], f.ConfigRAPhysical[k]);
    }
    return physicals;
}

namespace {

// On a Clan chassis only CASE II is chosen: "No CASE" and standard CASE are what the
// ammunition rule gives, the same choice.
qint16 ChosenCase(qint16 type, bool clanChassis) {
    // Example: on a Clan chassis, standard CASE in the file and none now both map to CASENone, so
    // no line is written; on any other chassis the same pair gives a line.
    return clanChassis && type == CASEStandard ? qint16(CASENone) : type;
}

// Collects the lines in call order; each helper adds a line only when the two values differ in the
// way it reports.
class Lines {
public:
    // A choice of a list: "<what>: <old> changed to <new>".
    void choice(const QString& what, qint16 before, qint16 after, QString (*name)(qint16)) {
        if (before != after)
            out << what + QStringLiteral(": ") + name(before) + QStringLiteral(" changed to ") + name(after);
    }
    // An option that the design had and has no longer.
    void removed(const QString& what, bool before, bool after) {
        // Only a loss is told; an option the open turned on gives no line.
        if (before && !after) out << what + QStringLiteral(" removed");
    }
    void number(const QString& what, int before, int after) {
        if (before != after)
            out << what + QStringLiteral(": ") + QString::number(before) + QStringLiteral(" changed to ") +
                       QString::number(after);
    }
    QStringList out;
};

}  // namespace

QStringList DescribeOpenChanges(const DesignChoices& file, const DesignChoices& now, qint16 moveType) {
    Lines l;
    l.choice(QStringLiteral("Mech type"), file.mechMod, now.mechMod, gGetMechModName);
    l.choice(QStringLiteral("Engine"), file.engine, now.engine, gGetEngineName);
    l.choice(QStringLiteral("Gyro"), file.gyro, now.gyro, gGetGyroName);
    l.choice(QStringLiteral("Cockpit"), file.cockpit, now.cockpit, gGetCockpitName);
    l.choice(QStringLiteral("Targeting system"), file.targSys, now.targSys, gGetTargSysName);
    l.choice(QStringLiteral("Heat sinks"), file.hsType, now.hsType, gGetHeatSinkName);
    l.number(QStringLiteral("Number of heat sinks"), file.hsCount, now.hsCount);
    l.choice(QStringLiteral("Jump jets"), file.jumpJetType, now.jumpJetType, gGetJumpJetTypeName);
    l.number(QStringLiteral("Jumping MP"), file.jumping, now.jumping);
    l.choice(QStringLiteral("Physical weapon"), file.physical, now.physical, gGetPhysicalName);
    // An armless design's physical weapon is told with the arms it was in.
    if (file.physical == now.physical && !file.armless) {
        // A changed physical type already produced its own line above, so the per-arm removals are
        // told only when the type stayed the same.
        l.removed(QStringLiteral("Left arm physical weapon"), file.laPhysical, now.laPhysical);
        l.removed(QStringLiteral("Right arm physical weapon"), file.raPhysical, now.raPhysical);
    }
    l.choice(QStringLiteral("Artemis for LRMs"), file.artemisLRM, now.artemisLRM, gGetArtemisName);
    l.choice(QStringLiteral("Artemis for SRMs"), file.artemisSRM, now.artemisSRM, gGetArtemisName);
    l.removed(QStringLiteral("MASC"), file.masc, now.masc);
    l.removed(QStringLiteral("Triple strength myomer"), file.tsm, now.tsm);
    l.removed(QStringLiteral("Supercharger"), file.supercharger, now.supercharger);
    l.removed(QStringLiteral("Null signature system"), file.nullSig, now.nullSig);
    l.removed(QStringLiteral("Limit Slots By Weight"), file.limitCrits, now.limitCrits);
    l.removed(QStringLiteral("Fractional accounting"), file.fractional, now.fractional);
    l.choice(QStringLiteral("Armor"), file.armor, now.armor, gGetArmorName);
    l.choice(QStringLiteral("Internal structure"), file.structure, now.structure, gGetStructureName);
    // The file's tech base decides for both snapshots whether standard CASE counts as a choice.
    const bool clanChassis = gIsClanChassis(file.techBase);
    const auto chosenCase = [clanChassis](qint16 type) { return ChosenCase(type, clanChassis); };
    // The CASE of the arms of a design that stays armless goes with the arms, and is told
    // with them.
    const bool armsGone = file.armless && now.armless;
    for (qint16 loc = 0; loc < qint16(file.caseTypes.size()); ++loc) {
        if (armsGone && gIsArmLocation(loc)) continue;
        const qint16 before = file.caseTypes[size_t(loc)], after = now.caseTypes[size_t(loc)];
        if (chosenCase(before) == chosenCase(after)) continue;
        // The comparison uses the mapped values, but the line names the raw types on both sides.
        l.out << QStringLiteral("CASE (") + gGetLocationCode(loc, moveType) + QStringLiteral("): ") +
                     gGetCASEName(before, false) + QStringLiteral(" changed to ") +
                     gGetCASEName(after, false);
    }
    l.removed(QStringLiteral("Left torso turret"), file.ltTurret, now.ltTurret);
    l.removed(QStringLiteral("Right torso turret"), file.rtTurret, now.rtTurret);
    l.removed(QStringLiteral("Head turret"), file.hTurret, now.hTurret);
    return l.out;
}

// Returns nothing unless the file's design was armless. Three cases then follow: a quad that keeps
// its front legs, arms given back, or arms that stay gone with whatever was removed from them.
QStringList DescribeArmChanges(const DesignChoices& file, const DesignChoices& now) {
    QStringList out;
    if (!file.armless) return out;
    if (file.quad && !now.armless) {
        // A quad has no arms to take or give back.
        out << (file.lockedOmni
                    ? QStringLiteral("The file marks this quad as armless, which a quad cannot be: it "
                                     "opens as a quad, its front legs with all their actuators in "
                                     "every configuration.")
                    : QStringLiteral("The file marks this quad as armless, which a quad cannot be: it "
                                     "opens as a quad, its front legs with all their actuators."));
        return out;
    }
    const auto list = [](const QStringList& names) {
        return names.join(QStringLiteral(", ")) + QLatin1Char('.');
    };
    // The actuator parts the open took out of the arms' slots: every one of a design that
    // stays armless, a hand without its lower arm of arms given back.
    QStringList parts;
    // The parts the file's arms held that the current design no longer has.
    for (const QString& part : file.armParts)
        if (!now.armParts.contains(part)) parts << part;
    const QString partsLine = QStringLiteral("Actuators taken out of the arms: ") + list(parts);
    if (!now.armless) {
        // Items in the arms given back stay where the file put them. A physical weapon keeps
        // its arm with the lower arm and hand the window gives it, or leaves it.
        out << (file.lockedOmni
                    ? QStringLiteral("The file holds an armless OmniMech, which is not allowed: its "
                                     "arms were given back in every configuration.")
                    : QStringLiteral("The file holds an armless design, which only rules level 3 "
                                     "allows: its arms were given back."));
        if (!parts.isEmpty()) out << partsLine;
        QStringList added, removed;
        // The reverse difference: parts the current design has that the file lacked.
        for (const QString& part : now.armParts)
            if (!file.armParts.contains(part)) added << part;
        for (const QString& physical : file.armPhysicals)
            if (!now.armPhysicals.contains(physical)) removed << physical;
        if (!added.isEmpty())
            out << QStringLiteral("Actuators added to the arms for their physical weapons: ") + list(added);
        if (!removed.isEmpty()) out << QStringLiteral("Physical weapon removed: ") + list(removed);
        return out;
    }
    QStringList physicals, cases;
    const QString physical = gGetPhysicalName(file.physical);
    if (file.laPhysical && !now.laPhysical) physicals << physical + QStringLiteral(" (left arm)");
    if (file.raPhysical && !now.raPhysical) physicals << physical + QStringLiteral(" (right arm)");
    const bool clanChassis = gIsClanChassis(file.techBase);
    for (const auto& [arm, side] : kArms) {
        const qint16 type = ChosenCase(file.caseTypes[size_t(arm)], clanChassis);
        // The file's type goes through ChosenCase, while the current type is compared raw against
        // CASENone.
        if (type != CASENone && now.caseTypes[size_t(arm)] == CASENone)
            cases << gGetCASEName(type, false) + QStringLiteral(" (") + QLatin1String(side) +
                         QLatin1Char(')');
    }
    // Items and armor count only when the file had some and the current design has none.
    const bool items = !file.armItems.isEmpty() && now.armItems.isEmpty();
    const bool armor = file.armArmor > 0 && now.armArmor == 0;
    // When nothing was removed, even the heading sentence is left out and the list stays empty.
    if (!items && !armor && physicals.isEmpty() && cases.isEmpty() && parts.isEmpty()) return out;
    out << QStringLiteral("This design has no arms, but its file puts equipment in them.");
    if (items) out << QStringLiteral("Taken out of the arms, waiting to be placed: ") + list(file.armItems);
    if (!parts.isEmpty()) out << partsLine;
    if (!physicals.isEmpty()) out << QStringLiteral("Physical weapon removed: ") + list(physicals);
    if (!cases.isEmpty()) out << QStringLiteral("CASE removed from the arms: ") + list(cases);
    if (armor) out << QStringLiteral("Armor removed from the arms: %1 points.").arg(file.armArmor);
    return out;
}

// Example: one fall-back and no arm lines give the heading, a blank line, the line indented by a
// tab, a blank line and the closing sentence, with no CR LF after it.
QString OpenChangesMessage(const DesignChoices& file, const DesignChoices& now, qint16 moveType) {
    const QStringList fallBacks = DescribeOpenChanges(file, now, moveType);
    const QStringList arms = DescribeArmChanges(file, now);
    if (fallBacks.isEmpty() && arms.isEmpty()) return QString();
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    if (!fallBacks.isEmpty()) {
        text = QStringLiteral(
                   "This design holds equipment that its tech base and rules level do not allow. "
                   "Opening it made these changes:") +
               crlf + crlf;
        for (const QString& line : fallBacks) text += QStringLiteral("\t") + line + crlf;
    }
    // The arms' sentences, each on a line of its own, as a paragraph after the fall-backs.
    if (!arms.isEmpty()) {
        // A blank line separates the arm sentences from the fall-backs only when both are present.
        if (!text.isEmpty()) text += crlf;
        for (const QString& line : arms) text += line + crlf;
    }
    text += crlf + QStringLiteral("The file is unchanged until the design is saved.");
    return text;
}
