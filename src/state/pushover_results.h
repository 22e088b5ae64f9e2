#pragma once
// The pile-head and largest responses of every pushover step. Filled by the pushover analysis, read by its
// results writer; kept until the next pushover analysis. Internal units.

#include <cstddef>
#include <string>

#include "base/table.h"
#include "state/pushover_control.h"

constexpr std::size_t Hinge_Mark_Length = 7;  // "P.Hinge" or seven blanks

struct Pushover_Results_Record {
    Table<double, Max_Pushover_Steps> PO_Top_Deflection;
    Table<double, Max_Pushover_Steps> PO_Top_Moment;     // signed
    Table<double, Max_Pushover_Steps> PO_Top_Shear;      // signed
    Table<double, Max_Pushover_Steps> PO_Max_Moment;     // largest magnitude along the pile
    Table<double, Max_Pushover_Steps> PO_X_Max_Moment;   // its depth along the pile
    Table<double, Max_Pushover_Steps> PO_Max_Shear;      // largest magnitude along the pile
    Table<double, Max_Pushover_Steps> PO_X_Max_Shear;
    Table<std::string, Max_Pushover_Steps> PO_Hinge_Mark;  // a plastic hinge had formed in the step
};
extern Pushover_Results_Record Pushover_Results;
