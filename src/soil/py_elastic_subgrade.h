#pragma once
// The elastic subgrade curve as a pure function of plain values in internal units.

// p = Esg b y: subgrade modulus Esg (force/length^3), width b and deflection y (length); force/length.
double Elastic_Subgrade_Resistance(double modulus, double b, double y);
