#pragma once
// The load cases of a lateral run: for every case the set-up and iteration of one pile trial (pile_trial.h),
// then the results of a converged case (with the length study when asked), or the report of a case without
// solution (Runtime Errors 9, 10, 28), after which the next case follows. Any other error ends the run.

#include <cstdint>

#include "engine/pile_trial.h"

// Runs load cases 1 .. Number_Of_Load_Cases_In_Run; counts those that converged.
void Run_Load_Cases(int32_t& converged_case_count);
