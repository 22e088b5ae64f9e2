#include "pile/nodal_bending_stiffness.h"

#include <algorithm>
#include <cmath>

#include "base/table.h"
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
#include "state/solver_state.h"

namespace {

// Nodal units per table unit of moment and bending stiffness.
double Table_Unit_Factor() { return Kilo_Factor(US_Customary_Run()); }

// The deflections about node i (1 or more): of the node above (the phantom node above the head for node 1), of
// the node and of the node below.
struct Deflections_About {
    double above, at, below;
};

Deflections_About Deflections_About_Node(int i) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    return {i == 1 ? Solver_State.Y_Phantom_0 : nodes.Y(i - 1), nodes.Y(i), nodes.Y(i + 1)};
}

// Curvature of the deflected shape at a node from the deflections about it.
double Curvature_Of(const Deflections_About& y) {
    const double h = Solver_State.h;
    return std::fabs(y.below - 2.0 * y.at + y.above) / (h * h);
}

// Curvature of the deflected shape at node i; the tip has none.
double Node_Curvature(int i) {
    if (i < 1 || i >= Solver_State.Num_Nodes) return 0.0;
    return Curvature_Of(Deflections_About_Node(i));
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

// One curve of a section's tables as the nodes read it, its points in place: point p is element p - 1.
struct Curve_View {
    const double* curvature = nullptr;
    const double* moment = nullptr;
    int count = 1;                   // points, within the table
    double initial_stiffness = 0.0;  // of point 1
    bool marks_hinges = false;       // a node that reaches hinge_curvature becomes a plastic hinge
    double hinge_curvature = 0.0;
    bool ascending = false;  // no curvature falls (nor is NaN): a bisection finds the segment of a curvature
    int last_segment = 0;    // of the last curvature looked up, where the next node's often lies too
};

Curve_View View_Of_Curve(int s, int t) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    Curve_View curve;
    curve.curvature = tables.Curvature_Table.Column(t, s).data();
    curve.moment = tables.Moment_Table.Column(t, s).data();
    curve.count = std::clamp(tables.Curve_Point_Count(t, s), 1, Max_Curve_Points);
    curve.initial_stiffness = tables.EI_Table(1, t, s);
    const int hinge_point = tables.Hinge_Point(t, s);
    curve.marks_hinges = tables.Hinge_Check(t, s) > 0 && hinge_point >= 1 && hinge_point <= Max_Curve_Points;
    if (curve.marks_hinges) curve.hinge_curvature = tables.Curvature_Table(hinge_point, t, s);
    curve.ascending = true;
    for (int p = 1; p < curve.count; ++p)
        if (!(curve.curvature[p - 1] <= curve.curvature[p])) curve.ascending = false;
    return curve;
}

// The moment of the curve at a curvature beyond its first point: on the first segment whose end points
// bracket it (the lower one excluded), linear between them; beyond the last point, that of the last point.
double Moment_At_Curvature(Curve_View& curve, double curvature) {
    const double* phi = curve.curvature;
    const double* m = curve.moment;
    const int last = curve.count - 1;
    int p = -1;  // the segment from point p to point p + 1 (elements), none yet
    if (curve.ascending) {
        if (curvature <= phi[last]) {
            // One segment at most holds the curvature; the last one found often does.
            p = curve.last_segment;
            if (!(phi[p] < curvature && curvature <= phi[p + 1])) {
                // The first point at or beyond the curvature lies among points 2..n (the first lies below it),
                // and every point after it lies at or beyond it too: halving the range keeps it inside.
                const double* first = phi + 1;
                for (int count = last; count > 1;) {
                    const int half = count / 2;
                    if (first[half - 1] < curvature) first += half;
                    count -= half;
                }
                p = static_cast<int>(first - phi) - 1;
                curve.last_segment = p;
            }
        }
    } else {
        for (int q = 0; q < last && p < 0; ++q)
            if (phi[q] < curvature && curvature <= phi[q + 1]) p = q;
    }
    if (p < 0) return m[last];
    const double m0 = m[p];
    const double m1 = m[p + 1];
    return m0 == m1 ? m0 : m0 + (m1 - m0) * (curvature - phi[p]) / (phi[p + 1] - phi[p]);
}

// The secant stiffness of node i on `curve` at the node's moment (table units) and curvature, in nodal units;
// sets EI_Elastic(i) to the curve's initial stiffness and may mark the node as a plastic hinge.
inline double Stiffness_On_Curve(int i, Curve_View& curve, double moment, double curvature, double factor) {
    const double initial = curve.initial_stiffness * factor;
    Pile_Nodes.EI_Elastic(i) = initial;
    if (curve.moment[0] >= std::fabs(moment)) return initial;
    if (curve.curvature[0] >= curvature) return initial;
    if (curve.marks_hinges && curvature >= curve.hinge_curvature) Mark_Plastic_Hinge(i);
    return Moment_At_Curvature(curve, curvature) / curvature * factor;
}

// The curves of a table section that bracket the thrust of an update pass, found once per pass.
struct Bracketing_Curves {
    int index = 0;  // k of the lower curve; 0 for a section without curves
    Curve_View lower;
    Curve_View upper;
    bool interpolated = false;  // between the two: the thrust lies above the first curve's and below the last
    double gap_above = 0.0;     // thrust of curve k + 1 less the thrust
    double span = 0.0;          // thrust of curve k + 1 less that of curve k
};

Bracketing_Curves Bracketing_Curves_Of(int d, double thrust) {
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    Bracketing_Curves curves;
    const int k = Axial_Thrust_Index(d, thrust);
    curves.index = k;
    if (k < 1) return curves;
    curves.lower = View_Of_Curve(d, k);
    curves.interpolated = k < Curve_Count(d) && thrust > tables.Curve_Thrust(1, d);
    if (!curves.interpolated) return curves;
    curves.upper = View_Of_Curve(d, k + 1);
    curves.gap_above = tables.Curve_Thrust(k + 1, d) - thrust;
    curves.span = tables.Curve_Thrust(k + 1, d) - tables.Curve_Thrust(k, d);
    return curves;
}

// A node whose table section has curves: its stiffness on the lower of the bracketing curves, or between the
// two, linear in the thrust.
double Table_Node_Stiffness(int i, Bracketing_Curves& curves, double moment, double curvature, double factor) {
    const double stiffness = Stiffness_On_Curve(i, curves.lower, moment, curvature, factor);
    if (!curves.interpolated) return stiffness;
    const double upper = Stiffness_On_Curve(i, curves.upper, moment, curvature, factor);
    if (curves.span == 0.0) return stiffness;
    return upper - (upper - stiffness) * curves.gap_above / curves.span;
}

// The moment of node i with the deflections `y` about it, from its curvature and its current stiffness, in
// nodal units, as the node response has it (none at the tip below the head), kept in M(i).
double Node_Moment(int i, const Deflections_About& y) {
    Pile_Nodes_Record& nodes = Pile_Nodes;
    // The head's neighbour takes the head's stiffness, as the node response gives it.
    if (i <= 2) nodes.EI(2) = nodes.EI(1);
    double moment = 0.0;
    if (i == 1 || i < Solver_State.Num_Nodes) {
        const double h = Solver_State.h;
        moment = nodes.EI(i) * (y.above - 2.0 * y.at + y.below) / (h * h);
    }
    nodes.M(i) = moment;
    nodes.M_Copy(i) = moment;
    return moment;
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
    // The bracketing curves of each table section, found when a node first needs them.
    Table<Bracketing_Curves, Max_Sections> curves_of;
    Table<bool, Max_Sections> found;
    const int n = Solver_State.Num_Nodes;
    for (int i = 1; i <= n; ++i) {
        const int section = Node_Sections.Node_Section(i);
        const int32_t type = Pile_Sections.Section(std::clamp(section, 1, Max_Sections)).Section_Type;
        if (type == Section_Type_Elastic) continue;
        const int d = Section_At_Depth(Pile_Nodes.X(i));
        Bracketing_Curves& curves = curves_of(d);
        if (!found(d)) {
            curves = Bracketing_Curves_Of(d, thrust);
            found(d) = true;
        }
        if (curves.index < 1) continue;
        Node_Plastic_Hinges.Node_Hinge_Flag(i) = false;
        const Deflections_About y = Deflections_About_Node(i);
        const double moment = Node_Moment(i, y) / factor;
        if (type == Section_Type_Elastic_With_Moment_Capacity)
            Update_Elastic_Plastic_Node(i, curves.index, d, moment,
                                        Section_Properties_At_Depth(Pile_Nodes.X(i)).Current_EI);
        else
            Pile_Nodes.EI(i) = Table_Node_Stiffness(i, curves, moment, i < n ? Curvature_Of(y) : 0.0, factor);
    }
}

void Update_Node_EI_At_Axial_Load() { Update_Node_EI(Table_Thrust(Solver_State.Q)); }

double Node_Bending_Stiffness(int i, int s, int t, double moment_in_table_units) {
    Curve_View curve = View_Of_Curve(s, t);
    return Stiffness_On_Curve(i, curve, moment_in_table_units, Node_Curvature(i), Table_Unit_Factor());
}
