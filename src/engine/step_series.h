#pragma once
// The values of a series of analysis steps that grow from a first to a last value, as the pushover and the
// pile-head stiffness matrix lay out their pile-head displacements and loads.

#include "state/stiffness_control.h"

// The j-th of n values (j = 1..n): the first value for j = 1, then
//   logarithmic: first + (last - first) log10(j) / log10(n),
//   arithmetic:  first + (j - 1) (last - first) / (n - 1),
// so that the n-th value is `last`. The user list has no formula: it gives `first`.
double Series_Value(int j, int n, double first, double last, Point_Distribution distribution);
