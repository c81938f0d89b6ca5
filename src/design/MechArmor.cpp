// Armor points, campaign damage, CASE and actuators per location; armor tonnage and
// patchwork armor.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MechMath.h"
#include "rules/ConstructionTables.h"
#include "rules/CostConstants.h"
#include "rules/Vocabulary.h"

using mechmath::ToInt16;

// ---- Per-location state ----

qint16 Mech::GetArmor(qint16 location) const { return f_.Armor.at(location); }

// Bounds-checked write, then CalcArmor, so that ArmorTonnage, ArmorPoints, ArmorFree and
// PatchworkHardend always describe the current point counts.
void Mech::SetArmor(qint16 location, qint16 points) {
    f_.Armor.at(location) = points;
    CalcArmor();
}

// Takes a front location. Only the three torsos have rear armor, so every other location, arms and
// legs included, reads as 0 points.
qint16 Mech::GetRearArmorForFront(qint16 location) const {
    switch (location) {
        case LocLeftTorso:
            return f_.Armor[LocLeftTorsoRear];
        case LocRightTorso:
            return f_.Armor[LocRightTorsoRear];
        case LocCenterTorso:
            return f_.Armor[LocCenterTorsoRear];
        default:
            return 0;
    }
}

qint16 Mech::GetCASE(qint16 location) const { return f_.CASE.at(location); }

// Changing a location's CASE type changes the CASE weight, so the CASE tonnage is recomputed at
// once.
void Mech::SetCase(qint16 location, qint16 caseType) {
    f_.CASE.at(location) = caseType;
    CalcCASETonnage();
}

bool Mech::GetLAActuator(qint16 actuator) const { return f_.LAActuators.at(actuator); }
bool Mech::GetRAActuator(qint16 actuator) const { return f_.RAActuators.at(actuator); }
void Mech::SetLAActuator(qint16 actuator, bool present) { f_.LAActuators.at(actuator) = present; }
void Mech::SetRAActuator(qint16 actuator, bool present) { f_.RAActuators.at(actuator) = present; }

// The damage and destroyed setters below only store values; unlike SetArmor, they recompute
// nothing.
qint16 Mech::GetArmorDamage(qint16 location) const { return f_.ArmorDamage.at(location); }
qint16 Mech::GetPermArmorDamage(qint16 location) const { return f_.PermArmorDamage.at(location); }
void Mech::SetArmorDamage(qint16 location, qint16 points) { f_.ArmorDamage.at(location) = points; }
void Mech::SetPermArmorDamage(qint16 location, qint16 points) { f_.PermArmorDamage.at(location) = points; }
qint16 Mech::GetIntDamage(qint16 location) const { return f_.IntDamage.at(location); }
qint16 Mech::GetPermIntDamage(qint16 location) const { return f_.PermIntDamage.at(location); }
void Mech::SetInternalDamage(qint16 location, qint16 points) { f_.IntDamage.at(location) = points; }
void Mech::SetPermInternalDamage(qint16 location, qint16 points) { f_.PermIntDamage.at(location) = points; }
bool Mech::IsLocDestroyed(qint16 location) const { return f_.Destroyed.at(location); }
void Mech::SetDestroyLocStatus(qint16 location, bool destroyed) { f_.Destroyed.at(location) = destroyed; }

// ---- Armor tonnage ----

// Tons for the points of one armor type: rounded up to the half ton from the one-decimal
// text of points / points-per-ton, or read from its two-decimal text under fractional
// accounting.
double Mech::ArmorTonsFor(int points, qint16 armorType) const {
    // Points per ton are 16 times the type's multiplier; a multiplier of 1.0 gives 16 points per
    // ton.
    const double perTon = 16.0 * gGetArmorMultiplier(armorType, f_.TechBase);
    const double raw = mechmath::Divide(points, perTon);
    if (f_.FractionalAccounting) return RoundByMask(raw, QStringLiteral("#0.0#"));
    // Example: 100 points at 16 per ton are 6.25 tons, which becomes one-decimal text and then
    // rounds up to 6.5 tons.
    return RoundUpHalf(RoundByMask(raw, QStringLiteral("#0.#")));
}

void Mech::CalcArmor() {
    // Cleared on every pass so that the flag only reflects hardened armor that is present now.
    f_.PatchworkHardend = false;
    int p = 0;
    // Sums every armor location, rear torso entries included.
    for (qint16 points : f_.Armor) p += points;

    if (f_.ArmorType != ArmorPatchwork) {
        const double perTon = 16.0 * gGetArmorMultiplier(f_.ArmorType, f_.TechBase);
        f_.ArmorTonnage = ArmorTonsFor(p, f_.ArmorType);
        f_.ArmorPoints = ToInt16(p);
        // Free points are those the bought tonnage could still hold. Example: 100 points round up
        // to 6.5 tons, which hold 104 points, so 4 are free. Fractional tonnage follows the points
        // exactly, so none are free.
        if (f_.FractionalAccounting)
            f_.ArmorFree = 0;
        else
            f_.ArmorFree = ToInt16(static_cast<long long>(RoundUp(perTon * f_.ArmorTonnage)) - p);
        return;
    }

    // Patchwork: each armor type's points are rounded to tonnage on their own and then added, so
    // the total can exceed the rounded tonnage of the summed points.
    double tons = 0;
    const std::vector<int> totals = GetPatchworkArmorTotals();
    for (size_t t = 0; t < totals.size(); ++t) {
        if (totals[t] <= 0) continue;
        if (t == ArmorHardened) f_.PatchworkHardend = true;
        tons += ArmorTonsFor(totals[t], static_cast<qint16>(t));
    }
    f_.ArmorTonnage = tons;
    f_.ArmorFree = 0;
    f_.ArmorPoints = ToInt16(p);
}

qint16 Mech::GetPatchworkArmorType(qint16 location) const { return f_.PatchworkTypes.at(location); }

void Mech::SetPatchworkArmorType(qint16 location, qint16 armorType) {
    f_.PatchworkTypes.at(location) = armorType;
    CalcArmor();
}

// Indexed by armor type, starting with one entry and growing to the highest type in use; unused
// types stay 0. A negative type throws.
std::vector<int> Mech::GetPatchworkArmorTotals() const {
    std::vector<int> totals(1, 0);
    for (int loc = 0; loc < kArmorLocationCount; ++loc) {
        const qint16 t = f_.PatchworkTypes[loc];
        if (t < 0) throw std::out_of_range("Subscript out of range");
        if (static_cast<size_t>(t) >= totals.size()) totals.resize(static_cast<size_t>(t) + 1, 0);
        totals[static_cast<size_t>(t)] += f_.Armor[loc];
    }
    return totals;
}

// Each type in use costs its per-ton price times its own rounded tonnage; types with no points are
// skipped.
qint32 Mech::PatchworkArmorCost() const {
    const std::vector<int> totals = GetPatchworkArmorTotals();
    long long sum = 0;
    for (size_t t = 0; t < totals.size(); ++t) {
        if (totals[t] <= 0) continue;
        const double tons = ArmorTonsFor(totals[t], static_cast<qint16>(t));
        sum += mechmath::ConvertRound(Costs().ArmorPerTon(static_cast<qint16>(t)) * tons);
        mechmath::ToInt32(sum);
    }
    return mechmath::ToInt32(sum);
}
