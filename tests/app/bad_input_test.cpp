// Input that users really write, run through the ramlo command: every file ends with a clear numbered error or
// runs correctly; it never crashes or hangs, and never reports success with a number that is not finite.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::Contains;
using test_support::Read_File;
using test_support::Temp_Dir;
using test_support::Write_File;

constexpr int32_t No_Status = 1000000;
constexpr int32_t Unsolved = -500;
constexpr int Seconds_Before_A_Hang = 120;

struct Command_Run {
    int exit_code = -1;
    int32_t status = No_Status;
    std::string output;
    std::string report;
    std::string plot;
};

// Runs ramlo on `input` (a file or a folder); its outputs are read from beside it.
Command_Run Run_Ramlo(const fs::path& input) {
    const fs::path output = input.parent_path() / "command-output.txt";
    const std::string line = "timeout " + std::to_string(Seconds_Before_A_Hang) + " '" + RAMLO_COMMAND + "' '" +
                             input.string() + "' >'" + output.string() + "' 2>&1";
    const int wait_status = std::system(line.c_str());
    Command_Run run;
    run.exit_code = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    run.output = Read_File(output);
    const std::size_t at = run.output.find("Status: ");
    if (at != std::string::npos) run.status = std::stoi(run.output.substr(at + 8));
    fs::path base = input;
    base.replace_extension();
    run.report = Read_File(base.string() + ".out");
    run.plot = Read_File(base.string() + ".plt");
    return run;
}

bool Word_Character(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// A non-finite number as the formatter writes it, standing as a word of its own.
bool Holds_Non_Finite_Number(const std::string& text) {
    for (const std::string word : {"NaN", "Infinity"}) {
        for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
            const std::size_t end = at + word.size();
            if ((at == 0 || !Word_Character(text[at - 1])) && (end == text.size() || !Word_Character(text[end])))
                return true;
        }
    }
    return false;
}

std::string Example() {
    const std::string text = Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layered-us.inp");
    if (text.empty()) throw std::runtime_error("no example input");
    return text;
}

// The example with the one occurrence of `part` replaced.
std::string Example_With(const std::string& part, const std::string& replacement) {
    std::string text = Example();
    const std::size_t at = text.find(part);
    if (at == std::string::npos || text.find(part, at + 1) != std::string::npos)
        throw std::runtime_error("the example holds \"" + part + "\" not exactly once");
    return text.replace(at, part.size(), replacement);
}

// The example with `block` added before its LOADING block.
std::string Example_Adding(const std::string& block) { return Example_With("LOADING\n", block + "LOADING\n"); }

std::string Binary_Bytes(std::size_t count) {
    std::mt19937 generator(14);
    std::string bytes;
    for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(generator() & 0xFF);
    return bytes;
}

std::string With_CRLF(const std::string& text) {
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

// What a row must end with: any orderly ending, an error (an input or runtime error of any number), or one
// status exactly.
enum class Ending { Orderly, Error, Exactly };

struct Row {
    std::string what;
    std::string input;
    Ending ending = Ending::Orderly;
    int32_t status = 0;  // for Ending::Exactly
};

std::vector<Row> Rows() {
    std::vector<Row> rows = {
        {"binary bytes after the identifier", "RAMLOP11\n" + Binary_Bytes(4096), Ending::Exactly, 199},
        {"a 1 MB title line",
         Example_With("Example: open-ended steel pipe pile in soft clay over sand, US customary units",
                      std::string(1 << 20, 'x')),
         Ending::Exactly, 0},
        {"a 1 MB line in place of a block header", Example_With("LOADING\n", std::string(1 << 20, 'L') + "\n"),
         Ending::Exactly, 199},
        // Some editors save one; the file runs as without it.
        {"a UTF-8 byte-order mark before the identifier", "\xEF\xBB\xBF" + Example(), Ending::Exactly, 0},
        {"CRLF line ends throughout", With_CRLF(Example()), Ending::Exactly, 0},
        {"a missing END", Example_With("END\n", ""), Ending::Exactly, 190},
        {"the same blocks twice", Example_With("LOADING\n", "SOIL LAYERS\n2\n1   0.0  12.0\n55.0  300.0  0.02\n"
                                                            "55.0  600.0  0.02\n6  12.0  70.0\n60.0  34.0  60.0\n"
                                                            "60.0  34.0  60.0\nOPTIONS\nUnits USCS\nEND OPTIONS\n"
                                                            "LOADING\n"),
         Ending::Exactly, 0},
        {"layers out of depth order", Example_With("6  12.0  70.0", "6  0.0  6.0"), Ending::Exactly, 139},
        // Each layer begins where the layer above it ends, whatever top its line gives.
        {"layers that overlap", Example_With("6  12.0  70.0", "6  10.0  70.0"), Ending::Exactly, 0},
        {"a gap between layers", Example_With("6  12.0  70.0", "6  20.0  70.0"), Ending::Exactly, 0},
        {"layers that do not reach the pile tip", Example_With("6  12.0  70.0", "6  12.0  50.0"), Ending::Error},
        {"sections that do not cover the pile: two announced, one given", Example_With("SECTIONS\n1\n", "SECTIONS\n2\n"),
         Ending::Error},
        {"a section of zero length", Example_With("\n60.0\n3\n", "\n0.0\n3\n"), Ending::Error},
        {"a section of negative length", Example_With("\n60.0\n3\n", "\n-60.0\n3\n"), Ending::Error},
        {"a zero diameter", Example_With("24.0\n24.0\n", "0.0\n0.0\n"), Ending::Error},
        {"a negative diameter", Example_With("24.0\n24.0\n", "-24.0\n-24.0\n"), Ending::Error},
        {"a zero wall thickness", Example_With("0.5\n0.5\n", "0.0\n0.0\n"), Ending::Orderly},
        {"a negative wall thickness", Example_With("0.5\n0.5\n", "-0.5\n-0.5\n"), Ending::Exactly, 142},
        {"a wall thicker than half the diameter", Example_With("0.5\n0.5\n", "12.5\n12.5\n"), Ending::Exactly, 142},
        {"a wall of half the diameter (a solid bar)", Example_With("0.5\n0.5\n", "12.0\n12.0\n"), Ending::Orderly},
        {"a layer of zero thickness", Example_With("1   0.0  12.0", "1   0.0  0.0"), Ending::Exactly, 139},
        {"a layer of negative thickness", Example_With("1   0.0  12.0", "1   12.0  0.0"), Ending::Exactly, 139},
        {"a zero unit weight of a clay", Example_With("55.0  300.0  0.02\n55.0  600.0", "0.0  300.0  0.02\n0.0  600.0"),
         Ending::Exactly, 0},
        {"a frozen-soil layer (without weight) over the sand",
         Example_With("1   0.0  12.0\n55.0  300.0  0.02\n55.0  600.0  0.02\n", "18   0.0  12.0\n"), Ending::Exactly, 0},
        {"a zero unit weight of a sand",
         Example_With("60.0  34.0  60.0\n60.0  34.0  60.0", "0.0  34.0  60.0\n0.0  34.0  60.0"), Ending::Exactly, 141},
        {"a negative unit weight", Example_With("55.0  300.0  0.02\n55.0  600.0", "-55.0  300.0  0.02\n-55.0  600.0"),
         Ending::Exactly, 141},
        {"a zero cohesion", Example_With("55.0  300.0  0.02\n55.0  600.0", "55.0  0.0  0.02\n55.0  0.0"),
         Ending::Orderly},
        {"a negative cohesion", Example_With("55.0  300.0  0.02\n55.0  600.0", "55.0  -300.0  0.02\n55.0  -600.0"),
         Ending::Orderly},
        {"a zero friction angle", Example_With("60.0  34.0  60.0\n60.0  34.0  60.0", "60.0  0.0  60.0\n60.0  0.0  60.0"),
         Ending::Orderly},
        {"a negative friction angle",
         Example_With("60.0  34.0  60.0\n60.0  34.0  60.0", "60.0  -34.0  60.0\n60.0  -34.0  60.0"), Ending::Orderly},
        {"a friction angle of 90 degrees",
         Example_With("60.0  34.0  60.0\n60.0  34.0  60.0", "60.0  90.0  60.0\n60.0  90.0  60.0"), Ending::Exactly, 138},
        {"NaN as a load", Example_With("1  1  15000.0", "1  1  NaN"), Ending::Error},
        {"inf as a load", Example_With("1  1  15000.0", "1  1  inf"), Ending::Error},
        {"1e308 as a load", Example_With("1  1  15000.0", "1  1  1e308"), Ending::Orderly},
        {"1e308 as a unit weight", Example_With("55.0  300.0  0.02\n55.0  600.0", "1e308  300.0  0.02\n1e308  600.0"),
         Ending::Orderly},
        {"1e308 as a section length", Example_With("\n60.0\n3\n", "\n1e308\n3\n"), Ending::Orderly},
        {"1e308 as a subgrade modulus", Example_With("60.0  34.0  60.0\n60.0  34.0  60.0",
                                                     "60.0  34.0  1e308\n60.0  34.0  1e308"),
         Ending::Orderly},
    };
    // Every count negative, zero and one past its table.
    struct Count {
        std::string what;
        std::string before;  // the lines of the block up to its count
        int32_t one_past;
        bool in_example;     // the example's own block (else added before LOADING)
    };
    const Count counts[] = {
        {"sections", "SECTIONS\n", 21, true},
        {"soil layers", "SOIL LAYERS\n", 41, true},
        {"load cases", "LOADING\n", 101, true},
        {"axial thrust loads", "AXIAL THRUST LOADS\n", 101, false},
        {"tip shear points", "TIP SHEAR\n", 53, false},
        {"tip moment points", "TIP MOMENT\n", 53, false},
        {"rows of p-y multipliers", "GROUP EFFECT FACTORS\n", 81, false},
        {"depths of printed p-y curves", "DEPTHS OF PRINTED P-Y CURVES\n", 101, false},
        {"LRFD loads", "LRFD LOADS\n", 101, false},
        {"LRFD load combinations", "LRFD FACTORS AND CASES\n", 101, false},
        {"stiffness matrix points", "FOUNDATION STIFFNESS\n0\n", 102, false},
    };
    for (const Count& count : counts) {
        for (const int32_t value : {-1, 0, count.one_past}) {
            const std::string block = count.before + std::to_string(value) + "\n";
            const std::string input =
                count.in_example ? Example_With(count.before + (count.before == "SECTIONS\n" ? "1\n" : "2\n"), block)
                                 : Example_Adding(block);
            rows.push_back({std::to_string(value) + " " + count.what, input,
                            value == count.one_past ? Ending::Error : Ending::Orderly});
        }
    }
    return rows;
}

bool Is_Error(int32_t status) {
    return (status > 100 && status < 200) || (status > 200 && status < 300);
}

TEST(BadInput, EveryFileEndsWithANumberedErrorOrRunsCorrectly) {
    for (const Row& row : Rows()) {
        Temp_Dir dir;
        const fs::path input = dir / "input.inp";
        Write_File(input, row.input);
        const Command_Run run = Run_Ramlo(input);
        ASSERT_NE(run.status, No_Status) << row.what << ": the command printed no status (exit code "
                                         << run.exit_code << "):\n" << run.output;
        EXPECT_EQ(run.exit_code, run.status == 0 || (run.status < 0 && run.status != Unsolved) ? 0
                                 : run.status == Unsolved                                        ? 1
                                                                                                 : 2)
            << row.what;
        const bool orderly = run.status <= 0 || Is_Error(run.status);
        EXPECT_TRUE(orderly) << row.what << ": status " << run.status;
        if (Is_Error(run.status)) {
            const std::string number = "rror No. " + std::to_string(run.status % 100);
            EXPECT_TRUE(Contains(run.report, "E" + number) || Contains(run.report, "e" + number))
                << row.what << ": the report does not show the error " << run.status;
        } else {
            EXPECT_FALSE(Holds_Non_Finite_Number(run.report) || Holds_Non_Finite_Number(run.plot))
                << row.what << ": status " << run.status << " with a number that is not finite";
        }
        if (row.ending == Ending::Error) {
            EXPECT_TRUE(Is_Error(run.status)) << row.what << ": status " << run.status;
        }
        if (row.ending == Ending::Exactly) {
            EXPECT_EQ(run.status, row.status) << row.what;
        }
    }
}

// The command refuses a folder itself; a front end may name one in NAMES.DAT.
TEST(BadInput, AFolderNamedAsTheInputIsARuntimeErrorThatNamesIt) {
    Temp_Dir dir;
    fs::create_directory(dir / "folder.inp");
    Write_File(dir / "NAMES.DAT", "folder.inp\nreport.out\nplot.plt\nrun.msg\n");
    EXPECT_EQ(test_support::Run_LGO_In(dir.Path()), 207);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "Runtime Error No. 7")) << report;
    EXPECT_TRUE(Contains(report, "folder.inp")) << report;
}

// Two names of one file, however spelt, end the run before anything is opened: the input stays as it was.
TEST(BadInput, ANamesFileThatNamesOneFileTwiceIsARuntimeErrorAndWritesNothing) {
    struct Case {
        const char* what;
        const char* names;
    };
    const Case cases[] = {
        {"the input as the report", "input.dat\ninput.dat\nplot.plt\nrun.msg\n"},
        {"the input as the messages, spelt another way", "input.dat\nreport.out\nplot.plt\n./sub/../input.dat\n"},
        {"the plot as the report", "input.dat\nreport.out\nreport.out\nrun.msg\n"},
        {"a link to the input as the plot", "input.dat\nreport.out\nlink.dat\nrun.msg\n"},
    };
    for (const Case& c : cases) {
        Temp_Dir dir;
        fs::create_directory(dir / "sub");
        Write_File(dir / "input.dat", Example());
        fs::create_symlink("input.dat", dir / "link.dat");
        Write_File(dir / "NAMES.DAT", c.names);
        EXPECT_EQ(test_support::Run_LGO_In(dir.Path()), 212) << c.what;
        EXPECT_EQ(Read_File(dir / "input.dat"), Example()) << c.what;
        for (const char* output : {"report.out", "plot.plt", "run.msg"})
            EXPECT_FALSE(fs::exists(dir / output)) << c.what << ": " << output;
    }
}

// The command names its outputs beside the input; a front end may name a folder that does not exist.
TEST(BadInput, AnOutputFolderThatDoesNotExistIsARuntimeErrorThatNamesIt) {
    Temp_Dir dir;
    Write_File(dir / "input.dat", Example());
    Write_File(dir / "NAMES.DAT", "input.dat\nreport.out\nmissing-folder/plot.plt\nrun.msg\n");
    EXPECT_EQ(test_support::Run_LGO_In(dir.Path()), 208);
    const std::string report = Read_File(dir / "report.out");
    EXPECT_TRUE(Contains(report, "Runtime Error No. 8")) << report;
    EXPECT_TRUE(Contains(report, "missing-folder/plot.plt")) << report;
}

}  // namespace
