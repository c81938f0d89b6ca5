#pragma once
// Small arithmetic helpers of the design calculations: checked narrowing to the stored
// widths and the decimal read-back forms of the tonnage rules.

#include <QString>
#include <QtGlobal>
#include <cmath>
#include <stdexcept>

#include "common/Numbers.h"

namespace mechmath {

// A whole number that must fit the stored 16-bit width; beyond it the calculation fails.
inline qint16 ToInt16(long long v) {
    if (v < -32768 || v > 32767) throw std::overflow_error("Overflow");
    return static_cast<qint16>(v);
}

inline qint32 ToInt32(long long v) {
    if (v < INT32_MIN || v > INT32_MAX) throw std::overflow_error("Overflow");
    return static_cast<qint32>(v);
}

// A value converted (not rounded by a rules helper) to a whole number: a half goes to the
// even neighbour.
inline long long ConvertRound(double v) {
    if (!std::isfinite(v) || v < -9.2e18 || v > 9.2e18) throw std::overflow_error("Overflow");
    return static_cast<long long>(RoundEven(v));
}

inline qint16 ConvertToInt16(double v) { return ToInt16(ConvertRound(v)); }

// Division that fails like the rules arithmetic does when the divisor is zero.
inline double Divide(double a, double b) {
    if (b == 0) throw std::domain_error("Division by zero");
    return a / b;
}

// The two-decimal form of a tonnage under fractional accounting: a value with a
// fractional part becomes the number its "###.##" text reads.
inline double TwoDecimalForm(double v) {
    return v == std::floor(v) ? v : RoundByMask(v, QStringLiteral("###.##"));
}

inline bool IsWhole(double v) { return v == std::floor(v); }

}  // namespace mechmath
