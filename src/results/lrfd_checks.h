#pragma once
// The LRFD capacity checks of every load combination, called by the summary of an LRFD run.

#include "results/column_layout.h"

// One table of the checks, by the column codes of the checks (1 case number, 2 section number, 3-7 moment
// check, 8 developed shear, 9-10 pile-top deflection and rotation, 11 combination name, 12-15 shear check,
// 17 none).
void Print_LRFD_Performance(const Column_Layout& layout);
// The extremes of the checks over all combinations.
void Print_LRFD_Extremes();
