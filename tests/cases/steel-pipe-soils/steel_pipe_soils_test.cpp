// An elastic steel pipe pile (60 ft, 24 in x 0.5 in, 40 kips shear with 100 kips axial thrust) in one soil at a
// time: the user's file in API sand, and the same pile in Reese sand, stiff clay with and without free water
// and loess, static and cyclic. Every run converges (with the warning its soil calls for), its solution is in
// equilibrium, the same pile given in SI units gives the same solution, and in API sand the run lies on the
// published curve.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "cases/case_support.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Solved_Pile;

constexpr const char* Folder = "steel-pipe-soils";
// SI lengths and forces of the US customary results: inches to metres, inch-pounds to kN-m.
constexpr double Metres_Per_Inch = 0.0254;
constexpr double Kilonewton_Metres_Per_Inch_Pound = 0.0254 * 4.4482216152605e-3;

struct Soil {
    const char* key;
    int code;
    const char* us_values;  // the layer's top and bottom value line
    const char* si_values;  // the same soil in SI units, converted exactly
    int32_t status;         // of a converged run: 0, or the code of the one warning the soil calls for
};
const Soil Soils[] = {
    {"API Sand", 7, "60.0  35.0  60.0", "9.4252478  35.0  16286.828", 0},
    // The default k outside the friction angles of its chart.
    {"API Sand", 7, "60.0  25.0  0.0", "9.4252478  25.0  0.0", -3030},
    {"Sand    ", 6, "60.0  35.0  60.0", "9.4252478  35.0  16286.828", 0},
    // A friction angle below 20 degrees.
    {"Sand    ", 6, "60.0  18.0  60.0", "9.4252478  18.0  16286.828", -302},
    {"StfClyBW", 3, "60.0  2000.0  0.005  1000.0", "9.4252478  95.760518  0.005  271447.14", 0},
    {"StfClyAW", 4, "115.0  2000.0  0.005", "18.065058  95.760518  0.005", 0},
    {"StfClyAK", 5, "115.0  2000.0  0.005  1000.0", "18.065058  95.760518  0.005  271447.14", 0},
    {"KS Loess", 14, "95.0  400.0", "14.923309  2757.9029", 0},
};

struct Units {
    const char* file;
    const char* pile_length;
    bool si;
};
const Units US = {"steel-pipe-api-sand-us.inp", "60.0", false};
const Units SI = {"steel-pipe-api-sand-si.inp", "18.288", true};

struct Loading {
    const char* name;
    const char* options;
};
const Loading Loadings[] = {{"static", "Loading STATIC"}, {"cyclic", "Loading CYCLIC\n10"}};

std::string Pile_In_Soil(const Units& units, const Soil& soil, const Loading& loading) {
    const std::string values = units.si ? soil.si_values : soil.us_values;
    const std::string layers = "SOIL LAYERS\n1\n" + std::to_string(soil.code) + "   0.0  " + units.pile_length + "\n" +
                               values + "\n" + values + "\n";
    return Replace_Block(Replace_Line(Case_Input(Folder, units.file), "Loading STATIC", loading.options),
                         "SOIL LAYERS", "LOADING", layers);
}

class SteelPipeCase : public case_test::Case_Run_Test {
protected:
    // Runs the input, expects a converged case with the given status and a solution in equilibrium.
    Solved_Pile Run_Converged(const std::string& input, int32_t status, const std::string& what) {
        const auto run = test_support::Run_Input(input);
        EXPECT_EQ(run.status, status) << what << "\n" << run.messages;
        EXPECT_TRUE(test_support::Contains(run.messages, "The convergence criteria have been met for load case 1"))
            << what;
        const Solved_Pile solved = case_test::Evaluate_Solution();
        case_test::Expect_Equilibrium(solved, Loading_Shear_And_Moment, what);
        return solved;
    }
};

TEST_F(SteelPipeCase, TheUserFilesConvergeInEquilibrium) {
    for (const Units& units : {US, SI}) Run_Converged(Case_Input(Folder, units.file), 0, units.file);
}

TEST_F(SteelPipeCase, EverySoilConvergesInEquilibriumAndAlikeInSIUnits) {
    for (const Soil& soil : Soils) {
        for (const Loading& loading : Loadings) {
            const std::string what = std::string(soil.key) + " " + soil.us_values + " " + loading.name;
            const Solved_Pile us = Run_Converged(Pile_In_Soil(US, soil, loading), soil.status, what + " US");
            const Solved_Pile si = Run_Converged(Pile_In_Soil(SI, soil, loading), soil.status, what + " SI");
            // The two runs may stop one pass apart, each within its tolerance of the solution (1E-5 in, 2.54E-7 m).
            const double y = us.head_deflection * Metres_Per_Inch;
            EXPECT_NEAR(si.head_deflection, y, 2.0 * 2.54e-7 + 1e-6 * std::fabs(y)) << what;
            const double m = us.largest_moment * Kilonewton_Metres_Per_Inch_Pound;
            EXPECT_NEAR(si.largest_moment, m, 1e-5 * std::fabs(m)) << what;
        }
    }
}

// Every call of LGO stands on its own input: a static run counts one load cycle, also after a cyclic run (whose
// count would otherwise lower the loess resistance of the static run).
TEST_F(SteelPipeCase, StaticRunAfterACyclicRunCountsOneCycle) {
    const Soil& loess = Soils[7];
    ASSERT_EQ(std::string(loess.key), "KS Loess");
    const std::string static_input = Pile_In_Soil(US, loess, Loadings[0]);
    const double first = Run_Converged(static_input, 0, "static").head_deflection;
    const double cyclic = Run_Converged(Pile_In_Soil(US, loess, Loadings[1]), 0, "cyclic").head_deflection;
    EXPECT_GT(cyclic, 1.05 * first);
    EXPECT_EQ(Run_Converged(static_input, 0, "static after cyclic").head_deflection, first);
}

// The published API sand curve for a friction angle of 35 degrees, in lb and in: C1 = 2.970448,
// C2 = 3.419182, C3 = 53.7935 (the chart reads about 3.0, 3.4 and 56); pus = (C1 z + C2 b) gamma' z,
// pud = C3 b gamma' z, pu the smaller; A = 0.9 cyclic, max(3 - 0.8 z / b, 0.9) static; p = A pu tanh(k z y / (A pu)).
double Published_Api_Sand_P(double y, double z, double b, double gamma, double k, bool cyclic) {
    const double pus = (2.970448 * z + 3.419182 * b) * gamma * z;
    const double pud = 53.7935 * b * gamma * z;
    const double pu = std::fmin(pus, pud);
    const double A = cyclic ? 0.9 : std::fmax(3.0 - 0.8 * z / b, 0.9);
    return A * pu * std::tanh(k * z * y / (A * pu));
}

TEST_F(SteelPipeCase, ApiSandThreeFeetDownLiesOnThePublishedCurve) {
    // At z = 36 in: gamma' z = 60 / 1728 x 36 = 1.25 lb/in^2, pus = (106.9361 + 82.0604) x 1.25 = 236.2456 lb/in
    // (pud = 1613.8 lb/in), A = 1.8 static, 0.9 cyclic; k z = 60 x 36 = 2160 lb/in^2.
    EXPECT_NEAR(Published_Api_Sand_P(1e3, 36.0, 24.0, 60.0 / 1728.0, 60.0, false), 1.8 * 236.2456, 1e-3);
    for (const Loading& loading : Loadings) {
        const bool cyclic = std::string(loading.name) == "cyclic";
        Run_Converged(Pile_In_Soil(US, Soils[0], loading), 0, loading.name);
        const int node = case_test::Node_At_Depth(36.0);
        ASSERT_GT(node, 0);
        const double y = std::fabs(Pile_Nodes.Y(node));
        const double p = Published_Api_Sand_P(y, 36.0, 24.0, 60.0 / 1728.0, 60.0, cyclic);
        // On the curve's nonlinear part, not its initial line.
        ASSERT_GT(2160.0 * y, 1.2 * p) << loading.name;
        // The modulus was computed from the deflection of the pass before the last, at most the convergence
        // tolerance away; on a curve whose slope falls with y that moves Es y by less than tolerance / y.
        const double margin = Program_Options.ConvergenceTolerance / y + 1e-12;
        EXPECT_NEAR(Pile_Nodes.Es(node) * y, p, margin * p) << loading.name;
    }
}

}  // namespace
