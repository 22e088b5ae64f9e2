#pragma once
// Nodes that have become plastic hinges. Cleared and rebuilt by every nodal bending-stiffness update (nodes
// of elastic sections of type 11 excepted); read by the pushover analysis and results output.

#include "base/table.h"

struct Node_Plastic_Hinges_Record {
    Table<bool, Max_Node_Index> Node_Hinge_Flag;  // node 1..505
    bool Any_Plastic_Hinge = false;               // some node is marked
};
extern Node_Plastic_Hinges_Record Node_Plastic_Hinges;
