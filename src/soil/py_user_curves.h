#pragma once
// The p-y curves given in the input for a "User p-y" layer, as functions of the curves and plain values in
// internal units (lb and in, or kN and m): curve 2a - 1 holds at the layer's top, curve 2a at its bottom, and a
// point between them takes their interpolation by depth.

#include "soil/py_report.h"

// p of user curve `curve` at deflection y >= 0: linear between its points, its last p beyond its last point,
// and on the line from the origin to its first point below that point.
double User_Py_P_At_Y(double y, int curve);
// The slope of the curve's first segment, P(2) / Y(2); 0 for a curve without one.
double User_Py_Initial_Slope(int curve);

// value = vt + (x - xt) (vb - vt) / (xb - xt) and inside = true when xt <= x <= xb (vt when xt equals xb);
// otherwise value = 0 and inside = false.
void Interpolate_Between_Depths(double x, double xt, double xb, double vt, double vb, double& value, bool& inside);

// p of layer `layer` at depth x along the pile and deflection y: the two curves interpolated by depth, 0 outside
// their depths.
double User_Py_Resistance(int layer, double x, double y);
// The initial slope of layer `layer` at depth x along the pile, interpolated the same way.
double User_Py_Initial_Modulus(int layer, double x);

// The 17 printed deflections of width b: 0, 0.0002 b, 0.00125 b to 0.015 b in 12 steps, 0.04 b, 0.075 b, 0.1 b.
Py_Point_Values User_Py_Printed_Deflections(double b);
