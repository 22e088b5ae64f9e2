#pragma once
// The distributed lateral load of a load case at the nodes of the pile.

#include <cstdint>

// The distributed lateral load of profile `profile` (0 the profile of all cases) over the pile increment at
// depth x along the pile (force per length).
double Distributed_Load_At_Depth(double x, int32_t profile);
