#pragma once
// The five lines of the TITLE block, kept as read (leading blanks included), printed by the echo. Filled by
// the input reader; every call starts it blank.

#include <cstddef>
#include <string>

#include "base/table.h"

constexpr int Number_Of_Title_Lines = 5;
constexpr std::size_t Title_Line_Length = 256;

struct Problem_Title_Record {
    Table<std::string, Number_Of_Title_Lines> Title_Line;  // blank-padded to Title_Line_Length
};
extern Problem_Title_Record Problem_Title;
