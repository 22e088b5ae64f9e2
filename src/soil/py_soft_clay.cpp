// Soft clay p-y curves (static and cyclic) after the published soft-clay criterion of Matlock (1970):
// "SoftClay" with the fixed J = 0.5 and "SoftClyJ", the API form with a J given per layer. Both correct the
// ultimate resistance for a sloping ground surface and a battered pile and use the layering correction's
// equivalent depth.

#include "soil/py_soft_clay.h"

#include <cmath>
#include <string>

#include "base/units.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/py_soft_clay_messages.h"
#include "soil/soil_properties.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

constexpr double Cyclic_Fraction = 0.7211247851537042;      // 0.5 3^(1/3): the static curve at 3 y50
constexpr double Small_Deflection_Ratio = 1.0e-5;           // of y50, below which the curve is linear
constexpr double Small_Deflection_Secant = 0.010772173450159421;  // 0.5 (1e-5)^(1/3)
constexpr double SI_Small_Modulus_Factor = 0.1751268;       // lb/in per in to kN/m per m
constexpr double Flat = 1.0e-20;

// Default epsilon-50 by strength class (c below 500, 1000 and 4000 psf).
const Strength_Limits Eps50_Classes = {{3.4722222222222223, 6.944444444444445, 27.77777777777778},
                                       {23.94012949016667, 47.88025898033334, 191.52103592133335}};
constexpr double Default_Eps50[4] = {0.02, 0.01, 0.005, 0.004};

// The strength above which the criterion was not developed: 1250 psf (psi) or its SI value (kPa).
constexpr double High_Strength_US = 8.680555555555555;
constexpr double High_Strength_SI = 59.850323725416665;

struct Variant {
    bool layer_j;  // J from the layer's profile ("SoftClyJ"), else the default J
    Py_Curve_Labels labels;
};

const Variant Soft_Clay = {false,
                           {"Soft clay p-y curve depth (in), no. p-y points on curve no. ",
                            "Soft clay p-y curve depth (m), no. p-y points on curve no. ", {}, {}, "soft clay"}};

const Variant Soft_Clay_J = {true,
                             {"API soft clay p-y curve depth (in), no. p-y points on curve no. ",
                              "API soft clay p-y curve depth (m), no. p-y points on curve no. ",
                              "API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                              "API soft clay p-y curve depth (m), no. points on p-y curve no. ", "API soft clay"}};

// Everything one curve needs, kept for its report block.
struct Curve_Values {
    double c = 0.0, gamma = 0.0, J = 0.0, eps50 = 0.0, b = 0.0;
    double below_ground = 0.0;
    double slope_factor = 1.0;
    double flat_shallow_pu = 0.0;  // c b Np0 on flat ground
    Soft_Clay_Curve curve;
};

// F: down-slope for movement with the slope, up-slope against it, 1 without a direction of movement.
double Applied_Slope_Factor(double slope, double movement) {
    if (std::fabs(slope) <= Flat || std::fabs(movement) <= Flat) return 1.0;
    const bool with_slope = (slope > 0.0) == (movement > 0.0);
    return with_slope ? Down_Slope_Factor(slope) : Up_Slope_Factor(slope, Root_Half_Short);
}

Py_Point_Values Printed_Deflections(const Variant& variant, double y50) {
    Py_Point_Values y{};
    if (!Program_Options.Cyclic_Loading) {
        for (int j = 2; j <= 16; ++j) y[static_cast<std::size_t>(j - 1)] = std::pow(2.0 * (j - 1) / 15.0, 3) * y50;
        y[16] = 8.5 * y50;
    } else if (!variant.layer_j) {
        for (int j = 2; j <= 14; ++j) y[static_cast<std::size_t>(j - 1)] = 3.0 * std::pow((j - 1) / 14.0, 3) * y50;
        y[14] = 3.0 * y50;
        y[15] = 15.0 * y50;
        y[16] = 16.0 * y50;
    } else {
        constexpr double Ratios[Py_Printed_Points] = {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8,
                                                      1.0, 1.5,  2.0, 2.5, 3.0, 9.0, 15.0, 16.0};
        for (std::size_t j = 0; j < y.size(); ++j) y[j] = Ratios[j] * y50;
    }
    return y;
}

void Write_Report_Block(const Variant& variant, int layer, const Py_Point& point, Curve_Direction direction,
                        const Curve_Values& v, double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    const bool several_cycles = Solver_State.Number_Of_Cycles >= 2.0;
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    const double down = Down_Slope_Factor(slope);
    const double up = Up_Slope_Factor(slope, Root_Half_Short);
    const bool flat = std::fabs(slope) <= Flat;
    const Soft_Clay_Curve& curve = v.curve;

    if (variant.layer_j) {
        Write_Py_Title({several_cycles ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                       : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading"});
    } else {
        Write_Py_Title({several_cycles ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                       : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading"});
    }
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    Write_Py_Depth("Equiv. depth of p-y curve below ground surface", curve.z);
    Write_Py_Slope_Angles();
    Write_Py_Direction(direction);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    if (variant.layer_j) {
        if (us) {
            Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 5, units.Unit_Weight_Unit);
            Write_Py_Value("Undrained cohesion", Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
        } else {
            Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
            Write_Py_Value("Undrained cohesion", v.c, 3, units.Stress_Unit);
        }
        Write_Py_Value("Epsilon_50", v.eps50, 3);
        Write_Py_Value("J parameter", v.J, 3);
        Write_Py_Value("pu_s", v.flat_shallow_pu, 3, units.Force_Per_Length_Unit);
        Write_Py_Value("pu_d", 9.0 * v.c * v.b, 3, units.Force_Per_Length_Unit);
    } else {
        Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
        if (us) Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
        Write_Py_Value("Undrained cohesion", v.c, 3, units.Stress_Unit);
        if (us) Write_Py_Value("Undrained cohesion", Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
        Write_Py_Value("Epsilon_50", v.eps50, 4);
        Write_Py_Value("J (default value)", v.J, 4);
        Write_Py_Depth("Transition depth Xr", curve.transition_depth);
        Write_Py_Value("Static pu_s for flat ground", v.flat_shallow_pu, 3, units.Force_Per_Length_Unit);
        Write_Py_Value("Static pu_d for flat ground", 9.0 * v.c * v.b, 3, units.Force_Per_Length_Unit);
    }
    Write_Py_Value("y_50", curve.y50, 5, units.Length_Unit);
    Write_Py_Multipliers(pm, ym, 3);
    if (several_cycles) {
        if (variant.layer_j)
            Write_Py_Integer("Number of cycles of loading", Whole_Cycles(Solver_State.Number_Of_Cycles), 12);
        else
            Write_Py_Cycles("Number of cycles of loading", Solver_State.Number_Of_Cycles);
    }
    Write_Py_Line_7(point.index, direction, variant.labels);
    Write_Py_Value("Positive-y Sloping Ground Factor", flat ? 1.0 : (slope > 0.0 ? down : up), 3);
    Write_Py_Value("Negative-y Sloping Ground Factor", flat ? 1.0 : (slope > 0.0 ? up : down), 3);
    Write_Py_Value("Sloping Ground Factor", v.slope_factor, 3);
    Write_Py_Value(variant.layer_j ? "pu_static" : "Positive-y, static pu", curve.pu, 3, units.Force_Per_Length_Unit);
    if (several_cycles)
        Write_Py_Value(variant.layer_j ? "pu_cyclic" : "Positive-y, cyclic pu", Soft_Clay_Cyclic_Resistance(curve), 3,
                       units.Force_Per_Length_Unit);
}

void Print_Curve(const Variant& variant, int layer, const Py_Point& point, Curve_Direction direction,
                 const Curve_Values& v, double pm, double ym) {
    Write_Report_Block(variant, layer, point, direction, v, pm, ym);
    Py_Point_Values y = Printed_Deflections(variant, v.curve.y50);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 1; j < y.size(); ++j) p[j] = Soft_Clay_Resistance(v.curve, y[j]);
    Write_Py_Points(y, p, pm, ym, variant.labels);
}

// Secant modulus of the node; false after a modulus that is not a number.
bool Set_Node_Modulus(const Variant& variant, const Py_Point& point, const Soft_Clay_Curve& curve, double pm,
                      double ym) {
    const double y = Relative_Deflection(point.index, ym);
    double& es = Pile_Nodes.Es(point.index);
    const bool small = y < Small_Deflection_Ratio * curve.y50;
    // Below the threshold the initial modulus holds; a y-multiplier above 1 softens it.
    if (small) es = ym <= 1.0 ? curve.elim : curve.elim / ym;
    else es = pm * Soft_Clay_Resistance(curve, y) / (ym * y);
    if (std::isnan(es)) {
        Report_Soft_Clay_Modulus_Not_A_Number(variant.layer_j, small, point.index);
        return false;
    }
    Set_Soil_Movement_Load(point);
    return true;
}

// Default epsilon-50 of strength c when the layer gives none; false when no class applies.
bool Apply_Default_Eps50(const Variant& variant, double c, double& eps50) {
    if (eps50 > 0.0) return true;
    const std::optional<int> strength_class = Strength_Class(c, Eps50_Classes);
    if (!strength_class) {
        Report_Soft_Clay_Without_Eps50_Class(variant.layer_j);
        return false;
    }
    eps50 = Default_Eps50[*strength_class];
    return true;
}

void Warn_High_Strength(double c) {
    if (Py_Curve_Context.b_AtNode) return;
    if (US_Customary_Run() && c > High_Strength_US) Record_Warning(-3041);
    if (SI_Run() && c > High_Strength_SI) Record_Warning(-3042);
}

void Run_Soft_Clay(int layer, Py_Mode mode, Node_Range nodes, const Variant& variant) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    if (!variant.layer_j) context.Current_J = context.Default_J;
    const bool us = US_Customary_Run();
    const double elim_factor = (variant.layer_j ? SI_Run() : !us)
                                   ? SI_Small_Modulus_Factor
                                   : 1.0;
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        v.b = Pile_Width_At(point.x);
        v.c = fn_c(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Cohesion = v.c;
        v.gamma = Average_Unit_Weight_To_Depth(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Average_Unit_Weight = v.gamma;
        if (variant.layer_j) context.Current_J = Soil_Property_At_Depth(point.depth);
        v.J = context.Current_J;
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        v.eps50 = Eps50_At_Depth(point.depth);

        if (!variant.layer_j && !Apply_Default_Eps50(variant, v.c, v.eps50)) return false;
        Warn_High_Strength(v.c);
        // A zero strength is accepted at the top of the range only, where the resistance is then 0.
        if (point.index > nodes.first && v.c < 1.0e-10) {
            Report_Soft_Clay_Zero_Strength(variant.layer_j);
            return false;
        }
        if (variant.layer_j && !Apply_Default_Eps50(variant, v.c, v.eps50)) return false;

        v.below_ground = point.below_ground;
        const double z = Layering_Depth(layer, point.depth, point.below_ground, us ? 1.0e-8 : 2.54e-10);
        v.slope_factor = Applied_Slope_Factor(slope, Movement_Direction(point.index, d));
        v.flat_shallow_pu = Soft_Clay_Shallow_Resistance(v.c, v.gamma, z, v.b, v.J);
        const double pu = Soft_Clay_Ultimate_Resistance(v.c, v.gamma, z, v.b, v.J, v.slope_factor);
        v.curve = Make_Soft_Clay_Curve(pu, v.eps50, v.b, z, Soft_Clay_Transition_Depth(v.c, v.gamma, v.b, v.J),
                                       Program_Options.Cyclic_Loading, elim_factor);

        if (mode != Py_Mode::Compute) Print_Curve(variant, layer, point, d, v, pm, ym);
        else if (!Set_Node_Modulus(variant, point, v.curve, pm, ym)) return false;
        return true;
    });
}

}  // namespace

double Soft_Clay_Shallow_Resistance(double c, double gamma, double z, double b, double J) {
    return 3.0 * c * b + gamma * b * z + J * c * z;
}

double Soft_Clay_Ultimate_Resistance(double c, double gamma, double z, double b, double J, double F) {
    const double shallow = F * Soft_Clay_Shallow_Resistance(c, gamma, z, b, J);
    const double deep = 9.0 * c * b;
    return shallow < deep ? shallow : deep;
}

double Soft_Clay_Transition_Depth(double c, double gamma, double b, double J) {
    const double denominator = gamma * b + J * c;
    // Without weight or strength the shallow law never meets the deep one: the pile width sets the depth.
    const double flow_depth = denominator > 0.0 ? 6.0 * c * b / denominator : 0.0;
    return std::fmax(2.5 * b, flow_depth);
}

Soft_Clay_Curve Make_Soft_Clay_Curve(double pu, double eps50, double b, double z, double transition_depth,
                                     bool cyclic, double elim_factor) {
    Soft_Clay_Curve curve;
    curve.pu = pu;
    curve.y50 = 2.5 * eps50 * b;
    curve.z = z;
    curve.transition_depth = transition_depth;
    curve.elim = Small_Deflection_Secant * pu / (3.0e-5 * curve.y50) * elim_factor;
    curve.cyclic = cyclic;
    return curve;
}

double Soft_Clay_Cyclic_Resistance(const Soft_Clay_Curve& curve) { return Cyclic_Fraction * curve.pu; }

double Soft_Clay_Resistance(const Soft_Clay_Curve& curve, double y) {
    const double y50 = curve.y50;
    if (y < Small_Deflection_Ratio * y50) return curve.elim * y;
    const double matlock = 0.5 * curve.pu * std::cbrt(y / y50);
    if (!curve.cyclic) return y <= 8.0 * y50 ? matlock : curve.pu;
    if (y <= 3.0 * y50) return matlock;
    const double pc = Soft_Clay_Cyclic_Resistance(curve);
    if (curve.transition_depth - curve.z <= 0.0) return pc;
    const double p15 = pc * curve.z / curve.transition_depth;
    if (y <= 15.0 * y50) return pc + (y - 3.0 * y50) * (p15 - pc) / (12.0 * y50);
    return p15;
}

void Py_Soft_Clay(int layer, Py_Mode mode, Node_Range nodes) { Run_Soft_Clay(layer, mode, nodes, Soft_Clay); }
void Py_API_Soft_Clay_J(int layer, Py_Mode mode, Node_Range nodes) { Run_Soft_Clay(layer, mode, nodes, Soft_Clay_J); }
