#include "support/equilibrium.h"

#include <algorithm>
#include <cmath>

#include "results/output_verification.h"
#include "results/response_maxima.h"
#include "state/pile_nodes.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace test_support {

namespace {

// Round-off of the double-precision solution relative to the terms it is built from, with room for the
// growth through the elimination along the pile.
constexpr double Round_Off = 1e-10;

// The shear at the head of the difference scheme: the moment gradient over the phantom node above the head and
// node 2, plus the axial term.
double Head_Shear_Of_Solution() {
    const Solver_State_Record& s = Solver_State;
    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const double h = s.h;
    const double y0 = s.Y_Phantom_0;
    return nodes.EI(1) * (nodes.Y(3) - 2.0 * nodes.Y(2) + 2.0 * y0 - s.Y_Phantom_M1) / (2.0 * h * h * h) +
           s.Q * (nodes.Y(2) - y0) / (2.0 * h);
}

void Keep_Larger(double imbalance, int node, double& largest, int& largest_node) {
    if (std::fabs(imbalance) <= std::fabs(largest)) return;
    largest = imbalance;
    largest_node = node;
}

}  // namespace

Pile_Equilibrium Pile_Equilibrium_Of_Solution(double head_shear, double head_moment) {
    Scan_Max_Moment_Shear();
    Pile_Equilibrium e;
    e.shear_imbalance = Output_Verification.Max_Force_Imbalance;
    e.shear_node = Run_Control.Max_Force_Imbalance_Node;
    e.moment_imbalance = Output_Verification.Max_Moment_Imbalance;
    e.moment_node = Run_Control.Max_Moment_Imbalance_Node;
    Keep_Larger(Head_Shear_Of_Solution() - head_shear, 1, e.shear_imbalance, e.shear_node);
    Keep_Larger(Pile_Nodes.M(1) - head_moment, 1, e.moment_imbalance, e.moment_node);

    const Pile_Nodes_Record& nodes = Pile_Nodes;
    const Solver_State_Record& s = Solver_State;
    const double h = s.h;
    e.shear_scale = std::max({std::fabs(head_shear), std::fabs(s.Tip_Shear)});
    e.moment_scale = std::max({std::fabs(head_moment), std::fabs(s.Tip_Moment)});
    double largest_EI = 0.0, largest_y = std::max(std::fabs(s.Y_Phantom_0), std::fabs(s.Y_Phantom_M1));
    for (int k = 1; k <= s.Num_Nodes; ++k) {
        const double net_load = nodes.W(k) - nodes.Es(k) * nodes.Y(k);
        e.shear_scale = std::max({e.shear_scale, std::fabs(nodes.V(k)), std::fabs(h * net_load)});
        const double axial_moment = s.Q * (nodes.Y(k + 1) - nodes.Y(k));
        e.moment_scale = std::max({e.moment_scale, std::fabs(nodes.M(k)), std::fabs(axial_moment)});
        largest_EI = std::max(largest_EI, std::fabs(nodes.EI(k)));
        largest_y = std::max({largest_y, std::fabs(nodes.Y(k)), std::fabs(nodes.Y(k + 1))});
    }
    e.moment_scale = std::max(e.moment_scale, e.shear_scale * h);
    e.shear_round_off = Round_Off * (largest_EI * largest_y / (h * h * h) + e.shear_scale);
    e.moment_round_off = Round_Off * (largest_EI * largest_y / (h * h) + e.moment_scale);
    return e;
}

bool Is_Balanced(const Pile_Equilibrium& e, double relative) {
    return std::fabs(e.shear_imbalance) <= e.shear_round_off + relative * e.shear_scale &&
           std::fabs(e.moment_imbalance) <= e.moment_round_off + relative * e.moment_scale;
}

std::string Equilibrium_Text(const Pile_Equilibrium& e) {
    return "shear imbalance " + std::to_string(e.shear_imbalance) + " at node " + std::to_string(e.shear_node) +
           " (round-off " + std::to_string(e.shear_round_off) + ", scale " + std::to_string(e.shear_scale) +
           "), moment imbalance " + std::to_string(e.moment_imbalance) + " at node " + std::to_string(e.moment_node) +
           " (round-off " + std::to_string(e.moment_round_off) + ", scale " + std::to_string(e.moment_scale) + ")";
}

}  // namespace test_support
