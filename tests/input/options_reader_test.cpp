#include "input/options_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class OptionsBlock : public input_test::Input_Reader_Test {};

std::string Block(const std::string& lines) { return lines + "END OPTIONS\nafter\n"; }

TEST_F(OptionsBlock, EveryKeywordSetsItsField) {
    struct Case {
        const char* lines;
        std::function<bool()> holds;
    };
    const Program_Options_Record& o = Program_Options;
    const Case cases[] = {
        {"Units USCS\n", [&] { return o.IUNITS == 1; }},
        {"Units SI\n", [&] { return o.IUNITS == 2; }},
        {"UseLRFD YES\n", [&] { return o.UseLRFD; }},
        {"UseLRFD YES\nUseLRFD NO\n", [&] { return !o.UseLRFD; }},
        {"UseLayeringCorrection YES\n", [&] { return o.UseLayeringCorrection; }},
        {"UseinSoilsofSameType YES\n", [&] { return o.UseinSoilsofSameType; }},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement NO\n",
         [&] { return !o.UseOpppositeDirectionLoadforBatterandSoilMovement; }},
        {"ComputeEIOnly YES\n", [&] { return o.i_Analysis_Type == 2; }},
        {"ComputeEIOnly NO\n", [&] { return o.i_Analysis_Type == 3; }},
        {"Loading CYCLIC\n100\n", [&] { return o.Cyclic_Loading && Solver_State.Number_Of_Cycles == 100.0; }},
        {"Loading CYCLIC\n20\nLoading STATIC\n", [&] { return !o.Cyclic_Loading; }},
        {"UsePYModifiers YES\n", [&] { return o.UsePYModifiers && PY_Modifier_Table.Num_PY_Modifiers == 1; }},
        {"UsePYModifiers YES\nUsePYModifiers NO\n",
         [&] { return !o.UsePYModifiers && PY_Modifier_Table.Num_PY_Modifiers == 0; }},
        {"UseTipShear YES\n", [&] { return o.UseTipShear; }},
        {"UseTipMoment YES\n", [&] { return o.UseTipMoment; }},
        {"UseDistributedLoading ONE\n", [&] { return o.Distributed_Loading_One && !o.Distributed_Loading_All; }},
        {"UseDistributedLoading ALL\n", [&] { return !o.Distributed_Loading_One && o.Distributed_Loading_All; }},
        {"UseDistributedLoading ALL\nUseDistributedLoading NO\n",
         [&] { return !o.Distributed_Loading_One && !o.Distributed_Loading_All; }},
        {"UseSoilMovement ONE\n", [&] { return o.Soil_Movement_One && !o.Soil_Movement_All; }},
        {"UseSoilMovement ALL\n", [&] { return !o.Soil_Movement_One && o.Soil_Movement_All; }},
        {"ComputeKmatrix YES\n", [&] { return o.ib_ComputeKmatrix; }},
        {"ComputePushover YES\n", [&] { return o.ComputePushover; }},
        {"ComputePileBuckling YES\n", [&] { return o.ComputePileBuckling; }},
        {"NumberPileIncrements\n40\n", [&] { return o.NumberPileIncrements == 40; }},
        {"NumberPileIncrements\n500\n", [&] { return o.NumberPileIncrements == 500; }},
        {"IterationsLimit\n30\n", [&] { return o.IterationsLimit == 30; }},
        {"IterationsLimit\n1000\n", [&] { return o.IterationsLimit == 1000; }},
        {"MaxDeflectionLimit\n100.0\n", [&] { return o.MaxDeflectionLimit == 100.0; }},
        {"ConvergenceTolerance\n0.1\n", [&] { return o.ConvergenceTolerance == 0.1; }},
        {"ConvergenceTolerance\n\n1.0E-5\n", [&] { return o.ConvergenceTolerance == 1.0e-5; }},
        {"Units SI\nConvergenceTolerance\n0.00254\n", [&] { return o.ConvergenceTolerance == 0.00254; }},
        {"PrintPYCurves YES\n", [&] { return o.PrintPYCurves && PY_Output_Depths.PY_Print_Mode == 1; }},
        {"PrintPYCurves YES\nPrintPYCurves NO\n",
         [&] { return !o.PrintPYCurves && PY_Output_Depths.PY_Print_Mode == 0; }},
        {"ExtendPYCurvesMaximumDisp YES\n", [&] { return PY_Output_Depths.Extend_PY_Curves == 1; }},
        {"PrintSummaryOnly YES\n", [&] { return o.PrintSummaryOnly && !o.Print_Full_Report; }},
        {"PrintSummaryOnly NO\n5\n",
         [&] { return !o.PrintSummaryOnly && o.Print_Full_Report && Solver_State.Print_Increment == 5; }},
        {"PrintNarrowReport YES\n", [&] { return o.PrintNarrowReport; }},
        {"ComputeShearCapacity YES\n", [&] { return o.ComputeShearCapacity; }},
        {"ComputeInteraction YES\nAASHTO\n", [&] { return o.ComputeInteraction && o.Interaction_Code == 1; }},
        {"ComputeInteraction YES\nACI318 and further words\n", [&] { return o.Interaction_Code == 2; }},
        {"ComputeInteraction YES\nEurocode2\n", [&] { return o.Interaction_Code == 3; }},
        {"ComputeInteraction YES\nAASHTO\nComputeInteraction NO\n",
         [&] { return !o.ComputeInteraction && o.Interaction_Code == 1; }},
        {"ExtendPYCurvesMaximumDisp NO\n", [&] { return PY_Output_Depths.Extend_PY_Curves == 0; }},
        // Trailing blanks are ignored; a line that names no option is passed over.
        {"UseLRFD YES   \n", [&] { return o.UseLRFD; }},
        {"UseLRFDs YES\nLRFD YES\n\nEND\nSOIL LAYERS\n", [&] { return !o.UseLRFD; }},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block(c.lines));
        Read_Options();
        EXPECT_EQ(Error_Number(), 0) << c.lines;
        EXPECT_TRUE(c.holds()) << c.lines;
        EXPECT_EQ(input.Next_Line(), "after") << c.lines;
        EXPECT_TRUE(Contains(input.Messages(), "Reading analysis options")) << c.lines;
    }
}

TEST_F(OptionsBlock, ExtendPYCurvesStartsAtZeroInEveryBlock) {
    PY_Output_Depths.Extend_PY_Curves = 1;
    Input_Text input(Block("Units USCS\n"));
    Read_Options();
    EXPECT_EQ(PY_Output_Depths.Extend_PY_Curves, 0);
}

TEST_F(OptionsBlock, RejectedValuesWithTheirErrorBlocks) {
    struct Case {
        const char* lines;
        int error_number;
        const char* report_line;
        bool in_messages;
    };
    const Case cases[] = {
        {"NumberPileIncrements\n39\n", 155, "Problem:  The number of pile increments is less than 40.", true},
        {"NumberPileIncrements\n501\n", 156, "Problem:  The number of pile increments is more than 500.", true},
        {"IterationsLimit\n29\n", 181,
         "Problem: Input value for iterations limit = 29 and is less than 30 iteractions", false},
        {"IterationsLimit\n1001\n", 181,
         "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions", false},
        {"MaxDeflectionLimit\n0\n", 175,
         "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.", true},
        {"Units USCS\nConvergenceTolerance\n1.0E-11\n", 165,
         "Input value for convergence tolerance is too small (less than 1E-10 inches).", true},
        {"Units USCS\nConvergenceTolerance\n0.1000001\n", 166,
         "Input value for convergence tolerance is too large (more than 0.1 inches). ", true},
        {"Units SI\nConvergenceTolerance\n1.0E-12\n", 167,
         "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ", true},
        {"Units SI\nConvergenceTolerance\n0.0025401\n", 168,
         "Input value of convergence tolerance too large (more than 2.54E-3 meters). ", true},
        {"Units USCS\nConvergenceTolerance\n-1.0E-5\n", 165,
         "Input value for convergence tolerance is too small (less than 1E-10 inches).", true},
        {"NumberPileIncrements\nmany\n", 191, "**** Input Data Error No. 91 ****", true},
        {"UseLRFD YES\n", 190, "The input data file ended while the OPTIONS block was being read.", true},
    };
    for (const Case& c : cases) {
        SetUp();
        // The last case has no END OPTIONS: the reading runs to the end of the file.
        const bool complete = c.error_number != 190;
        Input_Text input(complete ? Block(c.lines) : std::string(c.lines) + "END\n");
        Read_Options();
        EXPECT_EQ(Error_Number(), c.error_number) << c.lines;
        const std::string report = input.Report();
        const std::string messages = input.Messages();
        EXPECT_TRUE(Contains(report, c.report_line)) << c.lines << report;
        EXPECT_EQ(Contains(messages, c.report_line), c.in_messages) << c.lines;
    }
}

// A line that names an option but is none of its lines would leave the option silently as it was: it is an
// input error that shows the line and the lines of the option.
TEST_F(OptionsBlock, ALineNamingAnOptionButNoneOfItsLinesShowsTheLinesItMayBe) {
    struct Case {
        const char* line;
        std::vector<std::string> accepted;
    };
    const Case cases[] = {
        {"UseLRFD Yes", {"UseLRFD YES", "UseLRFD NO"}},
        {"Loading Cyclic", {"Loading STATIC", "Loading CYCLIC"}},
        {"ComputeKMatrix YES", {"ComputeKmatrix YES", "ComputeKmatrix NO"}},
        {"units si", {"Units USCS", "Units SI"}},
        {"UseLRFD  YES", {"UseLRFD YES", "UseLRFD NO"}},
        {" UseLRFD YES", {"UseLRFD YES", "UseLRFD NO"}},
        {"UseLRFD TRUE", {"UseLRFD YES", "UseLRFD NO"}},
        {"UseSoilMovement YES", {"UseSoilMovement ONE", "UseSoilMovement ALL", "UseSoilMovement NO"}},
        {"PrintSummaryOnly", {"PrintSummaryOnly YES", "PrintSummaryOnly NO"}},
        {"NumberPileIncrements 100", {"NumberPileIncrements"}},
        {"iterationslimit", {"IterationsLimit"}},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block(std::string("Units USCS\n") + c.line + "\n"));
        Read_Options();
        EXPECT_EQ(Error_Number(), 169) << c.line;
        const std::string quoted = std::string(":\n          \"") + c.line + "\"\nSolution: ";
        std::string accepted = ":\n";
        for (const std::string& line : c.accepted) accepted += "          " + line + "\n";
        for (const std::string& text : {input.Report(), input.Messages()}) {
            EXPECT_TRUE(Contains(text, "**** Input Data Error No. 69 ****\n\nProblem:  This line of the OPTIONS block "
                                       "names the option "))
                << text;
            EXPECT_TRUE(Contains(text, quoted)) << text;
            EXPECT_TRUE(Contains(text, accepted + "\n")) << text;
        }
    }
}

// The end line in other capitals or with other blanks would leave the reader taking the lines of the next
// blocks for options: it is refused, shown as written. Trailing blanks are no part of a line.
TEST_F(OptionsBlock, AnEndLineWrittenOtherwiseIsRefusedAsItStands) {
    for (const char* line : {"End Options", "end options", "END  OPTIONS", " END OPTIONS", "ENDOPTIONS", "END\tOPTIONS"}) {
        SetUp();
        Input_Text input("Units USCS\n" + std::string(line) + "\nUseLRFD YES\nEND OPTIONS\n");
        Read_Options();
        EXPECT_EQ(Error_Number(), 169) << line;
        EXPECT_FALSE(Program_Options.UseLRFD) << line;
        for (const std::string& text : {input.Report(), input.Messages()}) {
            EXPECT_TRUE(Contains(text, "Problem:  This line of the OPTIONS block is meant to end it but is not its "
                                       "end line:\n          \"" + std::string(line) + "\"\n"))
                << text;
            EXPECT_TRUE(Contains(text, "\n          END OPTIONS\n")) << text;
        }
    }
    SetUp();
    Input_Text input("Units USCS\nEND OPTIONS   \nUseLRFD YES\n");
    Read_Options();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_FALSE(Program_Options.UseLRFD);
}

TEST_F(OptionsBlock, RejectedValueStaysInItsField) {
    Input_Text input(Block("NumberPileIncrements\n39\n"));
    Read_Options();
    EXPECT_EQ(Program_Options.NumberPileIncrements, 39);
}

TEST_F(OptionsBlock, ToleranceBeforeTheUnitsLineIsCheckedAgainstTheEarlierSystem) {
    Program_Options.IUNITS = 0;  // no units known: not checked
    {
        Input_Text input(Block("ConvergenceTolerance\n5.0\nUnits USCS\n"));
        Read_Options();
        EXPECT_EQ(Error_Number(), 0);
        EXPECT_EQ(Program_Options.ConvergenceTolerance, 5.0);
    }
    Program_Options.IUNITS = Units_Code_SI;  // an earlier call's SI
    Input_Text input(Block("ConvergenceTolerance\n0.01\nUnits USCS\n"));
    Read_Options();
    EXPECT_EQ(Error_Number(), 168);
}

TEST_F(OptionsBlock, UnknownInteractionCodeShowsTheOptionLine) {
    Input_Text input(Block("ComputeInteraction YES\naci318\n"));
    Read_Options();
    EXPECT_EQ(Error_Number(), 199);
    const std::string report = input.Report();
    EXPECT_TRUE(Contains(report, "INPUT ERROR - Unrecognized command for interaction code option\n\n\n"
                                 "***** Input Error No. 99 *****"));
    EXPECT_TRUE(Contains(report, "\nComputeInteraction YES" + std::string(256 - 22, ' ') + "\n"));
    const std::string messages = input.Messages();
    EXPECT_FALSE(Contains(messages, "INPUT ERROR - Unrecognized command"));
    EXPECT_TRUE(Contains(messages, "***** Input Error No. 99 *****"));
}

TEST_F(OptionsBlock, RequiredOptionsNameTheMissingKeyword) {
    struct Case {
        int32_t units, analysis_type, increments, iterations;
        double deflection_limit, tolerance;
        const char* missing;  // nullptr: nothing missing
    };
    const Case cases[] = {
        {1, 0, 100, 100, 100.0, 1e-5, nullptr},
        {2, 3, 40, 30, 2.54, 2.54e-7, nullptr},
        {0, 0, 100, 100, 100.0, 1e-5, "Units USCS or Units SI"},
        {1, 0, 0, 100, 100.0, 1e-5, "NumberPileIncrements"},
        {1, 3, 39, 100, 100.0, 1e-5, "NumberPileIncrements"},
        {1, 0, 100, 0, 100.0, 1e-5, "IterationsLimit"},
        {1, 0, 100, 100, 0.0, 1e-5, "MaxDeflectionLimit"},
        {1, 0, 100, 100, 100.0, 0.0, "ConvergenceTolerance"},
        {1, 0, 100, 100, 100.0, -1e-5, nullptr},  // the echo normalises a negative tolerance
        {2, 2, 0, 0, 0.0, 0.0, nullptr},          // bending properties only need no pile increments
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input("");
        Program_Options.IUNITS = c.units;
        Program_Options.i_Analysis_Type = c.analysis_type;
        Program_Options.NumberPileIncrements = c.increments;
        Program_Options.IterationsLimit = c.iterations;
        Program_Options.MaxDeflectionLimit = c.deflection_limit;
        Program_Options.ConvergenceTolerance = c.tolerance;
        Check_Required_Options();
        if (!c.missing) {
            EXPECT_EQ(Error_Number(), 0) << c.increments;
            continue;
        }
        EXPECT_EQ(Error_Number(), 188) << c.missing;
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "**** Input Data Error No. 88 ****")) << c.missing;
        EXPECT_TRUE(Contains(report, c.missing)) << c.missing;
    }
}

}  // namespace
