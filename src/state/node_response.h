#pragma once
// Moment, shear, slope, stress and soil reaction of the node last evaluated, and the running extremes of the
// load case. Written by the node evaluation, the results writer and the drivers; Max_Moment, Max_Shear and
// Max_Stress are set to 0 before every pass. Internal units.

struct Node_Response_Record {
    double M_At_Node = 0.0;
    double V_At_Node = 0.0;
    double S_At_Node = 0.0;        // slope
    double Stress_At_Node = 0.0;   // extreme-fibre stress
    double P_At_Node = 0.0;        // soil reaction (results output)
    double Head_Rotation = 0.0;    // set at node 1
    double Max_Moment = 0.0;
    double X_Max_Moment = 0.0;     // depth along the pile of Max_Moment
    double Max_Shear = 0.0;
    double X_Max_Shear = 0.0;
    double Max_Stress = 0.0;       // largest stress magnitude
};
extern Node_Response_Record Node_Response;
