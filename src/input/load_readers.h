#pragma once
// The load blocks: LRFD LOADS (unfactored loads of an LRFD run), LOADING (pile-head load cases and
// distributed loads) and SOIL MOVEMENTS; and the list of axial thrusts built from the load cases.

void Read_LRFD_Loads();
void Read_Pile_Head_Loading();
void Read_Soil_Movements();

// The sorted distinct axial thrusts of the load cases, the pushover and the buckling loads (conventional
// runs), in kips or kN.
void Build_Axial_Thrust_List();

// A lateral analysis (neither for bending properties only nor LRFD) needs a load case of the LOADING block,
// unless it asks only for analyses that load the pile themselves (pushover, buckling): Input Data Error 6.
void Check_Lateral_Run_Has_Load_Cases(bool loading_read);
