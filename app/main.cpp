// ramlo: runs one analysis the way the front end does. It writes "NAMES.DAT" in the input file's folder,
// naming the input file and the report (.out), plot (.plt) and runtime message (.msg) files beside it, calls
// LGO there and prints the status and the paths of the three output files.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

extern "C" int32_t LGO(int32_t interface_number, int32_t decimal_mode);

namespace {

constexpr std::size_t Max_Name_Length = 256;
constexpr int32_t Interface_Number = 11001;

int Usage() {
    std::cerr << "usage: ramlo [--comma] INPUT\n"
                 "  Runs the analysis of the input data file INPUT and writes INPUT's report (.out), plot output\n"
                 "  (.plt) and runtime messages (.msg) beside it. --comma writes decimal commas in the report.\n";
    return 2;
}

std::string Status_Meaning(int32_t status) {
    if (status == 0) return "the analysis ended normally";
    if (status == -500) return "one or more load cases have no solution";
    if (status == -300) return "the analysis ended with warnings of more than one kind";
    if (status < 0) return "the analysis ended with warning " + std::to_string(status);
    if (status == 99) return "wrong interface number";
    if (status == 999) return "internal error";
    if (status >= 100 && status <= 199) return "input data error " + std::to_string(status - 100);
    if (status >= 200 && status <= 299) return "runtime error " + std::to_string(status - 200);
    return "error " + std::to_string(status);
}

}  // namespace

int main(int argc, char** argv) {
    int32_t decimal_mode = 1;
    std::string input;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--comma") decimal_mode = 2;
        else if (argument == "--help" || argument == "-h") return Usage(), 0;
        else if (input.empty()) input = argument;
        else return Usage();
    }
    if (input.empty()) return Usage();

    namespace fs = std::filesystem;
    const fs::path input_path = fs::absolute(input).lexically_normal();
    fs::path base = input_path;
    base.replace_extension();
    const fs::path report = base.string() + ".out";
    const fs::path plot = base.string() + ".plt";
    const fs::path messages = base.string() + ".msg";
    for (const fs::path& path : {input_path, report, plot, messages}) {
        if (path.string().size() > Max_Name_Length) {
            std::cerr << "ramlo: the path " << path.string() << " is longer than " << Max_Name_Length
                      << " characters, which the control file cannot hold; move the input file to a shorter path\n";
            return 2;
        }
    }
    if (!fs::is_regular_file(input_path)) {
        std::cerr << "ramlo: warning: " << input_path.string() << " is not a readable file\n";
    }

    const fs::path folder = input_path.parent_path();
    {
        std::ofstream names(folder / "NAMES.DAT");
        if (!names) {
            std::cerr << "ramlo: cannot write " << (folder / "NAMES.DAT").string() << "\n";
            return 2;
        }
        names << input_path.string() << '\n' << report.string() << '\n' << plot.string() << '\n'
              << messages.string() << '\n';
    }
    if (chdir(folder.c_str()) != 0) {
        std::cerr << "ramlo: cannot change to the folder " << folder.string() << "\n";
        return 2;
    }

    const int32_t status = LGO(Interface_Number, decimal_mode);
    std::cout << "Status: " << status << " (" << Status_Meaning(status) << ")\n"
              << "Report:           " << report.string() << '\n'
              << "Plot output:      " << plot.string() << '\n'
              << "Runtime messages: " << messages.string() << '\n';
    if (status == 0 || (status < 0 && status != -500)) return 0;
    return status == -500 ? 1 : 2;
}
