// Every mutable variable of the engine is one the test snapshot keeps: the snapshot can only isolate the tests
// from each other, and the checks of kept values can only find them, when no variable is left out.

#include <algorithm>
#include <cstdio>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/shared_records.h"

namespace {

// Variables that never change once static initialisation has built them (objects of a class type that no
// constant expression can build, so the compiler places them beside the mutable ones): fixed tables and texts,
// and the flags of the files whose variables name themselves for the snapshot.
const std::set<std::string> Constant_Objects = {
    "Area_Inertia_Modulus_Lines",  // echo: the lines of an elastic section
    "Flange_And_Web_Lines",
    "Rule",                        // results: a rule of 80 dashes
    "Warning_Texts",               // output: the texts of the warning summary
    "blank",                       // input: the fresh record that Clear_Record copies
    "groups",                      // echo: the column groups of the soil summary
    "models",                      // input: the property lines of every soil model
    "options",                     // input: the option keywords and the values each takes
    "variables",                   // base: the list of named variables, complete once static initialisation is over
};

// The flag that a file's calls of Name_Engine_Variable leave ("Variables_Named", or "Run_Files_Variables_Named"
// where files built as one unit need names of their own).
bool Is_Naming_Flag(const std::string& name) { return name.ends_with("Variables_Named"); }

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, separator);)
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// The name a variable has in its own scope: "(anonymous namespace)::FD_Work" is FD_Work,
// "depth_memo_detail::current_generation" current_generation, "EI_Unit_Label[abi:cxx11]" EI_Unit_Label.
std::string Own_Name(std::string symbol) {
    symbol = std::regex_replace(symbol, std::regex(R"(\[abi:\w+\])"), "");
    const std::size_t scope = symbol.rfind("::");
    return scope == std::string::npos ? symbol : symbol.substr(scope + 2);
}

// The variables whose values a run can change: the data objects of the library's writable sections (.bss and
// .data, not the read-only data that relocation alone writes), by their own names. The toolchain's own (coverage
// counters, sanitizer descriptors, references of the exception tables) and the guard variables of local statics
// are left out.
std::vector<std::string> Writable_Variables(const std::string& library) {
    const std::string command = "objdump -t -C '" + library + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return {};
    const std::regex object(R"(^[0-9a-f]+ .{6}O (\S+)\s+[0-9a-f]+ (?:\.hidden )?(.+)$)");
    const std::regex writable(R"(^\.(bss|data|tbss|tdata)(\..*)?$)");
    const std::regex read_only(R"(^\.data\.rel\.ro)");
    std::vector<std::string> names;
    char line[4096];
    while (std::fgets(line, sizeof line, pipe.get())) {
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        std::smatch m;
        if (!std::regex_match(text, m, object)) continue;
        const std::string section = m[1];
        const std::string symbol = m[2];
        if (!std::regex_match(section, writable) || std::regex_search(section, read_only)) continue;
        if (symbol.starts_with("guard variable") || symbol.starts_with("DW.ref.") || symbol.starts_with("__") ||
            symbol.starts_with("."))
            continue;
        names.push_back(Own_Name(symbol));
    }
    return names;
}

}  // namespace

TEST(EngineVariables, SnapshotKeepsEveryVariableOfTheEngine) {
    const std::vector<std::string> kept_list = test_support::Snapshot_Variable_Names();
    const std::set<std::string> kept(kept_list.begin(), kept_list.end());
    int variables = 0;
    for (const std::string& library : Split(RAMLO_LIBRARY_FILES, '|')) {
        const std::vector<std::string> names = Writable_Variables(library);
        variables += static_cast<int>(names.size());
        for (const std::string& name : names)
            EXPECT_TRUE(kept.count(name) || Constant_Objects.count(name) || Is_Naming_Flag(name))
                << name << " in " << library
                << " is a variable the test snapshot does not keep: make it part of a record of src/state, or "
                   "name it with Name_Engine_Variable (base/engine_variables.h) where it is defined";
    }
    // The engine holds its records and more: an empty list would mean that the libraries could not be read.
    EXPECT_GT(variables, static_cast<int>(test_support::Snapshot_Record_Names().size()));
}

// A name kept twice would hide a variable that is not kept.
TEST(EngineVariables, EveryKeptVariableHasItsOwnName) {
    std::vector<std::string> names = test_support::Snapshot_Variable_Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}
