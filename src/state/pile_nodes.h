#pragma once
// Per-node state of the pile, written by the node set-up, the solver, the node evaluation, section analysis and results
// output. Every call starts it blank; within a call each array holds its last values until overwritten.
// Internal units: in and lb, or m and kN.

#include "base/table.h"

constexpr int Max_Pile_Increments = 500;
constexpr int Max_Nodes = Max_Pile_Increments + 1;

// Node k at index k: node 1 is the pile head, node Num_Nodes the tip. Entries -2..0 are not used (the phantom
// deflections above the head are Solver_State's Y_Phantom_0 and Y_Phantom_M1); entry Num_Nodes + 1 holds the
// phantom deflection below the tip.
struct Pile_Nodes_Record {
    Node_Array<double> X;           // depth along the pile below the head: (k - 1) h, the tip at the pile length
    Node_Array<double> X_Vertical;  // vertical depth: X times the cosine of the pile batter angle
    Node_Array<double> Y;           // lateral deflection
    Node_Array<double> Es;          // secant soil modulus p/y (force per length per length)
    Node_Array<double> EI;          // bending stiffness
    Node_Array<double> W;           // load term: distributed lateral load plus the soil-movement term
    Node_Array<double> W2;          // the distributed lateral load alone
    Node_Array<double> M;           // bending moment
    Node_Array<double> M_Copy;      // second copy of the moment
    Node_Array<double> V;           // shear
    Node_Array<double> P;           // soil reaction (results output)
    Node_Array<double> S;           // slope
    Node_Array<double> Mp_Node;     // plastic moment of a node of a type-12 section (in-lb / kN-m)
    Node_Array<double> EI_Elastic;  // bending stiffness from the section properties at the node
    Node_Array<double> Vn_Node;     // shear capacity of the node (type-12 sections; lb / kN)
};
extern Pile_Nodes_Record Pile_Nodes;

// Bending stiffness of node k; the phantom nodes above the head have the head's.
inline double Node_EI(int k) { return Pile_Nodes.EI(k < 1 ? 1 : k); }
