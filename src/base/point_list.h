#pragma once
// A list of points in the section plane (x across the width, y along the depth, origin at the section
// centre): the vertices of an outline, taken counter-clockwise so that its area comes out positive, or the
// centres of the cores. Only entries 1 to Count are meaningful.

#include <cstdint>

#include "base/table.h"

constexpr int Max_Point_List_Entries = 300;

struct Point_List {
    int32_t Count = 0;
    Table<double, Max_Point_List_Entries> X;
    Table<double, Max_Point_List_Entries> Y;
};
