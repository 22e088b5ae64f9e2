#pragma once
// What the two sand criteria share: the wedge geometry of the passive wedge in front of the pile, the
// resistance of flow around it, the sloping-ground terms, the subgrade modulus of the layer (or its default)
// and the depth of the resistance law. Angles in radians; internal units (lb and in, or kN and m).

#include <string>
#include <vector>

constexpr double Sand_K0 = 0.4;  // at-rest earth-pressure coefficient of both criteria

// The wedge angles and earth-pressure coefficients of friction angle phi.
struct Sand_Angles {
    double phi = 0.0;
    double alpha = 0.0;  // phi / 2
    double beta = 0.0;   // pi / 4 + phi / 2
    double ka = 0.0;     // tan^2(pi / 4 - phi / 2)
    double kp = 0.0;     // tan^2(pi / 4 + phi / 2)
    // The functions of the angles that the resistances use, each computed once with the angles.
    double tan_phi = 0.0, tan_alpha = 0.0, tan_beta = 0.0, tan_beta_minus_phi = 0.0;
    double sin_beta = 0.0, cos_alpha = 0.0, cos_phi_squared = 0.0;
    double tan_beta_4 = 0.0, tan_beta_8 = 0.0;  // tan(beta)^4 and ^8
};
Sand_Angles Make_Sand_Angles(double phi);
// Keeps the angles in Py_Curve_Context for the curve being built.
void Keep_Sand_Angles(const Sand_Angles& angles);

// The active coefficient on ground sloping at theta: cos(theta) (cos(theta) - sqrt(q)) / (cos(theta) + sqrt(q)),
// q = cos^2(theta) - cos^2(phi).
double Sloping_Active_Coefficient(double theta, double phi);
// Resistance to flow around the pile at true depth x: b gamma x (K0 tan(phi) tan^4(beta) + Ka (tan^8(beta) - 1)).
double Sand_Deep_Resistance(const Sand_Angles& angles, double gamma, double x, double b);

// The resistance of the passive wedge at depth z of width b and unit weight gamma with the active coefficient
// ka_slope: gamma z [K0 z tan(phi) sin(beta) g / (tan(beta - phi) cos(alpha)) + tan(beta) / tan(beta - phi)
// (width_factor b + depth_factor z tan(beta) tan(alpha)) + g K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha))
// - ka_slope b]; all factors 1 on flat ground.
double Sand_Wedge_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope, double g,
                             double width_factor, double depth_factor);
// The bracket of the wedge resistance at depth z, the resistance over gamma z (force/length^2).
double Sand_Wedge_Bracket(const Sand_Angles& angles, double z, double b, double ka_slope, double g, double width_factor,
                          double depth_factor);

// The wedge factors on sloping ground for the direction factor F = 1 +- T, T = tan(theta) tan(beta).
struct Sand_Wedge_Factors {
    double g = 1.0;
    double h = 1.0;
    double k = 1.0;  // the API criterion's square term: 1/F when F > 1, else 1
};
Sand_Wedge_Factors Make_Sand_Wedge_Factors(double F, double T);

// The layer's k at the depth. A layer without k (Layer_K_Top 0 or less) has both its values set to 0 for the
// rest of the run and takes the default of the API criterion; `default_k` tells which.
double Sand_Subgrade_Modulus(int layer, double depth, double phi, double gamma, bool& default_k);

// The default modulus of subgrade reaction of the sand criteria for friction angle phi and effective unit
// weight gamma: lb/in^3 (units 1) or kN/m^3 (units 2); in generic units Runtime Error 13 and 0.
double Default_K_API_Sand(double phi, double gamma, int units);

// The depth of the wedge resistance: from the top of the first layer in layer 1, else the layering
// correction's depth; a point above the ground surface counts as lying on it.
double Sand_Depth(int layer, double depth, double below_ground);

struct Py_Point;

// What both sand criteria read at a point, in their order: width, average unit weight, friction angle,
// multipliers and k; the angles are kept in Py_Curve_Context.
struct Sand_Point {
    double b = 0.0;
    double gamma = 0.0;
    double phi_degrees = 0.0;
    Sand_Angles angles;
    double pm = 1.0, ym = 1.0;
    double k = 0.0;
    bool default_k = false;
    double below_ground = 0.0;  // true depth below the ground surface, 0 for a point above it
    double z = 0.0;             // depth of the wedge resistance
};
// False when a soil property could not be read (its error is recorded). An error of the default k is left to
// the caller to test.
bool Read_Sand_Point(int layer, const Py_Point& point, Sand_Point& sand);

// The note lines when the ground slope is steeper than the friction angle phi (degrees) of `layer`.
std::vector<std::string> Slope_Steeper_Than_Friction_Lines(int layer, double phi_degrees);
// The ground slope angle in degrees.
double Ground_Slope_Degrees();
