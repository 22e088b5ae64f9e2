#include "soil/py_sand.h"

#include <cmath>
#include <cstdint>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/pi_value.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "pile/depth_memo.h"
#include "soil/py_helpers.h"
#include "soil/soil_properties.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/run_control.h"
#include "state/soil_layers.h"

namespace {

// Runtime Error 13: a default subgrade modulus of the sand criteria asked for in generic units.
void Report_Default_K_In_Generic_Units() {
    Record_Runtime_Error(
        13,
        {"", "Problem:  Generic units have been selected for use in computations in      ",
         "combination with default values of k for a layer classified as API sand    ",
         "criteria. This combination of data cannot be used because Ramlo cannot     ",
         "compute default values of subgrade modulus in generic units.               ", "",
         "Solution:  You must select either US customary for SI units for the        ",
         "units of computation to use a default value for subgrade subgrade modulus  ",
         "for the API sand criteria or enter an appropriate proper value by entering ", "a non-zero for k."},
        {.blank_lines = 2});
}

// pci to kN/m^3 for the default subgrade modulus (the hybrid liquefied sand model uses 271.4471312).
constexpr double Kilonewtons_Per_Cubic_Metre_Per_Pci = 271.4471378;

Sand_Angles Compute_Sand_Angles(double phi) {
    Sand_Angles angles;
    angles.phi = phi;
    angles.alpha = phi / 2.0;
    angles.beta = Quarter_Pi + phi / 2.0;
    angles.ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    angles.kp = std::pow(std::tan(Quarter_Pi + phi / 2.0), 2);
    angles.tan_phi = std::tan(angles.phi);
    angles.tan_alpha = std::tan(angles.alpha);
    angles.tan_beta = std::tan(angles.beta);
    angles.tan_beta_minus_phi = std::tan(angles.beta - angles.phi);
    angles.sin_beta = std::sin(angles.beta);
    angles.cos_alpha = std::cos(angles.alpha);
    angles.cos_phi_squared = std::pow(std::cos(angles.phi), 2);
    angles.tan_beta_4 = std::pow(angles.tan_beta, 4);
    angles.tan_beta_8 = std::pow(angles.tan_beta, 8);
    return angles;
}

// The angles depend on the friction angle alone, and the nodes ask for the same few from pass to pass: each one
// found is kept for the process, which gives the very same values without their trigonometry.
constexpr std::uint32_t Forever = 1;
Kept_Values<Sand_Angles, 8> Kept_Sand_Angles;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Kept_Sand_Angles", Kept_Sand_Angles);

// In the checking mode of kept values: the angles of phi computed again are the kept ones.
[[maybe_unused]] void Check_Kept_Sand_Angles(double phi, const Sand_Angles& kept) {
    const Sand_Angles a = Compute_Sand_Angles(phi);
    Compare_Kept_Values("sand angles", phi,
                        {{"phi", kept.phi, a.phi},
                         {"alpha", kept.alpha, a.alpha},
                         {"beta", kept.beta, a.beta},
                         {"ka", kept.ka, a.ka},
                         {"kp", kept.kp, a.kp},
                         {"tan_phi", kept.tan_phi, a.tan_phi},
                         {"tan_alpha", kept.tan_alpha, a.tan_alpha},
                         {"tan_beta", kept.tan_beta, a.tan_beta},
                         {"tan_beta_minus_phi", kept.tan_beta_minus_phi, a.tan_beta_minus_phi},
                         {"sin_beta", kept.sin_beta, a.sin_beta},
                         {"cos_alpha", kept.cos_alpha, a.cos_alpha},
                         {"cos_phi_squared", kept.cos_phi_squared, a.cos_phi_squared},
                         {"tan_beta_4", kept.tan_beta_4, a.tan_beta_4},
                         {"tan_beta_8", kept.tan_beta_8, a.tan_beta_8}});
}

}  // namespace

Sand_Angles Make_Sand_Angles(double phi) {
    if (const Sand_Angles* angles = Kept_Sand_Angles.Find(phi, Forever)) {
        if constexpr (Check_Kept_Values) Check_Kept_Sand_Angles(phi, *angles);
        return *angles;
    }
    const Sand_Angles angles = Compute_Sand_Angles(phi);
    Kept_Sand_Angles.Keep(phi, Forever, angles);
    return angles;
}

void Keep_Sand_Angles(const Sand_Angles& angles) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    context.Current_Friction_Angle_Rad = angles.phi;
    context.Current_Alpha = angles.alpha;
    context.Current_Beta = angles.beta;
    context.Current_K0 = Sand_K0;
    context.Current_Ka = angles.ka;
    context.Current_Kp = angles.kp;
}

double Sloping_Active_Coefficient(double theta, double phi) {
    const double cos_theta = std::cos(theta);
    const double root_q = std::sqrt(cos_theta * cos_theta - std::cos(phi) * std::cos(phi));
    return cos_theta * (cos_theta - root_q) / (cos_theta + root_q);
}

double Sand_Deep_Resistance(const Sand_Angles& angles, double gamma, double x, double b) {
    return b * gamma * x *
           (Sand_K0 * angles.tan_phi * angles.tan_beta_4 + angles.ka * (angles.tan_beta_8 - 1.0));
}

double Sand_Wedge_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope, double g,
                             double width_factor, double depth_factor) {
    return gamma * z * Sand_Wedge_Bracket(angles, z, b, ka_slope, g, width_factor, depth_factor);
}

double Sand_Wedge_Bracket(const Sand_Angles& angles, double z, double b, double ka_slope, double g, double width_factor,
                          double depth_factor) {
    const double tan_phi = angles.tan_phi;
    const double tan_beta = angles.tan_beta;
    const double tan_alpha = angles.tan_alpha;
    const double sin_beta = angles.sin_beta;
    const double tan_beta_phi = angles.tan_beta_minus_phi;
    return Sand_K0 * z * tan_phi * sin_beta * g / (tan_beta_phi * angles.cos_alpha) +
           tan_beta / tan_beta_phi * (width_factor * b + depth_factor * z * tan_beta * tan_alpha) +
           g * Sand_K0 * z * tan_beta * (tan_phi * sin_beta - tan_alpha) - ka_slope * b;
}

Sand_Wedge_Factors Make_Sand_Wedge_Factors(double F, double T) {
    Sand_Wedge_Factors factors;
    if (F > 1.0) {
        const double r = T / F;
        factors.g = 1.0 + (4.0 * r - 3.0) * r * r;
        factors.h = 1.0 / F;
        factors.k = 1.0 / F;
    } else {
        factors.g = 1.0 + 3.0 * T / (F * (1.0 + T));
        factors.h = (1.0 + T) / F;
        factors.k = 1.0;
    }
    return factors;
}

double Sand_Subgrade_Modulus(int layer, double depth, double phi, double gamma, bool& default_k) {
    Soil_Layers_Record& layers = Soil_Layers;
    default_k = layers.Layer_K_Top(layer) <= 0.0;
    if (!default_k) return Layer_K_At_Depth(layer, depth);
    layers.Layer_K_Top(layer) = 0.0;
    layers.Layer_K_Bottom(layer) = 0.0;
    return Default_K_API_Sand(phi, gamma, Program_Options.IUNITS);
}

double Sand_Depth(int layer, double depth, double below_ground) {
    // A point above the ground surface has no soil above it: it lies on the surface.
    if (below_ground < 0.0) return 0.0;
    if (layer == 1) return depth - Soil_Layers.XLayerTop(1);
    return Layering_Depth(layer, depth, below_ground, 1.0e-8);
}

std::vector<std::string> Slope_Steeper_Than_Friction_Lines(int layer, double phi_degrees) {
    return {"In this case, for layer " + std::to_string(layer) + " the ground slope angle is " +
                Format_Fixed(Ground_Slope_Degrees(), 0, 2, Report_File.Mark()) + " degrees ",
            "and is greater than the friction angle of " + Format_Fixed(phi_degrees, 0, 2, Report_File.Mark()) +
                " degrees. ",
            "",
            "The friction angle of this soil must be higher than the ground slope angle in order to run."};
}

double Ground_Slope_Degrees() { return Pile_Batter_And_Slope.Ground_Slope_Angle * Degrees_Per_Radian; }

bool Read_Sand_Point(int layer, const Py_Point& point, Sand_Point& sand) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    sand.b = Pile_Width_At(point.x);
    sand.gamma = Average_Unit_Weight_To_Depth(point.depth);
    if (Run_Has_Error()) return false;
    context.Current_Average_Unit_Weight = sand.gamma;
    sand.phi_degrees = Friction_Angle_At_Depth(point.depth);
    if (Run_Has_Error()) return false;
    context.Current_Friction_Angle = sand.phi_degrees;
    sand.angles = Make_Sand_Angles(sand.phi_degrees * Radians_Per_Degree);
    Keep_Sand_Angles(sand.angles);
    sand.pm = P_Multiplier_At_Depth(point.depth);
    sand.ym = Y_Multiplier_At_Depth(point.depth);
    sand.k = Sand_Subgrade_Modulus(layer, point.depth, sand.angles.phi, sand.gamma, sand.default_k);
    // A point above the ground surface counts as lying on it.
    sand.below_ground = std::fmax(point.below_ground, 0.0);
    context.Current_Depth_Below_Ground = sand.below_ground;
    sand.z = Sand_Depth(layer, point.depth, point.below_ground);
    return true;
}

double Default_K_API_Sand(double phi, double gamma, int units) {
    if (units != Units_Code_USCS && units != Units_Code_SI) {
        Report_Default_K_In_Generic_Units();
        return 0.0;
    }
    const double degrees = phi * 180.0 / Pi_Value;
    const double limit = units == Units_Code_USCS ? 0.045 : 12.225;
    double k = 0.0;  // lb/in^3
    if (gamma <= limit) {
        if (degrees < 27.6423) k = degrees * 10.206825192482938 / 27.6423;
        else if (degrees <= 45.0) k = ((0.0166 * degrees - 1.55262) * degrees + 58.42955) * degrees - 769.18353;
        else k = 228.76571999999987;
    } else {
        if (degrees < 27.6423) k = degrees * 10.206780684071944 / 27.6423;
        else if (degrees <= 45.0) k = (0.4168 * degrees - 8.1254) * degrees - 83.664;
        else k = 394.71299999999997;
    }
    return units == Units_Code_SI ? k * Kilonewtons_Per_Cubic_Metre_Per_Pci : k;
}
