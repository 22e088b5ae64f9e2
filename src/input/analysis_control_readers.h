#pragma once
// The control blocks of the optional analyses: FOUNDATION STIFFNESS (pile-head stiffness matrix), PILE
// PUSHOVER ANALYSIS DATA and DATA PILE BUCKLING ANALYSIS. No line of these blocks starts with a running number.

void Read_Stiffness_Control();
void Read_Pushover_Control();  // data lines only while "ComputePushover YES" is set
void Read_Buckling_Control();  // data lines only while "ComputePileBuckling YES" is set
