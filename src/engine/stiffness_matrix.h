#pragma once
// The pile-head stiffness matrix analysis.

void Compute_Pile_Head_Stiffness_Matrix();
