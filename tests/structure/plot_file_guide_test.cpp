// The page on the plot file (docs/plot-file.md) names every record that the recorded plot files hold, with its
// label as the file writes it: a reader finds each label of a plot file on the page, running numbers aside.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

std::string Without_Trailing_Blanks(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    return text;
}

// A label with its running numbers (node, load case, section, thrust, point, curve) replaced by '#': a number
// in parentheses right after the record's name, and a number after a blank or '=' that ends the label or a
// comma-separated item. The page writes a letter where the file writes a number; `running` is "[0-9]+" for
// the file's labels and "[a-z]" for the page's.
std::string Generic_Label(const std::string& label, const std::string& running) {
    const std::regex in_parentheses("^(Line [0-9]+[a-z]*)\\( *" + running + "\\)");
    const std::regex in_list("([ =])" + running + "(?=,|$)");
    return std::regex_replace(std::regex_replace(label, in_parentheses, "$1(#)"), in_list, "$1#");
}

// The labels the page shows: its code spans that begin with "Line ".
std::set<std::string> Labels_On_Page(const fs::path& page) {
    std::ifstream file(page);
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    std::set<std::string> labels;
    const std::regex span("`(Line [^`]*)`");
    for (std::sregex_iterator m(content.begin(), content.end(), span), end; m != end; ++m)
        labels.insert(Generic_Label((*m)[1], "[a-z]"));
    return labels;
}

}  // namespace

TEST(PlotFileGuide, ShowsEveryLabelOfTheRecordedPlotFiles) {
    const fs::path root(RAMLO_SOURCE_DIR);
    const std::set<std::string> on_page = Labels_On_Page(root / "docs/plot-file.md");
    ASSERT_FALSE(on_page.empty());

    int files = 0;
    std::set<std::string> seen, missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / "tests/golden")) {
        if (entry.path().extension() != ".plt") continue;
        ++files;
        std::ifstream plot(entry.path());
        std::string line;
        // The first record has no label.
        std::getline(plot, line);
        for (int number = 2; std::getline(plot, line); ++number) {
            // The label starts in column 120, or after the eight values of a stiffness-matrix record.
            const std::size_t start = line.find("Line ");
            ASSERT_NE(start, std::string::npos) << entry.path() << ", line " << number << " has no label";
            ASSERT_GE(start, 119u) << entry.path() << ", line " << number;
            // Most labels recur from file to file; each is looked at once.
            const auto [raw, first_time] = seen.insert(Without_Trailing_Blanks(line.substr(start)));
            if (!first_time) continue;
            const std::string label = Generic_Label(*raw, "[0-9]+");
            if (!on_page.contains(label)) missing.insert(label);
        }
    }
    EXPECT_GT(files, 0);
    for (const std::string& label : missing) ADD_FAILURE() << "docs/plot-file.md does not show the label: " << label;
}
