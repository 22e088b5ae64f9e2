// The F1 integral of the layering correction: the ultimate lateral resistance of a layer integrated over its
// thickness by Simpson's rule, with a simplified resistance law per soil model.

#include "soil/ultimate_resistance_integral.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/pi_value.h"
#include "base/text.h"
#include "base/units.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/section_properties_at_depth.h"
#include "soil/py_api_sand.h"
#include "soil/py_helpers.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_loess.h"
#include "soil/py_reese_sand.h"
#include "soil/py_sand.h"
#include "soil/py_stiff_clay_free_water.h"
#include "soil/soil_properties.h"
#include "state/current_section_properties.h"
#include "state/layering_correction_results.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"

namespace {

constexpr double Soft_Clay_Cyclic_Fraction = 0.7211247851537042;  // 0.5 3^(1/3): the static curve at 3 y50

// Unit conversions of the liquefied sand criteria, which work in metres and kN/m (Metres_Per_Inch with the
// criteria).
constexpr double KN_Per_M3_Per_Pci = 271.4471312;

Sand_Angles Angles_Of(double phi_degrees) { return Make_Sand_Angles(phi_degrees * Radians_Per_Degree); }

// The dilative resistance of liquefied sand (kN/m) of width b_m metres at depth z metres: the limit of the curve,
// with the diameter factor that is continuous at 0.3 m.
double Liquefied_Sand_Dilative(double b_m, double z) {
    return Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(b_m), z).pu;
}

// The depth of the liquefied sand laws in metres: the true depth, scaled by the unit weight below the first
// layer.
double Liquefied_Sand_Depth(double zt, double gamma, bool below_first_layer, bool us) {
    double z = us ? zt * Metres_Per_Inch : zt;
    if (below_first_layer) z *= (us ? gamma * KN_Per_M3_Per_Pci : gamma) / 10.0;
    return z;
}

enum class F1_Law { None, Soft_Clay, Stiff_Clay_Water, Stiff_Clay_Dry, Reese_Sand, API_Sand, Liquefied_Sand,
                    Hybrid_Liquefied_Sand, C_Phi, User_Curves, Loess };

struct Keyed_Law {
    std::string_view key;
    F1_Law law;
};
constexpr Keyed_Law Keyed_Laws[] = {
    {"SoftClay", F1_Law::Soft_Clay},        {"SoftClyJ", F1_Law::Soft_Clay},
    {"StfClyBW", F1_Law::Stiff_Clay_Water}, {"StfClyAW", F1_Law::Stiff_Clay_Dry},
    {"StfClyAK", F1_Law::Stiff_Clay_Dry},   {"Sand", F1_Law::Reese_Sand},
    {"API Sand", F1_Law::API_Sand},         {"Liq Sand", F1_Law::Liquefied_Sand},
    {"HyLiqSnd", F1_Law::Hybrid_Liquefied_Sand}, {"Cem Silt", F1_Law::C_Phi},
    {"User p-y", F1_Law::User_Curves},      {"KS Loess", F1_Law::Loess},
};

F1_Law Law_Of_Layer(int layer) {
    const std::string_view key = Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(layer));
    for (const Keyed_Law& entry : Keyed_Laws)
        if (Same_Text(key, entry.key)) return entry.law;
    return F1_Law::None;
}

// One integration point of the layer.
struct F1_Point {
    int index = 0;
    double x = 0.0;   // depth below the pile head
    double zt = 0.0;  // true depth below the ground surface
    double ze = 0.0;  // equivalent depth below the ground surface
    double zh = 0.0;  // equivalent depth measured from the pile head
    double b = 0.0;
    double gamma = 0.0;
};

// The last resistance of a user p-y curve: where it stays beyond its last point (0 for a curve without points).
double Last_User_Resistance(int curve) {
    const int n = User_Py_Curves.User_Py_Count(curve);
    return n >= 1 ? User_Py_Curves.User_Py_P(n, curve) : 0.0;
}

// Residual strength of a hybrid liquefied sand layer at depth x: from its input values when it has any, else
// from the blowcount.
double Hybrid_Residual_Strength(int layer, double x, bool us) {
    const Soil_Property_Profile_Record& profile = Soil_Property_Profile;
    const int top = 2 * layer - 1, bottom = 2 * layer;
    const double x1 = Soil_Layers.XLayerTop(layer), x2 = Soil_Layers.XLayerBottom(layer);
    if (profile.Residual_Strength(top) <= 0.0 && profile.Residual_Strength(bottom) <= 0.0) {
        const double n = Linear_In_Depth(x, x1, x2, profile.SPT_Blowcount(top), profile.SPT_Blowcount(bottom));
        return Residual_Strength_From_Blowcount(n, us);
    }
    return Linear_In_Depth(x, x1, x2, profile.Residual_Strength(top), profile.Residual_Strength(bottom));
}

// The resistance at one point by the layer's law; false when the integral must stop (an error of the hybrid
// liquefied sand data).
bool Point_Resistance(F1_Law law, int layer, const F1_Point& point, double& p) {
    const bool us = US_Customary_Run();
    const bool cyclic = Program_Options.Cyclic_Loading;
    const double x = point.x, b = point.b, gamma = point.gamma;
    p = 0.0;
    switch (law) {
    case F1_Law::None:
        return true;
    case F1_Law::Soft_Clay: {
        const double c = fn_c(x);
        if (Run_Control.Error_Number != 0)
            Run_Message_File.Line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
        const bool layer_j = Same_Text(Soil_Model_Key(Soil_Layers.i_SoilLayer_py_Type(layer)), "SoftClyJ");
        const double J = layer_j ? Soil_Property_At_Depth(x) : Default_J;
        p = Soft_Clay_Layer_Resistance(c, gamma, point.ze, point.zh, b, J, cyclic);
        return true;
    }
    case F1_Law::Stiff_Clay_Water: {
        const double c = fn_c(x);
        p = Stiff_Clay_Water_Layer_Resistance(c, c, gamma, point.ze, b, cyclic);
        return true;
    }
    case F1_Law::Stiff_Clay_Dry:
        p = Stiff_Clay_Dry_Layer_Resistance(fn_c(x), gamma, point.ze, b);
        return true;
    case F1_Law::Reese_Sand:
        if (x > Pile_Sections.Pile_Length)
            Run_Message_File.Line("Xpnt falls below the pile tip for point " + std::to_string(point.index) + " at " +
                                  Format_Fixed(x, 0, 4, Run_Message_File.Mark()) +
                                  std::string(Report_Unit_Labels.Length_Unit));
        p = Reese_Sand_Layer_Resistance(Friction_Angle_At_Depth(x), gamma, point.ze, point.zt, b, cyclic);
        return true;
    case F1_Law::API_Sand:
        p = API_Sand_Layer_Resistance(Friction_Angle_At_Depth(x), gamma, point.ze, point.zt, b, cyclic);
        return true;
    case F1_Law::Liquefied_Sand:
        p = Liquefied_Sand_Layer_Resistance(b, point.zt, gamma, layer > 1, us);
        return true;
    case F1_Law::Hybrid_Liquefied_Sand: {
        const double sr = Hybrid_Residual_Strength(layer, x, us);
        if (Run_Has_Error()) return false;
        p = Hybrid_Liquefied_Sand_Layer_Resistance(b, point.zt, gamma, sr, layer > 1, us);
        return true;
    }
    case F1_Law::C_Phi:
        fn_c(x);  // its interface and depth checks hold here too; the cohesion does not enter the law
        p = C_Phi_Layer_Resistance(Friction_Angle_At_Depth(x), gamma, point.ze, point.zt, b, cyclic);
        return true;
    case F1_Law::User_Curves: {
        const int top = 2 * layer - 1, bottom = 2 * layer;
        p = Linear_In_Depth(x, User_Py_Curves.User_Py_Depth(top), User_Py_Curves.User_Py_Depth(bottom),
                            Last_User_Resistance(top), Last_User_Resistance(bottom));
        return true;
    }
    case F1_Law::Loess:
        p = Loess_Layer_Resistance(Interpolate_Layer_Value(layer, Program_Options.IUNITS, x), x, b,
                                   Solver_State.Number_Of_Cycles);
        return true;
    }
    return true;
}

}  // namespace

double Simpson_Integral(const F1_Point_Values& p, double dx) {
    double odd = 0.0, even = 0.0;
    for (int i = 1; i < F1_Intervals; ++i) (i % 2 == 1 ? odd : even) += p[static_cast<std::size_t>(i)];
    return dx / 3.0 * (p.front() + p.back() + 4.0 * odd + 2.0 * even);
}

double Soft_Clay_Layer_Resistance(double c, double gamma, double ze, double zh, double b, double J, bool cyclic) {
    // Without strength or width there is no resistance (and the transition depth below has no meaning).
    if (c <= 0.0 || b <= 0.0) return 0.0;
    const double pu = std::fmin(3.0 * c * b + gamma * b * ze + J * c * ze, 9.0 * c * b);
    if (!cyclic) return pu;
    // A soil without weight and J never reaches the flow-around resistance: the transition depth is infinite.
    const double growth = gamma * b + J * c;
    if (growth <= 0.0) return 0.0;
    const double xr = 6.0 * c * b / growth;
    if (xr > zh) return Soft_Clay_Cyclic_Fraction * pu * ze / xr;
    return Soft_Clay_Cyclic_Fraction * pu;
}

double Stiff_Clay_Water_Layer_Resistance(double c, double ca, double gamma, double ze, double b, bool cyclic) {
    // The coefficients depend on ze / b: a pile without width has no resistance.
    if (c <= 0.0 || b <= 0.0) return 0.0;
    const double pc = std::fmin((gamma * ze + 2.0 * ca) * b + 2.83 * ca * ze, 11.0 * c * b);
    const double as = Stiff_Clay_Coef_Static(ze / b);
    if (!cyclic) return pc * (1.224744872 * std::sqrt(as) - 0.411 - 0.75 * as);
    return pc * (0.936 * Stiff_Clay_Coef_Cyclic(ze / b) - 0.4182 * as);
}

double Stiff_Clay_Dry_Layer_Resistance(double c, double gamma, double ze, double b) {
    if (c <= 0.0 || b <= 0.0) return 0.0;
    return std::fmin(3.0 * c * b + gamma * b * ze + 0.5 * c * ze, 9.0 * c * b);
}

double Reese_Sand_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic) {
    // A sand without friction or a pile without width (A depends on ze / b) has no resistance.
    if (phi <= 0.0 || b <= 0.0) return 0.0;
    const Sand_Angles angles = Angles_Of(phi);
    const double shallow = Sand_Wedge_Resistance(angles, gamma, ze, b, angles.ka, 1.0, 1.0, 1.0);
    const double deep = Sand_Deep_Resistance(angles, gamma, zt, b);
    double A = 0.0, B = 0.0;
    Sand_Coefficients_A_B(ze, b, cyclic, A, B);
    return A * std::fmin(shallow, deep);
}

double API_Sand_Ultimate_Resistance(double phi, double gamma, double z, double z_deep, double b) {
    const Sand_Angles angles = Angles_Of(phi);
    const API_Sand_Coefficients c = Make_API_Sand_Coefficients(angles, angles.ka);
    return std::fmin(gamma * z * (c.c1 * z + c.c2 * b), b * gamma * z_deep * c.c3);
}

double API_Sand_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic) {
    if (phi <= 0.0 || b <= 0.0) return 0.0;
    return API_Sand_Factor(cyclic, zt, b) * API_Sand_Ultimate_Resistance(phi, gamma, ze, zt, b);
}

double C_Phi_Layer_Resistance(double phi, double gamma, double ze, double zt, double b, bool cyclic) {
    if (phi <= 0.0 || b <= 0.0) return 0.0;
    const double A = Interpolate_Table_10(ze, b, cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
    return A * API_Sand_Ultimate_Resistance(phi, gamma, ze, zt, b);
}

double Liquefied_Sand_Layer_Resistance(double b, double zt, double gamma, bool below_first_layer, bool us) {
    const double b_m = us ? b * Metres_Per_Inch : b;
    const double p = Liquefied_Sand_Dilative(b_m, Liquefied_Sand_Depth(zt, gamma, below_first_layer, us));
    return us ? p * Pounds_Per_Inch_Per_Kilonewton_Per_Metre : p;
}

double Residual_Strength_From_Blowcount(double n, bool us) {
    double psf = 742.485337;
    if (n < 5.0) psf = 87.928907 * n / 5.0;
    else if (n <= 16.0) psf = ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
    return us ? psf / Square_Inches_Per_Square_Foot : psf / Psf_Per_Kpa;
}

double Hybrid_Liquefied_Sand_Layer_Resistance(double b, double zt, double gamma, double sr, bool below_first_layer,
                                              bool us) {
    // Without residual strength or width the liquefied soil offers no resistance.
    if (sr <= 0.0 || b <= 0.0) return 0.0;
    const double residual = Residual_Ultimate_Resistance(sr, gamma, zt, b);
    const double b_m = us ? b * Metres_Per_Inch : b;
    const double dilative = Liquefied_Sand_Dilative(b_m, Liquefied_Sand_Depth(zt, gamma, below_first_layer, us));
    if (!us) return std::fmin(residual, dilative);
    return std::fmin(residual / Pounds_Per_Inch_Per_Kilonewton_Per_Metre, dilative) *
           Pounds_Per_Inch_Per_Kilonewton_Per_Metre;
}

double Loess_Layer_Resistance(double qc, double x, double b, double cycles) {
    // The cone resistance is adjusted over two widths below the head: a pile without width has no resistance.
    if (b <= 0.0) return 0.0;
    const double n = cycles <= 0.0 ? 1.0 : cycles;
    return 0.409 * b * Loess_Adjusted_Cone_Resistance(qc, x, b) / (1.0 + 0.24 * std::log(n));
}

void Sand_Coefficients_A_B(double z, double b, bool cyclic, double& A, double& B) {
    const double x = z / b;
    if (!cyclic) {
        if (x > 4.5) {
            A = 0.88;
            B = 0.5;
            return;
        }
        A = ((0.0045936285796 * x + 0.074871794968) * x - 0.870099479427) * x + 2.8640755231;
        B = (((0.0025501165889 * x - 0.024445998838) * x + 0.15396620175) * x - 0.81524631159) * x + 2.231503527;
        return;
    }
    if (x > 4.5) {
        A = 0.88;
        B = 0.55;
        return;
    }
    A = (((0.085777777176 - 0.006414918343 * x) * x - 0.39451281907) * x + 0.66530380578) * x + 0.69106991751;
    B = (((0.031137529453 - 0.00022843825948 * x) * x - 0.25846270511) * x + 0.56156876456) * x + 0.51513983583;
}

double Interpolate_Layer_Value(int layer, int /*unit_code*/, double x) {
    const double qc = Layer_Profile_Value(Soil_Property_Profile.Cone_Tip_Resistance, layer, x);
    Py_Curve_Context.Current_Top_Point = 2 * layer - 1;
    Py_Curve_Context.Current_Bottom_Point = 2 * layer;
    Py_Curve_Context.Current_Cone_Resistance = qc;
    return qc;
}

void Compute_F1(int layer) {
    const double g = Solver_State.Ground_Surface_Depth;
    const double top = Soil_Layers.XLayerTop(layer);
    const double dx = (std::fmin(Soil_Layers.XLayerBottom(layer), Pile_Sections.Pile_Length) - top) / F1_Intervals;
    if (g < 0.0 && dx < 0.0)
        Run_Message_File.Line("An error has occurred in the computation of F1 DeltaX in the layering computations");
    const double e = layer == 1 ? 0.0 : Layering_Correction_Results.Equivalent_Top_Depth(layer);
    const double zt0 = layer == 1 && g < 0.0 ? 0.0 : top - g;
    const F1_Law law = Law_Of_Layer(layer);

    F1_Point_Values p{};
    for (int i = 0; i <= F1_Intervals; ++i) {
        F1_Point point;
        point.index = i;
        point.x = top + i * dx;
        point.zt = zt0 + i * dx;
        point.ze = e + i * dx;
        point.zh = g + e + i * dx;
        Section_Properties_At_Depth(std::fmax(point.x, 0.0));
        point.b = Current_Section_Properties.Current_Width;
        point.gamma = Average_Unit_Weight_To_Depth(point.x);
        if (!Point_Resistance(law, layer, point, p[static_cast<std::size_t>(i)])) return;
    }
    Layering_Correction_Results.F1(layer) = Simpson_Integral(p, dx);
}
