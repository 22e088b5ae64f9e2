// The options section of the report and the reset of a negative convergence tolerance.

#include "echo/program_options_echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "state/analysis_files.h"
#include "state/program_options.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "support/test_support.h"

namespace {

using echo_test::At_Column;
using echo_test::Section_Lines;
using echo_test::Value_Line;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

Lines Options_Section(bool decimal_comma = false) {
    Captured_Output output(decimal_comma);
    Echo_Program_Options();
    return Section_Lines(output.Report_Lines(), "Program Options and Settings");
}

bool Has_Line(const Lines& lines, const std::string& line) {
    for (const std::string& l : lines)
        if (l == line) return true;
    return false;
}

class ProgramOptionsEcho : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Set_Up_Typical_Problem(Units_Code_USCS); }
    echo_test::Clock_Guard clock_;
};

TEST_F(ProgramOptionsEcho, TypicalUSCustomaryRun) {
    const Lines expected = {
        At_Column("", 27, "Program Options and Settings"),
        "",
        "Computational Options:",
        " - Use unfactored loads in computations (conventional analysis)",
        "Engineering Units Used for Data Input and Computations:",
        " - US Customary System Units (pounds, feet, inches)",
        "",
        "Analysis Control Options:",
        Value_Line(" - Maximum number of iterations allowed", "         100"),
        Value_Line(" - Deflection tolerance for convergence", "  1.0000E-05 in"),
        Value_Line(" - Maximum allowable deflection", "    100.0000 in"),
        Value_Line(" - Number of pile increments", "         100"),
        "",
        "Loading Type and Number of Cycles of Loading:",
        " - Static loading specified",
        "",
        " - Use of p-y modification factors for p-y curves not selected",
        " - Use of layering correction not selected",
        " - No distributed lateral loads are entered",
        " - Loading by lateral soil movements acting on pile not selected",
        " - Input of shear resistance at the pile tip not selected",
        " - Input of moment resistance at the pile tip not selected",
        " - Computation of pile-head foundation stiffness matrix not selected",
        " - Push-over analysis of pile not selected",
        " - Buckling analysis of pile not selected",
        "",
        "Output Options:",
        " - Output files use decimal points to denote decimal symbols.",
        " - Values of pile-head deflection, bending moment, shear force, and ",
        "   soil reaction are printed for full length of pile.",
        Value_Line(" - Printing Increment (nodal spacing of output points)", "5"),
        " - No p-y curves to be computed and reported for user-specified depths",
        " - Print using wide report formats",
        "",
        "",
        "",
    };
    EXPECT_EQ(Options_Section(), expected);
}

TEST_F(ProgramOptionsEcho, BendingPropertiesOnlyLeaveOutTheControlAndPrintGroups) {
    Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.PrintNarrowReport = true;
    Analysis_Files.Decimal_Symbol = "COMMA";
    const Lines expected = {
        At_Column("", 27, "Program Options and Settings"),
        "",
        "Computational Options:",
        " - Compute nonlinear bending properties of pile only",
        "Engineering Units Used for Data Input and Computations:",
        " - International System Units (kilonewtons, meters, millimeters)",
        "",
        "Output Options:",
        " - Output files use decimal commas to denote decimal symbols.",
        " - Print using narrow report formats",
        "   (Note: Some output information is omitted from the narrow report formats)",
        "",
        "",
        "",
    };
    EXPECT_EQ(Options_Section(true), expected);
}

// Each switch and the line it gives.
TEST_F(ProgramOptionsEcho, EachSwitchGivesItsLine) {
    struct Case {
        const char* what;
        std::function<void()> set;
        Lines lines;
        Lines absent;
    };
    Program_Options_Record& o = Program_Options;
    const Case cases[] = {
        {"LRFD",
         [&] { o.UseLRFD = true; },
         {" - Use Load and Resistance Factors (LRFD) in computations"},
         {" - Use unfactored loads in computations (conventional analysis)"}},
        {"p-y modifiers",
         [&] { o.UsePYModifiers = true; },
         {" - Analysis uses p-y modification factors for p-y curves"},
         {}},
        {"layering correction also in soils of the same type",
         [&] { o.UseLayeringCorrection = o.UseinSoilsofSameType = true; },
         {" - Analysis uses layering correction (Method of Georgiadis)"},
         {" - Layering correction is not computed if soil above is of same type"}},
        {"layering correction not in soils of the same type",
         [&] { o.UseLayeringCorrection = true; },
         {" - Analysis uses layering correction (Method of Georgiadis)",
          " - Layering correction is not computed if soil above is of same type"},
         {}},
        {"one distributed load",
         [&] { o.Distributed_Loading_One = true; },
         {" - Analysis includes loading by one distributed lateral load acting on pile"},
         {" - No distributed lateral loads are entered"}},
        {"distributed load per case",
         [&] { o.Distributed_Loading_All = true; },
         {" - Analysis includes loading by multiple distributed lateral loads acting on pile"},
         {}},
        {"one soil movement",
         [&] { o.Soil_Movement_One = true; },
         {" - Analysis includes loading by one lateral soil movement profile acting on pile"},
         {" - Loading by lateral soil movements acting on pile not selected"}},
        {"soil movement per case",
         [&] { o.Soil_Movement_All = true; },
         {" - Analysis includes loading by multiple lateral soil movement profiles acting on pile"},
         {}},
        {"tip shear",
         [&] { o.UseTipShear = true; },
         {" - Analysis includes tip shear resistance for short pile or shaft"},
         {}},
        {"tip moment",
         [&] { o.UseTipMoment = true; },
         {" - Analysis includes tip moment resistance for short pile or shaft"},
         {}},
        {"stiffness matrix",
         [&] { o.ib_ComputeKmatrix = true; },
         {" - Compute pile-head foundation stiffness matrix  "},
         {}},
        {"pushover",
         [&] { o.ComputePushover = true; },
         {" - Compute push-over analysis of pile for specified deflections"},
         {}},
        {"buckling",
         [&] { o.ComputePileBuckling = true; },
         {" - Compute buckling analysis of pile for specified loading"},
         {}},
        {"summary only",
         [&] { o.PrintSummaryOnly = true; },
         {" - Report only summary tables of pile-head deflection, maximum bending moment,",
          "   and maximum shear force in output report file."},
         {"   soil reaction are printed for full length of pile."}},
        {"p-y curves at depths",
         [] { PY_Output_Depths.PY_Print_Mode = 1; },
         {" - p-y curves computed and reported at user-specified depths"},
         {}},
        {"cyclic loading",
         [&] {
             o.Cyclic_Loading = true;
             Solver_State.Number_Of_Cycles = 100.9;
         },
         {" - Cyclic loading specified", Value_Line(" - Number of cycles of loading", "         100 cycles ")},
         {" - Static loading specified"}},
    };
    for (const Case& c : cases) {
        echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
        c.set();
        const Lines section = Options_Section();
        for (const std::string& line : c.lines) EXPECT_TRUE(Has_Line(section, line)) << c.what << ": " << line;
        for (const std::string& line : c.absent) EXPECT_FALSE(Has_Line(section, line)) << c.what << ": " << line;
    }
}

// A tolerance left negative by the OPTIONS reader is printed as read, then replaced by the default of the
// unit system, which is the value the load cases use.
TEST_F(ProgramOptionsEcho, NegativeToleranceIsResetForTheLoadCases) {
    struct Case {
        int units;
        double tolerance;
        double expected;
        const char* note;  // nullptr: no note
    };
    const double not_a_number = std::nan("");
    const Case cases[] = {
        {Units_Code_USCS, -0.001, 1.0e-6, "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
        {Units_Code_SI, -1.0e-5, 2.54e-8, "(Negative convergence tolerance reset by program to 0.0000000254 meters)"},
        {Units_Code_USCS, 0.0, 0.0, nullptr},
        {Units_Code_SI, 2.5e-7, 2.5e-7, nullptr},
        {Units_Code_USCS, not_a_number, not_a_number, nullptr},
    };
    for (const Case& c : cases) {
        echo_test::Set_Up_Typical_Problem(c.units);
        Program_Options.ConvergenceTolerance = c.tolerance;
        const Lines section = Options_Section();
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(Program_Options.ConvergenceTolerance));
        else
            EXPECT_EQ(Program_Options.ConvergenceTolerance, c.expected) << c.tolerance;
        ASSERT_GE(section.size(), 6u);
        if (c.note) {
            const Lines tail(section.end() - 6, section.end());
            EXPECT_EQ(tail, (Lines{" - Print using wide report formats", c.note, "", "", "", ""})) << c.tolerance;
        } else {
            EXPECT_EQ(section[section.size() - 4], " - Print using wide report formats") << c.tolerance;
        }
    }
    echo_test::Set_Up_Typical_Problem(Units_Code_USCS);
    Program_Options.ConvergenceTolerance = -0.5;
    EXPECT_TRUE(Has_Line(Options_Section(), Value_Line(" - Deflection tolerance for convergence", " -5.0000E-01 in")));
}

TEST_F(ProgramOptionsEcho, DecimalCommaInTheValueFields) {
    Program_Options.MaxDeflectionLimit = 2.5;
    const Lines section = Options_Section(true);
    EXPECT_TRUE(Has_Line(section, Value_Line(" - Deflection tolerance for convergence", "  1,0000E-05 in")));
    EXPECT_TRUE(Has_Line(section, Value_Line(" - Maximum allowable deflection", "      2,5000 in")));
}

}  // namespace
