#include "state/stiffness_matrix_results.h"

Stiffness_Matrix_Results_Record Stiffness_Matrix_Results;
