// The echo as a whole: the order of its sections, the checks between input blocks and how errors found on
// the way let the echo run on.

#include "echo/echo_input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/tip_resistance_curves.h"
#include "support/test_support.h"

namespace {

using echo_test::Section_Titles;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

const Lines Echo_Titles = {"Files Used for Analysis",
                           "Date and Time of Analysis",
                           "Problem Title",
                           "Program Options and Settings",
                           "Control Data for Pile-head Stiffness Computations",
                           "Control Data for Pushover Analysis",
                           "Control Data for Pile Buckling Analysis",
                           "Ground Slope and Pile Batter Angles",
                           "p-y Modification Factors for Group Action",
                           "Lateral Soil Movements Applied to All Load Cases",
                           "Lateral Soil Movements Applied to Individual Load Cases",
                           "Static Loading Type",
                           "Cyclic Loading Type",
                           "Distributed Lateral Loading Used For All Load Cases",
                           "Distributed Lateral Loading for Individual Load Cases",
                           "Pile-head Loading and Pile-head Fixity Conditions",
                           "Shear Resistance Curve at Pile Tip",
                           "Moment Resistance Curve at Pile Tip",
                           "Specified Depths for Output of p-y Curves"};

// The titles of this echo's own sections in report order; the pile and soil echoes add theirs in between.
Lines Echo_Section_Titles(const Lines& report) {
    Lines titles;
    for (const std::string& title : Section_Titles(report))
        if (std::find(Echo_Titles.begin(), Echo_Titles.end(), title) != Echo_Titles.end()) titles.push_back(title);
    return titles;
}

bool Ends_With(const Lines& lines, const Lines& tail) {
    return lines.size() >= tail.size() && std::equal(tail.begin(), tail.end(), lines.end() - tail.size());
}

const Lines Begun = {"Output of input data begun", ""};
const Lines Completed = {"Output of input data completed", ""};

// Every optional block switched on, with data that passes every check.
void Switch_On_Every_Block() {
    Program_Options_Record& o = Program_Options;
    o.ib_ComputeKmatrix = o.ComputePushover = o.ComputePileBuckling = true;
    o.UsePYModifiers = o.Soil_Movement_One = o.Distributed_Loading_One = true;
    o.Cyclic_Loading = true;
    Solver_State.Number_Of_Cycles = 100.0;
    o.UseTipShear = o.UseTipMoment = true;
    PY_Modifier_Table.Num_PY_Modifiers = 1;
    PY_Modifier_Table.PY_Modifier_Depth(1) = 0.0;
    Tip_Resistance_Curves.Num_Tip_Shear_Points = 1;
    Tip_Resistance_Curves.Tip_Shear_Displacement(1) = 0.0;
    Tip_Resistance_Curves.Num_Tip_Moment_Points = 1;
    Tip_Resistance_Curves.Tip_Moment_Rotation(1) = 0.0;
    PY_Output_Depths.PY_Print_Mode = 1;
    PY_Output_Depths.Num_PY_Output_Depths = 1;
    PY_Output_Depths.PY_Output_Depth(1) = 10.0;
}

class EchoInput : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Fix_Clock(); }
    echo_test::Clock_Guard clock_;
};

TEST_F(EchoInput, SectionOrderOfTypicalUSAndSIProblems) {
    for (int units : {Units_Code_USCS, Units_Code_SI}) {
        echo_test::Set_Up_Typical_Problem(units);
        Captured_Output output;
        Echo_Input_Data();
        EXPECT_EQ(Run_Control.Error_Number, 0) << units;
        EXPECT_EQ(Echo_Section_Titles(output.Report_Lines()),
                  (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                         "Program Options and Settings", "Ground Slope and Pile Batter Angles", "Static Loading Type",
                         "Pile-head Loading and Pile-head Fixity Conditions"}))
            << units;
        const Lines messages = output.Message_Lines();
        EXPECT_EQ(Lines(messages.begin(), messages.begin() + 2), Begun);
        EXPECT_TRUE(Ends_With(messages, Completed)) << units;
    }
}

TEST_F(EchoInput, SectionOrderWithEveryBlock) {
    for (int units : {Units_Code_USCS, Units_Code_SI}) {
        echo_test::Set_Up_Typical_Problem(units);
        Switch_On_Every_Block();
        Captured_Output output;
        Echo_Input_Data();
        EXPECT_EQ(Run_Control.Error_Number, 0) << units;
        EXPECT_EQ(Echo_Section_Titles(output.Report_Lines()),
                  (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                         "Program Options and Settings", "Control Data for Pile-head Stiffness Computations",
                         "Control Data for Pushover Analysis", "Control Data for Pile Buckling Analysis",
                         "Ground Slope and Pile Batter Angles", "p-y Modification Factors for Group Action",
                         "Lateral Soil Movements Applied to All Load Cases", "Cyclic Loading Type",
                         "Distributed Lateral Loading Used For All Load Cases",
                         "Pile-head Loading and Pile-head Fixity Conditions", "Shear Resistance Curve at Pile Tip",
                         "Moment Resistance Curve at Pile Tip", "Specified Depths for Output of p-y Curves"}))
            << units;
        EXPECT_TRUE(Ends_With(output.Message_Lines(), Completed)) << units;
    }
}

// LRFD runs echo their load groups in place of the pile-head load cases.
TEST_F(EchoInput, LRFDRunHasNoPileHeadLoadSection) {
    echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
    Switch_On_Every_Block();
    Program_Options.UseLRFD = true;
    Captured_Output output;
    Echo_Input_Data();
    const Lines titles = Echo_Section_Titles(output.Report_Lines());
    EXPECT_EQ(std::count(titles.begin(), titles.end(), "Pile-head Loading and Pile-head Fixity Conditions"), 0);
    EXPECT_EQ(titles.back(), "Specified Depths for Output of p-y Curves");
}

// The echo leaves the load cases the default tolerance of the unit system in place of a negative one.
TEST_F(EchoInput, NegativeToleranceReachesTheLoadCasesReset) {
    for (int units : {Units_Code_USCS, Units_Code_SI}) {
        echo_test::Set_Up_Typical_Problem(units);
        Program_Options.ConvergenceTolerance = -1.0;
        Captured_Output output;
        Echo_Input_Data();
        EXPECT_EQ(Run_Control.Error_Number, 0);
        EXPECT_EQ(Program_Options.ConvergenceTolerance, units == Units_Code_USCS ? 1.0e-6 : 2.54e-8);
    }
}

// Bending properties only: header, title, options and the pile, then only the check of the end points.
TEST_F(EchoInput, BendingPropertiesOnlyRun) {
    echo_test::Set_Up_Typical_Problem(Units_Code_SI);
    Switch_On_Every_Block();
    Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
    Soil_Layers.i_Number_of_Layers = 0;            // would fail the soil checks
    Solver_State.Number_Of_Cycles = 1.0;           // would fail the cycles checks
    PY_Output_Depths.PY_Output_Depth(1) = 1000.0;  // would fail the depth check
    {
        Captured_Output output;
        Echo_Input_Data();
        EXPECT_EQ(Run_Control.Error_Number, 0);
        EXPECT_EQ(Echo_Section_Titles(output.Report_Lines()),
                  (Lines{"Files Used for Analysis", "Date and Time of Analysis", "Problem Title",
                         "Program Options and Settings"}));
        EXPECT_TRUE(Ends_With(output.Message_Lines(), Completed));
    }
    Section_End_Points.Number_Of_Section_End_Points = 0;
    Captured_Output output;
    Echo_Input_Data();
    EXPECT_EQ(Run_Control.Error_Number, 117);
}

// Each check between input blocks at its boundary: the block goes to the runtime message file and then to the
// report, the error is recorded and the echo ends without its completion line.
TEST_F(EchoInput, CrossChecksAtTheirBoundaries) {
    struct Case {
        const char* what;
        std::function<void()> set;
        int error;    // 0: passes
        Lines block;  // the error block, in both files
        Lines extra;  // lines after both copies of the block
    };
    const Case cases[] = {
        {"2 end points", [] {}, 0, {}, {}},
        {"40 end points",
         [] {
             Section_End_Points.Number_Of_Section_End_Points = 40;
             for (int k = 3; k <= 40; ++k) Section_End_Points.End_Point_Width(k) = Section_End_Points.End_Point_Width(1);
         },
         0, {}, {}},
        {"41 end points",
         [] { Section_End_Points.Number_Of_Section_End_Points = 41; },
         117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 41", ""},
         {}},
        {"no end point",
         [] { Section_End_Points.Number_Of_Section_End_Points = 0; },
         117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""},
         {}},
        {"one end point",
         [] { Section_End_Points.Number_Of_Section_End_Points = 1; },
         117,
         {"", "", "**** Input Data Error No. 17 ****", "",
          "The number of points to define the pile properties is 2 to 40, not the input value of 1", ""},
         {"The number of input values for pile diameter = 1 ", "Please add the properties for the tip of the pile.",
          ""}},
        {"pile tip at the bottom of the lowest layer", [] { Pile_Sections.Pile_Length = 60.0; }, 0, {}, {}},
        {"pile tip below the lowest layer",
         [] { Pile_Sections.Pile_Length = 61.0; },
         118,
         {"**** Input Data Error No. 18 ****", "",
          "Problem: The depth at the bottom of the lowermost soil layer is   6.0000E+01",
          "         This depth is higher than the tip of the pile at   6.1000E+01.",
          "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
         {}},
        {"no soil layer",
         [] { Soil_Layers.i_Number_of_Layers = 0; },
         118,
         {"**** Input Data Error No. 18 ****", "", "Problem: The input data defines no soil layers.",
          "         The soil profile must reach the tip of the pile at   5.0000E+01.",
          "Solution: Define the soil layers down to the tip of the pile.", ""},
         {}},
        {"unit weights from the ground surface",
         [] { Solver_State.Ground_Surface_Depth = Soil_Property_Profile.Unit_Weight_Depth(1) = 2.0; },
         0,
         {},
         {}},
        {"unit weights from 0.5 below the ground surface",
         [] {
             Solver_State.Ground_Surface_Depth = 2.0;
             Soil_Property_Profile.Unit_Weight_Depth(1) = 2.5;
         },
         119,
         {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
          "is located at       2.5000 below the top of the pile.", "The ground surface is located at       2.0000.",
          "The first point for the effective unit weight should be located",
          "at the same elevation as the ground surface.", ""},
         {}},
        {"unit weights from 0.5 above the ground surface",
         [] {
             Solver_State.Ground_Surface_Depth = 2.0;
             Soil_Property_Profile.Unit_Weight_Depth(1) = 1.5;
         },
         120,
         {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at 1.5000",
          "          below the top of the pile.", "          The ground surface is elevation is located at 2.0000.",
          "Solution: Correct the input data so that the first depth of the soil profile ",
          "          data is be located at the same elevation as the ground surface.", ""},
         {}},
        {"first unit-weight depth not a number",
         [] { Soil_Property_Profile.Unit_Weight_Depth(1) = std::nan(""); },
         120,
         {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at NaN",
          "          below the top of the pile.", "          The ground surface is elevation is located at 0.0000.",
          "Solution: Correct the input data so that the first depth of the soil profile ",
          "          data is be located at the same elevation as the ground surface.", ""},
         {}},
        {"p-multipliers from the ground surface",
         [] {
             Program_Options.UsePYModifiers = true;
             PY_Modifier_Table.Num_PY_Modifiers = 1;
             PY_Modifier_Table.PY_Modifier_Depth(1) = 0.0;
         },
         0,
         {},
         {}},
        {"p-multipliers from above the ground surface",
         [] {
             Program_Options.UsePYModifiers = true;
             PY_Modifier_Table.Num_PY_Modifiers = 1;
             PY_Modifier_Table.PY_Modifier_Depth(1) = 1.0;
             Solver_State.Ground_Surface_Depth = Soil_Property_Profile.Unit_Weight_Depth(1) = 2.0;
         },
         121,
         {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
          "          located at   1.0000E+00 below the top of the pile.",
          "          The ground surface is located at   2.0000E+00.",
          "Solution: Correct the input data so that the first depth for ",
          "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""},
         {}},
        {"p-multipliers switched off",
         [] {
             PY_Modifier_Table.PY_Modifier_Depth(1) = 1.0;
             Solver_State.Ground_Surface_Depth = Soil_Property_Profile.Unit_Weight_Depth(1) = 2.0;
         },
         0,
         {},
         {}},
        {"two cycles",
         [] {
             Program_Options.Cyclic_Loading = true;
             Solver_State.Number_Of_Cycles = 2.0;
         },
         0,
         {},
         {}},
        // Error 28 of the loading echo is written first; Error 22 replaces its number.
        {"one cycle",
         [] {
             Program_Options.Cyclic_Loading = true;
             Solver_State.Number_Of_Cycles = 1.0;
         },
         122,
         {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
          "loading was specified as            1 (must range from 2 to 5000).", ""},
         {}},
    };
    for (const Case& c : cases) {
        echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
        c.set();
        Captured_Output output;
        Echo_Input_Data();
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.what;
        const Lines messages = output.Message_Lines();
        const Lines report = output.Report_Lines();
        if (c.error == 0) {
            EXPECT_TRUE(Ends_With(messages, Completed)) << c.what;
            continue;
        }
        Lines message_tail = c.block;
        message_tail.insert(message_tail.end(), c.extra.begin(), c.extra.end());
        EXPECT_TRUE(Ends_With(messages, message_tail)) << c.what;
        Lines report_tail = message_tail;
        report_tail.insert(
            report_tail.end(),
            {"", "", "Ramlo ended prematurely due to input error number INP000" + std::to_string(c.error - 100)});
        EXPECT_TRUE(Ends_With(report, report_tail)) << c.what;
    }
}

TEST_F(EchoInput, ErrorsOfTheBlocksLetTheEchoRunOn) {
    echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
    Switch_On_Every_Block();
    Tip_Resistance_Curves.Tip_Shear_Displacement(1) = 0.1;  // Error 50
    Solver_State.Number_Of_Cycles = 6000.0;                 // Error 28, not Error 22
    Captured_Output output;
    Echo_Input_Data();
    EXPECT_EQ(Run_Control.Error_Number, 150);
    const std::string messages = output.Messages();
    EXPECT_TRUE(test_support::Contains(messages, "**** Input Data Error No. 28 ****"));
    EXPECT_TRUE(test_support::Contains(messages, "**** Input Data Error No. 50 ****"));
    EXPECT_FALSE(test_support::Contains(messages, "**** Input Data Error No. 22 ****"));
    EXPECT_TRUE(test_support::Contains(messages, "Output of input data completed"));
}

// Numbers in fields take the decimal comma of the report; numbers inside a sentence keep the point.
TEST_F(EchoInput, DecimalCommaInErrorBlocks) {
    struct Case {
        double first_depth;
        std::string line;
    };
    const Case cases[] = {
        {2.5, "is located at       2,5000 below the top of the pile."},
        {1.5, "Problem:  The first depth of the soil profile is located at 1.5000"},
    };
    for (const Case& c : cases) {
        echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
        Solver_State.Ground_Surface_Depth = 2.0;
        Soil_Property_Profile.Unit_Weight_Depth(1) = c.first_depth;
        Captured_Output output(true);
        Echo_Input_Data();
        EXPECT_TRUE(test_support::Contains(output.Report(), c.line + "\n")) << c.line;
    }
}

}  // namespace
