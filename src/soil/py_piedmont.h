#pragma once
// The Piedmont residual soil curve of Simpson and Brown (2003) as pure functions of plain values in internal units (lb
// and in, or kN and m): an initial p-y modulus Epy per unit pile width, correlated with a field test, scales one curve
// shape.

#include <optional>

#include "soil/py_report.h"

// Epy (force/length^3: lb/in^3, or kN/m^3 for unit code 2) of the field-test value `value` (N60, or qc, Edmt,
// Epmt in psi or kPa) for a Field_Test type; none for another test type or unit code.
std::optional<double> Piedmont_Modulus_From_Test(int test_type, int unit_code, double value);

// p at deflection y >= 0 of a pile of width b (force/length): Epy b y up to 0.001 b, then
// Epy b y (1 - ln(1000 y / b) / (1 + ln 37.5)) up to its peak at 0.0375 b, and 0.0081120 Epy b^2 beyond.
double Piedmont_Resistance(double epy, double b, double y);

// The 17 printed deflections of width b: 0, 0.001 b, 14 equal steps to 0.0375 b, and 1.05 times 0.0375 b.
Py_Point_Values Piedmont_Printed_Deflections(double b);

// The field-test value of layer `layer` at vertical depth `depth`, linear between its top and bottom points (the
// top value when they lie at one depth), from the column of the layer's test type; 0 for another type.
double Piedmont_Test_Value(int layer, int test_type, double depth);

// Epy of layer `layer` at vertical depth `depth` for `unit_code` (0 for a test type or unit code without a
// correlation); keeps the layer's points, test type and test value in Py_Curve_Context as the model does.
double Piedmont_Initial_Modulus(int layer, int unit_code, double depth);
