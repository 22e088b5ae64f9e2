// The pile-head stiffness matrix of a long elastic pile in an "Elast SG" soil of constant modulus, against the
// closed form of a long pile on a Winkler foundation, in US customary and SI units and by every method.
//
// With beta = (k / 4 EI)^(1/4), a long pile whose head is displaced by y at zero slope carries the head shear
// 4 EI beta^3 y and the head moment -2 EI beta^2 y; one rotated by theta at zero deflection carries the shear
// 2 EI beta^2 theta and the moment 2 EI beta theta. A head loaded by a shear at zero slope, or by a moment at
// zero deflection, gives the same ratios (moments EI y'' of the opposite sign). So on an elastic pile every step of
// every method has
//     K22 = 4 EI beta^3,  K32 = K23 = 2 EI beta^2,  K33 = 2 EI beta.
//   US: EI = 29e6 psi x 2549.35 in^4 = 7.3931e10 lb-in^2, k = 100 pci x 24 in = 2400 lb/in^2, beta = 0.00949 /in:
//       K22 = 252,860 lb/in, K23 = K32 = 13,320,473 lb, K33 = 1.403422e9 in-lb/rad (60 ft, beta L = 6.8).
//   SI: EI = 50,000 kN-m^2, k = 5000 kN/m^2, beta = 0.39764 /m: K22 = 12,574.33 kN/m, K23 = K32 = 15,811.39 kN,
//       K33 = 39,763.54 kN-m (20 m, beta L = 8.0).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/run_control.h"
#include "state/stiffness_matrix_results.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using test_support::Contains;
using test_support::Count_Occurrences;

constexpr int Points = 4;  // both input files ask for four arithmetic points
constexpr double Tolerance = 0.003;

struct Long_Pile_Stiffness {
    double K22, K23, K33;  // K32 = K23
};

Long_Pile_Stiffness Closed_Form(double EI, double k) {
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    return {4.0 * EI * beta * beta * beta, 2.0 * EI * beta * beta, 2.0 * EI * beta};
}

struct Units {
    const char* file;
    double EI, k;
};
const Units US{"stiffness-us.inp", 29.0e6 * 2549.35, 100.0 * 24.0};
const Units SI{"stiffness-si.inp", 50000.0, 10000.0 * 0.5};

std::string Stiffness_Block(int method, int distribution, const std::string& displacements = "") {
    return "FOUNDATION STIFFNESS\n" + std::to_string(method) + "\n" + std::to_string(Points) + "\n" +
           std::to_string(distribution) + "\n" + displacements;
}

std::string Input(const Units& units, const std::string& stiffness_block, const std::string& loading = "") {
    std::string text = Replace_Block(Case_Input("stiffness-matrix", units.file), "FOUNDATION STIFFNESS", "END",
                                     stiffness_block);
    if (!loading.empty()) text = Replace_Block(text, "LOADING", "FOUNDATION STIFFNESS", loading);
    return text;
}

void Expect_Near(double value, double expected, const std::string& what) {
    EXPECT_NEAR(value, expected, Tolerance * std::fabs(expected)) << what;
}

class StiffnessMatrixCase : public case_test::Case_Run_Test {};

// Every step of both series gives the long-pile stiffnesses, in both unit systems and by every method.
TEST_F(StiffnessMatrixCase, EveryStepOfEveryMethodGivesTheLongPileStiffnesses) {
    struct Case {
        const char* name;
        Units units;
        std::string block;
    };
    const Case cases[] = {
        {"US method 0", US, Stiffness_Block(0, 1)},
        {"US method 1", US, Stiffness_Block(1, 0)},
        {"US method 2", US, Stiffness_Block(2, 1, "0.5\n0.005\n")},
        {"SI method 0", SI, Stiffness_Block(0, 0)},
        {"SI method 2", SI, Stiffness_Block(2, 1, "0.01\n0.002\n")},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(Input(c.units, c.block));
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.report;
        const Long_Pile_Stiffness exact = Closed_Form(c.units.EI, c.units.k);
        const Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
        for (int j = 1; j <= Points; ++j) {
            const std::string what = std::string(c.name) + " point " + std::to_string(j);
            Expect_Near(k.K22(j), exact.K22, what + " K22");
            Expect_Near(k.K32(j), exact.K23, what + " K32");
            Expect_Near(k.K23(Points + j), exact.K23, what + " K23");
            Expect_Near(k.K33(Points + j), exact.K33, what + " K33");
        }
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 15: V, M, K22, K23, K32, K33, ytop, theta"), Points) << c.name;
        EXPECT_EQ(Count_Occurrences(run.messages, "Computing pile response for pile-head stiffness matrix case "),
                  2 * Points)
            << c.name;
    }
}

// Method 2 displaces the head in four arithmetic steps to 0.5 in, then rotates it to 0.005 rad: the shears are
// K22 times the deflections, and every step keeps its own prescribed slope.
TEST_F(StiffnessMatrixCase, DisplacementStepsReachTheGivenDeflectionAndRotation) {
    const auto run = test_support::Run_Input(Input(US, Stiffness_Block(2, 1, "0.5\n0.005\n")));
    ASSERT_EQ(run.status, 0) << run.report;
    const Long_Pile_Stiffness exact = Closed_Form(US.EI, US.k);
    const Load_Case_Results_Record& r = Load_Case_Results;
    const double shears[Points] = {31607.5, 63215.0, 94822.5, 126430.0};
    for (int j = 1; j <= Points; ++j) {
        const std::string what = "step " + std::to_string(j);
        if (j > 1) {  // load case 1 is put back after the analysis; the other entries keep the steps
            EXPECT_EQ(Load_Cases.Load_Type(j), 5) << what;
            EXPECT_DOUBLE_EQ(Load_Cases.Condition_1(j), 0.125 * j) << what;
        }
        EXPECT_EQ(Load_Cases.Load_Type(Points + j), 5) << what;
        EXPECT_DOUBLE_EQ(Load_Cases.Condition_2(Points + j), 0.00125 * j) << what;
        EXPECT_DOUBLE_EQ(r.Case_Head_Deflection(j), 0.125 * j) << what;
        Expect_Near(r.Case_Head_Shear(j), shears[j - 1], what + " shear");
        Expect_Near(r.Case_Head_Moment(j), -exact.K23 * 0.125 * j, what + " moment");
        EXPECT_DOUBLE_EQ(r.Case_Head_Rotation(Points + j), 0.00125 * j) << what << ": the step's own slope";
        Expect_Near(r.Case_Head_Moment(Points + j), -exact.K33 * 0.00125 * j, what + " rotation moment");
    }
    EXPECT_EQ(Load_Cases.Load_Type(1), 1) << "load case 1 is put back";
    EXPECT_EQ(Load_Cases.Condition_1(1), 10000.0);
    EXPECT_EQ(Run_Control.Kmatrix_Trial, 2 * Points + 1);
    EXPECT_FALSE(Run_Control.Kmatrix_In_Progress);
    EXPECT_TRUE(Contains(run.messages, "Computing pile response for pile-head stiffness matrix case 8\n"
                                       "   i_Type_BC             =            5\n"
                                       "   Pile-head deflection  =    0.000E+00\n"));
    EXPECT_TRUE(Contains(run.report, "Computations are based on input pile-head deflection and rotation values."));
    EXPECT_EQ(test_support::Labelled_Records(run.Plot_Lines(), "Line 14:"),
              (std::vector<std::string>{
                  test_support::Plot_Record("    4", "Line 14: Number of stiffness matrix K-values computed")}));
}

// Method 0 grows the loading towards load case 1's shear and moment; a shear below 1e-7 stands for 10 lb (US) or
// 0.0444822 kN (SI). Method 1 grows the displacements towards those load case 1 produced.
TEST_F(StiffnessMatrixCase, StepsGrowTowardsLoadCase1) {
    struct Case {
        const char* name;
        Units units;
        std::string block;
        std::string loading;
        double first_series_last, second_series_last;  // Condition_1(n), Condition_2(2n)
    };
    const Case cases[] = {
        {"US zero shear", US, Stiffness_Block(0, 1), "LOADING\n1\n1  1  0.0  1000000.0  0.0  1\n", 10.0, 1.0e6},
        {"SI zero shear", SI, Stiffness_Block(0, 1), "LOADING\n1\n1  1  0.0  100.0  0.0  1\n", 0.0444822, 100.0},
        {"US shear and moment", US, Stiffness_Block(0, 1), "LOADING\n1\n1  1  10000.0  -2000000.0  0.0  1\n", 10000.0,
         -2.0e6},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(Input(c.units, c.block, c.loading));
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.report;
        for (int j = 2; j <= Points; ++j) {
            EXPECT_EQ(Load_Cases.Load_Type(j), 2) << c.name;
            EXPECT_DOUBLE_EQ(Load_Cases.Condition_1(j), c.first_series_last * j / Points) << c.name;
        }
        for (int j = 1; j <= Points; ++j) {
            EXPECT_EQ(Load_Cases.Load_Type(Points + j), 4) << c.name;
            EXPECT_EQ(Load_Cases.Condition_1(Points + j), 0.0) << c.name;
            EXPECT_DOUBLE_EQ(Load_Cases.Condition_2(Points + j), c.second_series_last * j / Points) << c.name;
        }
        EXPECT_TRUE(Contains(run.report, "Computations are based on the pile-head loads defined in Load Case 1"));
    }

    const auto run = test_support::Run_Input(Input(US, Stiffness_Block(1, 0)));
    ASSERT_EQ(run.status, 0) << run.report;
    const Load_Case_Results_Record& r = Load_Case_Results;
    EXPECT_DOUBLE_EQ(Load_Cases.Condition_1(Points), r.Case_Top_Deflection(1));
    EXPECT_DOUBLE_EQ(Load_Cases.Condition_2(2 * Points), r.Case_Top_Rotation(1));
    // Logarithmic: the first of n values is one n-th of the largest.
    EXPECT_DOUBLE_EQ(Load_Cases.Condition_1(Points + 1), 0.0);
    EXPECT_DOUBLE_EQ(Load_Cases.Condition_2(Points + 1), r.Case_Top_Rotation(1) / Points);
    EXPECT_DOUBLE_EQ(Load_Cases.Condition_2(Points + 2),
                     r.Case_Top_Rotation(1) * (0.25 + 0.75 * std::log10(2.0) / std::log10(4.0)));
}

// A head rotation of zero leaves the second series without a finite stiffness: the report shows "Not-a-Number"
// for K23 and K33 and the plot records 0, never a division by zero.
TEST_F(StiffnessMatrixCase, AZeroRotationGivesNotANumberInTheReportAndZeroInThePlot) {
    const auto run = test_support::Run_Input(Input(US, Stiffness_Block(2, 1, "0.5\n0.0\n")));
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_TRUE(std::isnan(Stiffness_Matrix_Results.K23(Points + 1)));
    EXPECT_TRUE(std::isnan(Stiffness_Matrix_Results.K33(2 * Points)));
    const Long_Pile_Stiffness exact = Closed_Form(US.EI, US.k);
    Expect_Near(Stiffness_Matrix_Results.K22(1), exact.K22, "the first series is whole");
    // Each row of the second table: deflection 0, rotation 0, shear 0, moment 0, then two not-a-number cells.
    EXPECT_EQ(Count_Occurrences(run.report, "      0.00000      0.00000      0.00000      0.00000  Not-a-Numbe  "
                                            "Not-a-Numbe\n"),
              Points);
    for (const std::string& line : run.Plot_Lines()) {
        if (!Contains(line, "Line 15:")) continue;
        EXPECT_EQ(line.substr(45, 15), "  0.0000000E+00") << "K23: " << line;
        EXPECT_EQ(line.substr(75, 15), "  0.0000000E+00") << "K33: " << line;
    }
}

// Soft clay displaced beyond the deflection limit: the step that reaches the limit at the sixth pass stops the
// analysis without an error, and the report keeps the step solved before it and names those not solved.
TEST_F(StiffnessMatrixCase, AStepBeyondTheDeflectionLimitStopsTheAnalysisWithoutAnError) {
    const std::string soft_clay = "SOIL LAYERS\n1\n1   0.0  60.0\n55.0  300.0  0.02\n55.0  300.0  0.02\n";
    std::string text = Replace_Block(Input(US, Stiffness_Block(2, 1, "8.0\n0.05\n")), "SOIL LAYERS", "LOADING",
                                     soft_clay);
    text = case_test::Replace_Line(text, "100.0", "3.0");  // the deflection limit
    const auto run = test_support::Run_Input(text);
    EXPECT_EQ(run.status, 0) << run.report;
    EXPECT_TRUE(Contains(run.report, "\n\n\nA computational error occurred when computing the pile-head stiffness "
                                     "matrix\n\nLoading step = 2\nIteration Count = 6\n\nDeflection  = "
                                     "        4.00000 in\nRotation    =         0.00000 radians\n\n"))
        << run.report;
    EXPECT_TRUE(Contains(run.report, "  -----------\n\nSteps not solved (the computation of the matrix stopped at "
                                     "step 2), left out of the tables:\n"
                                     "  steps 2 to 4 of series 1, K[2,2] and K[3,2]\n"
                                     "  steps 5 to 8 of series 2, K[2,3] and K[3,3]\n\n"))
        << run.report;
    EXPECT_FALSE(Contains(run.report, "The analysis ended due to runtime error")) << run.report;
    EXPECT_EQ(Run_Control.Kmatrix_Trial, 2) << "one step solved";
    EXPECT_EQ(test_support::Labelled_Records(run.Plot_Lines(), "Line 14:"),
              (std::vector<std::string>{
                  test_support::Plot_Record("    0", "Line 14: Number of stiffness matrix K-values computed")}))
        << "no complete point";
    EXPECT_EQ(Count_Occurrences(run.plot, "Line 15:"), 0);
    EXPECT_TRUE(Contains(run.report, "  -----------  -----------\n    2.0000000      0.00000"))
        << "the first table shows the solved step";
    EXPECT_EQ(Count_Occurrences(run.report, "      0.00000      0.00000      0.00000      0.00000"), 0)
        << "no row of a step not solved";
    const std::vector<std::string> first_table =
        case_test::Report_Part(run.Report_Lines(), "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment "
                                                   "Reaction/Top y)",
                               "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection");
    EXPECT_EQ(first_table.size(), 9u) << "the heading of 4 lines and one row between empty lines";
}

// No step solved (the first passes the deflection limit: a head displaced by 250 in against a limit of 100 in):
// the report names every step as not solved, the later analyses still run, and the run ends in Runtime Error 56.
TEST_F(StiffnessMatrixCase, AMatrixWithoutASolvedStepEndsInRuntimeError56AfterTheLaterAnalyses) {
    const std::string no_step_solved = Stiffness_Block(2, 1, "1000.0\n0.005\n");
    const std::string pushover = "PILE PUSHOVER ANALYSIS DATA\n0\n1\n5\n2.0\n0.4\n0.0\n";
    const std::string buckling = "DATA PILE BUCKLING ANALYSIS\n0\n5\n10000.0\n0.0\n0.0\n0.0\n100000.0\n1000000.0\n";
    std::string later_analyses = Input(US, no_step_solved + pushover + buckling);
    later_analyses = case_test::Replace_Line(later_analyses, "ComputePushover NO", "ComputePushover YES");
    later_analyses = case_test::Replace_Line(later_analyses, "ComputePileBuckling NO", "ComputePileBuckling YES");
    struct Case {
        const char* name;
        std::string input;
        bool later;
    };
    const Case cases[] = {
        {"the stiffness matrix alone", Input(US, no_step_solved), false},
        {"with a pushover and a buckling analysis", later_analyses, true},
    };
    const std::string error_block =
        "\n\n**** Runtime Error No. 56 ****\n\n"
        "Problem:  No step of the pile-head stiffness matrix was solved: the pile-head deflection of its first\n"
        "          step passed MaxDeflectionLimit, which ends the computation of the matrix, so the run has no\n"
        "          pile-head stiffness.\n"
        "Solution: Ask for smaller pile-head displacements (FOUNDATION STIFFNESS) or loads (load case 1), or\n"
        "          raise MaxDeflectionLimit, and run the analysis again.\n\n";
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(c.input);
        EXPECT_EQ(run.status, 256) << c.name << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, "Loading step = 1\nIteration Count = 6\n\nDeflection  =       250.00000 "
                                         "in\nRotation    =         0.00000 radians\n"))
            << c.name << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, "stopped at step 1), left out of the tables:\n"
                                         "  steps 1 to 4 of series 1, K[2,2] and K[3,2]\n"
                                         "  steps 5 to 8 of series 2, K[2,3] and K[3,3]\n"))
            << c.name;
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 15:"), 0) << c.name;
        EXPECT_TRUE(Contains(run.report, error_block + "\nThe analysis ended due to runtime error No. 56.\n"))
            << c.name << "\n" << run.report;
        EXPECT_TRUE(Contains(run.messages, error_block)) << c.name;
        EXPECT_FALSE(Contains(run.report, "The analysis ended normally.")) << c.name;

        const std::size_t error_at = run.report.find("**** Runtime Error No. 56 ****");
        const std::size_t pushover_at = run.report.find("Results of Push-over Analysis");
        const std::size_t buckling_at = run.report.find("Results of Pile Buckling Analysis");
        EXPECT_EQ(pushover_at != std::string::npos, c.later) << c.name;
        EXPECT_EQ(buckling_at != std::string::npos, c.later) << c.name;
        if (c.later) {
            EXPECT_LT(pushover_at, error_at) << c.name;
            EXPECT_LT(buckling_at, error_at) << c.name;
            EXPECT_EQ(Count_Occurrences(run.plot, "Line 17:"), 5) << c.name << ": every pushover step";
            EXPECT_EQ(Count_Occurrences(run.plot, "Line 18: axial thrust"), 5) << c.name << ": every buckling load";
        }
    }
}

// The example: soft clay over sand soften as the head moves further, so the stiffnesses fall from step to step.
TEST_F(StiffnessMatrixCase, TheExamplesStiffnessesFallAsTheLoadGrows) {
    const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/pile-head-stiffness-us.inp");
    ASSERT_EQ(run.status, 0) << run.report;
    const int n = 10;
    EXPECT_EQ(Count_Occurrences(run.plot, "Line 15:"), n);
    const Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
    for (int j = 2; j <= n; ++j) {
        EXPECT_LT(k.K22(j), k.K22(j - 1)) << j;
        EXPECT_LT(k.K33(n + j), k.K33(n + j - 1)) << j;
    }
    EXPECT_NEAR(Load_Case_Results.Case_Head_Shear(n), 15000.0, 1e-6) << "the last step carries load case 1's shear";
}

}  // namespace
