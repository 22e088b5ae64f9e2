#pragma once
// The input p-y curves of "User p-y" layers: curve 2a - 1 at the top and 2a at the bottom of layer a. Filled
// by the SOIL LAYERS reader; every call starts it empty.

#include <cstdint>

#include "base/table.h"
#include "state/soil_property_profile.h"

constexpr int Max_User_Py_Curves = Max_Profile_Points;
constexpr int Max_User_Py_Points = 50;

struct User_Py_Curves_Record {
    Table<int32_t, Max_User_Py_Curves> User_Py_Count;  // points of the curve
    Table<double, Max_User_Py_Curves> User_Py_Depth;   // the layer's top or bottom, ft / m (in after the echo)
    Table2<double, Max_User_Py_Points, Max_User_Py_Curves> User_Py_Y;  // (point, curve): deflection, in / m
    Table2<double, Max_User_Py_Points, Max_User_Py_Curves> User_Py_P;  // soil resistance, lb/in / kN/m
};
extern User_Py_Curves_Record User_Py_Curves;
