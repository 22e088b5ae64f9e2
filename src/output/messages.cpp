#include "output/messages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <vector>

#include "base/engine_variables.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/run_control.h"
#include "state/warning_log.h"

namespace {

struct Warning_Text_Entry {
    int code;  // absolute value of the warning code
    std::vector<std::string_view> lines;
};

// The text printed once per summary for each warning code that has one.
const Warning_Text_Entry Warning_Texts[] = {
    {302, {"", "**** Warning ****", "", "An unreasonable value was input for friction angle has been specified", "for a soil layer defined using the sand criteria. The input value is", "either smaller than 20 degrees or higher than 48 degrees. The input", "data should be checked for correctness.", ""}},
    {303, {"**** Warning ****", "", "An unreasonable value was input for friction angle has been specified for a", "soil layer defined using the API sand criteria. The input value is either", "smaller than 20 degrees or higher than 48 degrees. The input data should", "be checked for correctness.", ""}},
    {305, {"***** Warning *****", "", "Too many values were calculated for moment-curvature.", "This may indicate that the pile is too weak or is under-reinforced, ", "where all reinforcing steel has yielded. Please examine your input ", "data and increase the amount of steel reinforcement if necessary."}},
    {308, {"", "**** Warning ****", "", "This warning is for an input value for uniaxial compressive strength that ", "has been specified for a soil defined using the vuggy limestone criteria.", "The input value is outside of the range of 1,000 to 2,500 psi ", "(6,895 to 17,237 kPa) which were used in actual field tests", "on which this theory is based. Higher or lower values may be applicable", "but the user is warned about the theoretical and testing limitations.", ""}},
    {316, {"***** Warning *****", "", "The input value for k_rm used by the weak rock criteria is smaller than ", "0.00005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {317, {"**** Warning - Possible Input Data Error ****", "", "The input value for k_rm used by the weak rock criteria is greater than ", "0.0005. This value is outside the recommended range of 0.00005 to 0.0005.", "Please check your input data for accuracy.", ""}},
    {330, {"WARNING:  The ratio of rock mass modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {331, {"WARNING:  The ratio of intact rock modulus to uniaxial compressive strength ", "          for massive rock appears to be outside the usual range of values. ", ""}},
    {354, {"**** Warning - Possible Modelling Error ****", "", "The depth of this liquefied sand layer is deeper than the recommended depth ", "limit of 6 meters for using the p-y criteria for liquefied sand.", "Please consult the Ramlo Technical Manual for additional background ", "information regarding limitations on the use of the liquefied sand criteria.", ""}},
    {355, {"", "**** Warning - Possible Design Error ****", "", "Maximum moment capacity was reached at maximum compressive strains that are", "smaller than 0.003. This usually indicates that the pile section is under-", "reinforced. The user should carefully examine the moment-curve results to", "determine if additional reinforcement or higher prestressing force is needed", "to achieve the necessary moment capacity.", ""}},
    {356, {"WARNING:  The maximum compression loading specified for the pile buckling ", "          analysis exceeds the structural capacity of the pile. The maximum ", "          compression loading has been reduced to the axial compression ", "          capacity of the pile.", ""}},
    {400, {"", "**** Warning - Failure for One or More LRFD Load Cases ****", "", "This warning message is provided to alert the user that one or more of ", "LRFD load cases has overloaded the moment capacity of the pile."}},
    {3020, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3030, {"**** Warning ****", "", "The input value for friction angle is either smaller than 29 degrees or", "higher than 41 degrees and no value of k has been specified for a soil layer ", "defined using the API sand criteria. Program will assume an internal default value, ", "for k, but the friction angle is outside the range of data available. ", "Please check your input data for correctness.", ""}},
    {3041, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 1250 psf. ", "Please check your input data for correctness.", ""}},
    {3042, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a soil", "defined using the soft clay criteria. The input value is greater than 59.85 kPa. ", "Please check your input data for correctness.", ""}},
    {3051, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3052, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for", "correctness.", ""}},
    {3053, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay with free water criteria. The input value is ", "less than 23.94kPa. Please check your input data for correctness.", ""}},
    {3054, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay with free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3061, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer. ", "defined using the stiff clay without free water criteria. The input value is ", "less than 500 psf. Please check your input data for correctness.", ""}},
    {3062, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 8000 psf. Please check your input data for correctness.", ""}},
    {3063, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "less than 23.94 kPa. Please check your input data for correctness.", ""}},
    {3064, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria. The input value is ", "greater than 383.04 kPa. Please check your input data for correctness.", ""}},
    {3071, {"", "**** Warning ****", "", "An unreasonable input value for compressive strength has been specified", "for a soil defined using the weak rock criteria. The input value is less ", "than 100 psi. Please check your input data for correctness.", ""}},
    {3072, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 500 psi. Please check your input data for correctness.", ""}},
    {3073, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been ", "specified for a soil defined using the weak rock criteria. The input value", "is less than 689.5 kPa. Please check your input data for correctness.", ""}},
    {3074, {"", "**** Warning ****", "", "An unreasonable input value for unconfined compressive strength has been", "specified for a soil defined using the weak rock criteria. The input value", "is greater than 3447.5 kPa. Please check your input data for correctness.", ""}},
    {3261, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 500 psf.", "Please check your input data for correctness.", ""}},
    {3262, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 8,000 psf.", "Please check your input data for correctness.", ""}},
    {3263, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is less than 23.94 kPa.", "Please check your input data for correctness.", ""}},
    {3264, {"", "**** Warning ****", "", "An unreasonable input value for shear strength has been specified for a layer.", "defined using the stiff clay without free water criteria using k.", "The input value is greater than 383.04 kPa.", "Please check your input data for correctness.", ""}},
};
constexpr int Number_Of_Warning_Texts = static_cast<int>(sizeof(Warning_Texts) / sizeof(Warning_Texts[0]));
static_assert(Number_Of_Warning_Texts <= Warning_Text_Slots);

// Position (1-based) of a code's text in the table, 0 when it has none.
int Warning_Text_Index(int code) {
    for (int i = 0; i < Number_Of_Warning_Texts; ++i)
        if (Warning_Texts[i].code == code) return i + 1;
    return 0;
}

int Count_Warning_Codes() {
    int kinds = 0;
    for (int i = 1; i <= Max_Warning_Code; ++i)
        if (Warning_Log.Warning_Count(i) != 0) ++kinds;
    return kinds;
}

}  // namespace

std::string Error_Stop_Code(std::string_view family, int number) {
    std::string digits = std::to_string(number);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return std::string(family) + digits;
}

std::string Error_Title_Text(Error_Family family, int number, Error_Title title) {
    if (family == Error_Family::Internal) return "**** Internal Error ****";
    const std::string n = std::to_string(number);
    const std::string name = family == Error_Family::Input ? "Input Data Error No. " : "Runtime Error No. ";
    switch (title) {
        case Error_Title::Wide: return "***** " + name + n + " *****";
        case Error_Title::Short: return "***** Input Error No. " + n + " *****";
        case Error_Title::Non_Fatal: return "**** " + name + n + " (This error is non-fatal) ****";
        case Error_Title::Indented_Wide: return " ***** " + name + n + " *****";
        case Error_Title::Boxed: return "  ****  " + name + n + "  ****  ";
        case Error_Title::Period_After_Number: return "**** " + name.substr(0, name.size() - 2) + " " + n + ". ****";
        case Error_Title::Upper_Case: {
            std::string text = "**** " + name + n + " ****";
            for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return text;
        }
        case Error_Title::Standard:
        default: return "**** " + name + n + " ****";
    }
}

void Write_Error_Block(Error_Family family, int number, const Error_Body& body, Error_Form form) {
    const std::string title = Error_Title_Text(family, number, form.title);
    auto write = [&](Text_Output& file) {
        file.Blank_Lines(form.blank_lines);
        if (form.title == Error_Title::None) {
        } else if (form.title == Error_Title::Boxed) {
            const std::string rule(36, '-');
            Write_Lines(file, {rule, title, rule});
        } else {
            file.Line(title);
        }
        body(file);
    };
    if (form.files == Error_Files::Report_And_Messages || form.files == Error_Files::Report) write(Report_File);
    if (form.files == Error_Files::Report_And_Messages || form.files == Error_Files::Messages) write(Run_Message_File);
}

namespace {

Error_Body Same_Lines(Error_Lines lines) {
    return [lines](Text_Output& file) { Write_Lines(file, lines); };
}

// A list without lines writes no block at all.
Error_Form Form_For(Error_Lines lines, Error_Form form) {
    if (lines.size() == 0) form.files = Error_Files::None;
    return form;
}

void Record(Error_Family family, int number, bool record_code) {
    const bool input = family == Error_Family::Input;
    const int32_t error = family == Error_Family::Internal ? Internal_Error_Number
                          : input                          ? Input_Error_Base + number
                                                           : Runtime_Error_Base + number;
    if (input && record_code) {
        Write_Lines(Report_File, {"", ""});
        Report_File.Line("Ramlo ended prematurely due to input error number " + Error_Stop_Code("INP", number));
    }
    Run_Control.Error_Number = error;
}

}  // namespace

void Record_Input_Error(int number, Error_Lines lines, Error_Form form) {
    Record_Input_Error(number, Same_Lines(lines), Form_For(lines, form));
}

void Record_Input_Error(int number, const Error_Body& body, Error_Form form) {
    Write_Error_Block(Error_Family::Input, number, body, form);
    Record(Error_Family::Input, number, form.record_code);
}

void Record_Runtime_Error(int number, Error_Lines lines, Error_Form form) {
    Record_Runtime_Error(number, Same_Lines(lines), Form_For(lines, form));
}

void Record_Runtime_Error(int number, const Error_Body& body, Error_Form form) {
    Write_Error_Block(Error_Family::Runtime, number, body, form);
    Record(Error_Family::Runtime, number, form.record_code);
}

void Record_Internal_Error(Error_Lines lines, Error_Form form) {
    Write_Error_Block(Error_Family::Internal, 0, Same_Lines(lines), Form_For(lines, form));
    Record(Error_Family::Internal, 0, form.record_code);
}

void Record_Internal_Error(const Error_Body& body, Error_Form form) {
    Write_Error_Block(Error_Family::Internal, 0, body, form);
    Record(Error_Family::Internal, 0, form.record_code);
}

void Record_Internal_Failure(std::string_view problem) {
    Record_Internal_Error({"", "Problem:  " + std::string(problem),
                           "Solution: Please report this problem together with the input data file.", ""},
                          {.blank_lines = 2});
}

void Clear_Run_Error() { Run_Control.Error_Number = 0; }

namespace {
Warning_Recording* Current_Warning_Recording = nullptr;
[[maybe_unused]] const bool Messages_Variables_Named =
    Name_Engine_Variable("Current_Warning_Recording", Current_Warning_Recording);
}  // namespace

Warning_Recording::Warning_Recording(Warning_Counting counting)
    : outer_(Current_Warning_Recording), counting_(counting) {
    Current_Warning_Recording = this;
}
Warning_Recording::~Warning_Recording() { Current_Warning_Recording = outer_; }

void Record_Warning(int32_t code) {
    if (Current_Warning_Recording) {
        Current_Warning_Recording->Keep(code);
        if (!Current_Warning_Recording->Counts()) return;
    }
    const int index = std::abs(code);
    if (index < 1 || index > Max_Warning_Code) return;  // outside the log: a caller's defect, never a write
    int32_t& count = Warning_Log.Warning_Count(index);
    if (count < Max_Warning_Count) {
        ++count;
        Warning_Log.Warning_Kinds = count;
        Warning_Log.Warning_List(count) = code;
    } else {
        Warning_Log.Warning_Kinds = Max_Warning_Count;
    }
}

void Record_Warnings_Again(const std::vector<int32_t>& codes, int times) {
    const auto capped = [](int32_t code) {
        const int index = std::abs(code);
        return index < 1 || index > Max_Warning_Code || Warning_Log.Warning_Count(index) >= Max_Warning_Count;
    };
    for (int repetition = 1; repetition <= times; ++repetition) {
        // Once every count has reached its limit, one more repetition leaves the log as all later ones would.
        const bool last = std::all_of(codes.begin(), codes.end(), capped);
        for (const int32_t code : codes) Record_Warning(code);
        if (last) return;
    }
}

void Write_Warning_Summary() {
    Warning_Log.Warning_Kinds = Count_Warning_Codes();
    if (Warning_Log.Warning_Kinds == 0) {
        Write_Lines(Report_File, {"", "", "No error or warning messages were generated by this analysis.", ""});
        return;
    }
    Write_Section_Heading("Summary of Warning Messages");
    for (int i = 1; i <= Max_Warning_Code; ++i) {
        const int32_t count = Warning_Log.Warning_Count(i);
        if (count == 0) continue;
        Report_File.Line("The following warning was reported " + std::to_string(count) + " times");
        Report_File.End_Line();
        const int text = Warning_Text_Index(i);
        if (text == 0 || Warning_Log.Warning_Text_Printed(text)) continue;
        for (std::string_view line : Warning_Texts[text - 1].lines) Report_File.Line(line);
        Warning_Log.Warning_Text_Printed(text) = true;
    }
}

int32_t Warning_Status() {
    int kinds = 0;
    int32_t single_code = 0;
    for (int i = 1; i <= Max_Warning_Code; ++i) {
        if (Warning_Log.Warning_Count(i) == 0) continue;
        ++kinds;
        single_code = -i;
    }
    if (kinds == 0) return 0;
    return kinds == 1 ? single_code : -300;
}

void Write_Error_Ending_Line(int32_t error_number, Text_Output& file) {
    const bool input_error = error_number >= 100 && error_number <= 199;
    const bool runtime_error = error_number >= 200 && error_number <= 299;
    if (!input_error && !runtime_error) return;
    const std::string line = std::string(input_error ? "The analysis ended due to input error No. "
                                                     : "The analysis ended due to runtime error No. ") +
                             std::to_string(error_number - (input_error ? Input_Error_Base : Runtime_Error_Base)) +
                             ".";
    Write_Lines(file, {"", line, ""});
}

void Write_Error_Ending_Line(int32_t error_number) {
    Write_Error_Ending_Line(error_number, Run_Message_File);
    Write_Error_Ending_Line(error_number, Report_File);
}

void Write_Lines(Text_Output& file, std::initializer_list<std::string_view> lines) {
    for (std::string_view line : lines) file.Line(line);
}
