// The files of one folder call each other in one direction only: a file and its header are one unit, and a unit
// that includes another unit's header uses it. A cycle among the units of a folder would mean that none of them
// can be read, tested or changed without the others.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

// Unit "folder/name" -> the units of the same folder whose headers it includes.
using Include_Graph = std::map<std::string, std::set<std::string>>;

Include_Graph Folder_Include_Graph(const fs::path& source) {
    Include_Graph graph;
    const std::regex include(R"(^#include "([a-z_]+)/([a-z0-9_]+)\.h")");
    for (const auto& folder : fs::directory_iterator(source)) {
        if (!folder.is_directory()) continue;
        const std::string folder_name = folder.path().filename().string();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            const std::string extension = file.path().extension().string();
            if (extension != ".h" && extension != ".cpp") continue;
            const std::string unit = folder_name + "/" + file.path().stem().string();
            std::set<std::string>& used = graph[unit];
            std::ifstream text(file.path());
            for (std::string line; std::getline(text, line);) {
                std::smatch m;
                if (!std::regex_search(line, m, include) || m[1] != folder_name) continue;
                const std::string other = folder_name + "/" + m[2].str();
                if (other != unit) used.insert(other);
            }
        }
    }
    return graph;
}

// A cycle of the graph, as the units along it, or nothing.
std::vector<std::string> Find_Cycle(const Include_Graph& graph) {
    enum class Mark { New, On_Path, Done };
    std::map<std::string, Mark> marks;
    std::vector<std::string> path, cycle;
    std::function<bool(const std::string&)> visit = [&](const std::string& unit) {
        marks[unit] = Mark::On_Path;
        path.push_back(unit);
        const auto found = graph.find(unit);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (marks[next] == Mark::On_Path) {
                    cycle.assign(std::find(path.begin(), path.end(), next), path.end());
                    cycle.push_back(next);
                    return true;
                }
                if (marks[next] == Mark::New && visit(next)) return true;
            }
        }
        path.pop_back();
        marks[unit] = Mark::Done;
        return false;
    };
    for (const auto& [unit, used] : graph)
        if (marks[unit] == Mark::New && visit(unit)) return cycle;
    return {};
}

std::string Joined(const std::vector<std::string>& units) {
    std::string text;
    for (const std::string& unit : units) text += (text.empty() ? "" : " -> ") + unit;
    return text;
}

}  // namespace

TEST(SourceTree, NoFilesOfAFolderIncludeEachOtherInACycle) {
    const Include_Graph graph = Folder_Include_Graph(fs::path(RAMLO_SOURCE_DIR) / "src");
    ASSERT_GT(graph.size(), 100u);
    EXPECT_EQ(Joined(Find_Cycle(graph)), "");
}

// The check itself finds a cycle of three units, and none in a chain.
TEST(SourceTree, CycleSearchFindsACycleAndPassesAChain) {
    const Include_Graph cycle = {{"soil/a", {"soil/b"}}, {"soil/b", {"soil/c"}}, {"soil/c", {"soil/a"}}};
    EXPECT_EQ(Joined(Find_Cycle(cycle)), "soil/a -> soil/b -> soil/c -> soil/a");
    const Include_Graph chain = {{"soil/a", {"soil/b"}}, {"soil/b", {"soil/c"}}, {"soil/c", {}}};
    EXPECT_TRUE(Find_Cycle(chain).empty());
}
