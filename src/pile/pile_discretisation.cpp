#include "pile/pile_discretisation.h"

#include <cmath>

#include "pile/node_depths.h"
#include "state/layer_node_ranges.h"
#include "state/node_sections.h"
#include "state/node_soil_movement.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/pile_sections.h"
#include "state/py_output_depths.h"
#include "state/section_end_points.h"
#include "state/soil_layers.h"
#include "state/soil_movement_profiles.h"
#include "state/solver_state.h"

namespace {

// Profile points closer than this are a step of the profile: a node between them takes their mean.
constexpr double Profile_Step_Length = 1e-5;

// The section s whose end points satisfy depth(2s - 1) < x <= depth(2s), 0 when none.
int Section_Holding_Depth(double x) {
    const Section_End_Points_Record& p = Section_End_Points;
    for (int s = 1; s <= Pile_Sections.Number_Of_Sections && 2 * s <= p.Number_Of_Section_End_Points; ++s)
        if (Depth_Below(x, p.End_Point_Depth(2 * s - 1)) && !Depth_Below(x, p.End_Point_Depth(2 * s))) return s;
    return 0;
}

// Steps 1 to 4 of the layer assignment for the points 1..`count` at the vertical depths `depth` gives.
template <typename Depth>
Layer_Point_Ranges Assign_Points_To_Layers(int count, Depth depth) {
    const Soil_Layers_Record& layers = Soil_Layers;
    Layer_Point_Ranges ranges;
    if (count < 1) return ranges;

    const double deepest = depth(count);
    int last_reached = 0;
    for (int a = 1; a <= layers.i_Number_of_Layers; ++a) {
        int k = 1;
        while (k <= count && Depth_Above(depth(k), layers.XLayerTop(a))) ++k;
        if (k > count || Depth_Below(depth(k), layers.XLayerBottom(a))) continue;  // no point in the layer
        ranges(a).first = k;
        last_reached = a;
        if (!Depth_Above(layers.XLayerBottom(a), deepest)) break;
    }
    if (last_reached == 0) return ranges;
    ranges(last_reached).last = count;
    // Every other layer with points ends one point above the first point of the next such layer.
    int below = last_reached;
    for (int a = last_reached - 1; a >= 1; --a) {
        if (ranges(a).Empty()) continue;
        ranges(a).last = ranges(below).first - 1;
        below = a;
    }
    return ranges;
}

double Soil_Movement_At(int j, int32_t profile) { return Soil_Movement_Profiles.Soil_Movement(j, profile); }
double Soil_Movement_Depth_At(int j, int32_t profile) { return Soil_Movement_Profiles.Soil_Movement_Depth(j, profile); }

}  // namespace

void Assign_Nodes_To_Sections(int count) {
    Node_Sections_Record& ns = Node_Sections;
    const int sections = Pile_Sections.Number_Of_Sections;
    if (sections <= 1) {
        ns.Node_Section.Fill(1);
        ns.Section_First_Node(1) = 1;
        ns.Section_Last_Node(1) = count;
        return;
    }
    ns.Node_Section(1) = 1;
    for (int k = 2; k <= count; ++k) {
        const int s = Section_Holding_Depth(Pile_Nodes.X(k));
        if (s != 0) ns.Node_Section(k) = s;
    }
    ns.Section_First_Node(1) = 1;
    ns.Section_Last_Node(sections) = count;
    for (int s = 2; s <= sections; ++s) {
        for (int k = 1; k <= count; ++k) {
            if (ns.Node_Section(k) != s) continue;
            ns.Section_First_Node(s) = k;
            break;
        }
    }
    for (int s = 1; s < sections; ++s) {
        for (int j = 2; j <= count - 1; ++j) {
            if (ns.Node_Section(j) != s || ns.Node_Section(j + 1) == s) continue;
            ns.Section_Last_Node(s) = j;
            break;
        }
    }
}

void Place_Pile_Nodes(double pile_length, int increments) {
    Solver_State_Record& s = Solver_State;
    const double cosine = std::cos(Pile_Batter_And_Slope.Pile_Batter_Angle);
    s.Num_Nodes = increments + 1;
    s.h = pile_length / increments;
    for (int k = 1; k <= s.Num_Nodes; ++k) {
        // The tip lies exactly at the pile length, also for its vertical depth.
        Pile_Nodes.X(k) = k == s.Num_Nodes ? pile_length : (k - 1) * s.h;
        Pile_Nodes.X_Vertical(k) = Pile_Nodes.X(k) * cosine;
    }
}

void Assign_Nodes_To_Layers(int count) {
    const Layer_Point_Ranges points = Assign_Points_To_Layers(count, [](int k) { return Pile_Nodes.X_Vertical(k); });
    Layer_Node_Ranges_Record& ranges = Layer_Node_Ranges;
    for (int a = 1; a <= Soil_Layer_Slots; ++a) {
        ranges.i_TopNodeInLayer(a) = points(a).first;
        ranges.i_BottomNodeInLayer(a) = points(a).last;
    }
    for (int k = 1; k <= count; ++k) ranges.Node_Layer(k) = 0;
    for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) {
        if (ranges.i_TopNodeInLayer(a) == 0) continue;
        for (int k = ranges.i_TopNodeInLayer(a); k <= ranges.i_BottomNodeInLayer(a); ++k) ranges.Node_Layer(k) = a;
    }
}

Node_Range Layer_Nodes(int layer) {
    return {Layer_Node_Ranges.i_TopNodeInLayer(layer), Layer_Node_Ranges.i_BottomNodeInLayer(layer)};
}

Layer_Point_Ranges Assign_PY_Output_Depths_To_Layers(int count) {
    return Assign_Points_To_Layers(count, [](int k) { return PY_Output_Depths.PY_Output_Depth_Vertical(k); });
}

void Interpolate_Soil_Movement_To_Nodes(int count, int32_t profile) {
    if (count < 1) return;
    const int points = Soil_Movement_Profiles.Soil_Movement_Points(profile);
    if (points < 1) {
        for (int k = 1; k <= count; ++k) Node_Soil_Movement.Y_Soil(k) = 0.0;
        return;
    }
    const double first = Soil_Movement_Depth_At(1, profile);
    const double last = Soil_Movement_Depth_At(points, profile);
    int j = 2;  // the segment search only moves down, node after node
    for (int k = 1; k <= count; ++k) {
        const double x = Pile_Nodes.X(k);
        double& movement = Node_Soil_Movement.Y_Soil(k);
        if (Depth_Above(x, first) || Depth_Below(x, last) || std::isnan(x)) {
            movement = 0.0;
            continue;
        }
        if (points == 1) {
            movement = Soil_Movement_At(1, profile);
            continue;
        }
        while (j < points && Depth_Below(x, Soil_Movement_Depth_At(j, profile))) ++j;
        const double d0 = Soil_Movement_Depth_At(j - 1, profile);
        const double d1 = Soil_Movement_Depth_At(j, profile);
        const double s0 = Soil_Movement_At(j - 1, profile);
        const double s1 = Soil_Movement_At(j, profile);
        // A node on a profile point takes the point's movement as given.
        if (std::fabs(d1 - d0) < Profile_Step_Length) movement = (s0 + s1) / 2.0;
        else if (Same_Depth(x, d1)) movement = s1;
        else if (Same_Depth(x, d0)) movement = s0;
        else movement = s0 + (x - d0) * (s1 - s0) / (d1 - d0);
    }
}

bool Is_Elastic_Section(int section) {
    const int32_t type = Pile_Sections.Section(section).Section_Type;
    return type == Section_Type_Elastic || type == Section_Type_Elastic_With_Moment_Capacity;
}
