#pragma once
// The axial thrusts of the current section's curves: a copy of the run's thrust list (the LRFD list in LRFD
// runs) that the section driver makes for every section and the thrust checks may filter. Compression
// positive, kips / kN (fractions of the capacities before the checks of a bending-only run convert them).

#include <cstdint>

#include "base/table.h"
#include "state/axial_thrust_list.h"

struct Section_Thrusts_Record {
    int32_t Num_Section_Thrusts = 0;
    Table<double, Max_Axial_Thrusts> Section_Thrust;
};
extern Section_Thrusts_Record Section_Thrusts;
