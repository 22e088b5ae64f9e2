#include "results/pile_head_summary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "results/results_fixture.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_factored_loads.h"
#include "state/pile_sections.h"
#include "state/program_options.h"

namespace {

using test_support::Plot_Record;
using test_support::Captured_Output;

std::string Field(double value, int width) { return Real_Field_Text(value, width, Decimal_Mark::Point); }

// The lines from the first one equal to `first` to the end.
std::vector<std::string> From(const std::vector<std::string>& lines, const std::string& first) {
    const auto at = std::find(lines.begin(), lines.end(), first);
    return {at, lines.end()};
}

class PileHeadSummaryTest : public ::testing::Test {
protected:

    // Three cases, the second without a solution; the third's head deflection has the magnitude of the
    // first's with the other sign.
    void SetUp() override {
        Program_Options = Program_Options_Record{};
        Program_Options.IUNITS = Units_Code_USCS;
        Load_Case_Results = Load_Case_Results_Record{};
        Load_Cases = Load_Cases_Record{};
        Load_Cases.Num_Load_Cases = 3;
        Set_Case(1, Loading_Shear_And_Moment, 15000.0, 0.0, 50000.0, true, 0.5, -0.004, 15000.0, 1.2e6, -15000.5);
        Set_Case(2, Loading_Shear_And_Slope, 20000.0, 0.0, 50000.0, false, 9.0, 9.0, 9.0, 9.0, 9.0);
        Set_Case(3, Loading_Shear_And_Rot_Stiffness, 15000.0, 1.0e9, 0.0, true, -0.5, -0.006, 15000.0, -9.0e5, 15000.0);
    }
    static void Set_Case(int c, int32_t type, double c1, double c2, double thrust, bool completed, double y,
                         double rotation, double shear, double moment, double max_shear) {
        Load_Cases.Load_Type(c) = type;
        Load_Cases.Condition_1(c) = c1;
        Load_Cases.Condition_2(c) = c2;
        Load_Cases.Axial_Thrust_Force(c) = thrust;
        Load_Case_Results_Record& r = Load_Case_Results;
        r.Case_Completed(c) = completed;
        r.Case_Top_Deflection(c) = y;
        r.Case_Top_Rotation(c) = rotation;
        r.Case_Top_Shear(c) = shear;
        r.Case_Max_Moment(c) = moment;
        r.Case_Max_Shear(c) = max_shear;
    }
    struct Output {
        std::vector<std::string> report, plot;
    };
    static Output Summarise() {
        Captured_Output output;
        Print_Pile_Head_Summary();
        return {output.Report_Lines(), output.Plot_Lines()};
    }
};

TEST_F(PileHeadSummaryTest, WideConventionalTableOfTheSolvedCases) {
    const Output out = Summarise();
    const std::vector<std::string> expected = {
        "",
        std::string(80, '-'),
        "            Summary of Pile-head Responses for Conventional Analyses",
        std::string(80, '-'),
        "",
        "Definitions of Pile-head Loading Conditions:",
        "",
        "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
        "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
        "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians",
        "",
        "",
        "Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment",
        "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile ",
        " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  ",
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
        "  1  V, lb " + Field(15000.0, 10) + "  M, in-lb  " + Field(0.0, 10) + " " + Field(50000.0, 10) + " " +
            Field(0.5, 10) + " " + Field(-0.004, 10) + " " + Field(-15000.5, 10) + " " + Field(1.2e6, 10),
        "  3  V, lb " + Field(15000.0, 10) + " R, in-lb/r " + Field(1.0e9, 10) + " " + Field(0.0, 10) + " " +
            Field(-0.5, 10) + " " + Field(-0.006, 10) + " " + Field(15000.0, 10) + " " + Field(-9.0e5, 10),
        "",
        "",
        // Of equal magnitudes the earlier case's value stays.
        "Maximum pile-head deflection = 0.5000000000 inches",
        "Maximum pile-head rotation   = -0.0060000000 radians = -0.343775 deg. ",
    };
    EXPECT_EQ(out.report, expected);
    EXPECT_EQ(out.report[18].substr(0, 11), "  1  V, lb ");

    const std::string label = "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)";
    const std::vector<std::string> plot = {
        Plot_Record(Plot_Real(15000.0) + Plot_Real(0.5) + Plot_Real(1.2e6) + Plot_Real(-15000.5) + Plot_Real(-0.004),
                    label),
        Plot_Record(Plot_Real(15000.0) + Plot_Real(-0.5) + Plot_Real(-9.0e5) + Plot_Real(15000.0) + Plot_Real(-0.006),
                    label),
    };
    EXPECT_EQ(out.plot, plot);
}

TEST_F(PileHeadSummaryTest, NarrowSITableShowsTheLoadingType) {
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.PrintNarrowReport = true;
    const Output out = Summarise();
    const std::vector<std::string> expected = {
        "Definitions of Pile-head Loading Conditions:",
        "",
        "Load Type 1: Load 1 = Shear, V, kN, and Load 2 = Moment, M, kN-m ",
        "Load Type 2: Load 1 = Shear, V, kN, and Load 2 = Slope, S, radians",
        "Load Type 3: Load 1 = Shear, V, kN, and Load 2 = Rot. Stiffness, R, kN-m/rad.",
        "Load Type 4: Load 1 = Top Deflection, y, m, and Load 2 = Moment, M, kN-m",
        "Load Type 5: Load 1 = Top Deflection, y, m, and Load 2 = Slope, S, radians",
        "",
        "",
        "Load            Pile-head      Pile-head      Max Shear     Max Moment ",
        "Case   Load    Deflection      Rotation        in Pile        in Pile  ",
        " No.   Type      meters         radians          kN            kN-m    ",
        "----   ----   ------------   ------------   ------------   ------------",
        "  1      1    " + Field(0.5, 12) + "   " + Field(-0.004, 12) + "   " + Field(-15000.5, 12) + "   " +
            Field(1.2e6, 12),
        "  3      3    " + Field(-0.5, 12) + "   " + Field(-0.006, 12) + "   " + Field(15000.0, 12) + "   " +
            Field(-9.0e5, 12),
        "",
        "",
        "Maximum pile-head deflection = 0.5000000000 meters",
        "Maximum pile-head rotation   = -0.0060000000 radians = -0.343775 deg. ",
    };
    EXPECT_EQ(From(out.report, "Definitions of Pile-head Loading Conditions:"), expected);
    ASSERT_EQ(out.plot.size(), 2u);
    EXPECT_EQ(out.plot[0].substr(119),
              "Line 13: TopV(kN),  TopY(m),  Max Moment(kN-m),   Max Shear(kN),  Rotation(rad)");
}

TEST_F(PileHeadSummaryTest, NoSolvedCaseLeavesHeadingsAndZeroMaxima) {
    for (int c = 1; c <= 3; ++c) Load_Case_Results.Case_Completed(c) = false;
    const Output out = Summarise();
    EXPECT_TRUE(out.plot.empty());
    const std::vector<std::string> tail = {
        "---- ----- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
        "",
        "",
        "Maximum pile-head deflection = 0.0000000000 inches",
        "Maximum pile-head rotation   = 0.0000000000 radians = 0.000000 deg. ",
    };
    EXPECT_EQ(From(out.report, tail[0]), tail);
}

TEST_F(PileHeadSummaryTest, LRFDTablesOfFixedHeadings) {
    Program_Options.UseLRFD = true;
    for (int c = 1; c <= 3; ++c) {
        LRFD_Factored_Loads.Factored_Shear(c) = 1000.0 * c;
        LRFD_Factored_Loads.Factored_Moment(c) = 2000.0 * c;
        LRFD_Factored_Loads.Factored_Axial(c) = 3000.0 * c;
    }
    const Output wide = Summarise();
    const std::vector<std::string> expected_wide = {
        "",
        std::string(80, '-'),
        "                   Summary of Pile Responses for LRFD Analyses",
        std::string(80, '-'),
        "",
        "                                                                          Maximum        Maximum              "
        "      ",
        "Load     Pile-head       Pile-head        Axial        Pile-head          Moment          Shear          "
        "Pile-Head  ",
        "Case       Shear           Moment        Loading       Deflection         in Pile        in Pile         "
        "Rotation   ",
        " No.        lbs            in-lbs          lbs           inches            in-lbs          lbs            "
        "radians   ",
        "----  --------------  --------------  --------------  --------------  --------------  --------------  "
        "--------------",
        "  1   " + Field(1000.0, 14) + "  " + Field(2000.0, 14) + "  " + Field(3000.0, 14) + "  " + Field(0.5, 14) +
            "  " + Field(1.2e6, 14) + "  " + Field(-15000.5, 14) + "  " + Field(-0.004, 14),
        "  3   " + Field(3000.0, 14) + "  " + Field(6000.0, 14) + "  " + Field(9000.0, 14) + "  " + Field(-0.5, 14) +
            "  " + Field(-9.0e5, 14) + "  " + Field(15000.0, 14) + "  " + Field(-0.006, 14),
        "",
        "",
        "Maximum pile-head deflection = 0.5000000000 inches",
        "Maximum pile-head rotation   = -0.0060000000 radians = -0.343775 deg. ",
        "",
        std::string(80, '-'),
        "                    LRFD Performance by Load Case Combination",
        std::string(80, '-'),
        "",
    };
    // The checks that follow are the LRFD checks' own (tests/results/lrfd_checks_test.cpp).
    ASSERT_GE(wide.report.size(), expected_wide.size());
    EXPECT_EQ(std::vector<std::string>(wide.report.begin(), wide.report.begin() + expected_wide.size()),
              expected_wide);

    Program_Options.PrintNarrowReport = true;
    Program_Options.IUNITS = Units_Code_SI;
    const Output narrow = Summarise();
    const std::vector<std::string> expected_narrow = {
        "                         Maximum        Maximum                 ",
        "Load     Pile-head       Moment          Shear        Pile-Head ",
        "Case    Deflection       in Pile        in Pile       Rotation  ",
        " No.      meters          kN-m            kN           radians  ",
        "----   ------------   ------------   ------------   ------------",
        "  1   " + Field(0.5, 13) + "  " + Field(1.2e6, 13) + "  " + Field(-15000.5, 13) + "  " + Field(-0.004, 13),
        "  3   " + Field(-0.5, 13) + "  " + Field(-9.0e5, 13) + "  " + Field(15000.0, 13) + "  " + Field(-0.006, 13),
    };
    const std::vector<std::string> table = From(narrow.report, expected_narrow[0]);
    ASSERT_GE(table.size(), expected_narrow.size());
    EXPECT_EQ(std::vector<std::string>(table.begin(), table.begin() + 7), expected_narrow);
    EXPECT_FALSE(From(narrow.report, "                    LRFD Performance by Load Case Combination").empty())
        << "the narrow summary is followed by the checks";
}

}  // namespace
