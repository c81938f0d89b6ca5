/*
 * Pins the numeric helpers with tables of inputs and expected outputs: several rounding rules and
 * the checked 16- and 32-bit conversions, gMax and gMin on QVariant and typed arguments,
 * SafeTextToInt32 and SafeTextToInt16, mask formatting through FormatMask and RoundByMask, and the
 * NumberText and IsNumberText pair. Each table loop streams the input after a failed check, so a
 * broken row names itself. The only state the tests touch is the floating-point rounding mode,
 * which the test that changes it restores.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <cfenv>
#include <limits>

#include "common/Numbers.h"

namespace {
// One input and its expected result, shared by the rounding tables.
struct RoundCase {
    double x;
    double expected;
};
}  // namespace

TEST(Rounding, RoundNearestHalvesGoUp) {
    const RoundCase cases[] = {{2.5, 3},  {2.49, 2},  {-2.5, -2}, {-2.51, -3},         {0.5, 1},
                               {-0.5, 0}, {-0.49, 0}, {3.0, 3},   {1e9 + 0.5, 1e9 + 1}};
    for (const auto& c : cases) EXPECT_EQ(RoundNearest(c.x), c.expected) << c.x;
}

// Results clamp to the qint32 limits instead of wrapping, and NaN gives 0.
TEST(Rounding, RoundNearestSaturatesOutsideThe32BitRange) {
    EXPECT_EQ(RoundNearest(1e12), std::numeric_limits<qint32>::max());
    EXPECT_EQ(RoundNearest(-1e12), std::numeric_limits<qint32>::min());
    EXPECT_EQ(RoundNearest(std::numeric_limits<double>::quiet_NaN()), 0);
}

// The value rises to the next multiple of 0.5 only when it passes the lower multiple by at least
// 0.01: 1.009 stays 1.0, 1.01 becomes 1.5, 1.505 stays 1.5. Negatives move away from zero the same
// way, so -0.2 becomes -0.5 and -0.6 becomes -1.0.
TEST(Rounding, RoundUpHalfHasOneHundredthTolerance) {
    const RoundCase cases[] = {{0, 0},       {0.009, 0},   {0.01, 0.5}, {0.26, 0.5},  {1.0, 1.0},
                               {1.001, 1.0}, {1.009, 1.0}, {1.01, 1.5}, {1.2, 1.5},   {1.5, 1.5},
                               {1.505, 1.5}, {1.51, 2.0},  {2.75, 3.0}, {-0.2, -0.5}, {-0.5, -0.5},
                               {-0.6, -1.0}, {-1.0, -1.0}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundUpHalf(c.x), c.expected) << c.x;
}

TEST(Rounding, RoundUpAndDownHaveNoTolerance) {
    EXPECT_EQ(RoundUp(2.0), 2);
    EXPECT_EQ(RoundUp(2.000001), 3);
    EXPECT_EQ(RoundUp(2.0 + 1e-12), 3);
    EXPECT_EQ(RoundUp(-1.5), -1);
    EXPECT_EQ(RoundUp(-2.0), -2);
    EXPECT_EQ(RoundUp(0.1), 1);
    EXPECT_EQ(RoundDown(2.9), 2);
    EXPECT_EQ(RoundDown(-1.5), -2);
    EXPECT_EQ(RoundDown(-0.1), -1);
    EXPECT_EQ(RoundDown(7.0), 7);
}

// Exact halves go to the even integer on both signs: 0.5 and -0.5 give 0, 1.5 gives 2, 2.5 gives
// 2. 1e15 + 0.5 is still exact in a double and rounds down to the even 1e15.
TEST(Rounding, ConversionRoundingGoesToTheEvenNeighbour) {
    const RoundCase cases[] = {{2.5, 2},   {3.5, 4},  {0.5, 0},  {1.5, 2},    {-0.5, -0}, {-1.5, -2},
                               {-2.5, -2}, {2.51, 3}, {2.49, 2}, {-2.51, -3}, {6.0, 6},   {1e15 + 0.5, 1e15}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundEven(c.x), c.expected) << c.x;
}

// Under FE_UPWARD, rounding that followed the current mode would turn 2.5 into 3; RoundEven must
// still give 2. The saved mode is restored so later tests run under the usual mode.
TEST(Rounding, ConversionRoundingIgnoresTheFloatingPointMode) {
    const int previous = std::fegetround();
    std::fesetround(FE_UPWARD);
    EXPECT_DOUBLE_EQ(RoundEven(2.5), 2);
    EXPECT_DOUBLE_EQ(RoundEven(2.4), 2);
    std::fesetround(previous);
}

// The checked conversions round to even first and then test the range: 32767.5 becomes 32768,
// which does not fit, so the result is 0 with ok false, while -32768.5 becomes the even -32768,
// which fits. Infinity also gives 0 and false.
TEST(Rounding, ConversionToIntegersReportsOverflow) {
    bool ok = false;
    EXPECT_EQ(RoundEvenInt16(32767.4, &ok), 32767);
    EXPECT_TRUE(ok);
    EXPECT_EQ(RoundEvenInt16(32767.5, &ok), 0);  // rounds to 32768
    EXPECT_FALSE(ok);
    EXPECT_EQ(RoundEvenInt16(-32768.5, &ok), -32768);  // the even neighbour fits
    EXPECT_TRUE(ok);
    EXPECT_EQ(RoundEvenInt32(2147483647.5, &ok), 0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(RoundEvenInt32(-7.5, &ok), -8);
    EXPECT_TRUE(ok);
    EXPECT_EQ(RoundEvenInt32(std::numeric_limits<double>::infinity(), &ok), 0);
    EXPECT_FALSE(ok);
}

// A non-numeric text counts as 0, so against -3 the zero wins and comes back as a Short rather
// than as the text. On equal values the second argument's type is returned: Double for gMin(5,
// 5.0), Int for gMax(5.0, 5).
TEST(Compare, GenericValuesTreatNonNumbersAsZero) {
    const QVariant r = gMax(QVariant(QStringLiteral("abc")), QVariant(-3));
    EXPECT_EQ(r.typeId(), QMetaType::Short);
    EXPECT_EQ(r.toInt(), 0);

    const QVariant tie = gMin(QVariant(5), QVariant(5.0));
    EXPECT_EQ(tie.typeId(), QMetaType::Double);  // the second argument wins a tie
    const QVariant tieMax = gMax(QVariant(5.0), QVariant(5));
    EXPECT_EQ(tieMax.typeId(), QMetaType::Int);

    // A numeric text keeps its own form and compares by value, not as text.
    const QVariant t = gMax(QVariant(QStringLiteral(" 10 ")), QVariant(9));
    EXPECT_EQ(t.typeId(), QMetaType::QString);
    EXPECT_EQ(t.toString(), QStringLiteral(" 10 "));
    // Compared by value, 9 is smaller than 10, so gMin returns "9"; compared as text, "10" would
    // come first.
    EXPECT_EQ(gMin(QVariant(QStringLiteral("10")), QVariant(QStringLiteral("9"))).toString(),
              QStringLiteral("9"));

    // An empty value counts as numeric (0) and is returned as itself.
    EXPECT_FALSE(gMax(QVariant(), QVariant(-1)).isValid());
    EXPECT_EQ(gMin(QVariant(), QVariant(-1)).toInt(), -1);
    // An empty text is not numeric.
    EXPECT_EQ(gMax(QVariant(QString()), QVariant(-1)).typeId(), QMetaType::Short);
}

// The typed forms follow the same tie rule, which the signed zeros make visible because 0.0 and
// -0.0 compare equal yet differ in sign bit.
TEST(Compare, TypedOverloadsReturnTheSecondOnATie) {
    EXPECT_EQ(gMax(3, 7), 7);
    EXPECT_EQ(gMin(3, 7), 3);
    EXPECT_DOUBLE_EQ(gMax(-0.5, -1.5), -0.5);
    EXPECT_TRUE(std::signbit(gMax(0.0, -0.0)));  // equal: the second
    EXPECT_FALSE(std::signbit(gMin(-0.0, 0.0)));
    EXPECT_DOUBLE_EQ(gMax(2.5, 3), 3.0);  // mixed types compare in their common type
    EXPECT_EQ(gMin(qint16(-4), 2), -4);
}

// Blanks around the number are allowed, a fraction is rounded to even (2.5 to 2, 3.5 to 4), and
// any failure, including a value outside the target type, gives 0. So "40000" reads as 40000 in 32
// bits but 0 in 16. Exponent form is read while inf and nan are not, and commas are accepted only
// between digit groups of the whole part; a comma at either end, a doubled one or one in the
// fraction makes the text invalid.
TEST(SafeText, ReadsNumbersAndGivesZeroOnAnyFailure) {
    struct Case {
        const char* text;
        qint32 as32;
        qint16 as16;
    } const cases[] = {
        {"12", 12, 12},
        {"  12  ", 12, 12},
        {"\t-7 ", -7, -7},
        {"2.5", 2, 2},
        {"3.5", 4, 4},
        {"-2.5", -2, -2},
        {"", 0, 0},
        {"   ", 0, 0},
        {"abc", 0, 0},
        {"12abc", 0, 0},
        {"1 2", 0, 0},
        {"40000", 40000, 0},
        {"32767", 32767, 32767},
        {"32768", 32768, 0},
        {"-32768", -32768, -32768},
        {"-32769", -32769, 0},
        {"2147483647", 2147483647, 0},
        {"2147483648", 0, 0},
        {"-2147483648", -2147483647 - 1, 0},
        {"1e3", 1000, 1000},
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"32767.5", 32768, 0},
        // digit grouping in the whole part
        {"1,000", 1000, 1000},
        {"-12,345.5", -12346, -12346},
        {"1,234,567", 1234567, 0},
        {",100", 0, 0},
        {"100,", 0, 0},
        {"1,,000", 0, 0},
        {"1.5,0", 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SafeTextToInt32(QString::fromLatin1(c.text)), c.as32) << c.text;
        EXPECT_EQ(SafeTextToInt16(QString::fromLatin1(c.text)), c.as16) << c.text;
    }
}

// In a mask, '#' prints a digit only when it is significant, '0' always prints one, the decimals
// set where rounding happens, and commas ask for grouping. So 0.4 under "###.##" drops the leading
// zero to ".4", 19.0 under "#0.0#" keeps one forced decimal, and 999.99 under "00" becomes "1000",
// wider than the mask. 2.755 and 1.005 are stored slightly below their halves yet still round up,
// and -0.04 under "#0.#" prints "0" with no sign.
TEST(Formats, MasksOfTheProgram) {
    struct Case {
        double x;
        const char* mask;
        const char* expected;
    } const cases[] = {
        // one or two decimals
        {19.1875, "#0.0#", "19.19"},
        {19.0, "#0.0#", "19.0"},
        {0.4, "#0.0#", "0.4"},
        {0.0, "#0.0#", "0.0"},
        {2.755, "#0.0#", "2.76"},
        // one decimal at most
        {6.25, "#0.#", "6.3"},
        {6.0, "#0.#", "6"},
        {0.04, "#0.#", "0"},
        {-0.04, "#0.#", "0"},
        // the two-decimal form
        {19.0 / 3, "###.##", "6.33"},
        {0.4, "###.##", ".4"},
        {3.1 * 1.0, "####.##", "3.1"},
        // speeds and charts
        {0.0, "###.00", ".00"},
        {53.75, "###.00", "53.75"},
        {107.5, "###.00", "107.50"},
        {1075.0, "###.00", "1075.00"},
        {0.125, "#####0.00", "0.13"},
        {12.0, "#####0.00", "12.00"},
        {46.0000000001, "000.00", "046.00"},
        {1.005, "0.00", "1.01"},
        // four decimals
        {0.98, "##########.0000", ".9800"},
        {-0.5, "##########.0000", "-.5000"},
        {1234.56789, "##########.0000", "1234.5679"},
        // thousands
        {0, "###,###,###,##0", "0"},
        {999.5, "###,###,###,##0", "1,000"},
        {1250000, "###,###,###,##0", "1,250,000"},
        {-1234567.4, "###,###,###,##0", "-1,234,567"},
        {123456789012345.0, "###,###,###,##0", "123,456,789,012,345"},
        // zero padding
        {12, "00000000", "00000012"},
        {0, "00000000", "00000000"},
        {999.99, "00", "1000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatMask(c.x, QString::fromLatin1(c.mask)), QString::fromLatin1(c.expected))
            << c.x << " " << c.mask;
}

// RoundByMask returns the number that FormatMask's text reads back as: 307 / 16 = 19.1875 shows as
// "19.19" and returns 19.19, and a masked text with no digits at all reads back as 0.
TEST(Formats, ReadBackThroughAMask) {
    EXPECT_DOUBLE_EQ(RoundByMask(307.0 / 16, "#0.0#"), 19.19);
    EXPECT_DOUBLE_EQ(RoundByMask(19.0 / 3, "###.##"), 6.33);
    EXPECT_DOUBLE_EQ(RoundByMask(0.04, "#0.#"), 0.0);
    EXPECT_DOUBLE_EQ(RoundByMask(0.004, "###.##"), 0.0);  // the text is empty
    EXPECT_DOUBLE_EQ(RoundByMask(45.999999999, "000.00"), 46.0);
    EXPECT_DOUBLE_EQ(RoundByMask(0.4, "###.##"), 0.4);  // the text ".4"
    EXPECT_DOUBLE_EQ(RoundByMask(-0.5, "##########.0000"), -0.5);
    EXPECT_DOUBLE_EQ(RoundByMask(1234567.6, "###,###,###,##0"), 1234568.0);
}

// FormatFourDecimals gives the same texts as the "##########.0000" rows above and an empty text
// for infinity. FormatThousands groups numbers and numeric texts and returns any other text, the
// empty one included, unchanged.
TEST(Formats, FourDecimalsAndThousandsWrappers) {
    EXPECT_EQ(FormatFourDecimals(0.98), QStringLiteral(".9800"));
    EXPECT_EQ(FormatFourDecimals(-0.5), QStringLiteral("-.5000"));
    EXPECT_EQ(FormatFourDecimals(2.0), QStringLiteral("2.0000"));
    EXPECT_EQ(FormatFourDecimals(std::numeric_limits<double>::infinity()), QString());
    EXPECT_EQ(FormatThousands(QVariant(999.5)), QStringLiteral("1,000"));
    EXPECT_EQ(FormatThousands(QVariant(qint64(1250000))), QStringLiteral("1,250,000"));
    EXPECT_EQ(FormatThousands(QVariant(QStringLiteral("12345"))), QStringLiteral("12,345"));
    EXPECT_EQ(FormatThousands(QVariant(QStringLiteral("N/A"))), QStringLiteral("N/A"));
    EXPECT_EQ(FormatThousands(QVariant(QString())), QString());
}

// NumberText writes plain decimals with no exponent, even for 1e20 or 1.5e-7, keeps at most 15
// significant digits and drops trailing zeros, so 0.1 + 0.2 prints "0.3" and -0.0 prints "0". The
// integer and QVariant forms follow, and a non-numeric QVariant text comes back as it is.
TEST(Formats, NumberTextOfTheBreakdowns) {
    const struct {
        double x;
        const char* expected;
    } cases[] = {
        {176, "176"},
        {88.5, "88.5"},
        {0.98, "0.98"},
        {-12.25, "-12.25"},
        {0.1 + 0.2, "0.3"},
        {1.35, "1.35"},
        {1 + 35.0 / 100, "1.35"},
        {2.0, "2"},
        {-0.0, "0"},
        {1e20, "100000000000000000000"},
        {1.5e-7, "0.00000015"},
        {123456789.123456789, "123456789.123457"},
    };
    for (const auto& c : cases) EXPECT_EQ(NumberText(c.x), QString::fromLatin1(c.expected)) << c.x;
    EXPECT_EQ(NumberText(-42), QStringLiteral("-42"));
    EXPECT_EQ(NumberText(qint64(3000000000LL)), QStringLiteral("3000000000"));
    EXPECT_EQ(NumberText(QVariant(qint16(-5))), QStringLiteral("-5"));
    EXPECT_EQ(NumberText(QVariant(0.5)), QStringLiteral("0.5"));
    EXPECT_EQ(NumberText(QVariant(QStringLiteral("Yes"))), QStringLiteral("Yes"));
}

// Whole, half and quarter values are written as their exact digits, on both sides of the
// bound below which they are written without the general rounding.
TEST(Formats, NumberTextOfQuarterValues) {
    // Builds the exact text for quarters / 4: whole part from the magnitude, then "", ".25", ".5"
    // or ".75" from the remainder, with the sign in front. For -7 quarters: q = 7, 7 / 4 = 1, 7 %
    // 4 = 3, giving "-1.75".
    const auto expected = [](qint64 quarters) {
        const char* const fraction[] = {"", ".25", ".5", ".75"};
        const qint64 q = quarters < 0 ? -quarters : quarters;
        return QString(quarters < 0 ? "-" : "") + QString::number(q / 4) + QLatin1String(fraction[q % 4]);
    };
    for (qint64 quarters = -400; quarters <= 400; ++quarters)
        EXPECT_EQ(NumberText(double(quarters) / 4), expected(quarters)) << quarters;
    // Values just under and just over 1e12 in magnitude, on both signs, so each side of the bound
    // named above is covered.
    for (qint64 quarters : {qint64(3999999999999), qint64(3999999999998), qint64(4000000000001),
                            qint64(4000000000002), qint64(-3999999999997), qint64(-4000000000003)})
        EXPECT_EQ(NumberText(double(quarters) / 4), expected(quarters)) << quarters;
    EXPECT_EQ(NumberText(-0.0), QStringLiteral("0"));
    // 0.125 lies between quarter steps and -2.2 has no exact binary form; both still print their
    // short decimal texts.
    EXPECT_EQ(NumberText(0.125), QStringLiteral("0.125"));
    EXPECT_EQ(NumberText(-2.2), QStringLiteral("-2.2"));
}

// A caption is recognised as a number's text exactly when NumberText would write it.
TEST(Formats, IsNumberTextMatchesNumberTextExactly) {
    const struct {
        const char* text;
        int v;
        bool is;
    } cases[] = {
        {"0", 0, true},
        {"12", 12, true},
        {"-5", -5, true},
        {"2147483647", 2147483647, true},
        {"-2147483648", -2147483647 - 1, true},
        {"", 0, false},
        {"012", 12, false},
        {"12 ", 12, false},
        {"+12", 12, false},
        {"1,000", 1000, false},
        {"13", 12, false},
        {"1", 12, false},
        {"5", -5, false},
    };
    // A caption passes only if it equals NumberText(v) character for character: no leading zero,
    // plus sign, blank or grouping, and the digits and sign must be v's own, so "5" is not the
    // text of -5. For each passing row the loop also confirms that NumberText produces that
    // caption.
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumberText(QString::fromLatin1(c.text), c.v), c.is) << c.text << " " << c.v;
        if (c.is) {
            EXPECT_EQ(NumberText(c.v), QString::fromLatin1(c.text));
        }
    }
}
