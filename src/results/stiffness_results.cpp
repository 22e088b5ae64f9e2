#include "results/stiffness_results.h"

void Write_Stiffness_Matrix_Results() {}
