#include "results/load_case_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "output/number_format.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "results/results_fixture.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/soil_movement_profiles.h"

namespace {

using results_test::Lines_Starting_With;
using test_support::Plot_Record;
using results_test::Value_After;
using test_support::Captured_Output;
using test_support::Contains;

constexpr double Pi = std::numbers::pi;
const std::string Rule(80, '-');
const std::string Line_9a_Label = "Line 9a:  Load Number, completion code: 0 = no solution, 1 = completed";

struct Written_Case {
    std::vector<std::string> report;
    std::vector<std::string> plot;
    std::vector<std::string> messages;
};

class LoadCaseWriterTest : public results_test::Solved_Pile_Test {
protected:
    void SetUp() override {
        Solved_Pile_Test::SetUp();
        ASSERT_TRUE(Solve(1));
    }
    static Written_Case Write(int32_t load_case, int32_t iterations, bool converged, bool decimal_comma = false) {
        Captured_Output output(decimal_comma);
        Write_Load_Case_Results(load_case, iterations, converged);
        return {output.Report_Lines(), output.Plot_Lines(), output.Message_Lines()};
    }
};

// ---------------------------------------------------------------------------------------------------------
// A converged case

TEST_F(LoadCaseWriterTest, ConvergedCaseReportsTheLongPileResponse) {
    const Written_Case out = Write(1, 7, true);
    const std::vector<std::string>& r = out.report;
    ASSERT_GE(r.size(), 15u);
    const std::vector<std::string> head = {
        "",
        "",
        Rule,
        "                 Computed Values of Pile Loading and Deflection",
        "                   for Lateral Loading for Load Case Number 1",
        Rule,
        "",
        "Pile-head conditions are Shear and Moment (Loading Type 1)",
        "",
        "Shear force at pile head                               =      10000.0 lbs",
        "Applied moment at pile head                            =          0.0 in-lbs",
        "Axial thrust load on pile head                         =          0.0 lbs",
        "",
        "",
        "Output Verification: Computed forces and moments are within specified convergence limits.",
    };
    EXPECT_EQ(std::vector<std::string>(r.begin(), r.begin() + 15), head);
    // Elastic bending stiffness: no nodal table.
    EXPECT_TRUE(Lines_Starting_With(r, "   Depth").empty());

    // The long pile under head shear V: y(0) = 2 V beta / k, slope -2 V beta^2 / k, largest moment
    // 0.3224 V / beta at depth pi / (4 beta); the deflection changes sign at beta x = pi/2 + n pi, four times.
    const double beta = results_test::Beta(), V = 1.0e4, k = results_test::Soil_Modulus;
    EXPECT_NEAR(Value_After(r, "Pile-head deflection "), 2.0 * V * beta / k, 0.003 * 2.0 * V * beta / k);
    EXPECT_NEAR(Value_After(r, "Computed slope at pile head "), -2.0 * V * beta * beta / k,
                0.003 * 2.0 * V * beta * beta / k);
    EXPECT_NEAR(Value_After(r, "Maximum bending moment "), 0.322397 * V / beta, 0.003 * 0.322397 * V / beta);
    EXPECT_NEAR(Value_After(r, "Maximum shear force "), V, 1e-6 * V);
    EXPECT_NEAR(Value_After(r, "Depth of maximum bending moment "), Pi / (4.0 * beta) / 12.0, 0.25);
    EXPECT_EQ(Value_After(r, "Depth of maximum shear force "), 0.0);
    EXPECT_EQ(Value_After(r, "Number of iterations "), 7.0);
    EXPECT_EQ(Value_After(r, "Number of zero deflection points "), 4.0);
    const auto at = std::find(r.begin(), r.end(), "Output Summary for Load Case No. 1:");
    ASSERT_NE(at, r.end());
    EXPECT_EQ(*(at + 2), "Pile-head deflection             = " +
                             Real_Field_Text(Pile_Nodes.Y(1), 14, Decimal_Mark::Point) + " inches");
    EXPECT_EQ(*(at + 8), "Number of iterations             =              7");
    EXPECT_EQ(r.back(), "");

    // Plot records: Line 9 (case 1), Line 9a, a Line 10 per node.
    const std::vector<std::string>& plot = out.plot;
    ASSERT_EQ(plot.size(), 2u + results_test::Pile_Node_Count);
    EXPECT_EQ(plot[0], Plot_Record("    1  201    1", "Line 9:  No. loads, No. nodes, iunits: 1 = USCS, 2 = SI"));
    EXPECT_EQ(plot[1], Plot_Record("    1    1", Line_9a_Label));
    const int n = results_test::Pile_Node_Count;
    const std::string node_2 = Plot_Real(3.0) + Plot_Real(Pile_Nodes.Y(2)) + Plot_Real(Pile_Nodes.S(2)) +
                               Plot_Real(Pile_Nodes.M(2)) + Plot_Real(Pile_Nodes.V(2)) +
                               Plot_Real(-k * Pile_Nodes.Y(2)) + Plot_Real(results_test::Pile_EI) + "  0";
    EXPECT_EQ(plot[3], Plot_Record(node_2,
                                   "Line 10(  2) : nodal depth(in), y(in), slope(rad), M(in-lbs), V(lbs), "
                                   "p(lb/in), EI(lb-in2)"));
    EXPECT_TRUE(Contains(plot.back(), "Line 10(201) : "));
    EXPECT_EQ(Lines_Starting_With(plot, Plot_Real(0.0) + Plot_Real(Pile_Nodes.Y(1))).size(), 1u);

    // What the later writers read.
    const Load_Case_Results_Record& results = Load_Case_Results;
    double largest = 0.0;
    int largest_node = 0;
    for (int i = 1; i <= n; ++i)
        if (std::fabs(Pile_Nodes.M(i)) > std::fabs(largest)) largest = Pile_Nodes.M(i), largest_node = i;
    EXPECT_TRUE(results.Case_Completed(1));
    EXPECT_EQ(results.Case_Top_Deflection(1), Pile_Nodes.Y(1));
    EXPECT_EQ(results.Case_Head_Deflection(1), Pile_Nodes.Y(1));
    EXPECT_EQ(results.Case_Top_Rotation(1), Pile_Nodes.S(1));
    EXPECT_EQ(results.Case_Head_Rotation(1), Pile_Nodes.S(1));
    EXPECT_NEAR(results.Case_Top_Shear(1), V, 1e-6 * V);
    EXPECT_EQ(results.Case_Head_Moment(1), Pile_Nodes.M(1));
    EXPECT_EQ(results.Case_Max_Moment(1), largest);
    EXPECT_NEAR(results.Case_Max_Shear(1), V, 1e-6 * V);
    EXPECT_EQ(results.Case_Section_Max_Moment(1, 1), largest);
    EXPECT_EQ(results.Case_Section_Max_Moment_Node(1, 1), largest_node);
    EXPECT_NEAR(results.Case_Section_Max_Shear(1, 1), V, 1e-6 * V);
    for (int i : {1, 50, n}) {
        EXPECT_EQ(results.Case_Node_Moment(i, 1), Pile_Nodes.M(i)) << i;
        EXPECT_EQ(results.Case_Node_Shear(i, 1), Pile_Nodes.V(i)) << i;
        EXPECT_EQ(results.Node_Max_Deflection(i), std::fabs(Pile_Nodes.Y(i))) << i;
        EXPECT_EQ(Pile_Nodes.P(i), -k * Pile_Nodes.Y(i)) << i;
    }
}

TEST_F(LoadCaseWriterTest, SIReportAndPlotLabels) {
    Program_Options.IUNITS = Units_Code_SI;
    Set_Unit_Labels(Units_Code_SI);
    const Written_Case out = Write(1, 6, true, true);
    EXPECT_EQ(out.report[9], "Shear force at pile head                               =    10000,000 kN");
    EXPECT_EQ(out.report[10], "Applied moment at pile head                            =        0,000 kN-m");
    const std::vector<std::string> deflection = Lines_Starting_With(out.report, "Pile-head deflection ");
    ASSERT_EQ(deflection.size(), 1u);
    EXPECT_EQ(deflection[0].substr(deflection[0].size() - 7), " meters");
    const std::vector<std::string> depth = Lines_Starting_With(out.report, "Depth of maximum bending moment  = ");
    ASSERT_EQ(depth.size(), 1u);
    // SI depths are not divided by 12.
    EXPECT_EQ(depth[0], "Depth of maximum bending moment  = " +
                            Real_Field_Text(Node_Response.X_Max_Moment, 14, Decimal_Mark::Comma) +
                            " meters below pile head");
    EXPECT_TRUE(Contains(out.plot[2], ") : nodal depth(m), y(m), slope(rad), M(kN-m), V(kN), p(kN/m), EI(kN-m2)"));
    EXPECT_TRUE(Contains(out.plot[0], "    1  201    2"));
    EXPECT_FALSE(Contains(out.plot[2].substr(0, 108), ","));  // the plot file keeps the decimal point
}

// ---------------------------------------------------------------------------------------------------------
// A case without solution

TEST_F(LoadCaseWriterTest, CaseWithoutSolutionWritesOnlyLine9aWithCode0) {
    Load_Case_Results_Record& results = Load_Case_Results;
    results.Case_Completed(2) = true;
    results.Case_Top_Deflection(2) = 7.0;
    results.Case_Node_Moment(5, 2) = 8.0;
    const Written_Case out = Write(2, 31, false);
    EXPECT_TRUE(out.report.empty());
    EXPECT_EQ(out.plot, std::vector<std::string>{Plot_Record("    2    0", Line_9a_Label)});
    EXPECT_FALSE(results.Case_Completed(2));
    EXPECT_EQ(results.Case_Top_Deflection(2), 7.0);  // the rest of the case's entries stay as they were
    EXPECT_EQ(results.Case_Node_Moment(5, 2), 8.0);

    // Load case 1 also opens the plot file's results with Line 9.
    const Written_Case first = Write(1, 101, false);
    ASSERT_EQ(first.plot.size(), 2u);
    EXPECT_TRUE(Contains(first.plot[0], "Line 9:  No. loads"));
    EXPECT_EQ(first.plot[1], Plot_Record("    1    0", Line_9a_Label));
}

// ---------------------------------------------------------------------------------------------------------
// The nodal results table of runs with nonlinear bending stiffness

TEST_F(LoadCaseWriterTest, WideAndNarrowTables) {
    struct Case {
        bool narrow;
        int32_t units;
        std::vector<std::string> heading;
        std::size_t row_length;
    };
    const Case cases[] = {
        {false,
         Units_Code_USCS,
         {"   Depth    Deflect.    Bending     Shear      Slope      Total     Bending   Soil Res.  Soil Spr.  "
          "Distrib.  ",
          "     X          y       Moment      Force        S       Stress    Stiffness      p        Es*h     Lat. "
          "Load ",
          "   feet      inches     in-lbs       lbs      radians     psi*      in-lb^2    lb/inch    lb/inch    "
          "lb/inch  ",
          "---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- ---------- "
          "---------- "},
         10 * 10 + 9},  // no gap after the distributed load
        {true,
         Units_Code_SI,
         {"    Depth      Deflect.      Bending       Shear      Soil Res.     Bending   ",
          "      X            y         Moment        Force          p        Stiffness  ",
          "   meters       meters        kN-m          kN          kN/m        kN-m^2    ",
          "-----------  -----------  -----------  -----------  -----------  -----------  "},
         6 * 13},
    };
    for (const Case& c : cases) {
        Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
        Program_Options.PrintNarrowReport = c.narrow;
        Program_Options.IUNITS = c.units;
        Solver_State.Print_Increment = 50;
        const Written_Case out = Write(1, 6, true);
        const auto at = std::find(out.report.begin(), out.report.end(), c.heading[0]);
        ASSERT_NE(at, out.report.end()) << c.narrow;
        EXPECT_EQ(std::vector<std::string>(at, at + 4), c.heading);
        // Nodes 1, 51, 101, 151 and 201.
        const std::vector<std::string> rows(at + 4, at + 9);
        for (const std::string& row : rows) EXPECT_EQ(row.size(), c.row_length) << row;
        EXPECT_EQ(*(at + 9), "");
        const double depth_unit = c.units == Units_Code_USCS ? 12.0 : 1.0;
        const int width = c.narrow ? 11 : 10;
        EXPECT_EQ(rows[1].substr(0, static_cast<std::size_t>(width)),
                  Real_Field_Text(150.0 / depth_unit, width, Decimal_Mark::Point));
        EXPECT_EQ(rows[4].substr(0, static_cast<std::size_t>(width)),
                  Real_Field_Text(600.0 / depth_unit, width, Decimal_Mark::Point));
        if (!c.narrow) {
            // The soil spring Es h of an end node stands for half an increment.
            EXPECT_EQ(rows[0].substr(88, 10),
                      Real_Field_Text(0.5 * results_test::Soil_Modulus * 3.0, 10, Decimal_Mark::Point));
            EXPECT_EQ(rows[1].substr(88, 10),
                      Real_Field_Text(results_test::Soil_Modulus * 3.0, 10, Decimal_Mark::Point));
            EXPECT_EQ(rows[4].substr(88, 10),
                      Real_Field_Text(0.5 * results_test::Soil_Modulus * 3.0, 10, Decimal_Mark::Point));
            // Every section is elastic: the short stress note.
            EXPECT_EQ(*(at + 10), "* The above values of total stress are combined axial and bending stresses.");
        } else {
            EXPECT_TRUE(Lines_Starting_With(out.report, "* ").empty()) << "no stress note in a narrow report";
        }
    }
}

TEST_F(LoadCaseWriterTest, StressNoteOfNonlinearSections) {
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    Pile_Sections.Section(1).Section_Type = Section_Type_Drilled_Shaft;
    const Written_Case out = Write(1, 6, true);
    const std::vector<std::string> note = Lines_Starting_With(out.report, "* ");
    ASSERT_EQ(note.size(), 1u);
    const std::vector<std::string> expected = {
        "* This analysis computed pile response using nonlinear moment-curvature rela-",
        "  tionships. Values of total stress due to combined axial and bending stresses",
        "  are computed only for elastic sections only and do not equal the actual",
        "  stresses in concrete and steel. Stresses in concrete and steel may be inter-",
        "  polated from the output for nonlinear bending properties relative to the",
        "  magnitude of bending moment developed in the pile.",
        ""};
    const auto at = std::find(out.report.begin(), out.report.end(), expected[0]);
    ASSERT_NE(at, out.report.end());
    EXPECT_EQ(std::vector<std::string>(at, at + 7), expected);
    EXPECT_EQ(*(at - 1), "");
}

TEST_F(LoadCaseWriterTest, PrintIncrementChoosesTheRows) {
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    struct Case {
        int32_t increment;
        std::size_t rows;
    };
    for (const Case& c : {Case{1, 201}, Case{100, 3}, Case{0, 1}, Case{-3, 1}, Case{500, 1}}) {
        Solver_State.Print_Increment = c.increment;
        const Written_Case out = Write(1, 6, true);
        const auto dashes = std::find(out.report.begin(), out.report.end(),
                                      "---------- ---------- ---------- ---------- ---------- ---------- ---------- "
                                      "---------- ---------- ---------- ");
        ASSERT_NE(dashes, out.report.end());
        const auto blank = std::find(dashes, out.report.end(), "");
        EXPECT_EQ(static_cast<std::size_t>(blank - dashes - 1), c.rows) << c.increment;
        EXPECT_EQ(out.plot.size(), 2u + results_test::Pile_Node_Count) << "every node is plotted";
    }
}

TEST_F(LoadCaseWriterTest, SummaryOnlyLeavesTheReportAndChangesNoPlotRecordOrValue) {
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    const Written_Case full = Write(1, 6, true);
    const Load_Case_Results_Record kept = Load_Case_Results;
    Program_Options.PrintSummaryOnly = true;
    const Written_Case summary_only = Write(1, 6, true);
    EXPECT_TRUE(summary_only.report.empty());
    EXPECT_EQ(summary_only.plot, full.plot);
    EXPECT_EQ(Load_Case_Results.Case_Max_Moment(1), kept.Case_Max_Moment(1));
    EXPECT_EQ(Load_Case_Results.Case_Top_Deflection(1), kept.Case_Top_Deflection(1));
    EXPECT_EQ(Load_Case_Results.Case_Node_Shear(77, 1), kept.Case_Node_Shear(77, 1));
}

// ---------------------------------------------------------------------------------------------------------
// Per-node bookkeeping

TEST_F(LoadCaseWriterTest, ExtremesKeepTheShallowerOfEqualMagnitudes) {
    Node_Response = Node_Response_Record{};
    Load_Case_Results.Case_Section_Max_Moment.Fill(0.0);
    Load_Case_Results.Case_Section_Max_Shear.Fill(0.0);
    Node_Sections.Node_Section(3) = Node_Sections.Node_Section(4) = Node_Sections.Node_Section(5) = 1;
    struct Node {
        int node;
        double moment, shear;
    };
    for (const Node& n : {Node{3, 5.0, -2.0}, Node{4, -5.0, 2.0}, Node{5, 4.0, 1.0}}) {
        Node_Response.M_At_Node = n.moment;
        Node_Response.V_At_Node = n.shear;
        Update_Response_Maxima(n.node, 1);
    }
    EXPECT_EQ(Node_Response.Max_Moment, 5.0);
    EXPECT_EQ(Node_Response.X_Max_Moment, Pile_Nodes.X(3));
    EXPECT_EQ(Node_Response.Max_Shear, -2.0);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Moment(1, 1), 5.0);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Moment_Node(1, 1), 3);
    EXPECT_EQ(Load_Case_Results.Case_Section_Max_Shear(1, 1), -2.0);
}

TEST_F(LoadCaseWriterTest, SoilReactionAgainstTheSoilMovement) {
    struct Case {
        bool movement;
        double y, y_soil, es, expected;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {false, 0.2, 0.05, 100.0, -20.0},
        {true, 0.2, 0.05, 100.0, -15.0},  // p = -Es (y - y_soil)
        {false, 0.0, 0.0, nan, 0.0},      // no deflection, no reaction
        {false, 0.1, 0.0, nan, nan},      // a modulus that is not a number shows
    };
    for (const Case& c : cases) {
        Program_Options.Soil_Movement_One = c.movement;
        Pile_Nodes.Y(7) = c.y;
        Pile_Nodes.Es(7) = c.es;
        Node_Soil_Movement.Y_Soil(7) = c.y_soil;
        Update_Response_Maxima(7, 1);
        if (std::isnan(c.expected)) {
            EXPECT_TRUE(std::isnan(Pile_Nodes.P(7)));
        } else {
            EXPECT_DOUBLE_EQ(Pile_Nodes.P(7), c.expected);
            EXPECT_DOUBLE_EQ(Node_Response.P_At_Node, c.expected);
        }
    }
}

TEST_F(LoadCaseWriterTest, ZeroDeflectionPointsCountSignChangesDownToBelowTheTip) {
    const int n = results_test::Pile_Node_Count;
    struct Case {
        const char* what;
        double head, middle, tail;  // nodes 1..100, node 101, nodes 102..n
        double below_tip;
        double expected;
    };
    const Case cases[] = {
        {"one change", 1e-3, -1e-3, -1e-3, -1e-3, 1.0},
        {"an exact zero breaks the pair", 1e-3, 0.0, -1e-3, -1e-3, 0.0},
        {"a change below the tip counts", 1e-3, 1e-3, 1e-3, -1e-3, 1.0},
    };
    for (const Case& c : cases) {
        for (int i = 1; i <= n; ++i) Pile_Nodes.Y(i) = i <= 100 ? c.head : i == 101 ? c.middle : c.tail;
        Pile_Nodes.Y(n + 1) = c.below_tip;
        const Written_Case out = Write(2, 6, true);
        EXPECT_EQ(Value_After(out.report, "Number of zero deflection points "), c.expected) << c.what;
    }
}

TEST_F(LoadCaseWriterTest, DepthsOfTheExtremesAreThoseOfTheCase) {
    // Left by an earlier case: a case without moment or shear must not show them.
    Node_Response.X_Max_Moment = 999.0;
    Node_Response.X_Max_Shear = 888.0;
    for (int i = -2; i <= Max_Node_Index; ++i) Pile_Nodes.Y(i) = 0.0;
    Solver_State.Y_Phantom_0 = Solver_State.Y_Phantom_M1 = 0.0;
    const Written_Case out = Write(1, 6, true);
    EXPECT_EQ(Value_After(out.report, "Maximum bending moment "), 0.0);
    EXPECT_EQ(Value_After(out.report, "Depth of maximum bending moment "), 0.0);
    EXPECT_EQ(Value_After(out.report, "Depth of maximum shear force "), 0.0);
}

TEST_F(LoadCaseWriterTest, LargestDeflectionOfEveryNodeOverTheCases) {
    Load_Case_Results_Record& results = Load_Case_Results;
    Write(1, 6, true);
    const double case_1_head = std::fabs(Pile_Nodes.Y(1));
    test_support::Set_Load_Case(2, Loading_Shear_And_Moment, -2.0e4, 0.0);
    ASSERT_TRUE(Solve(2));
    Write(2, 6, true);
    EXPECT_NEAR(results.Node_Max_Deflection(1), 2.0 * case_1_head, 1e-9 * case_1_head);  // the larger, as a magnitude
    test_support::Set_Load_Case(3, Loading_Shear_And_Moment, 1.0e3, 0.0);
    ASSERT_TRUE(Solve(3));
    Write(3, 6, true);
    EXPECT_NEAR(results.Node_Max_Deflection(1), 2.0 * case_1_head, 1e-9 * case_1_head);
    // Load case 1 starts the run's record afresh.
    Write(1, 6, true);
    EXPECT_NEAR(results.Node_Max_Deflection(1), 0.1 * case_1_head, 1e-9 * case_1_head);
}

TEST_F(LoadCaseWriterTest, CaseBeyondTheRoomOfTheTablesIsReportedNotStored) {
    const Load_Case_Results_Record before = Load_Case_Results;
    Written_Case out;
    ASSERT_NO_THROW(out = Write(Max_Input_Load_Cases + 1, 6, true));
    EXPECT_TRUE(Contains(out.report[4], "for Load Case Number 101"));
    EXPECT_TRUE(Load_Case_Results.Case_Completed(101));  // the per-case tables have room for it
    EXPECT_EQ(Load_Case_Results.Case_Top_Deflection(101), Pile_Nodes.Y(1));
    ASSERT_NO_THROW(out = Write(Max_Load_Cases + 1, 6, true));
    EXPECT_EQ(Lines_Starting_With(out.report, "Output Summary for Load Case No. 205:").size(), 1u);
    EXPECT_EQ(out.plot[0], Plot_Record("  205    1", Line_9a_Label));
    for (int j = 1; j <= Max_Input_Load_Cases; ++j)
        ASSERT_EQ(Load_Case_Results.Case_Node_Moment(10, j), before.Case_Node_Moment(10, j)) << j;
}

// ---------------------------------------------------------------------------------------------------------
// Pile-head conditions

TEST_F(LoadCaseWriterTest, PileHeadConditionsOfEveryLoadingType) {
    struct Case {
        int32_t loading_type;
        double c1, c2;
        int32_t units;
        std::vector<std::string> block;
    };
    const Case cases[] = {
        {2,
         1.0e4,
         0.0,
         Units_Code_USCS,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          "Shear force at pile head                               =      10000.0 lbs",
          "Rotation of pile head                                  =    0.000E+00 radians",
          "Axial load at pile head                                =         25.5 lbs", "",
          "(Zero slope for this load indicates fixed-head conditions)", ""}},
        {2,
         20.0,
         -0.002,
         Units_Code_SI,
         {"Pile-head conditions are Shear and Pile-head Rotation (Loading Type 2)", "",
          "Shear force at pile head                               =         20.0 kN",
          "Rotation of pile head                                  =   -2.000E-03 radians",
          "Axial load at pile head                                =         25.5 kN", "",
          "(Non-zero slope for this load does indicates rotated pile-head condition)", ""}},
        {3,
         1.0e4,
         5.0e9,
         Units_Code_USCS,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          "Shear force at pile head                               =      10000.0 lb",
          "Rotational stiffness                                   = 5000000000.0 in-lb/rad",
          "Axial load at pile head                                =         25.5 lbs", ""}},
        {3,
         40.0,
         1.0e5,
         Units_Code_SI,
         {"Pile-head conditions are Shear and Rotational Stiffness (Loading Type 3)",
          "Shear force at pile head                               =       40.000 kN",
          "Rotational stiffness                                   =   100000.000 kN-m/rad",
          "Axial load at pile head                                =       25.500 kN", ""}},
        {4,
         0.25,
         1.0e5,
         Units_Code_USCS,
         {"Pile-head conditions are Displacement and Moment (Loading Type 4)",
          "Displacement of pile head                              =     0.250000 inches",
          "Moment at pile head                                    =     100000.0 in-lbs",
          "Axial load at pile head                                =         25.5 lbs", ""}},
        {5,
         0.01,
         0.001,
         Units_Code_SI,
         {"Pile-head conditions are Displacement and Pile-head Rotation (Loading Type 5)",
          "Displacement of pile head                              =     0.010000 meters",
          "Rotation of pile head                                  =    1.000E-03 radians",
          "Axial load on pile head                                =       25.500 kN", ""}},
    };
    for (const Case& c : cases) {
        Program_Options.IUNITS = c.units;
        test_support::Set_Load_Case(1, c.loading_type, c.c1, c.c2, 25.5);
        const Written_Case out = Write(1, 6, true);
        ASSERT_GE(out.report.size(), 7u + c.block.size());
        EXPECT_EQ(std::vector<std::string>(out.report.begin() + 7,
                                           out.report.begin() + 7 + static_cast<long>(c.block.size())),
                  c.block)
            << "Loading Type " << c.loading_type;
    }
    // A Loading Type outside 1-5 writes no block.
    test_support::Set_Load_Case(1, 6, 1.0, 1.0);
    const Written_Case out = Write(1, 6, true);
    EXPECT_EQ(out.report[7], "");
    EXPECT_EQ(out.report[8],
              "Output Verification: Computed forces and moments are within specified convergence limits.");
}

TEST_F(LoadCaseWriterTest, LRFDCaseShowsItsCombinationAndFactoredLoads) {
    Program_Options.UseLRFD = true;
    LRFD_Factors.Combination_Name(1) = "Strength I";
    LRFD_Factored_Loads.Factored_Shear(1) = 1.0e4;
    LRFD_Factored_Loads.Factored_Moment(1) = 2.5e5;
    LRFD_Factored_Loads.Factored_Axial(1) = 3.0e4;
    const Written_Case out = Write(1, 6, true);
    const std::vector<std::string> expected = {
        "",
        "",
        Rule,
        "                 Computed Values of Pile Loading and Deflection",
        "                 for Lateral Loading for LRFD Load Case Number 1",
        Rule,
        "",
        "",
        "Load Case No. 1:  Strength I" + std::string(256 - 10, ' '),
        "",
        "",
        "Pile-head conditions are Shear and Moment (Loading Type 1)",
        "",
        "Shear force at pile head                               =      10000.0 lbs",
        "Applied moment at pile head                            =     250000.0 in-lbs",
        "Axial thrust load on pile head                         =      30000.0 lbs",
    };
    ASSERT_GE(out.report.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(out.report.begin(), out.report.begin() + static_cast<long>(expected.size())),
              expected);
}

}  // namespace
