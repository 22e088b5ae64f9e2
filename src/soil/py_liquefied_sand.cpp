// Liquefied sand p-y curves after the criterion of Rollins et al. (2005) from full-scale tests of piles in
// blast-liquefied sand: a concave-up power curve whose coefficients depend on the depth, scaled by a
// pile-diameter factor and limited at 15 kN/m.

#include "soil/py_liquefied_sand.h"

#include <cmath>

#include "base/units.h"
#include "output/messages.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

double Liquefied_Sand_Diameter_Factor(double b_m) {
    if (b_m <= 0.3) return b_m / 0.3;
    return 3.81 * std::log(b_m) + 5.6;
}

double Liquefied_Sand_Normalized_Depth(bool first_layer, double x_m, double gamma) {
    if (first_layer) return x_m;
    return x_m * gamma / 10.0;
}

Liquefied_Sand_Curve Make_Liquefied_Sand_Curve(double Pd, double z) {
    Liquefied_Sand_Curve curve;
    curve.Pd = Pd;
    curve.A = 3.0e-7 * std::pow(z + 1.0, 6.05);
    curve.B = 2.8 * std::pow(z + 1.0, 0.11);
    curve.C = 2.85 * std::pow(z + 1.0, -0.41);
    curve.p150 = curve.A * std::pow(Liquefied_Sand_Reference_Deflection * curve.B, curve.C);
    curve.limited = curve.p150 >= Liquefied_Sand_Limit;
    curve.pu = Pd * std::fmin(curve.p150, Liquefied_Sand_Limit);
    // A (B y)^C = 15 solved for y; A, B and C are positive at every depth.
    curve.yu = curve.limited ? std::pow(Liquefied_Sand_Limit / curve.A, 1.0 / curve.C) / curve.B
                             : Liquefied_Sand_Reference_Deflection;
    return curve;
}

double Liquefied_Sand_Resistance(const Liquefied_Sand_Curve& curve, double y_mm) {
    return std::fmin(curve.Pd * curve.A * std::pow(curve.B * y_mm, curve.C), curve.pu);
}

// The model entry: the curve at every point of the layer in its internal units, the moduli of the nodes or the
// printed curves.

namespace {

// The conversions this model's US customary curves have always been made with, rounded otherwise than those of
// base/units.h (5.710146660845636 lb/in per kN/m).
constexpr double Rounded_Pounds_Per_Inch_Per_Kilonewton_Per_Metre = 5.710147152;
constexpr double Ten_Kilonewtons_Per_Cubic_Metre_In_Pci = 0.0368396;
constexpr double Deepest_Recommended_Depth = 6.0;  // m

const Py_Curve_Labels Labels = {"p-y curve depth in liquefied sand, no. p-y points on curve no. ",
                                "p-y curve depth in liquefied sand, no. p-y points on curve no. ", {}, {},
                                "liquefied sand"};

// The deflections of a curve that does not reach the limit, in inches and in metres.
constexpr Py_Point_Values Unlimited_Deflections_US = {
    0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0, 5.5, 5.905511811023622,
    6.200787401574804};
constexpr Py_Point_Values Unlimited_Deflections_SI = {0.0,   0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                                      0.075, 0.09,  0.1,    0.115, 0.125, 0.14, 0.15, 0.1575};

// The curve at a point in the run's units.
struct Point_Curve : Py_Point_Basics {
    double b_m = 0.0, z = 0.0;
    Liquefied_Sand_Curve curve;
    double upper_limit = 0.0;  // force/length
    double yu = 0.0;           // length
    bool us = false;
};

// p (force/length) at deflection y >= 0 (length).
double Resistance(const Point_Curve& v, double y) {
    if (v.us)
        return Liquefied_Sand_Resistance(v.curve, y * Millimetres_Per_Inch) *
               Rounded_Pounds_Per_Inch_Per_Kilonewton_Per_Metre;
    return Liquefied_Sand_Resistance(v.curve, y * Millimetres_Per_Metre);
}

bool Read_Point(int layer, const Py_Point& point, Point_Curve& v) {
    v.us = US_Customary_Run();
    if (!Read_Py_Point_Basics(point, v)) return false;
    Py_Curve_Context.Current_Average_Unit_Weight = v.gamma;
    v.b_m = v.us ? v.b * Metres_Per_Inch : v.b;
    const double x_m = v.us ? point.below_ground * Metres_Per_Inch : point.below_ground;
    const double gamma_si = v.us ? v.gamma * 10.0 / Ten_Kilonewtons_Per_Cubic_Metre_In_Pci : v.gamma;
    v.z = Liquefied_Sand_Normalized_Depth(layer == 1, x_m, gamma_si);
    v.curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(v.b_m), v.z);
    v.upper_limit = v.us ? v.curve.pu * Rounded_Pounds_Per_Inch_Per_Kilonewton_Per_Metre : v.curve.pu;
    v.yu = v.us ? v.curve.yu / Millimetres_Per_Inch : v.curve.yu / Millimetres_Per_Metre;
    return true;
}

void Write_Report_Block(int layer, const Py_Point& point, const Point_Curve& v) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    Write_Py_Title({"p-y Curve Computed Using Liquefied Sand Criteria"});
    Report_File.End_Line();
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    if (layer > 1) Write_Py_Value("Normalized depth below ground surface in meters*", v.z, 3, "m");
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    Write_Py_Value("Pile diameter in meters", v.b_m, 3, "m");
    if (v.us) Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    else Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
    Write_Py_Value("A", v.curve.A, 5);
    Write_Py_Value("B", v.curve.B, 5);
    Write_Py_Value("C", v.curve.C, 5);
    Write_Py_Value("Pd", v.curve.Pd, 5);
    Write_Py_Value("Upper limit on P", v.upper_limit, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Yu", v.yu, 5, units.Length_Unit);
    Write_Py_Multipliers(v.pm, v.ym, 5);
    Report_File.End_Line();
    if (layer > 1)
        Write_Lines(Report_File, {"The depth of the p-y curve was equated to the initial vertical stress divided ",
                                  "by 10 kN/m3, as recommended by Rollins, et al. (2005)"});
    if (v.z > Deepest_Recommended_Depth)
        Write_Lines(Report_File, {"NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
                                  "6.0 meters recommended by Rollins, et al. (2005)"});
}

void Print_Curve(int layer, const Py_Point& point, const Point_Curve& v) {
    Write_Report_Block(layer, point, v);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);
    Py_Point_Values y{};
    if (v.curve.limited) {
        for (std::size_t i = 0; i < 16; ++i) y[i] = static_cast<double>(i) * v.yu / 15.0;
        y[16] = 1.05 * v.yu;
    } else {
        y = v.us ? Unlimited_Deflections_US : Unlimited_Deflections_SI;
    }
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Resistance(v, y[j]);
    Write_Py_Points(y, p, v.pm, v.ym, Labels);
    Write_End_Of_Line();
}

void Set_Node_Modulus(const Py_Point& point, const Point_Curve& v) {
    const double y = Relative_Deflection(point.index, v.ym);
    // The curve leaves the origin with zero slope.
    Pile_Nodes.Es(point.index) = y == 0.0 ? 0.0 : v.pm / v.ym * Resistance(v, y) / y;
    Set_Soil_Movement_Load(point);
}

}  // namespace

void Py_Liquefied_Sand(int layer, Py_Mode mode, Node_Range nodes) {
    // Liquefied sand counts as at least one load cycle, for the rest of the run.
    if (Solver_State.Number_Of_Cycles <= 0.0) Solver_State.Number_Of_Cycles = 1.0;
    // One curve per point, whatever the slope of the ground.
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        Point_Curve v;
        if (!Read_Point(layer, point, v)) return;
        if (mode != Py_Mode::Compute) Print_Curve(layer, point, v);
        else Set_Node_Modulus(point, v);
    }
}
