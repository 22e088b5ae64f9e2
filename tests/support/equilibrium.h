#pragma once
// Equilibrium of a solved pile, the one check of every solver and end-to-end test. It runs the output
// verification of the results writer over the solution in the node arrays: every pile segment between two
// nodes must balance its end shears and moments against its net load (load term W less the soil reaction Es y),
// the last one also against the tip shear and moment. For a correct solution of the difference equations each
// imbalance is round-off. The ends are held to the head values the test prescribes or expects: the head shear
// and moment of the solution against the given ones. Summed over the pile, these imbalances are the
// trapezoidal balance of the whole pile:
//   V(head) = Tip_Shear + integral of (Es y - W) dx
//   Tip_Moment - M(head) = Tip_Shear L + integral of x (Es y - W) dx - Q (y(tip) - y(head))
// (moment M = EI y'', shear V = dM/dx + Q dy/dx, x down the pile from the head, L the depth of the tip node).
// The check evaluates every node (Node_Response_From_Deflections) and leaves the verification's maxima set.

#include <string>

namespace test_support {

struct Pile_Equilibrium {
    // Of largest magnitude: a segment's imbalance, or the head value of the solution less the given one.
    double shear_imbalance = 0.0;
    double moment_imbalance = 0.0;
    int shear_node = 0;    // node of the verification call that found it; 1 for the head
    int moment_node = 0;
    // The size of the terms of each balance: the largest shear, net load of an increment and tip shear; the
    // largest moment, tip moment, axial-load moment of an increment and shear scale times an increment.
    double shear_scale = 0.0;
    double moment_scale = 0.0;
    // What round-off alone can leave: the shears and moments are differences of the terms EI y / h^3 and
    // EI y / h^2, which a stiff pile in soft soil makes far larger than the results.
    double shear_round_off = 0.0;
    double moment_round_off = 0.0;
};

// The imbalances of the solution held in Pile_Nodes and Solver_State for the given head shear and moment.
Pile_Equilibrium Pile_Equilibrium_Of_Solution(double head_shear, double head_moment);

// True when both imbalances are within their round-off and `relative` times their scale.
bool Is_Balanced(const Pile_Equilibrium& e, double relative = 0.0);

// The imbalances with their nodes and limits, for a failure message.
std::string Equilibrium_Text(const Pile_Equilibrium& e);

}  // namespace test_support
