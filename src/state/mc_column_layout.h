#pragma once
// The columns of the moment-curvature table being written: set by each table heading by model kind and report
// width, read by that table's rows so that every heading stands over its numbers. Keeps its values until the
// next heading.

#include <cstdint>

#include "base/table.h"

constexpr int MC_Column_Slots = 14;

// `MC_Column_Code`: the value a column shows.
enum MC_Column : int32_t {
    MC_Column_Empty = 0,
    MC_Column_Curvature = 1,
    MC_Column_Moment = 2,
    MC_Column_EI = 3,
    MC_Column_Neutral_Axis = 4,
    MC_Column_Compression_Strain = 5,
    MC_Column_Tension_Strain = 6,
    MC_Column_Concrete_Stress = 7,
    MC_Column_Bar_Stress = 8,
    MC_Column_Run_Letters = 9,    // three letters, no gap after them
    MC_Column_Casing_Stress = 10,  // MC_Steel_Stress
    MC_Column_Core_Stress = 11,
    MC_Column_Total_Stress = 12,   // MC_Steel_Stress
    MC_Column_Confined_Stress = 13,
    MC_Column_Cover_Stress = 14,
};

struct MC_Column_Layout_Record {
    Table<int32_t, MC_Column_Slots> MC_Column_Code;  // MC_Column of each slot, from slot 1; 0 for an empty slot
    int32_t MC_Field_Width = 13;                     // width of every number of a row
    int32_t MC_Column_Gap = 1;                       // blanks after every number
};
extern MC_Column_Layout_Record MC_Column_Layout;
