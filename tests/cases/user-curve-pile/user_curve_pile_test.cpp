// A long pile whose bending stiffness comes from its section tables ("ComputeEIOnly NO") in an elastic
// subgrade of constant modulus, against the closed form of a long pile on a Winkler foundation: the pile is
// described by a user moment-EI curve (type 13) that is linear with the stiffness of the elastic-subgrade case
// (EI = 29e6 psi x 2549.35 in^4 = 7.3931e10 lb-in2, k = 100 pci x 24 in = 2400 lb/in2, beta = 9.4914e-3 /in),
// by an elastic section of the same stiffness (type 11), and by an elastic section with a plastic moment
// (type 12) loaded past it. The same pile runs for its bending properties alone ("ComputeEIOnly YES").

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/node_plastic_hinges.h"
#include "state/pile_nodes.h"
#include "state/section_ei_tables.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Evaluate_Solution;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Solved_Pile;
using case_test::With_Only_Load_Case;
using test_support::Contains;
using test_support::Count_Occurrences;

class UserCurvePile : public case_test::Case_Run_Test {};

struct Units_Case {
    const char* file;
    double EI, k;
    double shear, moment;  // of load case 2; load case 1 has the shear alone
    const char* elastic_section;  // the same pile as an elastic section (type 11, general shape)
};

const Units_Case Units_Cases[] = {
    {"user-curve-pile-us.inp", 29.0e6 * 2549.35, 2400.0, 1.0e4, 1.0e6,
     "SECTIONS\n1\n1\n11\n80.0\n9\n29000000.0\n24.0\n24.0\n36.914\n36.914\n2549.35\n2549.35\n"},
    {"user-curve-pile-si.inp", 2.0e8 * 1.063255e-3, 27000.0 * 0.61, 50.0, 100.0,
     "SECTIONS\n1\n1\n11\n24.4\n9\n200000000.0\n610.0\n610.0\n23831.2\n23831.2\n1.063255E9\n1.063255E9\n"},
};

// The head deflection of a long free-head pile on a Winkler foundation: 2 V beta / k + 2 M beta^2 / k.
double Winkler_Head_Deflection(double shear, double moment, double k, double beta) {
    return 2.0 * shear * beta / k + 2.0 * moment * beta * beta / k;
}

TEST_F(UserCurvePile, LinearUserCurveAndElasticSectionReproduceTheWinklerPile) {
    // The US customary figures of the closed form, as published for this pile.
    const double beta_us = std::pow(2400.0 / (4.0 * 29.0e6 * 2549.35), 0.25);
    EXPECT_NEAR(beta_us, 9.4914e-3, 1e-7);
    EXPECT_NEAR(Winkler_Head_Deflection(1.0e4, 0.0, 2400.0, beta_us), 0.07910, 1e-5);
    EXPECT_NEAR(Winkler_Head_Deflection(1.0e4, 1.0e6, 2400.0, beta_us), 0.1542, 1e-4);

    for (const Units_Case& u : Units_Cases) {
        const double beta = std::pow(u.k / (4.0 * u.EI), 0.25);
        const std::string user_curve = Case_Input("user-curve-pile", u.file);
        for (bool elastic : {false, true}) {
            const std::string input =
                elastic ? Replace_Block(user_curve, "SECTIONS", "SOIL LAYERS", u.elastic_section) : user_curve;
            for (int j : {1, 2}) {
                const std::string what = std::string(u.file) + (elastic ? " type 11" : " type 13") + " case " +
                                         std::to_string(j);
                const auto run = test_support::Run_Input(With_Only_Load_Case(input, j));
                ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
                EXPECT_NEAR(Pile_Nodes.EI(2), u.EI, 1e-6 * u.EI) << what;
                const Solved_Pile solved = Evaluate_Solution();
                const double exact = Winkler_Head_Deflection(u.shear, j == 2 ? u.moment : 0.0, u.k, beta);
                EXPECT_NEAR(solved.head_deflection, exact, 0.005 * exact) << what;
                case_test::Expect_Equilibrium(solved, 1, what);
                // The report's nodal table belongs to runs with nonlinear bending stiffness.
                EXPECT_TRUE(Contains(run.report, "Computations of Nominal Moment Capacity and Nonlinear Bending "
                                                 "Stiffness"))
                    << what;
            }
        }
    }
}

// A linear user curve: the same stiffness at every moment up to 1e8 in-lb.
std::string Linear_Curve(double thrust, double EI) {
    std::string text = std::to_string(thrust) + "\n3\n";
    for (double moment : {1.0e6, 1.0e7, 1.0e8}) text += std::to_string(moment) + "\n" + std::to_string(EI) + "\n";
    return text;
}

TEST_F(UserCurvePile, EachSectionLooksUpItsOwnCurveThrusts) {
    // Section 1 has curves at 0 and 200 kips, section 2 at 0 and 50 kips; the load case carries 100 kips. Its
    // nodes take EI halfway between the two curves of section 1, and the curve of 50 kips in section 2.
    const double EI_a = 6.0e10, EI_b = 8.0e10, EI_c = 5.0e10, EI_d = 7.0e10;
    std::string input = Replace_Block(Case_Input("user-curve-pile", "user-curve-pile-us.inp"), "SECTIONS",
                                      "SOIL LAYERS",
                                      "SECTIONS\n2\n1\n13\n40.0\n0.0\n24.0\n2\n" + Linear_Curve(0.0, EI_a) +
                                          Linear_Curve(200000.0, EI_b) + "2\n13\n40.0\n0.0\n24.0\n2\n" +
                                          Linear_Curve(50000.0, EI_d) + Linear_Curve(0.0, EI_c));
    input = Replace_Block(input, "LOADING", "END", "LOADING\n1\n1  1  10000.0  0.0  100000.0  1\n");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_EQ(Section_EI_Tables.Curve_Thrust(2, 1), 200.0);
    EXPECT_EQ(Section_EI_Tables.Curve_Thrust(1, 2), 0.0) << "the curves of section 2, sorted by thrust";
    const int in_section_1 = case_test::Node_At_Depth(20.0 * 12.0);
    const int in_section_2 = case_test::Node_At_Depth(60.0 * 12.0);
    ASSERT_GT(in_section_1, 0);
    ASSERT_GT(in_section_2, 0);
    EXPECT_NEAR(Pile_Nodes.EI(in_section_1), (EI_a + EI_b) / 2.0, 1e-9 * EI_b);
    EXPECT_NEAR(Pile_Nodes.EI(in_section_2), EI_d, 1e-9 * EI_d);
    case_test::Expect_Equilibrium(Evaluate_Solution(), 1, "two user-curve sections");
}

TEST_F(UserCurvePile, BendingPropertiesOnlyRunsWriteTheUserCurveTables) {
    for (const Units_Case& u : Units_Cases) {
        const std::string input =
            Replace_Line(Case_Input("user-curve-pile", u.file), "ComputeEIOnly NO", "ComputeEIOnly YES");
        const auto run = test_support::Run_Input(input);
        ASSERT_EQ(run.status, 0) << u.file << "\n" << run.messages;
        EXPECT_TRUE(Contains(run.report, "Axial thrust force values were determined from input values\n\n"
                                         "Number of Pile Sections Analyzed = 1\n\nPile Section No. 1:\n"
                                         "-------------------\n"
                                         "Moment-Curvature properties for Section 1 were determined from input "
                                         "nonlinear \n"))
            << u.file;
        EXPECT_TRUE(Contains(run.messages, "Start computing nonlinear bending stiffness of EI only section 1\n"));
        EXPECT_TRUE(Contains(run.messages, "Completed computing nonlinear bending stiffness of EI only section 1\n"));
        // Four input points from a non-zero moment: a leading zero point, four intervals of 36 steps.
        EXPECT_EQ(Section_EI_Tables.Curve_Point_Count(1, 1), 145) << u.file;
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 5b"), 145) << u.file;
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 7"), 0) << u.file << ": no load case is solved";
    }
}

TEST_F(UserCurvePile, ElasticPlasticPileHoldsItsPlasticMomentAtTheHinge) {
    // EI = 7.3931e7 kip-in2, Mp = 9942 in-kip; 350 kips would bend the elastic pile to 0.3224 H / beta =
    // 11889 in-kip.
    const double Mp = 9.942e6;
    std::string input = Replace_Block(Case_Input("user-curve-pile", "user-curve-pile-us.inp"), "SECTIONS",
                                      "SOIL LAYERS",
                                      "SECTIONS\n1\n1\n12\n80.0\n0.0\n0.0\n9\n29000000.0\n9942000.0\n9942000.0\n"
                                      "24.0\n24.0\n36.914\n36.914\n2549.35\n2549.35\n");
    input = Replace_Block(input, "LOADING", "END", "LOADING\n1\n1  1  350000.0  0.0  0.0  1\n");
    input = Replace_Line(input, "100", "1000");  // the iterations limit: a hinge converges slowly
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(Node_Plastic_Hinges.Any_Plastic_Hinge);
    EXPECT_EQ(Pile_Nodes.Mp_Node(1), Mp);
    EXPECT_EQ(Pile_Nodes.Mp_Node(Solver_State.Num_Nodes), Mp);
    const Solved_Pile solved = Evaluate_Solution();
    EXPECT_GT(std::fabs(solved.largest_moment), 0.999 * Mp);
    EXPECT_LT(std::fabs(solved.largest_moment), 1.0002 * Mp) << "the hinge carries the plastic moment, no more";
    case_test::Expect_Equilibrium(solved, 1, "elastic-plastic pile");
}

TEST_F(UserCurvePile, ExampleShaftSoftensWhereItsMomentIsLargest) {
    const std::string example = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/user-curve-shaft-us.inp");
    EXPECT_EQ(test_support::Run_Input(example).status, 0);
    for (int j : {1, 2}) {
        const std::string what = "load case " + std::to_string(j);
        const auto run = test_support::Run_Input(With_Only_Load_Case(example, j));
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        const Solved_Pile solved = Evaluate_Solution();
        case_test::Expect_Equilibrium(solved, 1, what);
        // Uncracked (2.97e11 lb-in2 at 0 kips) where the moment is small; cracked where it is largest.
        const int largest = case_test::Node_At_Depth(solved.depth_of_largest_moment);
        ASSERT_GT(largest, 1) << what;
        EXPECT_GE(Pile_Nodes.EI(1), 2.97e11) << what;
        EXPECT_LT(Pile_Nodes.EI(largest), 0.6 * Pile_Nodes.EI(1)) << what;
        EXPECT_GT(std::fabs(solved.largest_moment), 4.0e6) << what << ": past the cracking moment of the curves";
    }
}

TEST_F(UserCurvePile, ElasticRunOfAUserCurvePileAsksForComputeEIOnly) {
    const std::string input = Replace_Line(Case_Input("user-curve-pile", "user-curve-pile-us.inp"),
                                           "ComputeEIOnly NO", "ComputeShearCapacity NO");
    const auto run = test_support::Run_Input(input);
    EXPECT_EQ(run.status, 136);
    EXPECT_TRUE(Contains(run.report, "Problem:  Pile section 1 (section type 13) has no elastic bending stiffness"));
}

}  // namespace
