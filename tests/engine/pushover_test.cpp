// The pushover analysis on a pile set up in the records: how a step that cannot be solved ends it, the guards at
// its entry, and the recording of a solved step.

#include "engine/pushover.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

// A long elastic pile, EI = 1e11 lb-in2, on the initial soil modulus of 50000 lb/in2, pushed with a free head to
// 0.1 and 0.2 in.
class Pushover : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Set_Up_Elastic_Pile({600.0, 200, 4.0e6, 2.5e4});
        Program_Options.ComputePushover = true;
        Pushover_Control_Record& c = Pushover_Control;
        c.Pushover_Head_Fixity = Pushover_Free_Head;
        c.Pushover_Point_Distribution = Point_Distribution_Arithmetic;
        c.Num_Pushover_Points = 2;
        c.Min_Pushover_Deflection = 0.1;
        c.Max_Pushover_Deflection = 0.2;
    }
};

// A step that runs out of passes, or reaches the deflection limit from the eleventh pass on, is Runtime Error 48
// (its block says 248); the text advises more iterations while the count at the stop is below 1000, else a
// looser tolerance. A negative tolerance keeps every step from converging.
TEST_F(Pushover, AStepWithoutSolutionGivesTheTextOfItsIterationCount) {
    struct Case {
        int32_t iterations_limit;
        double deflection_limit;
        const char* first_text_line;
    };
    const char* const more_iterations =
        "The limit on iterations has been reached in computing pile pushover analysis. \n"
        "Please increase the maximum number of iterations to 1000 in the Program Options \n"
        "and Settings and repeat the analysis.\n\n";
    const char* const looser_tolerance =
        "The limit of 1000 iterations has been reached. Please increase the convergence\n"
        "tolerance in the Program Options and Settings and repeat the analysis.\n\n";
    const Case cases[] = {
        {100, 0.05, more_iterations},   // the deflection limit at pass 11
        {998, 1.0e10, more_iterations},  // out of passes: count 999
        {999, 1.0e10, looser_tolerance},  // count 1000
        {1000, 1.0e10, looser_tolerance},
    };
    for (const Case& c : cases) {
        Program_Options.IterationsLimit = c.iterations_limit;
        Program_Options.MaxDeflectionLimit = c.deflection_limit;
        Program_Options.ConvergenceTolerance = -1.0;
        Run_Control.Error_Number = 0;
        Captured_Output output;
        Run_Pushover_Analysis();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, 248) << c.iterations_limit;
        EXPECT_EQ(output.Report(), std::string("\n\n\n**** Runtime Error No. 248 ****\n\n") + c.first_text_line)
            << c.iterations_limit;
        EXPECT_FALSE(Contains(output.Plot(), "Line 9po")) << "no step solved";
        EXPECT_FALSE(Contains(output.Plot(), "Line 16:")) << "no results";
    }
}

// A head deflection that is not a number (here from a bending stiffness that is not one) is Runtime Error 28.
TEST_F(Pushover, ANotANumberSolutionIsRuntimeError28) {
    Pile_Sections.Section(1).Elastic_Modulus = std::numeric_limits<double>::quiet_NaN();
    Section_End_Points.End_Point_Modulus(1) = Section_End_Points.End_Point_Modulus(2) =
        std::numeric_limits<double>::quiet_NaN();
    Captured_Output output;
    Run_Pushover_Analysis();
    output.Close();
    EXPECT_EQ(Run_Control.Error_Number, 228);
    EXPECT_EQ(output.Report(),
              "\n\n**** Runtime Error No. 28 ****\n\nAn error has occured during pushover analysis.\n"
              "Either top deflection or maximum change in deflection is not-a-number \n"
              "after iteration 1 for pushover analysis.\n\nThe pushover analysis step is 1\n");
}

// Without "ComputePushover YES", or with an error left by the analysis before it, nothing is done or written.
TEST_F(Pushover, NothingRunsWithoutTheOptionOrWithAnErrorPending) {
    for (bool option : {false, true}) {
        Program_Options.ComputePushover = option;
        Run_Control.Error_Number = option ? 245 : 0;
        Captured_Output output;
        Run_Pushover_Analysis();
        output.Close();
        EXPECT_EQ(output.Plot(), "") << option;
        EXPECT_EQ(output.Messages(), "") << option;
        EXPECT_EQ(Load_Cases.Load_Type(1), 0) << option;
        EXPECT_EQ(Run_Control.Error_Number, option ? 245 : 0);
    }
}

// A solved step records the head values and the largest magnitudes along the pile with the depth of the first
// node that reached them, and the hinge mark of the last stiffness update.
TEST_F(Pushover, TrackPlasticHingesRecordsTheStep) {
    {
        Captured_Output output;
        Run_Pushover_Analysis();
    }
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Pushover_Results_Record& r = Pushover_Results;
    // A long pile on k = 50000 lb/in2: V = k y / (2 beta) at zero head moment, the largest moment 0.3224 V / beta.
    const double beta = std::pow(50000.0 / (4.0 * 1.0e11), 0.25);
    EXPECT_NEAR(r.PO_Top_Shear(2), 50000.0 * 0.2 / (2.0 * beta), 0.003 * 50000.0 * 0.2 / (2.0 * beta));
    EXPECT_NEAR(r.PO_Max_Moment(2), 0.322397 * r.PO_Top_Shear(2) / beta, 0.003 * r.PO_Max_Moment(2));
    EXPECT_EQ(r.PO_Hinge_Mark(2), "       ");

    Node_Plastic_Hinges.Any_Plastic_Hinge = true;
    Pushover_Results.PO_Max_Moment(3) = -1.0;
    Track_Plastic_Hinges(3);
    EXPECT_EQ(r.PO_Hinge_Mark(3), "P.Hinge");
    EXPECT_DOUBLE_EQ(r.PO_Max_Moment(3), r.PO_Max_Moment(2)) << "the same solution, stored as a magnitude";
    EXPECT_EQ(r.PO_X_Max_Moment(3), r.PO_X_Max_Moment(2));
    EXPECT_EQ(r.PO_X_Max_Shear(3), 0.0) << "the head shear is the largest";
    EXPECT_DOUBLE_EQ(r.PO_Top_Deflection(3), 0.2);
}

}  // namespace
