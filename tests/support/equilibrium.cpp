#include "support/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "state/pile_nodes.h"
#include "state/solver_state.h"

namespace test_support {

Pile_Equilibrium Pile_Equilibrium_Of_Solution(double head_shear, double head_moment) {
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const Solver_State_Record& s = Solver_State;
    const int n = s.Num_Nodes;
    auto reaction = [&](int k) { return nodes.Es(k) * nodes.Y(k) - nodes.W(k); };
    double force = 0.0, moment = 0.0, force_magnitude = 0.0, moment_magnitude = 0.0;
    for (int k = 1; k < n; ++k) {
        const double dx = nodes.X(k + 1) - nodes.X(k);
        const double p0 = reaction(k), p1 = reaction(k + 1);
        const double m0 = nodes.X(k) * p0, m1 = nodes.X(k + 1) * p1;
        force += dx * (p0 + p1) / 2.0;
        moment += dx * (m0 + m1) / 2.0;
        force_magnitude += dx * (std::fabs(p0) + std::fabs(p1)) / 2.0;
        moment_magnitude += dx * (std::fabs(m0) + std::fabs(m1)) / 2.0;
    }
    const double length = nodes.X(n) - nodes.X(1);
    const double axial = s.Q * (nodes.Y(n) - nodes.Y(1));
    Pile_Equilibrium e;
    e.shear_imbalance = head_shear - s.Tip_Shear - force;
    e.moment_imbalance = s.Tip_Moment - head_moment - s.Tip_Shear * length - moment + axial;
    e.shear_scale = std::max({std::fabs(head_shear), std::fabs(s.Tip_Shear), force_magnitude});
    e.moment_scale = std::max({std::fabs(head_moment), std::fabs(s.Tip_Moment), std::fabs(s.Tip_Shear * length),
                               moment_magnitude, std::fabs(axial)});
    return e;
}

}  // namespace test_support
