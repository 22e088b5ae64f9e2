// The tip resistance curves and the p-y output depths: tables, checks and the compacted depth list.

#include "echo/tip_curves_and_depths_echo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_output_depths.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "state/tip_resistance_curves.h"
#include "support/test_support.h"

namespace {

using echo_test::At_Column;
using echo_test::Section_Body;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

const char* const Output_Depths_Title = "Specified Depths for Output of p-y Curves";

void Request_Depths(const std::vector<double>& depths) {
    PY_Output_Depths.PY_Print_Mode = 1;
    PY_Output_Depths.Num_PY_Output_Depths = static_cast<int>(depths.size());
    for (std::size_t k = 0; k < depths.size(); ++k)
        PY_Output_Depths.PY_Output_Depth(static_cast<int>(k) + 1) = depths[k];
}

std::vector<double> Kept_Depths() {
    std::vector<double> kept;
    for (int k = 1; k <= PY_Output_Depths.Num_PY_Output_Depths; ++k)
        kept.push_back(PY_Output_Depths.PY_Output_Depth(k));
    return kept;
}

class TipCurvesAndDepthsEcho : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Set_Up_Typical_Problem(Units_Code_USCS); }
    echo_test::Clock_Guard clock_;
};

TEST_F(TipCurvesAndDepthsEcho, DepthsBetweenGroundAndTipAreListed) {
    Request_Depths({0.0, 10.0, 20.0});
    Captured_Output output;
    Echo_Py_Output_Depths();
    EXPECT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 1);
    EXPECT_EQ(Kept_Depths(), (std::vector<double>{0.0, 10.0, 20.0}));
    const Lines expected = {"Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
                            "(Note that load-transfer values are computeded at the specified depths and ",
                            "may differ from values computed at nodal points )",
                            "",
                            "",
                            "Depth      Depth Below Pile Head      Depth Below Ground Surface",
                            At_Column(At_Column(" No.", 22, "ft"), 49, "ft"),
                            "-----      ---------------------      --------------------------",
                            "  1" + std::string(17, ' ') + "0.000" + std::string(22, ' ') + "0.000",
                            "  2" + std::string(16, ' ') + "10.000" + std::string(21, ' ') + "10.000",
                            "  3" + std::string(16, ' ') + "20.000" + std::string(21, ' ') + "20.000",
                            "",
                            "Depth of ground surface below top of pile = 0.0000 ft",
                            "",
                            "",
                            ""};
    EXPECT_EQ(Section_Body(output.Report_Lines(), Output_Depths_Title), expected);
}

TEST_F(TipCurvesAndDepthsEcho, ANumberInASentenceKeepsTheDecimalPointInACommaReport) {
    Solver_State.Ground_Surface_Depth = 1.5;
    Request_Depths({2.25});
    Captured_Output output(true);
    Echo_Py_Output_Depths();
    const Lines body = Section_Body(output.Report_Lines(), Output_Depths_Title);
    ASSERT_EQ(body.size(), 14u);
    EXPECT_EQ(body[8], "  1" + std::string(17, ' ') + "2,250" + std::string(22, ' ') + "0,750");
    EXPECT_EQ(body[10], "Depth of ground surface below top of pile = 1.5000 ft");
}

TEST_F(TipCurvesAndDepthsEcho, DepthBelowTheTipIsError30) {
    // A batter of 0.3 rad puts the tip of the 50 ft pile at 47.77 ft.
    Pile_Batter_And_Slope.Pile_Batter_Angle = 0.3;
    Request_Depths({47.0, 48.0, 5.0});
    Captured_Output output(true);
    Echo_Py_Output_Depths();
    EXPECT_EQ(Run_Control.Error_Number, 130);
    EXPECT_EQ(Kept_Depths(), (std::vector<double>{47.0}));
    EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 1);
    const Lines block = {"**** Input Data Error No. 30 ****",
                         "",
                         "Problem:  Printing of a p-y curve was specified below the pile tip.",
                         "",
                         "Solution:  Specify printing depths only for depths above the pile tip.",
                         "",
                         "Input Point 2 at 48.00 ft was not printed because it is below the pile tip, at 47.77 ft"};
    EXPECT_EQ(output.Message_Lines(), block);
    Lines report_body = block;
    report_body.insert(report_body.end(), {"", "", "Ramlo ended prematurely due to input error number INP00030"});
    EXPECT_EQ(Section_Body(output.Report_Lines(), Output_Depths_Title), report_body);
}

// Below the tip comes first: with the ground surface below the tip a depth between them is Error 30.
TEST_F(TipCurvesAndDepthsEcho, DepthBelowTheTipAndAboveTheGroundIsError30) {
    Solver_State.Ground_Surface_Depth = 60.0;
    Request_Depths({55.0});
    Captured_Output output;
    Echo_Py_Output_Depths();
    EXPECT_EQ(Run_Control.Error_Number, 130);
    EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 0);
    EXPECT_EQ(output.Message_Lines().back(),
              "Input Point 1 at 55.00 ft was not printed because it is below the pile tip, at 50.00 ft");
}

TEST_F(TipCurvesAndDepthsEcho, DepthAboveTheGroundOrThePileHeadIsError29) {
    struct Case {
        double ground;
        double depth;
        bool accepted;
    };
    const Case cases[] = {
        {2.0, 1.0, false}, {2.0, 2.0, true}, {-3.0, -1.0, false}, {0.0, -0.001, false}, {0.0, 50.0, true}};
    const Lines message_block = {"**** Input Data Error No. 29 ****",
                                 "",
                                 "Problem:  A depth above the ground surface was specified for the printing",
                                 "of a p-y curve.",
                                 "",
                                 "Solution:  Specify a depth between the ground surface and pile tip.",
                                 ""};
    const Lines report_block = {"**** Input Data Error No. 29 ****",
                                "",
                                "Problem:  A depth above the ground surface was specified for the printing ",
                                "          of a p-y curve.",
                                "",
                                "Solution: Specify a depth between the ground surface and pile tip.",
                                ""};
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        Solver_State.Ground_Surface_Depth = c.ground;
        Request_Depths({c.depth});
        Captured_Output output;
        Echo_Py_Output_Depths();
        EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, c.accepted ? 1 : 0) << c.depth;
        EXPECT_EQ(PY_Output_Depths.Num_PY_Output_Depths, c.accepted ? 1 : 0) << c.depth;
        EXPECT_EQ(Run_Control.Error_Number, c.accepted ? 0 : 129) << c.depth;
        if (c.accepted) continue;
        EXPECT_EQ(output.Message_Lines(), message_block);
        const Lines body = Section_Body(output.Report_Lines(), Output_Depths_Title);
        ASSERT_GE(body.size(), report_block.size());
        EXPECT_EQ(Lines(body.begin(), body.begin() + 7), report_block);
    }
}

TEST_F(TipCurvesAndDepthsEcho, NoDepthsLeaveTheCurvesUnprinted) {
    Request_Depths({});
    Captured_Output output;
    Echo_Py_Output_Depths();
    EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 0);
    const Lines body = Section_Body(output.Report_Lines(), Output_Depths_Title);
    ASSERT_EQ(body.size(), 13u);
    EXPECT_EQ(body[0], "Lateral load-transfer (p-y) curves are computed and output at 0 depths.");
    EXPECT_EQ(body[7], "-----      ---------------------      --------------------------");
    EXPECT_EQ(body[8], "");
    EXPECT_EQ(body[9], "Depth of ground surface below top of pile = 0.0000 ft");
}

// A curve must start at 0 and increase; only the abscissae are tested. An empty curve has no point 1 to read.
TEST_F(TipCurvesAndDepthsEcho, TipMomentCurveChecks) {
    struct Case {
        std::vector<double> rotations;
        int bad_point;  // 0: passes
    };
    const Case cases[] = {
        {{0.0, 0.01, 0.02}, 0},        {{0.0001, 0.01}, 1}, {{0.0, 0.01, 0.01}, 3}, {{std::nan("")}, 1}, {{}, 0},
        {{0.0, 0.01, 0.005, 0.03}, 3},
    };
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        const int n = static_cast<int>(c.rotations.size());
        Tip_Resistance_Curves.Num_Tip_Moment_Points = n;
        Tip_Resistance_Curves.Tip_Moment_Rotation.Fill(std::nan(""));  // nothing beyond the points may be read
        for (int k = 1; k <= n; ++k) {
            Tip_Resistance_Curves.Tip_Moment_Rotation(k) = c.rotations[static_cast<std::size_t>(k - 1)];
            Tip_Resistance_Curves.Tip_Moment_Resistance(k) = -1500.0 * k;  // any moments are accepted
        }
        Captured_Output output;
        Echo_Tip_Moment_Curve();
        const Lines body = Section_Body(output.Report_Lines(), "Moment Resistance Curve at Pile Tip");
        ASSERT_GE(body.size(), 3u + n);
        EXPECT_EQ(Lines(body.begin(), body.begin() + 3), (Lines{"Point       Rotation             Tip Moment",
                                                                At_Column(At_Column(" No.", 15, "RAD"), 35, "in-lb"),
                                                                "-----     ------------     ---------------"}));
        if (n >= 2) {
            EXPECT_EQ(body[4], "   2       0.010000" + std::string(8, ' ') + "   -3000.000");
        }
        if (c.bad_point == 0) {
            EXPECT_EQ(Run_Control.Error_Number, 0);
            EXPECT_EQ(Lines(body.begin() + 3 + n, body.end()), (Lines{"", "", ""}));
            continue;
        }
        EXPECT_EQ(Run_Control.Error_Number, 140) << c.bad_point;
        const bool first = c.bad_point == 1;
        const Lines head = {"**** Input Data Error No. 40 ****",
                            "",
                            "Problem:   The input data for moment resistance at the pile tip appears to be in ",
                            "           error at point " + std::to_string(c.bad_point) + ".",
                            "",
                            "Solution:  Check that the first point is (0,0) and that the x-values sucessively "};
        Lines messages = head;
        messages.push_back(first ? "           increase in totation and magnitude."
                                 : "           increase in rotation and magnitude.");
        Lines report = head;
        report.push_back(first ? "           increase in rotation and magnitude."
                               : "           increase in rotationn and magnitude.");
        EXPECT_EQ(output.Message_Lines(), messages);
        EXPECT_EQ(Lines(body.begin() + 3 + n, body.begin() + 10 + n), report);
    }
}

TEST_F(TipCurvesAndDepthsEcho, TipShearCurveTableAndChecks) {
    struct Case {
        std::vector<double> displacements;
        int bad_point;
    };
    const Case cases[] = {{{0.0}, 0}, {{0.0, 0.5, 1.0}, 0}, {{0.1}, 1}, {{0.0, -0.5}, 2}, {{}, 0}};
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        const int n = static_cast<int>(c.displacements.size());
        Tip_Resistance_Curves.Num_Tip_Shear_Points = n;
        Tip_Resistance_Curves.Tip_Shear_Displacement.Fill(std::nan(""));
        for (int k = 1; k <= n; ++k) {
            Tip_Resistance_Curves.Tip_Shear_Displacement(k) = c.displacements[static_cast<std::size_t>(k - 1)];
            Tip_Resistance_Curves.Tip_Shear_Force(k) = 250.0 * (k - 1);
        }
        Captured_Output output;
        Echo_Tip_Shear_Curve();
        const Lines body = Section_Body(output.Report_Lines(), "Shear Resistance Curve at Pile Tip");
        ASSERT_GE(body.size(), 3u + n);
        EXPECT_EQ(body[1], At_Column(At_Column(" No.", 16, "in"), 36, "lbs"));
        if (n >= 1) {
            EXPECT_EQ(body[3], "   1" + std::string(5, ' ') + (c.bad_point == 1 ? "     0.100" : "     0.000") +
                                   std::string(10, ' ') + "     0.000");
        }
        EXPECT_EQ(Run_Control.Error_Number, c.bad_point ? 150 : 0) << n;
        if (!c.bad_point) continue;
        const Lines block = {"**** Input Data Error No. 50 ****",
                             "",
                             "Problem:   The input data for shear resistance at the pile tip appears to be in ",
                             "           error at point " + std::to_string(c.bad_point) + ".",
                             "",
                             "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
                             "           increase in deflection and magnitude."};
        EXPECT_EQ(output.Message_Lines(), block);
        EXPECT_EQ(Lines(body.begin() + 3 + n, body.begin() + 10 + n), block);
    }
}

}  // namespace
