#include "pile/pile_discretisation.h"

#include <gtest/gtest.h>

#include "pile/section_properties_at_depth.h"
#include "state/py_output_depths.h"
#include "support/pile_fixture.h"

namespace {

class PileDiscretisationTest : public ::testing::Test {
protected:

    // Nodes every `h` from the head, vertical depths equal to the depths along the pile.
    static void Place_Nodes(int count, double h) {
        Solver_State.Num_Nodes = count;
        Solver_State.h = h;
        for (int k = 1; k <= count; ++k) {
            Pile_Nodes.X(k) = (k - 1) * h;
            Pile_Nodes.X_Vertical(k) = Pile_Nodes.X(k);
        }
    }
    // Sections of the given lengths from the head down, each with its own width.
    static void Set_Sections(std::initializer_list<double> lengths) {
        Section_End_Points_Record& p = Section_End_Points;
        int s = 0;
        double depth = 0.0;
        for (double length : lengths) {
            ++s;
            Pile_Sections.Section(s).Section_Type = Section_Type_Drilled_Shaft;
            p.End_Point_Depth(2 * s - 1) = depth;
            depth += length;
            p.End_Point_Depth(2 * s) = depth;
            for (int j : {2 * s - 1, 2 * s}) {
                p.End_Point_Width(j) = 10.0 * s + (j == 2 * s ? 1.0 : 0.0);
                p.End_Point_Inertia(j) = 100.0 * s;
                p.End_Point_Modulus(j) = 1.0;
                p.End_Point_Area(j) = 10.0 * s;
                p.End_Point_Second_Dimension(j) = 0.0;
            }
        }
        Pile_Sections.Number_Of_Sections = s;
        Pile_Sections.Pile_Length = depth;
        p.Number_Of_Section_End_Points = 2 * s;
    }
    static void Set_Layers(std::initializer_list<double> bottoms) {
        int a = 0;
        double top = 0.0;
        for (double bottom : bottoms) {
            ++a;
            Soil_Layers.XLayerTop(a) = top;
            Soil_Layers.XLayerBottom(a) = bottom;
            top = bottom;
        }
        Soil_Layers.i_Number_of_Layers = a;
    }
};

TEST_F(PileDiscretisationTest, OneSectionHoldsEveryNode) {
    Set_Sections({240.0});
    Place_Nodes(41, 6.0);
    Node_Sections.Node_Section.Fill(7);
    Assign_Nodes_To_Sections(41);
    for (int k = 1; k <= Max_Node_Index; ++k) ASSERT_EQ(Node_Sections.Node_Section(k), 1);
    EXPECT_EQ(Node_Sections.Section_First_Node(1), 1);
    EXPECT_EQ(Node_Sections.Section_Last_Node(1), 41);
}

TEST_F(PileDiscretisationTest, NodeAtASectionBoundaryBelongsToTheUpperSection) {
    // Two sections of 10 ft, 40 increments of 0.5 ft (inches internally).
    Set_Sections({120.0, 120.0});
    Place_Nodes(41, 6.0);
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(Node_Sections.Node_Section(20), 1);
    EXPECT_EQ(Node_Sections.Node_Section(21), 1);
    EXPECT_EQ(Node_Sections.Node_Section(22), 2);
    EXPECT_EQ(Node_Sections.Node_Section(41), 2);
    EXPECT_EQ(Node_Sections.Section_First_Node(1), 1);
    EXPECT_EQ(Node_Sections.Section_Last_Node(1), 21);
    EXPECT_EQ(Node_Sections.Section_First_Node(2), 22);
    EXPECT_EQ(Node_Sections.Section_Last_Node(2), 41);
    // The properties at the boundary are those of the bottom of the upper section.
    Section_Properties_At_Depth(120.0);
    EXPECT_EQ(Current_Section_Properties.Current_Width, 11.0);
    EXPECT_EQ(Current_Section_Properties.Current_Inertia, 100.0);
}

TEST_F(PileDiscretisationTest, SectionWithoutNodesKeepsItsPreviousRange) {
    Set_Sections({120.0, 1.0, 119.0});  // the middle section lies between two nodes
    Place_Nodes(41, 6.0);
    Node_Sections.Section_First_Node(2) = -5;
    Node_Sections.Section_Last_Node(2) = -6;
    Assign_Nodes_To_Sections(41);
    EXPECT_EQ(Node_Sections.Section_First_Node(2), -5);
    EXPECT_EQ(Node_Sections.Section_Last_Node(2), -6);
    EXPECT_EQ(Node_Sections.Section_Last_Node(1), 21);
    EXPECT_EQ(Node_Sections.Section_First_Node(3), 22);
}

TEST_F(PileDiscretisationTest, NodeAtALayerBoundaryBelongsToTheLowerLayer) {
    Set_Layers({120.0, 300.0});
    Place_Nodes(41, 6.0);
    Assign_Nodes_To_Layers(41);
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(1), 1);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(1), 20);
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(2), 21);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(2), 41);
    EXPECT_EQ(Layer_Node_Ranges.Node_Layer(20), 1);
    EXPECT_EQ(Layer_Node_Ranges.Node_Layer(21), 2);
}

TEST_F(PileDiscretisationTest, ThinLayerBetweenTwoNodesHoldsNone) {
    Set_Layers({100.0, 101.0, 300.0});
    Place_Nodes(41, 6.0);
    Layer_Node_Ranges.i_TopNodeInLayer(2) = 9;
    Assign_Nodes_To_Layers(41);
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(2), 0);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(2), 0);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(1), 17);  // depth 96, the node above 102
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(3), 18);
}

TEST_F(PileDiscretisationTest, NodesAboveTheGroundBelongToNoLayerAndTheLastLayerTakesTheTip) {
    Set_Layers({150.0, 200.0});
    Soil_Layers.XLayerTop(1) = 30.0;  // ground surface 30 in below the head
    Place_Nodes(41, 6.0);
    Layer_Node_Ranges.Node_Layer.Fill(9);
    Assign_Nodes_To_Layers(41);
    EXPECT_EQ(Layer_Node_Ranges.Node_Layer(5), 0);
    EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(1), 6);
    EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(2), 41);  // the layers end above the tip at 240
    EXPECT_EQ(Layer_Node_Ranges.Node_Layer(41), 2);
}

TEST_F(PileDiscretisationTest, PrintedCurveDepthsTakeLayerRangesOfTheirOwn) {
    Set_Layers({100.0, 300.0});
    Place_Nodes(41, 6.0);
    Assign_Nodes_To_Layers(41);
    const Layer_Node_Ranges_Record nodes = Layer_Node_Ranges;
    PY_Output_Depths.PY_Output_Depth_Vertical(1) = 50.0;
    PY_Output_Depths.PY_Output_Depth_Vertical(2) = 150.0;
    PY_Output_Depths.PY_Output_Depth_Vertical(3) = 250.0;
    const Layer_Point_Ranges curves = Assign_PY_Output_Depths_To_Layers(3);
    EXPECT_EQ(curves(1).first, 1);
    EXPECT_EQ(curves(1).last, 1);
    EXPECT_EQ(curves(2).first, 2);
    EXPECT_EQ(curves(2).last, 3);
    EXPECT_TRUE(curves(3).Empty());
    for (int a = 1; a <= 2; ++a) {
        EXPECT_EQ(Layer_Node_Ranges.i_TopNodeInLayer(a), nodes.i_TopNodeInLayer(a)) << "the nodes' ranges stay";
        EXPECT_EQ(Layer_Node_Ranges.i_BottomNodeInLayer(a), nodes.i_BottomNodeInLayer(a));
    }
    EXPECT_EQ(Layer_Node_Ranges.Node_Layer(1), nodes.Node_Layer(1));
}

TEST_F(PileDiscretisationTest, SoilMovementBetweenTheProfilePoints) {
    Place_Nodes(41, 6.0);
    Soil_Movement_Profiles_Record& m = Soil_Movement_Profiles;
    const int profile = 3;
    m.Soil_Movement_Points(profile) = 4;
    const double depths[] = {60.0, 120.0, 120.000001, 180.0};  // 5 ft to 15 ft, a step at 10 ft
    const double moves[] = {2.0, 1.0, 0.5, 0.0};
    for (int j = 1; j <= 4; ++j) {
        m.Soil_Movement_Depth(j, profile) = depths[j - 1];
        m.Soil_Movement(j, profile) = moves[j - 1];
    }
    Node_Soil_Movement.Y_Soil.Fill(9.0);
    Interpolate_Soil_Movement_To_Nodes(41, profile);
    EXPECT_EQ(Node_Soil_Movement.Y_Soil(10), 0.0);  // 54 in, above the profile
    EXPECT_EQ(Node_Soil_Movement.Y_Soil(11), 2.0);  // 60 in, the first point
    EXPECT_DOUBLE_EQ(Node_Soil_Movement.Y_Soil(16), 1.5);  // 90 in
    EXPECT_DOUBLE_EQ(Node_Soil_Movement.Y_Soil(21), 1.0);  // 120 in
    EXPECT_NEAR(Node_Soil_Movement.Y_Soil(26), 0.25, 1e-7);  // 150 in
    EXPECT_EQ(Node_Soil_Movement.Y_Soil(32), 0.0);  // 186 in, below the profile
    EXPECT_EQ(Node_Soil_Movement.Y_Soil(42), 9.0);  // beyond the nodes: untouched

    // Two points closer than 1e-5 with a node between them: their mean.
    Pile_Nodes.X(21) = 120.0000005;
    Interpolate_Soil_Movement_To_Nodes(41, profile);
    EXPECT_DOUBLE_EQ(Node_Soil_Movement.Y_Soil(21), 0.75);
}

TEST_F(PileDiscretisationTest, ElasticSections) {
    Pile_Sections.Section(1).Section_Type = Section_Type_Elastic;
    Pile_Sections.Section(2).Section_Type = Section_Type_Elastic_With_Moment_Capacity;
    Pile_Sections.Section(3).Section_Type = Section_Type_Steel_Pipe;
    EXPECT_TRUE(Is_Elastic_Section(1));
    EXPECT_TRUE(Is_Elastic_Section(2));
    EXPECT_FALSE(Is_Elastic_Section(3));
}

}  // namespace
