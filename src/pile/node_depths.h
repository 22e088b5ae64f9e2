#pragma once
// Comparing a depth of the pile with a depth of the input. Node depths are computed ((k - 1) h, and that times
// the cosine of the batter), the depths they are matched with are read (layer tops and bottoms, section ends,
// profile points, printed depths) and converted to internal units: where the input puts a depth on a node the
// two differ only by rounding, and which side of the input depth the node falls must not depend on it.
// Inline: the p-y curves and the soil properties compare depths for every node of every pass.

#include <cmath>

#include "state/pile_sections.h"

// Two depths closer than this fraction of the pile length are one depth. The rounding of a node depth and of a
// converted input depth is a few parts in 1e16 of the pile length; an increment is at least 1/500 of it, and a
// depth written a nanometre off a node of an 18 m pile (5.6e-11 of its length) still lies off it.
constexpr double Same_Depth_Fraction = 1e-12;

// The largest distance between two depths that are the same depth, from the current pile length (the length
// study shortens it from trial to trial). A pile without a length compares depths exactly.
inline double Depth_Tolerance() {
    const double tolerance = Same_Depth_Fraction * std::fabs(Pile_Sections.Pile_Length);
    return std::isfinite(tolerance) ? tolerance : 0.0;
}

// Depths a and b are the same depth.
inline bool Same_Depth(double a, double b) { return std::fabs(a - b) <= Depth_Tolerance(); }
// Depth a lies above depth b: shallower, and not the same depth.
inline bool Depth_Above(double a, double b) { return a < b - Depth_Tolerance(); }
// Depth a lies below depth b: deeper, and not the same depth.
inline bool Depth_Below(double a, double b) { return a > b + Depth_Tolerance(); }
