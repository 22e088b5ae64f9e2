#pragma once
// The pile-head stiffness matrix analysis: two series of n steps of growing pile-head loading, one for each
// column of the matrix, each solved as a trial of the pile under load case 1's axial thrust.
//
// Method 0 loads the head towards load case 1's shear (Loading Type 2, zero slope) and moment (Loading Type 4,
// zero deflection); methods 1 and 2 displace it (Loading Type 5) towards the deflection and rotation that load
// case 1 produced (1) or that the input gives (2). The steps are written into Load_Cases 1..2n and the pile-head
// deflection, rotation, moment and shear of every solved step into Load_Case_Results, for
// Write_Stiffness_Matrix_Results; Kmatrix_Trial ends one past the last step solved.
//
// A step that reaches the deflection limit (from the sixth pass on) before the last pass stops the analysis
// without an error, its report block naming the step's two prescribed values; one that runs out of passes is
// Runtime Error 45, one whose head deflection or largest change is not a number Runtime Error 28. Does nothing
// unless "ComputeKmatrix YES" is set, or with an error pending.

void Compute_Pile_Head_Stiffness_Matrix();

// Runtime Error 56 when the matrix was asked for and its computation stopped without an error before any step
// was solved (the first step passed the deflection limit): a run without a single point of the matrix has not
// computed what it was asked for. The run sequence calls it after the analyses that follow the matrix, so that
// they still run; nothing with an error pending.
void Record_Stiffness_Matrix_Without_Solved_Step();
