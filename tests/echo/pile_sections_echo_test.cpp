#include "echo/pile_sections_echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "output/report_primitives.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/solver_state.h"
#include "support/test_support.h"

namespace {

using echo_test::Block;
using echo_test::Value_Labels;
using echo_test::Value_Line;
using test_support::Captured_Output;

class PileSectionsEcho : public ::testing::Test {
protected:
    void SetUp() override {
        echo_test::Reset_Record(Pile_Sections);
        echo_test::Reset_Record(Section_End_Points);
        Run_Control.Error_Number = 0;
        Use_Units(Units_Code_USCS);
        Solver_State.Ground_Surface_Depth = 2.0;
    }

    static void Use_Units(int32_t units) {
        Program_Options.IUNITS = units;
        Set_Unit_Labels(units);
    }

    // Appends a section of the given type and length with its two end points at `width`.
    static Pile_Section& Add_Section(int32_t type, double length, double width) {
        const int k = ++Pile_Sections.Number_Of_Sections;
        Pile_Section& section = Pile_Sections.Section(k);
        section.Section_Type = type;
        section.Section_Length = length;
        const double top = Pile_Sections.Pile_Length;
        Pile_Sections.Pile_Length += length;
        Section_End_Points.Number_Of_Section_End_Points = 2 * k;
        Section_End_Points.End_Point_Depth(2 * k - 1) = top;
        Section_End_Points.End_Point_Depth(2 * k) = Pile_Sections.Pile_Length;
        Section_End_Points.End_Point_Width(2 * k - 1) = width;
        Section_End_Points.End_Point_Width(2 * k) = width;
        return section;
    }

    // The block of section k: the lines after "Pile Section No. k:" and its blank line, up to the next section,
    // without the blank lines that close it.
    static std::vector<std::string> Section_Block(const std::vector<std::string>& lines, int k) {
        std::vector<std::string> block =
            Block(lines, "Pile Section No. " + std::to_string(k) + ":", "Pile Section No.");
        if (block.size() >= 2) block.erase(block.begin(), block.begin() + 2);
        while (!block.empty() && block.back().empty()) block.pop_back();
        return block;
    }

};

TEST_F(PileSectionsEcho, SummaryListsTheDiametersOfEveryEndPoint) {
    Add_Section(Section_Type_Steel_Pipe, 10.0, 24.0);
    Add_Section(Section_Type_Steel_Pipe, 20.0, 18.0);
    Add_Section(Section_Type_Steel_Pipe, 30.5, 12.5);
    Captured_Output output;
    Echo_Pile_Sections();
    const std::vector<std::string> lines = output.Report_Lines();
    const std::vector<std::string> expected_start = {
        "",
        std::string(80, '-'),
        std::string(21, ' ') + "Pile Structural Properties and Geometry",
        std::string(80, '-'),
        "",
        "Number of pile sections defined" + std::string(24, ' ') + "= " + std::string(11, ' ') + "3",
        "Total length of pile" + std::string(35, ' ') + "=       60.500 ft",
        "Depth of ground surface below top of pile" + std::string(14, ' ') + "=       2.0000 ft",
        "",
        "Pile diameters used for p-y curve computations are defined using 6 points.",
        "",
        "p-y curves are computed using pile diameter values interpolated with depth over ",
        "the length of the pile. A summary of values of pile diameter vs. depth follows.",
        "",
        "            Depth Below           Pile    ",
        "Point        Pile Head          Diameter  ",
        " No.            feet             inches   ",
        "-----      -------------     -------------",
        "  1             0.000           24.0000",
        "  2            10.000           24.0000",
        "  3            10.000           18.0000",
        "  4            30.000           18.0000",
        "  5            30.000           12.5000",
        "  6            60.500           12.5000",
        "",
        "",
        "Input Structural Properties for Pile Sections:",
        std::string(46, '-'),
    };
    ASSERT_GE(lines.size(), expected_start.size());
    for (std::size_t n = 0; n < expected_start.size(); ++n) EXPECT_EQ(lines[n], expected_start[n]) << "line " << n + 1;
    // The sections follow in order, each introduced by a blank line, its number and a blank line.
    for (int k = 1; k <= 3; ++k) {
        const std::size_t at = expected_start.size() + static_cast<std::size_t>(k - 1) * 7;
        EXPECT_EQ(lines[at], "");
        EXPECT_EQ(lines[at + 1], "Pile Section No. " + std::to_string(k) + ":");
        EXPECT_EQ(lines[at + 2], "");
        EXPECT_EQ(lines[at + 3], "   Section " + std::to_string(k) + " is a steel pipe pile");
    }
    // Without an error the list ends with three blank lines.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[lines.size() - 1], "");
    EXPECT_EQ(lines[lines.size() - 2], "");
    EXPECT_EQ(lines[lines.size() - 3], "");
    EXPECT_EQ(Run_Control.Error_Number, 0);
}

TEST_F(PileSectionsEcho, SIDiametersAreShownInMillimetres) {
    Use_Units(Units_Code_SI);
    Add_Section(Section_Type_Drilled_Shaft, 15.0, 0.61);
    Captured_Output output;
    Echo_Pile_Sections();
    const std::vector<std::string> lines = output.Report_Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "               meters         millimeters "), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "  2            15.000            610.00"), lines.end());
    EXPECT_NE(
        std::find(lines.begin(), lines.end(), "Total length of pile" + std::string(35, ' ') + "=       15.000 m "),
        lines.end());
}

TEST_F(PileSectionsEcho, DecimalCommaInValueFields) {
    Add_Section(Section_Type_Drilled_Shaft, 15.25, 36.0).Section_Diameter = 36.0;
    Captured_Output output(true);
    Echo_Pile_Sections();
    const std::vector<std::string> lines = output.Report_Lines();
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Total length of pile" + std::string(35, ' ') + "=       15,250 ft"));
    EXPECT_TRUE(has("  2            15,250           36,0000"));
    EXPECT_TRUE(has("   Length of section" + std::string(35, ' ') + "=    15,250000 ft"));
}

// The block of every section type described by its dimensions.
TEST_F(PileSectionsEcho, BlockOfEachSectionType) {
    struct Case {
        int32_t type;
        int32_t core_kind;
        int32_t aisc_family;
        std::vector<std::string> expected;
    };
    const std::string in = " in";
    const std::string shear = Value_Line("   Shear capacity of section", 0.0, " lbs");
    const std::string length = Value_Line("   Length of section", 40.0, " ft");
    const std::string aisc_type =
        std::string("   AISC Section Type") + std::string(35, ' ') + "= " + std::string("HP") + std::string(254, ' ');
    const std::string aisc_name = std::string("   AISC Section Name") + std::string(35, ' ') + "= " +
                                  std::string("HP14X73") + std::string(249, ' ');
    const Case cases[] = {
        {0, 0, 0, {"   Section 1 is a rectangular concrete pile", length, shear}},
        {1,
         0,
         0,
         {"   Section 1 is a round drilled shaft, bored pile, or CIDH pile", length,
          Value_Line("   Shaft Diameter", 36.0, in), shear}},
        {2,
         0,
         0,
         {"   Section 1 is a drilled shaft with permanent casing", length,
          Value_Line("   Casing outside diameter", 36.0, in), shear}},
        {3,
         0,
         0,
         {"   Section 1 is a drilled shaft with casing and pipe core", length,
          Value_Line("   Section Diameter", 36.0, in), shear}},
        {3,
         2,
         0,
         {"   Section 1 is a drilled shaft with casing and H section core/insert", length,
          Value_Line("   Section Diameter", 36.0, in), shear}},
        {3,
         4,
         0,
         {"   Section 1 is a drilled shaft with casing and AISC section core/insert", length,
          Value_Line("   Section Diameter", 36.0, in), shear,
          "   Core/Insert AISC Section Type" + std::string(23, ' ') + "= HP" + std::string(254, ' '),
          "   Core/Insert AISC Section Name" + std::string(23, ' ') + "= HP14X73" + std::string(249, ' ')}},
        {3, 7, 0, {length, Value_Line("   Section Diameter", 36.0, in), shear}},
        {4, 0, 0, {"   Section 1 is a steel pipe pile", length, Value_Line("   Pile diameter", 36.0, in), shear}},
        {5,
         0,
         0,
         {"   Section 1 is a round prestressed concrete pile", length, Value_Line("   Pile Diameter", 36.0, in),
          shear}},
        {6,
         0,
         0,
         {"   Section 1 is a circular prestressed concrete pile with void", length,
          Value_Line("   Pile Diameter", 36.0, in), Value_Line("   Void Diameter", 20.0, in), shear}},
        {7,
         0,
         0,
         {"   Section 1 is a square prestressed concrete pile", length, Value_Line("   Pile Width", 36.0, in),
          Value_Line("   Corner Chamfer", 1.5, in), shear}},
        {8,
         0,
         0,
         {"   Section 1 is a square prestressed concrete pile with void", length, Value_Line("   Pile Width", 36.0, in),
          Value_Line("   Void Diameter", 20.0, in), Value_Line("   Corner Chamfer", 1.5, in), shear}},
        {9,
         0,
         0,
         {"   Section 1 is an octagonal prestressed concrete pile", length, Value_Line("   Pile Width", 36.0, in),
          shear}},
        {10,
         0,
         0,
         {"   Section 1 is an octagonal prestressed concrete pile with void", length,
          Value_Line("   Pile Width", 36.0, in), Value_Line("   Void Diameter", 20.0, in), shear}},
        {14,
         0,
         0,
         {"   Section type" + std::string(40, ' ') + "= Micropile", length, Value_Line("   Section Width", 36.0, in)}},
        {15,
         0,
         0,
         {"   Section 1 is a H strong axis steel pile", length, Value_Line("   Pile width", 14.6, in), shear}},
        {16, 0, 0, {"   Section 1 is a H weak axis steel pile", length, Value_Line("   Pile width", 13.6, in), shear}},
        {17,
         0,
         3,
         {"   Section 1 is a AISC strong axis steel pile", length, aisc_type, aisc_name,
          Value_Line("   Pile width", 14.6, in), shear}},
        {18,
         0,
         3,
         {"   Section 1 is a AISC weak axis steel pile", length, aisc_type, aisc_name,
          Value_Line("   Pile width", 13.6, in), shear}},
        {17,
         0,
         12,
         {"   Section 1 is a AISC pipe steel pile", length, aisc_type, aisc_name,
          Value_Line("   Pile diameter", 36.0, in), shear}},
        {18,
         0,
         12,
         {"   Section 1 is a AISC pipe steel pile", length, aisc_type, aisc_name,
          Value_Line("   Pile diameter", 36.0, in), shear}},
        {19, 0, 0, {}},
    };
    for (const Case& c : cases) {
        echo_test::Reset_Record(Pile_Sections);
        Pile_Section& section = Add_Section(c.type, 40.0, 36.0);
        section.Core_Kind = c.core_kind;
        section.AISC_Family_Code = c.aisc_family;
        section.AISC_Section_Type = "HP";
        section.AISC_Section_Name = "HP14X73";
        section.Section_Diameter = 36.0;
        section.Void_Diameter = 20.0;
        section.Corner_Chamfer = 1.5;
        section.Section_Width = 14.6;
        section.Section_Depth = 13.6;
        Captured_Output output;
        Echo_Pile_Sections();
        EXPECT_EQ(Section_Block(output.Report_Lines(), 1), c.expected)
            << "type " << c.type << " core " << c.core_kind << " family " << c.aisc_family;
    }
}

TEST_F(PileSectionsEcho, ShearCapacityShownOnlyWhenAboveZero) {
    struct Case {
        double given, shown;
    };
    for (const Case& c : {Case{250000.0, 250000.0}, Case{0.0, 0.0}, Case{-5.0, 0.0},
                          Case{std::numeric_limits<double>::quiet_NaN(), 0.0}}) {
        echo_test::Reset_Record(Pile_Sections);
        Add_Section(Section_Type_Drilled_Shaft, 40.0, 36.0).Shear_Capacity_Top = c.given;
        Captured_Output output;
        Echo_Pile_Sections();
        const std::vector<std::string> block = Section_Block(output.Report_Lines(), 1);
        ASSERT_FALSE(block.empty());
        EXPECT_EQ(block.back(), Value_Line("   Shear capacity of section", c.shown, " lbs")) << c.given;
    }
}

TEST_F(PileSectionsEcho, CurrentSectionNumberFollowsTheSections) {
    Add_Section(Section_Type_Steel_Pipe, 10.0, 24.0);
    Add_Section(Section_Type_Steel_Pipe, 10.0, 24.0);
    Captured_Output output;
    Echo_Pile_Sections();
    EXPECT_EQ(Run_Control.Current_Section_Number, 2);
}

// ---------------------------------------------------------------------------------------------------------
// Input Data Error 27

TEST_F(PileSectionsEcho, WidthThatIsNotAPositiveNumberIsError27) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double width;
        bool error;
    };
    for (const Case& c : {Case{24.0, false}, Case{1e-9, false}, Case{0.0, true}, Case{-24.0, true}, Case{nan, true},
                          Case{inf, true}, Case{-inf, true}}) {
        echo_test::Reset_Record(Pile_Sections);
        Run_Control.Error_Number = 0;
        Add_Section(Section_Type_Steel_Pipe, 10.0, 24.0);
        Add_Section(Section_Type_Steel_Pipe, 10.0, 24.0);
        Section_End_Points.End_Point_Width(3) = c.width;  // the top of section 2
        Captured_Output output;
        Echo_Pile_Sections();
        const std::string report = output.Report();
        const std::string messages = output.Messages();
        const std::string block =
            "\n**** Input Data Error No. 27 ****\n\n"
            "Problem:  Zero values for one of the following values were entered for \n"
            "          one or more values of pile diameter.\n\n"
            "Solution: NONE of these values may be zero. Correct the pile property \n"
            "          data in your input data.\n\n";
        if (c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 127) << c.width;
            EXPECT_TRUE(test_support::Contains(report, block)) << c.width;
            EXPECT_EQ(messages, block) << c.width;
            EXPECT_TRUE(test_support::Contains(report, "Ramlo ended prematurely due to input error number INP00027"));
            // The closing blank lines of the list are not written after the error.
            EXPECT_EQ(report.substr(report.size() - 9), "INP00027\n");
        } else {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.width;
            EXPECT_FALSE(test_support::Contains(report, "Error No. 27")) << c.width;
            EXPECT_EQ(messages, "");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Sections given by user moment curves

class UserCurveEcho : public PileSectionsEcho {
protected:
    Pile_Section& Add_User_Section(bool stiffness_given, std::initializer_list<std::vector<double>> curves) {
        Pile_Section& section = Add_Section(Section_Type_User_Curves, 30.0, 24.0);
        section.Section_Diameter = 24.0;
        section.User_Curves_As_EI = stiffness_given;
        section.User_Curves_As_Curvature = !stiffness_given;
        int j = 0;
        for (const std::vector<double>& curve : curves) {
            ++j;
            section.User_Thrusts(j) = 1000.0 * j;
            section.User_Curve_Points(j) = static_cast<int32_t>(curve.size() / 2);
            for (std::size_t n = 0; n < curve.size() / 2; ++n) {
                const int i = static_cast<int>(n) + 1;
                section.User_Moment(i, j) = curve[2 * n];
                (stiffness_given ? section.User_EI(i, j) : section.User_Curvature(i, j)) = curve[2 * n + 1];
            }
        }
        section.User_Curve_Count = j;
        return section;
    }

    static std::string Row(int i, double moment, double stiffness, double curvature) {
        return "   " + Format_Integer(i, 4) + std::string(7, ' ') + Real_Field_Text(moment, 20, Decimal_Mark::Point) +
               std::string(5, ' ') + Real_Field_Text(stiffness, 20, Decimal_Mark::Point) + std::string(5, ' ') +
               Real_Field_Text(curvature, 20, Decimal_Mark::Point);
    }
};

TEST_F(UserCurveEcho, MomentStiffnessCurveGetsItsCurvatures) {
    Pile_Section& section = Add_User_Section(true, {{0.0, 1.0e9, 1.0e6, 1.0e9}});
    Captured_Output output;
    Echo_Pile_Sections();
    EXPECT_EQ(section.User_Curvature(1, 1), 0.0);
    EXPECT_DOUBLE_EQ(section.User_Curvature(2, 1), 0.001);
    EXPECT_FALSE(section.User_Curves_Bilinear);
    const std::vector<std::string> expected = {
        "   Section 1 is a pile with user-defined nonlinear bending properties",
        Value_Line("   Length of section", 30.0, " ft"),
        Value_Line("   Section diameter", 24.0, " in"),
        Value_Line("   Shear capacity of section", 0.0, " lbs"),
        "   Number of axial thrust force values" + std::string(17, ' ') + "= " + std::string(11, ' ') + "1",
        "",
        Value_Line("   Axial Thrust Force No. (1)", 1000.0, " lbs"),
        "   Number of Moment-vs.-EI Points on Curve 1" + std::string(11, ' ') + "= " + std::string(14, ' ') + "2",
        "",
        "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
        "    No.              in-lbs                  lb-in2                  radians/inch   ",
        "   -----      --------------------     --------------------     --------------------",
        Row(1, 0.0, 1.0e9, 0.0),
        Row(2, 1.0e6, 1.0e9, 0.001),
    };
    EXPECT_EQ(Section_Block(output.Report_Lines(), 1), expected);
    EXPECT_EQ(Run_Control.Error_Number, 0);
}

TEST_F(UserCurveEcho, MomentCurvatureCurveGetsItsStiffnessesAndElasticPlasticMark) {
    Use_Units(Units_Code_SI);
    Pile_Section& section = Add_User_Section(false, {{0.0, 0.0, 100.0, 0.001, 100.0, 0.01}});
    Captured_Output output;
    Echo_Pile_Sections();
    EXPECT_DOUBLE_EQ(section.User_EI(1, 1), 100000.0);  // the origin takes the stiffness of point 2
    EXPECT_DOUBLE_EQ(section.User_EI(2, 1), 100000.0);
    EXPECT_DOUBLE_EQ(section.User_EI(3, 1), 10000.0);
    EXPECT_TRUE(section.User_Curves_Bilinear);
    const std::vector<std::string> block = Section_Block(output.Report_Lines(), 1);
    const std::vector<std::string> expected_table = {
        "   Number of Moment-vs.-Curvature Points on Curve 1" + std::string(4, ' ') + "= " + std::string(14, ' ') + "3",
        "",
        "   Point         Bending Moment            Computed EI            Bending Curvature ",
        "    No.            kN-meters                  kN-m2                 radians/meter   ",
        "   -----      --------------------     --------------------     --------------------",
        Row(1, 0.0, 100000.0, 0.0),
        Row(2, 100.0, 100000.0, 0.001),
        Row(3, 100.0, 10000.0, 0.01),
    };
    ASSERT_GE(block.size(), expected_table.size());
    EXPECT_EQ(std::vector<std::string>(block.end() - static_cast<long>(expected_table.size()), block.end()),
              expected_table);
    EXPECT_EQ(block[6], Value_Line("   Axial Thrust Force No. (1)", 1000.0, " kN"));
}

TEST_F(UserCurveEcho, ElasticPlasticMarkNeedsThreePointFlatCurves) {
    struct Case {
        const char* what;
        std::vector<double> curve;
        bool bilinear;
    };
    const Case cases[] = {
        {"three points, flat", {0.0, 0.0, 100.0, 0.001, 100.0, 0.01}, true},
        {"four points", {0.0, 0.0, 100.0, 0.001, 100.0, 0.01, 100.0, 0.02}, false},
        {"unequal moments", {0.0, 0.0, 100.0, 0.001, 120.0, 0.01}, false},
        {"not from the origin", {5.0, 0.0, 100.0, 0.001, 100.0, 0.01}, false},
        {"zero yield curvature", {0.0, 0.0, 100.0, 0.0, 100.0, 0.01}, false},
        {"curvature not increasing", {0.0, 0.0, 100.0, 0.01, 100.0, 0.01}, false},
    };
    for (const Case& c : cases) {
        echo_test::Reset_Record(Pile_Sections);
        Pile_Section& section = Add_User_Section(false, {c.curve});
        section.User_Curves_Bilinear = !c.bilinear;
        Captured_Output output;
        Echo_Pile_Sections();
        EXPECT_EQ(section.User_Curves_Bilinear, c.bilinear) << c.what;
    }
    // Every curve must qualify, and curves given as moment and stiffness never do.
    echo_test::Reset_Record(Pile_Sections);
    Pile_Section& two = Add_User_Section(false, {{0.0, 0.0, 100.0, 0.001, 100.0, 0.01}, {0.0, 0.0, 100.0, 0.001}});
    Captured_Output output;
    Echo_Pile_Sections();
    EXPECT_FALSE(two.User_Curves_Bilinear);
}

TEST_F(UserCurveEcho, OnePointCurvatureCurveReadsNoSecondPoint) {
    Pile_Section& section = Add_User_Section(false, {{0.0, 0.0}});
    section.User_Moment(2, 1) = 500.0;  // left over from an earlier input
    section.User_Curvature(2, 1) = 0.01;
    Captured_Output output;
    Echo_Pile_Sections();
    EXPECT_EQ(section.User_EI(1, 1), 0.0);
}

TEST_F(UserCurveEcho, StiffnessOfZeroIsAllowedOnlyAtZeroMoment) {
    struct Case {
        double moment, stiffness;
        bool error;
    };
    for (const Case& c :
         {Case{0.0, 0.0, false}, Case{0.0, -1.0e9, false}, Case{1.0e6, 0.0, true}, Case{1.0e6, -1.0e9, true},
          Case{-1.0e6, 0.0, true}, Case{1.0e6, std::numeric_limits<double>::quiet_NaN(), true}}) {
        echo_test::Reset_Record(Pile_Sections);
        Run_Control.Error_Number = 0;
        Pile_Section& section =
            Add_User_Section(true, {{0.0, 1.0e9, 5.0e5, 1.0e9}, {c.moment, c.stiffness, 1.0e6, 1.0e9}});
        Captured_Output output;
        Echo_Pile_Sections();
        const std::string report = output.Report();
        EXPECT_TRUE(std::isfinite(section.User_Curvature(1, 2))) << c.moment << " " << c.stiffness;
        EXPECT_EQ(section.User_Curvature(1, 2), 0.0);
        EXPECT_DOUBLE_EQ(section.User_Curvature(2, 2), 0.001);
        if (c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 124) << c.moment << " " << c.stiffness;
            const std::string block =
                "\n**** Input Data Error No. 24 ****\n\n"
                "Problem:  The bending stiffness of point 1 on moment-vs.-EI curve 2 of pile section 1\n"
                "          is zero or negative while its bending moment is not zero.\n\n"
                "Solution: Enter a bending stiffness greater than zero for every point of the \n"
                "          moment-vs.-EI curves. A zero stiffness is allowed only at zero moment.\n\n";
            EXPECT_TRUE(test_support::Contains(report, block));
            EXPECT_EQ(output.Messages(), block);
        } else {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.moment << " " << c.stiffness;
            EXPECT_FALSE(test_support::Contains(report, "Error No."));
        }
    }
}

TEST_F(UserCurveEcho, CurvatureThatGivesNoPositiveStiffnessAwayFromZeroMomentIsAnInputError) {
    struct Case {
        double moment, curvature;
        bool error;
    };
    for (const Case& c : {Case{0.0, 0.0, false}, Case{1.0e6, 0.002, false}, Case{1.0e6, -0.002, true},
                          Case{-1.0e6, 0.002, true}, Case{1.0e6, 0.0, true}}) {
        echo_test::Reset_Record(Pile_Sections);
        Run_Control.Error_Number = 0;
        Add_User_Section(false, {{0.0, 0.0, 5.0e5, 0.0005, c.moment, c.curvature}});
        Captured_Output output;
        Echo_Pile_Sections();
        if (c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 124) << c.moment << " " << c.curvature;
            EXPECT_TRUE(test_support::Contains(
                output.Report(),
                "Problem:  The curvature of point 3 on moment-vs.-curvature curve 1 of pile section 1\n"
                "          gives a bending stiffness that is zero or negative while its bending moment is not zero."))
                << c.moment << " " << c.curvature;
        } else {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.moment << " " << c.curvature;
        }
    }
}

}  // namespace
