#include "input/concrete_section_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_test_support.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

// Each sub-reader works on section 1, a 36 in drilled shaft unless a test says otherwise.
class ConcreteSectionLines : public input_test::Input_Reader_Test {
protected:
    void SetUp() override {
        Input_Reader_Test::SetUp();
        Run_Control.Current_Section_Number = 1;
        Section().Section_Type = Section_Type_Drilled_Shaft;
        Section().Section_Diameter = 36.0;
        // The width, depth and cover across which the transverse legs of a rectangular layout lie.
        Section().Section_Width = 36.0;
        Section().Section_Depth = 36.0;
        Section().Cover_Thickness = 3.0;
    }
    static Pile_Section& Section() { return Pile_Sections.Section(1); }
};

TEST_F(ConcreteSectionLines, ConcreteLinesReadTheValuesTheirOptionsAsk) {
    struct Case {
        std::string lines;
        int error;
        bool default_tensile;
        double tensile;
        bool input_curve;
        int curve_points;
        std::string next_line;
    };
    const std::string defaults = "Use default concrete tensile strength\n";
    const std::string internal = "Use internal stress-strain curve for concrete\n";
    const Case cases[] = {
        {"4000\n0.75\n" + defaults + internal, 0, true, 0.0, false, 0, "next"},
        {"4000\n0.75\nOverride concrete tensile strength   \n520\n" + internal, 0, false, 520.0, false, 0, "next"},
        {"4000\n0.75\n" + defaults + "Input stress-strain curve for concrete\n3\n1 0.001 3000\n2, 0.002, 4000\n"
         "3 0.003 3500\n", 0, true, 0.0, true, 3, "next"},
        {"4000\n0.75\nUse the default tensile strength\n" + internal, 199, false, 0.0, false, 0,
         "Use internal stress-strain curve for concrete"},
        {"4000\n0.75\n" + defaults + "Use my curve\n", 199, true, 0.0, false, 0, "next"},
        {"4000\n0.75\n" + defaults + "Input stress-strain curve for concrete\n101\n", 192, true, 0.0, true, 0,
         "next"},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(c.lines + "next\n");
        Read_Concrete();
        EXPECT_EQ(Error_Number(), c.error) << c.lines;
        EXPECT_EQ(Section().Concrete_Strength, 4000.0) << c.lines;
        EXPECT_EQ(Section().Max_Aggregate_Size, 0.75) << c.lines;
        EXPECT_EQ(Section().Default_Tensile_Strength, c.default_tensile) << c.lines;
        EXPECT_EQ(Section().Concrete_Tensile_Strength, c.tensile) << c.lines;
        EXPECT_EQ(Section().Use_Input_Concrete_Curve, c.input_curve) << c.lines;
        EXPECT_EQ(Section().Concrete_Curve_Points, c.curve_points) << c.lines;
        EXPECT_EQ(input.Next_Line(), c.next_line) << c.lines;
        EXPECT_TRUE(Contains(input.Messages(), "Reading concrete property data for Section 1")) << c.lines;
    }
    EXPECT_EQ(Section().Concrete_Curve_Stress(2), 0.0) << "a refused count stores no point";
}

TEST_F(ConcreteSectionLines, InputCurveStoresItsPoints) {
    Input_Text input("4\n19\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n2\n"
                     "1 0.001 20000\n2 0.002 27000\n");
    Program_Options.IUNITS = Units_Code_SI;
    Read_Concrete();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_DOUBLE_EQ(Section().Max_Aggregate_Size, 0.019) << "SI aggregate size in millimetres, stored in metres";
    EXPECT_EQ(Section().Concrete_Curve_Strain(1), 0.001);
    EXPECT_EQ(Section().Concrete_Curve_Stress(1), 20000.0);
    EXPECT_EQ(Section().Concrete_Curve_Strain(2), 0.002);
    EXPECT_EQ(Section().Concrete_Curve_Stress(2), 27000.0);
}

TEST_F(ConcreteSectionLines, ConcreteErrorsWriteTheirBlocksToTheRightFiles) {
    struct Case {
        std::string lines;
        std::string report_only;    // written to the report alone
        std::string both_files;     // written to the report and the runtime message file
        std::string shown_line;     // the line the Input Error 99 block shows
    };
    const std::string head = "4000\n0.75\n";
    const Case cases[] = {
        {head + "Tensile strength as usual\n", "INPUT ERROR - Unrecognized command for concrete tensile strength option",
         "", "Tensile strength as usual"},
        {head + "Use default concrete tensile strength\nMy own curve\n", "",
         "INPUT ERROR - Unrecognized input for concrete stress-strain option", "My own curve"},
        {head + "Use default concrete tensile strength\nInput stress-strain curve for concrete\n3\n1 0.001 3000\n"
                "2 0.002 4000\n4 0.003 3500\n",
         "", "Expecting line no. 3 but line no. 4 was read", "Input stress-strain curve for concrete"},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(c.lines);
        Read_Concrete();
        EXPECT_EQ(Error_Number(), 199) << c.lines;
        const std::string report = input.Report();
        const std::string messages = input.Messages();
        for (const std::string* file : {&report, &messages}) {
            EXPECT_TRUE(Contains(*file, "***** Input Error No. 99 *****")) << c.lines;
            EXPECT_TRUE(Contains(*file, "The following line is unrecognized or is out-of-order\n\n" + c.shown_line))
                << c.lines;
        }
        if (!c.report_only.empty()) {
            EXPECT_TRUE(Contains(report, "\n" + c.report_only + "\n")) << c.lines;
            EXPECT_FALSE(Contains(messages, c.report_only)) << c.lines;
        }
        if (!c.both_files.empty()) {
            EXPECT_TRUE(Contains(report, c.both_files)) << c.lines;
            EXPECT_TRUE(Contains(messages, c.both_files)) << c.lines;
        }
    }
    EXPECT_EQ(Section().Concrete_Curve_Stress(3), 3500.0) << "the out-of-order point is stored before the error";
}

TEST_F(ConcreteSectionLines, SofteningOptionLine) {
    struct Case {
        const char* line;
        int error;
        bool adjust;
    };
    const Case cases[] = {{"Adjust Softening of Moment Curvature", 0, true},
                          {"Do not Adjust Softening of Moment Curvature  ", 0, false},
                          {"Adjust softening", 195, false}};
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(std::string(c.line) + "\n");
        Read_Softening_Option();
        EXPECT_EQ(Error_Number(), c.error) << c.line;
        EXPECT_EQ(Section().Adjust_Softening, c.adjust) << c.line;
        if (c.error) {
            EXPECT_TRUE(Contains(input.Report(), "INPUT ERROR - Unrecognized command for adjust softening option"));
        }
    }
}

TEST_F(ConcreteSectionLines, RebarLayoutsFillEveryBar) {
    struct Case {
        std::string lines;
        int bars;
        bool circular, rectangular;
        double first_x, first_y;  // position of bar 1
        double offset;
    };
    const std::string steel = "60000\n29000000\n";
    const Case cases[] = {
        // 8 bundles of 2 bars #8 on a 36 in circle, cover 3: R = 14.5, bars at -+ alpha about the x axis.
        {"Rebar in circle\n" + steel + "8\n2\n0\n1.0\n0.79\n3\n0\n", 16, true, false,
         14.5 * std::cos(1.0 / 29.0), -14.5 * std::sin(1.0 / 29.0), 0.0},
        {"Rebar in circle\n" + steel + "8\n1\n0\n1.0\n0.79\n3\n2.0\n", 8, true, false, 14.5, 2.0, 2.0},
        // A 4 x 4 rectangle of single bars in a 24 x 24 section: 12 bundles, the first at the bottom left.
        {"Rebar in Rectangular Layout\n" + steel + "12\n1\n4\n4\n0\n1.0\n0.79\n2\n0\n", 12, false, true, -9.5, -9.5,
         0.0},
        {"Rebar in manual layout\n" + steel + "2\n1 7 1.0 0.79 5 6\n2 7 1.0 0.79 -5 -6\n", 2, false, false, 5.0, 6.0,
         0.0},
        {"Rebar in layout manual\n" + steel + "1.5\n2\n1 7 1.0 0.79 5 6\n2 7 1.0 0.79 -5 -6\n", 2, false, false, 5.0,
         7.5, 1.5},
    };
    for (const Case& c : cases) {
        SetUp();
        Section().Section_Width = 24.0;
        Section().Section_Depth = 24.0;
        Section().Cage_Offset = 9.0;  // what an earlier read might have left
        Input_Text input("Rebar Arrangement Not Same As Section Above\n" + c.lines + "next\n");
        Read_Rebar();
        ASSERT_EQ(Error_Number(), 0) << c.lines;
        const Pile_Section& s = Section();
        EXPECT_EQ(s.NumBars, c.bars) << c.lines;
        EXPECT_EQ(s.Rebar_Circular_Layout, c.circular) << c.lines;
        EXPECT_EQ(s.Rebar_Rectangular_Layout, c.rectangular) << c.lines;
        EXPECT_EQ(s.Rebar_Yield_Stress, 60000.0) << c.lines;
        EXPECT_EQ(s.Rebar_Modulus, 29000000.0) << c.lines;
        EXPECT_NEAR(s.Bar_X(1), c.first_x, 1e-9) << c.lines;
        EXPECT_NEAR(s.Bar_Y(1), c.first_y, 1e-9) << c.lines;
        EXPECT_EQ(s.Cage_Offset, c.offset) << c.lines;
        for (int i = 1; i <= c.bars; ++i) {
            EXPECT_EQ(s.Bar_Diameters(i), 1.0) << c.lines << " bar " << i;
            EXPECT_EQ(s.Bar_Areas(i), 0.79) << c.lines << " bar " << i;
        }
        EXPECT_EQ(input.Next_Line(), "next") << c.lines;
    }
    EXPECT_EQ(Section().Manual_Bar_Codes(2), 7);
}

TEST_F(ConcreteSectionLines, CircleOfARectangularSectionFitsItsSmallerSide) {
    Section().Section_Type = Section_Type_Rectangular_Concrete;
    Section().Section_Depth = 24.0;
    Section().Section_Diameter = 18.0;  // the width
    Input_Text input("Rebar Arrangement Same As Section Above\nRebar in circle\n60000\n29000000\n6\n1\n0\n1\n0.79\n"
                     "2\n0\n");
    Read_Rebar();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_TRUE(Section().Rebar_Same_As_Above);
    for (int i = 1; i <= 6; ++i)
        EXPECT_NEAR(std::hypot(Section().Bar_X(i), Section().Bar_Y(i)), (18.0 - 1.0) / 2.0 - 2.0, 1e-12) << i;
}

TEST_F(ConcreteSectionLines, SIBarsAreReadInMillimetres) {
    Program_Options.IUNITS = Units_Code_SI;
    Section().Section_Diameter = 0.9144;
    Input_Text input("Rebar Arrangement Not Same As Section Above\nRebar in circle\n413700\n200000000\n8\n1\n0\n25.4\n"
                     "506.7\n76.2\n50.8\n");
    Read_Rebar();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_DOUBLE_EQ(Section().Bar_Diameter, 0.0254);
    EXPECT_DOUBLE_EQ(Section().Bar_Area, 0.0005067);
    EXPECT_DOUBLE_EQ(Section().Bar_Areas(8), 0.0005067);
    EXPECT_DOUBLE_EQ(Section().Cover_Thickness, 0.0762);
    EXPECT_NEAR(Section().Bar_X(1), (0.9144 - 0.0254) / 2.0 - 0.0762, 1e-12);
    EXPECT_NEAR(Section().Bar_Y(1), 0.0508, 1e-12) << "the offset in millimetres, added in metres";
}

TEST_F(ConcreteSectionLines, NoRebarReadsNothingMoreAndClearsTheLayout) {
    Section().NumBars = 12;
    Section().Rebar_Circular_Layout = true;
    Section().Rebar_Rectangular_Layout = true;
    Input_Text input("No rebar\nUnconfined Section\n");
    Read_Rebar();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(Section().NumBars, 0);
    EXPECT_FALSE(Section().Rebar_Circular_Layout);
    EXPECT_FALSE(Section().Rebar_Rectangular_Layout);
    EXPECT_EQ(input.Next_Line(), "Unconfined Section");
}

TEST_F(ConcreteSectionLines, RebarErrorsStopBeforeAnyBarIsStored) {
    struct Case {
        std::string lines;
        int error;
        std::string report_text;
    };
    const std::string group = "Rebar Arrangement Not Same As Section Above\n";
    const std::string steel = "60000\n29000000\n";
    const Case cases[] = {
        {"Rebar as before\n", 195, "INPUT ERROR - Unrecognized command for rebar continuation from section above option"},
        {group + "Rebar in a spiral\n" + steel, 195, "INPUT ERROR - Unrecognized command for rebar layout option"},
        // A line in other capitals is refused with the line as read and the lines it may be.
        {group + "Rebar in Circle\n" + steel, 195,
         "\nINPUT ERROR - Unrecognized command for rebar layout option\nThe line\n          \"Rebar in Circle\"\n"
         "is none of these lines, which are written exactly so:\n          Rebar in circle\n"
         "          Rebar in Rectangular Layout\n          Rebar in manual layout\n          Rebar in layout manual\n"},
        {group + "Rebar in manual layout\n" + steel + "301\n", 192, "The number of bars of a section is 301"},
        {group + "Rebar in manual layout\n" + steel + "-1\n", 192, "The number of bars of a section is -1"},
        {group + "Rebar in circle\n" + steel + "101\n3\n0\n1\n0.79\n3\n0\n", 192,
         "The number of bars of a section (bundles x bars per bundle) is 303"},
        {group + "Rebar in circle\n" + steel + "-8\n-1\n0\n1\n0.79\n3\n0\n", 192,
         "The number of bar bundles of a section is -8"},
        {group + "Rebar in circle\n" + steel + "8\n1\n0\n40\n0.79\n3\n2\n", 239,
         "Problem:  Input value for rebar diameter is greater than pile diameter."},
        {group + "Rebar in Rectangular Layout\n" + steel + "10\n1\n4\n4\n0\n1\n0.79\n2\n0\n", 252,
         "Problem:  The bundle positions along the width and depth do not give the number of bar bundles."},
        // Bundle positions beyond the bar table are refused where they are read, before the layout counts them.
        {group + "Rebar in Rectangular Layout\n" + steel + "8\n1\n2147483647\n3\n0\n1\n0.79\n2\n0\n", 192,
         "The number of bundle positions along the width of a rectangular layout is 2147483647"},
        {group + "Rebar in Rectangular Layout\n" + steel + "8\n1\n3\n301\n0\n1\n0.79\n2\n0\n", 192,
         "The number of bundle positions along the depth of a rectangular layout is 301"},
    };
    for (const Case& c : cases) {
        SetUp();
        Section().Section_Width = 24.0;
        Section().Section_Depth = 24.0;
        Section().Bar_Y(1) = -3.0;  // left by an earlier section
        Input_Text input(c.lines);
        Read_Rebar();
        EXPECT_EQ(Error_Number(), c.error) << c.lines;
        EXPECT_TRUE(Contains(input.Report(), c.report_text)) << c.lines;
        EXPECT_EQ(Section().Bar_Y(1), -3.0) << c.lines << ": no position and no offset after an error";
    }
}

TEST_F(ConcreteSectionLines, ConfinementLinesDependOnTheLayoutAndTheHardeningOption) {
    struct Case {
        bool rectangular;
        std::string lines;
        int error;
        bool confined, hardening;
    };
    const std::string transverse = "60000\n0.625\n0.31\n3\n";
    const Case cases[] = {
        {false, "Unconfined Section\n", 0, false, false},
        {false, "Confined Section\n1\n0\n1\n" + transverse + "No Strain Hardening\n", 0, true, false},
        {false, "Confined Section\n1\n0\n1\n" + transverse + "Strain Hardening for Longitudinal Reinforcement\n1.5\n"
                "0.008\n0.09\n", 0, true, true},
        {true, "Confined Section\n2\n0\n1\n3\n4\n" + transverse + "No Strain Hardening\n", 0, true, false},
        {false, "Confinement as usual\n", 195, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Section().Rebar_Rectangular_Layout = c.rectangular;
        Input_Text input(c.lines + "next\n");
        Read_Confinement();
        EXPECT_EQ(Error_Number(), c.error) << c.lines;
        const Pile_Section& s = Section();
        EXPECT_EQ(s.Confined, c.confined) << c.lines;
        EXPECT_EQ(s.Strain_Hardening, c.hardening) << c.lines;
        if (c.error == 0) {
            EXPECT_EQ(input.Next_Line(), "next") << c.lines;
        }
        if (!c.confined) continue;
        EXPECT_EQ(s.Transverse_Yield_Stress, 60000.0) << c.lines;
        EXPECT_EQ(s.Transverse_Bar_Diameter, 0.625) << c.lines;
        EXPECT_EQ(s.Transverse_Bar_Area, 0.31) << c.lines;
        EXPECT_EQ(s.Transverse_Spacing, 3.0) << c.lines;
        EXPECT_EQ(s.Rect_Confinement_Count_1, c.rectangular ? 3 : 0) << c.lines;
        EXPECT_EQ(s.Rect_Confinement_Count_2, c.rectangular ? 4 : 0) << c.lines;
        EXPECT_EQ(s.Confinement_Type, c.rectangular ? 2 : 1) << c.lines;
    }
}

TEST_F(ConcreteSectionLines, ConfinedSectionWithoutTransverseSteelThatCanExistIsAnInputError) {
    struct Case {
        bool rectangular;
        std::string values;  // bars per spacing, (legs,) yield, diameter, area, spacing
        std::string problem;
    };
    const Case cases[] = {
        {false, "1\n60000\n0.625\n0.31\n0\n", "the spacing of the transverse bars is zero or negative."},
        {false, "1\n60000\n0.625\n0\n3\n", "it has no transverse steel"},
        {false, "0\n60000\n0.625\n0.31\n3\n", "it has no transverse steel"},
        {true, "1\n0\n4\n60000\n0.625\n0.31\n3\n", "a rectangular layout needs transverse legs in both directions."},
        {false, "1\n0\n0.625\n0.31\n3\n",
         "the yield stress of its transverse bars is 0.000 psi:\n          no steel has a strength of zero or less."},
        {false, "1\n60000\n0\n0.31\n3\n", "the diameter of its transverse bars is 0.000 in:"},
        // The bars of a spacing lie one above the other: a spacing must be more than their diameters together.
        {false, "1\n60000\n0.625\n0.31\n0.01\n",
         "the transverse bars of each spacing would overlap:\n          a spacing of 0.010 in holds 1 bar(s) of "
         "0.625 in diameter."},
        {false, "2\n60000\n0.625\n0.31\n1.25\n", "the transverse bars of each spacing would overlap:"},
        {false, "2147483647\n60000\n0.625\n0.31\n3\n",
         "the transverse bars of each spacing would overlap:\n          a spacing of 3.000 in holds 2147483647 bar(s) "
         "of 0.625 in diameter."},
        // A bar's area lies within the square of its diameter: 0.25 sq. in. for a diameter of 0.5 in.
        {false, "1\n60000\n0.5\n0.26\n3\n",
         "its transverse bars have more area than bars of their diameter can have:\n          an area of 0.260 sq. "
         "in. for a diameter of 0.500 in (at most the square of the diameter)."},
        // The core of 36 + 0.625 - 6 = 30.625 in holds 50 legs of 0.625 in side by side within its hoop, not 51.
        {true, "1\n51\n4\n60000\n0.625\n0.31\n3\n",
         "its transverse legs do not fit side by side across its core:\n          51 and 4 legs of 0.625 in across a "
         "core of 30.625 in by 30.625 in."},
        {true, "1\n3\n2147483647\n60000\n0.625\n0.31\n3\n",
         "its transverse legs do not fit side by side across its core:"},
    };
    for (const Case& c : cases) {
        SetUp();
        Section().Rebar_Rectangular_Layout = c.rectangular;
        Input_Text input("Confined Section\n1\n0\n" + c.values + "No Strain Hardening\n");
        Read_Confinement();
        EXPECT_EQ(Error_Number(), 133) << c.values;
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "**** Input Data Error No. 33 ****")) << c.values;
        EXPECT_TRUE(Contains(report, "Section 1 is confined, but " + c.problem)) << c.values;
        EXPECT_EQ(input.Next_Line(), "No Strain Hardening") << c.values;
    }
}

// Transverse steel at the limits of what can exist is read: bars just fitting their spacing, an area of the
// square of the diameter, as many legs as lie side by side across the core.
TEST_F(ConcreteSectionLines, TransverseSteelAtItsLimitsIsRead) {
    struct Case {
        bool rectangular;
        std::string values;  // bars per spacing, (legs,) yield, diameter, area, spacing
    };
    const Case cases[] = {
        {false, "1\n60000\n0.625\n0.31\n0.626\n"},
        {false, "2\n60000\n0.625\n0.31\n1.26\n"},
        {false, "1\n60000\n0.5\n0.25\n3\n"},
        {true, "1\n50\n50\n60000\n0.625\n0.31\n3\n"},
    };
    for (const Case& c : cases) {
        SetUp();
        Section().Rebar_Rectangular_Layout = c.rectangular;
        Input_Text input("Confined Section\n1\n0\n" + c.values + "No Strain Hardening\nnext\n");
        Read_Confinement();
        EXPECT_EQ(Error_Number(), 0) << c.values << input.Report();
        EXPECT_EQ(input.Next_Line(), "next") << c.values;
    }
}

// A rectangular section takes its transverse legs from the lines of a rectangular bar layout; bars on a circle
// confine a circular core without legs. Bars placed by hand, or none, leave nothing to confine the rectangle.
TEST_F(ConcreteSectionLines, ConfinedRectangleWithoutALayoutThatGivesItsLegsIsAnInputError) {
    struct Case {
        int type;
        bool rectangular, circular;
        int error;
    };
    const Case cases[] = {
        {Section_Type_Rectangular_Concrete, false, false, 154},  // manual layout or no bars
        {Section_Type_Rectangular_Concrete, true, false, 0},
        {Section_Type_Rectangular_Concrete, false, true, 0},
        {Section_Type_Drilled_Shaft, false, false, 0},  // a shaft is confined as a circle
    };
    for (const Case& c : cases) {
        SetUp();
        Run_Control.Current_Section_Number = 2;
        Pile_Section& s = Pile_Sections.Section(2);
        s.Section_Type = c.type;
        s.Section_Width = s.Section_Depth = s.Section_Diameter = 24.0;
        s.Cover_Thickness = 3.0;
        s.Rebar_Rectangular_Layout = c.rectangular;
        s.Rebar_Circular_Layout = c.circular;
        const std::string legs = c.rectangular ? "3\n3\n" : "";
        Input_Text input("Confined Section\n2\n0\n1\n" + legs + "60000\n0.5\n0.2\n3\nNo Strain Hardening\nnext\n");
        Read_Confinement();
        const std::string what = "type " + std::to_string(c.type) + (c.rectangular ? ", rectangular" : "") +
                                 (c.circular ? ", circle" : "");
        EXPECT_EQ(Error_Number(), c.error) << what;
        const std::string report = input.Report();
        if (c.error == 0) {
            EXPECT_EQ(input.Next_Line(), "next") << what;
            continue;
        }
        EXPECT_TRUE(Contains(report, "**** Input Data Error No. 54 ****")) << report;
        EXPECT_TRUE(Contains(report, "Problem:  Section 2 is a confined rectangular section, but its bars are not in a "
                                     "rectangular layout,\n"))
            << report;
    }
}

}  // namespace
