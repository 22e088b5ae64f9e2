#include "soil/soil_fixture.h"

#include <cmath>

#include "base/table.h"
#include "output/report_primitives.h"

namespace soil_test {

Soil_Fixture::Soil_Fixture() {
    Run_Control = Run_Control_Record{};
    Program_Options = Program_Options_Record{};
    Program_Options.UseOpppositeDirectionLoadforBatterandSoilMovement = true;
    Py_Curve_Context = Py_Curve_Context_Record{};
    PY_Modifier_Table = PY_Modifier_Table_Record{};
    PY_Output_Depths.PY_Print_Mode = 0;
    PY_Output_Depths.Extend_PY_Curves = 0;
    Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
    Clear_Warning_Log();
    Layer_Node_Ranges.Layer_Below_Rock.Fill(false);
    Layer_Node_Ranges.Rock_Layer_Count = 0;
    Solver_State.Number_Of_Cycles = 0.0;
    for (int k = -2; k <= Max_Node_Index; ++k) {
        Pile_Nodes.Y(k) = 0.0;
        Pile_Nodes.Es(k) = 0.0;
        Pile_Nodes.W(k) = 0.0;
    }
    Use_Units(Units_Code_USCS);
}

void Soil_Fixture::Use_Units(int unit_code) {
    Program_Options.IUNITS = unit_code;
    Set_Unit_Labels(unit_code);
    Set_Soil_Model_Keys();
}

void Soil_Fixture::Set_Pile(double width, double length) {
    // A section of no particular type: the end points alone give its properties.
    echo_test::Reset_Record(Pile_Sections);
    Pile_Sections.Number_Of_Sections = 1;
    Pile_Sections.Pile_Length = length;
    Section_End_Points_Record& points = Section_End_Points;
    points.Number_Of_Section_End_Points = 2;
    for (int j = 1; j <= 2; ++j) {
        points.End_Point_Depth(j) = j == 1 ? 0.0 : length;
        points.End_Point_Width(j) = width;
        points.End_Point_Inertia(j) = 1.0;
        points.End_Point_Modulus(j) = 1.0;
        points.End_Point_Area(j) = 1.0;
        points.End_Point_Second_Dimension(j) = 0.0;
    }
}

void Soil_Fixture::Set_Layers(std::initializer_list<Layer> layers) {
    Soil_Property_Profile = Soil_Property_Profile_Record{};
    Soil_Layers = Soil_Layers_Record{};
    int a = 0;
    for (const Layer& layer : layers) {
        ++a;
        Soil_Layers.i_SoilLayer_py_Type(a) = layer.code;
        Soil_Layers.XLayerTop(a) = layer.top;
        Soil_Layers.XLayerBottom(a) = layer.bottom;
        for (Table<double, Max_Profile_Points>* depths :
             {&Soil_Property_Profile.Profile_Depth, &Soil_Property_Profile.Unit_Weight_Depth})
            Set_Layer_Values(*depths, a, layer.top, layer.bottom);
    }
    Soil_Layers.i_Number_of_Layers = a;
    Soil_Property_Profile.Num_Profile_Points = 2 * a;
    Soil_Property_Profile.Num_Unit_Weight_Points = 2 * a;
    Solver_State.Ground_Surface_Depth = a > 0 ? Soil_Layers.XLayerTop(1) : 0.0;
    Layering_Correction_Results.Equivalent_Top_Depth.Fill(Unset_Equivalent_Top_Depth);
    Layering_Correction_Results.Equivalent_Top_Depth(1) = 0.0;
    for (int k = 2; k <= a; ++k)
        Layering_Correction_Results.Equivalent_Top_Depth(k) =
            Soil_Layers.XLayerTop(k) - Solver_State.Ground_Surface_Depth;
}

void Soil_Fixture::Set_Layer_Values(Table<double, Max_Profile_Points>& column, int layer, double top, double bottom) {
    column(2 * layer - 1) = top;
    column(2 * layer) = bottom;
}

void Soil_Fixture::Set_Unit_Weight(int layer, double top, double bottom) {
    Set_Layer_Values(Soil_Property_Profile.Effective_Unit_Weight, layer, top, bottom);
}

void Soil_Fixture::Set_Uniform_Multipliers(double p_multiplier, double y_multiplier, double depth) {
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table.Num_PY_Modifiers = 2;
    for (int j = 1; j <= 2; ++j) {
        PY_Modifier_Table.PY_Modifier_Depth(j) = j == 1 ? 0.0 : depth;
        PY_Modifier_Table.P_Multiplier(j) = p_multiplier;
        PY_Modifier_Table.Y_Multiplier(j) = y_multiplier;
    }
}

void Soil_Fixture::Place_Nodes(int increments) {
    const double length = Pile_Sections.Pile_Length;
    Solver_State.Num_Nodes = increments + 1;
    Solver_State.h = length / increments;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        Pile_Nodes.X(k) = (k - 1) * Solver_State.h;
        Pile_Nodes.X_Vertical(k) = Pile_Nodes.X(k);
    }
    Pile_Nodes.X(Solver_State.Num_Nodes) = length;
    Pile_Nodes.X_Vertical(Solver_State.Num_Nodes) = length;
    // A node on a layer boundary belongs to the lower layer.
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    ranges.i_TopNodeInLayer.Fill(0);
    ranges.i_BottomNodeInLayer.Fill(0);
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        int first = 0, last = 0;
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
            const double x = Pile_Nodes.X_Vertical(k);
            const bool deepest_layer = a == Soil_Layers.i_Number_of_Layers;
            const bool above_bottom =
                x < Soil_Layers.XLayerBottom(a) || (deepest_layer && x <= Soil_Layers.XLayerBottom(a));
            if (x >= Soil_Layers.XLayerTop(a) && above_bottom) {
                if (first == 0) first = k;
                last = k;
            }
        }
        ranges.i_TopNodeInLayer(a) = first;
        ranges.i_BottomNodeInLayer(a) = last;
    }
}

void Soil_Fixture::Use_Layer_Nodes(int layer) {
    mode_ = Py_Mode::Compute;
    points_ = Layer_Nodes(layer);
}

void Soil_Fixture::Place_Printed_Curve(double depth, Py_Mode mode) {
    PY_Output_Depths.PY_Output_Depth(1) = depth;
    PY_Output_Depths.PY_Output_Depth_Vertical(1) = depth;
    mode_ = mode;
    points_ = {1, 1};
}

}  // namespace soil_test
