#pragma once
// Conversion of the input to internal units, once, after the echo. US customary input gives depths and
// lengths in feet, soil strengths in psf and unit weights in pcf; internally they are inches, psi and
// pounds per cubic inch. SI input is used as read.

void Convert_Input_Units_US();
void Convert_Input_Units_SI();
