// Echo of the p-y modifiers, soil movements, loading type and distributed loads.

#include "echo/loading_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/run_control.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"
#include "support/test_support.h"

namespace {

using echo_test::At_Column;
using echo_test::Section_Body;
using echo_test::Section_Titles;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

class LoadingEcho : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Set_Up_Typical_Problem(Units_Code_USCS); }
    echo_test::Clock_Guard clock_;
};

TEST_F(LoadingEcho, PYModifierTable) {
    PY_Modifier_Table.Num_PY_Modifiers = 2;
    PY_Modifier_Table.PY_Modifier_Depth(1) = 0.0;
    PY_Modifier_Table.P_Multiplier(1) = 0.8;
    PY_Modifier_Table.Y_Multiplier(1) = 1.0;
    PY_Modifier_Table.PY_Modifier_Depth(2) = 12.5;
    PY_Modifier_Table.P_Multiplier(2) = 0.65;
    PY_Modifier_Table.Y_Multiplier(2) = 1.25;
    Captured_Output output;
    Echo_PY_Modifiers();
    const Lines expected = {"Distribution of p-y modifiers with depth defined using 2 points",
                            "",
                            "Point      Depth X         p-mult         y-mult",
                            " No.          ft",
                            "-----     ----------     ----------     ----------",
                            "  1            0.000         0.8000         1.0000",
                            "  2           12.500         0.6500         1.2500",
                            "",
                            "",
                            ""};
    EXPECT_EQ(Section_Body(output.Report_Lines(), "p-y Modification Factors for Group Action"), expected);
}

TEST_F(LoadingEcho, SoilMovementsOneProfileThenOnePerCase) {
    Program_Options.Soil_Movement_One = true;
    Program_Options.Soil_Movement_All = true;
    Load_Cases.Num_Load_Cases = 2;
    Soil_Movement_Profiles.Soil_Movement_Points(0) = 2;
    Soil_Movement_Profiles.Soil_Movement_Depth(1, 0) = 0.0;
    Soil_Movement_Profiles.Soil_Movement(1, 0) = 1.5;
    Soil_Movement_Profiles.Soil_Movement_Depth(2, 0) = 10.0;
    Soil_Movement_Profiles.Soil_Movement(2, 0) = 0.0;
    Soil_Movement_Profiles.Soil_Movement_Points(1) = 1;
    Soil_Movement_Profiles.Soil_Movement_Depth(1, 1) = 3.0;
    Soil_Movement_Profiles.Soil_Movement(1, 1) = -0.25;
    Soil_Movement_Profiles.Soil_Movement_Points(2) = 0;
    Captured_Output output;
    Echo_Soil_Movements();
    const Lines report = output.Report_Lines();
    EXPECT_EQ(Section_Titles(report), (Lines{"Lateral Soil Movements Applied to All Load Cases",
                                             "Lateral Soil Movements Applied to Individual Load Cases"}));
    const std::string units = At_Column(At_Column(" No.", 16, "ft"), 31, "in ");
    const std::string dashes = "-----     ----------    -------------";
    EXPECT_EQ(Section_Body(report, "Lateral Soil Movements Applied to All Load Cases"),
              (Lines{"Profile of soil movement with depth defined using 2 points", "",
                     "Point       Depth X     Soil Movement", units, dashes,
                     "  1" + std::string(2, ' ') + "        0.00000        1.50000",
                     "  2" + std::string(2, ' ') + "       10.00000        0.00000", "", "", ""}));
    EXPECT_EQ(Section_Body(report, "Lateral Soil Movements Applied to Individual Load Cases"),
              (Lines{"Profile of soil movement with depth for load case 1 defined using 1 points", "",
                     "Point       Depth X     Soil Movement", units, dashes,
                     "  1" + std::string(2, ' ') + "        3.00000       -0.25000", "",
                     "Profile of soil movement with depth for load case 2 defined using 0 points", "",
                     "Point       Depth X     Soil Movement", units, dashes, "", "", ""}));
}

TEST_F(LoadingEcho, StaticLoading) {
    Captured_Output output;
    Echo_Static_Loading();
    EXPECT_EQ(Section_Body(output.Report_Lines(), "Static Loading Type"),
              (Lines{"Static loading criteria were used when computing p-y curves for all analyses.", "", ""}));
}

// The number of cycles must lie from 2 to 5000; it is shown truncated, and the echo goes on after the error.
TEST_F(LoadingEcho, CyclicLoadingChecksTheNumberOfCycles) {
    struct Case {
        double cycles;
        const char* shown;
        bool error;
    };
    const Case cases[] = {
        {1.9, "1", true},       {2.0, "2", false},  {100.0, "100", false},        {5000.0, "5000", false},
        {5000.5, "5000", true}, {-3.0, "-3", true}, {1.0e20, "2147483647", true},
    };
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        Solver_State.Number_Of_Cycles = c.cycles;
        Captured_Output output;
        Echo_Cyclic_Loading();
        const std::string count_line = std::string("Number of cycles of loading = ") + c.shown;
        const Lines report = output.Report_Lines();
        const Lines body = Section_Body(report, "Cyclic Loading Type");
        ASSERT_GE(body.size(), 4u);
        EXPECT_EQ(Lines(body.begin(), body.begin() + 4),
                  (Lines{"Cyclic loading criteria were used for computation of p-y curves for all analyses.", "",
                         count_line, ""}))
            << c.cycles;
        const Lines block = {"",
                             "",
                             "**** Input Data Error No. 28 ****",
                             "",
                             "Problem:  Cyclic loading type was specified and the number of cycles of loading",
                             "are outside the valid range of 2 to 5,000.",
                             "",
                             "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
                             "or specify static loading.",
                             count_line,
                             "",
                             ""};
        if (c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 128) << c.cycles;
            EXPECT_EQ(output.Message_Lines(), block) << c.cycles;
            EXPECT_EQ(Lines(report.end() - 15, report.end() - 3), block) << c.cycles;
            EXPECT_EQ(report.back(), "Ramlo ended prematurely due to input error number INP00028");
        } else {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.cycles;
            EXPECT_EQ(body.size(), 4u) << c.cycles;
            EXPECT_EQ(output.Messages(), "") << c.cycles;
        }
    }
}

TEST_F(LoadingEcho, DistributedLoadsOneProfileAndPerCaseTablesAboveTwoPoints) {
    Program_Options.Distributed_Loading_One = true;
    Program_Options.Distributed_Loading_All = true;
    Load_Cases.Num_Load_Cases = 2;
    Distributed_Load_Profiles.Num_Dist_Load_Points(0) = 2;
    Distributed_Load_Profiles.Dist_Load_Depth(1, 0) = 0.0;
    Distributed_Load_Profiles.Dist_Load_Intensity(1, 0) = 10.0;
    Distributed_Load_Profiles.Dist_Load_Depth(2, 0) = 120.0;
    Distributed_Load_Profiles.Dist_Load_Intensity(2, 0) = 10.0;
    Distributed_Load_Profiles.Num_Dist_Load_Points(1) = 2;
    Distributed_Load_Profiles.Num_Dist_Load_Points(2) = 3;
    for (int k = 1; k <= 3; ++k) {
        Distributed_Load_Profiles.Dist_Load_Depth(k, 2) = 60.0 * (k - 1);
        Distributed_Load_Profiles.Dist_Load_Intensity(k, 2) = 5.5 * k;
    }
    Captured_Output output;
    Echo_Distributed_Loads();
    const Lines report = output.Report_Lines();
    const std::string units = At_Column(At_Column(" No.", 20, "in"), 38, "lb/in");
    const Lines header = {"Point           Depth X            Dist. Load", units,
                          "-----          ----------          ----------"};
    Lines one = {"Distributed lateral load intensity defined using 2 points", ""};
    one.insert(one.end(), header.begin(), header.end());
    one.insert(one.end(), {"  1" + std::string(15, ' ') + "0.000" + std::string(14, ' ') + "10.000",
                           "  2" + std::string(13, ' ') + "120.000" + std::string(14, ' ') + "10.000", "", "", ""});
    EXPECT_EQ(Section_Body(report, "Distributed Lateral Loading Used For All Load Cases"), one);
    Lines per_case = {"Distributed lateral load intensity for Load Case 1 defined using 2 points", "",
                      "Distributed lateral load intensity for Load Case 2 defined using 3 points", ""};
    per_case.insert(per_case.end(), header.begin(), header.end());
    per_case.insert(per_case.end(),
                    {"  1               0.000               5.500", "  2              60.000              11.000",
                     "  3             120.000              16.500", "", "", "", ""});
    EXPECT_EQ(Section_Body(report, "Distributed Lateral Loading for Individual Load Cases"), per_case);
}

}  // namespace
