#pragma once
// Warnings counted by code (the absolute value of the negative warning code). Cleared by LGO at the start of
// every call and of every load case, so the summary covers the last load case and what follows it.

#include <cstdint>

#include "base/table.h"

constexpr int Max_Warning_Code = 10000;
constexpr int32_t Max_Warning_Count = 10000;
constexpr int Warning_Text_Slots = 4000;

struct Warning_Log_Record {
    Table<int32_t, Max_Warning_Code> Warning_Count;   // occurrences by |code|, at most 10000
    Table<int32_t, Max_Warning_Count> Warning_List;   // entry j: the code that last reached count j
    int32_t Warning_Kinds = 0;  // after Record_Warning: the count reached; after the summary: codes counted
    Table<bool, Warning_Text_Slots> Warning_Text_Printed;
};
extern Warning_Log_Record Warning_Log;

void Clear_Warning_Log();
