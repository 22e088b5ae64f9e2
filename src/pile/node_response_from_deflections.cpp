#include "pile/node_response_from_deflections.h"

#include <cmath>

#include "pile/pile_discretisation.h"
#include "pile/section_properties_at_depth.h"
#include "state/load_cases.h"
#include "state/node_response.h"
#include "state/node_sections.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/solver_state.h"

namespace {

// Moment of node k from its curvature; node 0 is the phantom node above the head.
double Node_Moment(int k) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const double above = k - 1 == 0 ? Solver_State.Y_Phantom_0 : nodes.Y(k - 1);
    return Node_EI(k) * (above - 2.0 * nodes.Y(k) + nodes.Y(k + 1)) / (Solver_State.h * Solver_State.h);
}

struct Node_Values {
    double moment = 0.0, shear = 0.0, slope = 0.0;
};

Node_Values Head_Response() {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    Solver_State_Record& s = Solver_State;
    const double h = s.h;
    Node_Values v;
    v.moment = Node_Moment(1);
    if (s.i_Type_BC == Loading_Deflection_And_Slope) {
        // The prescribed slope; the shear by a one-sided moment difference, which needs no phantom node.
        v.slope = s.Head_Slope;
        v.shear = s.Q * v.slope + (4.0 * Node_Moment(2) - 3.0 * v.moment - Node_Moment(3)) / (2.0 * h);
    } else {
        const double y0 = s.Y_Phantom_0;
        v.slope = (nodes.Y(2) - y0) / (2.0 * h);
        v.shear = Node_EI(1) * (nodes.Y(3) - 2.0 * nodes.Y(2) + 2.0 * y0 - s.Y_Phantom_M1) / (2.0 * h * h * h) +
                  s.Q * v.slope;
    }
    Node_Response.Head_Rotation = v.slope;
    if (s.i_Type_BC == Loading_Deflection_And_Moment || s.i_Type_BC == Loading_Deflection_And_Slope)
        s.Head_Shear = v.shear;
    if (s.i_Type_BC == Loading_Shear_And_Slope || s.i_Type_BC == Loading_Shear_And_Rot_Stiffness ||
        s.i_Type_BC == Loading_Deflection_And_Slope)
        s.Head_Moment = v.moment;
    return v;
}

Node_Values Interior_Response(int i) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const double h = Solver_State.h;
    Node_Values v;
    v.moment = Node_Moment(i);
    v.slope = (nodes.Y(i + 1) - nodes.Y(i - 1)) / (2.0 * h);
    v.shear = Solver_State.Q * v.slope + (Node_Moment(i + 1) - nodes.M(i - 1)) / (2.0 * h);
    return v;
}

Node_Values Tip_Response(int i) {
    Node_Values v;
    v.shear = Solver_State.Tip_Shear;
    v.slope = (Pile_Nodes.Y(i) - Pile_Nodes.Y(i - 1)) / Solver_State.h;
    return v;
}

// Distance from the neutral axis to the extreme fibre of the section `p` of node i: half the width, or half
// the pole diameter of an embedded pole.
double Extreme_Fibre_Distance(int i, const Section_Properties& p) {
    const int s = Node_Sections.Node_Section(i);
    if (s >= 1 && s <= Pile_Sections.Number_Of_Sections && Is_Elastic_Section(s) &&
        Pile_Sections.Section(s).Elastic_Shape_Code == Elastic_Shape_Embedded_Pole)
        return p.Current_Second_Dimension / 2.0;
    return p.Current_Width / 2.0;
}

void Update_Node_Stress(int i, double moment) {
    const Section_Properties p = Section_Properties_At_Depth(Pile_Nodes.X(i));
    double stress = 0.0;
    if (p.Current_Inertia != 0.0 && p.Current_Area != 0.0)
        stress = std::fabs(Solver_State.Q) / p.Current_Area +
                 std::fabs(moment) * Extreme_Fibre_Distance(i, p) / p.Current_Inertia;
    Node_Response.Stress_At_Node = stress;
    if (std::fabs(stress) > std::fabs(Node_Response.Max_Stress)) Node_Response.Max_Stress = stress;
}

}  // namespace

void Node_Response_From_Deflections(int i) {
    Pile_Nodes_Record& nodes = Pile_Nodes;
    const int n = Solver_State.Num_Nodes;
    if (i < 1 || i > n) Raise_Index_Out_Of_Range(i, 1, n);
    if (i <= 2) nodes.EI(2) = nodes.EI(1);

    Node_Values v;
    if (i == 1) v = Head_Response();
    else if (i < n) v = Interior_Response(i);
    else v = Tip_Response(i);

    Node_Response.M_At_Node = v.moment;
    Node_Response.V_At_Node = v.shear;
    Node_Response.S_At_Node = v.slope;
    nodes.M(i) = v.moment;
    nodes.M_Copy(i) = v.moment;
    nodes.V(i) = v.shear;
    nodes.S(i) = v.slope;
    Update_Node_Stress(i, v.moment);
}
