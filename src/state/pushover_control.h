#pragma once
// Control data of the pushover analysis. Filled by the PILE PUSHOVER ANALYSIS DATA reader (only while
// "ComputePushover YES" is set) in internal units; every call starts it blank.

#include <cstdint>

#include "base/table.h"
#include "state/load_cases.h"
#include "state/stiffness_control.h"

constexpr int Max_Pushover_Points = 101;
constexpr int Max_Pushover_Steps = Max_Load_Cases;  // free-head and fixed-head steps, stored as load cases

// `Pushover_Head_Fixity`.
enum Pushover_Fixity : int32_t {
    Pushover_Free_Head = 0,       // every step Loading Type 4 with moment 0
    Pushover_Fixed_Head = 1,      // every step Loading Type 5 with slope 0
    Pushover_Free_And_Fixed = 2,  // the free-head steps, then the fixed-head steps
};

struct Pushover_Control_Record {
    int32_t Pushover_Head_Fixity = 0;         // Pushover_Fixity
    int32_t Pushover_Point_Distribution = 0;  // Point_Distribution, including the user list
    int32_t Num_Pushover_Points = 0;          // at most Max_Pushover_Points
    double Max_Pushover_Deflection = 0.0;     // distributions 0 and 1, in / m
    double Min_Pushover_Deflection = 0.0;
    Table<double, Max_Pushover_Steps> Pushover_Displacement;  // the user list, in / m
    double Pushover_Axial_Thrust = 0.0;       // of every step, lb / kN
};
extern Pushover_Control_Record Pushover_Control;
