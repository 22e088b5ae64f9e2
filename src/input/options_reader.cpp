#include "input/options_reader.h"

#include <string>

#include "base/text.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

constexpr std::string_view Block = "the OPTIONS block";

// Limits of the number options.
constexpr int32_t Fewest_Pile_Increments = 40;
constexpr int32_t Most_Pile_Increments = 500;
constexpr int32_t Fewest_Iterations = 30;
constexpr int32_t Most_Iterations = 1000;
// Convergence tolerance in the internal length unit: inches (US customary) or metres (SI).
constexpr double Smallest_Tolerance_US = 1.0e-10;
constexpr double Largest_Tolerance_US = 0.1;
constexpr double Smallest_Tolerance_SI = 2.5e-12;
constexpr double Largest_Tolerance_SI = 0.00254;

// Options written "keyword YES" or "keyword NO" that set one flag and nothing else.
struct Flag_Option {
    const char* keyword;
    bool Program_Options_Record::*flag;
};
const Flag_Option Flag_Options[] = {
    {"UseLRFD", &Program_Options_Record::UseLRFD},
    {"UseLayeringCorrection", &Program_Options_Record::UseLayeringCorrection},
    {"UseinSoilsofSameType", &Program_Options_Record::UseinSoilsofSameType},
    {"UseOpppositeDirectionLoadforBatterandSoilMovement",
     &Program_Options_Record::UseOpppositeDirectionLoadforBatterandSoilMovement},
    {"UseTipShear", &Program_Options_Record::UseTipShear},
    {"UseTipMoment", &Program_Options_Record::UseTipMoment},
    {"ComputeKmatrix", &Program_Options_Record::ib_ComputeKmatrix},
    {"ComputePushover", &Program_Options_Record::ComputePushover},
    {"ComputePileBuckling", &Program_Options_Record::ComputePileBuckling},
    {"PrintNarrowReport", &Program_Options_Record::PrintNarrowReport},
    {"ComputeShearCapacity", &Program_Options_Record::ComputeShearCapacity},
};

// The lines are compared once their trailing blanks are cut (Read_Options cuts them once per line: a line is
// compared with every option).
bool Is(std::string_view line, std::string_view option) { return Same_Text(line, option); }

// The line, without its trailing blanks, is "keyword value".
bool Is_Keyword_Value(std::string_view text, std::string_view keyword, std::string_view value) {
    return text.size() == keyword.size() + 1 + value.size() && text.starts_with(keyword) &&
           text[keyword.size()] == ' ' && text.ends_with(value);
}

// `text` is the line without its trailing blanks.
bool Set_Flag_Option(std::string_view text) {
    for (const Flag_Option& option : Flag_Options) {
        if (Is_Keyword_Value(text, option.keyword, "YES")) Program_Options.*option.flag = true;
        else if (Is_Keyword_Value(text, option.keyword, "NO")) Program_Options.*option.flag = false;
        else continue;
        return true;
    }
    return false;
}

// The pair of flags of "UseDistributedLoading" and "UseSoilMovement": ONE, ALL or NO. `text` is the line
// without its trailing blanks.
bool Set_One_All_Option(std::string_view text, std::string_view keyword, bool& one, bool& all) {
    if (Is_Keyword_Value(text, keyword, "ONE")) one = true, all = false;
    else if (Is_Keyword_Value(text, keyword, "ALL")) one = false, all = true;
    else if (Is_Keyword_Value(text, keyword, "NO")) one = false, all = false;
    else return false;
    return true;
}

void Write_Pile_Increments_Error(int number, std::string_view problem, std::string_view solution) {
    Record_Input_Error(number, {"", problem, "", solution});
}

void Read_Number_Of_Pile_Increments() {
    int32_t& n = Program_Options.NumberPileIncrements;
    if (!Read_Int(n, "the value of NumberPileIncrements")) return;
    if (n < Fewest_Pile_Increments)
        Write_Pile_Increments_Error(
            55, "Problem:  The number of pile increments is less than 40.",
            "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments.");
    else if (n > Most_Pile_Increments)
        Write_Pile_Increments_Error(56, "Problem:  The number of pile increments is more than 500.",
                                    "Solution: Limit the number of pile increments to 500 or less.");
}

void Read_Iterations_Limit() {
    int32_t& n = Program_Options.IterationsLimit;
    if (!Read_Int(n, "the value of IterationsLimit")) return;
    if (n >= Fewest_Iterations && n <= Most_Iterations) return;
    const char* const excess =
        n < Fewest_Iterations ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    Record_Input_Error(81,
                       {"", "Problem: Input value for iterations limit = " + std::to_string(n) + excess,
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                       {.title = Error_Title::Wide, .files = Error_Files::Report});
}

void Read_Deflection_Limit() {
    if (!Read_Real(Program_Options.MaxDeflectionLimit, "the value of MaxDeflectionLimit")) return;
    if (Program_Options.MaxDeflectionLimit > 0.0) return;
    Record_Input_Error(
        75,
        {"", "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
         "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""},
        {.blank_lines = 1});
}

void Write_Tolerance_Error(int number, std::string_view problem, std::string_view recommendation) {
    Record_Input_Error(number, {"", problem, recommendation, ""}, {.blank_lines = 1});
}

// Checked against the unit system known when the line is read; with none known it is not checked.
void Read_Convergence_Tolerance() {
    const double& x = Program_Options.ConvergenceTolerance;
    if (!Read_Real(Program_Options.ConvergenceTolerance, "the value of ConvergenceTolerance")) return;
    const char* const us_advice = "The recommended value for convergence tolerance is 0.00001 inches.";
    const char* const si_advice = "The recommended value for convergence tolerance is 2.54E-7 meters.";
    if (US_Customary_Run()) {
        if (x < Smallest_Tolerance_US)
            Write_Tolerance_Error(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                  us_advice);
        else if (x > Largest_Tolerance_US)
            Write_Tolerance_Error(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                  us_advice);
    } else if (SI_Run()) {
        if (x < Smallest_Tolerance_SI)
            Write_Tolerance_Error(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                                  si_advice);
        else if (x > Largest_Tolerance_SI)
            Write_Tolerance_Error(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                  si_advice);
    }
}

void Read_Interaction_Code(std::string_view option_line) {
    std::string word;
    if (!Value_Line_Reader("the interaction code after ComputeInteraction YES").Word(word, Input_Line_Length))
        return;
    const std::string_view code = Trim_Right(word);
    if (code == "AASHTO") Program_Options.Interaction_Code = 1;
    else if (code == "ACI318") Program_Options.Interaction_Code = 2;
    else if (code == "Eurocode2") Program_Options.Interaction_Code = 3;
    else {
        Report_File.Line("INPUT ERROR - Unrecognized command for interaction code option");
        Write_Unrecognized_Line_Error(option_line);
    }
}

// Applies one line of the block; a line that is no option line changes nothing.
void Apply_Option_Line(std::string_view line) {
    Program_Options_Record& options = Program_Options;
    // Input lines are blank-padded to their full length: the blanks are dropped once, not per comparison.
    const std::string_view text = Trim_Right(line);
    if (Set_Flag_Option(text)) return;
    if (Set_One_All_Option(text, "UseDistributedLoading", options.Distributed_Loading_One,
                           options.Distributed_Loading_All))
        return;
    if (Set_One_All_Option(text, "UseSoilMovement", options.Soil_Movement_One, options.Soil_Movement_All)) return;

    if (Is(text, "Units USCS")) options.IUNITS = Units_Code_USCS;
    else if (Is(text, "Units SI")) options.IUNITS = Units_Code_SI;
    else if (Is(text, "ComputeEIOnly YES")) options.i_Analysis_Type = Analysis_Type_EI_Only;
    else if (Is(text, "ComputeEIOnly NO")) options.i_Analysis_Type = Analysis_Type_Lateral;
    else if (Is(text, "Loading STATIC")) options.Cyclic_Loading = false;
    else if (Is(text, "Loading CYCLIC")) {
        options.Cyclic_Loading = true;
        Read_Real(Solver_State.Number_Of_Cycles, "the number of load cycles after Loading CYCLIC");
    } else if (Is(text, "UsePYModifiers YES")) {
        options.UsePYModifiers = true;
        PY_Modifier_Table.Num_PY_Modifiers = 1;
    } else if (Is(text, "UsePYModifiers NO")) {
        options.UsePYModifiers = false;
        PY_Modifier_Table.Num_PY_Modifiers = 0;
    } else if (Is(text, "PrintPYCurves YES")) {
        options.PrintPYCurves = true;
        PY_Output_Depths.PY_Print_Mode = 1;
    } else if (Is(text, "PrintPYCurves NO")) {
        options.PrintPYCurves = false;
        PY_Output_Depths.PY_Print_Mode = 0;
    } else if (Is(text, "ExtendPYCurvesMaximumDisp YES")) {
        PY_Output_Depths.Extend_PY_Curves = 1;
    } else if (Is(text, "PrintSummaryOnly YES")) {
        options.PrintSummaryOnly = true;
        options.Print_Full_Report = false;
    } else if (Is(text, "PrintSummaryOnly NO")) {
        options.PrintSummaryOnly = false;
        options.Print_Full_Report = true;
        Read_Int(Solver_State.Print_Increment, "the print increment after PrintSummaryOnly NO");
    } else if (Is(text, "ComputeInteraction YES")) {
        options.ComputeInteraction = true;
        Read_Interaction_Code(line);
    } else if (Is(text, "ComputeInteraction NO")) {
        options.ComputeInteraction = false;
    } else if (Is(text, "NumberPileIncrements")) {
        Read_Number_Of_Pile_Increments();
    } else if (Is(text, "IterationsLimit")) {
        Read_Iterations_Limit();
    } else if (Is(text, "MaxDeflectionLimit")) {
        Read_Deflection_Limit();
    } else if (Is(text, "ConvergenceTolerance")) {
        Read_Convergence_Tolerance();
    }
}

void Write_Missing_Option_Error(std::string_view problem, std::string_view solution) {
    Record_Input_Error(Input_Error_Missing_Option, {"", problem, solution, ""}, {.blank_lines = 1});
}

void Require_Value(bool valid, std::string_view keyword) {
    if (valid || Run_Has_Error()) return;
    const std::string name(keyword);
    Write_Missing_Option_Error("Problem:  No valid value has been given for " + name + ", which this analysis needs.",
                               "Solution: Add the line " + name +
                                   " to the OPTIONS block, followed by a line with its value.");
}

}  // namespace

void Read_Options() {
    Run_Message_File.Line("Reading analysis options");
    PY_Output_Depths.Extend_PY_Curves = 0;
    std::string line;
    while (Read_Text_Line(line, Block)) {
        const std::string_view text = Trim_Right(line);
        if (Is(text, "END OPTIONS")) return;
        Apply_Option_Line(text);
        if (Run_Has_Error()) return;
    }
}

void Check_Required_Options() {
    const Program_Options_Record& options = Program_Options;
    if (!US_Customary_Run() && !SI_Run()) {
        Write_Missing_Option_Error("Problem:  No unit system has been given, which every analysis needs.",
                                   "Solution: Add the line Units USCS or Units SI to the OPTIONS block.");
        return;
    }
    if (options.i_Analysis_Type == Analysis_Type_EI_Only) return;
    // Values kept from an earlier call count as given; a tolerance of zero is none (its sign and range are
    // checked when the line is read, or normalised by the echo).
    Require_Value(options.NumberPileIncrements >= Fewest_Pile_Increments &&
                      options.NumberPileIncrements <= Most_Pile_Increments,
                  "NumberPileIncrements");
    Require_Value(options.IterationsLimit >= Fewest_Iterations && options.IterationsLimit <= Most_Iterations,
                  "IterationsLimit");
    Require_Value(options.MaxDeflectionLimit > 0.0, "MaxDeflectionLimit");
    Require_Value(options.ConvergenceTolerance != 0.0, "ConvergenceTolerance");
}
