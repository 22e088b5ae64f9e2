#pragma once
// The error blocks and the runtime warning of the sand p-y model of Reese et al. ("Sand").

// Input Data Error 8 (zero friction angle) and 9 (ground slope steeper than the friction angle phi_degrees),
// Runtime Errors 31 and 32 (a modulus that is not a number at node `node` of vertical depth `depth`), and the
// runtime message of warning -302 (an unreasonable friction angle).
void Report_Reese_Sand_Zero_Friction();
void Report_Reese_Sand_Slope_Too_Steep(int layer, double phi_degrees);
void Report_Reese_Sand_Modulus_Not_A_Number(int layer, int node, double depth, double phi_degrees,
                                            bool initial_modulus);
void Warn_Reese_Sand_Unreasonable_Friction();
