#pragma once
// The error blocks of the massive rock p-y model ("MassRock").

// Recorded without a code: Input Data Error 83 (depth x outside the layer's profile depths top to bottom), 84 (a
// profile of no thickness), 85 and 86 (Poisson's ratio nu of 0 or less, or of 0.5 or more), 89 (a negative rock
// mass modulus) and 82 (neither an intact nor a rock mass modulus).
void Report_Massive_Rock_Depth_Outside_Layer(int layer, double top, double bottom, double x);
void Report_Massive_Rock_Layer_Without_Thickness(int layer, double top, double bottom);
void Report_Massive_Rock_Poissons_Ratio_Out_Of_Range(int layer, double nu);
void Report_Massive_Rock_Negative_Mass_Modulus(int layer, double modulus);
void Report_Massive_Rock_Without_Modulus();
