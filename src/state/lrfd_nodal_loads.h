#pragma once
// The distributed LRFD loads of each load type integrated to the nodes, and the load-type names of their
// report. Filled in the set-up of every LRFD load case and driver trial, after the nodes are laid out.

#include <cstddef>
#include <string>

#include "base/table.h"
#include "state/lrfd_load_groups.h"

constexpr std::size_t LRFD_Load_Type_Name_Length = 30;

struct LRFD_Nodal_Loads_Record {
    // (node 1..505, load type): load of all groups of the type over the node's tributary length, per length
    // of pile (lb/in / kN/m).
    Table2<double, Max_Node_Index, Number_Of_LRFD_Load_Types> LRFD_Type_Node_Load;
    Table<std::string, Number_Of_LRFD_Load_Types> LRFD_Load_Type_Names;  // "Dead Loads" ..., blank-padded
};
extern LRFD_Nodal_Loads_Record LRFD_Nodal_Loads;
