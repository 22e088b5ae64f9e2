// Cemented c-phi soil (cemented silt) p-y curves: the ultimate resistance of a soil with cohesion and friction,
// its frictional part from the wedge and flow formulas of the sand criteria (with sloping ground) and its
// cohesive part of the soft-clay kind, on a curve of the shape of the Reese sand criteria.

#include "soil/py_cemented_silt.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "base/pi_value.h"
#include "base/units.h"
#include "output/run_files.h"
#include "pile/node_depths.h"
#include "soil/py_cemented_silt_messages.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_reese_sand.h"
#include "soil/soil_properties.h"
#include "state/layering_correction_results.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

constexpr double Flat = 1.0e-20;

// The index 0..3 of the first of the three ascending limits that value lies below (3 at or above them all).
std::size_t Class_Of(double value, const std::array<double, 3>& limits) {
    std::size_t index = 0;
    while (index < limits.size() && value >= limits[index]) ++index;
    return index;
}

}  // namespace

double Cemented_Silt_Default_K(double c, double phi_degrees, double gamma, bool cyclic, bool us) {
    constexpr std::array<double, 3> Strength_Limits_US = {6.944444444444445, 13.88888888888889, 27.77777777777778};
    constexpr std::array<double, 3> Strength_Limits_SI = {47.8803, 95.7606, 191.5212};
    constexpr std::array<double, 4> K_Cohesion_Cyclic_US = {100.0, 200.0, 400.0, 800.0};
    constexpr std::array<double, 4> K_Cohesion_Static_US = {250.0, 500.0, 1000.0, 2000.0};
    constexpr std::array<double, 4> K_Cohesion_Cyclic_SI = {27144.71, 54289.4, 108578.9, 217157.7};
    constexpr std::array<double, 4> K_Cohesion_Static_SI = {67861.8, 135723.6, 271447.2, 542894.4};
    constexpr std::array<double, 3> K_Friction_Heavy_US = {25.0, 90.0, 225.0};
    constexpr std::array<double, 3> K_Friction_Light_US = {20.0, 60.0, 125.0};
    constexpr std::array<double, 3> K_Friction_Heavy_SI = {6786.18, 24430.24, 61075.6};
    constexpr std::array<double, 3> K_Friction_Light_SI = {5428.94, 16286.83, 33930.9};
    constexpr double Heavy_Unit_Weight_US = 0.04507112268518519;  // 77.88 pcf
    constexpr double Heavy_Unit_Weight_SI = 12.225;

    const std::size_t strength_class = Class_Of(c, us ? Strength_Limits_US : Strength_Limits_SI);
    const std::array<double, 4>& k_c = us ? (cyclic ? K_Cohesion_Cyclic_US : K_Cohesion_Static_US)
                                          : (cyclic ? K_Cohesion_Cyclic_SI : K_Cohesion_Static_SI);
    const std::size_t friction_class = phi_degrees <= 30.0 ? 0 : phi_degrees <= 36.0 ? 1 : 2;
    const bool heavy = gamma > (us ? Heavy_Unit_Weight_US : Heavy_Unit_Weight_SI);
    const std::array<double, 3>& k_phi = us ? (heavy ? K_Friction_Heavy_US : K_Friction_Light_US)
                                            : (heavy ? K_Friction_Heavy_SI : K_Friction_Light_SI);
    return k_c[strength_class] + k_phi[friction_class];
}

std::optional<double> Cemented_Silt_Wedge_Resistance(const Sand_Angles& angles, double gamma, double z, double zeq,
                                                     double b, double theta, double ka_slope, bool with_slope) {
    if (theta <= Flat) return gamma * z * Sand_Wedge_Bracket(angles, zeq, b, angles.ka, 1.0, 1.0, 1.0);
    const double T = std::tan(angles.beta) * std::tan(theta);
    const double E = with_slope ? 1.0 + T : 1.0 - T;
    if (E <= Flat) return std::nullopt;
    const double D1 = T / E;
    const double D2 = 1.0 / E;
    const double g = (4.0 * D1 - 3.0) * D1 * D1 + 1.0;
    return gamma * z * Sand_Wedge_Bracket(angles, zeq, b, ka_slope, g, D2, D2 * D2);
}

double Cemented_Silt_Cohesive_Resistance(double c, double gamma, double z, double zeq, double b, double J, double F) {
    return std::fmin(F * (3.0 * c * b + gamma * z * b + J * c * zeq), 9.0 * c * b);
}

std::optional<double> Chord_Slope(double p1, double q1, double p2, double q2) {
    if (p1 == p2) return std::nullopt;
    return (q2 - q1) / (p1 - p2);
}

Cemented_Silt_Curve Make_Cemented_Silt_Curve(double pu, double pm, double b, double kx, bool below_ground) {
    Cemented_Silt_Curve c;
    c.kx = kx;
    c.pu = pu;
    c.pm = pm;
    c.ym = b / 60.0;
    c.yu = 3.0 * b / 80.0;
    if (below_ground) {
        // yu - ym = b / 48, positive for a pile of any width.
        c.m = (pu - pm) / (c.yu - c.ym);
        c.q = pm - c.m * c.ym;
        if (c.m != 0.0) {
            c.n = pm / (std::fabs(c.m) * c.ym);
        } else if (pm != 0.0) {
            // A level line from (ym, Pm): the parabola that meets it level is the line itself.
            c.n = std::numeric_limits<double>::infinity();
        }
        if (c.n != 0.0) c.S = pm / std::pow(c.ym, 1.0 / c.n);
        // Without an initial slope (at the ground surface) or a parabola the parabola starts at the origin.
        if (kx != 0.0 && c.S != 0.0) c.yk = std::isinf(c.n) ? c.S / kx : std::pow(c.S / kx, c.n / (c.n - 1.0));
    } else {
        c.q = pm;
        c.yk = 2.0 * b;
    }
    c.ymu = Chord_Slope(kx, 0.0, c.m, c.q);
    c.yur = Chord_Slope(kx, 0.0, 0.0, pu);
    const bool plateau_first = c.yur && *c.yur >= c.yu;
    if (c.ymu && c.ym <= *c.ymu && *c.ymu < c.yu) {
        c.pmu = kx * *c.ymu;
        c.type = plateau_first ? 3 : 2;
    } else if (plateau_first) {
        c.type = 3;
    } else if (0.0 <= c.yk && c.yk < c.ym) {
        c.type = 1;
    }
    return c;
}

double Cemented_Silt_Resistance(const Cemented_Silt_Curve& c, double y) {
    switch (c.type) {
    case 1:
        if (y < c.yk) return c.kx * y;
        if (y <= c.ym) {
            if (c.n == 0.0) return 0.0;
            return std::isinf(c.n) ? c.S : c.S * std::pow(y, 1.0 / c.n);
        }
        if (y <= c.yu) return c.pm + c.m * (y - c.ym);
        return c.pu;
    case 2:
        if (y < *c.ymu) return c.kx * y;
        if (y < c.yu) return c.pmu + c.m * (y - *c.ymu);
        return c.pu;
    case 3:
        if (y < *c.yur) return c.kx * y;
        return c.pu;
    default:
        return 0.0;
    }
}

Py_Point_Values Cemented_Silt_Deflections(const Cemented_Silt_Curve& c) {
    Py_Point_Values y{};
    switch (c.type) {
    case 1:
        y[1] = c.yk;
        for (std::size_t j = 3; j <= 14; ++j) y[j - 1] = c.yk + static_cast<double>(j - 2) * (c.ym - c.yk) / 13.0;
        y[14] = c.ym;
        y[15] = c.yu;
        y[16] = 1.05 * c.yu;
        break;
    case 2:
        for (std::size_t j = 1; j <= 14; ++j) y[j - 1] = static_cast<double>(j - 1) * *c.ymu / 14.0;
        y[14] = *c.ymu;
        y[15] = c.yu;
        y[16] = 1.05 * c.yu;
        break;
    case 3:
        for (std::size_t j = 1; j <= 16; ++j) y[j - 1] = static_cast<double>(j - 1) * *c.yur / 15.0;
        y[16] = 1.05 * *c.yur;
        break;
    default:
        break;
    }
    return y;
}

// The model entry: the curve of every point and direction of the layer, the moduli of the nodes or the
// printed curves, and the checks of the input in their order.

namespace {

constexpr double Direction_Zero = 1.0e-14;
// Moving up a slope of 45 degrees or more the slope factor of the cohesive resistance has no value.
constexpr double Steepest_Slope = Pi_Value / 4.0;

const Py_Curve_Labels Labels = {"Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                                "Cemented silt p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                                "cemented c-phi"};

// Everything one curve needs, kept for its report block.
struct Curve_Values : Py_Point_Basics {
    double c = 0.0, phi_degrees = 0.0;
    double k = 0.0;
    double below_ground = 0.0, zeq = 0.0;
    double A = 0.0, B = 0.0;
    double pu_phi = 0.0, pu_c = 0.0;
    Sand_Angles angles;
    Cemented_Silt_Curve curve;
};

// The layer's k at the depth: from the layer (a zero bottom value takes the top value for the rest of the run)
// or, without a top value, the default of the criterion.
double Layer_Subgrade_Modulus(int layer, double depth, const Curve_Values& v) {
    Soil_Layers_Record& layers = Soil_Layers;
    if (layers.Layer_K_Top(layer) > 0.0) {
        if (layers.Layer_K_Bottom(layer) == 0.0) layers.Layer_K_Bottom(layer) = layers.Layer_K_Top(layer);
        return Layer_K_At_Depth(layer, depth);
    }
    return Cemented_Silt_Default_K(v.c, v.phi_degrees, v.gamma, Program_Options.Cyclic_Loading, US_Customary_Run());
}

// The value lines that the report block and the block of Runtime Error 46 share, up to "Pu = A Pu,phi";
// the full block adds the equivalent depths of the layer top, the slope angles and the direction.
void Write_Curve_Values(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v,
                        bool full) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    const double equivalent_top = Layering_Correction_Results.Equivalent_Top_Depth(layer);
    const std::string a = std::to_string(layer);
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    if (full) {
        Write_Py_Depth("Equiv. depth of top of Layer " + a + " below pile head",
                       Solver_State.Ground_Surface_Depth + equivalent_top);
        Write_Py_Depth("Equiv. depth of top of Layer " + a + " below ground surface", equivalent_top);
    }
    Write_Py_Depth("Equiv. depth of p-y curve below ground surface", v.zeq);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    Write_Py_Value("Avg. eff. unit weight to depth", v.gamma, 5, units.Subgrade_Modulus_Unit);
    if (us) Write_Py_Value("Average Effective Unit Weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    Write_Py_Value("Undrained cohesion", v.c, 3, units.Stress_Unit);
    if (us) Write_Py_Value("Undrained cohesion", Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
    Write_Py_Value("Angle of friction, phi", v.phi_degrees, 3, "deg.");
    Write_Py_Value("k (interp. from input)", v.k, 3, units.Subgrade_Modulus_Unit);
    if (full) {
        Write_Py_Slope_Angles();
        Write_Py_Direction(direction);
    }
    Write_Py_Value("x/B ratio", v.zeq / v.b, 3);
    Write_Py_Value("A parameter = fn(x/B)", v.A, 5);
    Write_Py_Value("B parameter = fn(x/B)", v.B, 5);
    Write_Py_Value("ym = b/60", v.curve.ym, 5, units.Length_Unit);
    Write_Py_Value("yu = 3b/80", v.curve.yu, 5, units.Length_Unit);
    Write_Py_Value("Pu,phi", v.pu_phi, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Pu,c", v.pu_c, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Pm = 1.5 Pu,phi + 1.0 Pu,c", v.curve.pm, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Pu = A Pu,phi", v.curve.pu, 3, units.Force_Per_Length_Unit);
}

void Write_Shape_Error(int layer, const Py_Point& point, const Curve_Values& v) {
    Report_Cemented_Silt_Shape_Unknown([&] { Write_Curve_Values(layer, point, Curve_Direction::Only, v, false); });
}

void Write_Report_Block(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const Cemented_Silt_Curve& c = v.curve;
    Write_Py_Title({Program_Options.Cyclic_Loading ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                                   : "p-y Curve Computed Using the Static Criteria for Cemented Silt"});
    Write_Curve_Values(layer, point, direction, v, true);
    switch (c.type) {
    case 1:
        Report_File.Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
        Write_Py_Value("Slope m from point m to point u", c.m, 5);
        Write_Py_Value("Parabola exponent n", c.n, 5);
        Write_Py_Value("S", c.S, 5);
        Write_Py_Value("yk", c.yk, 5, units.Length_Unit);
        Write_Py_Value("Pk", c.kx * c.yk, 3, units.Force_Per_Length_Unit);
        break;
    case 2:
        Report_File.Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
        Write_Py_Value("Ymu", *c.ymu, 5, units.Length_Unit);
        Write_Py_Value("Pmu", c.pmu, 5, units.Force_Per_Length_Unit);
        break;
    default:
        Report_File.Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
        Write_Py_Value("Yur", *c.yur, 5, units.Length_Unit);
        Write_Py_Value("Pur", c.pu, 5, units.Force_Per_Length_Unit);
        break;
    }
    Write_Py_Multipliers(v.pm, v.ym, 5);
}

void Print_Curve(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v) {
    Write_Report_Block(layer, point, direction, v);
    Write_Py_Line_7(point.index, direction, Labels);
    Py_Point_Values y = Cemented_Silt_Deflections(v.curve);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Cemented_Silt_Resistance(v.curve, y[j]);
    Write_Py_Points(y, p, v.pm, v.ym, Labels);
}

void Set_Node_Modulus(const Py_Point& point, const Curve_Values& v) {
    const double y = Relative_Deflection(point.index, v.ym);
    double& Es = Pile_Nodes.Es(point.index);
    // At rest the node takes the initial slope of the curve.
    Es = y < 1.0e-14 ? v.curve.kx : v.pm * Cemented_Silt_Resistance(v.curve, y) / y / v.ym;
    if (Es < 0.0) Run_Message_File.Line("An error ocurred");
    Set_Soil_Movement_Load(point);
}

// The soil values of the point in their order, each followed by its check; false when an error ended the model.
bool Read_Point(int layer, const Py_Point& point, Curve_Values& v) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    if (!Read_Py_Point_Basics(point, v)) return false;
    context.Current_Average_Unit_Weight = v.gamma;
    v.c = fn_c(point.depth);
    if (Run_Has_Error()) return false;
    context.Current_Cohesion = v.c;
    if (v.c < 1.0e-10 && Depth_Below(point.depth, Soil_Layers.XLayerTop(layer))) {
        Report_Cemented_Silt_Zero_Cohesion(layer, point.depth, v.c);
        return false;
    }
    v.phi_degrees = Friction_Angle_At_Depth(point.depth);
    if (Run_Has_Error()) return false;
    context.Current_Friction_Angle = v.phi_degrees;
    const double phi = v.phi_degrees * Pi_Value / 180.0;
    if (phi < 1.0e-10) {
        Report_Cemented_Silt_Zero_Friction();
        return false;
    }
    v.k = Layer_Subgrade_Modulus(layer, point.depth, v);
    v.angles = Make_Sand_Angles(phi);
    Keep_Sand_Angles(v.angles);
    const double theta = std::fabs(Pile_Batter_And_Slope.Effective_Slope_Angle);
    if (theta > phi) {
        Report_Cemented_Silt_Slope_Above_Friction(layer);
        return false;
    }
    if (std::pow(std::cos(theta), 2) - std::pow(std::cos(phi), 2) < 1.0e-10 && v.c <= 0.0) {
        Report_Cemented_Silt_Cohesionless_Slope(layer);
        return false;
    }
    if (theta >= Steepest_Slope) {
        Report_Cemented_Silt_Steep_Slope(layer, theta);
        return false;
    }
    v.below_ground = point.below_ground;
    v.zeq = Layering_Depth(layer, point.depth, point.below_ground, 1.0e-8);
    const bool cyclic = Program_Options.Cyclic_Loading;
    v.A = Interpolate_Table_10(v.zeq, v.b, cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
    v.B = Interpolate_Table_10(v.zeq, v.b, cyclic ? Sand_B_Cyclic : Sand_B_Static, Sand_Depth_Ratios);
    return true;
}

// The ultimate resistances and the curve for the direction of movement `movement`.
void Build_Curve(Curve_Values& v, double movement) {
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    const double theta = std::fabs(slope);
    const double z = v.below_ground;
    const double ka_slope = theta > 1.0e-10 ? Sloping_Active_Coefficient(theta, v.angles.phi) : v.angles.ka;
    const bool with_slope = (movement > Direction_Zero) == (slope > Direction_Zero);
    const double psd = Sand_Deep_Resistance(v.angles, v.gamma, z, v.b);
    // Where the slope leaves no wedge, flow around the pile is all that resists.
    const double pst =
        Cemented_Silt_Wedge_Resistance(v.angles, v.gamma, z, v.zeq, v.b, theta, ka_slope, with_slope).value_or(psd);
    v.pu_phi = psd < pst ? psd : pst;
    const double F = Stiff_Clay_Slope_Factor(slope, movement, Root_Half);
    v.pu_c = Cemented_Silt_Cohesive_Resistance(v.c, v.gamma, z, v.zeq, v.b, Py_Curve_Context.Default_J, F);
    v.curve = Make_Cemented_Silt_Curve(v.A * v.pu_phi, 1.5 * v.pu_phi + v.pu_c, v.b, v.k * v.zeq, z >= 0.0);
}

}  // namespace

void Py_Cemented_Silt(int layer, Py_Mode mode, Node_Range nodes) {
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        if (!Read_Point(layer, point, v)) return false;
        Build_Curve(v, Movement_Direction(point.index, d));
        if (v.curve.type == 0) {
            Write_Shape_Error(layer, point, v);
            return false;
        }
        if (mode != Py_Mode::Compute) Print_Curve(layer, point, d, v);
        else Set_Node_Modulus(point, v);
        return true;
    });
}
