#pragma once
// Whether the solved pile stands in stable equilibrium under its axial thrust: the energy of any small lateral
// displacement v of the pile, on the bending stiffness, the secant soil moduli and the tip resistance of the
// solution and against the work of the thrust Q,
//     sum of EI v''^2 h  +  sum of Es v^2 h  -  sum of Q v'^2 h   (plus the head and tip springs),
// must be positive for every v that the pile-head condition allows (a prescribed deflection or slope holds v
// or v' at the head to zero). Above the buckling load of the pile in its soil it is not, and the linear
// equations still give a solution, but one that deflects against its load. A long elastic pile with a free
// head on a subgrade of modulus k buckles at Q = sqrt(k EI).
//
// The test factors the energy's band matrix of the nodes (no row exchange: symmetric) and fails on the first
// pivot that is not positive. Reads Pile_Nodes (EI, Es, Y) and Solver_State (Num_Nodes, h, Q, i_Type_BC,
// Head_Rot_Stiffness, Tip_Shear, Tip_Moment). A thrust of zero or a tension is always stable.
bool Pile_Stable_Under_Thrust();

// Runtime Error 18, naming the axial thrust: a trial settled above the buckling load and has no solution.
void Record_Thrust_Above_Buckling();
