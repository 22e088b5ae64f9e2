// The layering correction through whole runs: the example of soft clay over sand over stiff clay, and one clay
// split into two layers, which must act as the single layer it is.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cases/case_support.h"
#include "state/layering_correction_results.h"

namespace {

using case_test::Replace_Block;
using case_test::Replace_Line;
using test_support::Contains;
using test_support::Read_File;

const std::string Example = std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layering-correction-us.inp";

class LayeringCorrectionCase : public case_test::Case_Run_Test {};

TEST_F(LayeringCorrectionCase, ExampleStartsTheLowerLayersAtTheirEquivalentDepths) {
    const auto run = test_support::Run_Input_File(Example);
    ASSERT_EQ(run.status, 0) << run.messages;
    EXPECT_TRUE(Contains(run.report, "Layering Correction Equivalent Depths of Soil & Rock Layers"));
    const Layering_Correction_Results_Record& results = Layering_Correction_Results;
    // The soft clay (c = 720 psf = 5 psi, 65 pcf, b = 24 in) over its 120 in:
    // 3 c b z + (gamma b + 0.5 c) z^2 / 2 = 43200 + 24500 = 67700 lb.
    EXPECT_NEAR(results.F0(2), 67700.0, 1e-6);
    EXPECT_TRUE(
        Contains(run.report, "\n  1          0.00        0.00      N.A.        No            0.00      67700.\n"));
    // The sand develops that much resistance above its true depth of 120 in; the stiff clay, under 20 ft of
    // sand, only well below its true depth of 360 in.
    EXPECT_GT(results.Equivalent_Top_Depth(2), 100.0);
    EXPECT_LT(results.Equivalent_Top_Depth(2), 120.0);
    EXPECT_GT(results.Equivalent_Top_Depth(3), 360.0);
    EXPECT_NEAR(results.F0(3), results.F0(2) + results.F1(2), 1e-6 * results.F0(3));
    EXPECT_TRUE(Contains(run.messages, "Starting computations of layering depth corrections"));
    case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), 1, "layering correction example");
}

TEST_F(LayeringCorrectionCase, SandStartingShallowerSoftensThePile) {
    // The sand's law starts higher up than its true depth would put it, so it resists less near the head,
    // where the pile deflects most: the head deflects more with the correction than without it.
    const auto on = test_support::Run_Input_File(Example);
    ASSERT_EQ(on.status, 0);
    const double with_correction = case_test::Evaluate_Solution().head_deflection;
    const auto off = test_support::Run_Input(
        Replace_Line(Read_File(Example), "UseLayeringCorrection YES", "UseLayeringCorrection NO"));
    ASSERT_EQ(off.status, 0);
    EXPECT_FALSE(Contains(off.report, "Layering Correction Equivalent Depths"));
    const double without_correction = case_test::Evaluate_Solution().head_deflection;
    EXPECT_GT(with_correction, without_correction * 1.01);
}

TEST_F(LayeringCorrectionCase, OneClaySplitInTwoLayersActsAsOneLayer) {
    const std::string clay_values = "65.0  720.0  0.02\n65.0  720.0  0.02\n";
    const std::string one_layer = "SOIL LAYERS\n1\n1   0.0  60.0\n" + clay_values;
    const std::string two_layers = "SOIL LAYERS\n2\n1   0.0  20.0\n" + clay_values + "1  20.0  60.0\n" + clay_values;
    const std::string text = Read_File(Example);
    const auto single = test_support::Run_Input(Replace_Block(text, "SOIL LAYERS", "LOADING", one_layer));
    ASSERT_EQ(single.status, 0);
    const double reference = case_test::Evaluate_Solution().head_deflection;
    for (const char* same_type : {"UseinSoilsofSameType NO", "UseinSoilsofSameType YES"}) {
        const std::string split = Replace_Line(Replace_Block(text, "SOIL LAYERS", "LOADING", two_layers),
                                               "UseinSoilsofSameType NO", same_type);
        const auto run = test_support::Run_Input(split);
        ASSERT_EQ(run.status, 0) << same_type;
        const double deflection = case_test::Evaluate_Solution().head_deflection;
        // Without the search the lower layer continues the upper one's law exactly; with it, the search finds
        // the layer's own top within its last 1 cm step.
        if (std::string(same_type).ends_with("NO")) EXPECT_EQ(deflection, reference);
        else EXPECT_NEAR(deflection, reference, 1e-6 * reference);
        EXPECT_NEAR(Layering_Correction_Results.Equivalent_Top_Depth(2), 240.0, 1e-3) << same_type;
    }
}

}  // namespace
