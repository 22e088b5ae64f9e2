// ramlo: runs one analysis the way the front end does. It writes "NAMES.DAT" in the input file's folder,
// naming the input file and the report (.out), plot (.plt) and runtime message (.msg) files beside it, calls
// LGO there and prints the status and the paths of the output files that the run wrote.
// A usage error (a wrong argument, or an input path that cannot be run) writes no file at all.
// Runs started at once in one folder take turns: each holds a lock on the folder's NAMES.DAT from writing it
// until it has printed its status, so that no run reads another's control file or reports on its outputs.

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "ramlo.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t Max_Name_Length = 256;
constexpr int Usage_Error_Exit_Code = 2;
constexpr const char* Control_File_Name = "NAMES.DAT";

constexpr const char* Usage_Text =
    "usage: ramlo [--comma] INPUT\n"
    "       ramlo --version\n"
    "  Runs the analysis of the input data file INPUT and writes INPUT's report (.out), plot output\n"
    "  (.plt) and runtime messages (.msg) beside it. Runs started at once in one folder take turns.\n"
    "  --comma    writes the numbers of the report and the message file with decimal commas; the few\n"
    "             that the report writes within a sentence or a fixed column (the depth of the lowest\n"
    "             layer below the pile tip, the largest head deflection and rotation, the LRFD resistance\n"
    "             factors) and the plot output keep decimal points.\n"
    "  --version  prints the version that the report prints.\n"
    "  The guide to the input file is docs/input-format.md in Ramlo's source tree; the records of the\n"
    "  plot output are listed in docs/plot-file.md.\n"
    "  Exit codes:\n"
    "    0  the analysis ended normally, or with warnings\n"
    "    1  one or more load cases have no solution\n"
    "    2  an input data error, a runtime error or an internal error (the printed status says\n"
    "       which; an output file that could not be written completely is one), or an argument\n"
    "       that cannot be run\n";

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
    if (status == Report_Not_Written_Status || status == Plot_Not_Written_Status ||
        status == Messages_Not_Written_Status)
        return "runtime error " + std::to_string(status - First_Runtime_Error_Status + 1) +
               ": an output file could not be written completely";
    if (status >= First_Runtime_Error_Status && status <= Last_Runtime_Error_Status)
        return "runtime error " + std::to_string(status - First_Runtime_Error_Status + 1);
    return "error " + std::to_string(status);
}

// The command's exit code for a run status: 0 for a normal end or warnings, 1 when a load case has no
// solution, 2 for an error.
int Exit_Code(int32_t status) {
    if (status == Normal_End_Status || (status < 0 && status != Unsolved_Load_Case_Status)) return 0;
    return status == Unsolved_Load_Case_Status ? 1 : 2;
}

struct Output_File {
    const char* label;
    fs::path path;
    int32_t not_written_status = 0;  // the run status that says this file could not be written completely
    bool emptied = false;
};

// What the command runs: the input, its folder and the files the run writes.
struct Run_Files {
    fs::path input;
    fs::path folder;
    fs::path control_file;
    Output_File outputs[3];
};

struct Command_Line {
    int32_t decimal_mode = Decimal_Point_Mode;
    std::string input;
};

// ---------------------------------------------------------------------------------------------------------
// The steps of a run

// Reads the arguments; the exit code when the command ends with them (help, version or a usage error).
std::optional<int> Parse_Arguments(int argc, char** argv, Command_Line& command) {
    bool input_given = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--comma") {
            command.decimal_mode = Decimal_Comma_Mode;
        } else if (argument == "--help" || argument == "-h") {
            std::cout << Usage_Text;
            return 0;
        } else if (argument == "--version") {
            std::cout << "Ramlo, Version " << Ramlo_Version << "\n";
            return 0;
        } else if (argument.starts_with('-')) {
            return Usage_Error("unknown option " + Shown(argument) +
                               " (to run a file whose name begins with '-', write ./" + argument + ")");
        } else if (input_given) {
            return Usage_Error("one input file is run at a time; got " + Shown(command.input) + " and " +
                               Shown(argument));
        } else {
            command.input = argument;
            input_given = true;
        }
    }
    if (!input_given) return Usage_Error("no input file given");
    if (command.input.empty()) return Usage_Error("the input file name is empty");
    return std::nullopt;
}

// Finds the files of the run and checks that the input can be run; the exit code when it cannot.
std::optional<int> Check_Input(const std::string& input, Run_Files& files) {
    std::error_code error;
    const fs::path input_path = fs::absolute(input, error).lexically_normal();
    if (error) return Refuse_Input("the path " + Shown(input) + " cannot be resolved: " + error.message());
    fs::path base = input_path;
    base.replace_extension();
    files.input = input_path;
    files.folder = input_path.parent_path();
    files.control_file = files.folder / Control_File_Name;
    files.outputs[0] = {"Report:          ", base.string() + ".out", Report_Not_Written_Status};
    files.outputs[1] = {"Plot output:     ", base.string() + ".plt", Plot_Not_Written_Status};
    files.outputs[2] = {"Runtime messages:", base.string() + ".msg", Messages_Not_Written_Status};

    for (const fs::path& path : {input_path, files.outputs[0].path, files.outputs[1].path, files.outputs[2].path}) {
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
    if (fs::equivalent(files.control_file, input_path, error)) {
        return Refuse_Input("the input file cannot be named " + std::string(Control_File_Name) +
                            ": the command writes its control file of that name beside the input");
    }
    for (const Output_File& output : files.outputs) {
        if (fs::equivalent(output.path, input_path, error)) {
            return Refuse_Input("the output file " + Shown(output.path.string()) +
                                " would replace the input file; rename the input file");
        }
    }
    return std::nullopt;
}

// The folder's control file, held locked while it lives: a run started meanwhile in the same folder waits
// until this one has ended before it writes the file.
class Control_File_Lock {
public:
    Control_File_Lock() = default;
    Control_File_Lock(const Control_File_Lock&) = delete;
    Control_File_Lock& operator=(const Control_File_Lock&) = delete;
    ~Control_File_Lock() {
        if (descriptor_ >= 0) close(descriptor_);
    }

    // Opens the file and waits for its lock; false (with the reason in errno) when it cannot.
    bool Acquire(const fs::path& path, const fs::path& folder) {
        descriptor_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor_ < 0) return false;
        if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK) return false;
        std::cerr << "ramlo: another run is using the folder " << folder.string() << "; waiting for it to end\n";
        while (flock(descriptor_, LOCK_EX) != 0) {
            if (errno != EINTR) return false;
        }
        return true;
    }

    // Replaces the file's contents with `text`.
    bool Replace_Contents(std::string_view text) {
        if (ftruncate(descriptor_, 0) != 0 || lseek(descriptor_, 0, SEEK_SET) != 0) return false;
        while (!text.empty()) {
            const ssize_t written = write(descriptor_, text.data(), text.size());
            if (written < 0 && errno == EINTR) continue;
            if (written <= 0) return false;
            text.remove_prefix(static_cast<std::size_t>(written));
        }
        return true;
    }

private:
    int descriptor_ = -1;
};

// Writes NAMES.DAT, one name a line: the input, then the report, plot and message files.
bool Write_Control_File(Control_File_Lock& lock, const Run_Files& files) {
    std::string names = files.input.string() + '\n';
    for (const Output_File& output : files.outputs) names += output.path.string() + '\n';
    return lock.Replace_Contents(names);
}

// Empties the output file before the run, as the run itself will: the run replaces every file it can, so
// what is in the file afterwards is this run's. False when the file cannot be written, and so will not be
// replaced either.
bool Empty_Output(const fs::path& path) { return static_cast<bool>(std::ofstream(path, std::ios::trunc)); }

// The run reads NAMES.DAT from the folder it works in.
bool Enter_Folder(const fs::path& folder) {
    if (chdir(folder.c_str()) == 0) return true;
    std::cerr << "ramlo: cannot change to the folder " << folder.string() << "\n";
    return false;
}

int32_t Run_Analysis(Run_Files& files, int32_t decimal_mode) {
    for (Output_File& output : files.outputs) output.emptied = Empty_Output(output.path);
    return LGO(LGO_Interface_Number, decimal_mode);
}

// The line of an output file: its path when this run wrote it. A file that could not be replaced is not
// pointed at, since an earlier run's file there would describe another analysis, nor is one that the run
// could not write completely (a full disk), which holds no complete result.
std::string Output_Line(const Output_File& output, int32_t status) {
    std::error_code error;
    if (status == output.not_written_status)
        return "not written completely; the file " + output.path.string() + " is empty or cut short";
    if (output.emptied && fs::exists(output.path, error)) return output.path.string();
    if (fs::is_regular_file(output.path, error))
        return "not written; the file " + output.path.string() + " is left from an earlier run";
    return "not written";
}

void Print_Result(int32_t status, const Run_Files& files) {
    std::cout << "Status: " << status << " (" << Status_Meaning(status) << ")\n";
    for (const Output_File& output : files.outputs)
        std::cout << output.label << ' ' << Output_Line(output, status) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    Command_Line command;
    if (const auto exit_code = Parse_Arguments(argc, argv, command)) return *exit_code;
    Run_Files files;
    if (const auto exit_code = Check_Input(command.input, files)) return *exit_code;

    // Held until the status is printed.
    Control_File_Lock lock;
    if (!lock.Acquire(files.control_file, files.folder) || !Write_Control_File(lock, files)) {
        std::cerr << "ramlo: cannot write " << files.control_file.string() << ": " << std::strerror(errno) << "\n";
        return Usage_Error_Exit_Code;
    }
    if (!Enter_Folder(files.folder)) return Usage_Error_Exit_Code;
    const int32_t status = Run_Analysis(files, command.decimal_mode);
    Print_Result(status, files);
    return Exit_Code(status);
}
