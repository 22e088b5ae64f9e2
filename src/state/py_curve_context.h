#pragma once
// Scratch values that a p-y model sets for the curve it builds. Every value is overwritten for each node or
// printed curve; no model reads another's values. Every call starts it blank.

#include <cstdint>

#include "state/run_control.h"

struct Py_Curve_Context_Record {
    double Current_Diameter = 0.0;             // pile width b at the curve depth
    double Current_Cohesion = 0.0;             // undrained shear strength (or the layer's strength value)
    double Current_Average_Cohesion = 0.0;     // average strength of the stiff clay with free water
    double Current_Average_Unit_Weight = 0.0;  // from the ground surface to the curve depth
    double Current_Friction_Angle = 0.0;       // degrees
    double Current_Friction_Angle_Rad = 0.0;
    double Current_Alpha = 0.0;                // wedge angles of the sand criteria
    double Current_Beta = 0.0;
    double Current_K0 = 0.0;                   // at-rest earth-pressure coefficient
    double Current_Ka = 0.0;                   // active
    double Current_Kp = 0.0;                   // passive, as reported
    double Default_J = ::Default_J;            // of the soft clay criteria
    double Current_J = 0.0;
    double Current_Depth_Below_Ground = 0.0;
    double Current_Cone_Resistance = 0.0;
    int32_t Current_Field_Test_Type = 0;       // Piedmont layer (Field_Test)
    int32_t Current_Top_Point = 0;             // profile points 2a - 1 and 2a of the current layer a
    int32_t Current_Bottom_Point = 0;
    bool b_AtNode = false;                     // the depth lies on a layer interface
};
extern Py_Curve_Context_Record Py_Curve_Context;
