#pragma once
// The engine's only entry. One call runs one complete analysis from the files named in "NAMES.DAT" in the
// current folder and returns the run status.

#include "ramlo.h"

// The status of a run: the error number when positive, -500 when a load case has no solution, else the
// warning status (-300, a single warning code, or 0).
int32_t Derive_Run_Status(int32_t error_number, bool all_cases_solved, int32_t warning_status);

// Test seam: a routine that the run calls right after the input has been read, so that tests can reach the
// run's failure paths (an index out of range, a phase that throws). Null in every real run.
void Set_After_Input_Test_Hook(void (*hook)());
