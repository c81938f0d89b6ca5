// The defensive half of the Battle Value: armor, internal structure, tonnage, defensive
// equipment, explosive ammunition, heat, cockpit, gyro, armored slots and the defensive
// movement factor. Every line goes to the defensive list of the breakdown.

#include "common/Numbers.h"
#include "design/Mech.h"
#include "rules/BVData.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponRecord.h"
#include "rules/WeaponRows.h"
#include "valuation/BVCalculation.h"
#include "valuation/BVDataStore.h"

namespace {

// Every line this half writes goes to the defensive list of the breakdown; CalcBV passes false for
// the final Battle Value line.
constexpr bool kDefensive = true;

using bvtext::Even;
using bvtext::N;

// The three overloads differ only in the value column: a QString is written as given (an empty
// text, a separator or a signed "- 20"), an int or a double as a number.
void DefensiveLine(BVDataStore& store, const QString& desc, const QString& value) {
    store.AddItem(desc, value, kDefensive);
}
void DefensiveLine(BVDataStore& store, const QString& desc, int value) {
    store.AddItem(desc, value, kDefensive);
}
void DefensiveLine(BVDataStore& store, const QString& desc, double value) {
    store.AddItem(desc, value, kDefensive);
}

// Hardened armor counts four points per armor point and every other type two; patchwork is split
// location by location. For example, 100 points of standard armor add 200 to run.D.
void ArmorSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    const qint16 armorType = mech.ArmorType();
    if (armorType == ArmorHardened) {
        const int a = mech.ArmorPoints() * 4;
        run.D += a;
        DefensiveLine(store, "Add (armor factor * 4) due to hardened: " + N(int(mech.ArmorPoints())) + " * 4",
                      a);
    } else if (armorType == ArmorPatchwork) {
        double hardened = 0;
        double other = 0;
        // A patchwork location of 10 hardened points adds 40 to hardened, and the line then shows
        // 40 / 4 = 10 * 4.
        for (qint16 loc = 0; loc < kArmorLocationCount; ++loc) {
            if (mech.GetPatchworkArmorType(loc) == ArmorHardened)
                hardened += mech.GetArmor(loc) * 4.0;
            else
                other += mech.GetArmor(loc) * 2.0;
        }
        // Each patchwork part writes its line only when it has points, so a design with no
        // hardened location shows just the "* 2" line.
        if (hardened > 0) {
            run.D += hardened;
            DefensiveLine(store, "Add (armor factor * 4) due to hardened: " + N(hardened / 4) + " * 4",
                          hardened);
        }
        if (other > 0) {
            run.D += other;
            DefensiveLine(store, "Add (armor factor * 2): " + N(other / 2) + " * 2", other);
        }
    } else {
        const int a = mech.ArmorPoints() * 2;
        run.D += a;
        DefensiveLine(store, "Add (armor factor * 2): " + N(int(mech.ArmorPoints())) + " * 2", a);
    }
}

// The internal points come from the rules table for every critical location, by tonnage and
// movement type. Reinforced structure doubles the sum and composite halves it before the engine
// multiplier applies.
void StructureSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    int is = 0;
    for (qint16 loc = 0; loc < kCritLocationCount; ++loc)
        is += gGetInternalPoints(loc, mech.Tonnage(), mech.MechMoveType());
    switch (mech.ISType()) {
        case StructureReinforced:
            DefensiveLine(store,
                          "Double internal structure battle value due to reinforced IS: " + N(is) +
                              " * 2 = " + N(is * 2),
                          QString());
            is *= 2;
            break;
        case StructureComposite:
            DefensiveLine(store,
                          "Divide internal structure battle value in half due to composite IS: " + N(is) +
                              " / 2 = " + N(is / 2.0),
                          QString());
            is = Even(is / 2.0);
            break;
        default:
            DefensiveLine(store, "Internal Structure battle value: " + N(is), QString());
            break;
    }
    // The structure value kept here is the one after the reinforced or composite step.
    run.IS = is;

    // The multiplier is indexed by engine type in the current BV tables; at() throws
    // std::out_of_range for a type beyond the table.
    const double multiplier = BVTables::current().engine.at(static_cast<size_t>(mech.EngineType()));
    // Both the product and the new run.D are cut to four decimals, so an is of 76 with a
    // multiplier of 1.5 adds 114.0000.
    const double s = FourDecimals(is * multiplier);
    DefensiveLine(store, "Add (internal structure * EngineMultiplier): " + N(is) + " * " + N(multiplier), s);
    run.D = FourDecimals(run.D + s);

    // Tonnage is added after the rounding, as a whole number.
    run.D += mech.Tonnage();
    DefensiveLine(store, QStringLiteral("Add tonnage:"), int(mech.Tonnage()));
}

// The items carrying the defensive flag are summed through Even one at a time. The total line
// comes first and each item follows, indented by five spaces. When there are none, nothing is
// written and run.D is unchanged.
void DefensiveEquipmentSteps(BVRun& run, BVDataStore& store) {
    int e = 0;
    std::vector<const WeaponRecord*> items;
    for (const BVEntry& entry : run.entries) {
        if (!entry.record->defensivebv) continue;
        e = Even(e + entry.record->bv);
        items.push_back(entry.record);
    }
    if (items.empty()) return;
    DefensiveLine(store, QStringLiteral("Add BV of all defensive items"), e);
    for (const WeaponRecord* record : items) DefensiveLine(store, "     " + record->name, record->bv);
    run.D += e;
}

// Ammo in these locations counts as unprotected in every branch of ExplosiveAmmoSteps, whatever
// CASE the design has.
bool InLegsTorsoOrHead(int loc) {
    return loc == LocLeftLeg || loc == LocRightLeg || loc == LocCenterTorso || loc == LocHead;
}

// The CASE type of a location; the head and any location without a CASE entry have none.
int CaseOf(const Mech& mech, int loc) {
    // A location index below zero, the head or any index past it yields no CASE.
    if (loc < 0 || loc >= LocHead) return CASENone;
    return mech.GetCASE(static_cast<qint16>(loc));
}

// Only allocated explosive-ammo entries count, each at its first location, and each entry costs 20
// or 5 points. Clan tech bases are penalized only for ammo in the CT, legs or head. The listed
// fusion-type engines also penalize side torsos without CASE, and arms whose own location and
// torso both lack CASE. Any other engine penalizes everything except ammo under CASE II, and that
// ammo costs 5.
void ExplosiveAmmoSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    std::vector<int> ammoLocations;
    for (const BVEntry& entry : run.entries) {
        if (entry.record->explosiveammo && entry.mounted->Allocated)
            ammoLocations.push_back(entry.mounted->FirstLocation());
    }
    int p = 0;
    const qint16 techBase = mech.TechBase();
    const qint16 engine = mech.EngineType();
    if (techBase == TechClan || techBase == TechMixedClanChassis) {
        for (int loc : ammoLocations)
            if (InLegsTorsoOrHead(loc)) p += 20;
        if (p > 0)
            DefensiveLine(
                store,
                "Subtract 20 points per ton of explosive ammo in CT, Legs or Head: " + N(p / 20.0) + " * 20",
                "- " + N(p));
    } else if (engine == EngineFusion || engine == EngineLargeFusion || engine == EngineCompact ||
               engine == EngineLight) {
        for (int loc : ammoLocations) {
            bool unprotected = false;
            if (InLegsTorsoOrHead(loc))
                unprotected = true;
            else if (loc == LocLeftTorso || loc == LocRightTorso)
                unprotected = CaseOf(mech, loc) == CASENone;
            else if (loc == LocLeftArm)
                unprotected = CaseOf(mech, LocLeftTorso) == CASENone && CaseOf(mech, LocLeftArm) == CASENone;
            else if (loc == LocRightArm)
                unprotected =
                    CaseOf(mech, LocRightTorso) == CASENone && CaseOf(mech, LocRightArm) == CASENone;
            if (unprotected) p += 20;
        }
        if (p > 0)
            DefensiveLine(
                store,
                "Subtract 20 points per ton of explosive ammo in CT, Legs or Head or Un-CASEd torsos or Arms "
                "attached to Un-CASEd torsos: " +
                    N(p / 20.0) + " * 20",
                "- " + N(p));
    } else {
        // The head never has CASE here, so ammo there always costs 20.
        for (int loc : ammoLocations)
            if (CaseOf(mech, loc) != CASEII) p += 20;
        if (p > 0)
            DefensiveLine(
                store,
                "Subtract 20 points per ton of explosive ammo anywhere in the mech not protected by CASE "
                "II: " +
                    N(p / 20.0) + " * 20",
                "- " + N(p));
        int q = 0;
        for (int loc : ammoLocations)
            if (CaseOf(mech, loc) == CASEII) q += 5;
        if (q > 0)
            DefensiveLine(
                store,
                "Subtract 5 points per ton of explosive ammo anywhere in the mech protected by CASE II: " +
                    N(q / 5.0) + " * 5",
                "- " + N(q));
        // p becomes both penalties together. For example, two entries outside CASE II and one
        // inside give 40 + 5 = 45.
        p += q;
    }
    // For example, on a fusion Inner Sphere design with two entries in the CT and one in an arm
    // whose torso has CASE, p = 40 and the line reads "2 * 20".
    run.D -= p;
}

void HeatSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    int hd = 0;
    // Single sinks dissipate 1 each and the double-type kinds 2 each; any other heat-sink type
    // starts from 0.
    switch (mech.HSType()) {
        case HeatSinkSingle:
            hd = mech.HSCount();
            break;
        case HeatSinkDouble:
        case HeatSinkCompact:
        case HeatSinkLaser:
        case HeatSinkClanDouble:
            hd = mech.HSCount() * 2;
            break;
        default:
            break;
    }
    for (const BVEntry& entry : run.entries) {
        const qint16 index = entry.mounted->WeaponDbIndex;
        // Each pod heat sink among the weapon entries adds one point of dissipation on top of the
        // count.
        if (gIsPodHeatSink(index)) ++hd;
    }
    run.HD = hd;

    // run.MH must already hold the maximum heat set by CalcBV. With MH 30 and hd 20, 50 is
    // subtracted; when dissipation equals or exceeds the heat, a zero line is written instead.
    const int p = (run.MH - hd) * 5;
    if (p > 0) {
        run.D -= p;
        DefensiveLine(
            store, "Subtract ((MaxHeat - MaxHeatDissipation) * 5): (" + N(run.MH) + " - " + N(hd) + ") * 5",
            "- " + N(p));
    } else {
        DefensiveLine(
            store,
            QStringLiteral("Heat Dissipation is greater than Max Possible Heat, no heat modification needed"),
            0);
    }
}

void CockpitGyroSlotSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    if (mech.CockpitType() == CockpitCommandConsole) {
        run.D += 25;
        DefensiveLine(store, QStringLiteral("Add 25 points for a Command Console"), 25);
    }
    if (mech.GyroType() == GyroHeavyDuty) {
        run.D += 30;
        DefensiveLine(store, QStringLiteral("Add 30 points for Heavy Duty Gyro"), 30);
    }
    const int armored = mech.ArmoredSlots();
    if (armored > 0) {
        DefensiveLine(store, "Add 5 points per armored critical slot: (5 * " + N(armored) + ")", armored * 5);
        run.D += armored * 5;
    }
    if (mech.CockpitType() == CockpitEnhancedImaging) {
        run.D -= 25;
        DefensiveLine(
            store,
            QStringLiteral(
                "Subtract 25 points due to increased pilot vulnerability caused by Enhanced Imaging "
                "Cockpit"),
            QStringLiteral("- 25"));
    }
    if (mech.CockpitType() == CockpitTorsoMounted) {
        // A torso-mounted cockpit adds the front and rear armor of the center torso.
        const int c = mech.GetArmor(LocCenterTorso) + mech.GetArmor(LocCenterTorsoRear);
        run.D += c;
        DefensiveLine(
            store,
            QStringLiteral("Add Center Torso and Center Torso (Rear) armor due to Torso-Mounted Cockpit"), c);
    }
    // The separator, the base value run.D and an empty line close the base part before the
    // movement factor.
    DefensiveLine(store, QString(), QStringLiteral("----------"));
    DefensiveLine(store, QStringLiteral("Base Defensive Battle Value"), run.D);
    DefensiveLine(store, QString(), QString());
}

// The speed-equipment candidate of the target movement modifier; -1 for none.
int SpeedEquipmentModifier(const Mech& mech, int w) {
    const bool masc = mech.MASC();
    const bool supercharger = mech.Supercharger();
    const bool tsm = mech.TSM();
    // With triple-strength myomer a supercharger doubles the myomer's running speed instead.
    if (masc || (supercharger && !tsm))
        return gGetTargetMoveModifier(*gGetSpeedEquipmentWalking(w, masc, supercharger));
    if (supercharger) return gGetTargetMoveModifier(gGetRunningSpeed(w + 1, false) * 2);
    if (tsm) return gGetTargetMoveModifier(gGetRunningSpeed(w + 1, false));
    return -1;
}

void MovementSteps(const Mech& mech, BVRun& run, BVDataStore& store) {
    run.W = mech.Walking();
    run.R = mech.Running();
    // Hardened armor replaces the running speed with one recomputed from walking with the hardened
    // flag.
    if (gIsHardenedArmor(mech.ArmorType(), mech.PatchworkHardend())) run.R = gGetRunningSpeed(run.W, true);

    // The modifier is the largest of running, jumping plus one and the speed-equipment candidate.
    int t = gGetTargetMoveModifier(run.R);
    if (mech.Jumping() > 0 && t < gGetTargetMoveModifier(mech.Jumping()) + 1)
        t = gGetTargetMoveModifier(mech.Jumping()) + 1;
    const int k = SpeedEquipmentModifier(mech, run.W);
    if (k >= 0 && t < k) t = k;
    run.T = t;

    // A modifier beyond the factor table (jumping at the table's last modifier) takes the
    // table's last factor.
    const int last = static_cast<int>(BVTables::current().targetMove.size()) - 1;
    // qBound keeps the modifier inside the factor table, so a negative one takes the first factor.
    run.F = BVTables::current().targetMove[static_cast<size_t>(qBound(0, t, last))];
    DefensiveLine(store, "Max target modifier of " + N(t) + " = defensive movement factor of " + N(run.F),
                  QString());

    double m = 0;
    if (mech.NullSigSys()) {
        m = run.F + 1.5;
        DefensiveLine(store,
                      "Add " + N(1.5) + " to defensive movement factor due to Null Sig System: (" + N(1.5) +
                          " * " + N(run.F) + ") = " + N(m),
                      QString());
    }
    if (mech.ArmorType() == ArmorStealth) {
        m = m + run.F + 5;
        DefensiveLine(store,
                      "Add " + N(5) + " to defensive movement factor due to Stealth Armor: (" + N(5) + " * " +
                          N(run.F) + ") = " + N(m),
                      QString());
    }

    // The kept value is D times F cut to four decimals, for example 500 * 1.2 = 600.0000. The
    // breakdown line formats the same product through FourDecimalText.
    run.defensiveBV = FourDecimals(run.D * run.F);
    DefensiveLine(
        store,
        "Multiply (Base BattleValue * Defensive movement factor) : (" + N(run.D) + " * " + N(run.F) + ")",
        FourDecimalText(run.D * run.F));
    DefensiveLine(store, QString(), QStringLiteral("----------"));
    DefensiveLine(store, QStringLiteral("Total Defensive BV"), run.defensiveBV);
}

}  // namespace

// The order is needed. Armor and structure build run.D, which is rounded there, before the items,
// ammo, heat and cockpit steps adjust it. CockpitGyroSlotSteps writes the base value, and
// MovementSteps must come last because it multiplies the finished run.D. The caller must fill
// run.entries and run.MH beforehand.
void CalcDefensiveBV(const Mech& mech, BVRun& run, BVDataStore& store) {
    ArmorSteps(mech, run, store);
    StructureSteps(mech, run, store);
    DefensiveEquipmentSteps(run, store);
    ExplosiveAmmoSteps(mech, run, store);
    HeatSteps(mech, run, store);
    CockpitGyroSlotSteps(mech, run, store);
    MovementSteps(mech, run, store);
}
