// Soil and rock properties at a depth: interpolation within layers, the rules on layer interfaces and at the
// pile tip, the averages from the ground surface, and the errors when the pile reaches below the data.

#include "soil/soil_properties.h"

#include <gtest/gtest.h>

#include "output/messages.h"
#include "pile/depth_memo.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

class SoilProperties : public Soil_Fixture {
protected:
    // Two layers meeting at 120 in; the pile tip at 240 in.
    void Two_Layers(int upper_code, int lower_code) {
        Set_Pile(24.0, 240.0);
        Set_Layers({{upper_code, 0.0, 120.0}, {lower_code, 120.0, 240.0}});
    }
};

TEST_F(SoilProperties, FrictionAngleOnAnInterfaceAveragesOrTakesTheGivenSide) {
    struct Case {
        double upper, lower, depth, expected;
    };
    const Case cases[] = {
        {30.0, 0.0, 120.0, 30.0},   // the lower side gives no angle
        {0.0, 36.0, 120.0, 36.0},
        {30.0, 36.0, 120.0, 33.0},  // both given: the mean
        {30.0, 36.0, 60.0, 30.0},   // inside a layer of constant value
    };
    for (const Case& c : cases) {
        Two_Layers(Reese_Sand_Code, Reese_Sand_Code);
        Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, c.upper, c.upper);
        Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 2, c.lower, c.lower);
        EXPECT_DOUBLE_EQ(Friction_Angle_At_Depth(c.depth), c.expected) << c.upper << "/" << c.lower;
    }
    // Between two points of one layer the value is linear.
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 2, 30.0, 40.0);
    EXPECT_DOUBLE_EQ(Friction_Angle_At_Depth(150.0), 32.5);
    EXPECT_FALSE(Run_Has_Error());
}

TEST_F(SoilProperties, FrictionAngleAtAnInterfaceOnThePileTipTakesTheUpperLayer) {
    Two_Layers(Reese_Sand_Code, Reese_Sand_Code);
    Pile_Sections.Pile_Length = 120.0;
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 1, 30.0, 30.0);
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 2, 36.0, 36.0);
    EXPECT_DOUBLE_EQ(Friction_Angle_At_Depth(120.0), 30.0);
}

TEST_F(SoilProperties, FrictionAngleBelowTheDataIsInputError4) {
    Two_Layers(Reese_Sand_Code, Reese_Sand_Code);
    Captured_Output output;
    EXPECT_EQ(Friction_Angle_At_Depth(252.0), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 104);
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 4 ****"));
    EXPECT_TRUE(Contains(report, "Problem:  The value for a pile station depth is 21.000 feet."));
    EXPECT_TRUE(Contains(output.Messages(), "Problem:  The value for a pile station depth is 21.000 feet\n"));
}

TEST_F(SoilProperties, Eps50OnAnInterfaceTakesTheGivenSide) {
    Two_Layers(Soft_Clay_Code, Soft_Clay_Code);
    Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.01, 0.01);
    EXPECT_DOUBLE_EQ(Eps50_At_Depth(120.0), 0.01);
    Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.0, 0.0);
    Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 2, 0.01, 0.01);
    EXPECT_DOUBLE_EQ(Eps50_At_Depth(120.0), 0.01);
    EXPECT_DOUBLE_EQ(Eps50_At_Depth(240.0), 0.01);
}

TEST_F(SoilProperties, RqdAtTheTipInterfaceIsTheMeanAndMustLieWithin0To100) {
    Two_Layers(Weak_Rock_Code, Weak_Rock_Code);
    Pile_Sections.Pile_Length = 120.0;
    Set_Layer_Values(Soil_Property_Profile.RQD, 1, 40.0, 40.0);
    Set_Layer_Values(Soil_Property_Profile.RQD, 2, 60.0, 100.0);
    EXPECT_DOUBLE_EQ(RQD_At_Depth(120.0), 50.0);
    EXPECT_DOUBLE_EQ(RQD_At_Depth(240.0), 100.0);
    EXPECT_FALSE(Run_Has_Error());
    Set_Layer_Values(Soil_Property_Profile.RQD, 2, 60.0, 100.5);
    Captured_Output output;
    EXPECT_EQ(RQD_At_Depth(240.0), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 149);
    EXPECT_TRUE(Contains(output.Report(), "The interpolated value of RQD =   1.0050E+02 %"));
}

TEST_F(SoilProperties, KrmOnAnInterfaceTakesThePositiveLowerValueElseTheUpper) {
    Two_Layers(Weak_Rock_Code, Weak_Rock_Code);
    Set_Layer_Values(Soil_Property_Profile.k_rm, 1, 0.0001, 0.0001);
    Set_Layer_Values(Soil_Property_Profile.k_rm, 2, 0.0004, 0.0004);
    EXPECT_DOUBLE_EQ(Krm_At_Depth(120.0, 2), 0.0004);
    Set_Layer_Values(Soil_Property_Profile.k_rm, 2, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(Krm_At_Depth(120.0, 2), 0.0001);
}

TEST_F(SoilProperties, StrengthOnAnInterfaceFollowsTheKindsOfSoil) {
    struct Case {
        int upper_code, lower_code;
        double upper_c, lower_c, expected;
    };
    const Case cases[] = {
        {Soft_Clay_Code, Reese_Sand_Code, 5.0, 0.0, 5.0},           // clay over sand: the clay
        {API_Sand_Code, Stiff_Clay_No_Water_Code, 0.0, 7.0, 7.0},    // sand over clay: the clay
        {Reese_Sand_Code, API_Sand_Code, 0.0, 0.0, 0.0},             // two sands: no strength
        {Soft_Clay_Code, Weak_Rock_Code, 10.0, 100.0, 60.0},         // clay side counts twice
        {Soft_Clay_Code, Stiff_Clay_Free_Water_Code, 4.0, 8.0, 6.0}, // two clays: the mean
        {Elastic_Subgrade_Code, Soft_Clay_Code, 0.0, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        Two_Layers(c.upper_code, c.lower_code);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, c.upper_c, c.upper_c);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, c.lower_c, c.lower_c);
        EXPECT_DOUBLE_EQ(fn_c(120.0), c.expected) << c.upper_code << " over " << c.lower_code;
        EXPECT_TRUE(Py_Curve_Context.b_AtNode);
    }
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(fn_c(180.0), 3.0);
    EXPECT_FALSE(Py_Curve_Context.b_AtNode);
}

TEST_F(SoilProperties, StrengthOnAnInterfaceWithFrozenSoilIsRuntimeError30) {
    Two_Layers(Frozen_Soil_Code, Soft_Clay_Code);
    Captured_Output output;
    EXPECT_EQ(fn_c(120.0), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 230);
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, " ***** Runtime Error No. 30 *****"));
    EXPECT_TRUE(Contains(report, " Soil type above        = 0 = Frz Soil"));
    EXPECT_TRUE(Contains(report, " Soil type below        = 1 = SoftClay"));
}

TEST_F(SoilProperties, StrengthJustBelowTheDataIsAcceptedFurtherDownIsInputError5) {
    Two_Layers(Soft_Clay_Code, Soft_Clay_Code);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 4.0, 8.0);
    EXPECT_DOUBLE_EQ(fn_c(240.0 + 1.0e-6), 8.0);
    EXPECT_FALSE(Run_Has_Error());
    Captured_Output output;
    EXPECT_EQ(fn_c(240.0 + 2.0e-6), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 105);
    EXPECT_TRUE(Contains(output.Report(), "          shear strength of soil versus depth at 240.0000 in"));
}

TEST_F(SoilProperties, StrengthInALayerWithoutThicknessIsInputError60) {
    Set_Pile(24.0, 240.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 0.0}, {Soft_Clay_Code, 0.0, 240.0}});
    Captured_Output output;
    EXPECT_EQ(fn_c(-1.0), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 160);
    EXPECT_TRUE(Contains(output.Report(), "          layer is zero. The depth of computation is -1.000 in"));
}

TEST_F(SoilProperties, AverageUnitWeightIsTheTrapezoidalMeanFromTheGroundSurface) {
    Two_Layers(Reese_Sand_Code, Reese_Sand_Code);
    Set_Unit_Weight(1, 0.0, 0.0);
    Set_Unit_Weight(2, 100.0, 50.0);
    // 0 over the first 120 in, then 100 falling to 75 at 180: (0 + 60 (100 + 75) / 2) / 180.
    EXPECT_NEAR(Average_Unit_Weight_To_Depth(180.0), 60.0 * 87.5 / 180.0, 1e-12);
    // At the ground surface: the first positive weight of the profile.
    EXPECT_DOUBLE_EQ(Average_Unit_Weight_To_Depth(0.0), 100.0);
    EXPECT_DOUBLE_EQ(Average_Unit_Weight_To_Depth(-5.0), 0.0);
}

TEST_F(SoilProperties, AverageUnitWeightJustBelowTheDataIsAcceptedFurtherDownIsInputError15) {
    Two_Layers(Reese_Sand_Code, Reese_Sand_Code);
    Solver_State.h = 6.0;
    Set_Unit_Weight(1, 100.0, 100.0);
    Set_Unit_Weight(2, 100.0, 100.0);
    EXPECT_DOUBLE_EQ(Average_Unit_Weight_To_Depth(240.0 + 1.0e-7 * 6.0), 100.0 * 240.0 / (240.0 + 6.0e-7));
    EXPECT_FALSE(Run_Has_Error());
    Captured_Output output;
    Average_Unit_Weight_To_Depth(240.0 + 1.0e-5 * 6.0);
    EXPECT_EQ(Run_Control.Error_Number, 115);
    EXPECT_TRUE(Contains(output.Report(), "Problem:  The value for a pile nodal depth is 20.0000 ft"));
    EXPECT_TRUE(Contains(output.Messages(), "Problem:  The value for a pile nodal depth is 20.0000 feet."));
}

// While a trial runs, a value found once serves again, with the interface flag it came with; a lookup that ends
// in an error reports it at every call, as it does outside a trial.
TEST_F(SoilProperties, KeptValuesGiveTheSameResultsFlagsAndErrorsAsFreshOnes) {
    Two_Layers(Soft_Clay_Code, Stiff_Clay_Free_Water_Code);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 4.0, 4.0);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 8.0, 8.0);
    Set_Unit_Weight(1, 100.0, 100.0);
    Set_Unit_Weight(2, 50.0, 50.0);
    const double fresh_interface = fn_c(120.0);
    const double fresh_within = fn_c(180.0);
    const double fresh_weight = Average_Unit_Weight_To_Depth(180.0);
    const Fixed_Depth_Values fixed(Fixed_Depth_Values::Start::Fresh);
    for (int pass = 1; pass <= 2; ++pass) {
        EXPECT_EQ(fn_c(120.0), fresh_interface) << pass;
        EXPECT_TRUE(Py_Curve_Context.b_AtNode) << pass;
        EXPECT_EQ(fn_c(180.0), fresh_within) << pass;
        EXPECT_FALSE(Py_Curve_Context.b_AtNode) << pass;
        EXPECT_EQ(Average_Unit_Weight_To_Depth(180.0), fresh_weight) << pass;
    }
    EXPECT_FALSE(Run_Has_Error());
    for (int pass = 1; pass <= 2; ++pass) {
        Captured_Output output;
        EXPECT_EQ(fn_c(300.0), 0.0) << pass;
        EXPECT_EQ(Run_Control.Error_Number, 105) << pass;
        EXPECT_TRUE(Contains(output.Report(), "Input Data Error")) << pass;
        Clear_Run_Error();
    }
}

TEST_F(SoilProperties, AverageShearStrengthAtTheGroundSurfaceIsTheStrengthThere) {
    Two_Layers(Soft_Clay_Code, Soft_Clay_Code);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 2.0, 4.0);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 6.0, 6.0);
    EXPECT_DOUBLE_EQ(Average_Shear_Strength_To_Depth(0.0), fn_c(0.0));
    EXPECT_DOUBLE_EQ(Average_Shear_Strength_To_Depth(-1.0), 0.0);
    // (120 * 3 + 120 * 6) / 240.
    EXPECT_DOUBLE_EQ(Average_Shear_Strength_To_Depth(240.0), 4.5);
    Captured_Output output;
    Average_Shear_Strength_To_Depth(250.0);
    EXPECT_EQ(Run_Control.Error_Number, 103);
    EXPECT_TRUE(Contains(output.Report(), "          This depth is   1.0000E+01 below the deepest extent of the "));
}

}  // namespace
