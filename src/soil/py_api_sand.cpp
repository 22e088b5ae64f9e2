// Sand p-y curves (static and cyclic) after the published sand criterion of the API (API RP 2A, 1987), with the
// corrections for a sloping ground surface and a battered pile and the layering correction's equivalent depth.

#include "soil/py_api_sand.h"

#include <cmath>
#include <string>

#include "base/pi_value.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/py_sand.h"
#include "soil/soil_properties.h"
#include "state/layer_node_ranges.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Input Data Error 1 (zero friction angle) and 2 (batter and slope steeper than the friction angle).
void Report_API_Sand_Zero_Friction(int layer) {
    Record_Input_Error(
        1, {"", "An error was detected in the input data when computing a p-y.",
            "curve using the API sand criteria for layer " + std::to_string(layer) + ".", "",
            "Problem:  A zero was input for the friction angle for sand.", "",
            "Solution:  Check the friction angle values and revise the ", "data to correct this problem.", ""});
}

void Report_API_Sand_Slope_Too_Steep(int layer, double phi_degrees) {
    const auto body = [&](Text_Output& file) {
        Write_Lines(file, {"", "An error was detected in the input data when computing a p-y curve using the ",
                           "API criteria for sand for layer " + std::to_string(layer) + ".", "",
                           "Problem:  The combined angles of pile batter and ground slope can not be ",
                           "          greater than the internal friction angle of the sand.", "",
                           "Solution: Set the combined values for pile batter and ground slope angle to ",
                           "          be less than the angle of friction.", ""});
        if (Ground_Slope_Degrees() > phi_degrees)
            for (const std::string& line : Slope_Steeper_Than_Friction_Lines(layer, phi_degrees)) file.Line(line);
    };
    Record_Input_Error(2, body);
}

constexpr double Sloping = 1.0e-10;
constexpr double Direction_Zero = 1.0e-14;

const Py_Curve_Labels Labels = {"API sand p-y curve depth (in), no. p-y points on curve no. ",
                                "API sand p-y curve depth (m), no. p-y points on curve no. ", {}, {}, "API sand"};

struct Curve_Values : Sand_Point {
    API_Sand_Coefficients coefficients;
    double pus = 0.0, pud = 0.0, pu = 0.0, A = 0.0, kx = 0.0;
};

// The ultimate resistances of the point for the direction of movement.
void Set_Ultimate_Resistance(Curve_Values& v, const Sand_Angles& angles, double movement) {
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    const double theta = std::fabs(slope);
    v.pud = Sand_Deep_Resistance(angles, v.gamma, v.below_ground, v.b);
    if (theta <= Sloping) {
        v.coefficients = Make_API_Sand_Coefficients(angles, angles.ka);
        v.pus = (v.coefficients.c1 * v.z + v.coefficients.c2 * v.b) * v.gamma * v.z;
    } else {
        const double ka_slope = Sloping_Active_Coefficient(theta, angles.phi);
        v.coefficients = Make_API_Sand_Coefficients(angles, ka_slope);
        v.pus = API_Sand_Shallow_Resistance(angles, v.gamma, v.z, v.b, ka_slope, Sand_Wedge_Factors{});
        // A movement within 1e-14 of zero counts as positive, so the factor is always decided.
        const double T = std::tan(theta) * std::tan(angles.beta);
        const bool moving_positive = movement >= -Direction_Zero;
        const bool slope_positive = slope > Direction_Zero;
        const double F = moving_positive == slope_positive ? 1.0 + T : 1.0 - T;
        if (F > 1.0e-20)
            v.pus = API_Sand_Shallow_Resistance(angles, v.gamma, v.z, v.b, ka_slope, Make_Sand_Wedge_Factors(F, T));
        // Where the slope leaves no wedge, flow around the pile is all that resists.
        if (F <= 1.0e-10) v.pus = v.pud;
    }
    const bool deep_controls = v.pud < v.pus;
    v.pu = deep_controls ? v.pud : v.pus;
    v.A = API_Sand_Factor(Program_Options.Cyclic_Loading, deep_controls ? v.below_ground : v.z, v.b);
}

void Write_Report_Block(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v,
                        double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    Write_Py_Title({Program_Options.Cyclic_Loading ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                                   : "p-y Curve Computed Using API Sand Criteria for Static Loading"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    Write_Py_Depth(us ? "Equiv. depth of p-y curve below ground surface"
                      : "Equivalent depth of p-y curve below ground surface",
                   v.z);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    if (us) Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    else Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
    Write_Py_Slope_Angles();
    Write_Py_Direction(direction);
    Write_Py_Value("Angle of friction", v.phi_degrees, 3, "degrees");
    Write_Py_Value("A", v.A, 5);
    Write_Py_Value("k_py", v.k, 3, units.Subgrade_Modulus_Unit);
    Write_Py_Value("C1", v.coefficients.c1, 5);
    Write_Py_Value("C2", v.coefficients.c2, 5);
    Write_Py_Value("C3", v.coefficients.c3, 5);
    Write_Py_Value("Pus", v.pus, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Pud", v.pud, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Pu", v.pu, 3, units.Force_Per_Length_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Report_File.End_Line();
    if (Layer_Node_Ranges.Rock_Layer_Count != 0) {
        Write_Lines(Report_File, {"This layer is below one or more layers of rock. In this case, the ",
                                  "layering correction is not used and the true depth below the ground ",
                                  "surface is used when computing the p-y curve. "});
    } else {
        Report_File.Line("This p-y curve is computed using the equivalent depth.");
    }
}

void Print_Curve(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v, double pm,
                 double ym) {
    Write_Report_Block(layer, point, direction, v, pm, ym);
    Write_Py_Line_7(point.index, direction, Labels);
    const double a_pu = v.A * v.pu;
    // Without an initial slope (or resistance) the curve has no scale of its own: steps of 0.05 in (1.27 mm).
    const double step = v.kx > 0.0 && a_pu > 0.0 ? Pi_Value / 8.0 * a_pu / v.kx
                                                 : (US_Customary_Run() ? 0.05 : 0.00127);
    Py_Point_Values y{};
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<double>(j) * step;
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = API_Sand_Resistance(a_pu, v.kx, v.below_ground, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
    if (v.default_k)
        Write_Lines(Report_File, {"", "The above p-y curve was computed using the internal default value of k.", ""});
}

void Set_Node_Modulus(const Py_Point& point, const Curve_Values& v, double pm, double ym) {
    const double y = Relative_Deflection(point.index, ym);
    Pile_Nodes.Es(point.index) =
        y >= 1.0e-14 ? API_Sand_Resistance(v.A * v.pu, v.kx, v.below_ground, y) * pm / (y * ym) : v.kx;
    Set_Soil_Movement_Load(point);
}

}  // namespace

API_Sand_Coefficients Make_API_Sand_Coefficients(const Sand_Angles& angles, double ka) {
    const double tan_phi = std::tan(angles.phi);
    const double tan_alpha = std::tan(angles.alpha);
    const double tan_beta = std::tan(angles.beta);
    API_Sand_Coefficients c;
    c.c1 = tan_beta * (angles.kp * tan_alpha +
                       Sand_K0 * (tan_phi * std::sin(angles.beta) * (1.0 / std::cos(angles.alpha) + 1.0) - tan_alpha));
    c.c2 = angles.kp - ka;
    c.c3 = angles.kp * angles.kp * (angles.kp + Sand_K0 * tan_phi) - ka;
    return c;
}

double API_Sand_Shallow_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope,
                                   const Sand_Wedge_Factors& factors) {
    return Sand_Wedge_Resistance(angles, gamma, z, b, ka_slope, factors.g, factors.h, factors.k * factors.k);
}

double API_Sand_Factor(bool cyclic, double d, double b) {
    if (cyclic) return 0.9;
    return std::fmax(0.9, 3.0 - 0.8 * d / b);
}

double API_Sand_Resistance(double a_pu, double kx, double x, double y) {
    // At the ground surface, or without resistance, the curve is p = 0 (no tanh of 0/0).
    if (x < 1.0e-10 || !(a_pu > 0.0)) return 0.0;
    return a_pu * std::tanh(kx * y / a_pu);
}

void Py_API_Sand(int layer, Py_Mode mode, Node_Range nodes) {
    const double theta = std::fabs(Pile_Batter_And_Slope.Effective_Slope_Angle);
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        if (!Read_Sand_Point(layer, point, v) || Run_Has_Error()) return false;
        const Sand_Angles& angles = v.angles;
        const double pm = v.pm, ym = v.ym;

        if (v.phi_degrees < 20.0 || v.phi_degrees > 48.0) Record_Warning(-303);
        if (v.default_k && (v.phi_degrees < 29.0 || v.phi_degrees > 41.0)) Record_Warning(-3030);
        // A zero friction angle is accepted at the top of the range only.
        if (point.index > nodes.first && angles.phi < 1.0e-10) {
            Report_API_Sand_Zero_Friction(layer);
            return false;
        }
        if (theta > Sloping && std::pow(std::cos(theta), 2) - std::pow(std::cos(angles.phi), 2) < 1.0e-10) {
            Report_API_Sand_Slope_Too_Steep(layer, v.phi_degrees);
            return false;
        }

        Set_Ultimate_Resistance(v, angles, Movement_Direction(point.index, d));
        v.kx = v.k * v.below_ground;

        if (mode != Py_Mode::Compute) Print_Curve(layer, point, d, v, pm, ym);
        else Set_Node_Modulus(point, v, pm, ym);
        return true;
    });
}
