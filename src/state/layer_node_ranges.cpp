#include "state/layer_node_ranges.h"

Layer_Node_Ranges_Record Layer_Node_Ranges;
