#pragma once
// The pile section of every node and the node range of every section. Rebuilt by Assign_Nodes_To_Sections for
// every load case and driver trial.

#include <cstdint>

#include "base/table.h"
#include "state/pile_sections.h"

struct Node_Sections_Record {
    Table<int32_t, Max_Node_Index> Node_Section;       // node 1..505
    Table<int32_t, Max_Sections> Section_First_Node;
    Table<int32_t, Max_Sections> Section_Last_Node;
};
extern Node_Sections_Record Node_Sections;
