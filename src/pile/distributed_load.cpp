// The distributed lateral load of a node: the load profile integrated over the node's tributary length.

#include "pile/distributed_load.h"

#include <algorithm>

#include "state/distributed_load_profiles.h"
#include "state/pile_sections.h"
#include "state/solver_state.h"

double Distributed_Load_At_Depth(double x, int32_t profile) {
    const Distributed_Load_Profiles_Record& loads = Distributed_Load_Profiles;
    const int n = loads.Num_Dist_Load_Points(profile);
    const double h = Solver_State.h;
    const double length = Pile_Sections.Pile_Length;
    // Without an increment there is no tributary length to carry a load.
    if (n <= 0 || h <= 0.0) return 0.0;
    const auto depth = [&](int j) { return loads.Dist_Load_Depth(j, profile); };
    const auto load = [&](int j) { return loads.Dist_Load_Intensity(j, profile); };
    const auto load_between = [&](int j, double at) {
        return load(j - 1) + (load(j) - load(j - 1)) * (at - depth(j - 1)) / (depth(j) - depth(j - 1));
    };

    // The node's tributary interval.
    double a = std::max(0.0, x - h / 2.0);
    double b = std::min(length, x + h / 2.0);
    if (depth(1) >= b || a > depth(n)) return 0.0;

    int i1 = 0;
    if (x == 0.0) {
        i1 = 1;
    } else {
        for (int j = 1; j <= n; ++j) {
            if (depth(j) >= a) {
                i1 = j;
                break;
            }
        }
    }
    if (i1 == 0) return 0.0;
    double qa = a == depth(i1) ? load(i1) : 0.0;
    if (i1 > 1) qa = load_between(i1, a);
    if (a < depth(1) && depth(1) < b) {
        a = depth(1);
        qa = load(1);
    }
    if (i1 < n && a == depth(i1) && depth(i1 + 1) == depth(i1)) {
        ++i1;
        qa = load(i1);
    }

    int i2 = n;
    for (int j = 1; j <= n; ++j) {
        if (depth(j) >= b) {
            i2 = j;
            break;
        }
    }
    double qb = b == depth(i2) ? load(i2) : 0.0;
    if (i2 > 1 && depth(i2 - 1) < b && b < depth(i2)) qb = load_between(i2, b);
    if (depth(n) < b) {
        b = depth(n);
        i2 = n;
        qb = load(n);
    }

    // Trapezoidal integral over the piecewise-linear profile between a and b.
    const int m = i2 - i1;
    double integral = 0.0;
    if (m == 0) {
        integral = (b - a) * (qa + qb) / 2.0;
    } else if (m == 1) {
        integral = ((depth(i1) - a) * (qa + load(i1)) + (b - depth(i1)) * (load(i1) + qb)) / 2.0;
    } else if (m >= 2) {
        integral = (depth(i1) - a) * (qa + load(i1)) / 2.0;
        for (int j = i1; j <= i2 - 1; ++j) integral += (depth(j + 1) - depth(j)) * (load(j) + load(j + 1)) / 2.0;
        integral -= (depth(i2) - b) * (qb + load(i2)) / 2.0;
    }
    // The head and tip nodes carry half an increment.
    if (x == 0.0 || x == length) return integral / (h / 2.0);
    return integral / h;
}
