#pragma once
// Echo of the problem title, the control data of the pile-head stiffness and pushover analyses and the ground
// slope and pile batter angles. Values are printed as read, before the conversion to internal units.

void Echo_Problem_Title();
void Echo_Stiffness_Control();
void Echo_Pushover_Control();
void Echo_Slope_And_Batter();
