// Repeated calls of LGO in one process, as a front end makes them. For inputs a and b, the call of b that
// follows a call of a must give b's status and b's report, plot output and runtime messages byte for byte as
// b alone in a fresh process does, except the report's date and time line and the run-time lines.
//
// usage: lgo_calls SCRATCH_FOLDER [--point DIR] [--comma DIR] [--fuzz DIR]...
//   --point DIR, --comma DIR  every *.inp file under DIR, run with decimal points or decimal commas
//   --fuzz DIR                every file in DIR in the fuzz target's form: the first byte chooses the mark
//                             (odd: comma), the rest is the input data file
// Every ordered pair of the inputs runs (a = b included) when there are at most Most_Inputs_For_All_Pairs of
// them, else a fixed sample of pairs. Exits with 1 when any call differs from the fresh run of its input.
//
// With --golden DIR the fresh runs of the --point and --comma inputs must also equal the outputs recorded in DIR,
// one folder per input (its path below the parent of the input folder, then "points" or "commas"): a change
// that moves any number of any example or end-to-end case is seen. --record-golden DIR writes them instead;
// run it only for a change that is meant to alter the outputs, and review the difference.

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int32_t LGO(int32_t interface_number, int32_t decimal_mode);

namespace {

namespace fs = std::filesystem;

constexpr int32_t Interface_Number = 11001;
constexpr int32_t Point_Mode = 1;
constexpr int32_t Comma_Mode = 2;
constexpr std::size_t Most_Inputs_For_All_Pairs = 30;
constexpr std::size_t Sampled_Pairs = Most_Inputs_For_All_Pairs * Most_Inputs_For_All_Pairs;
constexpr const char* Output_Names[] = {"report.out", "plot.plt", "run.msg"};

struct Input {
    std::string label;
    std::string golden_key;  // where its recorded outputs lie below the golden folder; empty: none are kept
    int32_t mode = Point_Mode;
    std::string text;
};

// What one call leaves: its status and its three files, masked.
struct Outcome {
    int32_t status = 0;
    std::vector<std::string> files;
};

std::string Read_File(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void Write_File(const fs::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
}

bool Starts_With(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

// The lines that hold the clock: the report's date and time, the run times of the runtime message file.
std::string Masked(const std::string& text) {
    std::istringstream lines(text);
    std::string masked;
    for (std::string line; std::getline(lines, line);) {
        if (line.find("Date:  ") != std::string::npos && line.find("Time:  ") != std::string::npos)
            line = "(date and time)";
        else if (Starts_With(line, "Runtime in moment-curvature computations") ||
                 Starts_With(line, "Total runtime for analysis"))
            line = "(run time)";
        masked += line + '\n';
    }
    return masked;
}

void Prepare_Folder(const fs::path& folder, const Input& input) {
    fs::create_directories(folder);
    for (const char* name : Output_Names) fs::remove(folder / name);
    Write_File(folder / "input.dat", input.text);
    Write_File(folder / "NAMES.DAT", "input.dat\nreport.out\nplot.plt\nrun.msg\n");
}

int32_t Call_LGO_In(const fs::path& folder, int32_t mode) {
    const fs::path previous = fs::current_path();
    fs::current_path(folder);
    const int32_t status = LGO(Interface_Number, mode);
    fs::current_path(previous);
    return status;
}

Outcome Outcome_In(const fs::path& folder, int32_t status) {
    Outcome outcome{status, {}};
    for (const char* name : Output_Names) outcome.files.push_back(Masked(Read_File(folder / name)));
    return outcome;
}

// The input alone in a fresh process: this program again, with --one.
Outcome Fresh_Outcome(const std::string& program, const fs::path& folder, const Input& input) {
    Prepare_Folder(folder, input);
    const pid_t child = fork();
    if (child == 0) {
        const std::string mode = std::to_string(input.mode);
        execl(program.c_str(), program.c_str(), "--one", folder.c_str(), mode.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int wait_status = 0;
    if (child < 0 || waitpid(child, &wait_status, 0) != child || !WIFEXITED(wait_status) ||
        WEXITSTATUS(wait_status) != 0) {
        std::fprintf(stderr, "lgo_calls: the fresh run of %s failed\n", input.label.c_str());
        std::exit(2);
    }
    return Outcome_In(folder, std::stoi(Read_File(folder / "status")));
}

std::vector<Input> Inputs_Of(const std::string& kind, const fs::path& given_folder) {
    const fs::path folder = fs::canonical(given_folder);
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && (kind == "--fuzz" || entry.path().extension() == ".inp"))
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Input> inputs;
    for (const fs::path& file : files) {
        Input input{file.filename().string(), "", kind == "--comma" ? Comma_Mode : Point_Mode, Read_File(file)};
        if (kind == "--fuzz") {
            if (input.text.empty()) continue;
            input.mode = (static_cast<unsigned char>(input.text[0]) & 1) ? Comma_Mode : Point_Mode;
            input.text.erase(0, 1);
        }
        const char* mode_word = input.mode == Comma_Mode ? "commas" : "points";
        input.label += std::string(" (") + mode_word + ")";
        if (kind != "--fuzz") {
            fs::path key = fs::relative(file, folder.parent_path());
            key.replace_extension();
            input.golden_key = (key / mode_word).string();
        }
        inputs.push_back(input);
    }
    return inputs;
}

// A sequence of input indices in which every ordered pair (a, b), a = b included, follows once: an Eulerian
// circuit of the complete graph with loops.
std::vector<std::size_t> All_Pairs_Sequence(std::size_t n) {
    std::vector<std::size_t> next(n, 0), stack{0}, circuit;
    while (!stack.empty()) {
        const std::size_t v = stack.back();
        if (next[v] < n) stack.push_back(next[v]++);
        else circuit.push_back(v), stack.pop_back();
    }
    std::reverse(circuit.begin(), circuit.end());
    return circuit;
}

// A fixed random walk over the inputs (the same sample every run).
std::vector<std::size_t> Sampled_Sequence(std::size_t n) {
    std::mt19937 generator(20261212);
    std::uniform_int_distribution<std::size_t> pick(0, n - 1);
    std::vector<std::size_t> walk;
    for (std::size_t i = 0; i <= Sampled_Pairs; ++i) walk.push_back(pick(generator));
    return walk;
}

std::string First_Difference(const Outcome& got, const Outcome& fresh) {
    if (got.status != fresh.status)
        return "status " + std::to_string(got.status) + " instead of " + std::to_string(fresh.status);
    for (std::size_t f = 0; f < fresh.files.size(); ++f) {
        if (got.files[f] == fresh.files[f]) continue;
        std::istringstream a(got.files[f]), b(fresh.files[f]);
        std::string line_a, line_b;
        for (int line = 1;; ++line) {
            const bool more_a = static_cast<bool>(std::getline(a, line_a));
            const bool more_b = static_cast<bool>(std::getline(b, line_b));
            if (more_a && more_b && line_a == line_b) continue;
            return std::string(Output_Names[f]) + " line " + std::to_string(line) + ": \"" +
                   (more_a ? line_a : "(end)") + "\" instead of \"" + (more_b ? line_b : "(end)") + "\"";
        }
    }
    return "";
}

std::vector<Outcome> Fresh_Outcomes(const std::string& program, const fs::path& scratch,
                                    const std::vector<Input>& inputs) {
    std::vector<Outcome> fresh;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        fresh.push_back(Fresh_Outcome(program, scratch / ("fresh-" + std::to_string(i)), inputs[i]));
    return fresh;
}

// The outputs recorded for an input: its status and its three files, as Outcome_In gives them.
Outcome Recorded_Outcome(const fs::path& folder) {
    if (!fs::exists(folder / "status")) return {-1, {}};
    Outcome recorded{std::stoi(Read_File(folder / "status")), {}};
    for (const char* name : Output_Names) recorded.files.push_back(Read_File(folder / name));
    return recorded;
}

void Record_Outcome(const fs::path& folder, const Outcome& outcome) {
    fs::create_directories(folder);
    Write_File(folder / "status", std::to_string(outcome.status) + "\n");
    for (std::size_t f = 0; f < outcome.files.size(); ++f) Write_File(folder / Output_Names[f], outcome.files[f]);
}

int Check_Golden(const fs::path& golden, bool record, const std::vector<Input>& inputs,
                 const std::vector<Outcome>& fresh) {
    int differing = 0, compared = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i].golden_key.empty()) continue;
        const fs::path folder = golden / inputs[i].golden_key;
        ++compared;
        if (record) {
            Record_Outcome(folder, fresh[i]);
            continue;
        }
        const Outcome recorded = Recorded_Outcome(folder);
        const std::string difference =
            recorded.files.empty() ? "no recorded outputs in " + folder.string() : First_Difference(fresh[i], recorded);
        if (difference.empty()) continue;
        ++differing;
        std::printf("DIFFERS FROM THE RECORDED OUTPUTS: %s: %s\n", inputs[i].label.c_str(), difference.c_str());
    }
    std::printf("%d inputs %s, %d differing from the recorded outputs\n", compared,
                record ? "recorded" : "compared with their recorded outputs", differing);
    return differing == 0 ? 0 : 1;
}

int Check_Pairs(const fs::path& scratch, const std::vector<Input>& inputs, const std::vector<Outcome>& fresh) {
    const std::vector<std::size_t> sequence =
        inputs.size() <= Most_Inputs_For_All_Pairs ? All_Pairs_Sequence(inputs.size()) : Sampled_Sequence(inputs.size());
    const fs::path folder = scratch / "calls";
    int differing = 0;
    for (std::size_t k = 0; k < sequence.size(); ++k) {
        const Input& input = inputs[sequence[k]];
        Prepare_Folder(folder, input);
        const Outcome got = Outcome_In(folder, Call_LGO_In(folder, input.mode));
        const std::string difference = First_Difference(got, fresh[sequence[k]]);
        if (difference.empty()) continue;
        ++differing;
        const std::string after = k == 0 ? "first call" : inputs[sequence[k - 1]].label;
        std::printf("DIFFERS: %s after %s: %s\n", input.label.c_str(), after.c_str(), difference.c_str());
    }
    std::printf("%zu inputs, %zu calls in one process (%zu ordered pairs), %d differing from a fresh process\n",
                inputs.size(), sequence.size(), sequence.size() - 1, differing);
    return differing == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string program = fs::canonical("/proc/self/exe").string();
    if (argc == 4 && std::string(argv[1]) == "--one") {
        const fs::path folder = argv[2];
        Write_File(folder / "status", std::to_string(Call_LGO_In(folder, std::atoi(argv[3]))) + "\n");
        return 0;
    }
    if (argc < 4 || (argc - 2) % 2 != 0) {
        std::fprintf(stderr,
                     "usage: lgo_calls SCRATCH_FOLDER [--golden DIR | --record-golden DIR] [--point DIR] "
                     "[--comma DIR] [--fuzz DIR]...\n");
        return 2;
    }
    const fs::path scratch = fs::absolute(argv[1]);
    fs::remove_all(scratch);
    std::vector<Input> inputs;
    fs::path golden;
    bool record = false;
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string kind = argv[i];
        if (kind == "--golden" || kind == "--record-golden") {
            golden = fs::absolute(argv[i + 1]);
            record = kind == "--record-golden";
            continue;
        }
        if (kind != "--point" && kind != "--comma" && kind != "--fuzz") {
            std::fprintf(stderr, "lgo_calls: unknown option %s\n", kind.c_str());
            return 2;
        }
        for (Input& input : Inputs_Of(kind, argv[i + 1])) inputs.push_back(std::move(input));
    }
    if (inputs.empty()) {
        std::fprintf(stderr, "lgo_calls: no inputs\n");
        return 2;
    }
    const std::vector<Outcome> fresh = Fresh_Outcomes(program, scratch, inputs);
    const int golden_result = golden.empty() ? 0 : Check_Golden(golden, record, inputs, fresh);
    const int result = std::max(Check_Pairs(scratch, inputs, fresh), golden_result);
    if (result == 0) fs::remove_all(scratch);
    return result;
}
