#pragma once
// The vuggy limestone (strong rock) curve of Reese and Nyman (1978) as pure functions of plain values in internal units
// (lb and in with stresses in psi, or kN and m with stresses in kPa): a straight line of slope 2000 su up to 0.0004 b,
// a flatter line of slope 100 su up to y2 = 0.0024 b where p = b su, then a residual resistance proportional to the
// depth.

#include "soil/py_report.h"

struct Vuggy_Limestone_Curve {
    double su = 0.0;        // half the compressive strength (stress)
    double b = 0.0;         // pile width (length)
    double y1 = 0.0;        // 0.0004 b, end of the first line (length)
    double y2 = 0.0;        // end of the second line (length)
    double ki = 0.0;        // slope of the first line, 2000 su (force/length^2)
    double residual = 0.0;  // 0.5 gamma b z beyond y2 (force/length)
};

// The curve of compressive strength qu (stress), width b (length), average effective unit weight gamma
// (force/length^3) and depth z below the ground surface (length).
Vuggy_Limestone_Curve Make_Vuggy_Limestone_Curve(double qu, double b, double gamma, double z);
// p at deflection y >= 0 (force/length).
double Vuggy_Limestone_Resistance(const Vuggy_Limestone_Curve& curve, double y);
// The secant modulus (force/length^2) at deflection y on the curve (before the y-multiplier ym): the first
// line's slope over ym near zero deflection, pm p(y) / (y ym) beyond.
double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& curve, double y, double pm, double ym);
// The 17 printed deflections: 0, then y1 to y2 in 15 equal steps.
Py_Point_Values Vuggy_Limestone_Printed_Deflections(const Vuggy_Limestone_Curve& curve);
