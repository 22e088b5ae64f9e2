// The shared records are bounded: an index outside a table raises Index_Out_Of_Range instead of reaching other
// memory, and the tables have the room that the input and plot file formats require.

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/table.h"
#include "state/active_section.h"
#include "state/distributed_load_profiles.h"
#include "state/load_case_results.h"
#include "state/load_cases.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/section_ei_tables.h"
#include "state/soil_layers.h"
#include "state/soil_movement_profiles.h"
#include "state/soil_property_profile.h"
#include "state/working_curve.h"
#include "support/shared_records.h"

TEST(SharedRecords, IndexOutsideTableRaisesIndexOutOfRange) {
    struct Case {
        const char* access;
        std::function<void()> touch;
        bool in_range;
    };
    const Case cases[] = {
        {"Pile_Nodes.Y(-2), phantom node above the head", [] { Pile_Nodes.Y(-2) = 0.0; }, true},
        {"Pile_Nodes.Y(505), last phantom node below the tip", [] { Pile_Nodes.Y(505) = 0.0; }, true},
        {"Pile_Nodes.Y(-3)", [] { Pile_Nodes.Y(-3) = 0.0; }, false},
        {"Pile_Nodes.Y(506)", [] { Pile_Nodes.Y(506) = 0.0; }, false},
        {"Soil_Movement_Profiles, profile 0 for all cases",
         [] { Soil_Movement_Profiles.Soil_Movement(Max_Soil_Movement_Points, 0) = 0.0; }, true},
        {"Soil_Movement_Profiles, profile 101",
         [] { Soil_Movement_Profiles.Soil_Movement(1, Last_Soil_Movement_Profile + 1) = 0.0; }, false},
        {"Distributed_Load_Profiles, point 51",
         [] { Distributed_Load_Profiles.Dist_Load_Depth(Max_Dist_Load_Points + 1, 0) = 0.0; }, false},
        {"Load_Cases, case 204", [] { Load_Cases.Condition_1(Max_Load_Cases) = 0.0; }, true},
        {"Load_Cases, case 205", [] { Load_Cases.Condition_1(Max_Load_Cases + 1) = 0.0; }, false},
        {"Load_Case_Results, node moment of case 101",
         [] { Load_Case_Results.Case_Node_Moment(1, Max_Input_Load_Cases + 1) = 0.0; }, false},
        {"Pile_Sections, bar 301 of section 20",
         [] { Pile_Sections.Section(Max_Sections).Bar_X(Max_Bars + 1) = 0.0; }, false},
        {"Pile_Sections, section 21", [] { Pile_Sections.Section(Max_Sections + 1).Section_Type = 0; }, false},
        {"Section_EI_Tables, last point, thrust and section",
         [] { Section_EI_Tables.EI_Table(Max_Curve_Points, Max_Axial_Thrusts, Max_Sections) = 0.0; }, true},
        {"Section_EI_Tables, point 151",
         [] { Section_EI_Tables.EI_Table(Max_Curve_Points + 1, 1, 1) = 0.0; }, false},
        {"Section_EI_Tables, thrust 101 of section 1",
         [] { Section_EI_Tables.Curve_Thrust(Max_Axial_Thrusts + 1, 1) = 0.0; }, false},
        {"Active_Section, station 13", [] { Active_Section.Active_Depth(Max_Section_Stations + 1) = 0.0; }, false},
        {"Active_Section, bar 301", [] { Active_Section.Active_Bar_X(Max_Bars + 1) = 0.0; }, false},
    };
    for (const Case& c : cases) {
        if (c.in_range)
            EXPECT_NO_THROW(c.touch()) << c.access;
        else
            EXPECT_THROW(c.touch(), Index_Out_Of_Range) << c.access;
    }
}

// Zeroing a table leaves every entry with all bits zero, a negative zero and a NaN too, whichever block of
// the storage they lie in; a table that is zero already stays so.
TEST(SharedRecords, ZeroingATableClearsEveryEntryItHolds) {
    static Table2<double, 505, 100> table;
    const int entries[][2] = {{1, 1}, {505, 1}, {64, 2}, {300, 57}, {505, 100}};
    for (const auto& e : entries) table(e[0], e[1]) = 1.5;
    table(2, 3) = -0.0;
    table(3, 3) = std::nan("");
    table.Zero();
    for (int j = 1; j <= 100; ++j)
        for (int i = 1; i <= 505; ++i)
            ASSERT_EQ(std::bit_cast<std::uint64_t>(table(i, j)), 0u) << i << ", " << j;
    table.Zero();
    EXPECT_EQ(table(505, 100), 0.0);
    Table<int32_t, 10000> counts;
    counts(9999) = -7;
    counts.Zero();
    EXPECT_EQ(counts(9999), 0);
}

TEST(SharedRecords, TablesHaveTheRoomTheFileFormatsRequire) {
    struct Case {
        const char* what;
        int room;
        int required;
    };
    const Case cases[] = {
        {"pile sections", Max_Sections, 20},
        {"bars per section", Max_Bars, 300},
        {"strands per section", Max_Strands, 150},
        {"soil layers", Max_Soil_Layers, 40},
        {"soil profile points, two per layer", Max_Profile_Points, 80},
        {"load cases, 2 x 101 analysis steps", Max_Load_Cases, 204},
        {"axial thrusts", Max_Axial_Thrusts, 100},
        {"user curve points with a leading zero point and a spare", Max_Working_Curve_Points, 152},
        {"outline vertices and core centres", Max_Point_List_Entries, 300},
        {"nodes, 500 increments", Max_Nodes, 501},
        {"load-case entries of the head deflections", decltype(Load_Case_Results.Case_Head_Deflection)::Last, 204},
        {"first soil-movement profile", decltype(Soil_Movement_Profiles.Soil_Movement_Points)::First, 0},
        {"first distributed-load profile", decltype(Distributed_Load_Profiles.Num_Dist_Load_Points)::First, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.room, c.required) << c.what;
}

namespace {

std::string File_Text(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The records that src/state declares.
std::vector<std::string> Declared_Records() {
    std::vector<std::string> declared;
    const std::regex extern_record(R"(extern\s+[\w:<>, ]+\s+(\w+);)");
    const std::filesystem::path state = std::filesystem::path(RAMLO_SOURCE_DIR) / "src/state";
    for (const auto& entry : std::filesystem::directory_iterator(state)) {
        if (entry.path().extension() != ".h") continue;
        const std::string header = File_Text(entry.path());
        for (std::sregex_iterator m(header.begin(), header.end(), extern_record), end; m != end; ++m)
            declared.push_back((*m)[1]);
    }
    return declared;
}

}  // namespace

// Every test starts from the records as the test before found them: the snapshot that isolates the tests keeps
// every record that src/state declares.
TEST(SharedRecords, TestSnapshotKeepsEveryRecordOfState) {
    std::vector<std::string> declared = Declared_Records();
    std::vector<std::string> kept = test_support::Snapshot_Record_Names();
    std::sort(declared.begin(), declared.end());
    std::sort(kept.begin(), kept.end());
    EXPECT_FALSE(declared.empty());
    EXPECT_EQ(kept, declared);
}

// The map of the engine has a row for every record that src/state declares.
TEST(SharedRecords, ArchitectureMapListsEveryRecordOfState) {
    const std::string map = File_Text(std::filesystem::path(RAMLO_SOURCE_DIR) / "docs/architecture.md");
    ASSERT_FALSE(map.empty());
    for (const std::string& record : Declared_Records())
        EXPECT_NE(map.find("\n| `" + record + "` |"), std::string::npos) << record;
}

// Every call of LGO starts each record as a fresh process finds it: the reset at the start of a call names every
// record that src/state declares, whole, but for the two large work tables of section analysis, whose curves each
// section computes before any of them is read.
TEST(SharedRecords, EveryCallResetsEveryRecordOfState) {
    const std::string reset = File_Text(std::filesystem::path(RAMLO_SOURCE_DIR) / "src/engine/shared_records_reset.cpp");
    ASSERT_FALSE(reset.empty());
    const std::vector<std::string> work_tables = {"Section_EI_Tables", "M_EI_Curvature_Tables"};
    for (const std::string& record : Declared_Records()) {
        const bool work_table = std::find(work_tables.begin(), work_tables.end(), record) != work_tables.end();
        EXPECT_EQ(reset.find(record) != std::string::npos, !work_table) << record;
    }
}
