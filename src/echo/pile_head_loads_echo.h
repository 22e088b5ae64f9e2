#pragma once
// Echo of the pile-head load cases and of the control data of the pile buckling analysis.

void Echo_Pile_Head_Loads();
void Echo_Buckling_Control();
