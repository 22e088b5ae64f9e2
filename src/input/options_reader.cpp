#include "input/options_reader.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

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

// A line that names an option but is none of its lines.
constexpr int Misspelt_Option_Error = 69;
// A moment-curvature analysis asked for with "ComputeInteraction YES", which builds no thrust list.
constexpr int Input_Error_Interaction_Without_Thrusts = 87;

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

void Write_Pile_Increments_Error(int number, std::string_view problem, std::string_view solution) {
    Record_Input_Error(number, {"", problem, "", solution});
}

void Read_Number_Of_Pile_Increments() {
    int32_t& n = Program_Options.NumberPileIncrements;
    if (!Read_Int(n, "the value line of NumberPileIncrements")) return;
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
    if (!Read_Int(n, "the value line of IterationsLimit")) return;
    if (n >= Fewest_Iterations && n <= Most_Iterations) return;
    const char* const excess =
        n < Fewest_Iterations ? " and is less than 30 iteractions" : " and is more than 1,000 iteractions";
    Record_Input_Error(81,
                       {"", "Problem: Input value for iterations limit = " + std::to_string(n) + excess,
                        "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""},
                       {.title = Error_Title::Wide, .files = Error_Files::Report});
}

void Read_Deflection_Limit() {
    if (!Read_Real(Program_Options.MaxDeflectionLimit, "the value line of MaxDeflectionLimit")) return;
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
    if (!Read_Real(Program_Options.ConvergenceTolerance, "the value line of ConvergenceTolerance")) return;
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

// ---------------------------------------------------------------------------------------------------------
// The option lines

// The value words.
constexpr std::string_view Yes = "YES";
constexpr std::string_view No = "NO";
constexpr std::string_view One = "ONE";
constexpr std::string_view All = "ALL";
constexpr std::string_view US_Customary = "USCS";
constexpr std::string_view SI = "SI";
constexpr std::string_view Static = "STATIC";
constexpr std::string_view Cyclic = "CYCLIC";
// The value word of an option whose value stands on the next line: the keyword is the whole line.
constexpr std::string_view Value_On_Next_Line = "";

// What a line of an option does, given its value word and the line as read.
using Option_Action = void (*)(std::string_view value, std::string_view line);

// One option: its keyword, the value words it takes and what its line does.
struct Option_Keyword {
    std::string_view keyword;
    std::vector<std::string_view> values;
    Option_Action apply;
};

template <bool Program_Options_Record::*Flag>
void Set_Flag(std::string_view value, std::string_view) {
    Program_Options.*Flag = value == Yes;
}

// The pair of flags of "UseDistributedLoading" and "UseSoilMovement": ONE, ALL or NO.
template <bool Program_Options_Record::*One_Flag, bool Program_Options_Record::*All_Flag>
void Set_One_All(std::string_view value, std::string_view) {
    Program_Options.*One_Flag = value == One;
    Program_Options.*All_Flag = value == All;
}

void Set_Units(std::string_view value, std::string_view) {
    Program_Options.IUNITS = value == SI ? Units_Code_SI : Units_Code_USCS;
}

void Set_Analysis_Type(std::string_view value, std::string_view) {
    Program_Options.i_Analysis_Type = value == Yes ? Analysis_Type_EI_Only : Analysis_Type_Lateral;
}

void Set_Loading(std::string_view value, std::string_view) {
    Program_Options.Cyclic_Loading = value == Cyclic;
    if (Program_Options.Cyclic_Loading)
        Read_Real(Solver_State.Number_Of_Cycles, "the line of the number of load cycles after Loading CYCLIC");
}

void Set_PY_Modifiers(std::string_view value, std::string_view) {
    Program_Options.UsePYModifiers = value == Yes;
    PY_Modifier_Table.Num_PY_Modifiers = Program_Options.UsePYModifiers ? 1 : 0;
}

void Set_Print_PY_Curves(std::string_view value, std::string_view) {
    Program_Options.PrintPYCurves = value == Yes;
    PY_Output_Depths.PY_Print_Mode = Program_Options.PrintPYCurves ? 1 : 0;
}

// NO changes nothing: every OPTIONS block starts with the extended curves off.
void Set_Extend_PY_Curves(std::string_view value, std::string_view) {
    if (value == Yes) PY_Output_Depths.Extend_PY_Curves = 1;
}

void Set_Print_Summary_Only(std::string_view value, std::string_view) {
    Program_Options.PrintSummaryOnly = value == Yes;
    Program_Options.Print_Full_Report = !Program_Options.PrintSummaryOnly;
    if (Program_Options.Print_Full_Report)
        Read_Int(Solver_State.Print_Increment, "the print increment after PrintSummaryOnly NO");
}

// NO leaves the interaction code as it was.
void Set_Interaction(std::string_view value, std::string_view line) {
    Program_Options.ComputeInteraction = value == Yes;
    if (Program_Options.ComputeInteraction) Read_Interaction_Code(line);
}

// An option whose value stands on the next line, which `Read` reads and checks.
template <void (*Read)()>
void Read_Value_Line(std::string_view, std::string_view) {
    Read();
}

using O = Program_Options_Record;

// Every option, each line "keyword value" with one blank between, or the keyword alone.
const std::vector<Option_Keyword>& Option_Keywords() {
    static const std::vector<Option_Keyword> options = {
        {"Units", {US_Customary, SI}, Set_Units},
        {"UseLRFD", {Yes, No}, Set_Flag<&O::UseLRFD>},
        {"UseLayeringCorrection", {Yes, No}, Set_Flag<&O::UseLayeringCorrection>},
        {"UseinSoilsofSameType", {Yes, No}, Set_Flag<&O::UseinSoilsofSameType>},
        {"UseOpppositeDirectionLoadforBatterandSoilMovement",
         {Yes, No},
         Set_Flag<&O::UseOpppositeDirectionLoadforBatterandSoilMovement>},
        {"ComputeEIOnly", {Yes, No}, Set_Analysis_Type},
        {"Loading", {Static, Cyclic}, Set_Loading},
        {"UsePYModifiers", {Yes, No}, Set_PY_Modifiers},
        {"UseTipShear", {Yes, No}, Set_Flag<&O::UseTipShear>},
        {"UseTipMoment", {Yes, No}, Set_Flag<&O::UseTipMoment>},
        {"UseDistributedLoading",
         {One, All, No},
         Set_One_All<&O::Distributed_Loading_One, &O::Distributed_Loading_All>},
        {"UseSoilMovement", {One, All, No}, Set_One_All<&O::Soil_Movement_One, &O::Soil_Movement_All>},
        {"ComputeKmatrix", {Yes, No}, Set_Flag<&O::ib_ComputeKmatrix>},
        {"ComputePushover", {Yes, No}, Set_Flag<&O::ComputePushover>},
        {"ComputePileBuckling", {Yes, No}, Set_Flag<&O::ComputePileBuckling>},
        {"NumberPileIncrements", {Value_On_Next_Line}, Read_Value_Line<Read_Number_Of_Pile_Increments>},
        {"IterationsLimit", {Value_On_Next_Line}, Read_Value_Line<Read_Iterations_Limit>},
        {"MaxDeflectionLimit", {Value_On_Next_Line}, Read_Value_Line<Read_Deflection_Limit>},
        {"ConvergenceTolerance", {Value_On_Next_Line}, Read_Value_Line<Read_Convergence_Tolerance>},
        {"PrintPYCurves", {Yes, No}, Set_Print_PY_Curves},
        {"ExtendPYCurvesMaximumDisp", {Yes, No}, Set_Extend_PY_Curves},
        {"PrintSummaryOnly", {Yes, No}, Set_Print_Summary_Only},
        {"PrintNarrowReport", {Yes, No}, Set_Flag<&O::PrintNarrowReport>},
        {"ComputeShearCapacity", {Yes, No}, Set_Flag<&O::ComputeShearCapacity>},
        {"ComputeInteraction", {Yes, No}, Set_Interaction},
    };
    return options;
}

// The line, without its trailing blanks, is "keyword value", or the keyword alone for Value_On_Next_Line.
bool Is_Option_Line(std::string_view text, std::string_view keyword, std::string_view value) {
    if (value == Value_On_Next_Line) return text == keyword;
    return text.size() == keyword.size() + 1 + value.size() && text.starts_with(keyword) &&
           text[keyword.size()] == ' ' && text.ends_with(value);
}

bool Same_Apart_From_Capitals(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The option whose keyword the line begins with, apart from capitals and leading blanks, if any.
const Option_Keyword* Option_Named_By(std::string_view text) {
    const std::string_view words = text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
    const std::string_view first_word = words.substr(0, words.find_first_of(" \t"));
    for (const Option_Keyword& option : Option_Keywords())
        if (Same_Apart_From_Capitals(first_word, option.keyword)) return &option;
    return nullptr;
}

// A line that names an option but is none of its lines would otherwise pass unseen, and the run would go on
// without the option the line was meant to set.
void Write_Misspelt_Option_Error(std::string_view text, const Option_Keyword& option) {
    const bool value_on_next_line = option.values.front() == Value_On_Next_Line;
    Record_Input_Error(
        Misspelt_Option_Error,
        [&](Text_Output& file) {
            Write_Lines(file, {"",
                               "Problem:  This line of the OPTIONS block names the option " +
                                   std::string(option.keyword) + " but is none of its lines:",
                               Quoted_Line(text)});
            if (value_on_next_line) {
                file.Line("Solution: Write the keyword alone on its line, exactly so, and its value on the next line:");
                file.Line(Choice_Line(option.keyword));
            } else {
                file.Line("Solution: Write the line as one of these, exactly so, with one blank before the value:");
                for (const std::string_view value : option.values)
                    file.Line(Choice_Line(std::string(option.keyword) + " " + std::string(value)));
            }
            file.End_Line();
        },
        {.blank_lines = 1});
}

// Applies one line of the block, `text` being the line without its trailing blanks; a line that names no
// option changes nothing.
void Apply_Option_Line(std::string_view text) {
    for (const Option_Keyword& option : Option_Keywords()) {
        for (const std::string_view value : option.values) {
            if (!Is_Option_Line(text, option.keyword, value)) continue;
            option.apply(value, text);
            return;
        }
    }
    if (const Option_Keyword* named = Option_Named_By(text)) Write_Misspelt_Option_Error(text, *named);
}

constexpr std::string_view End_Of_Options = "END OPTIONS";

// The end line written in other capitals or with other blanks ("End Options", "END  OPTIONS", "ENDOPTIONS").
// Passed over, it would leave the reader taking the next blocks' lines for options.
bool Is_Misspelt_End_Line(std::string_view text) {
    std::string letters;
    for (const char c : text)
        if (c != ' ' && c != '\t') letters.push_back(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    return letters == "ENDOPTIONS";
}

void Write_Misspelt_End_Line_Error(std::string_view text) {
    Record_Input_Error(Misspelt_Option_Error,
                       {"", "Problem:  This line of the OPTIONS block is meant to end it but is not its end line:",
                        Quoted_Line(text), "Solution: Write the end line exactly so, in capitals with one blank:",
                        Choice_Line(End_Of_Options), ""},
                       {.blank_lines = 1});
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
        if (text == End_Of_Options) return;
        if (Is_Misspelt_End_Line(text)) {
            Write_Misspelt_End_Line_Error(text);
            return;
        }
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
    // A tolerance of zero is none (its sign and range are checked when the line is read, or normalised by the
    // echo).
    Require_Value(options.NumberPileIncrements >= Fewest_Pile_Increments &&
                      options.NumberPileIncrements <= Most_Pile_Increments,
                  "NumberPileIncrements");
    Require_Value(options.IterationsLimit >= Fewest_Iterations && options.IterationsLimit <= Most_Iterations,
                  "IterationsLimit");
    Require_Value(options.MaxDeflectionLimit > 0.0, "MaxDeflectionLimit");
    Require_Value(options.ConvergenceTolerance != 0.0, "ConvergenceTolerance");
}

void Check_Interaction_Has_Thrusts() {
    const Program_Options_Record& options = Program_Options;
    if (!options.ComputeInteraction || options.UseLRFD) return;
    const bool ei_only = options.i_Analysis_Type == Analysis_Type_EI_Only;
    if (!ei_only && options.i_Analysis_Type != Analysis_Type_Lateral) return;
    const std::string analysis = ei_only ? "ComputeEIOnly YES" : "ComputeEIOnly NO";
    const std::string thrusts = ei_only ? "of the AXIAL THRUST LOADS or AXIAL THRUST LOADING block"
                                        : "of the load cases";
    Record_Input_Error(
        Input_Error_Interaction_Without_Thrusts,
        {"", "Problem:  With ComputeInteraction YES no list of axial thrusts is built from the input, so the",
         "          moment-curvature analysis that " + analysis + " asks for has no thrust to analyse the",
         "          sections for.",
         "Solution: Write ComputeInteraction NO (without the code line that follows YES): the sections are then",
         "          analysed for the axial thrusts " + thrusts + ".", ""},
        {.blank_lines = 1});
}
