#pragma once
// The layout of a report table built from column codes: the codes in order, the column width and the blanks of
// the gap between columns. The wide and the narrow report differ only in their layouts.

#include <span>

struct Column_Layout {
    std::span<const int> columns;
    int width;
    int gap;
};
