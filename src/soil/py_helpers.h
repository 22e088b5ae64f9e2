#pragma once
// Helpers shared by the p-y models: group-action multipliers, the ten-point coefficient lookup, the point a
// model works on (node or printed curve), deflections relative to the soil, the equivalent depth of the
// layering correction, the sloping-ground factors of the clay criteria and the default strength classes.

#include <array>
#include <optional>
#include <span>

#include "soil/py_models.h"

// Group-action p- and y-multipliers at depth x below the pile head (1.0 without the multiplier table).
double P_Multiplier_At_Depth(double x);
double Y_Multiplier_At_Depth(double x);

using Table_10 = std::array<double, 10>;
// y_table at r = num/den in the ascending x_table: linear between points, the first segment extended below
// the first point, the last value beyond the last point.
double Interpolate_Table_10(double num, double den, const Table_10& y_table, const Table_10& x_table);

// A point a model works on: a pile node in computation mode, a printed curve in the print modes.
struct Py_Point {
    int index = 0;              // node number, or printed curve number
    double x = 0.0;             // depth along the pile below the head
    double depth = 0.0;         // vertical depth below the pile head: the depth of the soil properties
    double below_ground = 0.0;  // vertical depth below the ground surface
};
Py_Point Py_Point_At(int index, Py_Mode mode);

// The curves a direction-dependent model builds per point in `mode`.
std::span<const Curve_Direction> Curve_Directions(Py_Mode mode);

// Runs build(point, direction) for every point of `nodes` and every curve direction of `mode`; stops when
// build returns false (an error ended the model).
template <typename Build>
void For_Each_Curve(Py_Mode mode, Node_Range nodes, Build build) {
    if (nodes.Empty()) return;
    for (int i = nodes.first; i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        for (Curve_Direction d : Curve_Directions(mode))
            if (!build(point, d)) return;
    }
}

// The pile width at depth x along the pile, kept as Current_Diameter.
double Pile_Width_At(double x);

// What a model reads first at a point: the group-action multipliers, the pile width (kept as Current_Diameter)
// and the average effective unit weight from the ground surface down to the point.
struct Py_Point_Basics {
    double pm = 1.0, ym = 1.0;
    double b = 0.0;
    double gamma = 0.0;
};
// False when the unit weight could not be read (its error is recorded).
bool Read_Py_Point_Basics(const Py_Point& point, Py_Point_Basics& basics);

bool Soil_Movement_On();
// The lateral soil movement at node `index` (0 without a soil-movement option).
double Soil_Movement_At(int index);
// The deflection of node `index` relative to the soil, on the curve before the y-multiplier.
double Relative_Deflection(int index, double y_multiplier);
// The direction of movement that decides a sloping-ground factor: the node's deflection (relative to the soil
// when the option says so) in computation mode; +1 for a printed curve, -1 for one of negative direction.
double Movement_Direction(int index, Curve_Direction direction);
// With a soil-movement option, the node's load term: the soil movement times the modulus plus the
// distributed load.
void Set_Soil_Movement_Load(const Py_Point& point);

// The depth that enters a layered soil's resistance law: the equivalent depth of the layer's top (layering
// correction) plus the depth into the layer, or the true depth once a rock-like layer has been processed in
// the pass; layers above the pile head (a bottom shallower than -tolerance among the first two) measure from
// the top of the first layer.
double Layering_Depth(int layer, double depth, double below_ground, double tolerance);

// The layer's modulus of subgrade reaction k at vertical depth `depth`: linear between Layer_K_Top at the layer
// top and Layer_K_Bottom at its bottom (the top value when the two are equal or the layer has no thickness).
double Layer_K_At_Depth(int layer, double depth);

// Sloping-ground factors of the clay criteria for the effective slope angle (radians): movement down the
// slope, and up the slope with the constant 1/sqrt(2) as each criterion gives it.
double Down_Slope_Factor(double slope);
double Up_Slope_Factor(double slope, double root_half);
// The factor of the stiff clay criteria: down-slope for movement with the slope, up-slope against it; a zero
// movement counts as a negative one.
double Stiff_Clay_Slope_Factor(double slope, double movement, double root_half);
constexpr double Root_Half_Short = 0.70710678119;
constexpr double Root_Half = 0.7071067811865476;

// Strength classes of the clay defaults: the three class limits of c in internal units, US customary and SI.
struct Strength_Limits {
    std::array<double, 3> us;
    std::array<double, 3> si;
};
// The class 0..3 of strength c for the run's unit system; none for another unit code or a c that is not a
// number.
std::optional<int> Strength_Class(double c, const Strength_Limits& limits);

// The defaults of a stiff clay criterion by strength class.
struct Clay_Defaults {
    Strength_Limits classes;
    std::array<double, 4> eps50;
    std::array<double, 4> k_static_us, k_cyclic_us;  // lb/in^3
    std::array<double, 4> k_static_si, k_cyclic_si;  // kN/m^3
};
// epsilon-50 of strength c: the given value when above 0, else the default of its class (the given value
// when no class applies).
double Clay_Eps50(const Clay_Defaults& defaults, double c, double given);
// The default k of strength c for the run's loading; none when no class applies.
std::optional<double> Clay_Default_K(const Clay_Defaults& defaults, double c);
// k of a stiff clay layer at the depth; a bottom value of 0 or less first takes the top value, for the rest of
// the run.
double Stiff_Clay_Layer_K(int layer, double depth);
