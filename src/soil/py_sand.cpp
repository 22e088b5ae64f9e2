#include "soil/py_sand.h"

#include <cmath>

#include "engine/number_format.h"
#include "engine/run_files.h"
#include "soil/py_api_sand.h"
#include "soil/py_helpers.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/soil_layers.h"

namespace {
constexpr double Quarter_Pi = 0.7853981633974483;
constexpr double Degrees_Per_Radian = 180.0 / 3.14159265358979323846;
}  // namespace

Sand_Angles Make_Sand_Angles(double phi) {
    Sand_Angles angles;
    angles.phi = phi;
    angles.alpha = phi / 2.0;
    angles.beta = Quarter_Pi + phi / 2.0;
    angles.ka = std::pow(std::tan(Quarter_Pi - phi / 2.0), 2);
    angles.kp = std::pow(std::tan(Quarter_Pi + phi / 2.0), 2);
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
    const double tan_beta = std::tan(angles.beta);
    return b * gamma * x *
           (Sand_K0 * std::tan(angles.phi) * std::pow(tan_beta, 4) + angles.ka * (std::pow(tan_beta, 8) - 1.0));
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
            "and is greater than the friction angle of " + Format_Fixed(phi_degrees, 0, 2, Report_File.Mark()) + " degrees. ", "",
            "The friction angle of this soil must be higher than the ground slope angle in order to run."};
}

double Ground_Slope_Degrees() { return Pile_Batter_And_Slope.Ground_Slope_Angle * Degrees_Per_Radian; }
