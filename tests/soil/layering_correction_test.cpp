// The layering correction while its option is off: every layer's law starts at its true depth below the
// ground surface.

#include "soil/layering_correction.h"

#include <gtest/gtest.h>

#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

class Layering : public Soil_Fixture {
protected:
    void SetUp() override {
        Set_Pile(24.0, 480.0);
        Set_Layers({{Soft_Clay_Code, 24.0, 120.0}, {Reese_Sand_Code, 120.0, 300.0}, {Soft_Clay_Code, 300.0, 480.0}});
        Layering_Correction_Results.Equivalent_Top_Depth.Fill(Unset_Equivalent_Top_Depth);
        Layering_Correction_Results.Equivalent_Top_Depth(1) = 0.0;
    }
};

TEST_F(Layering, OffGivesEveryLayerItsTrueDepthBelowTheGround) {
    Captured_Output output;
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(1), 0.0);
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(2), 96.0);
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(3), 276.0);
    EXPECT_TRUE(Contains(output.Messages(), "Starting computations of layering depth corrections\n\n"));
    EXPECT_EQ(output.Report(), "");
}

TEST_F(Layering, OnWithSeveralLayersIsNotInThisBuild) {
    Program_Options.UseLayeringCorrection = true;
    Captured_Output output;
    Layering_Correction();
    EXPECT_EQ(Run_Control.Error_Number, Internal_Error_Number);
    EXPECT_TRUE(Contains(output.Report(), "The layering correction is not available in this build of Ramlo."));
}

TEST_F(Layering, OneLayerNeedsNoCorrection) {
    Program_Options.UseLayeringCorrection = true;
    Set_Layers({{Soft_Clay_Code, 0.0, 480.0}});
    Layering_Correction_Results.Equivalent_Top_Depth(1) = 5.0;
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(1), 0.0);
}

}  // namespace
