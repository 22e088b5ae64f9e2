#pragma once
// The report and plot records of the pile-head stiffness matrix.

void Write_Stiffness_Matrix_Results();
