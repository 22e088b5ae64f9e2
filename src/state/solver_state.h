#pragma once
// The scalars of the current solution: nodes, increment, axial load, head and tip values, convergence measures
// and the pushover step counts. Written by the load-case loop, the solver and the drivers (two fields by the
// OPTIONS reader); every call starts it blank. Internal units.

#include <cstdint>

struct Solver_State_Record {
    int32_t Num_Nodes = 0;              // number of pile increments + 1, at most Max_Nodes
    double h = 0.0;                     // increment length
    double Ground_Surface_Depth = 0.0;  // below the pile head: the top of the first layer
    double Number_Of_Cycles = 0.0;      // load cycles of cyclic loading
    double Q = 0.0;                     // axial load of the case, constant along the pile
    int32_t i_Type_BC = 0;              // Loading Type of the case being solved

    // Pile-head values, prescribed or computed by Loading Type.
    double Head_Deflection = 0.0;
    double Head_Shear = 0.0;
    double Head_Moment = 0.0;
    double Head_Slope = 0.0;
    double Head_Rot_Stiffness = 0.0;    // moment per radian
    double Y_Phantom_0 = 0.0;           // deflections of the phantom nodes 0 and -1 above the head
    double Y_Phantom_M1 = 0.0;

    // Tip resistance for the current tip motion; 0 without the tip curves.
    double Tip_Shear = 0.0;
    double Tip_Moment = 0.0;

    // Convergence of the passes of a case.
    double Max_Change = 0.0;            // largest change of nodal deflection in the last pass
    int32_t Node_Max_Change = 0;        // its node
    double Prev_Max_Change = 0.0;       // Max_Change of the pass before (0 before the first pass)
    double Change_Of_Max_Change = 0.0;  // |Max_Change - Prev_Max_Change|
    double Min_Max_Change = 0.0;        // smallest Max_Change of the case

    int32_t Print_Increment = 0;        // node interval of the report's result tables
    int32_t Pushover_Steps_Pinned = 0;  // planned, then solved, free-head pushover steps
    int32_t Pushover_Steps_Fixed = 0;   // planned, then solved, fixed-head pushover steps
};
extern Solver_State_Record Solver_State;
