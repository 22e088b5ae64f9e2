#pragma once
// The value of pi of the input echo and section analysis, the same in every run.

constexpr double Pi_Value = 3.141592653589793;
