// Massive rock p-y curves after the published criterion for massive rock of Liang et al. (2009):
// the generalised Hoek-Brown strength of the rock mass, a wedge resistance near the rock surface and a flow
// resistance below it, and a hyperbolic curve.

#include "soil/py_massive_rock.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/pi_value.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "pile/node_depths.h"
#include "pile/section_properties_at_depth.h"
#include "soil/computed_aside.h"
#include "soil/py_helpers.h"
#include "soil/py_massive_rock_messages.h"
#include "soil/py_models.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/soil_layers.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"

namespace {

constexpr double Small_Deflection = 1.0e-14;  // below it the secant is the initial slope

// The usual ratios of rock mass modulus (10 to 350) and of intact modulus (75 to 350) to the strength.
constexpr double Low_Mass_Ratio = 10.0, Low_Intact_Ratio = 75.0, High_Modulus_Ratio = 350.0;

const Py_Curve_Labels Labels = {"Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                                "Massive rock p-y curve depth (m), no. p-y points on curve no. ",
                                {},
                                {},
                                "Massive Rock",
                                "): y (in), p (lb/in), for Massive Rock",
                                "): y (m),  p (kN/m),  for Massive Rock"};

// Everything one curve needs, kept for its report block.
struct Curve_Values {
    double b = 0.0, eip = 0.0, qu = 0.0, gamma = 0.0, nu = 0.0, mi = 0.0, gsi = 0.0, ei = 0.0, erm = 0.0;
    bool modulus_from_input = false;  // computation option 2
    Hoek_Brown_Parameters hb;
    double h = 0.0, sigma_top = 0.0, sigma3_shallow = 0.0, sigma3_deep = 0.0;
    Hoek_Brown_Strength shallow_strength, deep_strength;
    Massive_Rock_Shallow shallow;
    Massive_Rock_Deep deep;
    double pu = 0.0, ki = 0.0;
    int32_t warning = 0;  // the modulus warning that building the curve counted, if any
};

// Poisson's ratio of the layer at `depth`, interpolated between its top and bottom points; false after Input
// Errors 83 to 86.
bool Layer_Poissons_Ratio(int layer, double depth, double& nu) {
    const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    const double top = profile.Profile_Depth(2 * layer - 1);
    const double bottom = profile.Profile_Depth(2 * layer);
    if (Depth_Above(depth, top) || Depth_Below(depth, bottom)) {
        Report_Massive_Rock_Depth_Outside_Layer(layer, top, bottom, depth);
        return false;
    }
    if (bottom - top <= 0.0) {
        Report_Massive_Rock_Layer_Without_Thickness(layer, top, bottom);
        return false;
    }
    nu = Layer_Profile_Value(profile.Poissons_Ratio, layer, depth);
    if (nu <= 0.0 || nu >= 0.5) {
        Report_Massive_Rock_Poissons_Ratio_Out_Of_Range(layer, nu);
        return false;
    }
    return true;
}

// A modulus ratio outside its usual range; a rock without strength has no usual ratio.
bool Outside_Usual_Ratio(double modulus, double qu, double low) {
    if (!(qu > 0.0)) return true;
    const double ratio = modulus / qu;
    return ratio < low || ratio > High_Modulus_Ratio;
}

// The rock moduli of the layer at `depth` and the computation option they select; false after an input
// error.
bool Rock_Moduli(int layer, double depth, Curve_Values& v) {
    v.ei = Layer_Value_At_Depth(layer, depth);
    const double erm_input = Layer_Profile_Value(Soil_Property_Profile.Rock_Mass_Modulus, layer, depth);
    if (erm_input < 0.0) {
        Report_Massive_Rock_Negative_Mass_Modulus(layer, erm_input);
        return false;
    }
    v.modulus_from_input = erm_input > 0.0;
    if (v.modulus_from_input) {
        v.erm = erm_input;
        if (Outside_Usual_Ratio(erm_input, v.qu, Low_Mass_Ratio)) v.warning = -330;
        if (v.warning != 0) Record_Warning(v.warning);
        return true;
    }
    if (Outside_Usual_Ratio(v.ei, v.qu, Low_Intact_Ratio)) v.warning = -331;
    if (v.warning != 0) Record_Warning(v.warning);
    if (v.ei <= 0.0) {
        Report_Massive_Rock_Without_Modulus();
        return false;
    }
    v.erm = Massive_Rock_Mass_Modulus(v.ei, v.gsi);
    return true;
}

// The overburden (stress) at `depth` below the pile head: the average unit weight above it times its depth
// below the ground surface, never negative.
double Overburden_At(double depth) {
    const double gamma = Average_Unit_Weight_To_Depth(depth);
    return std::fmax(0.0, gamma * (depth - Solver_State.Ground_Surface_Depth));
}

// The pile's bending stiffness for a printed curve at depth x along the pile, read without changing any node:
// the first point of the section's curve of the first thrust when the run has section tables, else the
// section's elastic stiffness at the depth.
double Printed_Curve_EI(double x) {
    const int s = Section_At_Depth(x);
    const bool tables = Program_Options.i_Analysis_Type == Analysis_Type_Lateral &&
                        Section_EI_Tables.Curve_Point_Count(1, s) > 0;
    if (!tables) return Section_Properties_At_Depth(x).Current_EI;
    // The tables hold kip units in US customary runs.
    const double scale = Kilo_Factor(US_Customary_Run());
    return scale * Section_EI_Tables.EI_Table(1, 1, s);
}

void Write_Value(std::string_view label, double value, std::string_view unit = {}) {
    Write_Py_Value(label, value, 3, unit);
}

void Write_Field(std::string_view label, double value, std::string_view unit = {}) {
    Write_Labelled_Value(label, value, unit);
}

void Print_Curve(int layer, const Py_Point& point, const Curve_Values& v, double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    const std::string_view stress = units.Stress_Unit;
    const std::string_view force = units.Force_Per_Length_Unit;
    Write_Py_Title({"p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009"});
    Write_Py_Layer_Number(layer, 10);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    Write_Field("Bending Stiffness of pile (Initial)", v.eip, us ? "lb-in^2" : "kN-m^2");
    Write_Value("Uniaxial compressive strength", v.qu, stress);
    Write_Value("Average Effective Unit Weight", us ? Pcf_Of_Pci(v.gamma) : v.gamma, units.Unit_Weight_Unit);
    Write_Py_Value("Poisson's Ratio", v.nu, 4);
    Write_Py_Integer("Hoek-Brown Material Index, mi", Whole_Cycles(v.mi), 10);  // the whole part, safe for any value
    Write_Value("Geological Strength Index, GSI", v.gsi);
    Write_Field("Intact Rock Modulus", v.ei, stress);
    Write_Value("Blast damage factor", 0.0);
    Write_Value("m_b", v.hb.mb);
    Write_Field("a", v.hb.a);
    Write_Field("s", v.hb.s);
    Write_Field(v.modulus_from_input ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed) ", v.erm,
                stress);
    Write_Value("H_socket", v.h, units.Length_Unit);
    Write_Value("Effective overburden stress at rock surface", v.sigma_top, stress);
    Write_Value("Sigma at H_socket/3 for p_us", v.sigma3_shallow, stress);
    const Hoek_Brown_Strength& st = v.shallow_strength;
    Write_Value("Sigma_1 for p_us", st.sigma1, stress);
    Write_Value("Sigma_n for p_us", st.sigma_n, stress);
    Write_Value("Tau for p_us", st.tau, stress);
    Write_Value("Effective friction in radians for p_us", st.phi, "rad");
    Write_Value("Effective friction in degrees for p_us", st.phi * Degrees_Per_Radian, "deg");
    Write_Value("Effective cohesion for p_us", st.c, stress);
    const Massive_Rock_Shallow& w = v.shallow;
    Write_Value("Theta in radians for p_us", w.theta, "rad");
    Write_Value("Beta in radians for p_us", w.beta, "rad");
    Write_Value("Ka for p_us", w.ka);
    Write_Value("Ko for p_us", w.k0);
    Write_Value("Zo for p_us", w.z0);
    Write_Field("C1", w.c1, force);
    Write_Field("C2", w.c2, force);
    Write_Field("C3", w.c3, force);
    Write_Field("C4", w.c4, force);
    Write_Field("C5", w.c5, force);
    Write_Value("Sigma_3 used for p_ud", v.sigma3_deep, stress);
    Write_Value("Sigma_1 for p_ud", v.deep_strength.sigma1, stress);
    Write_Value("Effective friction angle in radians for p_ud", v.deep_strength.phi, "rad");
    Write_Value("Effective friction angle in degrees for p_ud", v.deep_strength.phi * Degrees_Per_Radian, "deg");
    Write_Value("Effective cohesion for p_ud", v.deep_strength.c, stress);
    Write_Value("Ka for p_ud", v.deep.ka);
    Write_Value("P_active", v.deep.p_active, stress);
    Write_Value("Maximum interface shear stress, Tau_max", v.deep.tau_max, stress);
    Write_Value("p_us", w.p_us, force);
    Write_Value("p_ud", v.deep.p_ud, force);
    Write_Value(v.deep.p_ud <= w.p_us ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", v.pu,
                force);
    Write_Value("K_i", v.ki, stress);
    Write_Py_Multipliers(pm, ym, 5);
    Report_File.End_Line();
    Report_File.Line(v.modulus_from_input
                         ? "Computation Option 2: Input value for rock mass modulus used in computations."
                         : "Computation Option 1: Rock mass modulus value computed internally.");
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    Py_Point_Values y = Massive_Rock_Printed_Deflections(v.ki, v.pu);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Massive_Rock_Resistance(v.ki, v.pu, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
}

// The curve of one point; false after an error, which has been recorded.
bool Build_Curve(int layer, const Py_Point& point, Curve_Values& v) {
    const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    Py_Curve_Context_Record& context = Py_Curve_Context;
    v.gamma = Average_Unit_Weight_To_Depth(point.depth);
    if (Run_Has_Error()) return false;
    context.Current_Average_Unit_Weight = v.gamma;
    v.qu = fn_HB_qu_at_Depth_X(point.depth);
    if (Run_Has_Error()) return false;
    if (!Layer_Poissons_Ratio(layer, point.depth, v.nu)) return false;
    v.mi = profile.Hoek_Brown_mi(2 * layer - 1);
    v.gsi = profile.GSI(2 * layer - 1);
    if (!Rock_Moduli(layer, point.depth, v)) return false;
    v.hb = Make_Hoek_Brown_Parameters(v.mi, v.gsi);

    const double top = Soil_Layers.XLayerTop(layer);
    v.h = point.x - top;
    v.sigma_top = Overburden_At(top);
    if (Run_Has_Error()) return false;
    v.sigma3_shallow = Overburden_At(top + v.h / 3.0);
    if (Run_Has_Error()) return false;
    v.sigma3_deep = std::fmax(0.0, point.below_ground * v.gamma);

    const bool us = US_Customary_Run();
    v.shallow_strength = Hoek_Brown_Strength_At(v.hb, v.qu, v.sigma3_shallow);
    v.shallow = Massive_Rock_Shallow_Resistance(v.shallow_strength, v.gamma, v.h, v.sigma_top, v.b);
    v.deep_strength = Hoek_Brown_Strength_At(v.hb, v.qu, v.sigma3_deep);
    v.deep = Massive_Rock_Deep_Resistance(v.deep_strength, v.sigma3_deep, v.qu, v.b, us);
    context.Current_Beta = v.deep.beta;
    v.pu = v.deep.p_ud < v.shallow.p_us ? v.deep.p_ud : v.shallow.p_us;
    v.ki = Massive_Rock_Initial_Modulus(v.b, v.erm, v.nu, v.eip, us);
    return true;
}

// What a node's curve gives in computation mode, kept by the node's depth along the pile (see depth_memo.h).
// Besides the depth it depends on the layer, the width and the pile's stiffness there, which a kept curve must
// share; the context values, the interface flag and the warning that building it counted come again with it,
// so that every pass counts what it always counted.
struct Node_Curve {
    int layer = 0;
    double depth = 0.0, b = 0.0, eip = 0.0;
    double pu = 0.0, ki = 0.0, gamma = 0.0, beta = 0.0;
    bool at_node = false;
    int32_t warning = 0;
};
Depth_Memo<Node_Curve> Massive_Rock_Node_Curves;
[[maybe_unused]] const bool Variables_Named =
    Name_Engine_Variable("Massive_Rock_Node_Curves", Massive_Rock_Node_Curves);

// In the checking mode of kept values: the curve of the point built again is the kept one, with the same context
// values, interface flag, warnings and no error.
[[maybe_unused]] void Check_Kept_Node_Curve(int layer, const Py_Point& point, const Curve_Values& v,
                                            const Node_Curve& kept) {
    const int32_t error = Run_Control.Error_Number;
    std::vector<int32_t> warnings;
    Curve_Values built = v;
    bool at_node = false;
    Computed_Aside(
        [&] {
            const bool done = Build_Curve(layer, point, built);
            at_node = Py_Curve_Context.b_AtNode;
            return done;
        },
        warnings);
    const double kept_warnings = kept.warning != 0 ? 1.0 : 0.0;
    Compare_Kept_Values("massive rock curve at depth", point.x,
                        {{"pu", kept.pu, built.pu},
                         {"ki", kept.ki, built.ki},
                         {"average unit weight", kept.gamma, built.gamma},
                         {"beta", kept.beta, built.deep.beta},
                         {"point flag", kept.at_node ? 1.0 : 0.0, at_node ? 1.0 : 0.0},
                         {"warning", static_cast<double>(kept.warning), static_cast<double>(built.warning)},
                         {"warnings recorded", kept_warnings, static_cast<double>(warnings.size())},
                         {"first warning recorded", static_cast<double>(kept.warning),
                          warnings.empty() ? 0.0 : static_cast<double>(warnings.front())},
                         {"error number", static_cast<double>(error), static_cast<double>(Run_Control.Error_Number)}});
}

// pu and ki of a node's curve; false after an error, which has been recorded.
bool Node_Curve_At(int layer, const Py_Point& point, Curve_Values& v) {
    const Node_Curve* kept = Massive_Rock_Node_Curves.Find(point.x);
    if (kept && kept->layer == layer && kept->depth == point.depth && kept->b == v.b && kept->eip == v.eip) {
        if constexpr (Check_Kept_Values) Check_Kept_Node_Curve(layer, point, v, *kept);
        Py_Curve_Context_Record& context = Py_Curve_Context;
        context.b_AtNode = kept->at_node;
        context.Current_Average_Unit_Weight = kept->gamma;
        context.Current_Beta = kept->beta;
        if (kept->warning != 0) Record_Warning(kept->warning);
        v.pu = kept->pu;
        v.ki = kept->ki;
        return true;
    }
    if (!Build_Curve(layer, point, v)) return false;
    Massive_Rock_Node_Curves.Keep(point.x, {layer, point.depth, v.b, v.eip, v.pu, v.ki, v.gamma, v.deep.beta,
                                            Py_Curve_Context.b_AtNode, v.warning});
    return true;
}

}  // namespace

Hoek_Brown_Parameters Make_Hoek_Brown_Parameters(double mi, double gsi) {
    Hoek_Brown_Parameters hb;
    hb.mb = mi * std::exp((gsi - 100.0) / 28.0);
    hb.s = std::exp((gsi - 100.0) / 9.0);
    hb.a = std::fmax(0.5, 0.65 - gsi / 200.0);
    return hb;
}

Hoek_Brown_Strength Hoek_Brown_Strength_At(const Hoek_Brown_Parameters& hb, double qu, double sigma3) {
    Hoek_Brown_Strength st;
    if (!(qu > 0.0)) {
        st.sigma1 = sigma3;
        st.sigma_n = sigma3;
        return st;
    }
    st.s13 = qu * std::pow(hb.mb * sigma3 / qu + hb.s, hb.a);
    st.sigma1 = sigma3 + st.s13;
    // s13 > 0 for a rock with strength (s > 0), so the plane's stresses are defined.
    st.sigma_n = sigma3 + st.s13 * st.s13 / (0.5 * hb.mb * qu + 2.0 * st.s13);
    st.tau = (st.sigma_n - sigma3) * std::sqrt(1.0 + hb.mb * qu / (2.0 * st.s13));
    // Rounding takes the sine just past 1 when mb qu is much smaller than s13.
    const double sine = std::fmax(-1.0, std::fmin(1.0, 2.0 * st.tau / st.s13));
    st.phi = Half_Pi - std::asin(sine);
    st.c = st.tau - st.sigma_n * std::tan(st.phi);
    return st;
}

Massive_Rock_Shallow Massive_Rock_Shallow_Resistance(const Hoek_Brown_Strength& strength, double gamma, double h,
                                                     double sigma_top, double b) {
    const double phi = strength.phi;
    const double c = strength.c;
    Massive_Rock_Shallow w;
    w.theta = phi / 2.0;
    w.beta = Quarter_Pi + phi / 2.0;
    w.k0 = 1.0 - std::sin(phi);
    w.ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    const double tan_beta = std::tan(w.beta);
    const double tan_theta = std::tan(w.theta);
    const double cos_theta = std::cos(w.theta);
    const double tan_phi = std::tan(phi);
    const double side = h * tan_beta * tan_theta;

    w.c1 = (h * tan_beta / cos_theta) * ((0.5 * gamma * h + sigma_top) * w.k0 * tan_phi + c);
    const double t = (b + 2.0 * side) * c;
    w.c2 = (((sigma_top + gamma * h) * b + (2.0 * sigma_top + gamma * h) * side) * tan_beta +
            2.0 * w.c1 * cos_theta * std::cos(w.beta) + t) /
           (std::sin(w.beta) - tan_phi * std::cos(w.beta));
    w.c3 = t / std::cos(w.beta) + tan_phi * w.c2;
    w.c4 = h * tan_beta * w.k0 * (0.5 * gamma * h + sigma_top) / cos_theta;
    // Weightless rock (or no active pressure) has no tension zone to subtract: no C5 term.
    const double active_weight = gamma * std::sqrt(w.ka);
    if (gamma > 0.0 && active_weight > 0.0) {
        w.z0 = 2.0 * c / active_weight - sigma_top / gamma;
        w.c5 = std::fmax(0.0, (h - w.z0) * w.k0 * b * gamma);
    }
    w.p_us = (2.0 * w.c1 * cos_theta + w.c3) * std::sin(w.beta) + w.c2 * std::cos(w.beta) -
             2.0 * w.c4 * std::sin(w.theta) - w.c5;
    return w;
}

double Massive_Rock_Tau_Max(double qu, bool us_units) {
    // A rock without strength grips the pile face with no shear.
    if (!(qu > 0.0)) return 0.0;
    return (us_units ? 5.4194 : 14.23025) * std::sqrt(qu);
}

Massive_Rock_Deep Massive_Rock_Deep_Resistance(const Hoek_Brown_Strength& strength, double sigma3, double qu,
                                               double b, bool us_units) {
    Massive_Rock_Deep d;
    d.beta = Quarter_Pi + strength.phi / 2.0;
    d.ka = std::pow(std::tan(Quarter_Pi - strength.phi / 2.0), 2);
    d.p_active = std::fmax(0.0, sigma3 * d.ka - 2.0 * strength.c * std::sqrt(d.ka));
    d.tau_max = Massive_Rock_Tau_Max(qu, us_units);
    d.p_ud = b * (Quarter_Pi * strength.sigma1 - d.p_active + 2.0 * d.tau_max / 3.0);
    return d;
}

double Massive_Rock_Mass_Modulus(double ei, double gsi) { return ei / 100.0 * std::exp(gsi / 21.7); }

double Massive_Rock_Initial_Modulus(double b, double erm, double nu, double eip, bool us_units) {
    // A pile without width, or rock without stiffness, offers no initial slope; a pile without bending
    // stiffness is the limit EIp -> 0 of the law.
    if (!(b > 0.0) || !(erm > 0.0)) return 0.0;
    const double reference_width = us_units ? 12.0 : 0.3048;
    const double relative_stiffness = std::fmax(0.0, eip) / (erm * std::pow(b, 4));
    return (b / reference_width) * erm * std::exp(-2.0 * nu) * std::pow(relative_stiffness, 0.284);
}

double Massive_Rock_Resistance(double ki, double pu, double y) {
    // Without stiffness or strength the hyperbola is flat at zero.
    if (!(y > 0.0) || !(ki > 0.0) || !(pu > 0.0)) return 0.0;
    return y / (1.0 / ki + y / pu);
}

double Massive_Rock_Secant_Modulus(double ki, double pu, double y, double pm, double ym) {
    if (y < Small_Deflection) return ki / ym;
    return pm / ym * Massive_Rock_Resistance(ki, pu, y) / y;
}

Py_Point_Values Massive_Rock_Printed_Deflections(double ki, double pu) {
    // y0 r / (1 - r) for r = 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96,
    // as the divisors (1 - r) / r.
    constexpr double Divisors[] = {9.0,
                                   4.0,
                                   2.3333333333333335,
                                   1.5,
                                   1.0,
                                   0.6666666666666667,
                                   0.4285714285714286,
                                   0.25,
                                   0.17647058823529416,
                                   0.11111111111111116,
                                   0.09289617486338786,
                                   0.07526881720430101,
                                   0.06382978723404253,
                                   0.05263157894736836,
                                   0.04166666666666674};
    // Without stiffness the curve has no reference deflection: every point stays at zero.
    const double y0 = ki > 0.0 ? pu / ki : 0.0;
    Py_Point_Values y{};
    for (std::size_t j = 0; j < std::size(Divisors); ++j) y[j + 1] = y0 / Divisors[j];
    y[16] = 1.2 * y0 / Divisors[14];
    return y;
}

void Py_Massive_Rock(int layer, Py_Mode mode, Node_Range nodes) {
    double eip = 0.0;  // a node whose stiffness is not a number keeps the one before it
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        Curve_Values v;
        v.b = Pile_Width_At(point.x);
        if (mode != Py_Mode::Compute) eip = Printed_Curve_EI(point.x);
        else if (!std::isnan(Pile_Nodes.EI_Elastic(i))) eip = Pile_Nodes.EI_Elastic(i);
        v.eip = eip;
        if (mode != Py_Mode::Compute) {
            if (!Build_Curve(layer, point, v)) return;
            Print_Curve(layer, point, v, pm, ym);
            continue;
        }
        if (!Node_Curve_At(layer, point, v)) return;
        Pile_Nodes.Es(i) = Massive_Rock_Secant_Modulus(v.ki, v.pu, Relative_Deflection(i, ym), pm, ym);
    }
}
