#pragma once
// The load combinations of an LRFD run: per combination a load factor per LRFD load type, the resistance
// factors and a name. Filled by the LRFD FACTORS AND CASES reader; every call starts it empty.

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/table.h"
#include "state/lrfd_load_groups.h"

constexpr int Max_LRFD_Combinations = 100;
constexpr std::size_t Combination_Name_Length = 256;
constexpr double Default_Resistance_Factor = 0.75;  // stored for an input resistance factor <= 0

struct LRFD_Factors_Record {
    int32_t Num_LRFD_Combinations = 0;  // 1..Max_LRFD_Combinations; the load cases of an LRFD run
    Table2<double, Number_Of_LRFD_Load_Types, Max_LRFD_Combinations> Load_Factor;  // (load type, combination)
    Table<double, Max_LRFD_Combinations> Resistance_Factor_Moment;  // flexure
    Table<double, Max_LRFD_Combinations> Resistance_Factor_Shear;
    Table<std::string, Max_LRFD_Combinations> Combination_Name;     // as read, Combination_Name_Length
};
extern LRFD_Factors_Record LRFD_Factors;
