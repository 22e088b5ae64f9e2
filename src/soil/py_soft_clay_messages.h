#pragma once
// The error blocks of the soft clay p-y models ("SoftClay", "SoftClyJ").

// Input Data Error 12 ("SoftClay") or 71 ("SoftClyJ") for a zero strength inside the layer; Runtime Errors 33 to
// 36 for a modulus that is not a number; 37 or 38, without a block, when no default epsilon-50 class applies.
void Report_Soft_Clay_Zero_Strength(bool layer_j);
void Report_Soft_Clay_Modulus_Not_A_Number(bool layer_j, bool default_modulus, int node);
void Report_Soft_Clay_Without_Eps50_Class(bool layer_j);
