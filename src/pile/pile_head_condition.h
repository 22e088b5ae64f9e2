#pragma once
// The pile-head condition that a trial of the pile is solved for, and the condition a load case prescribes.

#include <cstdint>

// Loading Type 1..5, its two values (Condition_1, Condition_2 of a load case) and the axial load.
struct Pile_Head_Condition {
    int32_t loading_type = 0;
    double condition_1 = 0.0;
    double condition_2 = 0.0;
    double axial_load = 0.0;
};

// The condition that load case `load_case` is solved for: its Loading Type and values, or in LRFD runs
// Loading Type 1 with the combination's factored shear, moment and axial load.
Pile_Head_Condition Load_Case_Head(int32_t load_case);

// Sets Q, i_Type_BC, the two head values of the Loading Type and Tip_Shear := 0.
void Apply_Pile_Head_Condition(const Pile_Head_Condition& head);
