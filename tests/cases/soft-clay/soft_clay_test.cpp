// An elastic steel pipe in soft clay, free and fixed head, static and cyclic loading, by the "SoftClay" model
// and by the "SoftClyJ" model with J = 0.5: every run converges, its solution is in equilibrium, and at the
// node 10 ft below the ground the secant modulus the run ended with reproduces the published soft clay curve.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "soil/py_soft_clay.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::With_Only_Load_Case;

struct Loading {
    const char* name;
    const char* options;  // the OPTIONS line(s) of the loading
    double curve_limit;   // y / y50 up to which p / pu = 0.5 (y / y50)^(1/3) holds
};
// Cyclic loading follows the static curve up to 3 y50.
const Loading Loadings[] = {{"static", "Loading STATIC", 8.0}, {"cyclic", "Loading CYCLIC\n100", 3.0}};

struct Model {
    const char* key;
    const char* layers;  // the SOIL LAYERS block
};
const Model Models[] = {
    {"SoftClay", "SOIL LAYERS\n1\n1   0.0  50.0\n50.0  500.0  0.01\n50.0  500.0  0.01\n"},
    {"SoftClyJ", "SOIL LAYERS\n1\n2   0.0  50.0\n50.0  500.0  0.01  0.5\n50.0  500.0  0.01  0.5\n"},
};

std::string Soft_Clay_Input(const Model& model, const Loading& loading) {
    const std::string input = Case_Input("soft-clay", "soft-clay-us.inp");
    return Replace_Block(Replace_Line(input, "Loading STATIC", loading.options), "SOIL LAYERS", "LOADING",
                         model.layers);
}

// The published soft clay criterion for static loading at depth z below the ground, in lb and in:
// pu = min((3 + gamma' z / c + J z / b) c b, 9 c b), y50 = 2.5 eps50 b, p = 0.5 pu (y / y50)^(1/3).
struct Matlock_Curve {
    double pu = 0.0;
    double y50 = 0.0;
    double P(double y) const { return 0.5 * pu * std::cbrt(y / y50); }
};
Matlock_Curve Published_Soft_Clay(double c_psf, double gamma_pcf, double eps50, double b, double J, double z_ft) {
    const double c = c_psf / 144.0, gamma = gamma_pcf / 1728.0, z = 12.0 * z_ft;
    return {std::fmin((3.0 + gamma * z / c + J * z / b) * c * b, 9.0 * c * b), 2.5 * eps50 * b};
}

TEST(PublishedSoftClay, TenFeetDownGivesTheHandValues) {
    // c = 500 psf, gamma' = 50 pcf, eps50 = 0.01, b = 24 in, J = 0.5, z = 10 ft: Np = 3 + 1 + 2.5 = 6.5,
    // pu = 6.5 x 500 psf x 2 ft = 6500 lb/ft, y50 = 0.6 in.
    const Matlock_Curve curve = Published_Soft_Clay(500.0, 50.0, 0.01, 24.0, 0.5, 10.0);
    EXPECT_NEAR(curve.pu, 6500.0 / 12.0, 1e-9);
    EXPECT_NEAR(curve.y50, 0.6, 1e-12);
    EXPECT_NEAR(curve.P(8.0 * 0.6), curve.pu, 1e-9);
}

class SoftClayCase : public case_test::Case_Run_Test {};

TEST_F(SoftClayCase, TheUserFileConverges) {
    const auto run = test_support::Run_Input(Case_Input("soft-clay", "soft-clay-us.inp"));
    EXPECT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(test_support::Count_Occurrences(run.messages, "The convergence criteria have been met for load case"), 2);
}

TEST_F(SoftClayCase, EveryRunConvergesInEquilibriumOnThePublishedCurve) {
    const Matlock_Curve curve = Published_Soft_Clay(500.0, 50.0, 0.01, 24.0, 0.5, 10.0);
    const int loading_types[] = {Loading_Shear_And_Moment, Loading_Shear_And_Slope};
    for (const Model& model : Models) {
        double free_head_deflection[2] = {};
        for (int l = 0; l < 2; ++l) {
            const Loading& loading = Loadings[l];
            for (int j = 1; j <= 2; ++j) {
                const std::string what =
                    std::string(model.key) + " " + loading.name + " load case " + std::to_string(j);
                const auto run = test_support::Run_Input(With_Only_Load_Case(Soft_Clay_Input(model, loading), j));
                ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
                ASSERT_TRUE(
                    test_support::Contains(run.messages, "The convergence criteria have been met for load case 1"))
                    << what;
                const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
                case_test::Expect_Equilibrium(solved, loading_types[j - 1], what);
                if (j == 1) free_head_deflection[l] = solved.head_deflection;

                // The run's modulus at 10 ft was computed from the deflection of the pass before the last, which
                // differs from the last by at most the convergence tolerance; on p ~ y^(1/3) that moves Es y
                // from p(y) by less than tolerance / |y| relatively.
                const int node = case_test::Node_At_Depth(120.0);
                ASSERT_GT(node, 0);
                const double y = std::fabs(Pile_Nodes.Y(node));
                ASSERT_GT(y / curve.y50, 1e-3) << what;
                ASSERT_LT(y / curve.y50, loading.curve_limit) << what;
                const double margin = Program_Options.ConvergenceTolerance / y + 1e-12;
                EXPECT_NEAR(Pile_Nodes.Es(node) * y, curve.P(y), margin * curve.P(y)) << what;
            }
        }
        // The free head moves beyond 3 y50 near the ground, where the cyclic curve lies below the static one.
        EXPECT_GT(free_head_deflection[1], 1.05 * free_head_deflection[0]) << model.key;
    }
}

// A clay without effective weight keeps its strength: with c = 10 psi, gamma' = 0, b = 12 in and J = 0.5,
// pu = (3 + 0.5 z / 12 in) x 10 psi x 12 in grows from 360 lb/in at the ground to the deep limit 9 c b =
// 1,080 lb/in at 144 in. Such a layer (c = 500 psf) is read and the pile in it converges on the published curve.
TEST_F(SoftClayCase, AWeightlessClayRunsOnItsStrength) {
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(10.0, 0.0, 0.0, 12.0, 0.5, 1.0), 360.0, 1e-9);
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(10.0, 0.0, 72.0, 12.0, 0.5, 1.0), 720.0, 1e-9);
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(10.0, 0.0, 144.0, 12.0, 0.5, 1.0), 1080.0, 1e-9);
    EXPECT_NEAR(Soft_Clay_Ultimate_Resistance(10.0, 0.0, 200.0, 12.0, 0.5, 1.0), 1080.0, 1e-9);
    EXPECT_NEAR(Published_Soft_Clay(1440.0, 0.0, 0.01, 12.0, 0.5, 12.0).pu, 1080.0, 1e-9);

    const Matlock_Curve curve = Published_Soft_Clay(500.0, 0.0, 0.01, 24.0, 0.5, 10.0);
    const std::string layers = "SOIL LAYERS\n1\n1   0.0  50.0\n0.0  500.0  0.01\n0.0  500.0  0.01\n";
    const std::string input = Replace_Block(Case_Input("soft-clay", "soft-clay-us.inp"), "SOIL LAYERS", "LOADING", layers);
    const auto run = test_support::Run_Input(With_Only_Load_Case(input, 1));
    ASSERT_EQ(run.status, 0) << run.report;
    case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), Loading_Shear_And_Moment, "weightless clay");
    const int node = case_test::Node_At_Depth(120.0);
    ASSERT_GT(node, 0);
    const double y = std::fabs(Pile_Nodes.Y(node));
    ASSERT_GT(y / curve.y50, 1e-3);
    ASSERT_LT(y / curve.y50, 8.0);
    const double margin = Program_Options.ConvergenceTolerance / y + 1e-12;
    EXPECT_NEAR(Pile_Nodes.Es(node) * y, curve.P(y), margin * curve.P(y));
}

}  // namespace
