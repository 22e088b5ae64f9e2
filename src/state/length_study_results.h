#pragma once
// Pile-head deflection, largest moment and largest shear for every trial pile length of the length study.
// The trial arrays are shared by all load cases (each study overwrites them); the per-case counts keep their
// values for the rest of the run. Internal units.

#include <cstdint>

#include "base/table.h"

constexpr int Length_Study_Case_Slots = 104;  // room for the per-case counts
constexpr int Max_Length_Study_Trials = 100;  // room for the trials (at most 20 are used)

struct Length_Study_Results_Record {
    Table<int32_t, Length_Study_Case_Slots> LS_Num_Points;      // stored trials of the load case
    Table<double, Max_Length_Study_Trials> LS_Pile_Length;
    Table<double, Max_Length_Study_Trials> LS_Top_Deflection;   // Y of node 1
    Table<double, Max_Length_Study_Trials> LS_Max_Moment;       // signed, of largest magnitude
    Table<double, Max_Length_Study_Trials> LS_Max_Shear;        // signed, of largest magnitude
};
extern Length_Study_Results_Record Length_Study_Results;
