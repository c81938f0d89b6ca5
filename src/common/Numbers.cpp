/*
 * Provides the program's rounding, number comparison, forgiving text-to-number reads and number
 * formatting, with no shared state. Formatting first turns a double into 15 significant decimal
 * digits with a point position (toDecimalDigits). roundDigits then rounds those digits half away
 * from zero to a number of decimals and splits them into whole and fraction digits. FormatMask and
 * NumberText(double) both build their text from that split, and RoundByMask reads FormatMask's
 * text back. Text inputs go through readNumber, which trims the text, drops grouping commas and
 * rejects non-finite results. QVariant inputs are classified by their meta type id.
 */
#include "common/Numbers.h"

#include <QMetaType>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// NaN gives 0, and out-of-range values clamp to the 32-bit limits rather than being cast, since
// such a cast is undefined.
qint32 saturateToInt32(double r) {
    if (std::isnan(r)) return 0;
    if (r >= 2147483647.0) return std::numeric_limits<qint32>::max();
    if (r <= -2147483648.0) return std::numeric_limits<qint32>::min();
    return static_cast<qint32>(r);
}

// A decimal number split into its digits: |x| = 0.digits x 10^pointPos, i.e. the decimal
// point stands after the first pointPos digits (pointPos may be below 0 or beyond the
// digits). The digits carry 15 significant places, the precision of a 64-bit float.
struct DecimalDigits {
    QString digits;
    int pointPos = 0;
    bool negative = false;
};

// "%.14e" yields one digit before the point and 14 after, so 15 significant digits: 1234.5 gives
// "1.23450000000000e+03", which becomes digits "123450000000000" with pointPos 4. signbit keeps
// -0.0 marked negative.
DecimalDigits toDecimalDigits(double x) {
    DecimalDigits d;
    d.negative = std::signbit(x);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    // buf is "d.dddddddddddddde+XX"
    const QString s = QString::fromLatin1(buf);
    const int e = s.indexOf(QLatin1Char('e'));
    // The leading digit plus the 14 digits after the point, skipping the point itself.
    d.digits = s.left(1) + s.mid(2, e - 2);
    // The exponent counts from the first digit, so the point stands one place further right: e+03
    // gives pointPos 4.
    d.pointPos = s.mid(e + 1).toInt() + 1;
    return d;
}

// Rounds the digits half away from zero to `decimals` places after the point and returns
// the integer part (without leading zeros, empty for zero) and exactly `decimals`
// fraction digits.
void roundDigits(DecimalDigits d, int decimals, QString& intPart, QString& fracPart) {
    // For example, 6.25 to 1 decimal has pointPos 1, so keep is 2; the kept digits are "62", and
    // the dropped '5' rounds them up to "63".
    const int keep = d.pointPos + decimals;  // digits that stay
    QString digits = d.digits;
    int pointPos = d.pointPos;
    // Every digit lies below half of the last kept place, as with 0.0004 to 2 decimals (pointPos
    // -3, keep -1), so the value becomes zero.
    if (keep < 0) {
        digits.clear();
    } else if (keep < digits.size()) {
        // When keep is 0, the first digit alone decides. For 0.006 to 2 decimals, pointPos is -2;
        // the '6' rounds up the empty digit string to "1" with pointPos -1, which gives fraction
        // "01", or 0.01.
        const bool up = digits.at(keep) >= QLatin1Char('5');
        digits.truncate(keep);
        if (up) {
            int i = digits.size() - 1;
            // The carry runs left through nines. For 9.96 to 1 decimal, "99" becomes "00", a '1'
            // is prepended and pointPos grows to 2, giving "10.0".
            while (i >= 0 && digits.at(i) == QLatin1Char('9')) {
                digits[i] = QLatin1Char('0');
                --i;
            }
            if (i >= 0) {
                digits[i] = QChar(digits.at(i).unicode() + 1);
            } else {
                digits.prepend(QLatin1Char('1'));
                ++pointPos;
            }
        }
    }
    // Lay the digits out around the point.
    if (pointPos <= 0) {
        intPart.clear();
        fracPart = QString(-pointPos, QLatin1Char('0')) + digits;
    } else if (pointPos >= digits.size()) {
        intPart = digits + QString(pointPos - digits.size(), QLatin1Char('0'));
        fracPart.clear();
    } else {
        intPart = digits.left(pointPos);
        fracPart = digits.mid(pointPos);
    }
    // The fraction is cut to the requested length or padded with zeros, so it always has exactly
    // `decimals` digits.
    if (fracPart.size() > decimals) fracPart.truncate(decimals);
    while (fracPart.size() < decimals) fracPart.append(QLatin1Char('0'));
    // Leading zeros are stripped, so a zero whole part comes back empty.
    int lead = 0;
    while (lead < intPart.size() && intPart.at(lead) == QLatin1Char('0')) ++lead;
    intPart.remove(0, lead);
}

bool allZero(const QString& s) {
    for (QChar c : s)
        if (c != QLatin1Char('0')) return false;
    return true;
}

QString groupThousands(const QString& digits) {
    QString out;
    const int n = digits.size();
    for (int i = 0; i < n; ++i) {
        // A comma goes before each digit that leaves a multiple of three digits to its right:
        // "1250000" has 7 digits, so commas go at positions 1 and 4, giving "1,250,000".
        if (i > 0 && (n - i) % 3 == 0) out.append(QLatin1Char(','));
        out.append(digits.at(i));
    }
    return out;
}

// Removes the digit-grouping commas of the whole part ("1,000" -> "1000", "12,5,00" ->
// "12500"): a comma counts as grouping only between two digits and before any decimal point
// or exponent. Any other comma stays, and the text then does not read as a number.
QString withoutGrouping(const QString& text) {
    if (!text.contains(QLatin1Char(','))) return text;
    QString out;
    out.reserve(text.size());
    bool wholePart = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Once a point or exponent has been seen, no later comma counts as grouping.
        if (c == QLatin1Char('.') || c == QLatin1Char('e') || c == QLatin1Char('E')) wholePart = false;
        if (c == QLatin1Char(',') && wholePart && i > 0 && i + 1 < text.size() && text.at(i - 1).isDigit() &&
            text.at(i + 1).isDigit())
            continue;
        out.append(c);
    }
    return out;
}

bool readNumber(const QString& text, double& value) {
    bool ok = false;
    const double v = withoutGrouping(text.trimmed()).toDouble(&ok);
    if (!ok || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool isNumberType(int typeId) {
    switch (typeId) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            return true;
        default:
            return false;
    }
}

bool isTextType(int typeId) {
    return typeId == QMetaType::QString || typeId == QMetaType::QByteArray || typeId == QMetaType::QChar;
}

}  // namespace

// ---- Rounding --------------------------------------------------------------------------

qint32 RoundNearest(double x) { return saturateToInt32(std::floor(x + 0.5)); }

double RoundUpHalf(double x) {
    if (x == 0) return 0;
    if (x > 0) {
        // In exactly this order: sum, product, floor, quotient.
        const double sum = x + 0.49;
        const double product = sum * 2;
        return std::floor(product) / 2;
    }
    // No tolerance applies below zero: -1.2 doubles to -2.4, floors to -3 and halves to -1.5.
    return std::floor(x * 2) / 2;
}

qint32 RoundUp(double x) {
    const double f = std::floor(x);
    // Only a value with a fraction moves up, so whole values such as 3.0 stay as they are.
    return saturateToInt32(x != f ? f + 1 : x);
}

qint32 RoundDown(double x) { return saturateToInt32(std::floor(x)); }

double RoundEven(double x) {
    if (!std::isfinite(x)) return x;
    const double f = std::floor(x);
    const double diff = x - f;
    if (diff > 0.5) return f + 1;
    if (diff < 0.5) return f;
    // On an exact half, the even floor is kept, otherwise the next value up: 2.5 has floor 2 and
    // gives 2; -2.5 has floor -3, fmod gives -1, so the result is -2.
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

qint32 RoundEvenInt32(double x, bool* ok) {
    const double r = RoundEven(x);
    // The range is checked on the rounded value, so 2147483647.4 rounds to 2147483647 and still
    // fits.
    const bool fits = std::isfinite(r) && r >= -2147483648.0 && r <= 2147483647.0;
    if (ok) *ok = fits;
    return fits ? static_cast<qint32>(r) : 0;
}

qint16 RoundEvenInt16(double x, bool* ok) {
    const double r = RoundEven(x);
    const bool fits = std::isfinite(r) && r >= -32768.0 && r <= 32767.0;
    if (ok) *ok = fits;
    return fits ? static_cast<qint16>(r) : 0;
}

// ---- Comparison ------------------------------------------------------------------------

bool IsNumericValue(const QVariant& v) {
    // An invalid (empty) value counts as numeric and reads as 0 in NumericValue.
    if (!v.isValid()) return true;
    const int type = v.typeId();
    if (isNumberType(type)) return true;
    if (isTextType(type)) {
        double d;
        return readNumber(v.toString(), d);
    }
    return false;
}

double NumericValue(const QVariant& v) {
    if (!v.isValid()) return 0;
    const int type = v.typeId();
    if (type == QMetaType::Bool) return v.toBool() ? -1 : 0;
    if (isNumberType(type)) return v.toDouble();
    double d = 0;
    if (isTextType(type) && readNumber(v.toString(), d)) return d;
    return 0;
}

QVariant gMax(const QVariant& a, const QVariant& b) {
    // The replacement 0 takes part in the comparison and can be returned. The strict comparison
    // lets the second argument win a tie.
    const QVariant x = IsNumericValue(a) ? a : QVariant::fromValue<qint16>(0);
    const QVariant y = IsNumericValue(b) ? b : QVariant::fromValue<qint16>(0);
    return NumericValue(x) > NumericValue(y) ? x : y;
}

QVariant gMin(const QVariant& a, const QVariant& b) {
    const QVariant x = IsNumericValue(a) ? a : QVariant::fromValue<qint16>(0);
    const QVariant y = IsNumericValue(b) ? b : QVariant::fromValue<qint16>(0);
    return NumericValue(x) < NumericValue(y) ? x : y;
}

// ---- Conversions -----------------------------------------------------------------------

qint32 SafeTextToInt32(const QString& text) {
    // Unreadable or non-finite text gives 0 before any rounding.
    double v;
    if (!readNumber(text, v)) return 0;
    return RoundEvenInt32(v);
}

qint16 SafeTextToInt16(const QString& text) {
    double v;
    if (!readNumber(text, v)) return 0;
    return RoundEvenInt16(v);
}

// ---- Formats ---------------------------------------------------------------------------

QString FormatMask(double x, const QString& mask) {
    if (!std::isfinite(x)) return QString();
    // For "#0.0#", the whole-part mask is "#0" (minInt 1) and the fraction mask is "0#" (minFrac
    // 1, maxFrac 2).
    const int point = mask.indexOf(QLatin1Char('.'));
    const QString intMask = point < 0 ? mask : mask.left(point);
    const QString fracMask = point < 0 ? QString() : mask.mid(point + 1);
    const int minInt = static_cast<int>(intMask.count(QLatin1Char('0')));
    const bool grouped = intMask.contains(QLatin1Char(','));
    const int minFrac = static_cast<int>(fracMask.count(QLatin1Char('0')));
    const int maxFrac = minFrac + static_cast<int>(fracMask.count(QLatin1Char('#')));

    QString intPart, fracPart;
    const DecimalDigits d = toDecimalDigits(x);
    // The value is rounded to the most decimals the mask allows; trailing zeros beyond the '0'
    // places are chopped next.
    roundDigits(d, maxFrac, intPart, fracPart);
    while (fracPart.size() > minFrac && fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
    // The sign is decided after rounding, so -0.004 by "0.00" prints "0.00" without a minus sign.
    const bool negative = d.negative && !(allZero(intPart) && allZero(fracPart));
    while (intPart.size() < minInt) intPart.prepend(QLatin1Char('0'));
    if (grouped) intPart = groupThousands(intPart);

    QString out;
    if (negative) out.append(QLatin1Char('-'));
    out.append(intPart);
    // The point appears only when fraction digits remain, so "#0.#" writes 6.0 as "6".
    if (!fracPart.isEmpty()) {
        out.append(QLatin1Char('.'));
        out.append(fracPart);
    }
    return out;
}

double RoundByMask(double x, const QString& mask) {
    QString text = FormatMask(x, mask);
    text.remove(QLatin1Char(','));
    if (text.isEmpty()) return 0;
    return text.toDouble();
}

QString FormatFourDecimals(double x) { return FormatMask(x, QStringLiteral("##########.0000")); }

QString FormatThousands(const QVariant& v) {
    if (IsNumericValue(v)) return FormatMask(NumericValue(v), QStringLiteral("###,###,###,##0"));
    return v.toString();
}

QString NumberText(int v) { return QString::number(v); }

bool IsNumberText(const QString& text, int v) {
    char digits[16];
    // to_chars writes the same plain decimal digits, with a leading '-', as QString::number, and
    // the loop compares them character by character without allocating.
    const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    if (ec != std::errc()) return false;
    const qsizetype length = end - digits;
    if (text.size() != length) return false;
    for (qsizetype i = 0; i < length; ++i)
        if (text.at(i) != QLatin1Char(digits[i])) return false;
    return true;
}
QString NumberText(qint64 v) { return QString::number(v); }

QString NumberText(double v) {
    if (std::isnan(v)) return QStringLiteral("NaN");
    if (std::isinf(v)) return v > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Whole, half and quarter values (nearly every tonnage) have at most 14 significant
    // digits below 1e12 and are written exactly: their digits without the general rounding.
    if (const double quarters = v * 4; std::fabs(v) < 1e12 && quarters == std::floor(quarters)) {
        const qint64 q = static_cast<qint64>(std::fabs(quarters));
        static const char* const kQuarter[] = {"", ".25", ".5", ".75"};
        QString out;
        if (v < 0) out.append(QLatin1Char('-'));
        out.append(QString::number(q / 4));
        out.append(QLatin1String(kQuarter[q % 4]));
        return out;
    }
    const DecimalDigits d = toDecimalDigits(v);
    // Every significant digit after the point, then trailing zeros dropped.
    const int decimals = qMax(0, static_cast<int>(d.digits.size()) - d.pointPos);
    QString intPart, fracPart;
    roundDigits(d, decimals, intPart, fracPart);
    while (fracPart.endsWith(QLatin1Char('0'))) fracPart.chop(1);
    // roundDigits leaves a zero whole part empty; "0" is put back before the point here.
    if (intPart.isEmpty()) intPart = QStringLiteral("0");
    QString out;
    if (d.negative && !(allZero(intPart) && fracPart.isEmpty())) out.append(QLatin1Char('-'));
    out.append(intPart);
    if (!fracPart.isEmpty()) out.append(QLatin1Char('.') + fracPart);
    return out;
}

QString NumberText(const QVariant& v) {
    if (!v.isValid()) return QString();
    const int type = v.typeId();
    if (type == QMetaType::Double || type == QMetaType::Float) return NumberText(v.toDouble());
    if (type == QMetaType::Bool) return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    // Unsigned kinds go through toULongLong so values above the signed 64-bit range keep their
    // digits.
    if (type == QMetaType::ULongLong || type == QMetaType::ULong) return QString::number(v.toULongLong());
    if (isNumberType(type)) return NumberText(v.toLongLong());
    return v.toString();
}
