#pragma once
// The check of a solved load case for statical equilibrium, pile segment by pile segment. Fed node by node down
// the pile, after each node's response is evaluated, it takes the segment between the two nodes above the node
// it is given and computes the imbalance of lateral force and of moment of that segment from the nodal moments,
// shears, slopes, deflections, soil reactions and load terms; it keeps the imbalance of largest magnitude of
// each kind with its node. A closing call one node past the tip checks the last segment against the tip
// resistance and reports the verdict. For a correct solution of the difference equations every imbalance is
// round-off. Internal units.

#include <cstdint>

#include "state/output_verification.h"

// The largest moment imbalance of a solution that the verdict accepts: 1 in-lb, or 0.00011298 kN-m.
constexpr double Moment_Imbalance_Limit_US = 1.0;
constexpr double Moment_Imbalance_Limit_SI = 0.00011298;

// Sets the imbalance maxima and their nodes to zero at the start of a load case.
void Start_Output_Verification();

// Adds node `node` (1 .. Num_Nodes, then Num_Nodes + 1 for the closing segment), whose response
// Node_Response_From_Deflections has just set: nodes 1 and 2 only pass their moment on; from node 3 on the
// segment between the two nodes above is checked. Writes nothing.
void Add_Node_To_Output_Verification(int node);

// The same, and after the closing call (node = Num_Nodes + 1) the verdict: the confirmation line in the report
// when the moment imbalance is within the limit of the unit system (not in summary-only reports nor while the
// pile-head stiffness matrix is computed), and with print_switch 1 the warning blocks in the report and the
// runtime message file when it is not.
void Verify_Output_Equilibrium(int node, int print_switch);
