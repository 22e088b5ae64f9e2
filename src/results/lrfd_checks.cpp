#include "results/lrfd_checks.h"

// Not built yet: an LRFD run cannot reach the checks before its preparation is built.
void Print_LRFD_Performance(const Column_Layout&) {}

void Print_LRFD_Extremes() {}
