#pragma once
// Lateral soil movement versus depth: profile 0 serves all load cases ("UseSoilMovement ONE"), profile c load
// case c ("UseSoilMovement ALL"). Filled by the SOIL MOVEMENTS reader; every call starts it empty.

#include <cstdint>

#include "base/table.h"
#include "state/load_cases.h"

constexpr int Last_Soil_Movement_Profile = Max_Input_Load_Cases;  // profiles 0..100
constexpr int Max_Soil_Movement_Points = 100;

struct Soil_Movement_Profiles_Record {
    Table<int32_t, Last_Soil_Movement_Profile, 0> Soil_Movement_Points;  // points of the profile, 2..100
    // (point, profile): depth below the pile head, ft / m (in after the echo).
    Table2<double, Max_Soil_Movement_Points, Last_Soil_Movement_Profile, 1, 0> Soil_Movement_Depth;
    // (point, profile): lateral soil movement, in / m (SI millimetres are divided by 1000 on reading).
    Table2<double, Max_Soil_Movement_Points, Last_Soil_Movement_Profile, 1, 0> Soil_Movement;
};
extern Soil_Movement_Profiles_Record Soil_Movement_Profiles;
