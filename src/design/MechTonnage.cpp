// Chassis tonnages: engine rating and engine, supercharger, gyro, heat sinks, cockpit,
// internal structure, jump jets, MASC, land-air conversion and physical weapons; the full
// recalculation and the total.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MechMath.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"

using mechmath::ToInt16;
using mechmath::TwoDecimalForm;

// Recomputes every component tonnage but neither the engine rating nor the total; call
// CalcTotalTonnage afterwards for TotalTonnage and FreeTonnage. Engine comes first because
// CalcEngineTonnage also refreshes the supercharger.
void Mech::ReCalcAllTonnages() {
    CalcEngineTonnage();
    CalcCockpitTonnage();
    CalcTargSysTonnage();
    CalcWeaponTonnage();
    CalcISTonnage();
    CalcArmor();
    CalcJumpJetTonnage();
    CalcGyroTonnage();
    CalcHSTonnage();
    CalcMASCTonnage();
    CalcArmoredCompTonnage();
    CalcCASETonnage();
    CalcLAMTonnage();
    CalcPhysicalTonnage();
    CalcSuperchargerTonnage();
    CalcArtemisTonnage();
    CalcTurretTonnage();
    CalcPowerAmpTonnage();
}

// The sum covers twenty component tonnages. Both the total and the free tonnage are kept as they
// are when whole, and otherwise go through the "000.00" rounding mask. FreeTonnage goes below zero
// when the components outweigh the chassis.
void Mech::CalcTotalTonnage() {
    const double sum = f_.CockpitTonnage + f_.EngineTonnage + f_.TargSysTonnage + f_.WeaponTonnage +
                       f_.ISTonnage + f_.ArmorTonnage + f_.JumpJetTonnage + f_.GyroTonnage + f_.HSTonnage +
                       f_.MASCTonnage + f_.ArmoredCompTonnage + f_.CASETonnage + f_.LAMTonnage +
                       f_.PhysicalTonnage + f_.SuperchargerTonnage + f_.ArtemisTonnage + f_.LTTurretTonnage +
                       f_.RTTurretTonnage + f_.HTurretTonnage + f_.PowerAmpTonnage;
    f_.TotalTonnage = mechmath::IsWhole(sum) ? sum : RoundByMask(sum, QStringLiteral("000.00"));
    const double free = f_.Tonnage - f_.TotalTonnage;
    f_.FreeTonnage = mechmath::IsWhole(free) ? free : RoundByMask(free, QStringLiteral("000.00"));
}

void Mech::CalcEngineRating() {
    // Example: walking 5 on a 50-ton chassis gives rating 250. The engine heat sinks and the gyro
    // both depend on the rating, so they are recomputed here.
    f_.EngineRating = ToInt16(static_cast<long long>(f_.Walking) * f_.Tonnage);
    CalcHSInEngine();
    CalcGyroTonnage();
}

void Mech::CalcEngineTonnage() {
    const qint16 type = f_.EngineType;
    const bool large = gIsLargeEngine(type);
    // The large-engine table is used only for large engine types rated above 400.
    const double base = (large && f_.EngineRating > 400) ? gGetLargeEngineTonnage(f_.EngineRating)
                                                         : gGetEngineTonnage(f_.EngineRating);
    double weight = base;
    bool factored = true;
    switch (type) {
        case EngineFusion:
        case EngineLargeFusion:
            factored = false;
            break;
        case EngineFusionXL:
        case EngineLargeFusionXL:
        case EngineClanFusionXL:
        case EngineClanLargeFusionXL:
            weight = base / 2;
            break;
        case EngineFusionXXL:
        case EngineLargeFusionXXL:
        case EngineClanFusionXXL:
        case EngineClanLargeFusionXXL:
            weight = base / 3;
            break;
        case EngineCompact:
            weight = base * 3 / 2;
            break;
        case EngineICE:
        case EngineLargeICE:
            weight = base * 2;
            break;
        case EngineLight:
            weight = base * 3 / 4;
            break;
        default:
            factored = false;
            break;
    }
    // With fractional accounting every type keeps two decimals. Otherwise only the scaled types
    // are rounded by RoundUpHalf, and standard fusion and unknown types keep the table value.
    if (f_.FractionalAccounting)
        weight = TwoDecimalForm(weight);
    else if (factored)
        weight = RoundUpHalf(weight);
    f_.EngineTonnage = weight;
    // The supercharger weighs a share of the engine, so it must follow any engine change.
    CalcSuperchargerTonnage();
}

void Mech::CalcSuperchargerTonnage() {
    if (!f_.Supercharger) {
        f_.SuperchargerTonnage = 0;
        return;
    }
    // The supercharger weighs one tenth of the engine tonnage.
    const double t = f_.EngineTonnage / 10;
    f_.SuperchargerTonnage = f_.FractionalAccounting ? TwoDecimalForm(t) : RoundUpHalf(t);
}

void Mech::CalcGyroTonnage() {
    // The base gyro weight is the rating divided by 100 and passed through RoundUp, for example
    // RoundUp(2.5) for rating 250. Gyro types not listed leave GyroTonnage at its previous value.
    const double g = RoundUp(f_.EngineRating / 100.0);
    switch (f_.GyroType) {
        case GyroStandard:
            f_.GyroTonnage = g;
            break;
        case GyroCompact:
            f_.GyroTonnage = g + RoundUpHalf(g / 2);
            break;
        case GyroHeavyDuty:
            f_.GyroTonnage = g * 2;
            break;
        case GyroExtraLight:
            f_.GyroTonnage = RoundUpHalf(g / 2);
            break;
        default:
            break;
    }
}

// Low-tech engines hold no sinks. Otherwise the rating is divided by 25 and rounded down, for
// example 250 gives 10.
void Mech::CalcHSInEngine() { f_.HSInEngine = IsLowtech() ? 0 : ToInt16(RoundDown(f_.EngineRating / 25.0)); }

void Mech::CalcHSTonnage() {
    double perSink = 0;
    switch (f_.HSType) {
        case HeatSinkSingle:
        case HeatSinkDouble:
        case HeatSinkLaser:
        case HeatSinkClanDouble:
            perSink = 1.0;
            break;
        case HeatSinkCompact:
            perSink = 3.0;
            break;  // one counted sink stands for two compact sinks
        default:
            perSink = 0;
            break;
    }
    // Non-low-tech designs get their first 10 sinks without weight, so 14 single sinks weigh 4
    // tons. Low-tech designs pay for every sink.
    const int counted = IsLowtech() ? f_.HSCount : f_.HSCount - 10;
    f_.HSTonnage = counted * perSink;
}

void Mech::CalcCockpitTonnage() {
    // Cockpit types not listed leave CockpitTonnage unchanged.
    switch (f_.CockpitType) {
        case CockpitStandard:
            f_.CockpitTonnage = 3.0;
            break;
        case CockpitCommandConsole:
            f_.CockpitTonnage = 6.0;
            break;
        case CockpitSmall:
            f_.CockpitTonnage = 2.0;
            break;
        case CockpitTorsoMounted:
            f_.CockpitTonnage = 4.0;
            break;
        case CockpitEnhancedImaging:
            f_.CockpitTonnage = 3.0;
            break;
        default:
            break;
    }
}

void Mech::CalcISTonnage() {
    // Example: a 50-ton Endo Steel chassis gives 5 / 2 = 2.5. Reinforced doubles the base, and a
    // utility design doubles the result again.
    double s = f_.Tonnage / 10.0;
    switch (f_.ISType) {
        case StructureEndoSteel:
        case StructureComposite:
        case StructureClanEndoSteel:
            s /= 2;
            break;
        case StructureReinforced:
            s *= 2;
            break;
        default:
            break;
    }
    if (f_.IsUtility) s *= 2;
    f_.ISTonnage = f_.FractionalAccounting ? s : RoundUpHalf(s);
}

void Mech::CalcJumpJetTonnage() {
    // The per-jet weight depends on chassis tonnage and jet type and is multiplied by jump MP, so
    // zero jump MP weighs nothing.
    f_.JumpJetTonnage = gGetJumpJetWeight(f_.Tonnage, f_.JumpJetType) * f_.Jumping;
}

void Mech::CalcMASCTonnage() {
    if (!f_.MASC) {
        f_.MASCTonnage = 0;
        f_.MASCSize = 0;
        return;
    }
    const bool clan = gIsClanChassis(f_.TechBase);
    // Example: 80 tons gives 4 under Inner Sphere (divided by 20) and 3.2 under Clan (divided by
    // 25), which rounds to 3 without fractional accounting. The weight is never below 1.
    double m = f_.Tonnage / (clan ? 25.0 : 20.0);
    if (!f_.FractionalAccounting) {
        m = RoundNearest(m);
        if (m == 0) m = 1;
        f_.MASCTonnage = m;
        f_.MASCSize = ToInt16(static_cast<long long>(m));
        return;
    }
    if (m == 0) m = 1;
    m = TwoDecimalForm(m);
    if (m < 1) m = 1;
    f_.MASCTonnage = m;
    // With fractional accounting the weight keeps two decimals, while the slot size is the nearest
    // whole number and never below 1.
    qint16 size = ToInt16(RoundNearest(m));
    f_.MASCSize = size == 0 ? qint16(1) : size;
}

// A land-air design adds one tenth of chassis tonnage.
void Mech::CalcLAMTonnage() { f_.LAMTonnage = f_.IsLAM ? f_.Tonnage / 10.0 : 0.0; }

void Mech::CalcPhysicalTonnage() {
    f_.PhysicalTonnage = 0;
    // The size is refreshed first, so PhysicalNone also sets the size back to 0.
    CalcPhysicalSize();
    if (f_.PhysicalType == PhysicalNone) return;
    // The sword weighs tonnage / 20 through RoundUpHalf and every other kind weighs tonnage / 15
    // through RoundUp, each per arm. Example: a 60-ton non-sword weapon in both arms weighs 4 + 4.
    const double perArm = f_.PhysicalType == PhysicalSword ? RoundUpHalf(f_.Tonnage / 20.0)
                                                           : static_cast<double>(RoundUp(f_.Tonnage / 15.0));
    if (f_.LAPhysical) f_.PhysicalTonnage += perArm;
    if (f_.RAPhysical) f_.PhysicalTonnage += perArm;
}

void Mech::CalcPhysicalSize() {
    // Every kind, the sword included, takes a slot per 15 tons begun.
    f_.PhysicalSize = f_.PhysicalType == PhysicalNone ? qint16(0) : ToInt16(RoundUp(f_.Tonnage / 15.0));
}
