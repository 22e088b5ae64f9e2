#pragma once
// The LRFD checks of every pile section in every load combination: developed moment and shear, factored
// capacities, fractions of capacity, the nodes chosen along tapered sections, the worst entries and the number
// of failures of the last table. Recomputed by every call of Print_LRFD_Performance (the node entries are
// cleared there too) and read by Print_LRFD_Extremes. Internal units: in-lb and lb, or kN-m and kN.

#include <cstdint>

#include "base/table.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"

// What a section's capacity is in the checks.
enum class LRFD_Capacity_Kind : int32_t {
    Checked,
    Infinite,       // an elastic section (type 11) has no capacity to reach
    Not_Available,  // the capacity is not known (e.g. a section read at its nodes holds none): not checked
};

template <typename T>
using LRFD_Check_Table = Table2<T, Max_Sections, Max_Input_Load_Cases>;  // (section, combination)

struct LRFD_Check_Results_Record {
    Table<LRFD_Capacity_Kind, Max_Sections> Capacity_Kind;
    LRFD_Check_Table<double> Developed_Moment;          // signed, as used for the check
    LRFD_Check_Table<double> Factored_Moment_Capacity;  // phi M x Mn
    LRFD_Check_Table<double> Moment_Fraction;           // |developed / capacity|; 0 where nothing is checked
    LRFD_Check_Table<int32_t> Moment_Check_Node;        // node chosen along a tapered section; 0 for none
    LRFD_Check_Table<double> Developed_Shear;
    LRFD_Check_Table<double> Factored_Shear_Capacity;
    LRFD_Check_Table<double> Shear_Fraction;
    LRFD_Check_Table<int32_t> Shear_Check_Node;         // node chosen along a tapered section; 0 for none
    // The greatest fractions among the combinations that reached a solution; 0 when none did.
    int32_t Worst_Moment_Combination = 0;
    int32_t Worst_Moment_Section = 0;
    int32_t Worst_Shear_Combination = 0;
    int32_t Worst_Shear_Section = 0;
    int32_t LRFD_Fail_Count = 0;       // "FAIL" entries of solved combinations in the last table written
    int32_t Unsolved_Combinations = 0; // combinations without a solution
};
extern LRFD_Check_Results_Record LRFD_Check_Results;
