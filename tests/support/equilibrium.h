#pragma once
// Equilibrium of a solved pile, an independent check of any solution in the node arrays: the net soil reaction
// Es y - W integrated along the pile (trapezoidal rule over the nodes) must balance the head shear and moment
// together with the tip resistance and the axial load:
//   V(head) = Tip_Shear + integral of (Es y - W) dx
//   Tip_Moment - M(head) = Tip_Shear L + integral of x (Es y - W) dx - Q (y(tip) - y(head))
// (moment M = EI y'', shear V = dM/dx + Q dy/dx, x down the pile from the head, L the depth of the tip node).

namespace test_support {

struct Pile_Equilibrium {
    double shear_imbalance = 0.0;   // V(head) - Tip_Shear - integral of the net reaction
    double moment_imbalance = 0.0;  // the moment equation's left side minus its right side
    double shear_scale = 0.0;       // the largest term of each equation, to judge the imbalance against
    double moment_scale = 0.0;
};

// The imbalances of the solution held in Pile_Nodes and Solver_State (Num_Nodes, X, Y, Es, W, Q, Tip_Shear,
// Tip_Moment) for the given head shear and moment.
Pile_Equilibrium Pile_Equilibrium_Of_Solution(double head_shear, double head_moment);

}  // namespace test_support
