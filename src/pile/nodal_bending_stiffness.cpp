#include "pile/nodal_bending_stiffness.h"

#include <algorithm>
#include <cmath>

#include "base/units.h"
#include "pile/node_response_from_deflections.h"
#include "pile/section_properties_at_depth.h"
#include "state/node_plastic_hinges.h"
#include "state/node_sections.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_end_points.h"
#include "state/solver_state.h"

namespace {

// Nodal units per table unit of moment and bending stiffness.
double Table_Unit_Factor() { return Kilo_Factor(US_Customary_Run()); }

// Curvature of the deflected shape at node i; the head uses the phantom node above it, the tip has none.
double Node_Curvature(int i) {
    const int n = Solver_State.Num_Nodes;
    if (i < 1 || i >= n) return 0.0;
    const double above = i == 1 ? Solver_State.Y_Phantom_0 : Pile_Nodes.Y(i - 1);
    const double h = Solver_State.h;
    return std::fabs(Pile_Nodes.Y(i + 1) - 2.0 * Pile_Nodes.Y(i) + above) / (h * h);
}

// The section whose tables serve depth x: the first whose bottom end point lies at or below it (a depth at a
// section boundary takes the upper section); the last section for a depth below the tip.
int Table_Section_At(double x) {
    const int sections = Pile_Sections.Number_Of_Sections;
    for (int s = 1; s <= sections && 2 * s <= Section_End_Points.Number_Of_Section_End_Points; ++s)
        if (Section_End_Points.End_Point_Depth(2 * s) >= x) return s;
    return std::max(sections, 1);
}

void Mark_Plastic_Hinge(int i) {
    Node_Plastic_Hinges.Node_Hinge_Flag(i) = true;
    Node_Plastic_Hinges.Any_Plastic_Hinge = true;
}

// A node of an elastic section with a moment capacity, of elastic bending stiffness `elastic`: elastic below its
// plastic moment, else a hinge whose stiffness carries the plastic moment at the node's curvature.
void Update_Elastic_Plastic_Node(int i, int k, int d, double moment, double elastic) {
    const double factor = Table_Unit_Factor();
    const double plastic_moment = Pile_Nodes.Mp_Node(i) / factor;
    const double reached = std::max(Section_EI_Tables.Moment_Table(1, k, d), std::fabs(moment));
    if (plastic_moment > reached) {
        Pile_Nodes.EI(i) = elastic;
        Pile_Nodes.EI_Elastic(i) = elastic;
        return;
    }
    Mark_Plastic_Hinge(i);
    const double curvature = Node_Curvature(i);
    if (curvature == 0.0) {
        Pile_Nodes.EI(i) = elastic;
        Pile_Nodes.EI_Elastic(i) = elastic;
    } else {
        Pile_Nodes.EI(i) = std::fabs(plastic_moment / curvature) * factor;
    }
}

// The number of curves of section s, within the table.
int Curve_Count(int s) { return std::min(Section_EI_Tables.Curve_Thrust_Count(s), Max_Axial_Thrusts); }

// A node whose section d has moment-curvature tables, between its curves k and k + 1, whose thrusts bracket
// the node's.
void Update_Table_Node(int i, int k, int d, double moment, double thrust) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    double stiffness = Node_Bending_Stiffness(i, d, k, moment);
    if (k < Curve_Count(d) && thrust > tables.Curve_Thrust(1, d)) {
        const double upper = Node_Bending_Stiffness(i, d, k + 1, moment);
        const double span = tables.Curve_Thrust(k + 1, d) - tables.Curve_Thrust(k, d);
        if (span != 0.0) stiffness = upper - (upper - stiffness) * (tables.Curve_Thrust(k + 1, d) - thrust) / span;
    }
    Pile_Nodes.EI(i) = stiffness;
}

}  // namespace

double Table_Thrust(double q) { return US_Customary_Run() ? q / Pounds_Per_Kip : q; }

int Axial_Thrust_Index(int s, double thrust) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    const int n = Curve_Count(s);
    if (n < 1) return 0;
    for (int i = 1; i < n; ++i)
        if (tables.Curve_Thrust(i, s) <= thrust && thrust < tables.Curve_Thrust(i + 1, s)) return i;
    if (thrust >= tables.Curve_Thrust(n, s)) return n;
    return 1;
}

void Update_Node_EI(double thrust) {
    Node_Plastic_Hinges.Any_Plastic_Hinge = false;
    const double factor = Table_Unit_Factor();
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        const int section = Node_Sections.Node_Section(i);
        const int32_t type = Pile_Sections.Section(std::clamp(section, 1, Max_Sections)).Section_Type;
        if (type == Section_Type_Elastic) continue;
        const int d = Table_Section_At(Pile_Nodes.X(i));
        const int k = Axial_Thrust_Index(d, thrust);
        if (k < 1) continue;
        Node_Plastic_Hinges.Node_Hinge_Flag(i) = false;
        Node_Response_From_Deflections(i);
        const double moment = Pile_Nodes.M(i) / factor;
        if (type == Section_Type_Elastic_With_Moment_Capacity)
            Update_Elastic_Plastic_Node(i, k, d, moment, Section_Properties_At_Depth(Pile_Nodes.X(i)).Current_EI);
        else Update_Table_Node(i, k, d, moment, thrust);
    }
}

void Update_Node_EI_At_Axial_Load() { Update_Node_EI(Table_Thrust(Solver_State.Q)); }

double Node_Bending_Stiffness(int i, int s, int t, double moment_in_table_units) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    const double factor = Table_Unit_Factor();
    const int n = std::clamp(tables.Curve_Point_Count(t, s), 1, Max_Curve_Points);
    const double initial = tables.EI_Table(1, t, s);
    Pile_Nodes.EI_Elastic(i) = initial * factor;
    if (tables.Moment_Table(1, t, s) >= std::fabs(moment_in_table_units)) return initial * factor;
    const double curvature = Node_Curvature(i);
    if (tables.Curvature_Table(1, t, s) >= curvature) return initial * factor;

    const int hinge_point = tables.Hinge_Point(t, s);
    if (tables.Hinge_Check(t, s) > 0 && hinge_point >= 1 && hinge_point <= Max_Curve_Points &&
        curvature >= tables.Curvature_Table(hinge_point, t, s))
        Mark_Plastic_Hinge(i);

    // Secant stiffness of the curve at the node's curvature; beyond the last point, that of the last point.
    double moment = tables.Moment_Table(n, t, s);
    for (int p = 1; p < n; ++p) {
        const double phi_0 = tables.Curvature_Table(p, t, s);
        const double phi_1 = tables.Curvature_Table(p + 1, t, s);
        if (!(phi_0 < curvature && curvature <= phi_1)) continue;
        const double m0 = tables.Moment_Table(p, t, s);
        const double m1 = tables.Moment_Table(p + 1, t, s);
        moment = m0 == m1 ? m0 : m0 + (m1 - m0) * (curvature - phi_0) / (phi_1 - phi_0);
        break;
    }
    return moment / curvature * factor;
}
