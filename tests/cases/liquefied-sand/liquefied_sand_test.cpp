// A steel pipe pile (60 ft, 24 in x 0.5 in, 45 kips shear with 100 kips axial thrust) through liquefied sand:
// the example in SI units and its copy in feet and pounds, with a layer of each liquefied sand model between
// sand layers, and the same pile in cemented c-phi soil, static and cyclic. Every run converges in equilibrium,
// the two unit systems give the same solution, the nodes lie on the published curves, and the printed curves of
// both liquefied sand models follow the load cases' report.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "support/test_support.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Solved_Pile;
using case_test::With_Only_Load_Case;

constexpr const char* Folder = "liquefied-sand";
constexpr double Metres_Per_Inch = 0.0254;
constexpr double Kilonewton_Metres_Per_Inch_Pound = 0.0254 * 4.4482216152605e-3;

std::string Example_Si() {
    return test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/pile-in-liquefied-sand-si.inp");
}
std::string Copy_Us() { return Case_Input(Folder, "liquefied-sand-us.inp"); }
// Nodes every 6 in (0.1524 m).
std::string With_120_Increments(const std::string& input) {
    return Replace_Block(input, "NumberPileIncrements", "IterationsLimit", "NumberPileIncrements\n120\n");
}

class LiquefiedSandCase : public case_test::Case_Run_Test {
protected:
    // Runs the input, expects a converged case and a solution in equilibrium.
    Solved_Pile Run_Converged(const std::string& input, int loading_type, const std::string& what) {
        const auto run = test_support::Run_Input(input);
        EXPECT_EQ(run.status, 0) << what << "\n" << run.messages;
        EXPECT_TRUE(test_support::Contains(run.messages, "The convergence criteria have been met for load case 1"))
            << what;
        const Solved_Pile solved = case_test::Evaluate_Solution();
        case_test::Expect_Equilibrium(solved, loading_type, what);
        return solved;
    }
    // The US customary and SI runs of one load case; the two may stop one pass apart, each within its tolerance
    // of the solution (1E-5 in, 2.54E-7 m).
    void Expect_Alike(const std::string& us_input, const std::string& si_input, const std::string& what) {
        for (int j = 1; j <= 2; ++j) {
            const int loading_type = j == 1 ? Loading_Shear_And_Moment : Loading_Shear_And_Slope;
            const std::string case_what = what + " load case " + std::to_string(j);
            const Solved_Pile us = Run_Converged(With_Only_Load_Case(us_input, j), loading_type, case_what + " US");
            const Solved_Pile si = Run_Converged(With_Only_Load_Case(si_input, j), loading_type, case_what + " SI");
            const double y = us.head_deflection * Metres_Per_Inch;
            EXPECT_NEAR(si.head_deflection, y, 2.0 * 2.54e-7 + 1e-6 * std::fabs(y)) << case_what;
            const double m = us.largest_moment * Kilonewton_Metres_Per_Inch_Pound;
            EXPECT_NEAR(si.largest_moment, m, 1e-5 * std::fabs(m)) << case_what;
        }
    }
};

TEST_F(LiquefiedSandCase, TheExampleAndItsUsCopyConvergeAlikeInEquilibrium) {
    Expect_Alike(Copy_Us(), Example_Si(), "liquefied sand");
}

TEST_F(LiquefiedSandCase, TheExampleReportsThePrintedCurvesOfBothModels) {
    const auto run = test_support::Run_Input(Example_Si());
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(test_support::Contains(run.report, "p-y Curve Computed Using Liquefied Sand Criteria"));
    EXPECT_TRUE(test_support::Contains(run.report, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand"));
    // 9 m down the blowcount of 12 gives a residual curve that crosses the dilative curve twice.
    EXPECT_TRUE(test_support::Contains(run.report, "NOTE: The dilative and residual stress curves used to compute"));
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 7:  p-y curve depth in liquefied sand"), 1);
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 7:  p-y curve depth for hybrid model"), 1);
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "): y(m), p(kN/m), hybrid model for liquefied sand"), 17);
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "): y(m),  p(kN/m),  for liquefied sand"), 17);
}

// The published liquefied sand curve at 10 ft, in lb and in: the average unit weight above is 86 pcf, so the
// normalized depth is 3.048 m x 86 x 0.157087 / 10 = 4.1177 m; Pd = 3.81 ln(0.6096) + 5.6 = 3.71423.
double Published_Liquefied_Sand_P(double y_in) {
    const double z = 3.048 * 86.0 * 0.15708746 / 10.0;
    const double A = 3e-7 * std::pow(z + 1.0, 6.05);
    const double B = 2.8 * std::pow(z + 1.0, 0.11);
    const double C = 2.85 * std::pow(z + 1.0, -0.41);
    const double Pd = 3.81 * std::log(0.6096) + 5.6;
    const double p_kn_m = std::fmin(Pd * A * std::pow(B * 25.4 * y_in, C), 15.0 * Pd);
    return p_kn_m * 5.710147152;
}

TEST_F(LiquefiedSandCase, TenFeetDownTheNodeLiesOnThePublishedCurve) {
    Run_Converged(With_Only_Load_Case(With_120_Increments(Copy_Us()), 1), Loading_Shear_And_Moment, "free head");
    const int node = case_test::Node_At_Depth(120.0);
    ASSERT_GT(node, 0);
    const double y = std::fabs(Pile_Nodes.Y(node));
    ASSERT_GT(y, 0.01);
    const double p = Published_Liquefied_Sand_P(y);
    // The modulus was computed from the deflection of the pass before the last, at most the convergence
    // tolerance away; on p ~ y^C, C < 2, that moves Es y by less than 2 tolerance / y relatively.
    const double margin = 2.0 * Program_Options.ConvergenceTolerance / y + 1e-12;
    EXPECT_NEAR(Pile_Nodes.Es(node) * y, p, margin * p);
}

// The pile in cemented c-phi soil: c = 720 psf, phi = 32 degrees, gamma' = 51.84 pcf, no k (the default, 310 pci
// static), nodes every 6 in; the printed curves at the example's depths.
std::string In_Cemented_Silt(bool si, bool cyclic) {
    const std::string layers = si ? "SOIL LAYERS\n1\n15   0.0  18.288\n8.1434141  34.473786  32.0  0.0  0.0\n"
                                    "8.1434141  34.473786  32.0  0.0  0.0\n"
                                  : "SOIL LAYERS\n1\n15   0.0  60.0\n51.84  720.0  32.0  0.0  0.0\n"
                                    "51.84  720.0  32.0  0.0  0.0\n";
    std::string input = Replace_Block(si ? Example_Si() : Copy_Us(), "SOIL LAYERS", "LOADING", layers);
    input = With_120_Increments(input);
    if (cyclic) input = Replace_Line(input, "Loading STATIC", "Loading CYCLIC\n10");
    return input;
}

TEST_F(LiquefiedSandCase, CementedSiltConvergesAlikeInEquilibriumStaticAndCyclic) {
    for (bool cyclic : {false, true})
        Expect_Alike(In_Cemented_Silt(false, cyclic), In_Cemented_Silt(true, cyclic),
                     cyclic ? "cemented silt cyclic" : "cemented silt static");
}

// The hand-computed curve 4 ft down (lb and in): kx = 14880, the parabola S y^(1/n) from yk = 0.0121947 to
// ym = 0.4 (S = 1377.74848, n = 2.1738275), the line from Pm = 903.879 falling by 1039.50184 per inch to
// Pu = 384.128 at yu = 0.9.
double Hand_Cemented_Silt_P(double y) {
    if (y < 0.0121947) return 14880.0 * y;
    if (y <= 0.4) return 1377.74848 * std::pow(y, 1.0 / 2.1738275);
    if (y <= 0.9) return 903.879 - 1039.50184 * (y - 0.4);
    return 384.128;
}

TEST_F(LiquefiedSandCase, CementedSiltFourFeetDownLiesOnTheHandComputedCurve) {
    Run_Converged(With_Only_Load_Case(In_Cemented_Silt(false, false), 1), Loading_Shear_And_Moment, "free head");
    const int node = case_test::Node_At_Depth(48.0);
    ASSERT_GT(node, 0);
    const double y = std::fabs(Pile_Nodes.Y(node));
    ASSERT_GT(y, 0.0121947);
    const double p = Hand_Cemented_Silt_P(y);
    const double margin = Program_Options.ConvergenceTolerance / y + 1e-6;
    EXPECT_NEAR(Pile_Nodes.Es(node) * y, p, margin * p) << y;
}

}  // namespace
