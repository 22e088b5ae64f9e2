#pragma once
// Distributed lateral load versus depth: profile 0 serves all load cases ("UseDistributedLoading ONE"),
// profile c load case c ("UseDistributedLoading ALL"). Filled by the LOADING reader; every call starts it
// empty.

#include <cstdint>

#include "base/table.h"
#include "state/load_cases.h"

constexpr int Last_Dist_Load_Profile = Max_Input_Load_Cases;  // profiles 0..100
constexpr int Max_Dist_Load_Points = 50;

struct Distributed_Load_Profiles_Record {
    Table<int32_t, Last_Dist_Load_Profile, 0> Num_Dist_Load_Points;
    // (point, profile): depth below the pile head, stored in in / m (the reader converts feet itself).
    Table2<double, Max_Dist_Load_Points, Last_Dist_Load_Profile, 1, 0> Dist_Load_Depth;
    // (point, profile): lateral load per length of pile, lb/in / kN/m.
    Table2<double, Max_Dist_Load_Points, Last_Dist_Load_Profile, 1, 0> Dist_Load_Intensity;
};
extern Distributed_Load_Profiles_Record Distributed_Load_Profiles;
