// The pile-head stiffness matrix analysis on a pile set up in the records: how a step that cannot be solved
// stops it, and the guards at its entry.

#include "engine/stiffness_matrix.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/stiffness_control.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;

// A long elastic pile, EI = 1e11 lb-in2, on the initial soil modulus of 50000 lb/in2, displaced in two steps to
// 0.2 in and rotated in two to 0.002 rad.
class StiffnessMatrix : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Set_Up_Elastic_Pile({600.0, 200, 4.0e6, 2.5e4});
        test_support::Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
        Program_Options.ib_ComputeKmatrix = true;
        Stiffness_Control_Record& c = Stiffness_Control;
        c.Kmatrix_Computation_Method = Kmatrix_From_Input_Displacements;
        c.Kmatrix_Point_Distribution = Point_Distribution_Arithmetic;
        c.Num_Kmatrix_Points = 2;
        c.Max_Head_Displacement = 0.2;
        c.Max_Head_Rotation = 0.002;
    }
};

// The deflection limit from the sixth pass on stops the analysis; before the last pass without an error, at
// the last pass or when the passes run out with Runtime Error 45. A negative tolerance keeps the steps from
// converging.
TEST_F(StiffnessMatrix, AStepWithoutSolutionStopsTheAnalysis) {
    struct Case {
        int32_t iterations_limit;
        double deflection_limit;
        int32_t iteration_count;
        int32_t error;
    };
    const Case cases[] = {
        {100, 0.05, 6, 0},     // the deflection limit before the last pass
        {6, 0.05, 6, 245},     // the deflection limit at the last pass
        {30, 1.0e10, 31, 245},  // out of passes
    };
    for (const Case& c : cases) {
        Program_Options.IterationsLimit = c.iterations_limit;
        Program_Options.MaxDeflectionLimit = c.deflection_limit;
        Program_Options.ConvergenceTolerance = -1.0;
        Run_Control.Error_Number = 0;
        Captured_Output output;
        Compute_Pile_Head_Stiffness_Matrix();
        output.Close();
        const std::string head = "\n\n\nA computational error occurred when computing the pile-head stiffness matrix\n"
                                 "\nLoading step = 1\nIteration Count = " +
                                 std::to_string(c.iteration_count) + "\n\n";
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.iterations_limit;
        EXPECT_EQ(output.Report(),
                  head + (c.error == 0 ? "Shear Force =            0.10\nMoment      =            0.00\n\n"
                                       : "The analysis has reached the iterations limit. Please increase the "
                                         "maximum iterations allowed and repeat the analysis.\n"))
            << c.iterations_limit;
        EXPECT_EQ(Run_Control.Kmatrix_Trial, 1) << "no step solved";
    }
}

// A head deflection that is not a number (here from a bending stiffness that is not one) is Runtime Error 28.
TEST_F(StiffnessMatrix, ANotANumberSolutionIsRuntimeError28) {
    Pile_Sections.Section(1).Elastic_Modulus = std::numeric_limits<double>::quiet_NaN();
    Section_End_Points.End_Point_Modulus(1) = Section_End_Points.End_Point_Modulus(2) =
        std::numeric_limits<double>::quiet_NaN();
    Captured_Output output;
    Compute_Pile_Head_Stiffness_Matrix();
    output.Close();
    EXPECT_EQ(Run_Control.Error_Number, 228);
    EXPECT_EQ(output.Report(),
              "**** Runtime Error No. 28 ****\n\nAn error has occured in computing pile-head stiffness matrix.\n"
              "Either top deflection or the maximum change in deflection is not-a-number \n"
              "after iteration 1 in the pile-head stiffness computations.\n");
}

// Without "ComputeKmatrix YES", or with an error pending, nothing is done or written.
TEST_F(StiffnessMatrix, NothingRunsWithoutTheOptionOrWithAnErrorPending) {
    for (bool option : {false, true}) {
        Program_Options.ib_ComputeKmatrix = option;
        Run_Control.Error_Number = option ? 210 : 0;
        Captured_Output output;
        Compute_Pile_Head_Stiffness_Matrix();
        output.Close();
        EXPECT_EQ(output.Messages(), "") << option;
        EXPECT_EQ(Load_Cases.Load_Type(2), 0) << option;
        EXPECT_EQ(Load_Case_Results.Case_Head_Deflection(1), 0.0) << option;
    }
}

}  // namespace
