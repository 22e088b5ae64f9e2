#pragma once
// Distributed LRFD loads at the nodes.

#include <cstdint>

void LRFD_Distributed_Loads();
// The factored lateral load term of a node for an LRFD combination.
double Factored_Load_Value(int32_t node, int32_t combination);
