// ramlo: runs one analysis the way the front end does. It writes "NAMES.DAT" in the input file's folder,
// naming the input file and the report (.out), plot (.plt) and runtime message (.msg) files beside it, calls
// LGO there and prints the status and the paths of the output files that the run wrote.
// A usage error (a wrong argument, or an input path that cannot be run) writes no file at all.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "ramlo.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Max_Name_Length = 256;
constexpr int Usage_Error_Exit_Code = 2;
constexpr const char* Control_File_Name = "NAMES.DAT";

constexpr const char* Usage_Text =
    "usage: ramlo [--comma] INPUT\n"
    "  Runs the analysis of the input data file INPUT and writes INPUT's report (.out), plot output\n"
    "  (.plt) and runtime messages (.msg) beside it. --comma writes decimal commas in the report.\n";

// Says what was wrong, then how the command is used.
int Usage_Error(const std::string& problem) {
    std::cerr << "ramlo: " << problem << "\n" << Usage_Text;
    return Usage_Error_Exit_Code;
}

// Says why the input cannot be run.
int Refuse_Input(const std::string& problem) {
    std::cerr << "ramlo: " << problem << "\n";
    return Usage_Error_Exit_Code;
}

// A path as the user can read it: in quotes, with control characters written as escapes.
std::string Shown(const std::string& path) {
    std::string shown = "\"";
    for (const unsigned char c : path) {
        if (c == '\n') shown += "\\n";
        else if (c == '\r') shown += "\\r";
        else if (c == '\t') shown += "\\t";
        else if (c < 0x20 || c == 0x7f) {
            char escape[5];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            shown += escape;
        } else shown.push_back(static_cast<char>(c));
    }
    return shown + "\"";
}

// Why NAMES.DAT cannot carry this path faithfully, if it cannot: it holds one name a line, at most 256
// characters, and the engine drops the blanks, tabs and carriage returns that end a line.
std::optional<std::string> Control_File_Problem(const std::string& path) {
    for (const unsigned char c : path) {
        if (c < 0x20 || c == 0x7f) return "holds a line break or another control character";
    }
    if (!path.empty() && path.back() == ' ') return "ends in a blank, which the control file cannot keep";
    if (path.size() > Max_Name_Length) {
        return "is longer than " + std::to_string(Max_Name_Length) +
               " characters, which the control file cannot hold; move the input file to a shorter path";
    }
    return std::nullopt;
}

std::string Status_Meaning(int32_t status) {
    if (status == Normal_End_Status) return "the analysis ended normally";
    if (status == Unsolved_Load_Case_Status) return "one or more load cases have no solution";
    if (status == Several_Warnings_Status) return "the analysis ended with warnings of more than one kind";
    if (status < 0) return "the analysis ended with warning " + std::to_string(status);
    if (status == Wrong_Interface_Status) return "wrong interface number";
    if (status == Internal_Error_Status) return "internal error";
    if (status >= First_Input_Error_Status && status <= Last_Input_Error_Status)
        return "input data error " + std::to_string(status - First_Input_Error_Status + 1);
    if (status >= First_Runtime_Error_Status && status <= Last_Runtime_Error_Status)
        return "runtime error " + std::to_string(status - First_Runtime_Error_Status + 1);
    return "error " + std::to_string(status);
}

struct Output_File {
    const char* label;
    fs::path path;
    bool emptied = false;
};

// Empties the output file before the run, as the run itself will: the run replaces every file it can, so
// what is in the file afterwards is this run's. False when the file cannot be written, and so will not be
// replaced either.
bool Empty_Output(const fs::path& path) { return static_cast<bool>(std::ofstream(path, std::ios::trunc)); }

// The line of an output file: its path when this run wrote it. A file that could not be replaced is not
// pointed at, since an earlier run's file there would describe another analysis.
std::string Output_Line(const Output_File& output) {
    std::error_code error;
    if (output.emptied && fs::exists(output.path, error)) return output.path.string();
    if (fs::is_regular_file(output.path, error))
        return "not written; the file " + output.path.string() + " is left from an earlier run";
    return "not written";
}

}  // namespace

int main(int argc, char** argv) {
    int32_t decimal_mode = Decimal_Point_Mode;
    std::optional<std::string> input;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--comma") {
            decimal_mode = Decimal_Comma_Mode;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << Usage_Text;
            return 0;
        } else if (argument.starts_with('-')) {
            return Usage_Error("unknown option " + Shown(argument) +
                               " (to run a file whose name begins with '-', write ./" + argument + ")");
        } else if (input) {
            return Usage_Error("one input file is run at a time; got " + Shown(*input) + " and " + Shown(argument));
        } else {
            input = argument;
        }
    }
    if (!input) return Usage_Error("no input file given");
    if (input->empty()) return Usage_Error("the input file name is empty");

    std::error_code error;
    const fs::path input_path = fs::absolute(*input, error).lexically_normal();
    if (error) return Refuse_Input("the path " + Shown(*input) + " cannot be resolved: " + error.message());
    fs::path base = input_path;
    base.replace_extension();
    const fs::path folder = input_path.parent_path();
    const fs::path control_file = folder / Control_File_Name;
    Output_File outputs[3] = {{"Report:          ", base.string() + ".out"},
                              {"Plot output:     ", base.string() + ".plt"},
                              {"Runtime messages:", base.string() + ".msg"}};

    for (const fs::path& path : {input_path, outputs[0].path, outputs[1].path, outputs[2].path}) {
        if (const auto problem = Control_File_Problem(path.string())) {
            return Refuse_Input("the path " + Shown(path.string()) + " " + *problem);
        }
    }
    const fs::file_status input_status = fs::status(input_path, error);
    if (!fs::exists(input_status)) {
        return Refuse_Input("the input file " + Shown(input_path.string()) + " does not exist");
    }
    if (fs::is_directory(input_status)) {
        return Refuse_Input(Shown(input_path.string()) + " is a folder, not an input data file");
    }
    if (!fs::is_regular_file(input_status)) {
        return Refuse_Input(Shown(input_path.string()) + " is not a regular file");
    }
    if (!std::ifstream(input_path)) {
        return Refuse_Input("the input file " + Shown(input_path.string()) + " cannot be read");
    }
    if (fs::equivalent(control_file, input_path, error)) {
        return Refuse_Input("the input file cannot be named " + std::string(Control_File_Name) +
                            ": the command writes its control file of that name beside the input");
    }
    for (const Output_File& output : outputs) {
        if (fs::equivalent(output.path, input_path, error)) {
            return Refuse_Input("the output file " + Shown(output.path.string()) +
                                " would replace the input file; rename the input file");
        }
    }

    {
        std::ofstream names(control_file);
        if (!names) {
            std::cerr << "ramlo: cannot write " << control_file.string() << "\n";
            return Usage_Error_Exit_Code;
        }
        names << input_path.string() << '\n';
        for (const Output_File& output : outputs) names << output.path.string() << '\n';
    }
    if (chdir(folder.c_str()) != 0) {
        std::cerr << "ramlo: cannot change to the folder " << folder.string() << "\n";
        return Usage_Error_Exit_Code;
    }
    for (Output_File& output : outputs) output.emptied = Empty_Output(output.path);

    const int32_t status = LGO(LGO_Interface_Number, decimal_mode);
    std::cout << "Status: " << status << " (" << Status_Meaning(status) << ")\n";
    for (const Output_File& output : outputs) std::cout << output.label << ' ' << Output_Line(output) << '\n';
    if (status == Normal_End_Status || (status < 0 && status != Unsolved_Load_Case_Status)) return 0;
    return status == Unsolved_Load_Case_Status ? 1 : 2;
}
