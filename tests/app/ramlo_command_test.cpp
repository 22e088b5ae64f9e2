// The ramlo command run as a user runs it: its arguments, the input paths it refuses, and what it prints.

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ramlo.h"
#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using test_support::Contains;
using test_support::Read_File;
using test_support::Temp_Dir;
using test_support::Write_File;

// The exit code of a child that cannot execute the command (as an ordinary user, the build folder may be
// closed to it).
constexpr int Command_Not_Executable = 126;

struct Command_Result {
    int exit_code = -1;
    std::string out;
    std::string err;
};

// The command started in `folder` with exactly these arguments (no shell between), its output captured in
// `capture`. `unprivileged` runs it as an ordinary user, so that a file without write permission cannot be
// written even when the tests run as root; a `file_size_limit` in bytes limits every file it writes, as
// "ulimit -f" does, with the signal of the limit ignored so that a write beyond it fails instead.
struct Started_Command {
    pid_t child = -1;
    fs::path out, err;
};

Started_Command Start_Command(const fs::path& folder, const std::vector<std::string>& arguments,
                              const fs::path& capture, bool unprivileged = false, rlim_t file_size_limit = 0) {
    Started_Command started{-1, capture / "stdout", capture / "stderr"};
    std::vector<char*> argv{const_cast<char*>(RAMLO_COMMAND)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    started.child = fork();
    if (started.child == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen(started.out.c_str(), "w", stdout) ||
            !freopen(started.err.c_str(), "w", stderr))
            _exit(127);
        constexpr uid_t Nobody = 65534;
        const bool drop = unprivileged && geteuid() == 0;
        if (drop && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(127);
        const rlimit limit{file_size_limit, file_size_limit};
        if (file_size_limit > 0 && (std::signal(SIGXFSZ, SIG_IGN) == SIG_ERR || setrlimit(RLIMIT_FSIZE, &limit) != 0))
            _exit(127);
        if (access(RAMLO_COMMAND, X_OK) != 0) _exit(Command_Not_Executable);
        execv(RAMLO_COMMAND, argv.data());
        _exit(127);
    }
    return started;
}

Command_Result Finish_Command(const Started_Command& started) {
    int wait_status = 0;
    waitpid(started.child, &wait_status, 0);
    Command_Result result;
    result.exit_code = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    result.out = Read_File(started.out);
    result.err = Read_File(started.err);
    return result;
}

Command_Result Run_Command(const fs::path& folder, const std::vector<std::string>& arguments,
                           bool unprivileged = false, rlim_t file_size_limit = 0) {
    const Temp_Dir capture;
    return Finish_Command(Start_Command(folder, arguments, capture.Path(), unprivileged, file_size_limit));
}

// Every file under the folder with its contents, to show that a refused command wrote, replaced and removed
// nothing.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        files[name] = entry.is_directory() ? "<folder>" : Read_File(entry.path());
    }
    return files;
}

const fs::path Example = fs::path(RAMLO_EXAMPLES_DIR) / "pipe-pile-layered-us.inp";

// A scratch folder holding the example as "ex.inp", an unrelated file "b.inp", and a folder "sub".
void Prepare_Folder(const Temp_Dir& dir) {
    fs::copy_file(Example, dir / "ex.inp");
    Write_File(dir / "b.inp", "precious data\n");
    fs::create_directory(dir / "sub");
}

TEST(RamloCommand, RefusesWhatItCannotRunWithAReasonAndWritesNothing) {
    struct Case {
        const char* what;
        std::vector<std::string> arguments;
        const char* extra_file;  // a copy of the example under this name, besides the usual files
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"an unknown option", {"--verbose"}, nullptr, "unknown option \"--verbose\""},
        {"an option-like name of a file that exists", {"-ex.inp"}, "-ex.inp", "unknown option \"-ex.inp\""},
        {"a lone dash", {"-"}, nullptr, "unknown option \"-\""},
        {"an unknown option after the input", {"ex.inp", "--points"}, nullptr, "unknown option \"--points\""},
        {"no argument", {}, nullptr, "no input file given"},
        {"only the comma option", {"--comma"}, nullptr, "no input file given"},
        {"an empty name", {""}, nullptr, "the input file name is empty"},
        {"two input files", {"ex.inp", "b.inp"}, nullptr, "one input file is run at a time"},
        {"a missing input file", {"missing.inp"}, nullptr, "missing.inp\" does not exist"},
        {"a folder", {"sub"}, nullptr, "sub\" is a folder, not an input data file"},
        {"a line break in the path", {"a\nb.inp"}, "a\nb.inp", "a\\nb.inp\" holds a line break"},
        {"a carriage return ending the path", {"ex.inp\r"}, "ex.inp\r", "ex.inp\\r\" holds a line break"},
        {"a tab in the path", {"e\tx.inp"}, "e\tx.inp", "e\\tx.inp\" holds a line break or another control character"},
        {"a blank ending the path", {"ex.inp "}, "ex.inp ", "ex.inp \" ends in a blank"},
        {"an input named as its own report", {"ex.out"}, "ex.out", "ex.out\" would replace the input file"},
        {"an input named as the control file", {"NAMES.DAT"}, "NAMES.DAT", "cannot be named NAMES.DAT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Temp_Dir dir;
        Prepare_Folder(dir);
        if (c.extra_file) fs::copy_file(Example, dir / c.extra_file);
        const auto before = Snapshot(dir.Path());

        const Command_Result result = Run_Command(dir.Path(), c.arguments);

        EXPECT_EQ(result.exit_code, 2);
        EXPECT_TRUE(Contains(result.err, c.reason)) << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(Snapshot(dir.Path()), before);
    }
}

TEST(RamloCommand, HelpGoesToStandardOutputAndWritesNothing) {
    for (const char* option : {"--help", "-h"}) {
        SCOPED_TRACE(option);
        const Temp_Dir dir;
        Prepare_Folder(dir);
        const auto before = Snapshot(dir.Path());

        const Command_Result result = Run_Command(dir.Path(), {option, "ex.inp"});

        EXPECT_EQ(result.exit_code, 0);
        EXPECT_TRUE(result.out.starts_with("usage: ramlo [--comma] INPUT\n")) << result.out;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(Snapshot(dir.Path()), before);
    }
}

// The help sends a user to the guides of the source tree, which are there, and says what each exit code means.
TEST(RamloCommand, HelpNamesTheGuidesAndTheExitCodes) {
    const Temp_Dir dir;
    const Command_Result result = Run_Command(dir.Path(), {"--help"});

    for (const char* guide : {"docs/input-format.md", "docs/plot-file.md"}) {
        EXPECT_TRUE(Contains(result.out, guide)) << guide;
        EXPECT_TRUE(fs::is_regular_file(fs::path(RAMLO_SOURCE_DIR) / guide)) << guide;
    }
    for (const char* code : {"\n    0  the analysis ended normally, or with warnings\n",
                             "\n    1  one or more load cases have no solution\n",
                             "\n    2  an input data error, a runtime error or an internal error"})
        EXPECT_TRUE(Contains(result.out, code)) << result.out;
}

TEST(RamloCommand, VersionIsTheReportsAndWritesNothing) {
    const Temp_Dir dir;
    Prepare_Folder(dir);
    const auto before = Snapshot(dir.Path());

    const Command_Result result = Run_Command(dir.Path(), {"--version"});

    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.out, "Ramlo, Version 2019-11.001\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(Snapshot(dir.Path()), before);
    const Command_Result run = Run_Command(dir.Path(), {"ex.inp"});
    EXPECT_TRUE(Contains(Read_File(dir / "ex.out"), "Ramlo for Windows, Version 2019-11.001\n")) << run.out;
}

TEST(RamloCommand, RunsAFileWhoseNameBeginsWithADashWhenWrittenAsAPath) {
    const Temp_Dir dir;
    fs::copy_file(Example, dir / "-ex.inp");

    const Command_Result result = Run_Command(dir.Path(), {"./-ex.inp"});

    EXPECT_EQ(result.exit_code, 0) << result.err;
    EXPECT_TRUE(result.out.starts_with("Status: " + std::to_string(Normal_End_Status) + " ")) << result.out;
    EXPECT_TRUE(Contains(result.out, "Report:           " + (dir / "-ex.out").string() + "\n")) << result.out;
    EXPECT_TRUE(fs::is_regular_file(dir / "-ex.out"));
}

// The run cannot replace the report: the command must not name the report as written (an earlier run's
// report there describes another analysis), while it still points at the plot and message files.
TEST(RamloCommand, DoesNotPointAtAReportTheRunCouldNotReplace) {
    struct Case {
        const char* what;
        bool earlier_report;  // else a folder stands where the report belongs
        const char* report_line;
    };
    const Case cases[] = {
        {"a folder in the report's place", false, "Report:           not written\n"},
        {"an earlier report without write permission", true,
         "Report:           not written; the file {report} is left from an earlier run\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Temp_Dir dir;
        fs::permissions(dir.Path(), fs::perms::all);
        fs::copy_file(Example, dir / "ex.inp");
        const fs::path report = dir / "ex.out";
        const std::string earlier_text = "the report of an earlier run\n";
        if (c.earlier_report) {
            Write_File(report, earlier_text);
            fs::permissions(report, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        } else {
            fs::create_directory(report);
        }

        const Command_Result result = Run_Command(dir.Path(), {"ex.inp"}, true);
        if (result.exit_code == Command_Not_Executable) GTEST_SKIP() << "an ordinary user cannot run " RAMLO_COMMAND;

        std::string report_line = c.report_line;
        if (const auto at = report_line.find("{report}"); at != std::string::npos)
            report_line.replace(at, 8, report.string());
        EXPECT_EQ(result.exit_code, 2);
        EXPECT_TRUE(result.out.starts_with("Status: " + std::to_string(First_Runtime_Error_Status + 7) +
                                           " (runtime error 8)\n"))
            << result.out;
        EXPECT_TRUE(Contains(result.out, report_line)) << result.out;
        EXPECT_TRUE(Contains(result.out, "Plot output:      " + (dir / "ex.plt").string() + "\n")) << result.out;
        EXPECT_TRUE(Contains(result.out, "Runtime messages: " + (dir / "ex.msg").string() + "\n")) << result.out;
        EXPECT_TRUE(Contains(Read_File(dir / "ex.msg"), "**** Runtime Error No. 8 ****"));
        if (c.earlier_report) {
            EXPECT_EQ(Read_File(report), earlier_text);
        }
    }
}

// An output file that cannot take all the run writes (a full disk, here /dev/full in its place, or a file size
// limit) fails the run: the status names the file, the command says it is incomplete, and the files that are
// whole say why.
TEST(RamloCommand, AnOutputFileThatCouldNotBeWrittenCompletelyFailsTheRun) {
    struct Case {
        const char* what;
        const char* full_file;  // the output file linked to /dev/full, or none
        rlim_t file_size_limit;
        int32_t status;
        const char* command_line;  // the command's line of the file, before its path
        const char* whole_file;    // an output file that tells the error
        const char* problem;
    };
    const Case cases[] = {
        {"the report on a full disk", "ex.out", 0, Report_Not_Written_Status, "Report:           ", "ex.msg",
         "Problem:  The output report file could not be written completely (No space left on device):"},
        {"the plot output on a full disk", "ex.plt", 0, Plot_Not_Written_Status, "Plot output:      ", "ex.out",
         "Problem:  The plot output file could not be written completely (No space left on device):"},
        {"the runtime messages on a full disk", "ex.msg", 0, Messages_Not_Written_Status, "Runtime messages: ",
         "ex.out", "Problem:  The runtime message file could not be written completely (No space left on device):"},
        // The example's report and plot output are each larger than 8 KiB, its messages smaller.
        {"every file limited to 8 KiB", nullptr, 8192, Report_Not_Written_Status, "Report:           ", "ex.msg",
         "Problem:  The output report file could not be written completely (File too large):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Temp_Dir dir;
        fs::copy_file(Example, dir / "ex.inp");
        if (c.full_file) fs::create_symlink("/dev/full", dir / c.full_file);

        const Command_Result result = Run_Command(dir.Path(), {"ex.inp"}, false, c.file_size_limit);

        EXPECT_EQ(result.exit_code, 2);
        EXPECT_TRUE(result.out.starts_with("Status: " + std::to_string(c.status) + " (runtime error " +
                                           std::to_string(c.status - 200) +
                                           ": an output file could not be written completely)\n"))
            << result.out;
        EXPECT_TRUE(Contains(result.out, std::string(c.command_line) + "not written completely; the file "))
            << result.out;
        const std::string told = Read_File(dir / c.whole_file);
        EXPECT_TRUE(Contains(told, "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****")) << told;
        EXPECT_TRUE(Contains(told, c.problem)) << told;
        EXPECT_TRUE(Contains(told, "The analysis ended due to runtime error No. " + std::to_string(c.status - 200)));
    }
}

// A limit on the size of files that cuts the report within its closing lines (the run's end message) is found
// only when the report is closed: the message file, whole, must still say how the run really ended.
TEST(RamloCommand, AReportCutInItsClosingLinesIsToldInTheMessageFile) {
    const fs::path input = fs::path(RAMLO_TEST_CASES_DIR) / "tip-resistance" / "tip-shear-us.inp";
    const Temp_Dir dir;
    fs::copy_file(input, dir / "tip.inp");
    ASSERT_EQ(Run_Command(dir.Path(), {"tip.inp"}).exit_code, 0);
    const std::string whole_report = Read_File(dir / "tip.out");
    // The report is the largest of the three files, so only the report reaches the limit.
    ASSERT_GT(whole_report.size(), fs::file_size(dir / "tip.plt") + 100);
    const std::size_t end_message = whole_report.rfind("The analysis ended normally.");
    ASSERT_NE(end_message, std::string::npos);
    const rlim_t limit = end_message + 10;

    const Command_Result result = Run_Command(dir.Path(), {"tip.inp"}, false, limit);

    EXPECT_EQ(result.exit_code, 2);
    EXPECT_TRUE(result.out.starts_with("Status: 253 ")) << result.out;
    EXPECT_EQ(fs::file_size(dir / "tip.out"), limit);
    const std::string messages = Read_File(dir / "tip.msg");
    EXPECT_TRUE(Contains(messages, "**** Runtime Error No. 53 ****")) << messages;
    EXPECT_TRUE(Contains(messages, "Problem:  The output report file could not be written completely (File too large):"))
        << messages;
    EXPECT_TRUE(Contains(messages, "The analysis ended due to runtime error No. 53.")) << messages;
    EXPECT_FALSE(Contains(messages, "The analysis ended normally.")) << messages;
}

// An output file without the lines that hold the clock: the report's date and time, the run times.
std::string Without_Clock(const fs::path& path) { return test_support::Without_Clock(Read_File(path)); }

// Runs in one folder share its NAMES.DAT: started at once, each must still run its own input and report the
// status of its own outputs, complete, as when it runs alone.
TEST(RamloCommand, RunsStartedAtOnceInOneFolderEachGiveTheirOwnCompleteOutputs) {
    const Temp_Dir dir;
    const std::string example = Read_File(Example);
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = example;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Input {
        const char* name;
        std::string text;
        int32_t status;
    };
    const Input inputs[] = {
        {"normal.inp", example, Normal_End_Status},
        {"warnings.inp", Read_File(fs::path(RAMLO_TEST_CASES_DIR) / "lrfd-concrete-shaft/lrfd-concrete-shaft-us.inp"),
         -400},
        {"unsolved.inp", replaced("MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n0.01"),
         Unsolved_Load_Case_Status},
        {"option.inp", replaced("Loading STATIC", "Loading Static"), First_Input_Error_Status + 68},
        {"notes.inp", "Notes on the job\n", First_Input_Error_Status + 98},
    };
    struct Outputs {
        std::string report, plot, messages;
        bool operator==(const Outputs&) const = default;
    };
    auto outputs_of = [&](const Input& input) {
        fs::path base = dir / input.name;
        base.replace_extension();
        return Outputs{Without_Clock(base.string() + ".out"), Read_File(base.string() + ".plt"),
                       Without_Clock(base.string() + ".msg")};
    };
    std::map<std::string, Outputs> alone;
    for (const Input& input : inputs) {
        Write_File(dir / input.name, input.text);
        const Command_Result result = Run_Command(dir.Path(), {input.name});
        ASSERT_TRUE(result.out.starts_with("Status: " + std::to_string(input.status) + " ")) << result.out;
        alone[input.name] = outputs_of(input);
        ASSERT_FALSE(alone[input.name].report.empty()) << input.name;
    }

    constexpr int Runs_Per_Input = 2;
    const Temp_Dir captures;
    std::vector<std::pair<const Input*, Started_Command>> runs;
    for (int round = 0; round < Runs_Per_Input; ++round) {
        for (const Input& input : inputs) {
            const fs::path capture = captures / std::to_string(runs.size());
            fs::create_directory(capture);
            runs.emplace_back(&input, Start_Command(dir.Path(), {input.name}, capture));
        }
    }
    for (const auto& [input, started] : runs) {
        SCOPED_TRACE(input->name);
        const Command_Result result = Finish_Command(started);
        fs::path report = dir / input->name;
        report.replace_extension(".out");
        EXPECT_TRUE(result.out.starts_with("Status: " + std::to_string(input->status) + " ")) << result.out;
        EXPECT_TRUE(Contains(result.out, "Report:           " + report.string() + "\n")) << result.out;
    }
    for (const Input& input : inputs) EXPECT_TRUE(outputs_of(input) == alone[input.name]) << input.name;
}

}  // namespace
