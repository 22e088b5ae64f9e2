#pragma once
// The finite-difference pass of the beam-column on springs and the small system of the pile head.
//
// Sign convention: deflection y and depth x positive in the direction of the head shear and downward; the
// moment is M = EI y'', the shear V = dM/dx + Q dy/dx, the soil reaction per length is Es y against the
// distributed load W, so that V(head) = Tip_Shear + integral of (Es y - W) along the pile. Internal units.

#include <cstdint>

#include "base/table.h"
#include "state/tip_resistance_curves.h"

// The pile-head system: at most five unknowns. Entries are (row, column); storage runs column by column.
constexpr int Head_System_Size = 5;
using Head_Matrix = Table2<double, Head_System_Size, Head_System_Size>;
using Head_Vector = Table<double, Head_System_Size>;

// One pass for the current bending stiffness, soil moduli, loads, axial load, head condition and tip
// resistance; `it` is the pass number of the case (1 for the first). Writes Y(1 .. Num_Nodes + 1), the two
// phantom deflections above the head, EI(2), Tip_Shear, Tip_Moment and the change measures of Solver_State.
// A failed head system records Runtime Error 11 and leaves Y and the phantoms as they were.
void Solve_Pile_Deflections(int32_t it);

// Gaussian elimination without row exchange of the first n rows and columns (n = 4 or 5); overwrites A and b.
// A pivot of magnitude below 1e-50 records Runtime Error 11 with a dump of A, b and x and returns false.
bool Gauss_Solve(Head_Matrix& A, Head_Vector& b, Head_Vector& x, int n);

// The resistance of a piecewise-linear tip curve of `count` points at |motion|: linear within the points
// (the first segment extended towards 0), the last value beyond the last point; 0 without points and the
// single value of a one-point curve.
using Tip_Curve_Column = Table<double, Max_Tip_Curve_Points>;
double Tip_Curve_Value(double motion, int count, const Tip_Curve_Column& abscissa, const Tip_Curve_Column& value);
