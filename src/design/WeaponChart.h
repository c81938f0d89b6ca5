#pragma once
// The damage-chart figures of one mounted weapon (hex by hex: maximum and expected damage
// and both per point of heat), and the range-unit helpers shared by the chart, the record
// sheet, the readout and the game-server text.

#include <QString>
#include <QtGlobal>
#include <vector>

class Mech;
struct MountedWeapon;

struct WeaponChartHex {
    qint16 Hex = 0;  // index h; stands for the distance h + 1 in the chart's unit
    qint16 MaxDamage = 0;
    qint16 ExpectedDamage = 0;
    double MaxDamagePerHeat = 0;
    double ExpectedDamagePerHeat = 0;
};

struct WeaponChartData {
    QString DisplayName;  // empty: the weapon gives no chart data
    qint16 AdjustedHeat = 0;
    qint16 WeaponDbIndex = -1;
    double ItemTonnage = 0;
    std::vector<WeaponChartHex> Hexes;
};

// The chart figures of a mounted weapon for the given gunnery skill, general to-hit
// modifier and the targeting system's short- and long-range modifiers.
WeaponChartData CalcWeaponChartData(const Mech& mech, const MountedWeapon& weapon, qint16 gunnery,
                                    qint16 generalModifier, double shortModifier, double longModifier);

// A range or movement value in the chart's unit (hexes, or inches / centimetres on the
// miniature scale).
qint16 ConvertToMiniScale(qint16 value);
// The unit word for a count ("hex"/"hexes", "inch"/"inches", "centimeter"/"centimeters",
// "map"); another unit text comes back unchanged.
QString GetRangeUnitName(const QString& unit, qint16 count);
// Speed in km/h for movement points (10.75 per point) and as "###.00" text.
double gGetSpeedKph(qint16 movementPoints);
QString gFormatSpeedKph(qint16 movementPoints);
