#include "state/pile_nodes.h"

Pile_Nodes_Record Pile_Nodes;
