// The plot records and the report section of the pushover analysis, character for character.

#include "results/pushover_output.h"

#include <gtest/gtest.h>

#include <string>

#include "output/report_primitives.h"
#include "results/results_fixture.h"
#include "state/hinge_curves_present.h"
#include "state/load_cases.h"
#include "state/node_plastic_hinges.h"
#include "state/pushover_control.h"
#include "state/pushover_results.h"

namespace {

using test_support::Plot_Record;
using test_support::Captured_Output;

const std::string Line_16_Label =
    "Line 16: # pinned-head pushover steps computed, # fixed-head pushover steps computed, pushover BC type";
const std::string Line_17_Label_US =
    "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft";

// A pushover of two steps to 0.1 and 0.2 in under 5000 lb of thrust; the second formed a plastic hinge.
class PushoverOutput : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Options.IUNITS = Units_Code_USCS;
        Program_Options.ComputePushover = true;
        Program_Options.PrintNarrowReport = false;
        Set_Unit_Labels(Units_Code_USCS);
        Hinge_Curves_Present = true;
        Pushover_Control_Record& c = Pushover_Control;
        c.Pushover_Head_Fixity = Pushover_Free_Head;
        c.Pushover_Point_Distribution = Point_Distribution_Arithmetic;
        c.Num_Pushover_Points = 2;
        c.Min_Pushover_Deflection = 0.1;
        c.Max_Pushover_Deflection = 0.2;
        c.Pushover_Axial_Thrust = 5000.0;
        Solver_State.Pushover_Steps_Pinned = 2;
        Solver_State.Pushover_Steps_Fixed = 0;
        Set_Step(1, Loading_Deflection_And_Moment, 0.1, 12000.0, 1.5e6, "       ");
        Set_Step(2, Loading_Deflection_And_Moment, 0.2, 24000.0, 3.0e6, "P.Hinge");
    }
    static void Set_Step(int s, int32_t loading_type, double deflection, double shear, double moment,
                         const char* mark) {
        Load_Cases.Load_Type(s) = loading_type;
        Pushover_Results_Record& r = Pushover_Results;
        r.PO_Top_Deflection(s) = deflection;
        r.PO_Top_Shear(s) = shear;
        r.PO_Max_Moment(s) = moment;
        r.PO_Max_Shear(s) = shear;
        r.PO_X_Max_Moment(s) = 96.0;
        r.PO_X_Max_Shear(s) = 0.0;
        r.PO_Hinge_Mark(s) = mark;
    }
};

TEST_F(PushoverOutput, StepCountsRecord) {
    Solver_State.Pushover_Steps_Pinned = 5;
    Solver_State.Pushover_Steps_Fixed = 5;
    Pushover_Control.Pushover_Head_Fixity = Pushover_Free_And_Fixed;
    Captured_Output output;
    Write_Pushover_Step_Counts();
    output.Close();
    EXPECT_EQ(output.Plot(), Plot_Record("    5    5    2", "Line 16po: # pinned-head pushover steps computed, # "
                                                          "fixed-head pushover steps computed, pushover BC type") +
                                 "\n");
}

// A straight deflected pile: no moment or shear, the slope -0.025, the soil reaction -k y.
TEST_F(PushoverOutput, LoadRecordsOfASolvedStep) {
    test_support::Set_Up_Winkler_Pile({40.0, 4, 1.0e6, 100.0, 0.0});
    Program_Options.IUNITS = Units_Code_USCS;
    Solver_State.i_Type_BC = Loading_Deflection_And_Moment;
    Solver_State.Y_Phantom_M1 = 1.25;
    Solver_State.Y_Phantom_0 = 1.0;
    for (int k = 1; k <= 6; ++k) Pile_Nodes.Y(k) = 0.75 - 0.25 * (k - 1);
    Node_Plastic_Hinges.Node_Hinge_Flag.Fill(false);
    Node_Plastic_Hinges.Node_Hinge_Flag(2) = true;
    const std::string us =
        ") : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), p(lb/in), EI(lb-in2)";
    {
        Captured_Output output;
        Write_Pushover_Load_Records(3);
        output.Close();
        const auto lines = output.Plot_Lines();
        ASSERT_EQ(lines.size(), 6u);
        EXPECT_EQ(lines[0], Plot_Record("    3    1",
                                        "Line 9po:  Load Number, completion code: 0 = no solution, 1 = completed"));
        EXPECT_EQ(lines[1], Plot_Record("  0.0000000E+00  7.5000000E-01 -2.5000000E-02  0.0000000E+00  0.0000000E+00"
                                        " -7.5000000E+01  1.0000000E+06  0",
                                        "Line 10po(  1" + us));
        EXPECT_EQ(lines[2], Plot_Record("  1.0000000E+01  5.0000000E-01 -2.5000000E-02  0.0000000E+00  0.0000000E+00"
                                        " -5.0000000E+01  1.0000000E+06  1",
                                        "Line 10po(  2" + us));
        EXPECT_EQ(lines[5], Plot_Record("  4.0000000E+01 -2.5000000E-01 -2.5000000E-02  0.0000000E+00  0.0000000E+00"
                                        "  2.5000000E+01  1.0000000E+06  0",
                                        "Line 10po(  5" + us));
    }
    Program_Options.IUNITS = Units_Code_SI;
    Captured_Output output;
    Write_Pushover_Load_Records(1);
    output.Close();
    EXPECT_EQ(output.Plot_Lines().at(4).substr(119),
              "Line 10po(  4) : nodal depth(m), y(m),  slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)");
}

TEST_F(PushoverOutput, ResultsSectionAndRecords) {
    Captured_Output output;
    Write_Pushover_Results();
    output.Close();
    const std::string rule(80, '-');
    EXPECT_EQ(output.Report(),
              "\n" + rule + "\n                          Results of Push-over Analysis\n" + rule + "\n\n"
              "Computation Methods Used for Push-over Analyses:\n"
              " - Computations use pinned-head conditions\n"
              " - Computations use an arithmetic distribution of pile-head deflections\n\n"
              "Number of push-over steps                              =            2\n"
              "Minimum pushover deflection                            =     0.100000 in\n"
              "Maximum pushover deflection                            =     0.200000 in\n"
              "Axial thrust force for pushover analysis               =        5000. lbs\n\n\n"
              "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to    Run   \n"
              "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear   Msg   \n"
              " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet            \n"
              "-------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- -------\n"
              "    1     Pin-head     0.10000     12000.   1500000.     12000.     8.0000       0.00        \n"
              "    2     Pin-head      0.2000     24000.   3000000.     24000.     8.0000       0.00 P.Hinge\n");
    EXPECT_EQ(output.Plot(),
              Plot_Record("    2    0    0", Line_16_Label) + "\n" +
                  Plot_Record("    1    4  1.0000000E-01  1.2000000E+04  1.5000000E+06  1.2000000E+04  9.6000000E+01"
                              "  0.0000000E+00",
                              Line_17_Label_US) + "\n" +
                  Plot_Record("    2    4  2.0000000E-01  2.4000000E+04  3.0000000E+06  2.4000000E+04  9.6000000E+01"
                              "  0.0000000E+00",
                              Line_17_Label_US) + "\n" +
                  Plot_Record("    2", "Line 17a: yieldpoint#") + "\n");
}

// The narrow report has six columns and a gap of four, without the hinge column even when a section carries
// plastic-hinge limits; the wide one has the hinge column when one does, and also when a step formed a hinge
// (an elastic-plastic section keeps its plastic moment at the nodes, not in a curve). SI units head the columns
// in metres and kN.
TEST_F(PushoverOutput, TableLayouts) {
    struct Case {
        bool narrow, hinge_curves;
        const char* mark_of_step_2;
        int32_t units;
        const char* units_line;
        const char* first_row;
    };
    const Case cases[] = {
        {true, true, "P.Hinge", Units_Code_USCS,
         " Number      Condition      inches          lbs       in-lb(abs)     lbs (abs)\n",
         "    1        Pin-head        0.10000        12000.      1500000.        12000.\n"},
        {false, false, "       ", Units_Code_USCS,
         " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   \n",
         "    1     Pin-head     0.10000     12000.   1500000.     12000.     8.0000       0.00\n"},
        {false, false, "       ", Units_Code_SI,
         " Number   Condition   meters       kN     kN-m (abs)  kN (abs)    meters     meters  \n",
         "    1     Pin-head     0.10000     12000.   1500000.     12000.    96.0000       0.00\n"},
        {false, false, "P.Hinge", Units_Code_USCS,
         " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet            \n",
         "    1     Pin-head     0.10000     12000.   1500000.     12000.     8.0000       0.00        \n"},
    };
    for (const Case& c : cases) {
        Program_Options.PrintNarrowReport = c.narrow;
        Program_Options.IUNITS = c.units;
        Hinge_Curves_Present = c.hinge_curves;
        Pushover_Results.PO_Hinge_Mark(2) = c.mark_of_step_2;
        Captured_Output output;
        Write_Pushover_Results();
        output.Close();
        EXPECT_TRUE(test_support::Contains(output.Report(), c.units_line)) << c.units_line << output.Report();
        EXPECT_TRUE(test_support::Contains(output.Report(), c.first_row)) << c.first_row << output.Report();
    }
}

// Both fixities: the fixed-head steps follow in a second block with "Fixed-head" and the gap after every cell,
// and each block has its own yield point; their hinges bring the hinge column without any hinge curve.
TEST_F(PushoverOutput, BothFixitiesWriteTwoBlocksEachWithItsYieldPoint) {
    Pushover_Control.Pushover_Head_Fixity = Pushover_Free_And_Fixed;
    Solver_State.Pushover_Steps_Fixed = 2;
    Hinge_Curves_Present = false;
    Set_Step(3, Loading_Deflection_And_Slope, 0.1, 30000.0, 2.0e6, "P.Hinge");
    Set_Step(4, Loading_Deflection_And_Slope, 0.2, 60000.0, 4.0e6, "P.Hinge");
    Captured_Output output;
    Write_Pushover_Results();
    output.Close();
    EXPECT_TRUE(test_support::Contains(
        output.Report(), " - Computations use both pinned-head and fixed-head conditions\n"));
    EXPECT_TRUE(test_support::Contains(
        output.Report(),
        "    2     Pin-head      0.2000     24000.   3000000.     24000.     8.0000       0.00 P.Hinge\n"
        "    3    Fixed-head    0.10000     30000.   2000000.     30000.     8.0000       0.00 P.Hinge \n"
        "    4    Fixed-head     0.2000     60000.   4000000.     60000.     8.0000       0.00 P.Hinge \n"));
    EXPECT_EQ(test_support::Labelled_Records(output.Plot_Lines(), "Line 17a:"),
              (std::vector<std::string>{Plot_Record("    2", "Line 17a: yieldpoint#"),
                                        Plot_Record("    3", "Line 17a: yieldpoint#")}));
    EXPECT_EQ(output.Plot_Lines().at(0), Plot_Record("    2    2    2", Line_16_Label));
}

TEST_F(PushoverOutput, NothingWithoutThePushoverOption) {
    Program_Options.ComputePushover = false;
    Captured_Output output;
    Write_Pushover_Results();
    output.Close();
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(output.Plot(), "");
}

}  // namespace
