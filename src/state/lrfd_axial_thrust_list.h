#pragma once
// The distinct nominal thrusts of an LRFD run (factored axial load divided by the moment resistance factor),
// ascending, with each combination's position in the list; used in place of Axial_Thrust_List. Prepared
// during the echo of an LRFD run; kept until the next LRFD run's echo.

#include <cstdint>

#include "base/table.h"
#include "state/axial_thrust_list.h"
#include "state/lrfd_factors.h"

struct LRFD_Axial_Thrust_List_Record {
    int32_t Num_LRFD_Thrusts = 0;
    Table<double, Max_Axial_Thrusts> LRFD_Thrust;              // kips / kN
    Table<int32_t, Max_LRFD_Combinations> LRFD_Thrust_Index;   // per combination, its thrust's position
};
extern LRFD_Axial_Thrust_List_Record LRFD_Axial_Thrust_List;
