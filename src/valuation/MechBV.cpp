// CalcBV: runs the two halves of the Battle Value calculation into a new breakdown store
// and keeps the results in the design; the maximum heat generation that both halves use.

#include <cmath>
#include <limits>
#include <memory>
#include <optional>

#include "valuation/MechValuation.h"

#include "common/Numbers.h"
#include "design/Mech.h"
#include "design/MountedWeapon.h"
#include "rules/BVData.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"
#include "valuation/BVCalculation.h"
#include "valuation/BVDataStore.h"

namespace {

// A whole number kept in a 16-bit field: values beyond the field's range are held at its
// bounds.
qint16 Store16(long long v) {
    constexpr long long lowest = std::numeric_limits<qint16>::min();
    constexpr long long highest = std::numeric_limits<qint16>::max();
    return static_cast<qint16>(v < lowest ? lowest : (v > highest ? highest : v));
}

// The maximum heat generation for Battle Value: movement, stealth systems and the weapons
// that fire forward (all of them with a MultiTrac II targeting system).
qint16 BVMaxHeat(const Mech& mech) {
    const MechFields& f = mech.Fields();
    const int j = f.Jumping;
    const bool xxl = gIsMovementHeatXXLEngine(f.EngineType);
    const bool standardJets = f.JumpJetType == JumpJetStandard;
    int h = 0;
    if (j <= 0)
        h = xxl ? 4 : 2;
    else if (xxl)
        h = standardJets ? (j > 3 ? 2 * j : 6) : (j > 6 ? j : 3);
    else
        h = standardJets ? (j > 3 ? j : 3) : (j > 6 ? RoundUp(j / 2.0) : 3);

    if (f.NullSigSys) h += 10;
    if (f.ArmorType == ArmorStealth) h += 10;

    const bool multiTracII = f.TargSysType == TargSysMultiTracII;
    for (const MountedWeapon& weapon : f.Weapons) {
        if (weapon.IsFree()) continue;
        if (weapon.RearMounted && !multiTracII) continue;
        const WeaponRecord& record = gGetWeaponRecord(weapon.WeaponDbIndex);
        const int x = record.heat;
        if (x <= 0) continue;
        if (record.ultra)
            h += 2 * x;
        else if (record.streak)
            h = static_cast<int>(RoundEven(h + x / 2.0));
        else
            h += x;
    }
    return Store16(h);
}

}  // namespace

namespace {

// The scaled four-decimal value of x (x * 10^4 rounded) when the rounding is beyond doubt:
// x well inside the range where the 15-digit conversion cannot move it, and x * 10^4 not
// near a half. Otherwise nothing, and the text conversion decides.
std::optional<double> ScaledFourDecimals(double x) {
    if (!std::isfinite(x) || std::fabs(x) >= 1e7) return std::nullopt;
    const double scaled = x * 10000;
    const double k = std::round(scaled);
    if (std::fabs(scaled - k) >= 0.49) return std::nullopt;
    return k == 0 ? 0.0 : k;
}

}  // namespace

QString bvtext::N(int v) { return NumberText(v); }
QString bvtext::N(double v) { return BVDataStore::NumberTextOf(v); }

double FourDecimals(double x) {
    if (const std::optional<double> k = ScaledFourDecimals(x)) return *k / 10000;
    return RoundByMask(x, QStringLiteral("##########.0000"));
}

QString FourDecimalText(double x) {
    if (const std::optional<double> k = ScaledFourDecimals(x)) {
        const qint64 scaled = static_cast<qint64>(std::fabs(*k));
        QString text = *k < 0 ? QStringLiteral("-") : QString();
        if (scaled >= 10000) text += QString::number(scaled / 10000);
        text += QLatin1Char('.');
        text += QString::number(scaled % 10000).rightJustified(4, QLatin1Char('0'));
        return text;
    }
    return FormatFourDecimals(x);
}

void CollectBVEntries(const Mech& mech, BVRun& run) {
    const std::vector<MountedWeapon>& weapons = mech.Weapons();
    run.entries.clear();
    run.entries.reserve(weapons.size());
    for (const MountedWeapon& weapon : weapons) {
        if (weapon.IsFree()) continue;
        run.entries.push_back(BVEntry{&weapon, &gGetWeaponRecord(weapon.WeaponDbIndex)});
    }
}

void CalcBV(Mech& mech) {
    if (!gBVEnabled) return;
    MechFields& f = mech.Fields();

    // The weapon records are looked up first: a weapon index outside the table fails here,
    // before anything of the previous calculation (breakdown or values) is replaced.
    BVRun run;
    CollectBVEntries(mech, run);
    run.MH = BVMaxHeat(mech);

    auto store = std::make_shared<BVDataStore>();
    mech.SetBVData(store);

    CalcDefensiveBV(mech, run, *store);
    f.DefensiveBV = run.defensiveBV;

    CalcOffensiveBV(mech, run, *store);
    f.OffensiveBV = run.offensiveBV;
    f.UnroundedBV = run.unroundedBV;

    f.BattleValue = Store16(RoundNearest(run.B));
    if (const std::optional<qint16> live = mech.LiveOmniConfigID())
        f.ConfigBV[static_cast<size_t>(*live)] = f.BattleValue;
    store->AddItem(QStringLiteral("Final Battle Value:"), int(f.BattleValue), false);
}
