#pragma once
// The pile-head stiffness values of every stiffness-matrix step, as magnitudes: steps 1..N give K22 and K32,
// steps N + 1..2N give K23 and K33 (N = Num_Kmatrix_Points). Filled by the stiffness-matrix results writer;
// every call starts it blank.

#include "base/table.h"
#include "state/stiffness_control.h"

struct Stiffness_Matrix_Results_Record {
    Table<double, Max_Kmatrix_Steps> K22;  // head shear / head deflection
    Table<double, Max_Kmatrix_Steps> K23;  // head shear / head rotation
    Table<double, Max_Kmatrix_Steps> K32;  // head moment / head deflection
    Table<double, Max_Kmatrix_Steps> K33;  // head moment / head rotation
};
extern Stiffness_Matrix_Results_Record Stiffness_Matrix_Results;
