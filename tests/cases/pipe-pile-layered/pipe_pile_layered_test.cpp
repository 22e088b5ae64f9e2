// The example input files of a steel pipe pile in soft clay over sand, in US customary and SI units, read
// through the whole run. The phases after the reading are not all built yet: the test holds the run to what
// the reading guarantees.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/lgo.h"
#include "cases/case_support.h"
#include "input/input_test_support.h"
#include "output/run_files.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;

constexpr double Pi = 3.14159265358979323846;

// Written to the report right after the input is read; the run must rewind the report before its echo.
void Mark_Report_Before_Rewind() { Report_File.Line("MARK BEFORE REWIND"); }

class PipePileLayered : public input_test::Input_Reader_Test {
protected:
    void TearDown() override {
        Set_After_Input_Test_Hook(nullptr);
        Input_Reader_Test::TearDown();
    }
};

TEST_F(PipePileLayered, BothExampleFilesReadWithoutAnInputError) {
    struct Case {
        const char* file;
        const char* plot_line_1;    // analysis type, unit system, stiffness matrix
        double pile_length;         // internal units: inches, or metres
        double D, t;                // inches, or metres
        double layer_2_bottom;
        double thrust_1;
    };
    const Case cases[] = {
        {"pipe-pile-layered-us.inp", "    0    1    0", 720.0, 24.0, 0.5, 840.0, 50000.0},
        {"pipe-pile-layered-si.inp", "    0    2    0", 18.3, 0.61, 0.0127, 21.3, 220.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Set_After_Input_Test_Hook(Mark_Report_Before_Rewind);
        const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/" + c.file);
        EXPECT_FALSE(run.status >= 100 && run.status <= 199) << c.file << " status " << run.status << run.report;
        EXPECT_FALSE(Contains(run.report, "Input Error")) << c.file;
        EXPECT_FALSE(Contains(run.report, "Input Data Error")) << c.file;
        EXPECT_FALSE(Contains(run.report, "MARK BEFORE REWIND")) << "the report was rewound after the reading";
        EXPECT_TRUE(Contains(run.messages, "Reading of input data completed")) << c.file;
        ASSERT_GE(run.Plot_Lines().size(), 1u) << c.file;
        EXPECT_EQ(run.Plot_Lines()[0], c.plot_line_1) << c.file;

        // What the reading and the unit conversion left in the records.
        EXPECT_EQ(Pile_Sections.Number_Of_Sections, 1);
        EXPECT_DOUBLE_EQ(Pile_Sections.Pile_Length, c.pile_length) << c.file;
        const double d = c.D - 2.0 * c.t;
        EXPECT_NEAR(Section_End_Points.End_Point_Inertia(1), Pi * (std::pow(c.D, 4) - std::pow(d, 4)) / 64.0,
                    1e-5 * std::pow(c.D, 4))
            << c.file;
        EXPECT_NEAR(Section_End_Points.End_Point_Area(2), Pi * (c.D * c.D - d * d) / 4.0, 1e-5 * c.D * c.D) << c.file;
        EXPECT_DOUBLE_EQ(Section_End_Points.End_Point_Width(1), c.D) << c.file;
        EXPECT_EQ(Soil_Layers.i_Number_of_Layers, 2);
        EXPECT_DOUBLE_EQ(Soil_Layers.XLayerBottom(2), c.layer_2_bottom) << c.file;
        EXPECT_EQ(Load_Cases.Num_Load_Cases, 2);
        EXPECT_EQ(Load_Cases.Load_Type(2), 2);
        EXPECT_EQ(Load_Cases.Axial_Thrust_Force(1), c.thrust_1);
        Set_After_Input_Test_Hook(nullptr);
    }
}

// The layers are contiguous: the second layer begins where the first ends (12 ft), whatever top its line gives.
// With its top at 12.5 ft (a gap) or at 11 ft (an overlap) the example gives the run of its own 12 ft: the same
// status, head deflections and moments of both load cases, moments at every node, and the same report, whose
// echo shows the layer's top at 12 ft, and plot file.
TEST_F(PipePileLayered, ASecondLayerTopOtherThanTheFirstLayersBottomGivesTheSameRun) {
    const std::string example = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layered-us.inp");
    struct Outcome {
        test_support::Run_Result run;
        double deflection[2], max_moment[2], node_moment[2][101];
    };
    auto run_with_top = [&](const char* layer_line) {
        SetUp();
        Outcome o{};
        o.run = test_support::Run_Input(case_test::Replace_Line(example, "6  12.0  70.0", layer_line));
        for (int j = 1; j <= 2; ++j) {
            o.deflection[j - 1] = Load_Case_Results.Case_Top_Deflection(j);
            o.max_moment[j - 1] = Load_Case_Results.Case_Max_Moment(j);
            for (int k = 1; k <= 101; ++k) o.node_moment[j - 1][k - 1] = Load_Case_Results.Case_Node_Moment(k, j);
        }
        return o;
    };
    // The report without its clock line.
    auto report_body = [](const test_support::Run_Result& run) {
        std::string kept;
        for (const std::string& line : run.Report_Lines())
            if (!Contains(line, "Date:  ")) kept += line + "\n";
        return kept;
    };
    const Outcome given = run_with_top("6  12.0  70.0");
    ASSERT_EQ(given.run.status, 0) << given.run.report;
    EXPECT_TRUE(Contains(given.run.report, "Layer 2 is sand, p-y criteria by Reese et al., 1974\n\n"
                                           "   Distance from top of pile to top of layer           =    12.000000 ft"));
    for (const char* line : {"6  12.5  70.0", "6  11.0  70.0"}) {
        const Outcome other = run_with_top(line);
        EXPECT_EQ(other.run.status, given.run.status) << line;
        for (int j = 0; j < 2; ++j) {
            EXPECT_EQ(other.deflection[j], given.deflection[j]) << line << " case " << j + 1;
            EXPECT_EQ(other.max_moment[j], given.max_moment[j]) << line << " case " << j + 1;
            for (int k = 0; k < 101; ++k)
                EXPECT_EQ(other.node_moment[j][k], given.node_moment[j][k]) << line << " case " << j + 1 << " node " << k + 1;
        }
        EXPECT_EQ(report_body(other.run), report_body(given.run)) << line;
        EXPECT_EQ(other.run.plot, given.run.plot) << line;
    }
}

}  // namespace
