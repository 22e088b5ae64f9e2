#pragma once
// The report tables and plot records of one load case.

#include <cstdint>

void Write_Load_Case_Results(int32_t load_case, int32_t iteration, bool converged);
