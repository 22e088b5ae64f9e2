// The buckling analysis on a pile set up in the records: a uniform elastic pile without soil layers, whose nodes
// keep the initial soil modulus (a Winkler foundation of k = 50000 lb/in2). The limits that section analysis's
// capacities put on the loads and the moment, and the guards of the analysis.

#include "engine/buckling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/number_format.h"
#include "output/report_primitives.h"
#include "state/buckling_control.h"
#include "state/buckling_results.h"
#include "state/distributed_load_profiles.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

std::vector<std::string> Load_Warning(const char* which) {
    const std::string w(which);
    return {"", "", "", "WARNING:  The " + w + " compression loading specified for the pile buckling ",
            "          analysis exceeds the structural capacity of the pile. The " + w + " ",
            "          compression loading has been reduced to the axial compression ",
            "          capacity of the pile.", ""};
}

bool Has_Lines(const std::vector<std::string>& lines, const std::vector<std::string>& block) {
    for (std::size_t i = 0; i + block.size() <= lines.size(); ++i)
        if (std::equal(block.begin(), block.end(), lines.begin() + static_cast<std::ptrdiff_t>(i))) return true;
    return false;
}

class BucklingAnalysis : public ::testing::Test {
protected:
    // EI = 1e11 lb-in2 over 50 ft, 100 increments; sqrt(k EI) = 7.1e7 lb. A free head under 10 kips.
    void SetUp() override {
        test_support::Set_Up_Elastic_Pile({600.0, 100, 4.0e6, 2.5e4});
        Buckling_Control = Buckling_Control_Record{};
        Buckling_Control.Buckling_Head_Shear = 1.0e4;
    }
    static void Set_Loads(int count, double min, double max) {
        Buckling_Control.Num_Buckling_Loads = count;
        Buckling_Control.Min_Buckling_Load = min;
        Buckling_Control.Max_Buckling_Load = max;
    }
    // Section tables of this call for a first section of type 4 (a steel pipe) with the given capacities; the empty
    // thrust list leaves the nodes their elastic stiffness.
    static void Set_Section_Capacities(double compression, double moment) {
        Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
        Pile_Sections.Section(1).Section_Type = Section_Type_Steel_Pipe;
        Pile_Sections.Section(1).Nominal_Axial_Compression = compression;
        Section_EI_Tables.Nominal_Moment_Capacity(1, 1) = moment;
        Axial_Thrust_List.Num_Axial_Thrusts = 0;
    }
};

// A first section of types 0 to 10 whose capacity this call computed limits both loads, with a warning for each
// load reduced; an elastic section, capacities of an earlier call and a capacity of 0 limit nothing.
TEST_F(BucklingAnalysis, TheAxialCapacityOfThisRunLimitsTheLoads) {
    struct Case {
        const char* what;
        int32_t analysis_type;
        int32_t section_type;
        double capacity, min, max;
        double expected_min, expected_max;
        bool min_warning, max_warning;
    };
    const Case cases[] = {
        {"minimum above the capacity", 3, 4, 1e6, 2e6, 3e6, 1e6, 1e6, true, false},
        {"maximum above the capacity", 3, 4, 1e6, 5e5, 3e6, 5e5, 1e6, false, true},
        {"both below", 3, 4, 1e6, 5e5, 8e5, 5e5, 8e5, false, false},
        {"an elastic section", 3, 11, 1e6, 2e6, 3e6, 2e6, 3e6, false, false},
        {"capacities of an earlier call", 1, 4, 1e6, 2e6, 3e6, 2e6, 3e6, false, false},
        {"no capacity computed", 3, 4, 0.0, 2e6, 3e6, 2e6, 3e6, false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Set_Section_Capacities(c.capacity, 1e7);
        Program_Options.i_Analysis_Type = c.analysis_type;
        Pile_Sections.Section(1).Section_Type = c.section_type;
        Set_Loads(0, c.min, c.max);
        Captured_Output output;
        Pile_Buckling_Analysis();
        output.Close();
        const std::vector<std::string> report = output.Report_Lines();
        EXPECT_EQ(Buckling_Control.Min_Buckling_Load, c.expected_min) << c.what;
        EXPECT_EQ(Buckling_Control.Max_Buckling_Load, c.expected_max) << c.what;
        EXPECT_EQ(Has_Lines(report, Load_Warning("minimum")), c.min_warning) << c.what;
        EXPECT_EQ(Has_Lines(report, Load_Warning("maximum")), c.max_warning) << c.what;
        EXPECT_EQ(Warning_Log.Warning_Count(356), (c.min_warning || c.max_warning) ? 1 : 0) << c.what;
        EXPECT_TRUE(Contains(output.Report(), "Maximum Compression Loading for Pile Buckling Analysis = " +
                                                  Real_Field_Text(c.expected_max, 12, Decimal_Mark::Point) + " lbs"))
            << c.what;
        EXPECT_EQ(Run_Control.Error_Number, 247) << c.what << ": no load, no trial";
        Clear_Warning_Log();
    }
}

// The largest moment of all trials as a percentage of the nominal moment capacity; no line without a capacity
// computed in this call.
TEST_F(BucklingAnalysis, TheLargestMomentIsComparedWithTheNominalMomentCapacity) {
    struct Case {
        const char* what;
        int32_t analysis_type;
        double moment_capacity;
        bool line;
    };
    for (const Case& c : {Case{"capacity of this call", 3, -2.0e6, true}, Case{"no capacity", 3, 0.0, false},
                          Case{"capacity of an earlier call", 1, 2.0e6, false}}) {
        SetUp();
        Set_Section_Capacities(1.0e9, c.moment_capacity);
        Program_Options.i_Analysis_Type = c.analysis_type;
        Set_Loads(3, 0.0, 2.0e7);
        Captured_Output output;
        Pile_Buckling_Analysis();
        output.Close();
        ASSERT_EQ(Run_Control.Error_Number, 0) << c.what << output.Report();
        double largest = 0.0;
        for (int j = 1; j <= 3; ++j) largest = std::max(largest, std::fabs(Buckling_Results.BK_Max_Moment(j)));
        // The axial load raises the moment: the last trial carries the largest, above the long pile's 0.3224 V / beta.
        EXPECT_EQ(largest, std::fabs(Buckling_Results.BK_Max_Moment(3))) << c.what;
        const double beta = std::pow(5.0e4 / 4.0e11, 0.25);
        EXPECT_GT(largest, 0.3224 * 1.0e4 / beta) << c.what;
        const std::string line = "Maximum moment is " + Format_Fixed(100.0 * largest / 2.0e6, 6, 2) +
                                 "% of the plastic moment capacity of pile section 1";
        EXPECT_EQ(Has_Lines(output.Report_Lines(), {"", line, ""}), c.line) << c.what;
        EXPECT_EQ(Contains(output.Report(), "Maximum moment is "), c.line) << c.what;
    }
}

// A single load is the minimum load; one stored trial is too few for a fit: the defaults, and the capacity is
// limited to the one thrust.
TEST_F(BucklingAnalysis, ASingleLoadIsTheMinimumLoad) {
    Set_Loads(1, 1.0e5, 2.0e5);
    Captured_Output output;
    Pile_Buckling_Analysis();
    output.Close();
    ASSERT_EQ(Run_Control.Error_Number, 0) << output.Report();
    EXPECT_EQ(Buckling_Results.BK_Thrust(1), 1.0e5);
    EXPECT_EQ(Buckling_Results.BK_Fit_A, 0.0);
    EXPECT_EQ(Buckling_Results.BK_Fit_B, 1.0);
    EXPECT_EQ(Buckling_Results.BK_Capacity, 1.0e5);
    EXPECT_TRUE(Contains(output.Report(), "Pile buckling capacity estimated from hyperbolic curve =       0.0000 lbs"));
    EXPECT_TRUE(Contains(output.Plot(), "    1  1.0000000E+05  0.0000000E+00  1.0000000E+00"));
}

// More loads than the result tables hold: 101 trials over the whole range of loads.
TEST_F(BucklingAnalysis, NoMoreTrialsThanTheResultTablesHold) {
    Set_Loads(150, 0.0, 1.0e6);
    Captured_Output output;
    Pile_Buckling_Analysis();
    output.Close();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    EXPECT_TRUE(Contains(output.Messages(), "Computing lateral response of pile buckling trial 101"));
    EXPECT_FALSE(Contains(output.Messages(), "Computing lateral response of pile buckling trial 102"));
    EXPECT_EQ(Buckling_Results.BK_Thrust(101), 1.0e6);
    EXPECT_TRUE(Contains(output.Plot(), "  101  "));
}

// A pile-head fixity outside 0 to 2 gives no condition to solve for: no trial, no head block, Runtime Error 47.
TEST_F(BucklingAnalysis, AnUnknownFixityRunsNoTrial) {
    Buckling_Control.Buckling_Head_Fixity = 3;
    Set_Loads(3, 0.0, 1.0e6);
    Captured_Output output;
    Pile_Buckling_Analysis();
    output.Close();
    EXPECT_EQ(Run_Control.Error_Number, 247);
    EXPECT_FALSE(Contains(output.Messages(), "buckling trial"));
    EXPECT_FALSE(Contains(output.Report(), "Pile-head Condition"));
    EXPECT_TRUE(Contains(output.Report(), "**** Runtime Error No. 47 ****"));
}

// An analysis entered with an error pending writes nothing, changes no load and records no warning.
TEST_F(BucklingAnalysis, AnErrorPendingOnEntryEndsTheAnalysisAtOnce) {
    Set_Section_Capacities(1.0e6, 1.0e7);
    Set_Loads(3, 2.0e6, 3.0e6);
    Run_Control.Error_Number = 999;
    Captured_Output output;
    Pile_Buckling_Analysis();
    output.Close();
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(output.Plot(), "");
    EXPECT_EQ(output.Messages(), "");
    EXPECT_EQ(Buckling_Control.Min_Buckling_Load, 2.0e6);
    EXPECT_EQ(Warning_Log.Warning_Count(356), 0);
    EXPECT_EQ(Run_Control.Error_Number, 999);
}

// The trials carry the distributed load of the profile that the last load case used.
TEST_F(BucklingAnalysis, TrialsCarryTheDistributedLoadOfTheLastLoadCase) {
    Program_Options.Distributed_Loading_All = true;
    Run_Control.Number_Of_Load_Cases_In_Run = 2;
    Distributed_Load_Profiles.Num_Dist_Load_Points(2) = 2;
    for (int j = 1; j <= 2; ++j) {
        Distributed_Load_Profiles.Dist_Load_Depth(j, 2) = j == 1 ? 0.0 : 600.0;
        Distributed_Load_Profiles.Dist_Load_Intensity(j, 2) = 10.0;
    }
    Set_Loads(2, 0.0, 1.0e6);
    Captured_Output output;
    Pile_Buckling_Analysis();
    output.Close();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(Pile_Nodes.W2(50), 10.0) << "a uniform profile gives every node its intensity";
    EXPECT_EQ(Run_Control.Distributed_Load_Profile, 2);
}

}  // namespace
