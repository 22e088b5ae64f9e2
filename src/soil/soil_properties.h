#pragma once
// Soil and rock properties at a depth below the pile head, interpolated in the soil property profile (point
// 2a - 1 at the top and 2a at the bottom of layer a). They decide what holds on a layer interface, at the pile
// tip and beyond the deepest input data, and stop the run with a numbered error when the pile reaches below
// the data. A caller tests Run_Has_Error() after each call; on an error the functions return 0, except the two
// averages, which return the sum accumulated so far.

#include "soil/layer_interface.h"
#include "soil/py_models.h"
#include "state/soil_property_profile.h"

// Undrained shear strength c (compressive strength for rock layers). On a layer interface the value follows
// the kinds of soil that meet there; sets Py_Curve_Context.b_AtNode.
double fn_c(double x);
// Uniaxial compressive strength qu of massive rock, with the same interface rules; sets b_AtNode.
double fn_HB_qu_at_Depth_X(double x);

double Friction_Angle_At_Depth(double x);  // degrees
double Soil_Property_At_Depth(double x);   // J factor of soft clay with J; 0 beyond the data
double Eps50_At_Depth(double x);           // strain factor epsilon-50
double RQD_At_Depth(double x);             // percent
// k_rm of the weak-rock model; between the layer's own top and bottom points away from a profile point.
double Krm_At_Depth(double x, int layer);
// Intact rock modulus of `layer`, linear between its top and bottom points.
double Layer_Value_At_Depth(int layer, double x);

// Trapezoidal averages from the top of the profile down to x, over the depth of x below the ground surface.
double Average_Shear_Strength_To_Depth(double x);
double Average_Unit_Weight_To_Depth(double x);

// A property given at the top and bottom points of `layer`, linear in the depth x between them (a layer of no
// thickness takes its top value).
double Layer_Profile_Value(const Table<double, Max_Profile_Points>& column, int layer, double x);
// A value given at depths x1 and x2, linear in x between them and beyond them; two values given at one depth
// take the first (the upper one).
double Linear_In_Depth(double x, double x1, double x2, double v1, double v2);

// The kind of a layer on an interface; a cemented silt counts as cohesive when its strength `c_at_interface` is
// above 0.
Soil_Kind Layer_Soil_Kind(int layer, double c_at_interface);
