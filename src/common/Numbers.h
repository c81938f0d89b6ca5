#pragma once
// Rounding, comparison, forgiving text-to-number conversions and the number formats of the
// program. Every tonnage, heat, cost and Battle Value figure rests on these, so they are
// kept free of state and tested on their own.
//
// Two roundings exist side by side:
//  - RoundNearest: floor(x + 0.5), a half always goes up (2.5 -> 3, -2.5 -> -2);
//  - the conversion rounding (RoundEven...): a half goes to the even neighbour
//    (2.5 -> 2, 3.5 -> 4), as a conversion of a fraction to a whole number does.

#include <QString>
#include <QVariant>
#include <QtGlobal>
#include <type_traits>

// ---- Rounding (64-bit floating point in, as documented out) -------------------------------

// floor(x + 0.5). Results beyond the 32-bit range saturate; NaN gives 0.
qint32 RoundNearest(double x);
// The tonnage rounding: up to the next multiple of 0.5 with a tolerance of 0.01 for x > 0
// (1.009 -> 1.0, 1.01 -> 1.5), the multiple of 0.5 at or below x for x < 0, 0 for 0.
double RoundUpHalf(double x);
// The smallest whole number not below x, without tolerance (2.000001 -> 3, -1.5 -> -1).
qint32 RoundUp(double x);
// The largest whole number not above x (2.9 -> 2, -1.5 -> -2).
qint32 RoundDown(double x);

// The conversion rounding: the nearest whole number, an exact half to the even neighbour.
// Independent of the floating-point rounding mode in force.
double RoundEven(double x);
// RoundEven into a 32-bit / 16-bit integer. When the rounded value does not fit (or x is
// not a number) *ok is set false and the result is 0; otherwise *ok is set true.
qint32 RoundEvenInt32(double x, bool* ok = nullptr);
qint16 RoundEvenInt16(double x, bool* ok = nullptr);

// ---- Comparison of generic values --------------------------------------------------------

// Whether a generic value is numeric: a number (booleans included), a text that reads as a
// number once surrounding blanks are removed (digit grouping allowed), or an empty (invalid / null) value.
bool IsNumericValue(const QVariant& v);
// The numeric value of a generic value; 0 for an empty or non-numeric value. A boolean
// true counts -1 as the program's flags do.
double NumericValue(const QVariant& v);

// The larger / smaller of two generic values. A non-numeric argument is replaced by the
// 16-bit integer 0 first. The comparison is numeric, the winner is returned in its own form,
// and on a tie the second argument wins.
QVariant gMax(const QVariant& a, const QVariant& b);
QVariant gMin(const QVariant& a, const QVariant& b);

// The same for two numbers of one arithmetic type (the usual case in rules code).
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
constexpr T gMax(T a, T b) {
    return a > b ? a : b;
}
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
constexpr T gMin(T a, T b) {
    return a < b ? a : b;
}
// Two numbers of different arithmetic types compare in their common type.
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>>>
constexpr std::common_type_t<A, B> gMax(A a, B b) {
    using C = std::common_type_t<A, B>;
    return gMax<C>(static_cast<C>(a), static_cast<C>(b));
}
template <
    typename A, typename B,
    typename = std::enable_if_t<std::is_arithmetic_v<A> && std::is_arithmetic_v<B> && !std::is_same_v<A, B>>>
constexpr std::common_type_t<A, B> gMin(A a, B b) {
    using C = std::common_type_t<A, B>;
    return gMin<C>(static_cast<C>(a), static_cast<C>(b));
}

// ---- Forgiving text-to-number conversions ------------------------------------------------

// The text read as a number (surrounding blanks ignored, "." as the decimal point, an
// exponent allowed, "," grouping the digits of the whole part), a fraction rounded by the conversion rounding. Empty text, letters,
// infinities and values out of the target range give 0, without a message.
qint32 SafeTextToInt32(const QString& text);
qint16 SafeTextToInt16(const QString& text);

// ---- Number formats ------------------------------------------------------------------------

// Formats x by a digit mask made of '0' (a digit always shown), '#' (a digit shown only when
// significant), one optional '.', and ',' between integer placeholders (digits grouped by
// three). Decimal places: the number of placeholders after the point; the '0's among them
// are always shown, trailing zeros in '#' places are dropped, and a point left without
// decimals is dropped too. Integer places: at least as many digits as there are '0's before
// the point, so "###.00" writes 0.5 as ".50". Values are first taken to 15 significant
// digits and then rounded half away from zero, so 6.25 by "#0.#" gives "6.3" and 1.005 by
// "0.00" gives "1.01". A value that rounds to zero carries no minus sign.
// The separators are always "," and "." whatever the locale, so texts that are read back
// as numbers read the same everywhere. Masks used: "#0.0#", "#0.#", "###.##", "####.##", "###.00",
// "#####0.00", "000.00",
// "##########.0000", "###,###,###,##0", "00000000".
QString FormatMask(double x, const QString& mask);
// The number that x's text by the mask reads (the "format and read back" of the rules).
double RoundByMask(double x, const QString& mask);

// "##########.0000": no grouping, exactly four decimals, no zero before the point
// (0.98 -> ".9800", -0.5 -> "-.5000"). A non-finite value gives the empty text.
QString FormatFourDecimals(double x);
// "###,###,###,##0" for a numeric value (0 -> "0", 999.5 -> "1,000", 1250000 -> "1,250,000");
// any other value comes back as its own text.
QString FormatThousands(const QVariant& v);

// The number text of the breakdowns and descriptions: integers as plain decimal digits;
// a 64-bit float rounded to 15 significant digits and written in plain notation without
// trailing zeros, without a point when whole, without grouping, with "0" before the point
// below 1 (176, 88.5, 0.98, -12.25; 0.1 + 0.2 gives 0.3). A text value stays unchanged.
QString NumberText(int v);
QString NumberText(qint64 v);
QString NumberText(double v);
QString NumberText(const QVariant& v);
// Whether text is exactly NumberText(v), found without building a string (the refreshes
// compare every number caption at each edit).
bool IsNumberText(const QString& text, int v);
