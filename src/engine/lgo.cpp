#include "engine/lgo.h"

#include <exception>
#include <string>

#include "base/engine_variables.h"
#include "base/text.h"
#include "echo/echo_input.h"
#include "engine/buckling.h"
#include "engine/load_case_loop.h"
#include "engine/pushover.h"
#include "engine/shared_records_reset.h"
#include "engine/stiffness_matrix.h"
#include "input/input_errors.h"
#include "input/input_reader.h"
#include "input/unit_conversion.h"
#include "output/messages.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/pile_discretisation.h"
#include "platform/platform.h"
#include "results/pile_head_summary.h"
#include "results/py_output.h"
#include "results/stiffness_results.h"
#include "section/section_analysis_headings.h"
#include "section/section_properties.h"
#include "soil/layering_correction.h"
#include "state/analysis_files.h"
#include "state/axial_thrust_list.h"
#include "state/hinge_curves_present.h"
#include "state/layering_correction_results.h"
#include "state/load_cases.h"
#include "state/lrfd_factors.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"
#include "state/stiffness_control.h"
#include "state/warning_log.h"

namespace {

constexpr const char* Control_File_Name = "NAMES.DAT";
constexpr const char* Input_Identifier = "RAMLOP11";

void (*After_Input_Test_Hook)() = nullptr;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("After_Input_Test_Hook", After_Input_Test_Hook);

// Wall-clock marks and counts local to one call.
struct Run_Marks {
    double start = 0.0;
    double moment_curvature_end = 0.0;
    bool moment_curvature_done = false;
    int32_t converged_case_count = 0;
};

// ---------------------------------------------------------------------------------------------------------
// The start of every call

// Every record as a fresh process finds it, then what every run starts from.
void Start_Run_State(int32_t decimal_mode) {
    Reset_Shared_Records();
    Analysis_Files.Decimal_Symbol = decimal_mode == Decimal_Comma_Mode ? "COMMA" : "POINT";
    Analysis_Files.Version_Text = Program_Version_Text;
    Set_Soil_Model_Keys();
    Layering_Correction_Results.Equivalent_Top_Depth.Fill(Unset_Equivalent_Top_Depth);
    Layering_Correction_Results.Equivalent_Top_Depth(1) = 0.0;
}

// ---------------------------------------------------------------------------------------------------------
// Control file and files

void Write_Runtime_Error_Block(int number, std::string_view text, std::string_view reason = {}) {
    const Error_Form form{.blank_lines = 2, .files = Error_Files::Messages};
    if (reason.empty()) Record_Runtime_Error(number, {"", text}, form);
    else Record_Runtime_Error(number, {"", text, reason}, form);
}

// Reads the four file names; a missing or unreadable line is the error of that line.
void Read_Control_File() {
    Text_Input control;
    if (!control.Open(Control_File_Name)) {
        Write_Runtime_Error_Block(2, "Contents of file NAMES.DAT is corrupted.");
        return;
    }
    struct Name_Line {
        std::string* name;
        int error;
        const char* text;
    };
    const Name_Line lines[4] = {
        {&Analysis_Files.Input_File_Name, 3, "The name of the input data file is corrupted."},
        {&Analysis_Files.Report_File_Name, 4, "The name of the output report file is corrupted."},
        {&Analysis_Files.Plot_File_Name, 5, "The name of the plot output file is corrupted."},
        {&Analysis_Files.Run_Message_File_Name, 6, "Name of runtime message file is corrupted"},
    };
    for (const Name_Line& line : lines) {
        std::string text;
        if (!control.Read_Line(text)) {
            Write_Runtime_Error_Block(line.error, line.text);
            return;
        }
        // A longer name cut to its first 256 characters would name another file.
        const std::size_t length = Trim_Right(text).size();
        if (length > File_Name_Length) {
            Write_Runtime_Error_Block(line.error, line.text,
                                      "The name has " + std::to_string(length) + " characters; a name holds at most " +
                                          std::to_string(File_Name_Length) + ".");
            return;
        }
        *line.name = Pad_Text(text, File_Name_Length);
    }
}

void Check_File_Names() {
    struct Name_Check {
        const std::string* name;
        const char* text;
    };
    const Name_Check checks[4] = {
        {&Analysis_Files.Input_File_Name, "Input data filename information corrupted. No analysis was performed."},
        {&Analysis_Files.Report_File_Name, "Output filename information is corrupted. No analysis was performed."},
        {&Analysis_Files.Plot_File_Name, "Plot output filename information is corrupted. No analysis was performed."},
        {&Analysis_Files.Run_Message_File_Name, "Run message filename information is corrupted. No analysis performed."},
    };
    for (const Name_Check& check : checks) {
        if (!Trim(*check.name).empty()) continue;
        Record_Runtime_Error(17, {"", check.text}, {.files = Error_Files::Messages});
        return;
    }
}

std::string File_Path(const std::string& padded_name) { return std::string(Trim_Right(padded_name)); }

// Two names of one file would make the run truncate its own input or mix its outputs: the run ends before
// any file is opened.
void Check_File_Names_Distinct() {
    struct Named_File {
        const std::string* name;
        const char* kind;
    };
    const Named_File files[4] = {{&Analysis_Files.Input_File_Name, "input data file"},
                                 {&Analysis_Files.Report_File_Name, "output report file"},
                                 {&Analysis_Files.Plot_File_Name, "plot output file"},
                                 {&Analysis_Files.Run_Message_File_Name, "runtime message file"}};
    std::string identities[4];
    for (int i = 0; i < 4; ++i) identities[i] = File_Identity(File_Path(*files[i].name));
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            if (identities[i] != identities[j]) continue;
            const std::string path = File_Path(*files[j].name);
            Record_Runtime_Error(12,
                                 {"",
                                  "Problem:  NAMES.DAT names the same file as the " + std::string(files[i].kind) +
                                      " and the " + files[j].kind + ":",
                                  "          " + path,
                                  "Solution: Give the four files of NAMES.DAT different names. No file was opened."},
                                 {.blank_lines = 2, .files = Error_Files::Messages});
            return;
        }
    }
}

// The three files a run writes: the name NAMES.DAT gives each, and the status of a run that could not write
// it completely.
struct Output_File {
    Text_Output* file;
    const std::string* name;
    const char* kind;
    int32_t not_written_status;
};
const Output_File Output_Files[3] = {
    {&Report_File, &Analysis_Files.Report_File_Name, "output report file", Report_Not_Written_Status},
    {&Plot_File, &Analysis_Files.Plot_File_Name, "plot output file", Plot_Not_Written_Status},
    {&Run_Message_File, &Analysis_Files.Run_Message_File_Name, "runtime message file", Messages_Not_Written_Status},
};

// Opens the four files. A file that cannot be opened or created ends the run with a block that names it;
// the output files are still opened when the input file is missing, so the report carries the message.
void Open_Run_Files() {
    const bool input_open = Input_Data_File.Open(File_Path(Analysis_Files.Input_File_Name));
    const Output_File* failed_output = nullptr;
    for (const Output_File& output : Output_Files)
        if (!output.file->Open(File_Path(*output.name)) && !failed_output) failed_output = &output;

    if (!input_open) {
        Record_Runtime_Error(
            7,
            {"", "Problem:  The input data file named in NAMES.DAT does not exist or cannot be opened:",
             "          " + File_Path(Analysis_Files.Input_File_Name),
             "Solution: Check the name and folder of the input data file."},
            {.blank_lines = 2});
        return;
    }
    if (failed_output) {
        Record_Runtime_Error(
            8,
            {"", "Problem:  The " + std::string(failed_output->kind) + " named in NAMES.DAT cannot be created:",
             "          " + File_Path(*failed_output->name),
             "Solution: Check that the folder exists and that the file may be written."},
            {.blank_lines = 2});
        return;
    }
    const auto size = File_Size(File_Path(Analysis_Files.Input_File_Name));
    if (size && *size == 0) {
        Record_Input_Error(25, {"", "Size of the input data file is 0 bytes. No analysis could be performed.", ""},
                           {.blank_lines = 2, .files = Error_Files::Messages});
        // The report, which the message block does not reach, says it after the line that ends the run.
        Write_Lines(Report_File, {"", Error_Title_Text(Error_Family::Input, 25, Error_Title::Standard), "",
                                  "Length of input file is 0 bytes. No analysis can be performed."});
    }
}

// Whether each output file (in the order of Output_Files) has received everything written to it so far, and
// whether the report is still open to tell of a failure.
struct Output_Files_State {
    bool whole[3] = {true, true, true};
    bool report_open = true;
};
constexpr int Report_Index = 0, Messages_Index = 2;

// An output file that lost part of what the run wrote to it (a full disk, a file size limit) is empty or cut
// short, and the run has failed whatever it computed: Runtime Error 53, 54 or 55, told in the report and the
// message file while they are whole and open. Recorded for the files of `failed` from the last to the first, so
// that the run's error names the first.
void Record_Files_Not_Written(const Output_Files_State& state, const bool (&failed)[3]) {
    const bool report = state.whole[Report_Index] && state.report_open, messages = state.whole[Messages_Index];
    const Error_Files can_tell = report && messages ? Error_Files::Report_And_Messages
                                 : report           ? Error_Files::Report
                                 : messages         ? Error_Files::Messages
                                                    : Error_Files::None;
    for (int i = 2; i >= 0; --i) {
        if (!failed[i]) continue;
        const Output_File& output = Output_Files[i];
        Record_Runtime_Error(
            output.not_written_status - Runtime_Error_Base,
            {"",
             "Problem:  The " + std::string(output.kind) + " could not be written completely (" +
                 output.file->Failure_Reason() + "):",
             "          " + File_Path(*output.name),
             "          The file is empty or cut short and holds no complete result.",
             "Solution: Make room on the disk, or allow the file the size it needs, and run the analysis again.",
             ""},
            {.blank_lines = 2, .files = can_tell});
    }
}

// Notes which of `failed` have now lost part of what was written to them, and records their errors.
void Note_Files_Not_Written(Output_Files_State& state, bool (&failed)[3]) {
    for (int i = 0; i < 3; ++i) {
        failed[i] = failed[i] && state.whole[i];
        if (failed[i]) state.whole[i] = false;
    }
    Record_Files_Not_Written(state, failed);
}

// The plot file receives nothing after the analyses: it is finished first, and the report and the message file
// are flushed, so that a failure of any of them so far is told in the files still whole.
void Check_Output_Files_Written(Output_Files_State& state) {
    bool failed[3] = {!Report_File.Flush(), !Plot_File.Close(), !Run_Message_File.Flush()};
    Note_Files_Not_Written(state, failed);
}

// The report, after its last lines: a failure that only its close finds (its last bytes cut) is told in the
// message file, whose closing lines follow.
void Finish_Report(Output_Files_State& state) {
    bool failed[3] = {!Report_File.Close(), false, false};
    state.report_open = false;
    Note_Files_Not_Written(state, failed);
}

// Closes the files still open; the status of the first output file that did not receive everything written to
// it, also its last lines, or 0 when every one did.
int32_t Close_Files_Of_Run(Output_Files_State& state) {
    for (int i = 0; i < 3; ++i)
        if (!Output_Files[i].file->Close()) state.whole[i] = false;
    Input_Data_File.Close();
    for (int i = 0; i < 3; ++i)
        if (!state.whole[i]) return Output_Files[i].not_written_status;
    return 0;
}

// Reads the identifier and, when it is this system's, the input records. Any other first line is an input
// error: the records would otherwise hold nothing.
void Read_Input() {
    std::string identifier, first_line;
    if (!Read_Input_Identifier(identifier, first_line) || identifier != Input_Identifier) {
        Write_Unrecognized_Line_Error(first_line);
        return;
    }
    Read_Input_File();
}

// ---------------------------------------------------------------------------------------------------------
// Plot records written by the run itself

void Write_Plot_Line_1() {
    Write_Plot_Record(Plot_Int(Program_Options.i_Analysis_Type) + Plot_Int(Program_Options.IUNITS) +
                      Plot_Int(Program_Options.ib_ComputeKmatrix ? 1 : 0));
}

void Write_Plot_Line_2() {
    Write_Plot_Record(Plot_Int(Pile_Sections.Number_Of_Sections), "Line 2 : Total number of sections");
}

void Write_Plot_Line_6_Without_Curves() { Write_Plot_Record("    0", "Line 6 : number of output p-y curves"); }

void Write_Plot_Line_16_Without_Pushover() {
    Write_Plot_Record(Plot_Int(0) + Plot_Int(0) + Plot_Int(0),
                      "Line 16: Number pushover steps computed, pushover BC type");
}

// ---------------------------------------------------------------------------------------------------------
// Phases

// Each layer's top is the bottom of the layer above; the first layer starts at the ground surface.
void Make_Soil_Layers_Contiguous() {
    const int layers = Soil_Layers.i_Number_of_Layers;
    for (int a = 1; a <= layers; ++a) Soil_Layers.XLayerTop(a + 1) = Soil_Layers.XLayerBottom(a);
    Soil_Layers.XLayerTop(1) = Solver_State.Ground_Surface_Depth;
}

Thrust_Source Lateral_Run_Thrust_Source() {
    if (Program_Options.ComputeInteraction) return Thrust_Source::Input_Values;
    return Program_Options.UseLRFD ? Thrust_Source::LRFD_Combinations : Thrust_Source::Load_Cases;
}

void Run_Bending_Properties_Only(Run_Marks& marks) {
    Write_Plot_Line_2();
    Axial_Thrust_List_Record kept_thrusts = Axial_Thrust_List;
    for (int k = 1; k <= Pile_Sections.Number_Of_Sections; ++k) {
        Run_Control.Current_Section_Number = k;
        Run_Message_File.Line("Start computing nonlinear bending stiffness of EI only section " + std::to_string(k));
        if (k == 1) Write_Section_Analysis_Heading(Thrust_Source::Input_Values);
        Write_Section_Number_Heading(k);
        // Section analysis may rewrite the thrust list with the thrusts it kept for a section; every section
        // starts from the input's list.
        Axial_Thrust_List = kept_thrusts;
        Compute_Section_Properties();
        if (Run_Has_Error()) return;
        Run_Message_File.Line("Completed computing nonlinear bending stiffness of EI only section " +
                              std::to_string(k));
        Run_Message_File.End_Line();
    }
    marks.moment_curvature_end = Wall_Clock_Seconds();
    marks.moment_curvature_done = true;
}

void Compute_Nonlinear_Section_Tables(Run_Marks& marks) {
    Assign_Nodes_To_Sections(Solver_State.Num_Nodes);
    for (int k = 1; k <= Pile_Sections.Number_Of_Sections; ++k) {
        Run_Control.Current_Section_Number = k;
        if (k == 1) Write_Section_Analysis_Heading(Lateral_Run_Thrust_Source());
        Write_Section_Number_Heading(k);
        Run_Message_File.Line("Starting computation of nonlinear bending stiffness for section " + std::to_string(k));
        Run_Message_File.End_Line();
        Compute_Section_Properties();
        if (Run_Has_Error()) return;
        Run_Message_File.Line("Completed computation of nonlinear bending stiffness for section " +
                              std::to_string(k));
        Run_Message_File.End_Line();
    }
    marks.moment_curvature_end = Wall_Clock_Seconds();
    marks.moment_curvature_done = true;
}

// The pile-head stiffness matrix borrows load case 1; its values are put back afterwards.
void Run_Stiffness_Matrix_Analysis() {
    Stiffness_Control.Case1_Condition_1 = Load_Cases.Condition_1(1);
    Stiffness_Control.Case1_Condition_2 = Load_Cases.Condition_2(1);
    Stiffness_Control.Case1_Axial_Thrust = Load_Cases.Axial_Thrust_Force(1);
    const double condition_1 = Load_Cases.Condition_1(1);
    const double condition_2 = Load_Cases.Condition_2(1);
    const double thrust = Load_Cases.Axial_Thrust_Force(1);
    const int32_t load_type = Load_Cases.Load_Type(1);
    Write_Lines(Run_Message_File, {"", "Computing pile-head stiffness matrix components", ""});
    Run_Control.Kmatrix_In_Progress = true;
    Compute_Pile_Head_Stiffness_Matrix();
    Write_Stiffness_Matrix_Results();
    Run_Control.Kmatrix_In_Progress = false;
    Load_Cases.Condition_1(1) = condition_1;
    Load_Cases.Condition_2(1) = condition_2;
    Load_Cases.Axial_Thrust_Force(1) = thrust;
    Load_Cases.Load_Type(1) = load_type;
    Stiffness_Control.Case1_Condition_1 = condition_1;
    Stiffness_Control.Case1_Condition_2 = condition_2;
    Stiffness_Control.Case1_Axial_Thrust = thrust;
}

void Run_Lateral_Analysis(Run_Marks& marks) {
    Make_Soil_Layers_Contiguous();
    Write_Plot_Line_2();
    Place_Pile_Nodes(Pile_Sections.Pile_Length, Program_Options.NumberPileIncrements);
    if (Program_Options.i_Analysis_Type == Analysis_Type_Lateral) {
        Compute_Nonlinear_Section_Tables(marks);
        if (Run_Has_Error()) return;
    }

    if (Program_Options.UseLRFD) {
        Run_Control.Number_Of_Load_Cases_In_Run = LRFD_Factors.Num_LRFD_Combinations;
        Load_Cases.Num_Load_Cases = LRFD_Factors.Num_LRFD_Combinations;
    } else {
        Run_Control.Number_Of_Load_Cases_In_Run = Load_Cases.Num_Load_Cases;
    }
    Layering_Correction();
    if (Run_Has_Error()) return;

    // Printed p-y curves: now, or with "ExtendPYCurvesMaximumDisp YES" after the load cases, each extended to
    // the largest deflection at its depth (the depths are tested now).
    const bool print_curves = PY_Output_Depths.PY_Print_Mode != 0;
    if (print_curves) {
        Report_PY_Curves_At_Depths(PY_Output_Depths.Extend_PY_Curves);
        if (Run_Has_Error()) return;
    } else {
        Write_Plot_Line_6_Without_Curves();
    }

    Run_Load_Cases(marks.converged_case_count);
    if (Run_Has_Error()) return;

    Print_Pile_Head_Summary();
    Run_Message_File.Line("Completed Analysis of All Pile Loading Cases");

    if (PY_Output_Depths.PY_Print_Mode == 1 && PY_Output_Depths.Extend_PY_Curves == 1)
        Report_PY_Curves_At_Depths(PY_Report_Extended);

    // The optional analyses run one after the other; an error one of them records reaches the end sequence. A
    // stiffness matrix without a solved step is an error that does not stop the others: it is recorded last.
    if (Program_Options.ib_ComputeKmatrix) Run_Stiffness_Matrix_Analysis();
    if (Program_Options.ComputePushover) Run_Pushover_Analysis();
    else Write_Plot_Line_16_Without_Pushover();
    if (Program_Options.ComputePileBuckling) Pile_Buckling_Analysis();
    else Write_No_Buckling_Plot_Record();
    Record_Stiffness_Matrix_Without_Solved_Step();
}

void Run_Analysis(Run_Marks& marks) {
    Read_Control_File();
    if (Run_Has_Error()) return;
    Check_File_Names();
    if (Run_Has_Error()) return;
    Check_File_Names_Distinct();
    if (Run_Has_Error()) return;
    Open_Run_Files();
    if (Run_Has_Error()) return;
    Read_Input();
    if (Run_Has_Error()) return;
    if (After_Input_Test_Hook) After_Input_Test_Hook();

    Run_Message_File.Line("Reading of input data completed");
    Run_Message_File.End_Line();
    if (US_Customary_Run()) Run_Control.Units_Converted = false;
    else if (SI_Run()) Run_Control.Units_Converted = true;
    Set_Unit_Labels(Program_Options.IUNITS);
    Report_File.Rewind();
    Write_Plot_Line_1();

    Make_Soil_Layers_Contiguous();
    Echo_Input_Data();
    if (Run_Has_Error()) return;
    if (US_Customary_Run()) Convert_Input_Units_US();
    else Convert_Input_Units_SI();
    if (Run_Has_Error()) return;
    Hinge_Curves_Present = false;

    if (Program_Options.i_Analysis_Type == Analysis_Type_EI_Only) Run_Bending_Properties_Only(marks);
    else Run_Lateral_Analysis(marks);
}

// Seconds with 3 decimals, always with a decimal point.
std::string Seconds_Text(double seconds) { return Format_Fixed_Trimmed(seconds, 15, 3); }

// A run that would end in success or with warnings while it wrote a number that is not finite has not found
// a sound solution: Runtime Error 19, after everything else the run wrote.
void Check_Numbers_Written_Were_Finite(bool all_cases_solved) {
    if (Run_Has_Error() || !all_cases_solved || Run_Control.Non_Finite_Numbers_Formatted == 0) return;
    Record_Runtime_Error(19,
                         {"", "Problem:  The analysis wrote " + std::to_string(Run_Control.Non_Finite_Numbers_Formatted) +
                                  " value(s) that are not finite numbers (NaN or Infinity) to its output files.",
                          "          A result that is not finite is no solution.",
                          "Solution: Check the input data for values far outside the range of practice (loads,",
                          "          dimensions and soil properties), and correct them.", ""},
                         {.blank_lines = 2});
}

// The end of a run: the report's closing lines, the report finished and checked, then the message file's
// closing lines, so that the message file tells how the run really ended, a report cut at its close included.
int32_t End_Run(const Run_Marks& marks, Output_Files_State& files) {
    const bool all_cases_solved = marks.converged_case_count == Run_Control.Number_Of_Load_Cases_In_Run;
    Check_Output_Files_Written(files);
    Check_Numbers_Written_Were_Finite(all_cases_solved);
    const bool warned = Warning_Log.Warning_Kinds > 0;
    const std::string_view end_message = all_cases_solved ? "The analysis ended normally. "
                                                          : "The analysis ended with one or more load cases with no solution. ";

    Write_Error_Ending_Line(Run_Control.Error_Number, Report_File);
    int32_t warning_status = 0;
    if (warned) {
        Write_Warning_Summary();
        warning_status = Warning_Status();
    }
    if (!Run_Has_Error()) Write_Lines(Report_File, {"", end_message, ""});
    Finish_Report(files);

    const int32_t error = Run_Control.Error_Number;
    Write_Error_Ending_Line(error, Run_Message_File);
    if (warned)
        Write_Lines(Run_Message_File,
                    {"", "", "The analysis ended with one or more warning messages. See the output report file for more details.",
                     "", ""});
    if (error == 0) Write_Lines(Run_Message_File, {"", end_message, ""});
    const double now = Wall_Clock_Seconds();
    const double moment_curvature_time = marks.moment_curvature_done ? marks.moment_curvature_end - marks.start : 0.0;
    Run_Message_File.Line("Runtime in moment-curvature computations = " + Seconds_Text(moment_curvature_time) + " seconds");
    Run_Message_File.Line("Total runtime for analysis               = " + Seconds_Text(now - marks.start) + " seconds");
    return Derive_Run_Status(error, all_cases_solved, warning_status);
}

}  // namespace

void Set_After_Input_Test_Hook(void (*hook)()) { After_Input_Test_Hook = hook; }

int32_t Derive_Run_Status(int32_t error_number, bool all_cases_solved, int32_t warning_status) {
    if (error_number > 0) return error_number;
    if (!all_cases_solved) return Unsolved_Load_Case_Status;
    return warning_status;
}

extern "C" int32_t LGO(int32_t interface_number, int32_t decimal_mode) {
    Run_Marks marks;
    marks.start = Wall_Clock_Seconds();
    if (interface_number != LGO_Interface_Number) return Wrong_Interface_Status;

    const Decimal_Mark mark = decimal_mode == Decimal_Comma_Mode ? Decimal_Mark::Comma : Decimal_Mark::Point;
    Report_File.Set_Decimal_Mark(mark);
    Run_Message_File.Set_Decimal_Mark(mark);
    Plot_File.Set_Decimal_Mark(Decimal_Mark::Point);

    int32_t status = Internal_Error_Number;
    Output_Files_State files;
    try {
        Start_Run_State(decimal_mode);
        try {
            Run_Analysis(marks);
        } catch (const std::exception& failure) {
            Record_Internal_Failure(failure.what());
        } catch (...) {
            Record_Internal_Failure("an unexpected failure");
        }
        status = End_Run(marks, files);
    } catch (...) {
        Record_Internal_Error({});  // the number alone: writing failed
        status = Internal_Error_Number;
    }
    const int32_t not_written_status = Close_Files_Of_Run(files);
    return not_written_status != 0 ? not_written_status : status;
}
