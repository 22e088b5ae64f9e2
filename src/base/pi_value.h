#pragma once
// The value of pi of every computation, the same in every run, and what follows from it alone.

constexpr double Pi_Value = 3.141592653589793;
constexpr double Half_Pi = Pi_Value / 2.0;
constexpr double Quarter_Pi = Pi_Value / 4.0;
constexpr double Two_Pi = 2.0 * Pi_Value;
constexpr double Degrees_Per_Radian = 180.0 / Pi_Value;
constexpr double Radians_Per_Degree = Pi_Value / 180.0;

// Area of a circle of diameter d.
constexpr double Circle_Area(double d) { return Pi_Value * d * d / 4.0; }
