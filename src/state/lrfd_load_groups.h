#pragma once
// The unfactored loads of an LRFD run, each of one LRFD load type, with pile-head forces and an optional
// distributed load. Filled by the LRFD LOADS reader; every call starts it empty. Values in lb, in-lb and in or
// kN, kN-m and m, never converted after reading.

#include <cstdint>

#include "base/table.h"

constexpr int Number_Of_LRFD_Load_Types = 13;
constexpr int Max_LRFD_Load_Groups = 100;
constexpr int Max_LRFD_Dist_Load_Points = 50;

// `LRFD_Load_Type`, also the order of the load factors of a combination and of the per-type tables.
enum LRFD_Load_Type_Code : int32_t {
    LRFD_Dead_Loads = 1,                 // DL
    LRFD_Live_Loads = 2,                 // LL
    LRFD_Earthquake_Loads = 3,           // EQ
    LRFD_Impact_Loads = 4,               // IM
    LRFD_Wind_Loads = 5,                 // W
    LRFD_Water_Loads = 6,                // HW
    LRFD_Ice_Loads = 7,                  // Ice
    LRFD_Horizontal_Soil_Pressures = 8,  // Hs
    LRFD_Live_Roof_Loads = 9,            // Lr
    LRFD_Rain_Loads = 10,                // Rn
    LRFD_Snow_Loads = 11,                // Sn
    LRFD_Temperature_Loads = 12,         // Tm
    LRFD_Special_Loads = 13,             // Sp
};

struct LRFD_Load_Groups_Record {
    int32_t Num_LRFD_Load_Groups = 0;   // 1..Max_LRFD_Load_Groups
    Table<int32_t, Max_LRFD_Load_Groups> LRFD_Load_Type;        // 1..13
    Table<double, Max_LRFD_Load_Groups> LRFD_Horizontal_Force;  // at the pile head
    Table<double, Max_LRFD_Load_Groups> LRFD_Moment;
    Table<double, Max_LRFD_Load_Groups> LRFD_Axial_Force;
    Table<int32_t, Max_LRFD_Load_Groups> Num_LRFD_Dist_Load_Points;  // 0, or 2 and more
    // (point, group): depth below the pile head (in / m) and distributed lateral load (lb/in / kN/m).
    Table2<double, Max_LRFD_Dist_Load_Points, Max_LRFD_Load_Groups> LRFD_Dist_Load_Depth;
    Table2<double, Max_LRFD_Dist_Load_Points, Max_LRFD_Load_Groups> LRFD_Dist_Load;
};
extern LRFD_Load_Groups_Record LRFD_Load_Groups;
