// A long elastic pipe pile in an "Elast SG" soil of constant modulus, once in US customary and once in SI
// units, under one load case of each Loading Type, against the closed-form solution of a long pile on a
// Winkler foundation.
//
// How the input modulus becomes the Winkler k: the elastic subgrade p-y curve is the straight line
// p = Esg b y, so its secant modulus is Es = Esg b at every deflection (without group multipliers). Esg is given
// in pci (lb/in^3) or kN/m^3, which are already the internal units: k = Esg b in lb/in^2 or kN/m^2.
//   US: Esg = 100 pci, b = 24 in:        k = 2400 lb/in^2;  EI = 29e6 psi x 2549.35 in^4.
//   SI: Esg = 27000 kN/m^3, b = 0.61 m:  k = 16470 kN/m^2;  EI = 2e8 kPa x 1.063255e-3 m^4.
// Both piles have beta L of about 9.1 and beta h of about 0.046 (200 increments).
//
// The same piles carry the group-action multipliers (group-effect-us.inp, 60 ft, 100 increments) and a uniform
// distributed load of each load case (distributed-load-all-si.inp, "UseDistributedLoading ALL", 100 increments).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "base/pi_value.h"
#include "cases/case_support.h"
#include "state/load_case_results.h"
#include "state/pile_nodes.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Line;
using case_test::Evaluate_Solution;
using case_test::Solved_Pile;
using case_test::With_Only_Load_Case;

constexpr double Pi = Pi_Value;

// A long pile on a Winkler foundation without axial load: y = exp(-u) (A cos u + B sin u), u = beta x, and
// with EI = k / (4 beta^4) the moment M = EI y'' = k / (2 beta^2) exp(-u) (A sin u - B cos u); so A = y(0) and
// B = -2 beta^2 M(0) / k.
struct Winkler_Head {
    double deflection = 0.0;
    double moment = 0.0;
    double shear = 0.0;
};

// The published head values of each Loading Type (types 2 and 5 with a slope of 0, type 4 with a moment of 0).
Winkler_Head Published_Head(int loading_type, double c1, double c2, double k, double beta) {
    switch (loading_type) {
        case 1: return {2 * c1 * beta / k + 2 * c2 * beta * beta / k, c2, c1};
        case 2: return {c1 * beta / k, -c1 / (2 * beta), c1};
        case 3: {
            const double m = -2 * c2 * c1 * beta * beta / (k + 4 * c2 * beta * beta * beta);
            return {2 * c1 * beta / k + 2 * m * beta * beta / k, m, c1};
        }
        case 4: return {c1, 0.0, k * c1 / (2 * beta)};
        default: return {c1, -k * c1 / (2 * beta * beta), k * c1 / beta};
    }
}

// The moment of largest magnitude along the pile: at the head or where dM/du = 0, that is where
// (A + B) cos u + (B - A) sin u = 0; beyond the first two such points the moment has decayed by exp(-pi).
double Largest_Winkler_Moment(const Winkler_Head& head, double k, double beta) {
    const double a = head.deflection, b = -2 * beta * beta * head.moment / k;
    auto moment = [&](double u) { return k / (2 * beta * beta) * std::exp(-u) * (a * std::sin(u) - b * std::cos(u)); };
    double first = std::atan2(a + b, a - b);
    if (first < 0.0) first += Pi;
    double largest = moment(0.0);
    for (double u : {first, first + Pi})
        if (std::fabs(moment(u)) > std::fabs(largest)) largest = moment(u);
    return largest;
}

TEST(WinklerClosedForm, LargestMomentOfAFreeHeadUnderShearIsThePublishedOne) {
    const double k = 400.0, beta = 0.01, shear = 1.0e4;
    EXPECT_NEAR(Largest_Winkler_Moment(Published_Head(1, shear, 0.0, k, beta), k, beta), 0.322397 * shear / beta,
                1e-6 * shear / beta);
    // A fixed head carries its largest moment at the head.
    const Winkler_Head fixed = Published_Head(2, shear, 0.0, k, beta);
    EXPECT_EQ(Largest_Winkler_Moment(fixed, k, beta), fixed.moment);
}

struct Load_Case {
    int loading_type;
    double c1, c2;  // Condition_1 and Condition_2 as the input file gives them
};

struct Units_Case {
    const char* file;
    double EI;
    double k;  // Esg b
    Load_Case cases[5];
};

const Units_Case Units_Cases[] = {
    {"elastic-subgrade-us.inp", 29.0e6 * 2549.35, 100.0 * 24.0,
     {{1, 1.0e4, 1.0e6}, {2, 1.0e4, 0.0}, {3, 1.0e4, 1.0e9}, {4, 0.1, 0.0}, {5, 0.1, 0.0}}},
    {"elastic-subgrade-si.inp", 2.0e8 * 1.063255e-3, 27000.0 * 0.61,
     {{1, 50.0, 100.0}, {2, 50.0, 0.0}, {3, 50.0, 1.0e5}, {4, 0.0025, 0.0}, {5, 0.0025, 0.0}}},
};

class ElasticSubgradeCase : public case_test::Case_Run_Test {};

TEST_F(ElasticSubgradeCase, EveryLoadCaseOfTheFileConverges) {
    for (const Units_Case& u : Units_Cases) {
        const auto run = test_support::Run_Input(Case_Input("elastic-subgrade", u.file));
        EXPECT_EQ(run.status, 0) << u.file << "\n" << run.messages;
        EXPECT_EQ(test_support::Count_Occurrences(run.messages, "The convergence criteria have been met for load case"),
                  5)
            << u.file;
        EXPECT_TRUE(test_support::Contains(run.messages, "The analysis ended normally.")) << u.file;
    }
}

TEST_F(ElasticSubgradeCase, EachLoadingTypeMatchesTheLongPileClosedForm) {
    for (const Units_Case& u : Units_Cases) {
        const double beta = std::pow(u.k / (4.0 * u.EI), 0.25);
        for (int j = 1; j <= 5; ++j) {
            const Load_Case& c = u.cases[j - 1];
            const std::string what = std::string(u.file) + " load case " + std::to_string(j);
            const auto run = test_support::Run_Input(With_Only_Load_Case(Case_Input("elastic-subgrade", u.file), j));
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            // The input reaches the solver as the Winkler pile of the closed form.
            ASSERT_NEAR(Pile_Nodes.Es(2), u.k, 1e-12 * u.k) << what;
            ASSERT_NEAR(Pile_Nodes.EI(2), u.EI, 1e-6 * u.EI) << what;

            const Solved_Pile solved = Evaluate_Solution();
            const Winkler_Head exact = Published_Head(c.loading_type, c.c1, c.c2, u.k, beta);
            const double exact_largest = Largest_Winkler_Moment(exact, u.k, beta);
            EXPECT_NEAR(solved.head_deflection, exact.deflection, 0.005 * std::fabs(exact.deflection)) << what;
            EXPECT_NEAR(solved.largest_moment, exact_largest, 0.005 * std::fabs(exact_largest)) << what;
            // Where the deflection is prescribed, the head shear carries the check.
            EXPECT_NEAR(solved.head_shear, exact.shear, 0.005 * std::fabs(exact.shear)) << what;
            case_test::Expect_Equilibrium(solved, c.loading_type, what);
        }
    }
}

// The elastic subgrade curve p = Esg b y scaled by a p-multiplier pm and a y-multiplier ym is the straight line
// p = pm Esg b y / ym: a p-multiplier m is a subgrade m times stiffer, a y-multiplier m one m times softer. The
// free head under 10 kips then deflects and bends as the long pile of the closed form in that subgrade.
TEST_F(ElasticSubgradeCase, MultipliersScaleTheSubgradeModulusOfTheLongPile) {
    struct Multiplier_Case {
        const char* p_multiplier;
        const char* y_multiplier;
        double modulus_ratio;
    };
    const Multiplier_Case cases[] = {{"2.0", "1.0", 2.0}, {"1.0", "2.0", 0.5}, {"2.0", "2.0", 1.0}};
    const double EI = 29.0e6 * 2549.35, shear = 1.0e4;
    for (const Multiplier_Case& c : cases) {
        const std::string what = std::string("p-multiplier ") + c.p_multiplier + ", y-multiplier " + c.y_multiplier;
        const std::string multipliers = std::string("  ") + c.p_multiplier + "  " + c.y_multiplier;
        std::string input = Case_Input("elastic-subgrade", "group-effect-us.inp");
        input = Replace_Line(input, "1   0.0  2.0  1.0", "1   0.0" + multipliers);
        input = Replace_Line(input, "2  80.0  2.0  1.0", "2  80.0" + multipliers);
        const auto run = test_support::Run_Input(input);
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        const double k = c.modulus_ratio * 100.0 * 24.0;
        ASSERT_NEAR(Pile_Nodes.Es(2), k, 1e-12 * k) << what;

        const double beta = std::pow(k / (4.0 * EI), 0.25);
        const Solved_Pile solved = Evaluate_Solution();
        const Winkler_Head exact = Published_Head(Loading_Shear_And_Moment, shear, 0.0, k, beta);
        const double exact_largest = Largest_Winkler_Moment(exact, k, beta);
        EXPECT_NEAR(solved.head_deflection, exact.deflection, 0.005 * exact.deflection) << what;
        EXPECT_NEAR(solved.largest_moment, exact_largest, 0.005 * exact_largest) << what;
        case_test::Expect_Equilibrium(solved, Loading_Shear_And_Moment, what);
    }
}

// A uniform line load w along the whole pile moves a free pile in a subgrade of modulus k = Esg b bodily by
// w / k: the soil reaction balances the load at every node, nothing bends. Load case 2 (20 kN/m, no head load)
// shows it at every node; load case 1 (10 kN/m and 50 kN of shear) adds the long pile's response to the shear,
// which the uniform settlement does not bend.
TEST_F(ElasticSubgradeCase, UniformLineLoadOfEachCaseMovesThePileByLoadOverModulus) {
    const auto run = test_support::Run_Input(Case_Input("elastic-subgrade", "distributed-load-all-si.inp"));
    ASSERT_EQ(run.status, 0) << run.messages;
    const double EI = 2.0e8 * 1.063255e-3, k = 27000.0 * 0.61;
    const double beta = std::pow(k / (4.0 * EI), 0.25);

    const double settlement = 20.0 / k;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
        ASSERT_NEAR(Pile_Nodes.Y(i), settlement, 1e-9 * settlement) << "load case 2, node " << i;
    EXPECT_LT(std::fabs(Load_Case_Results.Case_Max_Moment(2)), 1e-9 * 20.0 / (beta * beta));

    const Winkler_Head shear = Published_Head(Loading_Shear_And_Moment, 50.0, 0.0, k, beta);
    const double head = 10.0 / k + shear.deflection;
    EXPECT_NEAR(Load_Case_Results.Case_Head_Deflection(1), head, 0.005 * head);
    const double largest = Largest_Winkler_Moment(shear, k, beta);
    EXPECT_NEAR(Load_Case_Results.Case_Max_Moment(1), largest, 0.005 * largest);
}

}  // namespace
