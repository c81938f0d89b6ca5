// The offensive half of the Battle Value and the total: weapon groups, physical weapons,
// targeting equipment, the heat adjustment of the base weapon rating, the speed factor,
// the sum of both halves, command console, C3 and the cockpit factor. Every line goes to
// the offensive list of the breakdown.

#include <cmath>

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/BVData.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "rules/WeaponRecord.h"
#include "rules/WeaponRows.h"
#include "valuation/BVCalculation.h"
#include "valuation/BVDataStore.h"

namespace {

// AddItem's last argument; false files the line in the offensive list of the breakdown, and every
// helper below passes it.
constexpr bool kOffensive = false;

using bvtext::Even;
using bvtext::N;

void Line(BVDataStore& store, const QString& desc, const QString& value) {
    store.AddItem(desc, value, kOffensive);
}
void Line(BVDataStore& store, const QString& desc, int value) { store.AddItem(desc, value, kOffensive); }
void Line(BVDataStore& store, const QString& desc, double value) { store.AddItem(desc, value, kOffensive); }
void Blank(BVDataStore& store) { Line(store, QString(), QString()); }
void Rule(BVDataStore& store) { Line(store, QString(), QStringLiteral("----------")); }

// One line of the offensive weapon list.
struct BVWeaponGroup {
    int Count = 0;
    // -1 marks the empty placeholder that WeaponSums starts with: Place overwrites it with the
    // first candidate, and WeaponLines prints no weapon list while it is still -1.
    qint16 WeaponDbIndex = -1;
    int BV = 0;
    QString Name;
    bool IsRear = false;
    // Only front-mounted ammunition is split by this, so partial tons with different shot counts
    // stay on separate lines.
    qint16 AmmoShots = 0;
};

struct WeaponSums {
    double O = 0;  // non-defensive weapons and physical weapons
    double C = 0;  // what the C3 adjustment uses
    bool c3 = false;
    double physical = 0;  // one physical weapon
    // Starts with one placeholder group so that front() is always valid in Place and WeaponLines.
    std::vector<BVWeaponGroup> groups{BVWeaponGroup{}};
};

// Merges a candidate into the group with the same database index and facing, adding one to Count
// and its BV to the group's BV. Front ammunition must also match in shots. For example, two front
// weapons of BV 10 give one group with Count 2 and BV 20. With no match, the candidate becomes a
// new group.
void Place(std::vector<BVWeaponGroup>& groups, BVWeaponGroup candidate, bool isAmmo) {
    if (groups.front().WeaponDbIndex == -1) {
        groups.front() = std::move(candidate);
        return;
    }
    for (BVWeaponGroup& group : groups) {
        if (group.WeaponDbIndex != candidate.WeaponDbIndex || group.IsRear != candidate.IsRear) continue;
        if (!candidate.IsRear && isAmmo && group.AmmoShots != candidate.AmmoShots) continue;
        group.Count += 1;
        group.BV += candidate.BV;
        return;
    }
    groups.push_back(std::move(candidate));
}

// Walks the BV entries once, building both the listed groups and the sums. O collects every
// non-defensive value. C leaves out ammunition and artillery for the C3 step. Physical weapons are
// added per arm at the end.
WeaponSums WeaponStep(const Mech& mech, const BVRun& run) {
    WeaponSums sums;
    const bool multiTracII = mech.TargSysType() == TargSysMultiTracII;
    for (const BVEntry& entry : run.entries) {
        const WeaponRecord& record = *entry.record;
        const MountedWeapon& mounted = *entry.mounted;
        const double bv = record.bv;

        double a = 0;
        QString suffix;
        if (record.artemiscapable) {
            const qint16 artemis =
                record.artemislaunchertype == ArtemisLauncherLRM ? mech.ArtemisLRM() : mech.ArtemisSRM();
            if (artemis == ArtemisIV) {
                // Artemis IV adds 20% of the weapon's BV and Artemis V adds 30%. A launcher of BV
                // 60 gets 12 or 18.
                a = bv / 10 * 2;
                suffix = QStringLiteral(" w/ Artemis IV");
            } else if (artemis == ArtemisV) {
                a = bv / 10 * 3;
                suffix = QStringLiteral(" w/ Artemis V");
            }
        }
        // Checked before the defensive skip, so a defensive C3 item still sets the flag.
        if (gIsC3(mounted.WeaponDbIndex)) sums.c3 = true;
        if (record.defensivebv) continue;

        const bool countsForC3 = record.type != WeaponAmmunition && record.type != WeaponArtillery;
        const bool isAmmo = record.type == WeaponAmmunition;
        BVWeaponGroup candidate;
        candidate.Count = 1;
        candidate.WeaponDbIndex = mounted.WeaponDbIndex;
        candidate.AmmoShots = mounted.AmmoShots;
        if (mounted.RearMounted) {
            // Rear weapons count half of BV plus Artemis, or the full amount with Multi-Trac II.
            // The unrounded value goes into both sums and only the listed line is rounded: BV 60
            // with Artemis IV gives 36.
            const double v = multiTracII ? bv + a : (bv + a) / 2;
            sums.O += v;
            if (countsForC3) sums.C += v;
            candidate.BV = Even(v);
            candidate.Name = record.name + suffix;
            candidate.IsRear = true;
        } else {
            // The listed value for a front entry. C takes the unrounded sum, since C3 rounds only
            // once at the end.
            int g = Even(bv + a);
            if (countsForC3) sums.C += bv + a;
            // With fractional accounting, ammunition is charged by the shot. BV 20 with 5 of 10
            // shots per ton lists 10, and O takes that rounded, scaled figure rather than the
            // full-ton value.
            if (mech.FractionalAccounting() && isAmmo) {
                candidate.Name = record.name + " (" + N(int(mounted.AmmoShots)) + ")";
                // Ammunition is charged by the shot; a record without shots per ton is
                // charged as a full ton.
                if (record.shotsperton > 0) g = Even((double(mounted.AmmoShots) / record.shotsperton) * g);
                sums.O += g + a;
            } else {
                candidate.Name = record.name;
                sums.O += bv + a;
            }
            candidate.Name += suffix;
            candidate.BV = g;
        }
        Place(sums.groups, std::move(candidate), isAmmo);
    }

    // Even(tonnage / 5 × the type's factor) × 1.5, computed once and added once for each arm that
    // carries the weapon. For 50 tons and a factor of 1 this gives 1.5 × Even(10).
    sums.physical = 1.5 * Even(mech.Tonnage() / 5.0 * gGetPhysicalFactor(mech.PhysicalType()));
    if (mech.PhysicalType() != PhysicalNone) {
        if (mech.LAPhysical()) sums.O += sums.physical;
        if (mech.RAPhysical()) sums.O += sums.physical;
    }
    return sums;
}

// The header line carries the O total, so it already includes any physical weapons listed after
// the groups. Mixed-tech designs prefix each group with its own tech base. Physical weapons are
// listed even when no weapon group exists.
void WeaponLines(const Mech& mech, const WeaponSums& sums, BVDataStore& store) {
    if (sums.groups.front().WeaponDbIndex != -1) {
        Line(store,
             mech.TargSysType() == TargSysMultiTracII
                 ? QStringLiteral(
                       "Add BV of all non-defensive items. Use full BV for rear mounted weapons due to "
                       "Multi-Trac II")
                 : QStringLiteral("Add BV of all non-defensive items. 1/2 BV for rear mounted weapons"),
             sums.O);
        const bool mixed = gIsMixedTechBase(mech.TechBase());
        for (const BVWeaponGroup& group : sums.groups) {
            QString prefix;
            if (mixed)
                prefix = gGetWeaponTechBase(group.WeaponDbIndex) == TechClan ? QStringLiteral("(C) ")
                                                                             : QStringLiteral("(IS) ");
            QString desc = group.Count > 1 ? "     (" + N(group.Count) + ") " + prefix + group.Name
                                           : "     " + prefix + group.Name;
            if (group.IsRear) desc += QStringLiteral("(R)");
            Line(store, desc, group.BV);
        }
    }
    if (mech.PhysicalType() != PhysicalNone) {
        if (mech.LAPhysical()) Line(store, "     " + gGetPhysicalName(mech.PhysicalType()), sums.physical);
        if (mech.RAPhysical()) Line(store, "     " + gGetPhysicalName(mech.PhysicalType()), sums.physical);
    }
}

// The linkable sum: non-defensive entries that fulfil the condition, half (rounded up) for
// a rear-mounted entry, nothing for ammunition mounted to the front.
template <typename Condition>
double Linkable(const BVRun& run, Condition condition) {
    double sum = 0;
    for (const BVEntry& entry : run.entries) {
        const WeaponRecord& record = *entry.record;
        if (record.defensivebv || !condition(record)) continue;
        if (entry.mounted->RearMounted)
            sum += RoundUp(record.bv / 2);
        else if (record.type != WeaponAmmunition)
            sum += record.bv;
    }
    return sum;
}

// Starts from O and adds the targeting bonuses, each rounded to four decimals. The targeting
// computer adds 20% of the linkable sum and the Enhanced Imaging cockpit a further 5% of the same
// sum. Variable-range targeting adds 10% of every non-defensive entry. A linkable sum of 200 adds
// 40 and 10.
double BaseWeaponRating(const Mech& mech, const BVRun& run, double o, BVDataStore& store) {
    double bwr = o;
    const auto linkedToComputer = [](const WeaponRecord& r) { return r.tclinkable; };
    const qint16 targSys = mech.TargSysType();
    if (targSys == TargSysTargetingComputer || targSys == TargSysClanTargetingComputer) {
        const double t = FourDecimals(Linkable(run, linkedToComputer) / 5);
        bwr += t;
        Line(store,
             QStringLiteral(
                 "Add 20% of BV of all weapons linked to Targeting Computer. Use 1/2 BV for rear mounted "
                 "weapons."),
             t);
    }
    if (mech.CockpitType() == CockpitEnhancedImaging) {
        const double t = FourDecimals(Linkable(run, linkedToComputer) / 20);
        bwr += t;
        Line(store,
             QStringLiteral(
                 "Add additional 5% of BV of all weapons as if they were linked to a Targeting Computer, "
                 "due to Enhanced Imaging Cockpit. Use 1/2 BV for rear mounted weapons."),
             t);
    }
    if (targSys == TargSysVariableRange) {
        const double t = FourDecimals(Linkable(run, [](const WeaponRecord&) { return true; }) / 10);
        bwr += t;
        Line(store,
             QStringLiteral(
                 "Add additional 10% of BV of all weapons due to Variable-Range Targeting System. Use 1/2 "
                 "BV for rear mounted weapons."),
             t);
    }
    Rule(store);
    Line(store, QStringLiteral("Base Weapon Rating"), bwr);
    Blank(store);
    return bwr;
}

// When generation exceeds dissipation, the share of the rating beyond dissipation counts half. A
// rating of 300 with 20 dissipated and 30 generated gives X = 200, Y = 50 and an adjusted rating
// of 250. The MH > 0 test keeps the division from a zero divisor, and b0 keeps the original rating
// for the printed formula.
double HeatAdjustment(const BVRun& run, double bwr, BVDataStore& store) {
    const double b0 = bwr;
    if (run.MH > 0 && run.MH > run.HD) {
        const double x = FourDecimals(run.HD * bwr / run.MH);
        const double y = FourDecimals((bwr - x) / 2);
        bwr = x + y;
        Line(store,
             QStringLiteral(
                 "Max Heat Dissipation is smaller than Max Heat Generation. Adjust base weapon rating as "
                 "follows:"),
             QString());
        Line(store, QStringLiteral("     X = (HeatDissipation * Base Weapon Rating) / Max Heat"), QString());
        Line(store, QStringLiteral("     Y = (Base Weapon Rating - X) / 2"), QString());
        Line(store, QStringLiteral("     Adjusted Base Weapon Rating = X + Y"), QString());
        Blank(store);
        Line(store, "     X = (" + N(run.HD) + " * " + N(b0) + ") / " + N(run.MH), x);
        Line(store, "     Y = (" + N(b0) + " - " + N(x) + ") / 2", y);
        Line(store, "     Adjusted Base Weapon Rating = " + N(x) + " + " + N(y), bwr);
    } else {
        Line(store,
             QStringLiteral(
                 "Max Heat Dissipation is larger than Max Heat Generation. No weapon BV modification "
                 "required."),
             QString());
    }
    return bwr;
}

double SpeedFactor(int mp) {
    // A design that does not walk but runs slower for hardened armor reaches -1 MP: the
    // table's first factor holds below it.
    if (mp < 0) return BVTables::current().speed.front();
    // MP inside the table read it directly. Beyond it, the factor is ((mp − 5) / 10 + 1)^1.2
    // rounded to two decimals: 12 MP gives 1.7^1.2 ≈ 1.89.
    if (mp < static_cast<int>(BVTables::current().speed.size()))
        return BVTables::current().speed.at(static_cast<size_t>(mp));
    return RoundByMask(std::pow((mp - 5) / 10.0 + 1, 1.2), QStringLiteral("####.##"));
}

// Adds the two halves, the Command Console's 200 and the C3 bonus of 35% of C rounded to nearest
// (C of 400 adds 140). The cockpit factor then multiplies B alone. The final rounding is only
// announced here and B is left unrounded.
void TotalSteps(const Mech& mech, BVRun& run, const WeaponSums& sums, BVDataStore& store) {
    run.B = run.defensiveBV + run.offensiveBV;
    Line(store, QStringLiteral("Add Defensive Battle value and Offensive Battle Value"), QString());
    Line(store, "     " + N(run.defensiveBV) + " + " + N(run.offensiveBV) + " = ", run.B);
    Rule(store);

    if (mech.CockpitType() == CockpitCommandConsole) {
        run.B += 200;
        Blank(store);
        Line(store, QStringLiteral("Add 200 points for a Command Console"), 200);
    }
    run.unroundedBV = run.B;

    if (sums.c3) {
        const int k = RoundNearest(sums.C / 100 * 35);
        run.B += k;
        Line(store,
             mech.TargSysType() == TargSysMultiTracII
                 ? QStringLiteral(
                       "Add 35% of BV of all non-artillery weapons due to C(3). Use full BV for rear "
                       "mounted weapons due to Multi-Trac II. Add nothing for ammo. Round to nearest "
                       "whole number.")
                 : QStringLiteral(
                       "Add 35% of BV of all non-artillery weapons due to C(3). Use 1/2 BV for rear "
                       "mounted weapons. Add nothing for ammo. Round to nearest whole number."),
             k);
    }
    run.unroundedBV = run.B;

    // The cockpit's factor on the rounded value; the unrounded one stays without it.
    const double b0 = run.B;
    const double factor = gCockpitBVFactor(mech.CockpitType());
    // Multiplies B by the cockpit's factor from gCockpitBVFactor and prints the value before and
    // after. Each text supplies the opening parenthesis that this lambda closes.
    const auto cockpitLine = [&](const char* text) {
        run.B = factor * run.B;
        Blank(store);
        Line(store, text + N(b0) + " * " + N(factor) + ")", run.B);
    };
    switch (mech.CockpitType()) {
        case CockpitSmall:
            cockpitLine("Mutiply Battle Value by .98 for modified pilot skill due to a Small Cockpit: (");
            break;
        case CockpitTorsoMounted:
            cockpitLine(
                "Mutiply Battle Value by .98 for modified pilot skill due to a Torso-Mounted Cockpit (");
            break;
        case CockpitEnhancedImaging:
            cockpitLine(
                "Mutiply Battle Value by 1.02 for modified pilot skill due to an Enhanced Imaging Cockpit (");
            break;
        default:
            break;
    }

    Blank(store);
    Line(store, QStringLiteral("Round Total Battle Value to nearest whole number to get final Battle Value"),
         QString());
    Blank(store);
}

}  // namespace

// The order is fixed. Weapon sums feed the listing and the base weapon rating, the heat adjustment
// works on that rating, and the speed factor then yields the offensive half. TotalSteps reads
// run.defensiveBV, so the defensive half must already be in run.
void CalcOffensiveBV(const Mech& mech, BVRun& run, BVDataStore& store) {
    const WeaponSums sums = WeaponStep(mech, run);
    WeaponLines(mech, sums, store);

    double bwr = BaseWeaponRating(mech, run, sums.O, store);
    bwr = HeatAdjustment(run, bwr, store);

    // Running MP plus jumping MP, and one more each for MASC, Supercharger and TSM. A run of 5
    // with 3 jump and MASC gives 9.
    int mp = run.R + mech.Jumping();
    if (mech.MASC()) ++mp;
    if (mech.Supercharger()) ++mp;
    if (mech.TSM()) ++mp;
    const double sf = SpeedFactor(mp);
    Blank(store);
    Line(store, "Offensive speed rating of " + N(mp) + " = " + N(sf) + " speed factor multiplier", QString());

    // The offensive half is rounded to four decimals and stored in run before TotalSteps adds it.
    run.offensiveBV = FourDecimals(bwr * sf);
    Line(store, "Multiply (Base Weapon Rating * Offensive Speed Factor): (" + N(bwr) + " * " + N(sf) + ")",
         run.offensiveBV);
    Rule(store);
    Line(store, QStringLiteral("Total Offensive BV"), run.offensiveBV);
    Blank(store);

    TotalSteps(mech, run, sums, store);
}
