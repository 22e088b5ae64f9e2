// The example pipe pile in soft clay over sand, in US customary and SI units, run through LGO to its results:
// every load case reports its pile-head deflection, largest moment and their depths, the summary table closes
// the results, and the plot file carries "Line 9", "Line 9a", "Line 10" and "Line 13". The soil's p-y models
// shape the numbers; the checks hold them only to what the statics of the pile and the load cases fix.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "input/input_test_support.h"
#include "output/plot_records.h"
#include "results/results_fixture.h"
#include "state/load_case_results.h"
#include "state/pile_nodes.h"
#include "state/py_output_depths.h"
#include "state/solver_state.h"
#include "support/equilibrium.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using results_test::Lines_Starting_With;
using results_test::Value_After;
using test_support::Contains;
using test_support::Count_Occurrences;
using test_support::Read_File;

struct Example {
    const char* file;
    bool us;
    double head_shear;   // both load cases
    double diameter;     // in or m
    double pile_length;  // ft or m, as the report shows depths
    const char* line_9;
    const char* shear_label;
};

const Example Examples[] = {
    {"pipe-pile-layered-us.inp", true, 15000.0, 24.0, 60.0, "    2  101    1", "  V, lb "},
    {"pipe-pile-layered-si.inp", false, 67.0, 0.61, 18.3, "    2  101    2", "  V, kN "},
};

std::string Example_Text(const Example& example) { return Read_File(fs::path(RAMLO_EXAMPLES_DIR) / example.file); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The report lines from the title of load case j to the end of its output summary.
std::vector<std::string> Case_Block(const std::vector<std::string>& report, int j) {
    const std::string title = "for Lateral Loading for Load Case Number " + std::to_string(j);
    const std::string end = "Number of zero deflection points = ";
    auto first = report.begin();
    while (first != report.end() && !Contains(*first, title)) ++first;
    auto last = first;
    while (last != report.end() && last->rfind(end, 0) != 0) ++last;
    if (last != report.end()) ++last;
    return {first, last};
}

int Index_Of(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Contains(lines[i], part)) return static_cast<int>(i);
    return -1;
}

int Last_Index_Of(const std::vector<std::string>& lines, const std::string& part) {
    for (std::size_t i = lines.size(); i-- > 0;)
        if (Contains(lines[i], part)) return static_cast<int>(i);
    return -1;
}

// The count of the plot record "Line 6", -1 without one.
int Curve_Count(const std::vector<std::string>& plot) {
    const int line_6 = Index_Of(plot, "Line 6 : number of output p-y curves");
    return line_6 < 0 ? -1 : std::stoi(plot[static_cast<std::size_t>(line_6)].substr(0, 5));
}

class PipePileResults : public input_test::Input_Reader_Test {};

TEST_F(PipePileResults, EveryLoadCaseShowsItsHeadDeflectionAndLargestMoment) {
    for (const Example& example : Examples) {
        SetUp();
        const test_support::Run_Result run = test_support::Run_Input(Example_Text(example));
        ASSERT_EQ(run.status, 0) << example.file << "\n" << run.report;
        const std::vector<std::string> report = run.Report_Lines();
        const std::string length_unit = example.us ? " inches" : " meters";
        const std::string depth_unit = example.us ? " feet below pile head" : " meters below pile head";
        double head_deflection[2] = {0.0, 0.0};
        for (int j = 1; j <= 2; ++j) {
            const std::vector<std::string> block = Case_Block(report, j);
            ASSERT_FALSE(block.empty()) << example.file << " case " << j;
            EXPECT_EQ(Lines_Starting_With(block, "Output Verification: Computed forces and moments are within").size(),
                      1u)
                << example.file << " case " << j;
            EXPECT_EQ(Lines_Starting_With(block, "Output Summary for Load Case No. " + std::to_string(j) + ":").size(),
                      1u);
            const std::vector<std::string> deflection =
                Lines_Starting_With(block, "Pile-head deflection             = ");
            ASSERT_EQ(deflection.size(), 1u);
            EXPECT_EQ(deflection[0].substr(deflection[0].size() - length_unit.size()), length_unit);
            const std::vector<std::string> depth = Lines_Starting_With(block, "Depth of maximum bending moment  = ");
            ASSERT_EQ(depth.size(), 1u);
            EXPECT_EQ(depth[0].substr(depth[0].size() - depth_unit.size()), depth_unit);

            // Loosely: the head moves with the shear, by less than a tenth of the diameter.
            const double y = Value_After(block, "Pile-head deflection ");
            head_deflection[j - 1] = y;
            EXPECT_GT(y, 0.0) << example.file << " case " << j;
            EXPECT_LT(y, 0.1 * example.diameter) << example.file << " case " << j;
            const double moment = Value_After(block, "Maximum bending moment ");
            const double moment_depth = Value_After(block, "Depth of maximum bending moment ");
            EXPECT_NE(moment, 0.0);
            EXPECT_GE(moment_depth, 0.0);
            EXPECT_LE(moment_depth, example.pile_length);
            EXPECT_GE(std::fabs(Value_After(block, "Maximum shear force ")), example.head_shear * (1.0 - 1e-9));
            if (j == 1) {
                EXPECT_GT(moment_depth, 0.0) << "a free head carries no moment";
            } else {
                EXPECT_EQ(Value_After(block, "Computed slope at pile head "), 0.0) << "a fixed head does not turn";
                EXPECT_EQ(moment_depth, 0.0) << "the fixed head holds the largest moment";
            }
        }
        // The free head deflects more than the fixed one under the same shear.
        EXPECT_GT(head_deflection[0], head_deflection[1]) << example.file;

        // The summary of both cases.
        const int summary = Index_Of(report, "Summary of Pile-head Responses for Conventional Analyses");
        ASSERT_GE(summary, 0) << example.file;
        const std::vector<std::string> tail(report.begin() + summary, report.end());
        EXPECT_EQ(Lines_Starting_With(tail, "  1" + std::string(example.shear_label)).size(), 1u) << example.file;
        EXPECT_EQ(Lines_Starting_With(tail, "  2" + std::string(example.shear_label)).size(), 1u) << example.file;
        EXPECT_NEAR(Value_After(tail, "Maximum pile-head deflection "), head_deflection[0],
                    1e-6 * head_deflection[0] + 1e-10);
        EXPECT_EQ(Lines_Starting_With(tail, "Maximum pile-head rotation   = ").size(), 1u);

        // Plot records, in the order of the run.
        const std::vector<std::string> plot = run.Plot_Lines();
        const int line_9 = Index_Of(plot, "Line 9:  No. loads");
        ASSERT_GE(line_9, 0);
        EXPECT_EQ(plot[static_cast<std::size_t>(line_9)].substr(0, 15), example.line_9);
        EXPECT_LT(Index_Of(plot, "Line 6 : number of output p-y curves"), line_9);
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 9:  No. loads"), 1);
        EXPECT_EQ(Lines_Starting_With(plot, "    1    1").size(), 1u);  // Line 9a of each case, completed
        EXPECT_EQ(Lines_Starting_With(plot, "    2    1").size(), 1u);
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 9a:"), 2);
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 10("), 2 * 101);
        EXPECT_EQ(Count_Occurrences(run.plot, "Line 13: "), 2);
        for (const std::string& record : Lines_Starting_With(plot, Plot_Real(example.head_shear)))
            EXPECT_TRUE(Contains(record, "Line 13: ")) << "the head shear of both cases opens their Line 13";
        EXPECT_EQ(Lines_Starting_With(plot, Plot_Real(example.head_shear)).size(), 2u);
        EXPECT_GT(Index_Of(plot, "Line 13: "), Last_Index_Of(plot, "Line 10("));

        // The last case's solution is still in the node arrays: it balances to round-off.
        const test_support::Pile_Equilibrium e =
            test_support::Pile_Equilibrium_Of_Solution(example.head_shear, Pile_Nodes.M(1));
        EXPECT_TRUE(test_support::Is_Balanced(e)) << example.file << ": " << test_support::Equilibrium_Text(e);
    }
}

TEST_F(PipePileResults, SummaryOnlyLeavesThePlotFileAsItWas) {
    const Example& example = Examples[0];
    const test_support::Run_Result full = test_support::Run_Input(Example_Text(example));
    SetUp();
    const test_support::Run_Result summary_only =
        test_support::Run_Input(Replaced(Example_Text(example), "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly YES\n"));
    ASSERT_EQ(summary_only.status, 0);
    EXPECT_EQ(summary_only.plot, full.plot);
    EXPECT_FALSE(Contains(summary_only.report, "Computed Values of Pile Loading and Deflection"));
    EXPECT_FALSE(Contains(summary_only.report, "Output Summary for Load Case"));
    EXPECT_FALSE(Contains(summary_only.report, "Output Verification"));
    EXPECT_TRUE(Contains(summary_only.report, "Summary of Pile-head Responses for Conventional Analyses"));
}

TEST_F(PipePileResults, PyCurvesBeforeOrAfterTheLoadCases) {
    const Example& example = Examples[0];
    const std::string with_depths = Replaced(Replaced(Example_Text(example), "PrintPYCurves NO", "PrintPYCurves YES"),
                                             "\nEND\n", "\nDEPTHS OF PRINTED P-Y CURVES\n2\n1 5.0\n2 20.0\nEND\n");
    // Without the extension the curves come before the load cases.
    const test_support::Run_Result before = test_support::Run_Input(with_depths);
    ASSERT_EQ(before.status, 0) << before.report;
    const std::vector<std::string> report = before.Report_Lines();
    const int curves = Index_Of(report, "p-y Curves Reported for Specified Depths");
    ASSERT_GE(curves, 0);
    EXPECT_LT(curves, Index_Of(report, "for Lateral Loading for Load Case Number 1"));
    EXPECT_LT(Index_Of(report, "p-y Curve Computed Using the Soft Clay Criteria"),
              Index_Of(report, "for Lateral Loading for Load Case Number 1"));
    const std::vector<std::string> plot = before.Plot_Lines();
    EXPECT_EQ(Curve_Count(plot), 2);  // a clay and a sand depth
    EXPECT_EQ(Count_Occurrences(before.plot, "Line 7:"), 2);
    EXPECT_LT(Index_Of(plot, "Line 6 :"), Index_Of(plot, "Line 7:"));
    EXPECT_LT(Last_Index_Of(plot, "Line 8("), Index_Of(plot, "Line 9:"));

    // With it, after the summary, each reaching the largest deflection of the load cases at its depth.
    SetUp();
    const test_support::Run_Result after = test_support::Run_Input(
        Replaced(with_depths, "PrintPYCurves YES", "PrintPYCurves YES\nExtendPYCurvesMaximumDisp YES"));
    ASSERT_EQ(after.status, 0) << after.report;
    const std::vector<std::string> extended = after.Report_Lines();
    const int extended_curves = Index_Of(extended, "p-y Curves Reported for Specified Depths");
    ASSERT_GE(extended_curves, 0);
    EXPECT_GT(extended_curves, Index_Of(extended, "Maximum pile-head rotation"));
    const std::vector<std::string> extended_plot = after.Plot_Lines();
    EXPECT_EQ(Count_Occurrences(after.plot, "Line 6 :"), 1);
    EXPECT_GT(Index_Of(extended_plot, "Line 6 :"), Last_Index_Of(extended_plot, "Line 13: "));
    EXPECT_EQ(Curve_Count(extended_plot), 2);
    EXPECT_EQ(Count_Occurrences(after.plot, "Line 7:"), 2);
    EXPECT_GT(Index_Of(extended_plot, "Line 7:"), Index_Of(extended_plot, "Line 6 :"));
    const std::vector<std::string> messages = after.Message_Lines();
    EXPECT_GT(Index_Of(messages, "Computing p-y curves for output at user-specified depths."),
              Index_Of(messages, "Completed Analysis of All Pile Loading Cases"));
    // At 5 ft the largest deflection lies between the head's (both cases) and zero.
    const double largest_head =
        std::max(Load_Case_Results.Case_Top_Deflection(1), Load_Case_Results.Case_Top_Deflection(2));
    EXPECT_GT(PY_Output_Depths.PY_Output_Max_Deflection(1), 0.0);
    EXPECT_LE(PY_Output_Depths.PY_Output_Max_Deflection(1), largest_head);
    EXPECT_EQ(PY_Output_Depths.PY_Output_Depth_Vertical(2), 240.0);

    // On sloping ground the clay and sand models write a curve for each direction of loading, and the count
    // says so.
    SetUp();
    const test_support::Run_Result sloping =
        test_support::Run_Input(Replaced(with_depths, "\nEND\n", "\nPILE BATTER AND SLOPE\n5.0\n0.0\nEND\n"));
    ASSERT_EQ(sloping.status, 0) << sloping.report;
    EXPECT_EQ(Curve_Count(sloping.Plot_Lines()), 4);
    EXPECT_EQ(Count_Occurrences(sloping.plot, "Line 7:"), 4);
}

}  // namespace

namespace {

// The report opens with the complete echo of the input, in the order an engineer checks it, then the results.
TEST_F(PipePileResults, ReportOpensWithTheCompleteEchoThenTheResults) {
    const std::vector<std::string> expected = {
        "Files Used for Analysis",
        "Date and Time of Analysis",
        "Problem Title",
        "Program Options and Settings",
        "Pile Structural Properties and Geometry",
        "Ground Slope and Pile Batter Angles",
        "Soil and Rock Layering Information",
        "Summary of Input Soil Properties",
        "Static Loading Type",
        "Pile-head Loading and Pile-head Fixity Conditions",
        "Summary of Pile-head Responses for Conventional Analyses",
    };
    for (const Example& example : Examples) {
        SetUp();
        const test_support::Run_Result run = test_support::Run_Input(Example_Text(example));
        ASSERT_EQ(run.status, 0) << example.file;
        EXPECT_EQ(echo_test::Section_Titles(run.Report_Lines()), expected) << example.file;
        // The echo shows the input as read, in the input's units.
        EXPECT_TRUE(Contains(run.report, example.us ? "Total length of pile                                   =       60.000 ft"
                                                    : "Total length of pile                                   =       18.300 m"))
            << example.file;
        EXPECT_TRUE(Contains(run.report, "The soil profile is modelled using 2 layers")) << example.file;
    }
}

}  // namespace
