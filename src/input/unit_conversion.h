#pragma once
// Conversion of the input to internal units, once, after the echo.

void Convert_Input_Units_US();
void Convert_Input_Units_SI();
