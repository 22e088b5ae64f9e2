// Inputs that once found a fault (tests/fuzz/regressions), each run as it was found, with the behaviour it must
// show now. An input there is in the fuzz target's form: the first byte chooses the decimal mark (odd: comma).

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "support/test_support.h"

namespace {

using test_support::Contains;
using test_support::Expect_Same_Run;
using test_support::First_Difference;
using test_support::Run_Result;
using test_support::Without_Clock;

struct Regression_Input {
    std::string text;
    int32_t decimal_mode = 1;
};

Regression_Input Regression(const std::string& name) {
    const std::string bytes = test_support::Read_File(std::string(RAMLO_SOURCE_DIR) + "/tests/fuzz/regressions/" + name);
    if (bytes.empty()) throw std::runtime_error("no regression input " + name);
    return {bytes.substr(1), (static_cast<unsigned char>(bytes[0]) & 1) ? 2 : 1};
}

Run_Result Run_Regression(const std::string& name) {
    const Regression_Input input = Regression(name);
    return test_support::Run_Input(input.text, input.decimal_mode);
}

std::string Example_Input() {
    return test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layered-us.inp");
}

bool Success_Or_Warning(int32_t status) { return status <= 0 && status != -500; }

// The text with the one occurrence of `part` replaced.
std::string With(std::string text, const std::string& part, const std::string& replacement) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos || text.find(part, at + 1) != std::string::npos)
        throw std::runtime_error("\"" + part + "\" is not in the text exactly once");
    return text.replace(at, part.size(), replacement);
}

// The text without the lines that hold `part`.
std::string Without_Lines_Holding(const std::string& text, const std::string& part) {
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (!Contains(line, part)) kept += line + '\n';
    return kept;
}

TEST(FuzzRegressions, InputMistakesEndWithAnInputErrorThatNamesThem) {
    struct Case {
        const char* input;
        int32_t status;
        const char* named;
    };
    const Case cases[] = {
        {"internal-error-999-overlapping-soil-layers", 139, "Soil layer 2 does not end below soil layer 1."},
        {"nan-success-sand-py-curve-below-negative-unit-weight", 141,
         "The effective unit weight at the top of soil layer 1 (SoftClay) is -100.000 kN/m3."},
        {"nonfinite-warning-status-sand-friction-angle-90", 138,
         "The friction angle at the top of soil layer 1 is 90.000 degrees."},
        {"nonfinite-py-curve-weak-rock-modulus-zero-status-minus500", 159,
         "The initial rock modulus at the top of soil layer 1 (WeakRock) is 0.000 psi."},
        {"nonfinite-py-curve-vuggy-limestone-strength-zero-status-minus500", 161,
         "The uniaxial compressive strength at the top of soil layer 1 (Vuggy LS) is 0.000 psi."},
        {"piedmont-test-type-5-no-input-error-status-minus500", 193,
         "The field test type 5 is not known or is not supported. Soil layer 1 (Piedmont) needs one of"},
        {"nonfinite-results-section-length-zero-status-minus500", 164, "The length of pile section 1 is 0.000."},
        {"pushover-zero-points-empty-table-status-0", 192, "The number of pushover points is 0, which is less than 1."},
        // Sections that cannot exist, and a rock value beyond its scale, before any number is computed from them.
        {"concrete-strength-zero-status-0", 146, "Section 1 has a concrete compressive strength f'c of 0.000 psi."},
        {"nonfinite-report-concrete-strength-negative-status-minus500", 146, "f'c of -1.000 psi."},
        {"confined-concrete-negative-strength-spacing-0.01in", 133,
         "a spacing of 0.010 in holds 1 bar(s) of 0.500 in diameter."},
        {"ubsan-signed-overflow-confined-bars-per-spacing-2147483647", 133,
         "a spacing of 3.000 in holds 2147483647 bar(s) of 0.500 in diameter."},
        {"ubsan-signed-overflow-confined-legs-2147483647", 133,
         "2147483647 and 3 legs of 0.500 in across a core of 14.500 in by 14.500 in."},
        {"ubsan-signed-overflow-rect-bundles-along-width-2147483647", 192,
         "The number of bundle positions along the width of a rectangular layout is 2147483647"},
        {"core-pipe-larger-than-casing-status-0", 145,
         "The pipe core of section 1 has an outside diameter of 40.000 in,"},
        {"h-pile-web-wider-than-flange-status-0", 145,
         "The H shape of section 1 has a web thickness of 20.000 in, more than its flange width of 14.585 in."},
        {"manual-bar-outside-section-status-0", 145,
         "Bar 1 of section 1 (diameter 1.128 in) lies outside the concrete of the section:"},
        {"rebar-cage-offset-puts-bars-outside-shaft-status-0", 145,
         "its centre, at x = 14.436 in, y = 20.000 in after the cage offset of 20.000 in,"},
        {"strands-inside-void-status-0", 145,
         "Strand 1 of section 1 (diameter 0.500 in) lies in the void of the pile, of diameter 34.000 in:"},
        {"bars-inside-void-core-status-0", 145,
         "Bar 1 of section 1 (diameter 1.128 in) lies in the void of the pipe core, of inside diameter 29.000 in:"},
        {"four-bars-at-one-point-status-0", 145,
         "Bars 1 and 2 of section 1 (diameters 1.128 in and 1.128 in) overlap:"},
        {"h-shape-zero-flange-thickness-status-0", 145,
         "The H shape of section 1 has a flange thickness of 0.000 in and a web thickness of 0.505 in;"},
        {"strain-hardening-ultimate-below-yield-status-0", 146,
         "Section 1 has a ratio of ultimate to yield stress of its bars of 0.000."},
        {"elastic-modulus-zero-runtime-error-28", 146, "Section 1 has an elastic modulus of its steel of 0.000 psi."},
        {"negative-prestress-runtime-error-9", 146, "Section 1 has an initial prestress of -247860.000 lbs."},
        {"nonfinite-report-shaft-diameter-1e308-status-minus500", 157,
         "The value 1.0000+308 in the data of section 1 is larger in magnitude than 1.0E+30,"},
        {"tensile-strength-override-ignored", 157, "The value 1.0000+308 in the data of section 1"},
        {"user-curvature-decreasing-accepted-status-0", 147,
         "the moment rises from 1.0000E+06 to 1.0000E+07"},
        {"massive-rock-gsi-negative-accepted-status-0", 158,
         "The Geological Strength Index GSI of massive-rock layer 1 is -10.000."},
        {"no-load-case-ends-normally-status-0", 106,
         "Problem:  The input has no pile-head load case (no LOADING block, or a LOADING block of 0 load cases),"},
        // Values whose products overflowed in the curves and the factored loads, refused before the analysis.
        {"nonfinite-report-hybrid-liquefied-strain-1e308", 174,
         "The value 1.0000+308 in the top line of soil layer 1 (HyLiqSnd) is larger in magnitude than 1.0E+30,"},
        {"nonfinite-report-lrfd-distributed-load-1e308", 174,
         "The value 1.0000+308 in point 1 of the distributed load of LRFD load 1 is larger in magnitude than"},
        {"nonfinite-report-user-py-first-p-1e308", 174,
         "The value 1.0000+308 in point 1 of the user p-y curve at the top of soil layer 12 is larger in"},
        {"max-deflection-limit-1e308-status-0", 174,
         "The value 1.0000+308 in the value line of MaxDeflectionLimit is larger in magnitude than 1.0E+30,"},
        {"pushover-thrust-1e308-status-0", 174,
         "The value -1.0000+308 in the axial thrust line of the PILE PUSHOVER ANALYSIS DATA block is larger in"},
        {"soil-movement-1e308-status-0", 174,
         "The value 1.0000+308 in point 1 of soil movement profile 0 of the SOIL MOVEMENTS block is larger in"},
    };
    for (const Case& c : cases) {
        const Run_Result run = Run_Regression(c.input);
        EXPECT_EQ(run.status, c.status) << c.input;
        EXPECT_TRUE(Contains(run.report, c.named)) << c.input << "\n" << run.report;
        EXPECT_TRUE(Contains(run.messages, c.named)) << c.input;
        for (const char* non_finite : {"Infinity", "NaN", "Not-a-Number"})
            EXPECT_FALSE(Contains(run.report, non_finite) || Contains(run.plot, non_finite)) << c.input;
    }
}

TEST(FuzzRegressions, ResultsThatAreNotFiniteAreNeverASuccess) {
    const Run_Result run = Run_Regression("inf-success-pile-head-moment-dbl-max");
    EXPECT_FALSE(Success_Or_Warning(run.status)) << run.status;
}

TEST(FuzzRegressions, ASolutionBeyondTheDeflectionLimitIsNoSolution) {
    const Run_Result run = Run_Regression("success-1e10-inch-deflection-zero-soil-stiffness");
    EXPECT_EQ(run.status, -500);
    EXPECT_TRUE(Contains(run.report, "Runtime Error No. 9")) << run.report;
    EXPECT_TRUE(Contains(run.report, "The computed deflection is larger than the specified deflection")) << run.report;
}

TEST(FuzzRegressions, AThrustAboveTheBucklingLoadIsNoSolutionThatNamesTheThrust) {
    const Run_Result run = Run_Regression("success-axial-thrust-above-buckling-load");
    EXPECT_EQ(run.status, -500);
    EXPECT_TRUE(Contains(run.report, "**** Runtime Error No. 18 ****")) << run.report;
    EXPECT_TRUE(Contains(run.report, "Problem:  The axial thrust of 1.0000E+09 lbs is above the buckling load"))
        << run.report;
}

// The example's pipe (EI = 29,000 ksi x 2549.35 in4) in an elastic subgrade of 100 pci (k = 2400 lb/in2 on its
// 24 in) buckles at sqrt(k EI) = 1.332e7 lb, the load at which a free end of a long pile on a subgrade buckles:
// the tip is free whatever holds the head. Below that load every head condition solves; above it none does.
TEST(ThrustAboveBuckling, ALongPileSolvesBelowTheSquareRootOfKTimesEIAndNotAbove) {
    const double critical = std::sqrt(2400.0 * 29.0e6 * 2549.35);
    const std::string input = Regression("success-axial-thrust-above-buckling-load").text;
    const char* const heads[] = {"1  1  15000.0  0.0", "1  2  15000.0  0.0", "1  3  15000.0  1.0e10",
                                 "1  4  0.5  0.0", "1  5  0.5  0.0"};
    for (const char* head : heads) {
        for (const double ratio : {0.9, 1.1}) {
            const std::string load = std::string(head) + "  " + std::to_string(ratio * critical) + "  1";
            const Run_Result run = test_support::Run_Input(With(input, "1  1  15000.0  0.0  1e9  1", load));
            if (ratio < 1.0) {
                EXPECT_EQ(run.status, 0) << load;
                EXPECT_FALSE(Contains(run.report, "Runtime Error No. 18")) << load;
            } else {
                EXPECT_EQ(run.status, -500) << load;
                EXPECT_TRUE(Contains(run.report, "Runtime Error No. 18")) << load;
            }
        }
    }
}

// An interval beyond the node count prints the head node alone, as an interval of the node count (101) does.
TEST(FuzzRegressions, APrintIncrementOfTheLargestIntegerPrintsTheHeadNodeAlone) {
    const Regression_Input input = Regression("ubsan-signed-overflow-print-increment-2147483647");
    const Run_Result largest = test_support::Run_Input(input.text);
    const Run_Result node_count = test_support::Run_Input(With(input.text, "\n2147483647\n", "\n101\n"));
    EXPECT_EQ(largest.status, 0);
    EXPECT_EQ(node_count.status, 0);
    const std::string echo_line = "Printing Increment";
    EXPECT_EQ(First_Difference(Without_Lines_Holding(Without_Clock(largest.report), echo_line),
                               Without_Lines_Holding(Without_Clock(node_count.report), echo_line)),
              "");
}

TEST(FuzzRegressions, TwentyThousandSectionsBlocksReadInAMoment) {
    const auto start = std::chrono::steady_clock::now();
    const Run_Result run = Run_Regression("slow-20000-sections-blocks");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // A pile without sections has no end points.
    EXPECT_EQ(run.status, 117);
    EXPECT_LT(seconds, 3.0);
}

// A call that ends with an input error leaves nothing that changes what the next file means.
TEST(FuzzRegressions, ACallThatEndedWithAnInputErrorChangesNothingForTheNext) {
    struct Case {
        const char* first_call;
        const char* second_call;  // nullptr: the example
    };
    const Case cases[] = {
        {"state-leak-computeeionly-first-call", nullptr},
        {"state-leak-batter-first-call", nullptr},
        {"ubsan-print-increment-via-state-leak-call1", "ubsan-print-increment-via-state-leak-call2"},
    };
    for (const Case& c : cases) {
        const std::string second = c.second_call ? Regression(c.second_call).text : Example_Input();
        const Run_Result alone = test_support::Run_Input(second);
        const Run_Result first = Run_Regression(c.first_call);
        EXPECT_GT(first.status, 100) << c.first_call;
        Expect_Same_Run(test_support::Run_Input(second), alone, c.first_call);
    }
}

}  // namespace
