#pragma once
// The error blocks of the weak rock p-y model ("WeakRock").

// Input Data Error 62 (compressive strength of 0 or less away from an interface), 16 (a strength of about zero
// below the layer's first node), 63 (k_rm outside (0, 0.01] at depth x, with the k_rm profile in the report
// copy), Runtime Error 22 (yrm = k_rm b of 0 or less) and 20 (a layer whose top and bottom coincide).
void Report_Weak_Rock_Nonpositive_Strength(int layer);
void Report_Weak_Rock_Zero_Strength();
void Report_Weak_Rock_Krm_Out_Of_Range(int layer, double x);
void Report_Weak_Rock_Yrm_Not_Positive(int layer);
void Report_Weak_Rock_Layer_Without_Thickness();
