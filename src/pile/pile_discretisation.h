#pragma once
// The pile divided into nodes: the pile section and the soil layer of every node, and the soil movement at
// the nodes. Called for every load case and analysis trial once the node depths X and X_Vertical are placed.
// Node depths meet the depths of the input as node_depths.h compares them: a boundary written on a node is on
// it, whatever the rounding of either.

#include <cstdint>

#include "base/table.h"
#include "state/soil_layers.h"

// The points first..last of a list (pile nodes, or printed p-y curves); empty when first is 0.
struct Node_Range {
    int32_t first = 0;
    int32_t last = 0;
    bool Empty() const { return first == 0; }
};
// The points of every soil layer.
using Layer_Point_Ranges = Table<Node_Range, Soil_Layer_Slots>;

// Places the nodes of a pile of `pile_length` divided into `increments` equal increments: Num_Nodes, h, and the
// depth along the pile X and the vertical depth X_Vertical of every node (the tip exactly at the pile length).
void Place_Pile_Nodes(double pile_length, int increments);

// Gives each of the first `count` nodes the section whose end points bracket its depth X (top < X <= bottom,
// so a node at a section boundary belongs to the upper section; node 1 to section 1) and records the first and
// last node of every section. A node in no range, and a section without nodes, keeps what it had.
void Assign_Nodes_To_Sections(int count);

// Records the first and last of the first `count` nodes whose vertical depth X_Vertical lies in each soil layer
// (0 when none) and the layer of every node (0 outside every layer). A node at a layer boundary belongs to
// the lower layer; nodes below the last layer reached belong to it.
void Assign_Nodes_To_Layers(int count);

// The nodes of layer `layer` as Assign_Nodes_To_Layers left them.
Node_Range Layer_Nodes(int layer);

// The same ranges for the printed p-y curves 1..`count` at their vertical depths PY_Output_Depth_Vertical; the
// ranges of the pile nodes are left alone.
Layer_Point_Ranges Assign_PY_Output_Depths_To_Layers(int count);

// The lateral soil movement of profile `profile` (0 the profile of all load cases, else the load case) at the
// first `count` nodes, linear between the profile points (a node on a point takes its movement), 0 above and
// below the profile.
void Interpolate_Soil_Movement_To_Nodes(int count, int32_t profile);

// True for the elastic section types 11 and 12.
bool Is_Elastic_Section(int section);
