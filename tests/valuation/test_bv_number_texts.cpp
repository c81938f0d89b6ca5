// The breakdown's number texts and four-decimal rounding agree with the common number
// formats for the values a calculation produces, whole or not.

#include <gtest/gtest.h>

#include <random>

#include "common/Numbers.h"
#include "valuation/BVCalculation.h"
#include "valuation/BVDataStore.h"

namespace {

// Hand-picked values cover several edge cases: signed zero, halves at the fourth and fifth
// decimal, tiny and very large magnitudes, and products such as 446.5 * 1.3 that doubles hold only
// approximately. Pseudo-random values follow, so both formatters see whole, short and long
// fractions.
std::vector<double> SampleValues() {
    std::vector<double> values = {0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  0.98,
                                  1.02,
                                  446.5 * 1.3,
                                  32.6,
                                  0.1 + 0.2,
                                  1250.75,
                                  -12.25,
                                  0.00005,
                                  0.00015,
                                  2.00005,
                                  1e-7,
                                  123456.78905,
                                  9999999.99995,
                                  1e9 + 0.25,
                                  3.89,
                                  1411.046 * 0.98,
                                  -1e-5,
                                  805.546,
                                  99 * 0.75,
                                  1e12,
                                  2.5e-5};
    // A fixed seed of 7 gives the same 8000 extra values on every run, so a failure repeats with
    // the same number.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> wide(-5000, 5000);
    std::uniform_int_distribution<int> whole(-200000, 200000);
    // Each of the 2000 rounds adds four values. One is a plain real in ±5000, one has at most four
    // decimals, one is a scaled hundredths value, and one has (whole + 0.5) / 10000, a 5 in the
    // fifth decimal, the halfway case for four-decimal rounding.
    for (int i = 0; i < 2000; ++i) {
        values.push_back(wide(random));
        values.push_back(whole(random) / 10000.0);
        values.push_back(whole(random) / 100.0 * 1.37);
        values.push_back((whole(random) + 0.5) / 10000.0);
    }
    return values;
}

// For every sample, the store's own number text must equal the common NumberText. The value is
// streamed into the failure message so the offending number is shown.
TEST(BVNumberTextTest, MatchesTheCommonNumberText) {
    for (double v : SampleValues()) EXPECT_EQ(BVDataStore::NumberTextOf(v), NumberText(v)) << v;
}

// Both the numeric rounding and its text are checked. FourDecimals must round as RoundByMask does
// with the "##########.0000" mask, and FourDecimalText must print what FormatFourDecimals prints.
TEST(BVNumberTextTest, FourDecimalsMatchTheMask) {
    for (double v : SampleValues()) {
        EXPECT_EQ(FourDecimals(v), RoundByMask(v, QStringLiteral("##########.0000"))) << v;
        EXPECT_EQ(FourDecimalText(v), FormatFourDecimals(v)) << v;
    }
}

}  // namespace
