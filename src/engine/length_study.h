#pragma once
// Pile-head deflection versus pile length for a solved load case: the case solved again for piles of 100 %,
// 95 %, 90 % ... of the pile length (at most 20 trials, none shorter than the ground-surface depth plus 5 % of
// the length), each a complete trial of kind Length_Study; the converged trials within the deflection limit
// are stored in Length_Study_Results and reported with the loading of the case, and the plot file gets Line
// 11a and one Line 12 per stored trial (or Line 11b with 0). The first trial that reaches the deflection limit
// or the iteration limit ends the trials. The pile length and the increment length are restored afterwards;
// PrintSummaryOnly is off from the study on, so later load cases print their full tables.
//
// An error pending on entry, or recorded during a trial, makes the study return at once without writing; the
// load-case loop then ends the run.

#include <cstdint>

void Ytop_vs_Pile_Length(int32_t load_case);
