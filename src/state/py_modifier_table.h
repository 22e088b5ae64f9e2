#pragma once
// Group-action p-multiplier and y-multiplier versus depth. Filled by the GROUPEFF block reader (the OPTIONS
// line "UsePYModifiers" sets the count to 1 or 0); every call starts it empty.

#include <cstdint>

#include "base/table.h"

constexpr int Max_PY_Modifiers = 80;

struct PY_Modifier_Table_Record {
    int32_t Num_PY_Modifiers = 0;
    Table<double, Max_PY_Modifiers> PY_Modifier_Depth;  // below the pile head, ft / m (in after the echo)
    Table<double, Max_PY_Modifiers> P_Multiplier;
    Table<double, Max_PY_Modifiers> Y_Multiplier;
};
extern PY_Modifier_Table_Record PY_Modifier_Table;
