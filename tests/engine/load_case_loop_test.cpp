#include "engine/load_case_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/load_case_failures.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "pile/node_response_from_deflections.h"
#include "state/soil_model_keys.h"
#include "support/equilibrium.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;
using test_support::Count_Occurrences;
using test_support::Set_Load_Case;
using test_support::Set_Up_Elastic_Pile;

// Without soil layers every node below the ground keeps the initial modulus of the set-up.
constexpr double Initial_Modulus = 50000.0;

std::vector<std::string> Lines_Starting_With(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

// The lines from the first one equal to `first`, `count` of them.
std::vector<std::string> Block_From(const std::vector<std::string>& lines, const std::string& first, std::size_t count) {
    const auto start = std::find(lines.begin(), lines.end(), first);
    if (start == lines.end() || static_cast<std::size_t>(lines.end() - start) < count) return {};
    return {start, start + static_cast<std::ptrdiff_t>(count)};
}

class LoadCaseLoopTest : public ::testing::Test {
protected:
    Captured_Output output_;
    int32_t converged_ = -1;

    // A long elastic pile: EI = 1e11 lb-in2 on k = 50000 lb/in2, beta L = 11.3, beta h = 0.056.
    void SetUp() override { Set_Up_Elastic_Pile({600.0, 200, 4.0e6, 2.5e4}); }
    void Run() {
        Run_Load_Cases(converged_);
        output_.Close();
    }
    static double Beta() { return std::pow(Initial_Modulus / (4.0 * 1.0e11), 0.25); }
    // A tip spring far stiffer than the soil: the passes swing the tip from side to side and never settle.
    static void Use_Stiff_Tip_Spring() { test_support::Set_Tip_Shear_Curve(1.0, 1.0e9); }
};

TEST_F(LoadCaseLoopTest, ElasticCaseConvergesAtTheSixthPass) {
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Record_Warning(-3020);
    Run();
    EXPECT_EQ(converged_, 1);
    EXPECT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(Warning_Log.Warning_Count(3020), 0);  // each case starts a fresh warning log

    const std::vector<std::string> messages = output_.Message_Lines();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages[0], "Computing lateral response of pile for load number 1");
    const std::vector<std::string> passes = Lines_Starting_With(messages, "Iteration ");
    ASSERT_EQ(passes.size(), 6u);  // converged from the second pass on, accepted from the sixth
    const std::string first_pass = "Iteration 1,    Y(top) =" + Format_Scientific(Pile_Nodes.Y(1), 12, 4) +
                                   ", dYmax =" + Format_Scientific(std::fabs(Pile_Nodes.Y(1)), 12, 4) +
                                   " at node 2, Delta dYmax =" + Format_Scientific(std::fabs(Pile_Nodes.Y(1)), 12, 4);
    EXPECT_EQ(passes[0], first_pass);
    EXPECT_TRUE(Contains(passes[5], "Iteration 6,    Y(top) ="));
    EXPECT_TRUE(Contains(passes[5], ", dYmax =  0.0000E+00 at node 2,"));
    const std::vector<std::string> ending = {"",  "The convergence criteria have been met for load case 1",
                                             "",  "Completed Analysis for Load Case 1", ""};
    EXPECT_EQ(std::vector<std::string>(messages.end() - 5, messages.end()), ending);
    // The results writer reports the case; its plot records come before the zero length-study record.
    EXPECT_TRUE(Contains(output_.Report(), "\nOutput Summary for Load Case No. 1:\n"));
    const std::vector<std::string> plot = output_.Plot_Lines();
    ASSERT_EQ(plot.size(), 2u + 201u + 1u);  // Line 9, Line 9a, a Line 10 per node
    EXPECT_TRUE(Contains(plot[1], "Line 9a:"));
    EXPECT_EQ(plot.back(),
              "    0" + std::string(114, ' ') + "Line 11: Num. points on Ytop vs. Length curve for load case 1");

    // The solution itself: the long-pile head deflection 2 V beta / k, and equilibrium.
    EXPECT_NEAR(Pile_Nodes.Y(1), 2.0 * 1.0e4 * Beta() / Initial_Modulus, 0.003 * 2.0 * 1.0e4 * Beta() / Initial_Modulus);
    Node_Response_From_Deflections(1);
    const test_support::Pile_Equilibrium e = test_support::Pile_Equilibrium_Of_Solution(1.0e4, 0.0);
    EXPECT_TRUE(test_support::Is_Balanced(e)) << test_support::Equilibrium_Text(e);
}

// A case without load has no moment anywhere: no node of largest moment is kept from an earlier case.
TEST_F(LoadCaseLoopTest, UnloadedCaseKeepsNoNodeOfLargestMoment) {
    Set_Load_Case(1, Loading_Shear_And_Moment, 0.0, 0.0);
    Load_Case_Results.Case_Section_Max_Moment_Node(1, 1) = 9;
    Run();
    ASSERT_EQ(converged_, 1);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Moment(1, 1), 0.0);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Moment_Node(1, 1), 0);
}

TEST_F(LoadCaseLoopTest, CaseConvergingInItsLastPassesIsNotReportedAsFailed) {
    Program_Options.IterationsLimit = 8;  // converges at pass 6, one of the last five
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Run();
    EXPECT_EQ(converged_, 1);
    EXPECT_FALSE(Contains(output_.Report(), "has failed to converge"));
    EXPECT_FALSE(Contains(output_.Report(), "Y(top)"));
}

// A short rigid pile, with and without springs at the tip, against its closed form: y = a + b x with
//   V = kt (a + b L) + k (a L + b L^2 / 2)
//   -M = km b + kt L (a + b L) + k (a L^2 / 2 + b L^3 / 3)
// (the tip shear kt y(L) and the tip moment -km y'(L) resist the tip's motion); without springs
// y(0) = 4 V / (k L) + 6 M / (k L^2).
TEST_F(LoadCaseLoopTest, RigidShortPileWithTipSpringsConverges) {
    const double length = 100.0, k = Initial_Modulus, V = 1.0e4, M = 2.0e5;
    struct Case {
        double kt, km;
    };
    for (const Case& c : {Case{0.05 * k * length, 0.2 * k * length * length * length / 12.0}, Case{0.0, 0.0}}) {
        Set_Up_Elastic_Pile({length, 40, 5.0e11, 1.0e4});  // EI = 5e15: k L^4 / EI = 1e-3
        Program_Options.ConvergenceTolerance = 1e-12;
        Program_Options.IterationsLimit = 200;
        if (c.kt > 0.0) {
            test_support::Set_Tip_Shear_Curve(10.0, 10.0 * c.kt);
            test_support::Set_Tip_Moment_Curve(1.0, c.km);
        }
        Set_Load_Case(1, Loading_Shear_And_Moment, V, M);
        Run_Load_Cases(converged_);
        ASSERT_EQ(converged_, 1) << "tip springs " << c.kt;

        const double k11 = c.kt + k * length, k12 = c.kt * length + k * length * length / 2.0;
        const double k22 = c.km + c.kt * length * length + k * length * length * length / 3.0;
        const double det = k11 * k22 - k12 * k12;
        const double a = (V * k22 - k12 * (-M)) / det;
        const double b = (k11 * (-M) - k12 * V) / det;
        if (c.kt == 0.0) {
            EXPECT_NEAR(a, 4.0 * V / (k * length) + 6.0 * M / (k * length * length), 1e-12);
        }
        Node_Response_From_Deflections(1);
        EXPECT_NEAR(Pile_Nodes.Y(1), a, 0.005 * std::fabs(a)) << "tip springs " << c.kt;
        EXPECT_NEAR(Pile_Nodes.S(1), b, 0.005 * std::fabs(b)) << "tip springs " << c.kt;
        EXPECT_NEAR(Solver_State.Tip_Shear, c.kt * (a + b * length), 0.005 * c.kt * std::fabs(a + b * length));
        EXPECT_NEAR(Solver_State.Tip_Moment, -c.km * b, 0.005 * c.km * std::fabs(b));
        const test_support::Pile_Equilibrium e = test_support::Pile_Equilibrium_Of_Solution(V, M);
        EXPECT_TRUE(test_support::Is_Balanced(e))
            << "tip springs " << c.kt << ": " << test_support::Equilibrium_Text(e);
    }
}

TEST_F(LoadCaseLoopTest, DeflectionLimitEndsOnlyItsCase) {
    Use_Stiff_Tip_Spring();
    Program_Options.MaxDeflectionLimit = 1e-4;
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Set_Load_Case(2, Loading_Shear_And_Moment, 0.0, 0.0);  // no load: settles at once
    Run();
    EXPECT_EQ(converged_, 1);
    EXPECT_EQ(Run_Control.Error_Number, 0);

    const std::vector<std::string> messages = output_.Message_Lines();
    // The limit is tested from the eleventh pass on.
    EXPECT_EQ(Lines_Starting_With(messages, "Iteration 11,").size(), 1u);
    EXPECT_EQ(Lines_Starting_With(messages, "Iteration 12,").size(), 0u);
    const std::vector<std::string> block = Block_From(messages, "**** Runtime Error No. 9 ****", 17);
    ASSERT_EQ(block.size(), 17u);
    const std::string computed_label = "          The computed deflection of the pile head is ";
    EXPECT_EQ(block[6].substr(0, computed_label.size()), computed_label);
    EXPECT_EQ(block[6].substr(block[6].size() - 3), " in");
    const std::vector<std::string> expected = {
        "**** Runtime Error No. 9 ****", "", "An error in the analysis was detected by the program. ", "",
        "Problem:  The computed deflection is larger than the specified deflection iteration limit.", "", block[6],
        "          The specified deflection iteration limit is    " + Format_Scientific(1e-4, 12, 4) + " in",
        "          This error may be due to overloading the pile or bad input data.", "",
        "Solution: Please check input values for pile loading and soil properties for accuracy ", "",
        "          and/or increase the diameter and/or length of the pile if necessary.", "", "",
        "The analysis ended due to runtime error No. 9.", ""};
    EXPECT_EQ(block, expected);
    EXPECT_TRUE(Contains(output_.Messages(), "Completed Analysis for Load Case 2"));

    const std::string report = output_.Report();
    EXPECT_TRUE(Contains(report, "                   Lateral Loading Analysis for Load Case Number 1\n"));
    EXPECT_TRUE(Contains(report, "Solution: Please check input values for pile loading and soil properties for accuracy \n"
                                 "          and/or increase"));
    EXPECT_TRUE(Contains(report, "\nThe analysis ended due to runtime error No. 9.\n"));
    EXPECT_FALSE(Contains(report, "has failed to converge"));  // pass 11 is not one of the last five of 100
}

TEST_F(LoadCaseLoopTest, IterationLimitWritesTheConvergenceReport) {
    Program_Options.ConvergenceTolerance = -1.0;  // never within the tolerance
    Program_Options.IterationsLimit = 30;
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Run();
    EXPECT_EQ(converged_, 0);
    EXPECT_EQ(Run_Control.Error_Number, 0);  // no number is recorded for this ending
    EXPECT_EQ(Lines_Starting_With(output_.Message_Lines(), "Iteration ").size(), 30u);
    EXPECT_FALSE(Contains(output_.Messages(), "The analysis ended due to"));

    const std::vector<std::string> report = output_.Report_Lines();
    const std::vector<std::string> header = Block_From(report, "Analysis Case 1 has failed to converge within 30 iterations.", 9);
    ASSERT_EQ(header.size(), 9u);
    EXPECT_EQ(header[2], "The following lines are a few of the results from the last five iterations.");
    EXPECT_TRUE(Contains(header[4], "Iteration 26,    Y(top) ="));
    EXPECT_TRUE(Contains(header[8], "Iteration 30,    Y(top) ="));
    const std::vector<std::string> block = Block_From(report, "  ****  Runtime Error No. 10  ****  ", 27);
    const std::vector<std::string> expected = {
        "  ****  Runtime Error No. 10  ****  ",
        std::string(36, '-'),
        "",
        "The analysis failed to converge within the limit of 30 iterations.",
        "",
        "Maximum change in nodal deflections                      =   0.0000E+00 in",
        "",
        "Maximum change in nodal deflections from prior iteration =   0.0000E+00 in",
        "",
        "Minimum change in nodal deflections in all interations   =   0.0000E+00 in",
        "",
        "Specified convergence tolerance on nodal deflections     =  -1.0000E+00 in",
        "",
        "",
        std::string(77, '-'),
        "         Analysis of Convergence Performance and Recommendations for         ",
        "         Modification of Iterations Limit and Convergence Tolerance          ",
        std::string(77, '-'),
        "",
        "The following recommendations are made on the basis of an analysis of ",
        "convergence performance for the last analysis. ",
        "",
        // No change between the last passes: no rate from which to estimate the passes still needed.
        "The estimated number of iterations needed to obtain a solution cannot be computed.",
        "for the current convergence limit values.",
        "",
        "The current value for convergence tolerance is less than the recommended upper limit of ",
        "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
    };
    EXPECT_EQ(block, expected);
}

TEST_F(LoadCaseLoopTest, NotANumberEndsOnlyItsCase) {
    Set_Load_Case(1, Loading_Shear_And_Moment, std::nan(""), 0.0);
    Set_Load_Case(2, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Run();
    EXPECT_EQ(converged_, 1);
    EXPECT_EQ(Run_Control.Error_Number, 0);
    const std::string report = output_.Report();
    EXPECT_TRUE(Contains(report, "**** Runtime Error No. 28 ****\n\nAn error has occured when computing pile-top deflection.\n"
                                 "Top deflection is Not-A-Number after iteration 1\n"));
    EXPECT_TRUE(Contains(report, "\nThe analysis ended due to runtime error No. 28.\n"));
    const std::string messages = output_.Messages();
    EXPECT_EQ(Count_Occurrences(messages, "Iteration 1, computed deflection Y is not-a-number at node "), 201);
    EXPECT_TRUE(Contains(messages, "Iteration 1, computed deflection Y is not-a-number at node 201\n"));
    EXPECT_FALSE(Contains(messages, "soil modulus Es is not-a-number"));
    EXPECT_TRUE(Contains(messages, "\nThe analysis ended due to runtime error No. 28.\n"));
    EXPECT_TRUE(Contains(messages, "Completed Analysis for Load Case 2"));
}

TEST_F(LoadCaseLoopTest, SingularHeadSystemEndsTheRun) {
    Solver_State.Ground_Surface_Depth = 1000.0;  // the whole pile stands free of the soil
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Set_Load_Case(2, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Run();
    EXPECT_EQ(Run_Control.Error_Number, 211);
    EXPECT_EQ(converged_, 0);
    EXPECT_TRUE(Contains(output_.Messages(), "**** Runtime Error No. 11 ****"));
    EXPECT_FALSE(Contains(output_.Messages(), "load number 2"));
}

TEST_F(LoadCaseLoopTest, LayerWithoutNodesAboveTheTipEndsTheRun) {
    // Nodes every 3 in; the second layer lies between the nodes at 300 and 303.
    Soil_Layers.i_Number_of_Layers = 3;
    const double tops[] = {0.0, 301.0, 302.0}, bottoms[] = {301.0, 302.0, 600.0};
    for (int a = 1; a <= 3; ++a) {
        Soil_Layers.i_SoilLayer_py_Type(a) = Frozen_Soil_Code;  // no p-y model: the moduli stay
        Soil_Layers.XLayerTop(a) = tops[a - 1];
        Soil_Layers.XLayerBottom(a) = bottoms[a - 1];
        Layering_Correction_Results.Equivalent_Top_Depth(a) = Unset_Equivalent_Top_Depth;
        Layer_Node_Ranges.Layer_Below_Rock(a) = false;
    }
    Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
    Run();
    EXPECT_EQ(Run_Control.Error_Number, 229);
    // The p-y curves built before the first pass find the layer first.
    const std::string report = output_.Report();
    EXPECT_TRUE(Contains(report, "**** Runtime Error No. 29 ****"));
    EXPECT_TRUE(Contains(report, "Problem:  The thickness of layer 2 was too thin to contain a nodal point."));
    EXPECT_TRUE(Contains(report, "          The thickness of layer 2 is 1.000 in and the pile increment length is 3.000 in"));
    EXPECT_TRUE(Contains(output_.Messages(),
                         "          The estimated minimum number of increments needed to get at least one nodal point in "
                         "the layer is 600.\n"));

    // The same layer given an equivalent top depth by the layering correction passes.
    Captured_Output again;
    Run_Control.Error_Number = 0;
    Layering_Correction_Results.Equivalent_Top_Depth(2) = 50.0;
    Run_Load_Cases(converged_);
    EXPECT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(converged_, 1);
}

// ---------------------------------------------------------------------------------------------------------
// The recommendations after a case that ran out of passes

class ConvergenceRecommendationsTest : public ::testing::Test {
protected:
};

TEST_F(ConvergenceRecommendationsTest, RecommendationByConvergencePerformance) {
    struct Case {
        int32_t units;
        double tolerance, largest, change;
        int32_t limit;
        std::vector<std::string> expected;
    };
    const std::string estimate = "The estimated number of iterations needed to obtain a solution for the current convergence ";
    const Case cases[] = {
        // Largest change equal to the tolerance and unchanged: no estimate.
        {Units_Code_USCS, 1e-3, 1e-3, 0.0, 100,
         {"The estimated number of iterations needed to obtain a solution cannot be computed.",
          "for the current convergence limit values.", ""}},
        // A small tolerance and a small change: more passes, or a larger tolerance.
        {Units_Code_USCS, 1e-5, 5.05e-5, 1e-6, 100,
         {estimate, "tolerance value is 140 iterations.", "",
          "A solution may be possible by increasing the maximum number of iterations to above this value.",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.0001 inches, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   5.0500E-05 in.", "",
          "It is recommended that the convergence tolerance not be raised above 0.0001 inches.", ""}},
        // A large change that shrinks slowly: the pile is overloaded.
        {Units_Code_USCS, 1e-3, 0.50005, 1e-4, 100,
         {estimate, "tolerance value is 5090 iterations.", "",
          "The analysis of convergence performance found that it is not possible to obtain a ",
          "solution by changing the solution criteria for this problem. This indicates that  ",
          "the pile is loaded above its structural and/or geotechnical capacity."}},
        // A large change that shrinks fast: more passes may do.
        {Units_Code_USCS, 1e-3, 0.01, 0.01, 100,
         {estimate, "tolerance value is 100 iterations.", "",
          "The analysis of convergence performance found that it is not likely that a ",
          "solution can be obtained by changing the solution criteria for this problem. ",
          "However, the maximum number of iterations is less than 1000, so a solution ",
          "may be obtained by raising the maximum number of iterations to 1000.", ""}},
        // SI: a small tolerance with an estimate beyond 1,000.
        {Units_Code_SI, 1e-7, 2.0005e-6, 1e-9, 100,
         {estimate, "tolerance value is 2000 iterations.", "",
          "The estimated number of iterations required to obtain a solution is greater than 1,000, so a ",
          "solution can only be obtained if the convergence tolerance is increased in value.", "",
          "The current value for convergence tolerance is less than the recommended upper limit of ",
          "0.00000254 meters, so a solution is possible if the convergence tolerance is raised to a value ",
          "greater than   2.0005E-06 m.", "",
          "It is recommended that the convergence tolerance not be raised above 0.00000254 meters.", ""}},
    };
    for (const Case& c : cases) {
        Captured_Output output;
        Program_Options.IUNITS = c.units;
        Set_Unit_Labels(c.units);
        Program_Options.ConvergenceTolerance = c.tolerance;
        Program_Options.IterationsLimit = c.limit;
        Solver_State.Max_Change = c.largest;
        Solver_State.Change_Of_Max_Change = c.change;
        Write_Convergence_Recommendations();
        EXPECT_EQ(output.Report_Lines(), c.expected) << c.largest;
    }
}

}  // namespace
