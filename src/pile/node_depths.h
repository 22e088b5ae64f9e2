#pragma once
// Comparing a depth of the pile with a depth of the input. Node depths are computed ((k - 1) h, and that times
// the cosine of the batter), the depths they are matched with are read (layer tops and bottoms, section ends,
// profile points, printed depths) and converted to internal units: where the input puts a depth on a node the
// two differ only by rounding, and which side of the input depth the node falls must not depend on it.

// Two depths closer than this fraction of the pile length are one depth. The rounding of a node depth and of a
// converted input depth is a few parts in 1e16 of the pile length; an increment is at least 1/500 of it, and a
// depth written a nanometre off a node of an 18 m pile (5.6e-11 of its length) still lies off it.
constexpr double Same_Depth_Fraction = 1e-12;

// Depths a and b are the same depth.
bool Same_Depth(double a, double b);
// Depth a lies above depth b: shallower, and not the same depth.
bool Depth_Above(double a, double b);
// Depth a lies below depth b: deeper, and not the same depth.
bool Depth_Below(double a, double b);
