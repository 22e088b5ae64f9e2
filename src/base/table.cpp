#include "base/table.h"

Index_Out_Of_Range::Index_Out_Of_Range(int index, int lo, int hi)
    : message_("table index " + std::to_string(index) + " outside " + std::to_string(lo) + ".." + std::to_string(hi)) {}

void Raise_Index_Out_Of_Range(int index, int lo, int hi) { throw Index_Out_Of_Range(index, lo, hi); }
