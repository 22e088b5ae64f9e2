#include "section/neutral_axis.h"

#include <algorithm>
#include <cmath>

#include "section/section_equilibrium.h"
#include "section/section_messages.h"
#include "state/run_control.h"
#include "state/section_force_results.h"
#include "state/section_unit_code.h"
#include "state/slice_model.h"

namespace {

constexpr int Pass_Limit = 1000;
// A residual is negligible within this fraction of the forces that balance.
constexpr double Relative_Force_Tolerance = 1e-6;

struct Search_Lengths {
    double difference_step;  // of the central-difference slope
    double tolerance;        // of Newton's step
};

// 1e-7 in and 1e-6 in, or their equivalents 2.54e-9 m and 2.54e-8 m.
Search_Lengths Lengths() {
    if (Section_In_US_Units()) return {1e-7, 1e-6};
    return {2.54e-9, 2.54e-8};
}

double Section_Force(double curvature, double depth) {
    Compute_Axial_Thrust_Force(curvature, depth);
    return Section_Force_Results.Section_Axial_Force;
}

// The last depths tried on either side of the balance: below it the section carries less than the thrust.
struct Bracket {
    double short_depth = 0.0;
    double over_depth = 0.0;
    bool has_short = false;
    bool has_over = false;
    void Note(double depth, double residual) {
        if (residual < 0.0) {
            short_depth = depth;
            has_short = true;
        } else if (residual > 0.0) {
            over_depth = depth;
            has_over = true;
        }
    }
};

// Where the force does not change with the depth (every slice yielded, cracked or crushed alike) Newton's
// method has no slope to follow: the step goes halfway into the bracket of the balance once both sides have been
// seen, and otherwise a section depth towards it (deeper, where the neutral axis carries more compression).
double Level_Force_Step(const Bracket& bracket, double x, double residual, double section_depth) {
    if (bracket.has_short && bracket.has_over) return (bracket.short_depth + bracket.over_depth) / 2.0 - x;
    return residual < 0.0 ? section_depth : -section_depth;
}

}  // namespace

double Find_Neutral_Axis(double curvature, double thrust, double& start) {
    const Search_Lengths lengths = Lengths();
    const double h = lengths.difference_step;
    const double depth = Slice_Model.Slice_Depth;
    if (std::abs(start) > depth) start = depth / 2.0;
    double x = start;
    double best_depth = 0.0;
    double best_residual = 0.0;
    Bracket bracket;
    for (int pass = 1;; ++pass) {
        const double force = Section_Force(curvature, x);
        const double residual = force - thrust;
        const double below = Section_Force(curvature, x - h);
        const double above = Section_Force(curvature, x + h);
        if (pass == 1 || std::abs(best_residual) > std::abs(residual)) {
            best_depth = x;
            best_residual = residual;
        }
        bracket.Note(x, residual);
        const double slope = (above - below) / (2.0 * h);
        // A level force that equals the thrust is a balance (a cracked section without bars carries nothing
        // once its compressed zone is thinner than a slice): the depth stands.
        const double step = slope != 0.0    ? -residual / slope
                            : residual == 0.0 ? 0.0
                                              : Level_Force_Step(bracket, x, residual, depth);
        const double next = x + step;
        start = next;
        if (pass == Pass_Limit) {
            Report_Neutral_Axis_Not_Found();
            return next;
        }
        if (std::abs(step) > lengths.tolerance) {
            x = next;
            continue;
        }
        if (std::abs(residual) > std::abs(best_residual)) {
            x = best_depth;
            start = best_depth;
            continue;
        }
        // Newton's step alone is no proof where the force hardly changes with the depth: the residual must be
        // within what the step tolerance allows at this slope, or negligible against the forces that balance.
        const double balanced = std::max(std::abs(thrust), std::abs(force));
        const double force_tolerance =
            std::max(std::abs(slope) * lengths.tolerance, Relative_Force_Tolerance * balanced);
        if (std::abs(residual) > force_tolerance) {
            x = next;
            continue;
        }
        return next;
    }
}
