// The report section and the plot records of the pile-head stiffness matrix, from the pile-head values of its
// steps: the stiffnesses as magnitudes of the quotients, the section character for character, the points that
// count and the steps without a finite stiffness.

#include "results/stiffness_results.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "output/report_primitives.h"
#include "results/results_fixture.h"
#include "state/load_case_results.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/stiffness_control.h"
#include "state/stiffness_matrix_results.h"

namespace {

using test_support::Plot_Record;
using test_support::Captured_Output;

// Two points: steps 1 and 2 displaced (series 1), steps 3 and 4 rotated (series 2), all solved.
class StiffnessResults : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Options.IUNITS = Units_Code_USCS;
        Set_Unit_Labels(Units_Code_USCS);
        Stiffness_Control.Kmatrix_Computation_Method = Kmatrix_From_Case1_Loads;
        Stiffness_Control.Num_Kmatrix_Points = 2;
        Run_Control.Error_Number = 0;
        Run_Control.Kmatrix_Trial = 5;
        Set_Step(1, 0.1, 0.0, 25000.0, -1.25e6);
        Set_Step(2, 0.2, 0.0, 50000.0, -2.5e6);
        Set_Step(3, 0.0, 0.001, -12500.0, 1.4e6);
        Set_Step(4, 0.0, 0.002, -25000.0, 2.8e6);
    }
    static void Set_Step(int s, double deflection, double rotation, double shear, double moment) {
        Load_Case_Results_Record& r = Load_Case_Results;
        r.Case_Head_Deflection(s) = deflection;
        r.Case_Head_Rotation(s) = rotation;
        r.Case_Head_Shear(s) = shear;
        r.Case_Head_Moment(s) = moment;
    }
};

TEST_F(StiffnessResults, ReportAndPlotRecordsOfEveryPoint) {
    Captured_Output output;
    Write_Stiffness_Matrix_Results();
    output.Close();
    const std::string rule(80, '-');
    EXPECT_EQ(output.Report(),
              "\n\n" + rule + "\n                   Computed Pile-head Stiffness Matrix Values\n"
              "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head\n" + rule + "\n\n"
              "Computations are based on the pile-head loads defined in Load Case 1\n\n\n"
              "The K[2,2] and K[3,2] stiffnesses are computed using the specified pile-head \n"
              "shear force and rotation (Type 2) pile-head condition. \n"
              "\n  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)\n\n"
              "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  \n"
              "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    \n"
              "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. \n"
              "  -----------  -----------  -----------  -----------  -----------  -----------\n"
              "    0.1000000      0.00000       25000.     1250000.      250000.    12500000.\n"
              "    0.2000000      0.00000       50000.     2500000.      250000.    12500000.\n"
              "\nThe K[2,3] and K[3,3] stiffnesses are computed using the specified deflection \n"
              "and moment (Type 4) pile-head condition. \n"
              "\n  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)\n\n"
              "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  \n"
              "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  \n"
              "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad \n"
              "  -----------  -----------  -----------  -----------  -----------  -----------\n"
              "      0.00000    0.0010000       12500.     1400000.    12500000.  1400000000.\n"
              "      0.00000    0.0020000       25000.     2800000.    12500000.  1400000000.\n\n");
    const std::string label = "  Line 15: V, M, K22, K23, K32, K33, ytop, theta";
    EXPECT_EQ(output.Plot(),
              Plot_Record("    2", "Line 14: Number of stiffness matrix K-values computed") + "\n" +
                  "  2.5000000E+04  1.4000000E+06  2.5000000E+05  1.2500000E+07  1.2500000E+07  1.4000000E+09"
                  "  1.0000000E-01  1.0000000E-03" + label + "\n" +
                  "  5.0000000E+04  2.8000000E+06  2.5000000E+05  1.2500000E+07  1.2500000E+07  1.4000000E+09"
                  "  2.0000000E-01  2.0000000E-03" + label + "\n");
    const Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
    EXPECT_EQ(k.K22(2), 250000.0);
    EXPECT_EQ(k.K32(2), 1.25e7);
    EXPECT_EQ(k.K23(4), 1.25e7);
    EXPECT_EQ(k.K33(4), 1.4e9);
}

// The lines that say what each series was solved for, and the SI headings.
TEST_F(StiffnessResults, MethodLinesAndUnitHeadings) {
    struct Case {
        int32_t method;
        int32_t units;
        const char* first_lines;
        const char* second_series_line;
        const char* units_line;
    };
    const Case cases[] = {
        {Kmatrix_From_Case1_Displacements, Units_Code_USCS,
         "Computations are based on the maximum displacements computed in Load Case 1\n\n\n"
         "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection \n"
         "and rotation (Type 5) pile-head condition. \n",
         "and rotation (Type 5) pile-head condition. \n\n  K[2,3]",
         "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad \n"},
        {Kmatrix_From_Input_Displacements, Units_Code_SI,
         "Computations are based on input pile-head deflection and rotation values.\n\n\n"
         "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection \n"
         "and rotation (Type 5) pile-head condition. \n",
         "and rotation (Type 5) pile-head condition. \n\n  K[2,3]",
         "   Deflection    Rotation   Shear Reac.   Mom. React.    V/rot.       M/rot.  \n"
         "     meters       radians       kN           kN-m        kN/rad      kN-m/rad \n"},
    };
    for (const Case& c : cases) {
        Stiffness_Control.Kmatrix_Computation_Method = c.method;
        Program_Options.IUNITS = c.units;
        Captured_Output output;
        Write_Stiffness_Matrix_Results();
        output.Close();
        const std::string report = output.Report();
        EXPECT_TRUE(test_support::Contains(report, c.first_lines)) << c.method;
        EXPECT_TRUE(test_support::Contains(report, c.second_series_line)) << c.method;
        EXPECT_TRUE(test_support::Contains(report, c.units_line)) << c.method;
        EXPECT_EQ(c.units == Units_Code_SI,
                  test_support::Contains(report, "     meters       radians       kN          kN-m          kN/m  "
                                                 "      kN-m/m  \n"))
            << c.method;
    }
}

// After a stop without an error only the solved steps count: each table shows its series' solved steps, a
// point is complete, with its plot record, only when both its steps were solved, and the report names the steps
// not solved by series.
TEST_F(StiffnessResults, OnlySolvedStepsCount) {
    struct Case {
        int32_t next_trial;
        int first_rows, second_rows, points;
        const char* unsolved;
    };
    const char* const stopped = "\nSteps not solved (the computation of the matrix stopped at step ";
    const Case cases[] = {
        {1, 0, 0, 0,
         "1), left out of the tables:\n  steps 1 to 2 of series 1, K[2,2] and K[3,2]\n"
         "  steps 3 to 4 of series 2, K[2,3] and K[3,3]\n\n"},
        {2, 1, 0, 0,
         "2), left out of the tables:\n  step 2 of series 1, K[2,2] and K[3,2]\n"
         "  steps 3 to 4 of series 2, K[2,3] and K[3,3]\n\n"},
        {3, 2, 0, 0, "3), left out of the tables:\n  steps 3 to 4 of series 2, K[2,3] and K[3,3]\n\n"},
        {4, 2, 1, 1, "4), left out of the tables:\n  step 4 of series 2, K[2,3] and K[3,3]\n\n"},
        {5, 2, 2, 2, nullptr},
    };
    for (const Case& c : cases) {
        Run_Control.Kmatrix_Trial = c.next_trial;
        Captured_Output output;
        Write_Stiffness_Matrix_Results();
        output.Close();
        const std::string report = output.Report();
        EXPECT_EQ(test_support::Count_Occurrences(report, "      250000.    12500000.\n"), c.first_rows)
            << c.next_trial;
        EXPECT_EQ(test_support::Count_Occurrences(report, "    12500000.  1400000000.\n"), c.second_rows)
            << c.next_trial;
        EXPECT_EQ(output.Plot_Lines().size(), static_cast<std::size_t>(1 + c.points)) << c.next_trial;
        EXPECT_EQ(output.Plot_Lines().at(0).substr(0, 5), "    " + std::to_string(c.points)) << c.next_trial;
        if (c.unsolved) {
            const std::string note = std::string(stopped) + c.unsolved;  // after the second table, ending the section
            EXPECT_EQ(report.substr(report.size() - std::min(report.size(), note.size())), note)
                << c.next_trial << "\n" << report;
        } else {
            EXPECT_FALSE(test_support::Contains(report, "not solved")) << c.next_trial;
        }
    }
}

// A zero head deflection or rotation has no finite stiffness: "Not-a-Number" in the report, 0 in the plot.
TEST_F(StiffnessResults, ANonFiniteStiffnessIsNotANumberInTheReportAndZeroInThePlot) {
    Set_Step(1, 0.0, 0.0, 0.0, 0.0);     // 0 / 0
    Set_Step(3, 0.0, 0.0, -12500.0, 1.4e6);  // finite / 0
    Captured_Output output;
    Write_Stiffness_Matrix_Results();
    output.Close();
    const Stiffness_Matrix_Results_Record& k = Stiffness_Matrix_Results;
    EXPECT_TRUE(std::isnan(k.K22(1)));
    EXPECT_TRUE(std::isnan(k.K33(3)));
    const std::string report = output.Report();
    EXPECT_TRUE(test_support::Contains(
        report, "      0.00000      0.00000      0.00000      0.00000  Not-a-Numbe  Not-a-Numbe\n"));
    EXPECT_TRUE(test_support::Contains(
        report, "      0.00000      0.00000       12500.     1400000.  Not-a-Numbe  Not-a-Numbe\n"));
    EXPECT_EQ(output.Plot_Lines().at(1).substr(0, 120),
              "  0.0000000E+00  1.4000000E+06  0.0000000E+00  0.0000000E+00  0.0000000E+00  0.0000000E+00"
              "  0.0000000E+00  0.0000000E+00");
}

TEST_F(StiffnessResults, NothingIsWrittenAfterAnError) {
    Run_Control.Error_Number = 245;
    Captured_Output output;
    Write_Stiffness_Matrix_Results();
    output.Close();
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(output.Plot(), "");
}

}  // namespace
