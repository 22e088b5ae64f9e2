// The p-y dispatcher: each layer's model by its soil-model key with the group-action multipliers, the rock
// bookkeeping, the check for layers without nodes and the models this build does not contain yet.

#include "soil/py_dispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_soft_clay.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

constexpr double C = 500.0 / 144.0;
constexpr double Gamma = 50.0 / 1728.0;

class Dispatcher : public Soil_Fixture {
protected:
    // A 240 in pile of width 24 in with nodes every 12 in, in two layers meeting at 120 in.
    void Two_Layers(int upper_code, int lower_code) {
        Set_Pile(24.0, 240.0);
        Set_Layers({{upper_code, 0.0, 120.0}, {lower_code, 120.0, 240.0}});
        for (int a = 1; a <= 2; ++a) {
            Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, a, C, C);
            Set_Layer_Values(Soil_Property_Profile.Epsilon_50, a, 0.01, 0.01);
            Set_Layer_Values(Soil_Property_Profile.Elastic_Subgrade_Modulus, a, 100.0, 100.0);
            Set_Unit_Weight(a, Gamma, Gamma);
        }
        Place_Nodes(20);
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.Y(k) = 0.5;
    }
    // Soft clay's secant at deflection y and depth z of the resistance law (no multipliers).
    static double Soft_Clay_Secant(double z, double y) {
        const double pu = Soft_Clay_Ultimate_Resistance(C, Gamma, z, 24.0, 0.5, 1.0);
        const Soft_Clay_Curve curve = Make_Soft_Clay_Curve(pu, 0.01, 24.0, z, 1.0e9, false, 1.0);
        return Soft_Clay_Resistance(curve, y) / y;
    }
};

TEST_F(Dispatcher, EachLayerRunsItsOwnModelWithTheMultipliersAtItsDepth) {
    Two_Layers(Soft_Clay_Code, Elastic_Subgrade_Code);
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table_Record& table = PY_Modifier_Table;
    table.Num_PY_Modifiers = 4;
    const double rows[4][3] = {{0.0, 1.0, 1.0}, {120.0, 1.0, 1.0}, {120.0, 0.5, 2.0}, {240.0, 0.5, 2.0}};
    for (int j = 1; j <= 4; ++j) {
        table.PY_Modifier_Depth(j) = rows[j - 1][0];
        table.P_Multiplier(j) = rows[j - 1][1];
        table.Y_Multiplier(j) = rows[j - 1][2];
    }
    Compute_Py_Curves(2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(6), Soft_Clay_Secant(60.0, 0.5), 1e-9);
    for (int k = 11; k <= 21; ++k) EXPECT_DOUBLE_EQ(Pile_Nodes.Es(k), 0.5 * 100.0 * 24.0 / 2.0) << "node " << k;
    // The elastic subgrade is rock-like for the bookkeeping; it came first among them, so it is not marked.
    EXPECT_EQ(Layer_Node_Ranges.Rock_Layer_Count, 1);
    EXPECT_FALSE(Layer_Node_Ranges.Layer_Below_Rock(2));
}

TEST_F(Dispatcher, SoilBelowARockLikeLayerIsMarkedAndUsesItsTrueDepth) {
    Two_Layers(Elastic_Subgrade_Code, Soft_Clay_Code);
    Layering_Correction_Results.Equivalent_Top_Depth(2) = 0.0;  // would restart the clay's law at its top
    Compute_Py_Curves(2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_TRUE(Layer_Node_Ranges.Layer_Below_Rock(2));
    EXPECT_NEAR(Pile_Nodes.Es(16), Soft_Clay_Secant(180.0, 0.5), 1e-9);
}

TEST_F(Dispatcher, SoilBelowSoilUsesTheEquivalentTopDepth) {
    Two_Layers(Soft_Clay_Code, Soft_Clay_Code);
    Layering_Correction_Results.Equivalent_Top_Depth(2) = 30.0;
    Compute_Py_Curves(2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_FALSE(Layer_Node_Ranges.Layer_Below_Rock(2));
    EXPECT_NEAR(Pile_Nodes.Es(16), Soft_Clay_Secant(30.0 + 60.0, 0.5), 1e-9);
}

TEST_F(Dispatcher, RockBookkeepingByKey) {
    struct Case {
        int code;
        int count_before;
        int count_after;
        bool marked;
    };
    const Case cases[] = {
        {Weak_Rock_Code, 0, 1, true},          // weak rock counts itself first
        {Vuggy_Limestone_Code, 0, 1, false},
        {Massive_Rock_Code, 1, 2, true},
        {Piedmont_Code, 0, 1, false},
        {Elastic_Subgrade_Code, 2, 3, true},
        {Soft_Clay_Code, 1, 1, true},
        {Loess_Code, 0, 0, false},
        {User_Py_Code, 1, 1, false},           // user curves take no part
        {Frozen_Soil_Code, 1, 1, false},
    };
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}});
    for (const Case& c : cases) {
        Soil_Layers.i_SoilLayer_py_Type(1) = c.code;
        Layer_Node_Ranges.Layer_Below_Rock(1) = false;
        Layer_Node_Ranges.Rock_Layer_Count = c.count_before;
        Update_Rock_Layer_Bookkeeping(1);
        EXPECT_EQ(Layer_Node_Ranges.Rock_Layer_Count, c.count_after) << "code " << c.code;
        EXPECT_EQ(Layer_Node_Ranges.Layer_Below_Rock(1), c.marked) << "code " << c.code;
    }
}

TEST_F(Dispatcher, LayerWithoutAModelKeepsItsModuliAndNotANumberStartsAtZero) {
    Two_Layers(Soft_Clay_Code, Frozen_Soil_Code);
    Pile_Nodes.Es(15) = 123.0;
    Pile_Nodes.Es(16) = std::nan("");
    Compute_Py_Curves(2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(15), 123.0);
    EXPECT_TRUE(std::isnan(Pile_Nodes.Es(16)));
    Compute_Py_Curves(1);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(15), 123.0);
    EXPECT_EQ(Pile_Nodes.Es(16), 0.0);
}

// Every model that this build contains, in print mode through the dispatcher's loop: it writes its curves, changes
// no node and no record of the analysis, and leaves no mode behind: the computation pass after it gives the moduli
// a computation pass gives without it.
TEST_F(Dispatcher, ModelInPrintModeChangesNoNodeAndLeavesNoModeBehind) {
    int models = 0;
    for (int code = 1; code <= Number_Of_Soil_Model_Codes; ++code) {
        Two_Layers(code, code);
        const Py_Model_Info* info = Py_Model_Of_Layer(1);
        if (!info) continue;
        ASSERT_NE(info->model, nullptr) << info->key << ": every key of the model table has its model";
        ++models;
        for (int a = 1; a <= 2; ++a) {
            Set_Layer_Values(Soil_Property_Profile.Friction_Angle, a, 35.0, 35.0);
            Set_Layer_Values(Soil_Property_Profile.J_Factor, a, 0.5, 0.5);
            Set_Layer_Values(Soil_Property_Profile.Cone_Tip_Resistance, a, 500.0, 500.0);
            Soil_Layers.Layer_K_Top(a) = 100.0;
            Soil_Layers.Layer_K_Bottom(a) = 100.0;
            // The rock models' own properties.
            Set_Layer_Values(Soil_Property_Profile.RQD, a, 50.0, 50.0);
            Set_Layer_Values(Soil_Property_Profile.k_rm, a, 0.0005, 0.0005);
            Set_Layer_Values(Soil_Property_Profile.Intact_Strength, a, 5000.0, 5000.0);
            Set_Layer_Values(Soil_Property_Profile.Hoek_Brown_mi, a, 10.0, 10.0);
            Set_Layer_Values(Soil_Property_Profile.GSI, a, 50.0, 50.0);
            Set_Layer_Values(Soil_Property_Profile.Poissons_Ratio, a, 0.25, 0.25);
            Set_Layer_Values(Soil_Property_Profile.Intact_Rock_Modulus, a, 1.0e6, 1.0e6);
        }
        Pile_Batter_And_Slope.Ground_Slope_Angle = 0.05;  // sloping ground: curves of both directions
        Pile_Batter_And_Slope.Effective_Slope_Angle = 0.05;
        Compute_Py_Curves(2);
        ASSERT_FALSE(Run_Has_Error()) << info->key;
        const Pile_Nodes_Record computed = Pile_Nodes;

        PY_Output_Depths.PY_Print_Mode = 1;
        for (int k = 1; k <= 2; ++k) PY_Output_Depths.PY_Output_Depth(k) = k == 1 ? 60.0 : 180.0;
        for (int k = 1; k <= 2; ++k) PY_Output_Depths.PY_Output_Depth_Vertical(k) = PY_Output_Depths.PY_Output_Depth(k);
        const Pile_Nodes_Record nodes = Pile_Nodes;
        const Layer_Node_Ranges_Record ranges = Layer_Node_Ranges;
        Layer_Point_Ranges curves;
        curves(1) = {1, 1};
        curves(2) = {2, 2};
        Captured_Output output;
        Print_Py_Curves(Py_Mode::Print_Both_Directions, curves);
        ASSERT_FALSE(Run_Has_Error()) << info->key;
        EXPECT_TRUE(Contains(output.Plot(), "Line 8(17)")) << info->key << ": the curves were written";
        EXPECT_EQ(std::memcmp(&Pile_Nodes, &nodes, sizeof nodes), 0) << info->key << ": no node changed";
        EXPECT_EQ(Solver_State.Num_Nodes, 21) << info->key;
        EXPECT_EQ(Solver_State.h, 12.0) << info->key;
        EXPECT_EQ(std::memcmp(&Layer_Node_Ranges.i_TopNodeInLayer, &ranges.i_TopNodeInLayer,
                              sizeof ranges.i_TopNodeInLayer), 0) << info->key;
        EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 1) << info->key << ": the input switch stays as read";

        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.Es(k) = 0.0;
        Compute_Py_Curves(2);
        ASSERT_FALSE(Run_Has_Error()) << info->key;
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k)
            ASSERT_EQ(Pile_Nodes.Es(k), computed.Es(k)) << info->key << " node " << k;
    }
    EXPECT_EQ(models, 17);
}

class ThinLayer : public Dispatcher {
protected:
    // A 1 in layer between the nodes at 108 and 120 in.
    void SetUp() override {
        Set_Pile(24.0, 240.0);
        Set_Layers({{Soft_Clay_Code, 0.0, 110.0}, {Soft_Clay_Code, 110.0, 111.0}, {Soft_Clay_Code, 111.0, 240.0}});
        for (int a = 1; a <= 3; ++a) {
            Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, a, C, C);
            Set_Unit_Weight(a, Gamma, Gamma);
        }
        Place_Nodes(20);
        Layering_Correction_Results.Equivalent_Top_Depth(2) = Unset_Equivalent_Top_Depth;
    }
};

TEST_F(ThinLayer, OnTheFirstPassIsRuntimeError29) {
    ASSERT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(2), 0);
    Captured_Output output;
    Compute_Py_Curves(1);
    EXPECT_EQ(Run_Control.Error_Number, 229);
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "\n\n**** Runtime Error No. 29 ****\n\n"
                                 "Problem:  The thickness of layer 2 was too thin to contain a nodal point.\n"
                                 "          This layer lacks a nodal point and this prevents the correct computation "
                                 "of p-y curves for the layer . \n"
                                 "          The thickness of layer 2 is 1.000 in and the pile increment length is "
                                 "12.000 in\n"
                                 "          The current number of pile increments is 20.\n"
                                 "          The estimated minimum number of increments needed to get at least one "
                                 "nodal point in the layer is 240.\n\n"
                                 "Solution: Increase the number of pile increments."));
    EXPECT_TRUE(Contains(output.Messages(), "prevents the correct computation of the layer's p-y curves. \n"));
    // Layer 3 was not reached.
    EXPECT_EQ(Pile_Nodes.Es(11), 0.0);
}

TEST_F(ThinLayer, IsAcceptedOnLaterPassesOrWithAnEquivalentDepthOrBelowTheTip) {
    Compute_Py_Curves(2);
    EXPECT_FALSE(Run_Has_Error());
    Layering_Correction_Results.Equivalent_Top_Depth(2) = 110.0;
    Compute_Py_Curves(1);
    EXPECT_FALSE(Run_Has_Error());
    Layering_Correction_Results.Equivalent_Top_Depth(2) = Unset_Equivalent_Top_Depth;
    Layer_Node_Ranges.Layer_Below_Rock(2) = true;
    Compute_Py_Curves(1);
    EXPECT_FALSE(Run_Has_Error());
}

TEST_F(ThinLayer, WithoutThicknessGetsNoIncrementEstimate) {
    Soil_Layers.XLayerBottom(2) = 110.0;
    Captured_Output output;
    Compute_Py_Curves(1);
    EXPECT_EQ(Run_Control.Error_Number, 229);
    EXPECT_TRUE(Contains(output.Report(), "nodal point in the layer is more than 500.\n"));
}

}  // namespace
