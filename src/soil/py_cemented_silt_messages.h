#pragma once
// The error blocks of the cemented c-phi soil p-y model ("Cem Silt").

#include <functional>

// Input Data Errors 48 (no cohesion below the layer top, at depth x with strength c), 10 (no friction angle), 11
// (ground slope as steep as the friction angle of a cohesionless point) and 51 (an effective slope of theta
// radians, 45 degrees or more), Runtime Errors 23 (ground slope steeper than the friction angle) and 46 (no curve
// shape fits; `write_values` writes the curve's values to the report).
void Report_Cemented_Silt_Zero_Cohesion(int layer, double x, double c);
void Report_Cemented_Silt_Zero_Friction();
void Report_Cemented_Silt_Slope_Above_Friction(int layer);
void Report_Cemented_Silt_Cohesionless_Slope(int layer);
void Report_Cemented_Silt_Steep_Slope(int layer, double theta);
void Report_Cemented_Silt_Shape_Unknown(const std::function<void()>& write_values);
