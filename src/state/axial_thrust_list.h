#pragma once
// The sorted distinct axial thrusts for which the section tables are computed and in which a load case's
// thrust is looked up. Built after the input is read (in LRFD runs by the echo), rewritten by section
// analysis with the thrusts it computed. Every call starts it empty.

#include <cstdint>

#include "base/table.h"

constexpr int Max_Axial_Thrusts = 100;

struct Axial_Thrust_List_Record {
    int32_t Num_Axial_Thrusts = 0;
    // Ascending, each once, compression positive: kips / kN; fractions of the axial capacities in
    // bending-only runs with Axial_Thrust_Loading_Mode 0 or 1.
    Table<double, Max_Axial_Thrusts> Axial_Thrust;
};
extern Axial_Thrust_List_Record Axial_Thrust_List;
