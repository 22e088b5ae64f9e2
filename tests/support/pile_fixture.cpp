#include "support/pile_fixture.h"

#include "output/report_primitives.h"

namespace test_support {

namespace {

void Clear_Node_Arrays() {
    Pile_Nodes_Record& n = Pile_Nodes;
    for (Node_Array<double>* a : {&n.X, &n.X_Vertical, &n.Y, &n.Es, &n.EI, &n.W, &n.W2, &n.M, &n.M_Copy, &n.V, &n.P,
                                  &n.S, &n.Mp_Node, &n.EI_Elastic, &n.Vn_Node})
        a->Fill(0.0);
}

}  // namespace

void Set_Up_Winkler_Pile(const Winkler_Pile& pile) {
    Clear_Node_Arrays();
    Solver_State = Solver_State_Record{};
    Node_Response = Node_Response_Record{};
    Solver_State.Num_Nodes = pile.increments + 1;
    Solver_State.h = pile.length / pile.increments;
    Solver_State.Q = pile.Q;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        Pile_Nodes.X(k) = (k - 1) * Solver_State.h;
        Pile_Nodes.X_Vertical(k) = Pile_Nodes.X(k);
        Pile_Nodes.EI(k) = pile.EI;
        Pile_Nodes.Es(k) = pile.k;
    }
    Pile_Nodes.X(Solver_State.Num_Nodes) = pile.length;
    Program_Options.UseTipShear = false;
    Program_Options.UseTipMoment = false;
    Section_End_Points.Number_Of_Section_End_Points = 0;
    Pile_Sections.Number_Of_Sections = 0;
    Run_Control.Error_Number = 0;
}

void Set_Up_Elastic_Pile(const Elastic_Pile& pile) {
    Clear_Node_Arrays();
    Solver_State = Solver_State_Record{};
    Node_Response = Node_Response_Record{};
    Run_Control = Run_Control_Record{};

    Program_Options_Record& o = Program_Options;
    o = Program_Options_Record{};
    o.IUNITS = Units_Code_USCS;
    o.i_Analysis_Type = 1;
    o.NumberPileIncrements = pile.increments;
    o.IterationsLimit = 100;
    o.ConvergenceTolerance = 1e-5;
    o.MaxDeflectionLimit = 100.0;
    Set_Unit_Labels(Units_Code_USCS);

    Pile_Sections.Number_Of_Sections = 1;
    Pile_Sections.Pile_Length = pile.length;
    Pile_Section& s = Pile_Sections.Section(1);
    s.Section_Type = Section_Type_Elastic;
    s.Elastic_Shape_Code = Elastic_Shape_General;
    s.Elastic_Modulus = pile.modulus;
    s.Width_Top = s.Width_Bottom = pile.width;
    s.Area_Top = s.Area_Bottom = pile.area;
    s.Inertia_Top = s.Inertia_Bottom = pile.inertia;

    Section_End_Points_Record& p = Section_End_Points;
    p.Number_Of_Section_End_Points = 2;
    p.End_Point_Depth(1) = 0.0;
    p.End_Point_Depth(2) = pile.length;
    for (int j = 1; j <= 2; ++j) {
        p.End_Point_Width(j) = pile.width;
        p.End_Point_Second_Dimension(j) = 0.0;
        p.End_Point_Inertia(j) = pile.inertia;
        p.End_Point_Modulus(j) = pile.modulus;
        p.End_Point_Area(j) = pile.area;
    }

    Solver_State.Num_Nodes = pile.increments + 1;
    Solver_State.h = pile.length / pile.increments;
    Soil_Layers.i_Number_of_Layers = 0;
    Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
    Layer_Node_Ranges.Rock_Layer_Count = 0;
    Load_Cases = Load_Cases_Record{};
    Clear_Warning_Log();
}

void Set_Load_Case(int index, int32_t loading_type, double condition_1, double condition_2, double thrust) {
    Load_Cases.Num_Load_Cases = index;
    Load_Cases.Load_Type(index) = loading_type;
    Load_Cases.Condition_1(index) = condition_1;
    Load_Cases.Condition_2(index) = condition_2;
    Load_Cases.Axial_Thrust_Force(index) = thrust;
    Load_Cases.Compute_Top_Y_Vs_Pile_Length(index) = false;
    Run_Control.Number_Of_Load_Cases_In_Run = index;
}

void Set_Tip_Shear_Curve(double displacement, double force) {
    Tip_Resistance_Curves_Record& tip = Tip_Resistance_Curves;
    Program_Options.UseTipShear = true;
    tip.Num_Tip_Shear_Points = 2;
    tip.Tip_Shear_Displacement(1) = 0.0, tip.Tip_Shear_Force(1) = 0.0;
    tip.Tip_Shear_Displacement(2) = displacement, tip.Tip_Shear_Force(2) = force;
}

void Set_Tip_Moment_Curve(double rotation, double moment) {
    Tip_Resistance_Curves_Record& tip = Tip_Resistance_Curves;
    Program_Options.UseTipMoment = true;
    tip.Num_Tip_Moment_Points = 2;
    tip.Tip_Moment_Rotation(1) = 0.0, tip.Tip_Moment_Resistance(1) = 0.0;
    tip.Tip_Moment_Rotation(2) = rotation, tip.Tip_Moment_Resistance(2) = moment;
}

}  // namespace test_support
