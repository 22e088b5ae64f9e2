#include "engine/output/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

struct Fixed_Case {
    double value;
    int width;
    int decimals;
    const char* expected;
};

TEST(NumberFormat, FixedFormRoundsAndRightJustifies) {
    const Fixed_Case cases[] = {
        {12.345678, 11, 6, "  12.345678"},
        {-7.5, 11, 6, "  -7.500000"},
        {0.0123456, 11, 6, "   0.012346"},
        {-1234.5678, 11, 0, "     -1235."},
        {12346.0, 8, 0, "  12346."},
        {0.0, 11, 4, "     0.0000"},
        {1000.0, 11, 6, "1000.000000"},
        {0.5, 0, 3, "0.500"},          // minimal width
        {-0.0001, 8, 2, "    0.00"},   // rounds to zero: no minus sign
        {123456.0, 5, 0, "*****"},     // does not fit
    };
    for (const Fixed_Case& c : cases)
        EXPECT_EQ(Format_Fixed(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(NumberFormat, TiesRoundHalfAwayFromZero) {
    EXPECT_EQ(Format_Fixed(2.5, 0, 0), "3.");
    EXPECT_EQ(Format_Fixed(-2.5, 0, 0), "-3.");
    EXPECT_EQ(Format_Fixed(0.125, 0, 2), "0.13");   // exactly representable tie
    EXPECT_EQ(Format_Fixed(-0.125, 0, 2), "-0.13");
    EXPECT_EQ(Format_Fixed(0.375, 0, 2), "0.38");
    // The double nearest 0.145 lies below the tie, so it rounds down.
    EXPECT_EQ(Format_Fixed(0.145, 0, 2), "0.14");
    EXPECT_EQ(Format_Scientific(1.25, 0, 1), "1.3E+00");
}

// Only a value exactly halfway in binary is a tie; it goes away from zero in both forms, also where the
// rounding carries into a new digit or the exponent. Its neighbouring doubles round to the nearer side.
TEST(NumberFormat, ExactTiesRoundAwayFromZeroAndTheirNeighboursToTheNearerSide) {
    struct Case {
        bool scientific;
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {false, 0.5, 0, "1."},
        {false, -0.5, 0, "-1."},
        {false, 9.5, 0, "10."},                       // carries into a new integer digit
        {false, 0.0625, 3, "0.063"},                  // 2^-4
        {false, -1.0625, 3, "-1.063"},
        {false, std::nextafter(0.0625, 0.0), 3, "0.062"},
        {false, std::nextafter(0.0625, 1.0), 3, "0.063"},
        {true, 15.0, 0, "2.E+01"},                    // halfway between 1.E+01 and 2.E+01
        {true, 125.0, 1, "1.3E+02"},                  // halfway at the scale of tens
        {true, -0.125, 1, "-1.3E-01"},
        {true, 9.5, 0, "1.E+01"},                     // carries into the exponent
        {true, 0.0625, 1, "6.3E-02"},
        {true, std::nextafter(1.25, 0.0), 1, "1.2E+00"},
        {true, std::nextafter(125.0, 1000.0), 1, "1.3E+02"},
        {true, 150.0, 1, "1.5E+02"},                  // exact, no rounding
    };
    for (const Case& c : cases) {
        const std::string text =
            c.scientific ? Format_Scientific(c.value, 0, c.decimals) : Format_Fixed(c.value, 0, c.decimals);
        EXPECT_EQ(text, c.expected) << c.value << " with " << c.decimals << " decimals";
    }
}

// Digits past the seventeenth are those of the exact binary value (Python's Decimal gives them), and a text
// longer than the usual buffer is written whole.
TEST(NumberFormat, LongFormsCarryTheExactBinaryDigits) {
    EXPECT_EQ(Format_Fixed(0.1, 0, 60), "0.100000000000000005551115123125782702118158340454101562500000");
    const std::string huge = Format_Fixed(1.0e308, 0, 100);
    EXPECT_EQ(huge.size(), 410u);
    EXPECT_EQ(huge.substr(0, 20), "10000000000000000109");
    EXPECT_EQ(huge.substr(huge.size() - 102), "6." + std::string(100, '0'));
    EXPECT_EQ(Format_Scientific(-1.5e-300, 0, 3), "-1.500-300");
}

TEST(NumberFormat, NegativeValueMissingItsFieldByTheSignLosesOneDecimal) {
    EXPECT_EQ(Format_Fixed(-1000.0, 11, 6), "-1000.00000");
    EXPECT_EQ(Format_Fixed(-45678.9, 11, 5), "-45678.9000");
    // Values that do not fit even so keep the asterisks.
    EXPECT_EQ(Format_Fixed(-123456.0, 5, 1), "*****");
    EXPECT_EQ(Format_Fixed(123456.7, 6, 1), "******");
}

TEST(NumberFormat, ScientificForm) {
    struct Case {
        double value;
        int width;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {1234567890.0, 0, 4, "1.2346E+09"},
        {-0.0000032, 0, 4, "-3.2000E-06"},
        {123.45678, 15, 7, "  1.2345678E+02"},
        {0.0, 15, 7, "  0.0000000E+00"},
        {9.99999999, 11, 4, " 1.0000E+01"},  // carry into the exponent
        {1.5e-120, 0, 3, "1.500-120"},       // three exponent digits drop the E
        {2.0e150, 0, 2, "2.00+150"},
        {1.0e10, 6, 4, "******"},
    };
    for (const Case& c : cases) EXPECT_EQ(Format_Scientific(c.value, c.width, c.decimals), c.expected) << c.value;
}

TEST(NumberFormat, IntegerForm) {
    EXPECT_EQ(Format_Integer(42, 5), "   42");
    EXPECT_EQ(Format_Integer(-42, 0), "-42");
    EXPECT_EQ(Format_Integer(123456, 5), "*****");
}

TEST(NumberFormat, DecimalCommaReplacesOnlyThePoint) {
    EXPECT_EQ(Format_Fixed(12.345678, 11, 6, Decimal_Mark::Comma), "  12,345678");
    EXPECT_EQ(Format_Scientific(-0.0000032, 12, 4, Decimal_Mark::Comma), " -3,2000E-06");
    // A number first formatted into a text always keeps the point.
    EXPECT_EQ(Format_Fixed_Trimmed(1.5, 15, 3), "1.500");
}

TEST(NumberFormat, NonFiniteValuesNeverCrash) {
    EXPECT_EQ(Format_Fixed(std::nan(""), 6, 2), "   NaN");
    EXPECT_EQ(Format_Scientific(std::numeric_limits<double>::infinity(), 10, 2), "  Infinity");
    EXPECT_EQ(Format_Fixed(-std::numeric_limits<double>::infinity(), 5, 2), " -Inf");
}

TEST(NumberFormat, IndependentOfTheProcessLocale) {
    // Whatever the C locale says, the forms use the mark they are given.
    EXPECT_EQ(Format_Fixed(1.5, 5, 2), " 1.50");
    EXPECT_EQ(Format_Fixed(1.5, 5, 2, Decimal_Mark::Comma), " 1,50");
}

}  // namespace
