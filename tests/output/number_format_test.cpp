#include "output/number_format.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

#include "output/report_primitives.h"
#include "state/run_control.h"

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

// The expected texts are those of Python's decimal module on the exact binary value of each double, rounded
// half up (away from zero) to the decimals of the form: exact ties, the doubles next to them, carries into
// the exponent, powers of ten and their neighbours, three-digit exponents, subnormals and signed zero.
TEST(NumberFormat, ScientificFormRoundsTheExactBinaryValueAtTiesAndEdges) {
    constexpr Decimal_Mark Point = Decimal_Mark::Point;
    constexpr Decimal_Mark Comma = Decimal_Mark::Comma;
    struct Case {
        double value;
        int width;
        int decimals;
        Decimal_Mark mark;
        const char* expected;
    };
    const Case cases[] = {
        {1.00390625, 15, 7, Point, "  1.0039063E+00"},  // tie: 1.00390625
        {-1.00390625, 15, 7, Point, " -1.0039063E+00"},  // negative tie: 1.00390625
        {0x1.00fffffffffffp+0, 15, 7, Point, "  1.0039062E+00"},  // just below
        {0x1.0100000000001p+0, 15, 7, Point, "  1.0039063E+00"},  // just above
        {0.103515625, 15, 7, Point, "  1.0351563E-01"},  // tie: 0.103515625
        {-0.103515625, 15, 7, Point, " -1.0351563E-01"},  // negative tie: 0.103515625
        {0x1.a7fffffffffffp-4, 15, 7, Point, "  1.0351562E-01"},  // just below
        {0x1.a800000000001p-4, 15, 7, Point, "  1.0351563E-01"},  // just above
        {12345678.5, 15, 7, Point, "  1.2345679E+07"},  // tie at the units
        {-12345678.5, 15, 7, Point, " -1.2345679E+07"},  // negative tie at the units
        {0x1.78c29cfffffffp+23, 15, 7, Point, "  1.2345678E+07"},  // just below
        {0x1.78c29d0000001p+23, 15, 7, Point, "  1.2345679E+07"},  // just above
        {123456785.0, 15, 7, Point, "  1.2345679E+08"},  // tie at the tens
        {-123456785.0, 15, 7, Point, " -1.2345679E+08"},  // negative tie at the tens
        {0x1.d6f3443ffffffp+26, 15, 7, Point, "  1.2345678E+08"},  // just below
        {0x1.d6f3444000001p+26, 15, 7, Point, "  1.2345679E+08"},  // just above
        {99999999.5, 15, 7, Point, "  1.0000000E+08"},  // tie that carries into the exponent
        {-99999999.5, 15, 7, Point, " -1.0000000E+08"},  // negative tie that carries into the exponent
        {0x1.7d783fdffffffp+26, 15, 7, Point, "  9.9999999E+07"},  // just below
        {0x1.7d783fe000001p+26, 15, 7, Point, "  1.0000000E+08"},  // just above
        {9.99999995, 15, 7, Point, "  9.9999999E+00"},  // near 9.99999995
        {0x1.3fffffe5280d5p+3, 15, 7, Point, "  9.9999999E+00"},
        {0x1.3fffffe5280d7p+3, 15, 7, Point, "  1.0000000E+01"},
        {0.999999995, 15, 7, Point, "  1.0000000E+00"},  // near 9.99999995
        {0x1.ffffffd50ce23p-1, 15, 7, Point, "  9.9999999E-01"},
        {0x1.ffffffd50ce25p-1, 15, 7, Point, "  1.0000000E+00"},
        {1e-30, 15, 7, Point, "  1.0000000E-30"},  // power of ten
        {0x1.4484bfeebc29fp-100, 15, 7, Point, "  1.0000000E-30"},
        {0x1.4484bfeebc2a1p-100, 15, 7, Point, "  1.0000000E-30"},
        {1e-15, 15, 7, Point, "  1.0000000E-15"},  // power of ten
        {0x1.203af9ee75615p-50, 15, 7, Point, "  1.0000000E-15"},
        {0x1.203af9ee75617p-50, 15, 7, Point, "  1.0000000E-15"},
        {1e-08, 15, 7, Point, "  1.0000000E-08"},  // power of ten
        {0x1.5798ee2308c39p-27, 15, 7, Point, "  1.0000000E-08"},
        {0x1.5798ee2308c3bp-27, 15, 7, Point, "  1.0000000E-08"},
        {0.1, 15, 7, Point, "  1.0000000E-01"},  // power of ten
        {0x1.9999999999999p-4, 15, 7, Point, "  1.0000000E-01"},
        {0x1.999999999999bp-4, 15, 7, Point, "  1.0000000E-01"},
        {1.0, 15, 7, Point, "  1.0000000E+00"},  // power of ten
        {0x1.fffffffffffffp-1, 15, 7, Point, "  1.0000000E+00"},
        {0x1.0000000000001p+0, 15, 7, Point, "  1.0000000E+00"},
        {10.0, 15, 7, Point, "  1.0000000E+01"},  // power of ten
        {0x1.3ffffffffffffp+3, 15, 7, Point, "  1.0000000E+01"},
        {0x1.4000000000001p+3, 15, 7, Point, "  1.0000000E+01"},
        {10000000.0, 15, 7, Point, "  1.0000000E+07"},  // power of ten
        {0x1.312cfffffffffp+23, 15, 7, Point, "  1.0000000E+07"},
        {0x1.312d000000001p+23, 15, 7, Point, "  1.0000000E+07"},
        {100000000.0, 15, 7, Point, "  1.0000000E+08"},  // power of ten
        {0x1.7d783ffffffffp+26, 15, 7, Point, "  1.0000000E+08"},
        {0x1.7d78400000001p+26, 15, 7, Point, "  1.0000000E+08"},
        {1000000000000000.0, 15, 7, Point, "  1.0000000E+15"},  // power of ten
        {0x1.c6bf52633ffffp+49, 15, 7, Point, "  1.0000000E+15"},
        {0x1.c6bf526340001p+49, 15, 7, Point, "  1.0000000E+15"},
        {1e+22, 15, 7, Point, "  1.0000000E+22"},  // power of ten
        {0x1.0f0cf064dd591p+73, 15, 7, Point, "  1.0000000E+22"},
        {0x1.0f0cf064dd593p+73, 15, 7, Point, "  1.0000000E+22"},
        {1e+23, 15, 7, Point, "  1.0000000E+23"},  // power of ten
        {0x1.52d02c7e14af5p+76, 15, 7, Point, "  1.0000000E+23"},
        {0x1.52d02c7e14af7p+76, 15, 7, Point, "  1.0000000E+23"},
        {1e+30, 15, 7, Point, "  1.0000000E+30"},  // power of ten
        {0x1.93e5939a08ce9p+99, 15, 7, Point, "  1.0000000E+30"},
        {0x1.93e5939a08cebp+99, 15, 7, Point, "  1.0000000E+30"},
        {1e+100, 15, 7, Point, "  1.0000000+100"},
        {-1.5e-120, 15, 7, Point, " -1.5000000-120"},
        {1e-300, 15, 7, Point, "  1.0000000-300"},
        {1.7976931348623157e+308, 15, 7, Point, "  1.7976931+308"},  // largest double
        {2.2250738585072014e-308, 15, 7, Point, "  2.2250739-308"},  // smallest normal
        {2.225073858507201e-308, 15, 7, Point, "  2.2250739-308"},  // largest subnormal
        {5e-324, 15, 7, Point, "  4.9406565-324"},  // smallest subnormal
        {-5e-324, 15, 7, Point, " -4.9406565-324"},
        {9.999999999999998e+99, 15, 7, Point, "  1.0000000+100"},  // carries to +100
        {0.0, 15, 7, Point, "  0.0000000E+00"},  // zero
        {-0.0, 15, 7, Point, "  0.0000000E+00"},  // negative zero has no sign
        {1.03125, 12, 4, Point, "  1.0313E+00"},  // tie: 1.03125
        {1.0312499999999998, 12, 4, Point, "  1.0312E+00"},
        {1.0625, 10, 3, Point, " 1.063E+00"},  // tie: 1.0625
        {1.015625, 12, 5, Point, " 1.01563E+00"},  // tie: 1.015625
        {1.0078125, 15, 6, Point, "   1.007813E+00"},  // tie: 1.0078125
        {9.999995, 12, 5, Point, " 1.00000E+01"},
        {99999.95, 12, 3, Point, "   1.000E+05"},
        {-123.456789, 12, 4, Point, " -1.2346E+02"},
        {6.02214076e+23, 12, 3, Point, "   6.022E+23"},
        {-2.5, 0, 0, Point, "-3.E+00"},  // minimal width, tie
        {1.5e-120, 0, 3, Point, "1.500-120"},
        {123456.0, 10, 3, Point, " 1.235E+05"},
        {-1e-05, 10, 3, Point, "-1.000E-05"},  // fills its field
        {-1.5e-05, 9, 3, Point, "*********"},  // misses by its sign
        {1e-100, 10, 3, Point, " 1.000-100"},
        {1.00390625, 15, 7, Comma, "  1,0039063E+00"},  // decimal comma
        {1.00390625, 12, 4, Comma, "  1,0039E+00"},  // decimal comma
        {-3.2e-06, 15, 7, Comma, " -3,2000000E-06"},  // decimal comma
        {-3.2e-06, 12, 4, Comma, " -3,2000E-06"},  // decimal comma
        {5e-324, 15, 7, Comma, "  4,9406565-324"},  // decimal comma
        {5e-324, 12, 4, Comma, "  4,9407-324"},  // decimal comma
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format_Scientific(c.value, c.width, c.decimals, c.mark), c.expected)
            << std::hexfloat << c.value << " in " << c.width << " columns with " << c.decimals << " decimals";
        std::string appended = "x";
        Append_Scientific(appended, c.value, c.width, c.decimals, c.mark);
        EXPECT_EQ(appended, std::string("x") + c.expected);
    }
}

// A deterministic stream of 64-bit patterns (splitmix64), the same on every run.
class Sample_Bits {
public:
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // Uniform in [low, high].
    int Between(int low, int high) {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_ = 20261212;
};

// A double of the given binary exponent with a random mantissa.
double With_Binary_Exponent(std::uint64_t bits, int exponent) {
    constexpr std::uint64_t Mantissa = (std::uint64_t{1} << 52) - 1;
    return std::bit_cast<double>((bits & Mantissa) | (static_cast<std::uint64_t>(exponent + 1023) << 52));
}

// One round of the sample that a fast way is checked on: a random double of binary exponent `low` to `high`, a
// short decimal k 10^j (j from -22 to `high_power`), whose last digits make near-ties, a dyadic fraction odd
// k 2^j, which makes exact ties, and any finite positive double or zero, subnormals included.
struct Sample_Round {
    double random, short_decimal, dyadic, any;
};

Sample_Round Next_Sample_Round(Sample_Bits& bits, int low, int high, int high_power) {
    Sample_Round round{};
    const int exponent = bits.Between(low, high);
    round.random = With_Binary_Exponent(bits.Next(), exponent);
    const double k = static_cast<double>(bits.Next() % 1000000000 + 1);
    const int j = bits.Between(-22, high_power);
    round.short_decimal = j >= 0 ? k * std::pow(10.0, j) : k / std::pow(10.0, -j);
    const auto odd = static_cast<double>((bits.Next() % (1u << 30)) | 1u);
    round.dyadic = std::ldexp(odd, bits.Between(-60, 10));
    do round.any = std::fabs(std::bit_cast<double>(bits.Next()));
    while (!std::isfinite(round.any));
    return round;
}

// A value and its four neighbouring doubles on either side, each given to `check`.
template <typename Check>
void Check_With_Neighbours(double centre, Check check) {
    double below = centre;
    double above = centre;
    check(centre);
    for (int step = 0; step < 4; ++step) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, 1.0e308);
        check(below);
        check(above);
    }
}

struct Fast_Way_Tally {
    long long tried = 0;
    long long taken = 0;
};

// Where the fast way gives digits, they are the exact way's; a difference is reported, for the first few.
void Check_Fast_Way(double magnitude, int decimals, Fast_Way_Tally& tally, int& differences) {
    char fast[32];
    char exact[32];
    int fast_exponent = 0;
    int exact_exponent = 0;
    ++tally.tried;
    if (!Round_Scientific_Fast(magnitude, decimals, fast, fast_exponent)) return;
    ++tally.taken;
    Round_Scientific_Exact(magnitude, decimals, exact, exact_exponent);
    const auto count = static_cast<std::size_t>(decimals) + 1;
    if (fast_exponent == exact_exponent && std::memcmp(fast, exact, count) == 0) return;
    if (++differences <= 10)
        ADD_FAILURE() << std::hexfloat << magnitude << " with " << decimals << " decimals: fast "
                      << std::string(fast, count) << "e" << fast_exponent << ", exact " << std::string(exact, count)
                      << "e" << exact_exponent;
}

// The fast way to the scientific digits declines wherever the one rounding of its scaling could change a
// digit; wherever it answers it must give the exact way's digits. Compared over a deterministic sample of
// random doubles, short decimals (whose fifth digits make near-ties), dyadic fractions (which make exact
// ties) and the edge families: powers of ten and the carry boundaries 9.99..95, with their neighbours.
TEST(NumberFormat, FastScientificDigitsAreTheExactOnesWheneverTheyAreGiven) {
    Sample_Bits bits;
    Fast_Way_Tally plot_form;  // random doubles of moderate exponent at the 7 decimals of the plot file
    Fast_Way_Tally others;
    int differences = 0;
    const auto check = [&](double magnitude, int decimals, Fast_Way_Tally& tally) {
        Check_Fast_Way(magnitude, decimals, tally, differences);
    };
    for (int decimals = 0; decimals <= 13; ++decimals) {
        const int samples = decimals == 7 ? 1000000 : 50000;
        Fast_Way_Tally& tally = decimals == 7 ? plot_form : others;
        for (int i = 0; i < samples; ++i) {
            // Random doubles across and beyond the scales the fast way covers, and the other families.
            const Sample_Round round = Next_Sample_Round(bits, -90, 90, 12);
            check(round.random, decimals, tally);
            check(round.short_decimal, decimals, others);
            check(round.dyadic, decimals, others);
            if (round.any != 0.0) check(round.any, decimals, others);
        }
        for (int power = -30; power <= 30; ++power) {
            // The double nearest 10^power and 9.99..95 at these decimals (10^(power+1) less half a unit of the
            // last printed digit), each with four neighbours on either side.
            const double nearest = std::pow(10.0, power);
            const double carry = nearest * (10.0 - 0.5 * std::pow(10.0, -decimals));
            for (const double centre : {nearest, carry})
                Check_With_Neighbours(centre, [&](double value) { check(value, decimals, others); });
        }
    }
    EXPECT_EQ(differences, 0);
    // The sample is not vacuous: the fast way answers for nearly every value it covers.
    EXPECT_GT(plot_form.taken, plot_form.tried * 2 / 3);
    EXPECT_GT(others.taken, 1000000);
}

// The expected texts are those of Python's decimal module on the exact binary value of each double, rounded
// half up (away from zero) to the decimals of the form. An exact tie goes away from zero, also where it carries
// into a new digit, and so does its negative; the double just below it goes down, the one just above up.
// Then short decimals whose nearest double lies just off the tie, carries, the edge of the fast way (2^50
// once scaled) and beyond it, zeros, subnormals and the most decimals of the fast way and beyond.
TEST(NumberFormat, FixedFormRoundsTheExactBinaryValueAtTiesAndEdges) {
    struct Tie {
        double value;
        int decimals;
        const char* away;   // the tie and the double above it
        const char* below;  // the double below it
    };
    const Tie ties[] = {
        {0.5, 0, "1.", "0."},
        {2.5, 0, "3.", "2."},
        {9.5, 0, "10.", "9."},
        {0.125, 2, "0.13", "0.12"},
        {0.375, 2, "0.38", "0.37"},
        {0.0625, 3, "0.063", "0.062"},
        {1.0625, 3, "1.063", "1.062"},
        {12345.5, 0, "12346.", "12345."},
        {0.03125, 4, "0.0313", "0.0312"},
        {1.00390625, 7, "1.0039063", "1.0039062"},
        {0x1p-16, 15, "0.000015258789063", "0.000015258789062"},
        {999999999.5, 0, "1000000000.", "999999999."},
        {123456789012.5, 0, "123456789013.", "123456789012."},
    };
    for (const Tie& t : ties) {
        EXPECT_EQ(Format_Fixed(t.value, 0, t.decimals), t.away) << t.value;
        EXPECT_EQ(Format_Fixed(-t.value, 0, t.decimals), std::string("-") + t.away) << t.value;
        EXPECT_EQ(Format_Fixed(std::nextafter(t.value, 0.0), 0, t.decimals), t.below) << t.value;
        EXPECT_EQ(Format_Fixed(std::nextafter(t.value, 1.0e308), 0, t.decimals), t.away) << t.value;
    }
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    const Case cases[] = {
        {0x1.f3ffef9db22d1p+9, 3, "1000.000"},                // near 999.9995
        {-0x1.f3ffef9db22d1p+9, 3, "-1000.000"},
        {0x1.f3ffef9db22d0p+9, 3, "999.999"},
        {0x1.28f5c28f5c28fp-3, 2, "0.14"},                    // near 0.145
        {0x1.0147ae147ae14p+0, 2, "1.00"},                    // near 1.005
        {0x1.5666666666666p+1, 2, "2.67"},                    // near 2.675
        {0x1.000008637bd06p+0, 6, "1.000001"},                // near 1.0000005
        {0x1.edd374bc6a7f0p+6, 3, "123.457"},                 // near 123.4565
        {0x1.94898f605ab3bp-7, 6, "0.012346"},                // near 0.0123455
        {0x1.3fd70a3d70a3dp+3, 2, "9.99"},                    // near 9.995
        {-0x1.3fd70a3d70a3dp+3, 2, "-9.99"},
        {0x1.3ffbe76c8b439p+3, 3, "9.999"},                   // near 9.9995
        {0x1.869fffff583a5p+16, 4, "100000.0000"},            // 99999.99999: carries
        {-0x1.869fffff583a5p+16, 4, "-100000.0000"},
        {0x1.fffffca501acbp-1, 6, "1.000000"},                // 0.9999999: carries
        {0x1.fffffe5280d65p-1, 7, "0.9999999"},               // 0.99999995
        {0x1.0000000000000p+50, 0, "1125899906842624."},      // 2^50: the edge of the fast way
        {0x1.fffffffffffffp+49, 0, "1125899906842624."},
        {0x1.0000000000001p+50, 0, "1125899906842624."},
        {0x1.0624dd2f1a9fcp+40, 3, "1125899906842.624"},      // 2^50 once scaled by 10^3
        {0x1.0624dd2f1a9fbp+40, 3, "1125899906842.624"},
        {0x1.0624dd2f1a9fdp+40, 3, "1125899906842.624"},
        {0x1.0c6f7a0b5ed8dp+30, 6, "1125899906.842624"},      // by 10^6
        {0x1.0c6f7a0b5ed8cp+30, 6, "1125899906.842624"},
        {0x1.0c6f7a0b5ed8ep+30, 6, "1125899906.842624"},
        {0x1.fffffffffffffp+51, 0, "4503599627370496."},      // beyond the fast way
        {0.0, 4, "0.0000"},
        {-0.0, 4, "0.0000"},
        {-0x1.4f8b588e368f1p-15, 4, "0.0000"},                // rounds to zero: no sign
        {0x0.0000000000001p-1022, 6, "0.000000"},             // smallest subnormal
        {0x1.ad7f29abcaf48p-24, 15, "0.000000100000000"},     // 1e-7
        {0x1.999999999999ap-4, 22, "0.1000000000000000055511"},   // 0.1: the most decimals of the fast way
        {0x1.999999999999ap-4, 23, "0.10000000000000000555112"},  // and beyond
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Format_Fixed(c.value, 0, c.decimals), c.expected)
            << std::hexfloat << c.value << " with " << c.decimals << " decimals";
        // The same in a field, appended, and with the comma.
        const std::string field = Format_Fixed(c.value, 30, c.decimals);
        EXPECT_EQ(field, std::string(30 - std::strlen(c.expected), ' ') + c.expected);
        std::string appended = "x";
        Append_Fixed(appended, c.value, 0, c.decimals, Decimal_Mark::Comma);
        std::string with_comma = std::string("x") + c.expected;
        with_comma[with_comma.find('.')] = ',';
        EXPECT_EQ(appended, with_comma);
    }
}

// Where the fast way gives the digits of the fixed form, they are the exact way's; a difference is reported,
// for the first few.
void Check_Fast_Fixed_Way(double magnitude, int decimals, Fast_Way_Tally& tally, int& differences) {
    const std::size_t room = static_cast<std::size_t>(decimals) + 330;
    std::string fast(room, ' ');
    std::string exact(room, ' ');
    ++tally.tried;
    const int fast_count = Round_Fixed_Fast(magnitude, decimals, fast.data());
    if (fast_count == 0) return;
    ++tally.taken;
    const int exact_count = Round_Fixed_Exact(magnitude, decimals, exact.data());
    fast.resize(static_cast<std::size_t>(fast_count));
    exact.resize(static_cast<std::size_t>(exact_count));
    if (fast == exact) return;
    if (++differences <= 10)
        ADD_FAILURE() << std::hexfloat << magnitude << " with " << decimals << " decimals: fast " << fast
                      << ", exact " << exact;
}

// The fast way to the fixed digits declines wherever the one rounding of its scaling could change a digit;
// wherever it answers it must give the exact way's digits. Compared over a deterministic sample of random
// doubles, short decimals (whose last digits make near-ties), dyadic fractions (which make exact ties),
// half-integers scaled down by the decimals, and the edges: the limit of the fast way and its neighbours.
TEST(NumberFormat, FastFixedDigitsAreTheExactOnesWheneverTheyAreGiven) {
    Sample_Bits bits;
    Fast_Way_Tally report_forms;  // the decimals of the report's fields, at the magnitudes they are used for
    Fast_Way_Tally others;
    int differences = 0;
    const auto check = [&](double magnitude, int decimals, Fast_Way_Tally& tally) {
        Check_Fast_Fixed_Way(magnitude, decimals, tally, differences);
    };
    for (int decimals = 0; decimals <= 24; ++decimals) {
        for (int i = 0; i < 20000; ++i) {
            // Random doubles across and beyond the scales the fast way covers, and the other families.
            const Sample_Round round = Next_Sample_Round(bits, -80, 60, 6);
            for (const double value : {round.random, round.short_decimal, round.dyadic, round.any})
                check(value, decimals, others);
            // Half-integers scaled down to the decimals: ties where the scaling is exact, near-ties elsewhere.
            const double half = static_cast<double>(bits.Next() % 100000000) + 0.5;
            check(half / std::pow(10.0, decimals), decimals, others);
        }
        // The limit of the fast way once scaled, with four neighbours on either side.
        Check_With_Neighbours(0x1p50 / std::pow(10.0, decimals), [&](double value) { check(value, decimals, others); });
    }
    // The report's fixed fields: 0 decimals from 1000 to 10^9, 4 to 8 decimals below 1000.
    for (int i = 0; i < 200000; ++i) {
        check(With_Binary_Exponent(bits.Next(), bits.Between(10, 29)), 0, report_forms);
        check(With_Binary_Exponent(bits.Next(), bits.Between(-20, 9)), bits.Between(4, 8), report_forms);
    }
    EXPECT_EQ(differences, 0);
    // The sample is not vacuous: the fast way answers for nearly every value of the report's fields.
    EXPECT_GT(report_forms.taken, report_forms.tried * 99 / 100);
    EXPECT_GT(others.taken, 1000000);
}

// The powers of ten of the report's field widths come from a table; they are the values std::pow gives.
TEST(NumberFormat, PowersOfTenAreThoseOfPow) {
    for (int exponent = -30; exponent <= 30; ++exponent)
        EXPECT_EQ(Power_Of_Ten(exponent), std::pow(10.0, exponent)) << exponent;
}

TEST(NumberFormat, NonFiniteValuesNeverCrash) {
    EXPECT_EQ(Format_Fixed(std::nan(""), 6, 2), "   NaN");
    EXPECT_EQ(Format_Scientific(std::numeric_limits<double>::infinity(), 10, 2), "  Infinity");
    EXPECT_EQ(Format_Fixed(-std::numeric_limits<double>::infinity(), 5, 2), " -Inf");
}

// A run may not end in success once it wrote one; the "Not-a-Number" of a report field is written on purpose.
TEST(NumberFormat, NonFiniteValuesAreCountedForTheRun) {
    const double infinity = std::numeric_limits<double>::infinity();
    Run_Control.Non_Finite_Numbers_Formatted = 0;
    Format_Fixed(1.0e308, 12, 2);
    Format_Scientific(-1.0e-308, 12, 4);
    EXPECT_EQ(Run_Control.Non_Finite_Numbers_Formatted, 0);
    Format_Fixed(std::nan(""), 6, 2);
    Format_Scientific(-infinity, 12, 4);
    Real_Field_Text(infinity, 12, Decimal_Mark::Point);
    EXPECT_EQ(Run_Control.Non_Finite_Numbers_Formatted, 3);
    EXPECT_EQ(Real_Field_Text(std::nan(""), 14, Decimal_Mark::Point), "  Not-a-Number");
    EXPECT_EQ(Run_Control.Non_Finite_Numbers_Formatted, 3);
}

TEST(NumberFormat, IndependentOfTheProcessLocale) {
    // Whatever the C locale says, the forms use the mark they are given.
    EXPECT_EQ(Format_Fixed(1.5, 5, 2), " 1.50");
    EXPECT_EQ(Format_Fixed(1.5, 5, 2, Decimal_Mark::Comma), " 1,50");
}

}  // namespace
