// The pushover and the pile-head stiffness matrix on a pile set up in the records: the values of their series of
// steps, how a step that cannot be solved ends each analysis, the guards at their entries, and the recording of
// a solved pushover step.

#include "engine/analysis_steps.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/pushover.h"
#include "engine/stiffness_matrix.h"
#include "output/report_primitives.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"
#include "state/stiffness_control.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

TEST(StepSeries, ValuesGrowFromTheFirstToTheLast) {
    struct Case {
        const char* name;
        Point_Distribution distribution;
        double first, last;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // 0.1 + 0.9 log10(j)
        {"logarithmic", Point_Distribution_Logarithmic, 0.1, 1.0,
         {0.1, 0.370927, 0.529409, 0.641854, 0.729073, 0.800336, 0.860588, 0.912781, 0.958818, 1.0}},
        {"arithmetic", Point_Distribution_Arithmetic, 0.1, 1.0, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
        // A series to X that starts at X / n: the j-th value is j X / n.
        {"arithmetic from X / n", Point_Distribution_Arithmetic, 2.5, 10.0, {2.5, 5.0, 7.5, 10.0}},
        // 2.5 + 7.5 log4(j)
        {"logarithmic from X / n", Point_Distribution_Logarithmic, 2.5, 10.0, {2.5, 6.25, 8.443609, 10.0}},
        {"a single value", Point_Distribution_Logarithmic, 0.3, 1.0, {0.3}},
        {"decreasing", Point_Distribution_Arithmetic, -1.0, -4.0, {-1.0, -2.0, -3.0, -4.0}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.expected.size());
        for (int j = 1; j <= n; ++j)
            EXPECT_NEAR(Series_Value(j, n, c.first, c.last, c.distribution), c.expected[j - 1], 5e-7)
                << c.name << " value " << j;
    }
}

// A long elastic pile, EI = 1e11 lb-in2, on the initial soil modulus of 50000 lb/in2 (no soil layers). The
// pushover pushes a free head to 0.1 and 0.2 in; the stiffness matrix displaces the head in two steps to 0.2 in
// and rotates it in two to 0.002 rad.
class AnalysisSteps : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Set_Up_Elastic_Pile({600.0, 200, 4.0e6, 2.5e4});
        test_support::Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
        Program_Options.ComputePushover = true;
        Pushover_Control_Record& p = Pushover_Control;
        p.Pushover_Head_Fixity = Pushover_Free_Head;
        p.Pushover_Point_Distribution = Point_Distribution_Arithmetic;
        p.Num_Pushover_Points = 2;
        p.Min_Pushover_Deflection = 0.1;
        p.Max_Pushover_Deflection = 0.2;
        Program_Options.ib_ComputeKmatrix = true;
        Stiffness_Control_Record& k = Stiffness_Control;
        k.Kmatrix_Computation_Method = Kmatrix_From_Input_Displacements;
        k.Kmatrix_Point_Distribution = Point_Distribution_Arithmetic;
        k.Num_Kmatrix_Points = 2;
        k.Max_Head_Displacement = 0.2;
        k.Max_Head_Rotation = 0.002;
    }
    // A negative tolerance keeps every step from converging.
    static void Never_Converge(int32_t iterations_limit, double deflection_limit) {
        Program_Options.IterationsLimit = iterations_limit;
        Program_Options.MaxDeflectionLimit = deflection_limit;
        Program_Options.ConvergenceTolerance = -1.0;
        Run_Control.Error_Number = 0;
    }
};

struct Analysis {
    const char* name;
    void (*run)();
    bool Program_Options_Record::*option;
};
const Analysis Analyses[] = {
    {"pushover", Run_Pushover_Analysis, &Program_Options_Record::ComputePushover},
    {"stiffness matrix", Compute_Pile_Head_Stiffness_Matrix, &Program_Options_Record::ib_ComputeKmatrix},
};

// A pushover step that runs out of passes, or reaches the deflection limit from the eleventh pass on, is Runtime
// Error 48 (its block says 248); the text advises more iterations while the count at the stop is below 1000,
// else a looser tolerance.
TEST_F(AnalysisSteps, APushoverStepWithoutSolutionGivesTheTextOfItsIterationCount) {
    struct Case {
        int32_t iterations_limit;
        double deflection_limit;
        const char* text;
    };
    const char* const more_iterations =
        "The limit on iterations has been reached in computing pile pushover analysis. \n"
        "Please increase the maximum number of iterations to 1000 in the Program Options \n"
        "and Settings and repeat the analysis.\n\n";
    const char* const looser_tolerance =
        "The limit of 1000 iterations has been reached. Please increase the convergence\n"
        "tolerance in the Program Options and Settings and repeat the analysis.\n\n";
    const Case cases[] = {
        {100, 0.05, more_iterations},     // the deflection limit at pass 11
        {998, 1.0e10, more_iterations},   // out of passes: count 999
        {999, 1.0e10, looser_tolerance},  // count 1000
        {1000, 1.0e10, looser_tolerance},
    };
    for (const Case& c : cases) {
        Never_Converge(c.iterations_limit, c.deflection_limit);
        Captured_Output output;
        Run_Pushover_Analysis();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, 248) << c.iterations_limit;
        EXPECT_EQ(output.Report(), std::string("\n\n\n**** Runtime Error No. 248 ****\n\n") + c.text)
            << c.iterations_limit;
        EXPECT_FALSE(Contains(output.Plot(), "Line 9po")) << "no step solved";
        EXPECT_FALSE(Contains(output.Plot(), "Line 16:")) << "no results";
    }
}

// The deflection limit from the sixth pass on stops the stiffness matrix; before the last pass without an
// error, at the last pass or when the passes run out with Runtime Error 45.
TEST_F(AnalysisSteps, AStiffnessStepWithoutSolutionStopsTheAnalysis) {
    struct Case {
        int32_t iterations_limit;
        double deflection_limit;
        int32_t iteration_count;
        int32_t error;
    };
    const Case cases[] = {
        {100, 0.05, 6, 0},      // the deflection limit before the last pass
        {6, 0.05, 6, 245},      // the deflection limit at the last pass
        {30, 1.0e10, 31, 245},  // out of passes
    };
    for (const Case& c : cases) {
        Never_Converge(c.iterations_limit, c.deflection_limit);
        Captured_Output output;
        Compute_Pile_Head_Stiffness_Matrix();
        output.Close();
        const std::string head = "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n"
                                 "\nLoading step = 1\nIteration Count = " +
                                 std::to_string(c.iteration_count) + "\n\n";
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.iterations_limit;
        EXPECT_EQ(output.Report(),
                  head + (c.error == 0 ? "Deflection  =         0.10000 in\nRotation    =         0.00000 radians\n\n"
                                       : "The analysis has reached the iterations limit. Please increase the "
                                         "maximum iterations allowed and repeat the analysis.\n"))
            << c.iterations_limit;
        EXPECT_EQ(Run_Control.Kmatrix_Trial, 1) << "no step solved";
    }
}

// A step stopped by the deflection limit names the two values it prescribes at the pile head, in the units of
// the run: method 0 a shear at zero rotation, methods 1 and 2 a deflection and a rotation.
TEST_F(AnalysisSteps, AStoppedStiffnessStepNamesItsValuesWithTheirUnits) {
    struct Case {
        int32_t method;
        int32_t units;
        const char* values;
    };
    const Case cases[] = {
        {Kmatrix_From_Case1_Loads, Units_Code_USCS,
         "Shear Force =         5000.00 lbs\nRotation    =         0.00000 radians\n"},
        {Kmatrix_From_Case1_Loads, Units_Code_SI,
         "Shear Force =         5000.00 kN\nRotation    =         0.00000 radians\n"},
        {Kmatrix_From_Case1_Displacements, Units_Code_USCS,
         "Deflection  =         0.15000 in\nRotation    =         0.00000 radians\n"},
        {Kmatrix_From_Case1_Displacements, Units_Code_SI,
         "Deflection  =         0.15000 m\nRotation    =         0.00000 radians\n"},
        {Kmatrix_From_Input_Displacements, Units_Code_USCS,
         "Deflection  =         0.10000 in\nRotation    =         0.00000 radians\n"},
        {Kmatrix_From_Input_Displacements, Units_Code_SI,
         "Deflection  =         0.10000 m\nRotation    =         0.00000 radians\n"},
    };
    Stiffness_Control.Case1_Condition_1 = 1.0e4;   // method 0: the first step's shear is half of it
    Load_Case_Results.Case_Top_Deflection(1) = 0.3;  // method 1: the first step's deflection is half of it
    for (const Case& c : cases) {
        Stiffness_Control.Kmatrix_Computation_Method = c.method;
        Program_Options.IUNITS = c.units;
        Set_Unit_Labels(c.units);
        Never_Converge(100, 1.0e-6);
        Captured_Output output;
        Compute_Pile_Head_Stiffness_Matrix();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, 0) << c.method << " " << c.units;
        EXPECT_TRUE(Contains(output.Report(), std::string("Iteration Count = 6\n\n") + c.values))
            << c.method << " " << c.units << "\n" << output.Report();
    }
}

// A computation of the matrix that solved no step, without an error, ends the run in Runtime Error 56; an
// error already recorded, a step solved or a matrix not asked for leave the run as it is.
TEST_F(AnalysisSteps, AMatrixWithoutASolvedStepIsRuntimeError56) {
    struct Case {
        const char* name;
        double deflection_limit, tolerance;
        bool asked_for;
        int32_t error;
    };
    const Case cases[] = {
        {"the first step stopped", 0.05, -1.0, true, 256},
        {"the second step stopped", 0.15, 1.0e-5, true, 0},  // the first step, 0.1 in, converges below the limit
        {"the first step ran out of passes", 1.0e10, -1.0, true, 245},
        {"not asked for", 0.05, -1.0, false, 0},
    };
    for (const Case& c : cases) {
        Never_Converge(30, c.deflection_limit);
        Program_Options.ConvergenceTolerance = c.tolerance;
        Program_Options.ib_ComputeKmatrix = c.asked_for;
        Captured_Output output;
        Compute_Pile_Head_Stiffness_Matrix();
        Record_Stiffness_Matrix_Without_Solved_Step();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.name << "\n" << output.Report();
        if (c.asked_for) {
            EXPECT_EQ(Run_Control.Kmatrix_Trial, c.tolerance > 0.0 ? 2 : 1) << c.name;
        }
        EXPECT_EQ(Contains(output.Report(), "**** Runtime Error No. 56 ****\n\nProblem:  No step of the pile-head "
                                            "stiffness matrix was solved"),
                  c.error == 256)
            << c.name;
        EXPECT_EQ(Contains(output.Messages(), "**** Runtime Error No. 56 ****"), c.error == 256) << c.name;
    }
}

// A head deflection that is not a number (here from a bending stiffness that is not one) is Runtime Error 28,
// with the block of each analysis.
TEST_F(AnalysisSteps, ANotANumberSolutionIsRuntimeError28) {
    Pile_Sections.Section(1).Elastic_Modulus = std::numeric_limits<double>::quiet_NaN();
    Section_End_Points.End_Point_Modulus(1) = Section_End_Points.End_Point_Modulus(2) =
        std::numeric_limits<double>::quiet_NaN();
    const char* const blocks[] = {
        "\n\n**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"
        "Either top deflection or maximum change in deflection is not-a-number \n"
        "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 1\n",
        "**** Runtime Error No. 28 ****\n\nAn error has occured in computing pile-head stiffness matrix.\n"
        "Either top deflection or the maximum change in deflection is not-a-number \n"
        "after iteration 1 in the pile-head stiffness computations.\n",
    };
    for (int a = 0; a < 2; ++a) {
        Run_Control.Error_Number = 0;
        Captured_Output output;
        Analyses[a].run();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, 228) << Analyses[a].name;
        EXPECT_EQ(output.Report(), blocks[a]) << Analyses[a].name;
    }
}

// Without its option, or with an error that an analysis before it left, an analysis does and writes nothing.
TEST_F(AnalysisSteps, NothingRunsWithoutTheOptionOrWithAnErrorPending) {
    for (const Analysis& analysis : Analyses) {
        for (bool option : {false, true}) {
            Program_Options.*analysis.option = option;
            Run_Control.Error_Number = option ? 245 : 0;
            Captured_Output output;
            analysis.run();
            output.Close();
            EXPECT_EQ(output.Plot() + output.Report() + output.Messages(), "") << analysis.name << option;
            EXPECT_EQ(Load_Cases.Load_Type(2), 0) << analysis.name << option;
            EXPECT_EQ(Run_Control.Error_Number, option ? 245 : 0) << analysis.name;
        }
    }
}

// A solved pushover step records the head values and the largest magnitudes along the pile with the depth of
// the first node that reached them, and the hinge mark of the last stiffness update.
TEST_F(AnalysisSteps, TrackPlasticHingesRecordsThePushoverStep) {
    {
        Captured_Output output;
        Run_Pushover_Analysis();
    }
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Pushover_Results_Record& r = Pushover_Results;
    // A long pile on k = 50000 lb/in2: V = k y / (2 beta) at zero head moment, the largest moment 0.3224 V / beta.
    const double beta = std::pow(50000.0 / (4.0 * 1.0e11), 0.25);
    const double shear = 50000.0 * 0.2 / (2.0 * beta);
    EXPECT_NEAR(r.PO_Top_Shear(2), shear, 0.003 * shear);
    EXPECT_NEAR(r.PO_Max_Moment(2), 0.322397 * shear / beta, 0.003 * 0.322397 * shear / beta);
    EXPECT_EQ(r.PO_Hinge_Mark(2), "       ");

    Node_Plastic_Hinges.Any_Plastic_Hinge = true;
    Track_Plastic_Hinges(3);
    EXPECT_EQ(r.PO_Hinge_Mark(3), "P.Hinge");
    EXPECT_DOUBLE_EQ(r.PO_Max_Moment(3), r.PO_Max_Moment(2)) << "the same solution, stored as a magnitude";
    EXPECT_EQ(r.PO_X_Max_Moment(3), r.PO_X_Max_Moment(2));
    EXPECT_EQ(r.PO_X_Max_Shear(3), 0.0) << "the head shear is the largest";
    EXPECT_DOUBLE_EQ(r.PO_Top_Deflection(3), 0.2);
}

}  // namespace
