#pragma once
// The lateral soil movement at every node, read by the p-y models. Rebuilt per load case when a soil-movement
// profile applies; otherwise it keeps its values.

#include "base/table.h"

struct Node_Soil_Movement_Record {
    Table<double, Max_Node_Index> Y_Soil;  // node 1..505, internal length unit
};
extern Node_Soil_Movement_Record Node_Soil_Movement;
