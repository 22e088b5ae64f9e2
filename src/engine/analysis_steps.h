#pragma once
// What the analyses after the load cases share: the values of a series of steps that grow from a first to a
// last value (pushover, stiffness matrix), and the trial of a step (these two and the buckling analysis).

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/pile_trial.h"
#include "state/stiffness_control.h"

// The j-th of n values (j = 1..n): the first value for j = 1, then
//   logarithmic: first + (last - first) log10(j) / log10(n),
//   arithmetic:  first + (j - 1) (last - first) / (n - 1),
// so that the n-th value is `last`. The user list has no formula: it gives `first`.
double Series_Value(int j, int n, double first, double last, Point_Distribution distribution);

// The trial of step `step` of an analysis after the load cases (`kind`) under `head`: the run's distributed load
// (with "UseDistributedLoading ALL" that of its last load case), the soil-movement profile and LRFD combination
// of `step`, and the runtime message line `progress_line`.
Pile_Trial After_Load_Cases_Trial(Trial_Kind kind, int32_t step, const Pile_Head_Condition& head,
                                  std::string progress_line);

// The trial of step `step` of such an analysis (`kind`) with the pile-head condition of Load_Cases entry `step` under
// `axial_load`, the run's distributed load and the progress line "Computing pile response for " `analysis`
// " case " `step`.
Pile_Trial Load_Case_Entry_Trial(Trial_Kind kind, int32_t step, double axial_load, std::string_view analysis);
