// The distributed LRFD loads integrated over each node's tributary length, summed per load type, reported, and
// factored into a node's load term.

#include "engine/lrfd_nodal_loads.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "output/report_primitives.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/lrfd_nodal_loads.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "support/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using Profile = std::vector<std::pair<double, double>>;  // (depth, load) points
using test_support::Captured_Output;

constexpr int Node_Count = 11;  // a pile of 100 in 10 increments of h = 10

class LRFDNodalLoads : public ::testing::Test {
protected:
    void SetUp() override {
        Solver_State.Num_Nodes = Node_Count;
        Solver_State.h = 10.0;
        Pile_Sections.Pile_Length = 100.0;
        for (int k = 1; k <= Node_Count; ++k) Pile_Nodes.X(k) = 10.0 * (k - 1);
        LRFD_Load_Groups = LRFD_Load_Groups_Record{};
        Set_Unit_Labels(Units_Code_USCS);
    }

    static void Add_Group(int32_t type, const Profile& profile) {
        LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
        const int j = ++g.Num_LRFD_Load_Groups;
        g.LRFD_Load_Type(j) = type;
        g.Num_LRFD_Dist_Load_Points(j) = static_cast<int32_t>(profile.size());
        for (std::size_t i = 0; i < profile.size(); ++i) {
            g.LRFD_Dist_Load_Depth(static_cast<int>(i + 1), j) = profile[i].first;
            g.LRFD_Dist_Load(static_cast<int>(i + 1), j) = profile[i].second;
        }
    }

    static Lines Distribute() {
        Captured_Output output;
        LRFD_Distributed_Loads();
        return output.Report_Lines();
    }
};

// The mean of the profile over [X - h/2, X + h/2] within the pile, by hand.
TEST_F(LRFDNodalLoads, EachNodeTakesTheMeanOfItsTributaryInterval) {
    struct Case {
        const char* what;
        Profile profile;
        std::vector<double> expected;  // nodes 1..11
    };
    const Case cases[] = {
        {"uniform over the pile", {{0, 10}, {100, 10}}, std::vector<double>(Node_Count, 10.0)},
        // Node 1 over [0, 5]: 12.5 / 5; node 2 over [5, 15]: its value at 10; the tip over [95, 100].
        {"rising from zero", {{0, 0}, {100, 100}}, {2.5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 97.5}},
        // Node 6 over [45, 55] holds load on [50, 55] only: 20 x 5 / 10.
        {"starting below the head", {{50, 20}, {100, 20}}, {0, 0, 0, 0, 0, 10, 20, 20, 20, 20, 20}},
        // A step at 50: the half above takes 10, the half below 30.
        {"stepping at one depth", {{0, 10}, {50, 10}, {50, 30}, {100, 30}}, {10, 10, 10, 10, 10, 20, 30, 30, 30, 30, 30}},
        // 40 over [12, 14] inside node 2's interval: 80 / 10.
        {"short load inside one interval", {{12, 40}, {14, 40}}, {0, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SetUp();
        Add_Group(LRFD_Wind_Loads, c.profile);
        Distribute();
        for (int k = 1; k <= Node_Count; ++k) {
            EXPECT_NEAR(LRFD_Nodal_Loads.LRFD_Type_Node_Load(k, LRFD_Wind_Loads), c.expected[k - 1], 1e-12)
                << c.what << ", node " << k;
            EXPECT_EQ(LRFD_Nodal_Loads.LRFD_Type_Node_Load(k, LRFD_Dead_Loads), 0.0) << c.what;
        }
    }
}

TEST_F(LRFDNodalLoads, GroupsOfOneTypeAddAndTypesStayApart) {
    Add_Group(LRFD_Dead_Loads, {{0, 10}, {100, 10}});
    Add_Group(LRFD_Dead_Loads, {{0, 0}, {100, 100}});
    Add_Group(LRFD_Earthquake_Loads, {{0, 5}, {100, 5}});
    Distribute();
    EXPECT_NEAR(LRFD_Nodal_Loads.LRFD_Type_Node_Load(1, LRFD_Dead_Loads), 12.5, 1e-12);
    EXPECT_NEAR(LRFD_Nodal_Loads.LRFD_Type_Node_Load(2, LRFD_Dead_Loads), 20.0, 1e-12);
    EXPECT_NEAR(LRFD_Nodal_Loads.LRFD_Type_Node_Load(2, LRFD_Earthquake_Loads), 5.0, 1e-12);
    EXPECT_EQ(LRFD_Nodal_Loads.LRFD_Type_Node_Load(2, LRFD_Live_Loads), 0.0);
    EXPECT_EQ(LRFD_Nodal_Loads.LRFD_Load_Type_Names(LRFD_Horizontal_Soil_Pressures),
              "Horizontal Soil Pressures     ");
}

TEST_F(LRFDNodalLoads, FactoredLoadSumsTheTypesByTheCombinationsFactors) {
    Add_Group(LRFD_Live_Loads, {{0, 4}, {100, 4}});
    Add_Group(LRFD_Wind_Loads, {{0, 2}, {100, 2}});
    Distribute();
    LRFD_Factors.Load_Factor.Fill(0.0);
    EXPECT_EQ(Factored_Load_Value(3, 1), 0.0);
    LRFD_Factors.Load_Factor(LRFD_Live_Loads, 1) = 1.5;
    EXPECT_DOUBLE_EQ(Factored_Load_Value(3, 1), 6.0);
    LRFD_Factors.Load_Factor(LRFD_Live_Loads, 2) = 1.75;
    LRFD_Factors.Load_Factor(LRFD_Wind_Loads, 2) = 0.5;
    EXPECT_DOUBLE_EQ(Factored_Load_Value(Node_Count, 2), 1.75 * 4 + 0.5 * 2);
}

TEST_F(LRFDNodalLoads, ReportShowsEveryLoadedTypeAndItsLoadedNodes) {
    Add_Group(LRFD_Dead_Loads, {{50, 20}, {100, 20}});
    Add_Group(LRFD_Live_Loads, {{0, 0}, {100, 0}});  // no load: no block
    Add_Group(LRFD_Special_Loads, {{0, 1}, {10, 1}});
    const Lines report = Distribute();
    Lines expected;
    auto block = [&](const std::string& name, const Lines& rows) {
        const Lines heading = {"", "", "Distributed Lateral Loads for LRFD:", std::string(35, '-'), "", "",
                               "Sums of Distributed Lateral Load Per Unit Length due to " + name, "",
                               "   Depth     Distributed Load", "    in            lb/in",
                               "----------   ----------------"};
        expected.insert(expected.end(), heading.begin(), heading.end());
        expected.insert(expected.end(), rows.begin(), rows.end());
        expected.insert(expected.end(), {"", ""});
    };
    block("Dead Loads                    ", {"     50.00        10.00", "     60.00        20.00", "     70.00        20.00",
                                             "     80.00        20.00", "     90.00        20.00", "    100.00        20.00"});
    // Node 2 over [5, 15] holds load on [5, 10]: 5 / 10.
    block("Special Loads                 ", {"      0.00         1.00", "     10.00         0.50"});
    EXPECT_EQ(report, expected);

    Set_Unit_Labels(Units_Code_SI);
    EXPECT_EQ(Distribute()[9], "    m             kN/m");
}

TEST_F(LRFDNodalLoads, NoDistributedLoadWritesNothing) {
    LRFD_Load_Groups.Num_LRFD_Load_Groups = 1;
    LRFD_Load_Groups.LRFD_Load_Type(1) = LRFD_Dead_Loads;
    EXPECT_TRUE(Distribute().empty());
    for (int k = 1; k <= Node_Count; ++k) EXPECT_EQ(LRFD_Nodal_Loads.LRFD_Type_Node_Load(k, LRFD_Dead_Loads), 0.0);
}

}  // namespace
