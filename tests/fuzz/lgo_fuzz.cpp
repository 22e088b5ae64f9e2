// Fuzz target of LGO (libFuzzer, with AddressSanitizer and UndefinedBehaviorSanitizer): every input is run as
// the input data file of one call, in one process, one call after the other, as a front end would.

#include "fuzz/lgo_fuzz.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/lgo.h"
#include "state/buckling_control.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/lrfd_factors.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/run_control.h"
#include "state/stiffness_control.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Input_Name = "input.dat";
constexpr const char* Report_Name = "report.out";
constexpr const char* Plot_Name = "plot.plt";
constexpr const char* Messages_Name = "run.msg";

// Work counts above these are lowered once the input has been read, so that every input runs in a fraction of
// a second and a timeout means a hang, not a long analysis; the examples keep their status.
constexpr int32_t Fuzz_Most_Iterations = 100;
constexpr int32_t Fuzz_Most_Pile_Increments = 50;
constexpr int32_t Fuzz_Most_Load_Cases = 5;
constexpr int32_t Fuzz_Most_Analysis_Steps = 5;

void Lower_Accepted_Work_Counts() {
    auto lower = [](int32_t& count, int32_t most) { count = std::min(count, most); };
    lower(Program_Options.IterationsLimit, Fuzz_Most_Iterations);
    lower(Program_Options.NumberPileIncrements, Fuzz_Most_Pile_Increments);
    lower(Load_Cases.Num_Load_Cases, Fuzz_Most_Load_Cases);
    lower(LRFD_Factors.Num_LRFD_Combinations, Fuzz_Most_Load_Cases);
    lower(Pushover_Control.Num_Pushover_Points, Fuzz_Most_Analysis_Steps);
    lower(Stiffness_Control.Num_Kmatrix_Points, Fuzz_Most_Analysis_Steps);
    lower(Buckling_Control.Num_Buckling_Loads, Fuzz_Most_Analysis_Steps);
}

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "lgo_fuzz: %s\n", what.c_str());
    std::abort();
}

// The working folder's path for its removal at a normal exit (a fault aborts and leaves its files to look at);
// plain characters, which outlive every static object.
char Folder_To_Remove[4096] = {};

void Remove_Work_Folder() {
    std::error_code ignored;
    if (Folder_To_Remove[0] != '\0') fs::remove_all(Folder_To_Remove, ignored);
}

// The private folder of this process, with its NAMES.DAT; made on the first input, under TMPDIR.
const fs::path& Work_Folder() {
    static const fs::path folder = [] {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/lgo-fuzz-XXXXXX";
        if (pattern.size() >= sizeof Folder_To_Remove) Fail("TMPDIR is too long: " + pattern);
        if (!mkdtemp(pattern.data())) Fail("cannot make a working folder from " + pattern);
        pattern.copy(Folder_To_Remove, pattern.size());
        std::atexit(Remove_Work_Folder);
        std::ofstream names(fs::path(pattern) / "NAMES.DAT");
        names << Input_Name << '\n' << Report_Name << '\n' << Plot_Name << '\n' << Messages_Name << '\n';
        if (!names) Fail("cannot write NAMES.DAT in " + pattern);
        Set_After_Input_Test_Hook(Lower_Accepted_Work_Counts);
        return fs::path(pattern);
    }();
    return folder;
}

std::string Read_Output(const char* name) {
    std::ifstream file(Work_Folder() / name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// LGO reads NAMES.DAT in the current folder; the fuzzer's own paths are relative to the folder it started in.
int32_t Run_LGO_In_Work_Folder(int32_t decimal_mode) {
    const int previous = open(".", O_RDONLY | O_DIRECTORY);
    if (previous < 0 || chdir(Work_Folder().c_str()) != 0) Fail("cannot enter the working folder");
    const int32_t status = LGO(LGO_Interface_Number, decimal_mode);
    if (fchdir(previous) != 0) Fail("cannot return to the starting folder");
    close(previous);
    return status;
}

bool Word_Character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A non-finite number as the formatter or the standard library writes it, standing as a word of its own.
bool Holds_Non_Finite_Number(std::string_view text) {
    for (std::string_view word : {"NaN", "Infinity", "nan", "inf"}) {
        for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !Word_Character(text[at - 1])) && (end == text.size() || !Word_Character(text[end])))
                return true;
        }
    }
    return false;
}

// Texts of the input (titles, names) are echoed to the report: an input that holds one of the words itself is
// not checked for them.
bool Input_Names_Non_Finite_Numbers(std::string_view input) {
    std::string lower(input);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower.find("nan") != std::string::npos || lower.find("inf") != std::string::npos;
}

// The title is echoed to the report, and a file without a TITLE block keeps an earlier call's title: its words
// are the user's, not numbers the run computed.
std::string Without_Title_Lines(std::string text) {
    for (int k = 1; k <= Number_Of_Title_Lines; ++k) {
        std::string_view line = Problem_Title.Title_Line(k);
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
        if (line.empty()) continue;
        for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at))
            text.erase(at, line.size());
    }
    return text;
}

bool Is_Known_Status(int32_t status) {
    return status <= 0 || (status > Input_Error_Base && status < Input_Error_Base + 100) ||
           (status > Runtime_Error_Base && status < Runtime_Error_Base + 100) || status == Internal_Error_Number;
}

// A load case reported as solved lies within the pile-head deflection limit.
bool Solved_Case_Beyond_Deflection_Limit() {
    const int32_t cases = std::min(Run_Control.Number_Of_Load_Cases_In_Run, Max_Load_Cases);
    for (int32_t c = 1; c <= cases; ++c)
        if (Load_Case_Results.Case_Completed(c) &&
            !(std::fabs(Load_Case_Results.Case_Top_Deflection(c)) <= Program_Options.MaxDeflectionLimit))
            return true;
    return false;
}

void Check_Run(int32_t status, std::string_view input) {
    if (!Is_Known_Status(status)) Fail("LGO returned the unknown status " + std::to_string(status));
    const std::string report = Read_Output(Report_Name);
    if (status == Internal_Error_Number && report.find("is not available in this build") == std::string::npos)
        Fail("an internal error that is not a missing analysis");
    const bool success_or_warning = status <= 0 && status != Unsolved_Load_Case_Status;
    if (success_or_warning && !Input_Names_Non_Finite_Numbers(input) &&
        (Holds_Non_Finite_Number(Without_Title_Lines(report)) ||
         Holds_Non_Finite_Number(Without_Title_Lines(Read_Output(Plot_Name)))))
        Fail("status " + std::to_string(status) + " with a number that is not finite in the report or plot output");
    if (success_or_warning && Solved_Case_Beyond_Deflection_Limit())
        Fail("status " + std::to_string(status) + " with a solved load case beyond the deflection limit");
}

}  // namespace

int32_t Run_Fuzz_Input(const uint8_t* data, std::size_t size) {
    const int32_t decimal_mode = size > 0 && (data[0] & 1) ? Decimal_Comma_Mode : 1;
    const std::string_view input =
        size > 0 ? std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1) : std::string_view();
    {
        std::ofstream file(Work_Folder() / Input_Name, std::ios::binary | std::ios::trunc);
        file.write(input.data(), static_cast<std::streamsize>(input.size()));
        if (!file) Fail("cannot write the input data file");
    }
    const int32_t status = Run_LGO_In_Work_Folder(decimal_mode);
    Check_Run(status, input);
    return status;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    Run_Fuzz_Input(data, size);
    return 0;
}
