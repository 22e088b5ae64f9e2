#pragma once
// Conversion of the input to internal units, once, after the echo. US customary input gives depths and
// lengths in feet, soil strengths in psf and unit weights in pcf; internally they are inches, psi and
// pounds per cubic inch. SI input is used as read.

constexpr double Inches_Per_Foot = 12.0;
constexpr double Square_Inches_Per_Square_Foot = 144.0;  // psf to psi
constexpr double Cubic_Inches_Per_Cubic_Foot = 1728.0;   // pcf to pounds per cubic inch

void Convert_Input_Units_US();
void Convert_Input_Units_SI();
