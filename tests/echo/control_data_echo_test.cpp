// Echo of the title, the stiffness-matrix and pushover control data and the slope and batter angles.

#include "echo/control_data_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "echo/echo_test_records.h"
#include "state/pile_batter_and_slope.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/run_control.h"
#include "state/stiffness_control.h"
#include "support/test_support.h"

namespace {

using echo_test::At_Column;
using echo_test::Section_Body;
using echo_test::Value_Line;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

class ControlDataEcho : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Set_Up_Typical_Problem(Units_Code_USCS); }
    echo_test::Clock_Guard clock_;
};

TEST_F(ControlDataEcho, TitleLinesKeepTheirFullWidth) {
    Problem_Title.Title_Line(2) = Pad_Text("  second line", Title_Line_Length);
    Captured_Output output;
    Echo_Problem_Title();
    const std::string blank(Title_Line_Length, ' ');
    EXPECT_EQ(Section_Body(output.Report_Lines(), "Problem Title"),
              (Lines{Pad_Text("Pipe pile in layered soil", 256), Pad_Text("  second line", 256), blank, blank, blank,
                     "", ""}));
}

TEST_F(ControlDataEcho, StiffnessControlByMethodAndDistribution) {
    struct Case {
        int method;
        int distribution;
        Lines method_lines;
        const char* distribution_value;  // nullptr: no line
    };
    const Case cases[] = {
        {0, 0, {"  Computation Method 0 - Use loads from Load Case 1", ""}, "logarithmic distribution"},
        {1,
         1,
         {"  Computation Method 1 - Use maximum displacements computed for Load Case 1", ""},
         "arithmetic distribution"},
        {2,
         0,
         {"  Computation Method 2 - Use user-specified maximum pile-head displacements", "",
          Value_Line("  - Maximum pile-head displacement", "    0.500000 in"),
          Value_Line("  - Maximum pile-head rotation", "    0.010000 radians")},
         "logarithmic distribution"},
        {7, 5, {}, nullptr},
    };
    for (const Case& c : cases) {
        Stiffness_Control.Kmatrix_Computation_Method = c.method;
        Stiffness_Control.Kmatrix_Point_Distribution = c.distribution;
        Stiffness_Control.Num_Kmatrix_Points = 20;
        Stiffness_Control.Max_Head_Displacement = 0.5;
        Stiffness_Control.Max_Head_Rotation = 0.01;
        Captured_Output output;
        Echo_Stiffness_Control();
        Lines expected = c.method_lines;
        expected.push_back(Value_Line("  Number of K-matrix points to generate", "          20"));
        if (c.distribution_value) expected.push_back(Value_Line("  Point distribution method", c.distribution_value));
        expected.insert(expected.end(), {"", "", ""});
        EXPECT_EQ(Section_Body(output.Report_Lines(), "Control Data for Pile-head Stiffness Computations"), expected)
            << c.method;
    }
}

TEST_F(ControlDataEcho, PushoverWithGeneratedPoints) {
    struct Case {
        int fixity;
        int distribution;
        const char* fixity_value;        // nullptr: no line
        const char* distribution_value;  // nullptr: no line
    };
    const Case cases[] = {
        {0, 0, "free head", " logarithmic"},
        {1, 1, "fixed head", "  arithmetic"},
        {2, -1, "free and fixed head", nullptr},
        {3, 0, nullptr, " logarithmic"},
    };
    for (const Case& c : cases) {
        Pushover_Control.Pushover_Head_Fixity = c.fixity;
        Pushover_Control.Pushover_Point_Distribution = c.distribution;
        Pushover_Control.Num_Pushover_Points = 25;
        Pushover_Control.Min_Pushover_Deflection = 0.01;
        Pushover_Control.Max_Pushover_Deflection = 6.0;
        Captured_Output output;
        Echo_Pushover_Control();
        Lines expected;
        if (c.fixity_value) expected.push_back(Value_Line("Pile-head fixity condition", c.fixity_value));
        expected.push_back(Value_Line("Number of pushover points to generate", "          25"));
        if (c.distribution_value)
            expected.insert(expected.end(),
                            {Value_Line("Pushover point distribution method", c.distribution_value), ""});
        // The length unit keeps its three characters here.
        expected.push_back(Value_Line("Minimum pushover pile-head deflection", "    0.010000 in "));
        expected.push_back(Value_Line("Maximum pushover pile-head deflection", "    6.000000 in "));
        expected.insert(expected.end(), {"", "", ""});
        EXPECT_EQ(Section_Body(output.Report_Lines(), "Control Data for Pushover Analysis"), expected) << c.fixity;
    }
}

TEST_F(ControlDataEcho, PushoverWithAUserListFromDistributionTwoOn) {
    for (int distribution : {2, 3}) {
        Pushover_Control.Pushover_Head_Fixity = 1;
        Pushover_Control.Pushover_Point_Distribution = distribution;
        Pushover_Control.Num_Pushover_Points = 2;
        Pushover_Control.Pushover_Displacement(1) = 0.25;
        Pushover_Control.Pushover_Displacement(2) = 1.5;
        Captured_Output output;
        Echo_Pushover_Control();
        const Lines expected = {Value_Line("Pile-head fixity condition", "fixed head"),
                                "",
                                "  Number of user-defined pushover displacement values = 2",
                                "",
                                "     Point          Displacement",
                                At_Column("      No.", 26, "in"),
                                "  ------------      ------------",
                                "        1" + std::string(11, ' ') + "    0.250000",
                                "        2" + std::string(11, ' ') + "    1.500000",
                                "",
                                "",
                                ""};
        EXPECT_EQ(Section_Body(output.Report_Lines(), "Control Data for Pushover Analysis"), expected) << distribution;
    }
    // An empty list keeps one blank line in place of its rows.
    Pushover_Control.Num_Pushover_Points = 0;
    Captured_Output output;
    Echo_Pushover_Control();
    const Lines body = Section_Body(output.Report_Lines(), "Control Data for Pushover Analysis");
    ASSERT_EQ(body.size(), 11u);  // the rows' blank line, then the section's three
    EXPECT_EQ(body[6], "  ------------      ------------");
    EXPECT_EQ(body[7], "");
}

TEST_F(ControlDataEcho, SlopeAndBatterInDegreesAndRadians) {
    Pile_Batter_And_Slope.Ground_Slope_Angle = 0.5;
    Pile_Batter_And_Slope.Pile_Batter_Angle = -0.1;
    Captured_Output output;
    Echo_Slope_And_Batter();
    const Lines expected = {Value_Line("Ground Slope Angle", "      28.648 degrees"),
                            Value_Line("", "       0.500 radians"),
                            "",
                            Value_Line("Pile Batter Angle", "      -5.730 degrees"),
                            Value_Line("", "      -0.100 radians"),
                            "",
                            ""};
    EXPECT_EQ(Section_Body(output.Report_Lines(), "Ground Slope and Pile Batter Angles"), expected);
}

}  // namespace
