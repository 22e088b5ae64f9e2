#pragma once
// What the pushover and the pile-head stiffness matrix share: the values of a series of steps that grow from a
// first to a last value, and the trial of a step that they have written into Load_Cases.

#include <cstdint>
#include <string_view>

#include "engine/pile_trial.h"
#include "state/stiffness_control.h"

// The j-th of n values (j = 1..n): the first value for j = 1, then
//   logarithmic: first + (last - first) log10(j) / log10(n),
//   arithmetic:  first + (j - 1) (last - first) / (n - 1),
// so that the n-th value is `last`. The user list has no formula: it gives `first`.
double Series_Value(int j, int n, double first, double last, Point_Distribution distribution);

// The trial of step `step` of an analysis (`kind`) with the pile-head condition of Load_Cases entry `step` under
// `axial_load`, the run's distributed load and the progress line "Computing pile response for " `analysis`
// " case " `step`.
Pile_Trial Load_Case_Entry_Trial(Trial_Kind kind, int32_t step, double axial_load, std::string_view analysis);
