#pragma once
// First and last node of every soil layer, the layer of every node, and the p-y dispatcher's rock bookkeeping. The node
// ranges are rebuilt for every load case and driver trial. Every call starts the record blank; the Layer_Below_Rock
// flags only accumulate during a call.

#include <cstdint>

#include "base/table.h"
#include "state/soil_layers.h"

struct Layer_Node_Ranges_Record {
    Table<int32_t, Soil_Layer_Slots> i_TopNodeInLayer;     // 0: the layer holds no node
    Table<int32_t, Soil_Layer_Slots> i_BottomNodeInLayer;
    Table<int32_t, Max_Node_Index> Node_Layer;            // layer of node 1..505
    Table<bool, Soil_Layer_Slots> Layer_Below_Rock;       // the layer's model ran after a rock-like layer
    int32_t Rock_Layer_Count = 0;  // rock-like layers processed in the current pass of the dispatcher
};
extern Layer_Node_Ranges_Record Layer_Node_Ranges;
