// The ramlo command run as a user runs it: its arguments, the input paths it refuses, and what it prints.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Runs the built command in `folder` with exactly these arguments (no shell between), capturing its output.
// `unprivileged` runs it as an ordinary user, so that a file without write permission cannot be written even
// when the tests run as root.
Command_Result Run_Command(const fs::path& folder, const std::vector<std::string>& arguments,
                           bool unprivileged = false) {
    const Temp_Dir capture;
    const fs::path out = capture / "stdout", err = capture / "stderr";
    std::vector<char*> argv{const_cast<char*>(RAMLO_COMMAND)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0 || !freopen(out.c_str(), "w", stdout) || !freopen(err.c_str(), "w", stderr))
            _exit(127);
        constexpr uid_t Nobody = 65534;
        const bool drop = unprivileged && geteuid() == 0;
        if (drop && (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) _exit(127);
        if (access(RAMLO_COMMAND, X_OK) != 0) _exit(Command_Not_Executable);
        execv(RAMLO_COMMAND, argv.data());
        _exit(127);
    }
    int wait_status = 0;
    waitpid(child, &wait_status, 0);
    Command_Result result;
    result.exit_code = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    result.out = Read_File(out);
    result.err = Read_File(err);
    return result;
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
        {"an unknown option", {"--version"}, nullptr, "unknown option \"--version\""},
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

}  // namespace
