/*
 * Builds one weapon's damage chart from its database record, using the gunnery and modifier
 * inputs. It turns three target numbers into hit chances: short, medium (+2) and long (+4 plus the
 * long modifier). A weapon whose range type is not "Hex" gets identical entries over its whole
 * reach. A "Hex" weapon gets per-bracket damage, adjusted by the ultra, streak or RAC settings and
 * filled bracket by bracket. An empty DisplayName tells the caller there is no chart. The
 * range-unit helpers read the miniature-scale settings from gSettings.
 */
#include "design/WeaponChart.h"

#include <array>

#include "common/Numbers.h"
#include "common/Settings.h"
#include "design/Mech.h"
#include "design/MechMath.h"
#include "design/MountedWeapon.h"
#include "rules/ConstructionTables.h"
#include "rules/Vocabulary.h"
#include "rules/WeaponDatabase.h"

using mechmath::ConvertToInt16;
using mechmath::ToInt16;

namespace {

// Chance to hit for a target number: rounded as a conversion, then the share of the 36
// two-dice outcomes that reach it.
double HitChance(double targetNumber) {
    const long long tn = mechmath::ConvertRound(targetNumber);
    // Clamping keeps the rounded value inside int range before the odds lookup.
    const int clamped = tn < -100 ? -100 : (tn > 100 ? 100 : static_cast<int>(tn));
    return gGet2d6Odds(clamped) / 36.0;
}

// A bracket end in the chart's unit; "none" (negative) gives 0.
int BracketEnd(qint16 value) { return value < 0 ? 0 : ConvertToMiniScale(value); }

}  // namespace

WeaponChartData CalcWeaponChartData(const Mech& mech, const MountedWeapon& weapon, qint16 gunnery,
                                    qint16 generalModifier, double shortModifier, double longModifier) {
    const IniSettings& prefs = gSettings;
    WeaponChartData out;
    out.WeaponDbIndex = weapon.WeaponDbIndex;
    const WeaponRecord& rec = gGetWeaponRecord(weapon.WeaponDbIndex);
    // The early return leaves DisplayName empty, which marks "no chart data".
    if (rec.name.isEmpty() || rec.type == WeaponEquipment || rec.type == WeaponAmmunition) return out;

    out.DisplayName = gDesignWeaponName(rec, mech.TechBase());
    out.ItemTonnage = rec.tonnage;

    // Example: gunnery 4, record modifier 0, general 0 and short modifier 0 give short 4, medium 6
    // and long 8 plus the long modifier.
    const double base = static_cast<double>(gunnery) + rec.tohitmod + generalModifier;
    const double shortTn = base + shortModifier;
    const double shortChance = HitChance(shortTn);
    const double mediumChance = HitChance(base + 2);
    const double longChance = HitChance(base + 4 + longModifier);

    // A heat of "none" (negative) counts as no heat.
    double heat = rec.heat < 0 ? 0.0 : static_cast<double>(rec.heat);
    // A maxdamage of -1 falls back to the plain damage figure.
    const qint16 baseDamage = rec.maxdamage == -1 ? rec.damage : rec.maxdamage;

    if (rec.rangetype != QLatin1String("Hex")) {
        // Ranges in map sheets: one figure over the whole reach.
        out.AdjustedHeat = ConvertToInt16(heat);
        if (heat == 0) heat = 1.0 / 10000;
        if (rec.long_ < 0) {
            // No long range: nothing to chart.
            out.DisplayName.clear();
            return out;
        }
        // With long_ 1 and no miniature scale, the chart has 17 entries.
        const long long count = static_cast<long long>(ConvertToMiniScale(rec.long_)) * 17;
        if (count <= 0) {
            out.DisplayName.clear();
            return out;
        }
        const qint16 m3 = baseDamage;
        const qint16 v3 = rec.chartvalue == -1 ? m3 : rec.chartvalue;
        // Every entry uses the long-range chance. A chartvalue of -1 falls back to the base
        // damage.
        const qint16 expected = ConvertToInt16(v3 * longChance);
        out.Hexes.resize(static_cast<size_t>(count));
        for (size_t h = 0; h < out.Hexes.size(); ++h) {
            WeaponChartHex& e = out.Hexes[h];
            e.Hex = ToInt16(static_cast<long long>(h));
            e.MaxDamage = m3;
            e.ExpectedDamage = expected;
            e.MaxDamagePerHeat = m3 / heat;
            e.ExpectedDamagePerHeat = expected / heat;
        }
        return out;
    }

    // Damage per bracket: 0 minimum, 1 short, 2 medium, 3 long.
    const std::array<qint16, 4> stated{rec.minimumrange, rec.shortrange, rec.mediumrange, rec.longrange};
    std::array<long long, 4> maxDmg{};
    std::array<long long, 4> avgDmg{};
    for (int i = 0; i < 4; ++i) {
        // A bracket's damage of -1 takes the base damage. When chartvalue is set, it replaces the
        // expected-damage basis in all four brackets.
        maxDmg[i] = stated[i] == -1 ? baseDamage : stated[i];
        avgDmg[i] = rec.chartvalue != -1 ? rec.chartvalue : maxDmg[i];
    }

    // Only the first matching flag applies. Ultra doubles heat and damage only with FullUltra.
    // Streak halves them, rounding the damage, unless FullStreaks is set. RAC multiplies them by
    // RACMulti.
    if (rec.ultra) {
        if (prefs.FullUltra) {
            heat *= 2;
            for (int i = 0; i < 4; ++i) {
                maxDmg[i] *= 2;
                avgDmg[i] *= 2;
            }
        }
    } else if (rec.streak) {
        if (!prefs.FullStreaks) {
            heat /= 2;
            for (int i = 0; i < 4; ++i) {
                maxDmg[i] = mechmath::ConvertRound(maxDmg[i] / 2.0);
                avgDmg[i] = mechmath::ConvertRound(avgDmg[i] / 2.0);
            }
        }
    } else if (rec.rac) {
        heat *= prefs.RACMulti;
        for (int i = 0; i < 4; ++i) {
            maxDmg[i] *= prefs.RACMulti;
            avgDmg[i] *= prefs.RACMulti;
        }
    }
    for (int i = 0; i < 4; ++i) {
        ToInt16(maxDmg[i]);
        ToInt16(avgDmg[i]);
    }

    out.AdjustedHeat = ConvertToInt16(heat);
    if (heat == 0) heat = 1.0 / 10000;

    bool anyDamage = false;
    for (long long& m : maxDmg) {
        // Brackets with damage below 1 count as 0. If every bracket is 0, the weapon gets no
        // chart.
        if (m < 1) m = 0;
        if (m > 0) anyDamage = true;
    }
    if (!anyDamage) {
        out.DisplayName.clear();
        return out;
    }

    const std::array<qint16, 4> ends{rec.minimum, rec.short_, rec.medium, rec.long_};
    std::array<int, 4> r{};
    int count = 0;
    for (int i = 0; i < 4; ++i) {
        r[i] = BracketEnd(ends[i]);
        // The count becomes the last end that is not "none". Example: ends -1, 3, 6, 9 give r =
        // {0,3,6,9} and 9 entries.
        if (ends[i] >= 0) count = r[i];
    }
    if (count <= 0) {
        out.DisplayName.clear();
        return out;
    }

    out.Hexes.resize(static_cast<size_t>(count));
    // Entries that no bracket reaches keep zero damage but still carry their index.
    for (int h = 0; h < count; ++h) out.Hexes[static_cast<size_t>(h)].Hex = ToInt16(h);

    const auto fill = [&](int h, long long maxDamage, qint16 expected) {
        WeaponChartHex& e = out.Hexes[static_cast<size_t>(h)];
        e.MaxDamage = ToInt16(maxDamage);
        e.ExpectedDamage = expected;
        e.MaxDamagePerHeat = e.MaxDamage / heat;
        e.ExpectedDamagePerHeat = expected / heat;
    };

    // Minimum bracket: the short target number plus the minimum-range penalty.
    for (int h = 0; h < r[0] && h < count; ++h) {
        // The penalty shrinks toward the short bracket. With a minimum end of 3, hexes 0, 1 and 2
        // add 3, 2 and 1. These hexes round expected damage up, unlike the other brackets.
        const double chance = HitChance(shortTn + (r[0] - h));
        fill(h, maxDmg[0], ToInt16(RoundUp(avgDmg[0] * chance)));
    }
    const std::array<double, 4> chances{0, shortChance, mediumChance, longChance};
    for (int b = 1; b < 4; ++b) {
        const int from = r[b - 1];
        const int to = r[b];
        // A bracket whose end does not pass the previous end fills nothing.
        if (to <= from) continue;
        const qint16 expected = ConvertToInt16(avgDmg[b] * chances[b]);
        for (int h = from; h < to && h < count; ++h) fill(h, maxDmg[b], expected);
    }
    return out;
}

qint16 ConvertToMiniScale(qint16 value) {
    const IniSettings& prefs = gSettings;
    if (!prefs.UseMiniScale) return value;
    // Type 0 doubles the value and any other type multiplies it by 5, so 6 becomes 12 or 30.
    return ToInt16(static_cast<long long>(value) * (prefs.MiniScaleType == 0 ? 2 : 5));
}

QString GetRangeUnitName(const QString& unit, qint16 count) {
    const IniSettings& prefs = gSettings;
    // "map" in any case comes back as lowercase "map", whatever the count or scale.
    if (unit.compare(QLatin1String("map"), Qt::CaseInsensitive) == 0) return QStringLiteral("map");
    if (!prefs.UseMiniScale) {
        if (unit.compare(QLatin1String("hex"), Qt::CaseInsensitive) == 0)
            return count == 1 ? QStringLiteral("hex") : QStringLiteral("hexes");
        return unit;
    }
    // On the miniature scale, every unit except "map" becomes inches or centimeters.
    if (prefs.MiniScaleType != 0)
        return count == 1 ? QStringLiteral("centimeter") : QStringLiteral("centimeters");
    return count == 1 ? QStringLiteral("inch") : QStringLiteral("inches");
}

// That is 10.75 km/h per point, so 5 points give 53.75.
double gGetSpeedKph(qint16 movementPoints) { return (3.0 / 4.0 + 10.0) * movementPoints; }

QString gFormatSpeedKph(qint16 movementPoints) {
    return FormatMask(gGetSpeedKph(movementPoints), QStringLiteral("###.00"));
}
