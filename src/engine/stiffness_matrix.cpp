#include "engine/stiffness_matrix.h"

#include "engine/output/not_built.h"

void Compute_Pile_Head_Stiffness_Matrix() { Report_Phase_Not_Built("The pile-head stiffness matrix analysis"); }
