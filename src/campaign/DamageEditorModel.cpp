/*
 * Keeps a campaign member's damage as editable rows without a window. SetupForm fills each row
 * from the design's points and the member's stored values. The setters and box clicks then change
 * the rows, ValidateDamage checks each sum against its points, and ApplyTo writes the rows back.
 */
#include "campaign/DamageEditorModel.h"

#include "campaign/CampaignMech.h"
#include "common/UiServices.h"
#include "design/Mech.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

namespace {

// A stored value shown in a list of entries "0" to max: a value above the list is shown at
// the list's last entry (the location's points), one below it as "0".
int ShownValue(int stored, int max) {
    // For example, a stored 12 with max 10 shows 10, and a stored -3 shows 0, so any stored value
    // still selects an existing entry.
    if (stored < 0) return 0;
    return stored > max ? max : stored;
}

}  // namespace

int DamageEditorModel::BoxRow(int location) { return gGetFrontLocation(qint16(location)); }

// Only the three front torso rows have a rear row; every other row gives -1, which
// UpdateDamageCombos skips.
int DamageEditorModel::RearRow(int location) {
    const bool frontTorso =
        location == LocLeftTorso || location == LocRightTorso || location == LocCenterTorso;
    return frontTorso ? gGetOppositeTorsoLocation(qint16(location)) : -1;
}

void DamageEditorModel::SetupForm(const Mech& design, const clsCampaignMech& member) {
    for (int i = 0; i < kDamageRows; ++i) {
        DamageRow r;
        r.name = gGetLocationName(qint16(i), design.MechMoveType());
        // Each value is clamped on its own, so current plus permanent can still exceed the points;
        // ValidateDamage catches that.
        r.armorMax = qMax<int>(0, design.GetArmor(qint16(i)));
        // The -1 marks rows without structure, which DamageRow::hasInternal reads.
        r.intMax = HasInternal(i)
                       ? qMax<int>(0, gGetInternalPoints(qint16(i), design.Tonnage(), design.MechMoveType()))
                       : -1;
        // Such a row keeps its default zeros, and ApplyTo later writes those zeros into the
        // member.
        if (!design.HasLocation(i)) {
            // An armless design's arm rows stay at "0", whatever the member holds.
            r.nameEnabled = r.armorEnabled = r.intEnabled = false;
        } else {
            r.armorPermanent = ShownValue(member.GetPermArmorDamage(i), r.armorMax);
            r.armorCurrent = ShownValue(member.GetArmorDamage(i), r.armorMax);
            if (HasInternal(i)) {
                r.intPermanent = ShownValue(member.GetPermIntDamage(i), r.intMax);
                r.intCurrent = ShownValue(member.GetIntDamage(i), r.intMax);
            }
        }
        if (!HasInternal(i)) r.intEnabled = false;
        rows_[std::size_t(i)] = r;
    }
    // This runs after every row is built because UpdateDamageCombos zeroes the destroyed
    // location's lists and its rear row's armor, overwriting the values shown above.
    for (int i = 0; i < kCritLocationCount; ++i) {
        if (member.IsLocDestroyed(i)) {
            at(i).intact = false;
            UpdateDamageCombos(i, false);
        }
    }
}

// Each setter checks one value against its own list only; the limit on the sum is left to
// ValidateDamage.
bool DamageEditorModel::SetArmorCurrent(int location, int value) {
    DamageRow& r = at(location);
    if (value < 0 || value > r.armorMax) return false;
    r.armorCurrent = value;
    return true;
}

bool DamageEditorModel::SetArmorPermanent(int location, int value) {
    DamageRow& r = at(location);
    if (value < 0 || value > r.armorMax) return false;
    r.armorPermanent = value;
    return true;
}

bool DamageEditorModel::SetIntCurrent(int location, int value) {
    DamageRow& r = at(location);
    if (!HasInternal(location) || value < 0 || value > r.intMax) return false;
    r.intCurrent = value;
    return true;
}

bool DamageEditorModel::SetIntPermanent(int location, int value) {
    DamageRow& r = at(location);
    if (!HasInternal(location) || value < 0 || value > r.intMax) return false;
    r.intPermanent = value;
    return true;
}

// Both the current and permanent values reset to 0 whether the lists are being enabled or
// disabled, so re-ticking a box never restores earlier damage.
void DamageEditorModel::UpdateDamageCombos(int location, bool enabled) {
    auto armor = [&](int row) {
        DamageRow& r = at(row);
        r.armorEnabled = enabled;
        r.armorCurrent = r.armorPermanent = 0;
    };
    armor(location);
    if (HasInternal(location)) {
        DamageRow& r = at(location);
        r.intEnabled = enabled;
        r.intCurrent = r.intPermanent = 0;
    }
    const int rear = RearRow(location);
    if (rear >= 0) armor(rear);
}

// Rows 8-10 have no box and are ignored. Otherwise the new state drives the lists, so clearing the
// box disables and zeroes them.
void DamageEditorModel::ToggleBox(int location) {
    if (!HasInternal(location)) return;
    DamageRow& r = at(location);
    r.intact = !r.intact;
    UpdateDamageCombos(location, r.intact);
}

void DamageEditorModel::ClickName(int location) {
    if (location < 0 || location >= kDamageRows || !at(location).nameEnabled) return;
    ToggleBox(BoxRow(location));
}

bool DamageEditorModel::ValidateDamage() const {
    // Stops at the first bad row. For example, armorMax 10 with current 6 and permanent 5 sums to
    // 11, which shows the armor message naming that row.
    for (int i = 0; i < kDamageRows; ++i) {
        const DamageRow& r = rows_[std::size_t(i)];
        if (r.armorCurrent + r.armorPermanent > r.armorMax) {
            Services().message(QStringLiteral("Invalid armor settings for the ") + r.name + QLatin1Char('.'),
                               QStringLiteral("Invalid armor"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
        }
        if (HasInternal(i) && r.intCurrent + r.intPermanent > r.intMax) {
            Services().message(
                QStringLiteral("Invalid internal settings for the ") + r.name + QLatin1Char('.'),
                QStringLiteral("Invalid internals"), MsgButtons::Ok, MsgIcon::Critical);
            return false;
        }
    }
    return true;
}

bool DamageEditorModel::Done() { return ValidateDamage(); }

// Writes every row, disabled ones included. Destroyed flags go only to rows with structure, as the
// inverse of intact.
void DamageEditorModel::ApplyTo(clsCampaignMech& member) const {
    for (int i = 0; i < kDamageRows; ++i) {
        const DamageRow& r = rows_[std::size_t(i)];
        member.SetArmorDamage(i, qint16(r.armorCurrent));
        member.SetPermArmorDamage(i, qint16(r.armorPermanent));
        if (HasInternal(i)) {
            member.SetInternalDamage(i, qint16(r.intCurrent));
            member.SetPermInternalDamage(i, qint16(r.intPermanent));
            member.SetDestroyLocStatus(i, !r.intact);
        }
    }
}
