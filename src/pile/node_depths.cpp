#include "pile/node_depths.h"

#include <cmath>

#include "state/pile_sections.h"

namespace {

// The largest distance between two depths that are the same depth, from the current pile length (the length
// study shortens it from trial to trial). A pile without a length compares depths exactly.
double Depth_Tolerance() {
    const double tolerance = Same_Depth_Fraction * std::fabs(Pile_Sections.Pile_Length);
    return std::isfinite(tolerance) ? tolerance : 0.0;
}

}  // namespace

bool Same_Depth(double a, double b) { return std::fabs(a - b) <= Depth_Tolerance(); }

bool Depth_Above(double a, double b) { return a < b - Depth_Tolerance(); }

bool Depth_Below(double a, double b) { return a > b + Depth_Tolerance(); }
