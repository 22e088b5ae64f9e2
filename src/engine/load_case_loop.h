#pragma once
// The load cases of a lateral run: set-up, iteration and results of each case.

#include <cstdint>

// Runs load cases 1 .. Number_Of_Load_Cases_In_Run; counts those that converged.
void Run_Load_Cases(int32_t& converged_case_count);
