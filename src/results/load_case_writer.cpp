#include "results/load_case_writer.h"

// Not built yet: a load case writes no results.
void Write_Load_Case_Results(int32_t, int32_t, bool) {}
