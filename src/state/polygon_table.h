#pragma once
// A plane outline of a cross-section: vertex k at (X(k), Y(k)), the edges from each vertex to the next and from
// the last back to the first. Only the first n entries are vertices; the count travels beside the table.
// Coordinates: x along the bending axis, y across it, positive towards the compression edge.

#include "state/table.h"

constexpr int Polygon_Capacity = 300;      // entries of each coordinate column
constexpr int Max_Outline_Vertices = 100;  // vertices an outline may have; clipping one needs at most twice as many

using Polygon_Column = Table<double, Polygon_Capacity>;

struct Polygon_Table {
    Polygon_Column X;
    Polygon_Column Y;
};
