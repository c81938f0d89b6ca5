/*
 * Rolls random damage into a DamageEditorModel. Apply clears the lists when asked, splits the
 * damage with ClusterSizes, and offers each cluster to a location rolled through RollTwoDice and
 * HitLocation by calling ApplyLocationDamage. Damage past the armor goes to ApplyBeyondArmor,
 * which fills internal structure and hands the rest to ApplyTransferred, which walks the transfer
 * chart. All of these read the same settings, so the rear-chart option steers both the hit rolls
 * and the transfers. Each object keeps one mt19937, so a fixed seed repeats the same sequence of
 * locations.
 */
#include "campaign/RandomDamage.h"

#include <QRegularExpression>
#include <cmath>

#include "campaign/DamageEditorModel.h"
#include "common/UiServices.h"
#include "rules/Vocabulary.h"

namespace {

// The torso whose internal structure a rear location uses.
int InternalRow(int location) { return DamageEditorModel::BoxRow(location); }

// Points left are the maximum less current and permanent damage, floored at 0: armorMax 10,
// current 3 and permanent 2 leave 5.
int ArmorLeft(const DamageRow& r) { return qMax(0, r.armorMax - r.armorCurrent - r.armorPermanent); }
int InternalLeft(const DamageRow& r) { return qMax(0, r.intMax - r.intCurrent - r.intPermanent); }

}  // namespace

RandomDamage::RandomDamage() : generator_(std::random_device{}()) {}
RandomDamage::RandomDamage(quint32 seed) : generator_(seed) {}

// Two separate 1-6 draws, so a 7 comes up 6 times in 36 and a 2 or a 12 once in 36.
int RandomDamage::RollTwoDice() {
    std::uniform_int_distribution<int> die(1, 6);
    const int first = die(generator_);
    return first + die(generator_);
}

// The rear flag changes only torso results; arms, legs and head are the same on both charts. A
// roll outside 2-12 gives -1, which ApplyLocationDamage refuses.
int RandomDamage::HitLocation(int roll, bool rear) {
    switch (roll) {
        case 2:
        case 7:
            return rear ? LocCenterTorsoRear : LocCenterTorso;
        case 3:
        case 4:
            return LocRightArm;
        case 5:
            return LocRightLeg;
        case 6:
            return rear ? LocRightTorsoRear : LocRightTorso;
        case 8:
            return rear ? LocLeftTorsoRear : LocLeftTorso;
        case 9:
            return LocLeftLeg;
        case 10:
        case 11:
            return LocLeftArm;
        case 12:
            return LocHead;
        default:
            return -1;
    }
}

int RandomDamage::RollHitLocation() { return HitLocation(RollTwoDice(), rearChart()); }

// Arms and legs pass to their own side's torso, and the side torsos, front or rear, pass to the
// center torso. Everything else gives -1, so transfers end at the center torso. With the rear
// chart, left arm leads to left torso rear, then center torso rear, then -1.
int RandomDamage::GetTransferLocation(int location, bool rear) {
    switch (location) {
        case LocLeftArm:
        case LocLeftLeg:
            return rear ? LocLeftTorsoRear : LocLeftTorso;
        case LocLeftTorso:
        case LocRightTorso:
        case LocLeftTorsoRear:
        case LocRightTorsoRear:
            return rear ? LocCenterTorsoRear : LocCenterTorso;
        case LocRightLeg:
        case LocRightArm:
            return rear ? LocRightTorsoRear : LocRightTorso;
        default:
            return -1;
    }
}

// A damage of 12 in clusters of 5 gives 5, 5, 2, and 3 in clusters of 5 gives 3; a non-positive
// value for either gives no clusters.
std::vector<int> RandomDamage::ClusterSizes(int damage, int cluster) {
    std::vector<int> sizes;
    if (damage <= 0 || cluster <= 0) return sizes;
    for (int left = damage; left > 0; left -= cluster) sizes.push_back(qMin(left, cluster));
    return sizes;
}

bool RandomDamage::ApplyLocationDamage(DamageEditorModel& editor, int location, int cluster) {
    // Each false return counts as one refusal in Apply and makes the cluster roll again.
    if (location < 0 || location >= kDamageRows || cluster <= 0) return false;
    // A location whose structure is used up takes nothing more.
    if (InternalLeft(editor.row(InternalRow(location))) == 0) return false;
    const DamageRow& r = editor.row(location);
    const int armorLeft = ArmorLeft(r);
    // The comparison is strict. With 5 armor left, a cluster of 5 takes the path below and needs
    // AllowZeroArmor, because it would leave no armor.
    if (cluster < armorLeft) {
        editor.SetArmorCurrent(location, r.armorCurrent + cluster);
        return true;
    }
    // Without the option, a cluster that would strip the armor is refused and rolled again
    // somewhere else.
    if (!settings.options[RandomDamageOptions::AllowZeroArmor]) return false;
    // Armor is filled to its maximum and the remainder moves on: with 3 armor left, a cluster of 5
    // fills the armor and passes 2 on, while an exact fit passes 0, which ApplyBeyondArmor
    // ignores.
    editor.SetArmorCurrent(location, r.armorCurrent + armorLeft);
    ApplyBeyondArmor(editor, location, cluster - armorLeft);
    return true;
}

void RandomDamage::ApplyBeyondArmor(DamageEditorModel& editor, int location, int rest) {
    if (rest <= 0) return;
    if (settings.options[RandomDamageOptions::TransferToInternal]) {
        // Through InternalRow, damage past a rear torso's armor lands in that torso's structure.
        // taken is capped by the points left: a rest of 4 with 1 point left puts 1 in and sends 3
        // on, or drops them without option 2.
        const int internal = InternalRow(location);
        const DamageRow& r = editor.row(internal);
        const int taken = qMin(rest, InternalLeft(r));
        editor.SetIntCurrent(internal, r.intCurrent + taken);
        rest -= taken;
    }
    if (rest <= 0 || !settings.options[RandomDamageOptions::TransferToNextLocation]) return;
    const int next = GetTransferLocation(location);
    // Transfers start at depth 0 and follow the same rear-chart setting as the hit roll.
    if (next >= 0) ApplyTransferred(editor, next, rest, 0);
}

void RandomDamage::ApplyTransferred(DamageEditorModel& editor, int location, int damage, int depth) {
    // The chart ends at the center torso within three steps; the depth is a guard only.
    if (damage <= 0 || location < 0 || depth > kDamageRows) return;
    // A location whose structure is used up is passed over, and the whole amount moves to the next
    // chart location without touching this location's armor.
    if (InternalLeft(editor.row(InternalRow(location))) == 0) {
        const int next = GetTransferLocation(location);
        if (next >= 0) ApplyTransferred(editor, next, damage, depth + 1);
        return;
    }
    const DamageRow& r = editor.row(location);
    // Transferred damage fills armor without needing AllowZeroArmor, unlike the first hit, so it
    // can strip a location's armor to zero.
    const int toArmor = qMin(damage, ArmorLeft(r));
    editor.SetArmorCurrent(location, r.armorCurrent + toArmor);
    ApplyBeyondArmor(editor, location, damage - toArmor);
}

int RandomDamage::Apply(DamageEditorModel& editor) {
    // Nothing is touched, not even the clearing. A damage of -3 returns 0 and a damage of 5 with
    // cluster 0 returns 5.
    if (settings.damage < 1 || settings.cluster < 1) return qMax(0, settings.damage);
    // Clearing happens before any roll; internal values are cleared only for rows that have them.
    if (settings.options[RandomDamageOptions::ClearExisting]) {
        for (int i = 0; i < kDamageRows; ++i) {
            editor.SetArmorCurrent(i, 0);
            editor.SetArmorPermanent(i, 0);
            if (DamageEditorModel::HasInternal(i)) {
                editor.SetIntCurrent(i, 0);
                editor.SetIntPermanent(i, 0);
            }
        }
    }
    const std::vector<int> sizes = ClusterSizes(settings.damage, settings.cluster);
    for (std::size_t k = 0; k < sizes.size(); ++k) {
        // The refusal count is per cluster and restarts at 0 for each one, so only 100 failures in
        // a row stop the run.
        int refusals = 0;
        while (!ApplyLocationDamage(editor, RollHitLocation(), sizes[k])) {
            if (++refusals >= kMaxRefusals) {
                int notApplied = 0;
                // The total counts the refused cluster and every later one; earlier clusters stay
                // applied. With clusters 5, 5, 2 stuck on the second, 7 is reported and returned.
                for (std::size_t j = k; j < sizes.size(); ++j) notApplied += sizes[j];
                Services().message(QStringLiteral("No location could take another cluster of damage. ") +
                                       QString::number(notApplied) +
                                       QStringLiteral(" points of damage were not applied."),
                                   QStringLiteral("Random Damage"), MsgButtons::Ok, MsgIcon::Exclamation);
                return notApplied;
            }
        }
    }
    return 0;
}

std::optional<int> RandomDamage::ReadNumberField(QString& text) {
    // The text is rewritten in place, trimmed or set to "5", so the field shows what was read.
    text = text.trimmed();
    if (text.isEmpty()) text = QStringLiteral("5");
    auto refuse = [](const QString& message) -> std::optional<int> {
        Services().message(message, QStringLiteral("Invalid value"), MsgButtons::Ok, MsgIcon::Critical);
        return std::nullopt;
    };
    const QString notWhole = QStringLiteral("You must enter a whole number greater than zero.");
    // Group 1 holds the sign and leading zeros are dropped before group 2. "+007" gives "" and
    // "7", and "000" still leaves "0", because group 2 needs at least one digit.
    static const QRegularExpression wholeNumber(QStringLiteral("^([+-]?)0*([0-9]+)$"));
    const QRegularExpressionMatch whole = wholeNumber.match(text);
    if (!whole.hasMatch()) {
        // A number written otherwise ("5.0", "1e3", "2.5") is not a whole number here.
        bool isNumber = false;
        const double value = text.toDouble(&isNumber);
        return refuse(isNumber && std::isfinite(value) ? notWhole
                                                       : QStringLiteral("You entered an invalid value."));
    }
    const QString digits = whole.captured(2);
    const bool zero = digits == QLatin1String("0");
    // Zero and any negative number are refused as below 1, "-0" included; a leading "+" is
    // accepted.
    if (zero || whole.captured(1) == QLatin1String("-")) return refuse(notWhole);
    // Digits past the field's width are too large however many there are.
    const int value = digits.size() > 5 ? kMaxFieldValue + 1 : digits.toInt();
    if (value > kMaxFieldValue)
        return refuse(QStringLiteral("You entered a number that is too large. You must enter a whole "
                                     "number no greater than %1.")
                          .arg(kMaxFieldValue));
    return value;
}
