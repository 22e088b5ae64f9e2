#pragma once
// The LRFD loads summed per load type and the factored pile-head loads of every combination, after the
// batter transformation (shear across and axial force along the pile axis). Prepared during the echo of an
// LRFD run, in the input units (lb, in-lb or kN, kN-m); kept until the next LRFD run's echo.

#include <cstdint>

#include "base/table.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"

struct LRFD_Factored_Loads_Record {
    Table<double, Number_Of_LRFD_Load_Types> Total_Horizontal_Force;  // over the groups of each type
    Table<double, Number_Of_LRFD_Load_Types> Total_Moment;
    Table<double, Number_Of_LRFD_Load_Types> Total_Axial_Force;
    Table<int32_t, Number_Of_LRFD_Load_Types> Num_Groups_Of_Type;
    Table<double, Max_LRFD_Combinations> Factored_Shear;   // pile-head conditions of the LRFD load cases
    Table<double, Max_LRFD_Combinations> Factored_Moment;
    Table<double, Max_LRFD_Combinations> Factored_Axial;
};
extern LRFD_Factored_Loads_Record LRFD_Factored_Loads;
