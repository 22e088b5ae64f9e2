#pragma once
// The report section "Computed Pile-head Stiffness Matrix Values" and the plot records "Line 14" and "Line 15"
// of the pile-head stiffness matrix, from the pile-head values of its steps in Load_Case_Results.
//
// Steps 1..N (N = Num_Kmatrix_Points) give K22 = |V/y| and K32 = |M/y|, steps N + 1..2N give K23 = |V/theta| and
// K33 = |M/theta|, kept in Stiffness_Matrix_Results. Only the steps solved count (the analysis may stop early:
// Kmatrix_Trial is one past the last solved step): each table shows the solved steps of its series, and point
// k is complete, with its "Line 15" record, when both its steps k and N + k were solved; "Line 14" counts the
// complete points; after the tables the report names the steps not solved, by series. A step with a zero head
// deflection or rotation has no finite stiffness: the report shows "Not-a-Number", the plot record 0. Writes
// nothing when an error is recorded.

void Write_Stiffness_Matrix_Results();
