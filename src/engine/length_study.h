#pragma once
// Pile-head deflection versus pile length for a solved load case.

#include <cstdint>

void Ytop_vs_Pile_Length(int32_t load_case);
