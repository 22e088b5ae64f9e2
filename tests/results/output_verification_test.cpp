#include "results/output_verification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/load_case_loop.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "pile/node_response_from_deflections.h"
#include "results/response_maxima.h"
#include "results/results_fixture.h"
#include "support/equilibrium.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

const std::string Confirmation =
    "Output Verification: Computed forces and moments are within specified convergence limits.";

// The runtime message block of both unit systems: the title, the text, the two values.
std::vector<std::string> Expected_Messages(const std::string& title, const std::string& moment,
                                           const std::string& force) {
    return {
        "",
        "",
        title,
        "",
        "Force and moment imbalances may be too large for a good solution.",
        "",
        "The cause of the imbalance may be due to extreme changes in magnitude",
        "of nonlinear bending stiffness within three nodal points of the top of the pile",
        "which may affect the finite difference computation of shear force.",
        "",
        "Please examine curves and printed output for deflection, moment, shear force,",
        "and number of iterations to determine if computed values are reasonable.",
        "If the shear force shows large changes, increase the number of nodal points",
        "(pile increments) and repeat the analysis.",
        "",
        moment,
        force,
    };
}

class OutputVerificationTest : public results_test::Solved_Pile_Test {
protected:
    // Every node and the closing call, as the load-case writer makes them.
    static void Verify_Every_Node(int print_switch = 1) {
        Start_Output_Verification();
        const int n = Solver_State.Num_Nodes;
        for (int i = 1; i <= n; ++i) {
            Node_Response_From_Deflections(i);
            Verify_Output_Equilibrium(i, print_switch);
        }
        Verify_Output_Equilibrium(n + 1, print_switch);
    }
};

TEST_F(OutputVerificationTest, SolutionOfEveryHeadConditionBalancesToRoundOff) {
    struct Case {
        int32_t loading_type;
        double c1, c2, thrust;
        bool tip_curves;
    };
    const Case cases[] = {
        {1, 1.0e4, 1.0e6, 0.0, false},
        {2, 1.0e4, -0.002, 2.0e5, false},
        {3, 1.0e4, 1.0e9, 0.0, false},
        {4, 0.01, 1.0e6, 2.0e5, false},
        {5, 0.01, 0.0, 0.0, false},
        // Tip resistance: the last segments carry the tip shear and the tip moment (the tip node's moment, which
        // the node response leaves at 0, would otherwise show half the tip moment as an imbalance).
        {1, 1.0e4, 1.0e6, 2.0e5, true},
        {5, 0.01, 0.001, 0.0, true},
    };
    for (const Case& c : cases) {
        // A short pile, so that the tip moves and its resistance counts.
        test_support::Set_Up_Elastic_Pile({150.0, 100, 4.0e6, 2.5e4});
        if (c.tip_curves) {
            test_support::Set_Tip_Shear_Curve(0.01, 2.0e3);
            test_support::Set_Tip_Moment_Curve(1e-3, 5.0e4);
        }
        test_support::Set_Load_Case(1, c.loading_type, c.c1, c.c2, c.thrust);
        ASSERT_TRUE(Solve(1)) << c.loading_type;
        if (c.tip_curves) {
            EXPECT_GT(std::fabs(Solver_State.Tip_Shear), 1.0);
            EXPECT_GT(std::fabs(Solver_State.Tip_Moment), 100.0);
        }
        Captured_Output output;
        Verify_Every_Node();
        EXPECT_EQ(output.Report_Lines(), (std::vector<std::string>{"", Confirmation, ""})) << c.loading_type;
        EXPECT_EQ(output.Messages(), "");
        // The test support's check runs the same verification and holds it to round-off; the head shear of a
        // fixed head is reported from a one-sided difference of second order.
        const Pile_Response_Maxima maxima = Scan_Max_Moment_Shear();
        const test_support::Pile_Equilibrium e =
            test_support::Pile_Equilibrium_Of_Solution(maxima.head_shear, maxima.head_moment);
        const double head_margin = c.loading_type == Loading_Deflection_And_Slope ? 1e-3 : 0.0;
        EXPECT_TRUE(test_support::Is_Balanced(e, head_margin))
            << "Loading Type " << c.loading_type << ": " << test_support::Equilibrium_Text(e);
    }
}

// Load terms w1 at node k and w2 at node k + 1 that the solution does not carry: the segment between them is
// unbalanced by (w1 + w2) h / 2 in force (the call of node k + 2, whose segment lies between nodes k and k + 1)
// and by w1 h^2 / 2 in moment (the moment about its lower end takes the load of its upper node).
TEST_F(OutputVerificationTest, UnbalancedLoadIsFoundAtItsSegment) {
    ASSERT_TRUE(Solve(1));
    const int k = 60;
    const double w1 = 10.0, w2 = 2.0, h = Solver_State.h;
    Pile_Nodes.W(k) += w1;
    Pile_Nodes.W(k + 1) += w2;
    Captured_Output output;
    Verify_Every_Node();
    EXPECT_NEAR(Output_Verification.Max_Force_Imbalance, (w1 + w2) * h / 2.0, 1e-6);
    EXPECT_EQ(Run_Control.Max_Force_Imbalance_Node, k + 2);
    EXPECT_NEAR(Output_Verification.Max_Moment_Imbalance, w1 * h * h / 2.0, 1e-6);
    EXPECT_EQ(Run_Control.Max_Moment_Imbalance_Node, k + 2);

    const std::vector<std::string> report = output.Report_Lines();
    const std::vector<std::string> expected_report = {
        "",
        "",
        "**** Warning - POSSIBLE Solution ERROR 5501 ****",
        "",
        "Problem: The force and moment imbalances may be too large for a good solution.",
        "",
        "The cause of the imbalance may be due to extreme changes in magnitude",
        "of nonlinear bending stiffness within three nodal points of the top of the pile",
        "which may affect the finite difference computation of shear force.",
        "",
        "Solution: Please examine curves and printed output for deflection, moment, ",
        "shear force, and number of iterations to determine if computed values are ",
        "reasonable. If the shear force shows large changes, increase the number of ",
        "pile increments and repeat the analysis.",
        "",
        "Maximum internal moment imbalance for pile        =    45.000000 in-lbs",
        "Maximum internal lateral force imbalance for pile =    18.000000 lbs",
    };
    EXPECT_EQ(report, expected_report);
    EXPECT_EQ(output.Message_Lines(),
              Expected_Messages(
                  "**** Warning - POSSIBLE Solution ERROR 550 ****",
                  "Maximum internal moment imbalance for pile solution         =  4.50000E+01 in-lbs at node 62",
                  "Maximum internal lateral force imbalance for pile  solution =  1.80000E+01 lbs at node 62"));
}

TEST_F(OutputVerificationTest, SIWarningInBothFilesWithDecimalComma) {
    Program_Options.IUNITS = Units_Code_SI;
    Set_Unit_Labels(Units_Code_SI);
    ASSERT_TRUE(Solve(1));
    Pile_Nodes.W(60) -= 10.0;
    Pile_Nodes.W(61) -= 2.0;
    Captured_Output output(true);
    Verify_Every_Node();
    const std::vector<std::string> report = output.Report_Lines();
    const std::vector<std::string> expected_report = {
        "",
        "",
        "**** Warning - Possible Solution Error 5501 ****",
        "",
        "Force and moment imbalances may be too large for a good solution.",
        "",
        "The cause of the imbalance may be due to extreme changes in magnitude",
        "of nonlinear bending stiffness within the top three nodal points of the pile",
        "which may affect the finite difference computation of shear force.",
        "",
        "Please examine curves and printed output for deflection, moment, shear force,",
        "and number of iterations to determine if computed values are reasonable.",
        "If the shear force shows large changes, increase the number of nodal points",
        "(pile increments) and repeat the analysis.",
        "",
        "Maximum internal moment imbalance for pile        =   -45,000000 m-kN",
        "",
        "Maximum internal lateral force imbalance for pile =   -18,000000 kN",
        "",
    };
    EXPECT_EQ(report, expected_report);
    EXPECT_EQ(
        output.Message_Lines(),
        Expected_Messages("**** Warning - Possible Solution Error 550 ****",
                          "Maximum internal moment imbalance for pile solution         = -4,50000E+01 m-kN at node 62",
                          "Maximum internal lateral force imbalance for pile  solution = -1,80000E+01 kN at node 62"));
}

TEST_F(OutputVerificationTest, LimitOfTheMomentImbalanceIsInclusive) {
    struct Case {
        int32_t units;
        double imbalance;
        bool within;
    };
    const Case cases[] = {
        {Units_Code_USCS, 1.0, true},      {Units_Code_USCS, -1.0, true},     {Units_Code_USCS, 1.0000001, false},
        {Units_Code_SI, 0.00011298, true}, {Units_Code_SI, -0.000113, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Solve(1));
        Program_Options.IUNITS = c.units;
        Set_Unit_Labels(c.units);
        Captured_Output output;
        // The closing segment of a correct solution adds only round-off to a maximum found above it.
        Start_Output_Verification();
        const int n = Solver_State.Num_Nodes;
        for (int i = 1; i <= n; ++i) {
            Node_Response_From_Deflections(i);
            Add_Node_To_Output_Verification(i);
        }
        Output_Verification.Max_Moment_Imbalance = c.imbalance;
        Verify_Output_Equilibrium(n + 1, 1);
        EXPECT_EQ(Output_Verification.Max_Moment_Imbalance, c.imbalance);
        const std::string report = output.Report();
        EXPECT_EQ(Contains(report, Confirmation), c.within) << c.imbalance;
        EXPECT_EQ(Contains(report, "**** Warning - "), !c.within) << c.imbalance;
    }
}

TEST_F(OutputVerificationTest, ConfirmationOnlyInFullReportsWarningsAlways) {
    struct Case {
        bool summary_only, stiffness_matrix;
        int print_switch;
        bool unbalanced;
        bool confirmation, warning;
    };
    const Case cases[] = {
        {false, false, 1, false, true, false}, {true, false, 1, false, false, false},
        {false, true, 1, false, false, false}, {true, true, 1, true, false, true},
        {false, false, 0, true, false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Solve(1));
        if (c.unbalanced) Pile_Nodes.W(60) += 10.0;
        Program_Options.PrintSummaryOnly = c.summary_only;
        Run_Control.Kmatrix_In_Progress = c.stiffness_matrix;
        Captured_Output output;
        Verify_Every_Node(c.print_switch);
        const std::string report = output.Report();
        EXPECT_EQ(Contains(report, Confirmation), c.confirmation);
        EXPECT_EQ(Contains(report, "POSSIBLE Solution ERROR 5501"), c.warning);
        EXPECT_EQ(Contains(output.Messages(), "POSSIBLE Solution ERROR 550 "), c.warning);
    }
}

// ---------------------------------------------------------------------------------------------------------
// The shared scan

TEST_F(OutputVerificationTest, ScanGivesTheHeadValuesAndTheSignedMaxima) {
    test_support::Set_Load_Case(1, Loading_Shear_And_Slope, -1.0e4, 0.0);  // fixed head: the head moment is largest
    ASSERT_TRUE(Solve(1));
    Captured_Output output;
    const Pile_Response_Maxima m = Scan_Max_Moment_Shear();
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(m.head_deflection, Pile_Nodes.Y(1));
    EXPECT_NEAR(m.head_rotation, 0.0, 1e-15);
    EXPECT_EQ(m.head_moment, Pile_Nodes.M(1));
    EXPECT_NEAR(m.head_shear, -1.0e4, 1e-6);
    // The fixed-head long pile: y(0) = V beta / k and M(0) = -V / (2 beta).
    const double beta = results_test::Beta();
    EXPECT_NEAR(m.head_deflection, -1.0e4 * beta / results_test::Soil_Modulus,
                0.003 * 1.0e4 * beta / results_test::Soil_Modulus);
    EXPECT_NEAR(m.max_moment, 1.0e4 / (2.0 * beta), 0.003 * 1.0e4 / (2.0 * beta));
    EXPECT_EQ(m.max_moment, m.head_moment);
    EXPECT_NEAR(m.max_shear, -1.0e4, 1e-6);
    EXPECT_LT(std::fabs(Output_Verification.Max_Moment_Imbalance), 1e-6);
}

TEST(KeepLargerMagnitude, OnlyAStrictlyLargerMagnitudeReplaces) {
    double kept = 0.0;
    EXPECT_TRUE(Keep_Larger_Magnitude(kept, -3.0));
    EXPECT_FALSE(Keep_Larger_Magnitude(kept, 3.0));
    EXPECT_FALSE(Keep_Larger_Magnitude(kept, std::nan("")));
    EXPECT_TRUE(Keep_Larger_Magnitude(kept, 3.5));
    EXPECT_EQ(kept, 3.5);
}

}  // namespace
