#include "engine/lgo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "output/messages.h"
#include "state/layer_node_ranges.h"
#include "state/layering_correction_results.h"
#include "state/load_case_results.h"
#include "state/node_plastic_hinges.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "state/warning_log.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::Contains;
using test_support::Read_File;
using test_support::Read_Lines;
using test_support::Run_LGO_In;
using test_support::Temp_Dir;
using test_support::Write_File;

void Write_Names(const Temp_Dir& dir, const std::string& text) { Write_File(dir / "NAMES.DAT", text); }
const char* const Standard_Names = "input.dat\nreport.out\nplot.plt\nrun.msg\n";

TEST(LGOEntry, WrongInterfaceNumberReturns99AndTouchesNoFile) {
    Temp_Dir dir;
    Write_Names(dir, Standard_Names);
    Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
    Run_Control.Error_Number = 123;
    EXPECT_EQ(Run_LGO_In(dir.Path(), 11000), 99);
    EXPECT_FALSE(fs::exists(dir / "report.out"));
    EXPECT_FALSE(fs::exists(dir / "run.msg"));
    EXPECT_EQ(Run_Control.Error_Number, 123);  // no record but the decimal symbol and version text
    Run_Control.Error_Number = 0;
}

TEST(LGOEntry, ControlFileFailures) {
    struct Case {
        const char* names;  // nullptr: no NAMES.DAT at all
        int32_t status;
        const char* console_text;
    };
    const Case cases[] = {
        {nullptr, 202, nullptr},
        {"", 203, nullptr},
        {"input.dat\n", 204, nullptr},
        {"input.dat\nreport.out\n", 205, nullptr},
        {"input.dat\nreport.out\nplot.plt\n", 206, nullptr},
        {"   \nreport.out\nplot.plt\nrun.msg\n", 217, nullptr},
        {"input.dat\nreport.out\n\nrun.msg\n", 217, nullptr},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        if (c.names) Write_Names(dir, c.names);
        Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_LGO_In(dir.Path()), c.status) << (c.names ? c.names : "(none)");
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(fs::exists(dir / "report.out"));
        if (c.status == 217) {
            EXPECT_TRUE(Contains(console, "**** Runtime Error No. 17 ****"));
        } else {
            EXPECT_TRUE(Contains(console, "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****"));
        }
        EXPECT_TRUE(Contains(console, "The analysis ended due to runtime error No. " + std::to_string(c.status - 200)));
    }
}

// NAMES.DAT holds names of up to 256 characters: a longer one, cut, would name another file, so it is the
// error of its line and nothing is written; one of exactly 256 characters is read whole.
TEST(LGOEntry, ANameLongerThan256CharactersIsTheErrorOfItsLine) {
    const std::string folder(256 - std::string("/report.out").size(), 'f');
    const std::string longest = folder + "/report.out";
    ASSERT_EQ(longest.size(), 256u);
    const std::string too_long = folder + "/report.outx";
    const std::string names[4] = {"input.dat", "report.out", "plot.plt", "run.msg"};
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line + 1);
        Temp_Dir dir;
        fs::create_directory(dir / folder);
        Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
        std::string text;
        for (int i = 0; i < 4; ++i) text += (i == line ? too_long : names[i]) + "\n";
        Write_Names(dir, text);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Run_LGO_In(dir.Path()), 203 + line);
        const std::string console = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(Contains(console, "**** Runtime Error No. " + std::to_string(3 + line) + " ****")) << console;
        EXPECT_TRUE(Contains(console, "The name has 257 characters; a name holds at most 256.")) << console;
        EXPECT_TRUE(fs::is_empty(dir / folder));
        EXPECT_FALSE(fs::exists(dir / "report.out") || fs::exists(dir / "plot.plt") || fs::exists(dir / "run.msg"));
    }
    Temp_Dir dir;
    fs::create_directory(dir / folder);
    Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
    Write_Names(dir, "input.dat\n" + longest + "\nplot.plt\nrun.msg\n");
    EXPECT_GT(Run_LGO_In(dir.Path()), 100);  // the input's own error: the file holds no options
    EXPECT_TRUE(fs::is_regular_file(dir / longest));
}

// Output that does not reach its file leaves a run without complete results, whatever else ended it: the
// runtime message file on a full disk outranks the input error that the report shows.
TEST(LGOEntry, AnOutputFileNotWrittenCompletelyOutranksAnEarlierError) {
    Temp_Dir dir;
    Write_Names(dir, "input.dat\nreport.out\nplot.plt\n/dev/full\n");
    Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
    EXPECT_EQ(Run_LGO_In(dir.Path()), Messages_Not_Written_Status);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "Ramlo ended prematurely due to input error number INP000")) << report;
    EXPECT_TRUE(Contains(report, "**** Runtime Error No. 55 ****")) << report;
    EXPECT_TRUE(Contains(report, "          /dev/full\n")) << report;
    EXPECT_TRUE(Contains(report, "The analysis ended due to runtime error No. 55.")) << report;
}

TEST(LGOEntry, BlankPlotFileNameNamesThePlotFile) {
    Temp_Dir dir;
    Write_Names(dir, "input.dat\nreport.out\n   \nrun.msg\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_LGO_In(dir.Path()), 217);
    EXPECT_TRUE(Contains(testing::internal::GetCapturedStderr(),
                         "Plot output filename information is corrupted. No analysis was performed."));
}

TEST(LGOEntry, EmptyInputFileIsInputError25) {
    Temp_Dir dir;
    Write_Names(dir, Standard_Names);
    Write_File(dir / "input.dat", "");
    EXPECT_EQ(Run_LGO_In(dir.Path()), 125);
    ASSERT_TRUE(fs::exists(dir / "plot.plt"));
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "Ramlo ended prematurely due to input error number INP00025"));
    EXPECT_TRUE(Contains(report, "Length of input file is 0 bytes. No analysis can be performed."));
    EXPECT_TRUE(Contains(report, "The analysis ended due to input error No. 25."));
    const std::string messages = Read_File(dir / "run.msg");
    EXPECT_TRUE(Contains(messages, "Size of the input data file is 0 bytes. No analysis could be performed."));
    EXPECT_TRUE(Contains(messages, "Total runtime for analysis               = "));
}

TEST(LGOEntry, WrongIdentifierIsInputError99ShowingTheLine) {
    const auto run = test_support::Run_Input("# This is not an input data file\nEND\n");
    EXPECT_EQ(run.status, 199);
    EXPECT_TRUE(Contains(run.report, "***** Input Error No. 99 *****"));
    EXPECT_TRUE(Contains(run.report, "The following line is unrecognized or is out-of-order"));
    EXPECT_TRUE(Contains(run.report, "# This is not an input data file"));
    EXPECT_TRUE(Contains(run.messages, "***** Input Error No. 99 *****"));
    EXPECT_TRUE(Contains(run.report, "Ramlo ended prematurely due to input error number INP00099"));
}

TEST(LGOEntry, MissingInputFileIsARuntimeErrorThatNamesIt) {
    Temp_Dir dir;
    Write_Names(dir, "no-such-input.dat\nreport.out\nplot.plt\nrun.msg\n");
    EXPECT_EQ(Run_LGO_In(dir.Path()), 207);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "**** Runtime Error No. 7 ****"));
    EXPECT_TRUE(Contains(report, "no-such-input.dat"));
    EXPECT_TRUE(Contains(Read_File(dir / "run.msg"), "The analysis ended due to runtime error No. 7."));
}

TEST(LGOEntry, OutputFileThatCannotBeCreatedIsARuntimeError) {
    Temp_Dir dir;
    Write_Names(dir, "input.dat\nreport.out\nno-such-folder/plot.plt\nrun.msg\n");
    Write_File(dir / "input.dat", "RAMLOP11\nEND\n");
    EXPECT_EQ(Run_LGO_In(dir.Path()), 208);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "**** Runtime Error No. 8 ****"));
    EXPECT_TRUE(Contains(report, "no-such-folder/plot.plt"));
}

TEST(LGOEntry, DecimalCommaNeverReachesTheRuntimeLines) {
    const auto run = test_support::Run_Input("", 2);
    EXPECT_EQ(run.status, 125);
    bool seen = false;
    for (const std::string& line : run.Message_Lines()) {
        if (line.rfind("Total runtime for analysis", 0) != 0) continue;
        seen = true;
        EXPECT_TRUE(Contains(line, ".")) << line;
        EXPECT_FALSE(Contains(line, ",")) << line;
    }
    EXPECT_TRUE(seen);
}

TEST(RunStatus, PrecedenceOfErrorUnsolvedCaseAndWarnings) {
    struct Case {
        int32_t error;
        bool all_solved;
        int32_t warning_status;
        int32_t expected;
    };
    const Case cases[] = {
        {125, false, -300, 125}, {0, false, -300, -500}, {0, true, -300, -300},
        {0, true, -3020, -3020}, {0, true, 0, 0},         {999, true, 0, 999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Derive_Run_Status(c.error, c.all_solved, c.warning_status), c.expected) << c.error;
}

TEST(LGOEntry, EachCallStartsFromTheRecordsOfAFreshProcess) {
    // State left by an earlier call.
    Record_Warning(-3020);
    Layer_Node_Ranges.Layer_Below_Rock(1) = true;
    Layer_Node_Ranges.Layer_Below_Rock(7) = true;
    Layering_Correction_Results.Equivalent_Top_Depth(3) = 5.0;
    Pile_Nodes.Y(10) = 1.5;
    Solver_State.Y_Phantom_0 = 0.75;   // read by the head node's first bending stiffness
    Solver_State.Y_Phantom_M1 = 0.5;
    Pile_Nodes.W(10) = 2.0;
    Node_Plastic_Hinges.Node_Hinge_Flag(10) = true;   // the pushover's hinge column shows any flag
    Node_Plastic_Hinges.Any_Plastic_Hinge = true;
    Pile_Nodes.X(10) = 2.5;
    Load_Case_Results.Node_Max_Deflection(10) = 3.5;   // read by the p-y curves after the load cases
    Load_Case_Results.Case_Section_Max_Moment_Node(1, 1) = 9;
    Program_Options.PrintSummaryOnly = true;
    Program_Options.Print_Full_Report = false;
    Program_Options.PrintNarrowReport = true;
    Program_Options.Cyclic_Loading = true;
    Solver_State.Number_Of_Cycles = 100.0;
    Solver_State.Print_Increment = 7;
    Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
    Pile_Batter_And_Slope.Pile_Batter_Angle = 0.5;
    Pile_Batter_And_Slope.Ground_Slope_Angle = 0.25;
    Pile_Batter_And_Slope.Effective_Slope_Angle = -0.25;
    Run_Control.Non_Finite_Numbers_Formatted = 3;
    Program_Options.UseLRFD = true;

    Temp_Dir dir;  // no NAMES.DAT: the run ends after the reset
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run_LGO_In(dir.Path()), 202);
    testing::internal::GetCapturedStderr();

    EXPECT_EQ(Warning_Log.Warning_Count(3020), 0);
    EXPECT_FALSE(Layer_Node_Ranges.Layer_Below_Rock(1));
    EXPECT_FALSE(Layer_Node_Ranges.Layer_Below_Rock(7));
    EXPECT_EQ(Layering_Correction_Results.Equivalent_Top_Depth(1), 0.0);
    EXPECT_EQ(Layering_Correction_Results.Equivalent_Top_Depth(3), -10000.0);
    EXPECT_EQ(Pile_Nodes.Y(10), 0.0);
    EXPECT_EQ(Solver_State.Y_Phantom_0, 0.0);
    EXPECT_EQ(Solver_State.Y_Phantom_M1, 0.0);
    EXPECT_EQ(Pile_Nodes.W(10), 0.0);
    EXPECT_FALSE(Node_Plastic_Hinges.Node_Hinge_Flag(10));
    EXPECT_FALSE(Node_Plastic_Hinges.Any_Plastic_Hinge);
    EXPECT_EQ(Load_Case_Results.Node_Max_Deflection(10), 0.0);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Moment_Node(1, 1), 0);
    EXPECT_FALSE(Program_Options.PrintSummaryOnly);
    EXPECT_TRUE(Program_Options.Print_Full_Report);
    EXPECT_FALSE(Program_Options.PrintNarrowReport);
    EXPECT_FALSE(Program_Options.Cyclic_Loading);
    EXPECT_EQ(Solver_State.Number_Of_Cycles, 0.0);
    EXPECT_EQ(Solver_State.Print_Increment, 0);
    EXPECT_EQ(Program_Options.i_Analysis_Type, 0);
    EXPECT_EQ(Pile_Batter_And_Slope.Pile_Batter_Angle, 0.0);
    EXPECT_EQ(Pile_Batter_And_Slope.Ground_Slope_Angle, 0.0);
    EXPECT_EQ(Pile_Batter_And_Slope.Effective_Slope_Angle, 0.0);
    EXPECT_EQ(Run_Control.Non_Finite_Numbers_Formatted, 0);
    EXPECT_EQ(Pile_Nodes.X(10), 0.0);
    EXPECT_FALSE(Program_Options.UseLRFD);
}

}  // namespace

namespace {

// The run reads a complete input; the hook then stands for a phase that goes wrong.
class FailingPhase : public ::testing::Test {
protected:
    void TearDown() override { Set_After_Input_Test_Hook(nullptr); }
};

TEST_F(FailingPhase, IndexOutOfRangeEndsTheRunAsInternalError999) {
    Set_After_Input_Test_Hook([] { Pile_Nodes.Y(Max_Node_Index + 1) = 1.0; });
    test_support::Temp_Dir dir;
    Write_File(dir / "NAMES.DAT", Standard_Names);
    Write_File(dir / "input.dat", Read_File(fs::path(RAMLO_EXAMPLES_DIR) / "pipe-pile-layered-us.inp"));
    EXPECT_EQ(Run_LGO_In(dir.Path()), 999);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "**** Internal Error ****"));
    EXPECT_TRUE(Contains(report, "table index 506 outside -2..505"));
    EXPECT_TRUE(Contains(Read_File(dir / "run.msg"), "Total runtime for analysis"));
}

// A deflection limit without end is echoed as "Infinity" while every load case solves: the run has written a
// number that is not finite and cannot end as a success.
TEST_F(FailingPhase, ASuccessThatWroteANumberThatIsNotFiniteEndsWithRuntimeError19) {
    Set_After_Input_Test_Hook([] { Program_Options.MaxDeflectionLimit = std::numeric_limits<double>::infinity(); });
    test_support::Temp_Dir dir;
    Write_File(dir / "NAMES.DAT", Standard_Names);
    Write_File(dir / "input.dat", Read_File(fs::path(RAMLO_EXAMPLES_DIR) / "pipe-pile-layered-us.inp"));
    EXPECT_EQ(Run_LGO_In(dir.Path()), 219);
    const std::vector<std::string> report = Read_Lines(dir / "report.out");
    const auto error = std::find(report.begin(), report.end(), "**** Runtime Error No. 19 ****");
    ASSERT_NE(error, report.end());
    // After the results of both load cases, and instead of the normal ending.
    const auto results = std::find_if(report.begin(), report.end(), [](const std::string& line) {
        return Contains(line, "Summary of Pile-head Responses for Conventional Analyses");
    });
    EXPECT_LT(results, error);
    EXPECT_FALSE(Contains(Read_File(dir / "report.out"), "The analysis ended normally."));
    EXPECT_TRUE(Contains(Read_File(dir / "run.msg"), "**** Runtime Error No. 19 ****"));
}

TEST_F(FailingPhase, AnyExceptionStopsAtTheEntry) {
    Set_After_Input_Test_Hook([] { throw 42; });
    test_support::Temp_Dir dir;
    Write_File(dir / "NAMES.DAT", Standard_Names);
    Write_File(dir / "input.dat", Read_File(fs::path(RAMLO_EXAMPLES_DIR) / "pipe-pile-layered-us.inp"));
    EXPECT_EQ(Run_LGO_In(dir.Path()), 999);
    EXPECT_TRUE(Contains(Read_File(dir / "report.out"), "an unexpected failure"));
}

}  // namespace

namespace {

std::string Example_With(const std::string& example, const std::string& from, const std::string& to) {
    std::string text = Read_File(fs::path(RAMLO_EXAMPLES_DIR) / example);
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(PlotLine1, AnalysisTypeUnitsAndStiffnessMatrixFlagInFifteenCharacters) {
    const std::string input = Example_With("pipe-pile-layered-si.inp", "ComputeKmatrix NO",
                                           "ComputeKmatrix YES\nComputeEIOnly NO");
    const auto run = test_support::Run_Input(input);
    const auto plot = run.Plot_Lines();
    ASSERT_FALSE(plot.empty()) << run.report;
    EXPECT_EQ(plot[0], "    3    2    1");
}

}  // namespace
