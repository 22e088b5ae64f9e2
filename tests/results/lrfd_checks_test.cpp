// The LRFD checks on hand-filled results and section tables: capacities by section type, fractions, verdicts,
// warning -400, the closing lines and both extremes blocks.

#include "results/lrfd_checks.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "output/messages.h"
#include "output/report_primitives.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_check_results.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/node_sections.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/solver_state.h"
#include "state/warning_log.h"
#include "support/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using test_support::Captured_Output;
using test_support::Lines_From;

constexpr int Node_Count = 11;
constexpr int Width = 12;

std::string Field(double value) { return Real_Field_Text(value, Width, Decimal_Mark::Point); }
// A 10-character text centred in a 12-character column.
std::string Centred(std::string_view text) { return " " + std::string(text) + " "; }
std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Padded(std::string_view text, std::size_t length) {
    return std::string(text) + std::string(length - text.size(), ' ');
}
std::string Join(std::initializer_list<std::string> cells, int gap) {
    std::string line;
    for (const std::string& cell : cells) line += (line.empty() ? "" : Blanks(gap)) + cell;
    return line;
}

const std::string Blank_Cell = Blanks(Width);
const std::string Dash_Cell(Width, '-');
const std::string Pass = Centred("   Pass   ");
const std::string Fail = Centred("   FAIL   ");
const std::string Not_Available = Centred("    N/A   ");
const std::string Infinite = Centred(" Infinite ");

constexpr int Wide_Shear_Columns[] = {1, 2, 3, 4, 5, 6, 7, 12, 13, 8, 14, 15, 9, 10, 11};

int Warning_400_Count() { return Warning_Log.Warning_Count(400); }

class LRFDChecks : public ::testing::Test {
protected:
    // A pile of 11 nodes one foot apart (X in inches), every node in section 1; no combination yet.
    void SetUp() override {
        Program_Options = Program_Options_Record{};
        Program_Options.IUNITS = Units_Code_USCS;
        Pile_Sections.Number_Of_Sections = 1;
        Solver_State.Num_Nodes = Node_Count;
        for (int k = 1; k <= Node_Count; ++k) {
            Pile_Nodes.X(k) = 12.0 * (k - 1);
            Node_Sections.Node_Section(k) = 1;
        }
        Load_Case_Results = Load_Case_Results_Record{};
        LRFD_Factors = LRFD_Factors_Record{};
        LRFD_Factored_Loads = LRFD_Factored_Loads_Record{};
        LRFD_Axial_Thrust_List = LRFD_Axial_Thrust_List_Record{};
        Load_Cases.Num_Load_Cases = 0;
        Clear_Warning_Log();
    }

    static void Set_Section(int s, int32_t type, int32_t shape = 0, bool tapered = false, double shear_capacity = 0.0) {
        Pile_Section& section = Pile_Sections.Section(s);
        section.Section_Type = type;
        section.Elastic_Shape_Code = shape;
        section.Is_Tapered = tapered;
        section.Shear_Capacity_Top = shear_capacity;
        section.Has_Shear_Capacity = shear_capacity > 0.0;
        if (s > Pile_Sections.Number_Of_Sections) Pile_Sections.Number_Of_Sections = s;
    }
    // The thrusts (kips) of section s's own curves and their nominal moment capacities (in-lb).
    static void Set_Section_Curves(int s, std::initializer_list<double> thrusts,
                                   std::initializer_list<double> capacities) {
        Section_EI_Tables.Curve_Thrust_Count(s) = static_cast<int32_t>(thrusts.size());
        int k = 0;
        for (double thrust : thrusts) Section_EI_Tables.Curve_Thrust(++k, s) = thrust;
        k = 0;
        for (double capacity : capacities) Section_EI_Tables.Nominal_Moment_Capacity(++k, s) = capacity;
    }
    static void Set_Nodes(int s, int first, int last) {
        for (int k = first; k <= last; ++k) Node_Sections.Node_Section(k) = s;
    }
    // Combination c: resistance factors, factored axial load, whether it was solved, the pile-top values.
    static void Set_Combination(int c, double phi_m, double phi_v, std::string_view name, double axial = 0.0,
                                bool solved = true, double deflection = 0.0, double rotation = 0.0) {
        LRFD_Factors.Resistance_Factor_Moment(c) = phi_m;
        LRFD_Factors.Resistance_Factor_Shear(c) = phi_v;
        LRFD_Factors.Combination_Name(c) = Padded(name, Combination_Name_Length);
        LRFD_Factored_Loads.Factored_Axial(c) = axial;
        Load_Case_Results.Case_Completed(c) = solved;
        Load_Case_Results.Case_Top_Deflection(c) = deflection;
        Load_Case_Results.Case_Top_Rotation(c) = rotation;
        if (c > Load_Cases.Num_Load_Cases) Load_Cases.Num_Load_Cases = c;
    }
    static void Set_Maxima(int s, int c, double moment, int moment_node, double shear) {
        Load_Case_Results.Case_Section_Max_Moment(s, c) = moment;
        Load_Case_Results.Case_Section_Max_Moment_Node(s, c) = moment_node;
        Load_Case_Results.Case_Section_Max_Shear(s, c) = shear;
    }

    // Section 1 an elastic-plastic pipe with a shear capacity of 50,000 lb on nodes 1..6, section 2 elastic on
    // nodes 7..11. Combination 1 passes; in combination 2 section 1 fails both checks.
    static void Set_Up_Two_Combinations() {
        Set_Section(1, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Circular_Pipe, false, 50000.0);
        Set_Section(2, Section_Type_Elastic);
        Set_Nodes(2, 7, 11);
        for (int k = 1; k <= 6; ++k) Pile_Nodes.Mp_Node(k) = 2.0e6;
        Set_Combination(1, 0.9, 0.75, "Strength I", 1000.0, true, 0.25, -0.002);
        Set_Combination(2, 1.0, 0.9, "Extreme Event I", 1000.0, true, 0.5, -0.004);
        Set_Maxima(1, 1, 9.0e5, 3, 2.0e4);
        Set_Maxima(2, 1, 3.0e5, 8, 1.0e4);
        Set_Maxima(1, 2, -2.4e6, 4, 48000.0);
        Set_Maxima(2, 2, -5.0e5, 9, -2.0e4);
    }

    static Lines Perform(std::span<const int> columns, int gap, bool extremes = true) {
        Captured_Output output;
        Print_LRFD_Performance({columns, Width, gap});
        if (extremes) Print_LRFD_Extremes();
        return output.Report_Lines();
    }
};

TEST_F(LRFDChecks, WideTableOfTwoCombinationsWithShearColumns) {
    Set_Up_Two_Combinations();
    // Node entries of an earlier call never reach the report.
    LRFD_Check_Results.Moment_Check_Node(1, 2) = 5;
    LRFD_Check_Results.Shear_Check_Node(1, 2) = 5;
    const Lines report = Perform(Wide_Shear_Columns, 1);

    auto heading = [](std::string c1, std::string c2, std::string_view t3, std::string_view t4, std::string_view t5,
                      std::string_view t6, std::string_view t7, std::string_view t12, std::string_view t13,
                      std::string_view t8, std::string_view t14, std::string_view t15, std::string_view t9,
                      std::string_view t10, std::string c11) {
        return Join({c1, c2, Centred(t3), Centred(t4), Centred(t5), Centred(t6), Centred(t7), Centred(t12),
                     Centred(t13), Centred(t8), Centred(t14), Centred(t15), Centred(t9), Centred(t10), c11},
                    1);
    };
    const std::string b10 = Blanks(10);
    const std::string b44 = Blanks(44);
    const Lines expected = {
        heading("    ", "       ", b10, " Factored ", "  Maximum ", "Fact. Mom.", " Pass/Fail", b10, " Factored ",
                "  Maximum ", "Fac. Shear", " Pass/Fail", b10, b10, b44),
        heading("Load", "       ", "Resistance", "  Moment  ", "  Moment  ", " Fraction ", " for LRFD ", "Resistance",
                "   Shear  ", "   Shear  ", " Fraction ", " for LRFD ", " Pile-top ", " Pile-top ", b44),
        heading("Case", "Section", "  Factor  ", " Capacity ", " Developed", " Developed", "  Moment  ", "  Factor  ",
                " Capacity ", " Developed", " Developed", "   Shear  ", "Deflection", " Rotation ", b44),
        heading(" No.", "  No.  ", "for Moment", "of Section", "in Section", "in Section", "of Section", " for Shear",
                "of Section", "in Section", "in Section", "in Section", " Developed", " Developed",
                "        Name of Load Case Combination        "),
        heading("    ", "       ", b10, "  in-lbs  ", "  in-lbs  ", b10, b10, b10, "    lbs   ", "    lbs   ", b10, b10,
                "  inches  ", "  Radians ", b44),
        Join({"----", "-------", Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell,
              Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell, std::string(45, '-')},
             1),
        // 0.9 x 2e6 against 9e5; 0.75 x 50,000 against 20,000.
        Join({"  1 ", "   1   ", Centred("   0.90   "), Field(1.8e6), Field(9.0e5), Field(0.5), Pass,
              Centred("   0.75   "), Field(37500.0), Field(2.0e4), Field(2.0e4 / 37500.0), Pass, Field(0.25),
              Field(-0.002), Padded("Strength I", 45)},
             1),
        Join({"    ", "   2   ", Centred("   0.90   "), Infinite, Field(3.0e5), Not_Available, Not_Available,
              Centred("   0.75   "), Infinite, Field(1.0e4), Not_Available, Not_Available, Field(0.25), Field(-0.002),
              Padded("Strength I", 45)},
             1),
        // 1.0 x 2e6 against -2.4e6; 0.9 x 50,000 against 48,000.
        Join({"  2 ", "   1   ", Centred("   1.00   "), Field(2.0e6), Field(-2.4e6), Field(1.2), Fail,
              Centred("   0.90   "), Field(45000.0), Field(48000.0), Field(48000.0 / 45000.0), Fail, Field(0.5),
              Field(-0.004), Padded("Extreme Event I", 45)},
             1),
        Join({"    ", "   2   ", Centred("   1.00   "), Infinite, Field(-5.0e5), Not_Available, Not_Available,
              Centred("   0.90   "), Infinite, Field(-2.0e4), Not_Available, Not_Available, Field(0.5), Field(-0.004),
              Padded("Extreme Event I", 45)},
             1),
        "",
        "2 LRFD load combinations have failed.",
        "",
        "",
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 2",
        "Pile Section No.                      = 1",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 2",
        "Pile Section No.                      = 1",
        "Maximum Developed Shear Force         = 48000.00 lbs",
        "Factored Shear Capacity at Node       = 45000.00 lbs",
        "Fraction of Allowable Shear Capacity  = 1.0667",
    };
    EXPECT_EQ(report, expected);
    EXPECT_EQ(LRFD_Check_Results.LRFD_Fail_Count, 2) << "one section failing both checks counts twice";
    EXPECT_EQ(Warning_400_Count(), 2);
    EXPECT_EQ(LRFD_Check_Results.Moment_Check_Node(1, 2), 0);
}

// The narrow report writes the moment and the shear table in two calls; each counts its own failures.
TEST_F(LRFDChecks, NarrowTablesCountTheirOwnFailures) {
    Set_Up_Two_Combinations();
    static constexpr int moment_columns[] = {1, 2, 3, 4, 5, 7, 17, 17, 17, 17, 17, 17, 17, 17, 17};
    static constexpr int shear_columns[] = {1, 2, 12, 13, 8, 15, 17, 17, 17, 17, 17, 17, 17, 17, 17};
    const Lines moment = Perform(moment_columns, 4, false);
    ASSERT_GE(moment.size(), 7u);
    EXPECT_EQ(moment[5], Join({"----", "-------", Dash_Cell, Dash_Cell, Dash_Cell, Dash_Cell}, 4));
    EXPECT_EQ(moment[8], Join({"  2 ", "   1   ", Centred("   1.00   "), Field(2.0e6), Field(-2.4e6), Fail}, 4));
    EXPECT_EQ(moment.back(), "1 LRFD load combinations have failed.");
    const Lines shear = Perform(shear_columns, 4, false);
    EXPECT_EQ(shear[8], Join({"  2 ", "   1   ", Centred("   0.90   "), Field(45000.0), Field(48000.0), Fail}, 4));
    EXPECT_EQ(shear.back(), "1 LRFD load combinations have failed.");
    EXPECT_EQ(Warning_400_Count(), 2);
}

// Thrusts 100, 200, 300 kips with Mn 5000, 6000, 6500 in-kip and phi = 0.9: the list holds P / phi, so the
// capacity is looked up at phi T; held at the ends of the list.
TEST_F(LRFDChecks, CapacityInterpolatedAtTheFactoredAxialLoad) {
    Set_Section(1, Section_Type_Steel_Pipe);
    Set_Section_Curves(1, {100.0, 200.0, 300.0}, {5.0e6, 6.0e6, 6.5e6});
    struct Case {
        double axial, expected_capacity;
    };
    const Case cases[] = {{50000.0, 4.5e6}, {150000.0, 5.1e6}, {180000.0, 5.4e6}, {225000.0, 5.625e6},
                          {400000.0, 5.85e6}};
    for (int c = 1; c <= 5; ++c) {
        Set_Combination(c, 0.9, 0.9, "", cases[c - 1].axial);
        Set_Maxima(1, c, c == 2 ? 5.1e6 : 1.0e6, 1, 0.0);
    }
    static constexpr int columns[] = {1, 2, 3, 4, 5, 7};
    const Lines report = Perform(columns, 4, false);
    for (int c = 1; c <= 5; ++c)
        EXPECT_NEAR(LRFD_Check_Results.Factored_Moment_Capacity(1, c), cases[c - 1].expected_capacity, 1e-6)
            << "Pu = " << cases[c - 1].axial;
    EXPECT_EQ(LRFD_Check_Results.Moment_Fraction(1, 2), 1.0);
    EXPECT_EQ(report[7], Join({"  2 ", "   1   ", Centred("   0.90   "), Field(5.1e6), Field(5.1e6), Fail}, 4))
        << "a fraction of exactly 1 fails";
    EXPECT_EQ(LRFD_Check_Results.LRFD_Fail_Count, 1);
    EXPECT_EQ(Warning_400_Count(), 1);
    EXPECT_EQ(report.back(), "1 LRFD load combinations have failed.");
}

// Each section is looked up among the thrusts of its own curves, not the run's list: a steel pipe computed at
// 100, 200 and 300 kips (Mn 5000, 6000, 6500 in-kip) and a section of user curves at 0 and 400 kips (Mn 8000
// and 5000 in-kip). At Pu = 180 kips with phi = 0.9 the pipe gives 0.9 x 6000 = 5400 in-kip; the user curves
// give phi Mn on the line from (0, 7200) to (360, 4500), at 180 kips halfway: 5850 in-kip.
TEST_F(LRFDChecks, EachSectionReadsItsOwnThrustList) {
    Set_Section(1, Section_Type_Steel_Pipe);
    Set_Section(2, Section_Type_User_Curves);
    Set_Nodes(2, 7, 11);
    Set_Section_Curves(1, {100.0, 200.0, 300.0}, {5.0e6, 6.0e6, 6.5e6});
    Set_Section_Curves(2, {0.0, 400.0}, {8.0e6, 5.0e6});
    LRFD_Axial_Thrust_List.Num_LRFD_Thrusts = 1;  // the run's list: the combination's own thrust alone
    LRFD_Axial_Thrust_List.LRFD_Thrust(1) = 200.0;
    Set_Combination(1, 0.9, 0.9, "", 180000.0);
    Set_Maxima(1, 1, 1.0e6, 1, 0.0);
    Set_Maxima(2, 1, 1.0e6, 8, 0.0);
    Perform(Wide_Shear_Columns, 1, false);
    EXPECT_NEAR(LRFD_Check_Results.Factored_Moment_Capacity(1, 1), 5.4e6, 1e-6);
    EXPECT_NEAR(LRFD_Check_Results.Factored_Moment_Capacity(2, 1), 5.85e6, 1e-6);
}

// Elastic-plastic H shapes take their capacity from the section tables at the combination's thrust; every
// other shape from the plastic moment of the node of the section's largest moment.
TEST_F(LRFDChecks, ElasticPlasticCapacityByShape) {
    for (int k = 1; k <= Node_Count; ++k) Pile_Nodes.Mp_Node(k) = 1.0e6 * k;
    Set_Section_Curves(1, {100.0, 200.0}, {6.0e6, 7.0e6});
    LRFD_Axial_Thrust_List.Num_LRFD_Thrusts = 2;
    LRFD_Axial_Thrust_List.LRFD_Thrust(1) = 100.0;
    LRFD_Axial_Thrust_List.LRFD_Thrust(2) = 200.0;
    LRFD_Axial_Thrust_List.LRFD_Thrust_Index(1) = 2;
    Set_Combination(1, 0.5, 0.5, "");
    Set_Maxima(1, 1, 1.5e6, 3, 0.0);
    for (int32_t shape = Elastic_Shape_Rectangular; shape <= Elastic_Shape_General; ++shape) {
        Set_Section(1, Section_Type_Elastic_With_Moment_Capacity, shape);
        Perform(Wide_Shear_Columns, 1, false);
        const bool tables = shape == Elastic_Shape_H_Strong_Axis || shape == Elastic_Shape_H_Weak_Axis;
        EXPECT_EQ(LRFD_Check_Results.Factored_Moment_Capacity(1, 1), tables ? 3.5e6 : 1.5e6) << "shape " << shape;
    }
}

// A section whose moments are all zero has no node of largest moment: its first node's plastic moment stands
// for the section, and nothing fails.
TEST_F(LRFDChecks, SectionWithoutMomentReadsItsFirstNode) {
    Set_Section(1, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular);
    Set_Section(2, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular);
    Set_Nodes(2, 7, 11);
    for (int k = 1; k <= Node_Count; ++k) Pile_Nodes.Mp_Node(k) = 1.0e6 * k;
    Set_Combination(1, 0.5, 0.5, "");
    Set_Maxima(1, 1, 1.0e6, 2, 0.0);
    Set_Maxima(2, 1, 0.0, 0, 0.0);
    Perform(Wide_Shear_Columns, 1, false);
    EXPECT_EQ(LRFD_Check_Results.Factored_Moment_Capacity(2, 1), 3.5e6);
    EXPECT_EQ(LRFD_Check_Results.Moment_Fraction(2, 1), 0.0);
}

// A tapered elastic-plastic section is checked at the node of the greatest fraction of its own capacity (the
// first of equal ones), not at the node of the largest moment.
TEST_F(LRFDChecks, TaperedSectionIsCheckedAtItsGoverningNode) {
    Set_Section(1, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular, true, 1.0e4);
    for (int k = 1; k <= Node_Count; ++k) {
        Pile_Nodes.Mp_Node(k) = 1.0e6 + 1.0e5 * (k - 1);
        Pile_Nodes.Vn_Node(k) = 1.0e4;
    }
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> moments;  // (node, moment as a fraction of the node's Mp)
        int expected_node;
    };
    const Case cases[] = {
        {"largest fraction above the largest moment", {{4, 0.9}, {8, 0.85}}, 4},
        {"equal fractions", {{2, 0.5}, {5, 0.5}}, 2},
        {"greatest at the first node", {{1, 0.9}, {6, 0.3}}, 1},
    };
    Set_Combination(1, 1.0, 1.0, "");
    for (const Case& c : cases) {
        for (int k = 1; k <= Node_Count; ++k) Load_Case_Results.Case_Node_Moment(k, 1) = 0.0;
        for (const auto& [node, fraction] : c.moments)
            Load_Case_Results.Case_Node_Moment(node, 1) = fraction * Pile_Nodes.Mp_Node(node);
        Perform(Wide_Shear_Columns, 1, false);
        const int n = c.expected_node;
        EXPECT_EQ(LRFD_Check_Results.Moment_Check_Node(1, 1), n) << c.what;
        EXPECT_EQ(LRFD_Check_Results.Factored_Moment_Capacity(1, 1), Pile_Nodes.Mp_Node(n)) << c.what;
        EXPECT_EQ(LRFD_Check_Results.Developed_Moment(1, 1), Load_Case_Results.Case_Node_Moment(n, 1)) << c.what;
    }
}

TEST_F(LRFDChecks, ExtremesOfATaperedSectionNameItsNodes) {
    Set_Section(1, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular, true, 1.0e4);
    for (int k = 1; k <= Node_Count; ++k) {
        Pile_Nodes.Mp_Node(k) = 1.0e6 + 1.0e5 * (k - 1);
        Pile_Nodes.Vn_Node(k) = 1.0e4;
    }
    Set_Combination(1, 0.8, 0.9, "");
    Load_Case_Results.Case_Node_Moment(4, 1) = 1.2e6;  // 1.2e6 / (0.8 x 1.3e6) = 1.1538
    Load_Case_Results.Case_Node_Moment(8, 1) = 1.5e6;  // 1.5e6 / (0.8 x 1.7e6) = 1.1029
    Load_Case_Results.Case_Node_Shear(7, 1) = -9000.0;
    Lines report = Perform(Wide_Shear_Columns, 1);
    const Lines us = {
        "The load case and pile section with the greatest level of developed moment ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 1  (Note this section is tapered)",
        "Node Number of Max. Developed Moment  = 4",
        "Depth of Maximum Developed Moment     = 3.00 ft",
        "Maximum Developed Bending Moment      = 1200000. in-lbs",
        "Factored Moment Capacity at Node      = 1040000. in-lbs",
        "Fraction of Allowable Moment Capacity = 1.1538",
        "",
        "",
        "The load case and pile section with the greatest level of developed shear ",
        "capacity:",
        "",
        "LRFD Load Case No.                    = 1",
        "Pile Section No.                      = 1  (Note this section is tapered)",
        "Node Number of Maximum Shear Force    = 7",
        "Depth of Maximum Developed Shear      = 6.00 ft",
        "Maximum Developed Shear Force         = -9000.00 lbs",
        "Factored Shear Capacity at Node       = 9000.00 lbs",
        "Fraction of Allowable Shear Capacity  = 1.0000",
    };
    EXPECT_EQ(Lines_From(report, us[0]), us);

    Program_Options.IUNITS = Units_Code_SI;
    report = Perform(Wide_Shear_Columns, 1);
    const Lines si = Lines_From(report, us[0]);
    ASSERT_EQ(si.size(), us.size());
    EXPECT_EQ(si[6], "Depth of Maximum Developed Moment     = 36.00 m");
    EXPECT_EQ(si[7], "Maximum Developed Bending Moment      = 1200000. kN-m");
    EXPECT_EQ(si[18], "Depth of Maximum Developed Shear      = 72.00 m ");
    EXPECT_EQ(si[20], "Factored Shear Capacity at Node       = 9000.00 kN ");
}

// A combination without a solution keeps its row but is neither passed, nor counted, nor the worst case.
TEST_F(LRFDChecks, CombinationWithoutSolutionIsNeverPassed) {
    Set_Section(1, Section_Type_Steel_Pipe, 0, false, 1.0e5);
    Set_Section_Curves(1, {100.0}, {5.0e6});
    Set_Combination(1, 1.0, 1.0, "solved");
    Set_Combination(2, 1.0, 1.0, "no solution", 0.0, false);
    Set_Maxima(1, 1, 1.0e6, 3, 1.0e4);
    Set_Maxima(1, 2, 9.0e6, 3, 9.0e5);  // as if left from elsewhere: the largest fractions
    const Lines report = Perform(Wide_Shear_Columns, 1);
    const LRFD_Check_Results_Record& r = LRFD_Check_Results;
    EXPECT_EQ(report[7].substr(0, 4), "  2 ") << "its row is written";
    EXPECT_EQ(r.LRFD_Fail_Count, 0);
    EXPECT_EQ(Warning_400_Count(), 0);
    EXPECT_EQ(r.Worst_Moment_Combination, 1);
    EXPECT_EQ(r.Worst_Shear_Combination, 1);
    EXPECT_EQ(Lines_From(report, "1 LRFD load combinations have no solution.").size(), 18u);
    EXPECT_TRUE(Lines_From(report, "All LRFD load combinations have passed for all pile sections.").empty());

    // No combination solved: no worst case to report.
    Load_Case_Results.Case_Completed(1) = false;
    const Lines none = Perform(Wide_Shear_Columns, 1);
    EXPECT_EQ(none.back(), "2 LRFD load combinations have no solution.");
    EXPECT_EQ(LRFD_Check_Results.Worst_Moment_Combination, 0);
}

TEST_F(LRFDChecks, AllPassedWhenEverySolvedCombinationPasses) {
    Set_Up_Two_Combinations();
    Set_Maxima(1, 2, -1.0e6, 4, 1.0e4);
    const Lines report = Perform(Wide_Shear_Columns, 1, false);
    EXPECT_EQ(report.back(), "All LRFD load combinations have passed for all pile sections.");
    EXPECT_EQ(Warning_400_Count(), 0);
}

// Capacities that are not numbers print as words: an elastic section's are infinite, a tapered section without
// nodes has none to read and is not checked.
TEST_F(LRFDChecks, OpenCapacitiesPrintAsWords) {
    Set_Section(1, Section_Type_Elastic);
    Pile_Sections.Section(1).Has_Shear_Capacity = true;  // shows the shear block of an elastic section
    Set_Section(2, Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular, true, 1.0e4);
    Set_Combination(1, 0.9, 0.9, "");
    Set_Maxima(1, 1, 1.0e6, 2, 1.0e4);
    const Lines report = Perform(Wide_Shear_Columns, 1);
    EXPECT_EQ(report[7], Join({"    ", "   2   ", Centred("   0.90   "), Not_Available, Field(0.0), Not_Available,
                               Not_Available, Centred("   0.90   "), Not_Available, Field(0.0), Not_Available,
                               Not_Available, Field(0.0), Field(0.0), Blanks(45)},
                              1));
    EXPECT_EQ(LRFD_Check_Results.Capacity_Kind(2), LRFD_Capacity_Kind::Not_Available);
    EXPECT_EQ(Warning_400_Count(), 0);
    const Lines shear_block =
        Lines_From(report, "The load case and pile section with the greatest level of developed shear ");
    ASSERT_EQ(shear_block.size(), 8u);
    EXPECT_EQ(shear_block[5], "Maximum Developed Shear Force         = 10000.00 lbs");
    EXPECT_EQ(shear_block[6], "Factored Shear Capacity at Node       = Infinite");
    EXPECT_EQ(shear_block[7], "Fraction of Allowable Shear Capacity  = N/A");
}

}  // namespace
