// Sand p-y curves (static and cyclic) after the criteria of Reese, Cox and Koop (1974), with the corrections
// for a sloping ground surface and a battered pile and the layering correction's equivalent depth.

#include "soil/py_reese_sand.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/engine_variables.h"
#include "base/kept_value_check.h"
#include "base/table.h"
#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "soil/py_models.h"
#include "soil/py_reese_sand_messages.h"
#include "soil/py_report.h"
#include "soil/soil_properties.h"
#include "state/layer_node_ranges.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

const Table_10 Sand_Depth_Ratios = {0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
const Table_10 Sand_A_Static = {2.83, 2.48, 2.11, 1.76, 1.48, 1.23, 1.06, 0.90, 0.88, 0.88};
const Table_10 Sand_B_Static = {2.14, 1.83, 1.54, 1.27, 1.05, 0.86, 0.71, 0.53, 0.50, 0.50};
const Table_10 Sand_A_Cyclic = {0.75, 0.93, 1.07, 1.11, 1.03, 0.98, 0.94, 0.90, 0.88, 0.88};
const Table_10 Sand_B_Cyclic = {0.53, 0.72, 0.83, 0.86, 0.82, 0.77, 0.70, 0.55, 0.55, 0.55};

namespace {

constexpr double Sloping = 1.0e-10;     // effective slope beyond which the active coefficient slopes
constexpr double Direction_Zero = 1.0e-14;

const Py_Curve_Labels Labels = {"Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                                "Reese sand p-y curve depth (m), no. p-y points on curve no. ", {}, {}, "sand"};

struct Curve_Values : Sand_Point {
    double pst = 0.0, psd = 0.0, ps = 0.0, A = 0.0, B = 0.0;
    Reese_Sand_Curve curve;
};

// The wedge resistance with the sloping-ground correction for the direction of movement; where the slope
// leaves no wedge, the resistance to flow around the pile `deep` is all that resists.
double Shallow_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double movement, double deep) {
    const double theta = std::fabs(Pile_Batter_And_Slope.Effective_Slope_Angle);
    const double ka_slope = theta > Sloping ? Sloping_Active_Coefficient(theta, angles.phi) : angles.ka;
    const double flat = Reese_Sand_Shallow_Resistance(angles, gamma, z, b, ka_slope, Sand_Wedge_Factors{});
    if (theta <= 1.0e-15) return flat;
    const double T = std::tan(theta) * std::tan(angles.beta);
    const bool moving_positive = movement > Direction_Zero;
    const bool slope_positive = Pile_Batter_And_Slope.Effective_Slope_Angle > Direction_Zero;
    const double F = moving_positive == slope_positive ? 1.0 + T : 1.0 - T;
    double pst = flat;
    if (F > 1.0e-20)
        pst = Reese_Sand_Shallow_Resistance(angles, gamma, z, b, ka_slope, Make_Sand_Wedge_Factors(F, T));
    if (F <= 1.0e-10 && theta > Sloping) pst = deep;
    return pst;
}

Py_Point_Values Printed_Deflections(const Reese_Sand_Curve& curve, double b) {
    Py_Point_Values y{};
    const auto at = [&](int j) -> double& { return y[static_cast<std::size_t>(j - 1)]; };
    if (curve.shape == 3 || (curve.shape == 0 && curve.yk == curve.yu)) {
        const double yp = curve.pu / curve.kx;
        for (int j = 2; j <= 15; ++j) at(j) = (j - 1) * yp / 14.0;
        at(16) = 1.2 * yp;
        at(17) = 1.4 * yp;
        return y;
    }
    if (curve.shape == 2) {
        const double m2 = (curve.pu - curve.pk) / (curve.yu - curve.yk);
        const double y2 = (curve.pu - curve.yu * m2) / (curve.kx - m2);
        at(2) = y2;
        for (int j = 3; j <= 14; ++j) at(j) = y2 + (j - 2) * (curve.yu - y2) / 13.0;
        at(15) = curve.yu;
    } else {
        at(2) = curve.yk;
        for (int j = 3; j <= 12; ++j) at(j) = curve.yk + (j - 2) * (curve.ym - curve.yk) / 11.0;
        at(13) = curve.ym;
        at(14) = 13.0 * b / 480.0;
        at(15) = curve.yu;
    }
    at(16) = 1.2 * curve.yu;
    at(17) = 1.4 * curve.yu;
    return y;
}

void Write_Report_Block(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v,
                        double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool cyclic = Program_Options.Cyclic_Loading;
    const Reese_Sand_Curve& curve = v.curve;
    const Py_Curve_Context_Record& context = Py_Curve_Context;
    Write_Py_Title({cyclic ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                           : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    Write_Py_Depth("Equiv. depth of p-y curve below ground surface", v.z);
    Write_Py_Slope_Angles();
    Write_Py_Direction(direction);
    Write_Py_Pile_Diameter("Pile Diameter", v.b);
    Write_Py_Value("Angle of Friction", v.phi_degrees, 3, "degrees");
    Write_Py_Value("Average Effective Unit Weight", US_Customary_Run() ? Pcf_Of_Pci(v.gamma) : v.gamma, 3,
                   units.Unit_Weight_Unit);
    Write_Py_Value("k_py", v.k, 3, units.Subgrade_Modulus_Unit);
    Write_Py_Value("K active", context.Current_Ka, 3);
    Write_Py_Value("K passive", context.Current_Kp, 3);
    Write_Py_Value("K0", Sand_K0, 3);
    Write_Py_Value("Pst", v.pst, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Psd", v.psd, 3, units.Force_Per_Length_Unit);
    Write_Py_Value(v.psd <= v.pst ? "Ps = Psd (deep controls)" : "Ps = Pst (shallow controls)", v.ps, 3,
                   units.Force_Per_Length_Unit);
    Write_Py_Value(cyclic ? "A (cyclic)" : "A (static)", v.A, 4);
    Write_Py_Value(cyclic ? "B (cyclic)" : "B (static)", v.B, 4);
    Write_Py_Value("C = Pm/(Ym^(1/n))", curve.c, 4);
    Write_Py_Value("n = Pm/(m Ym)", curve.n, 4);
    Write_Py_Value("m = (Pu-Pm)/(Yu-Ym)", curve.m, 4);
    Write_Py_Value("Yk = [c/(kx)]^(n/(n-1))", curve.yk, 4, units.Length_Unit);
    Write_Py_Value("Pk", curve.pk, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Ym = b/60", curve.ym, 4, units.Length_Unit);
    Write_Py_Value("Pm = B ps", curve.pm, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Yu = 3b/80", curve.yu, 4, units.Length_Unit);
    Write_Py_Value("Pu = A Ps", curve.pu, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("Maximum Es value", curve.kx, 3,
                   std::string(Trim_Right(units.Force_Per_Length_Unit)) + "/" +
                       std::string(Trim_Right(units.Length_Unit)));
    Write_Py_Multipliers(pm, ym, 5);
    Report_File.End_Line();
    if (Layer_Node_Ranges.Rock_Layer_Count != 0) {
        Write_Lines(Report_File, {"This layer is below one or more layers of rock. In this case, the layering ",
                                  "correction is not used and the true depth below the ground surface is used ",
                                  "when computing the p-y curve. ", ""});
    } else {
        Write_Lines(Report_File, {"This p-y curve is computed using the equivalent depth.", ""});
    }
    if (curve.shape == 1) Report_File.Line("This curve has the normal shape where Yk < Ym < Yu.");
    if (curve.shape == 2) Report_File.Line("This curve has a tri-linear shape because Ym < Yk < Yu.");
    if (curve.shape == 3) Report_File.Line("This curve has a bi-linear shape because Ym < Yu < Yk.");
}

void Print_Curve(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v, double pm,
                 double ym) {
    Write_Report_Block(layer, point, direction, v, pm, ym);
    Write_Py_Line_7(point.index, direction, Labels);
    const Reese_Sand_Curve& curve = v.curve;
    Py_Point_Values y = Printed_Deflections(curve, v.b);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    // Where the initial line lies below the curve the printed curve follows it, and its last two points move
    // to where it reaches Pu.
    const double yp = curve.pu / curve.kx;
    for (std::size_t j = 0; j < y.size(); ++j) {
        p[j] = Reese_Sand_Curve_Resistance(curve, y[j]);
        if (!(curve.kx * y[j] < p[j])) continue;
        if (j == 15 || j == 16) {
            y[j] = j == 15 ? yp : 1.025 * curve.yu + yp;
            p[j] = curve.pu;
        } else {
            p[j] = curve.kx * y[j];
        }
    }
    Write_Py_Points(y, p, pm, ym, Labels);
    if (v.default_k)
        Write_Lines(Report_File, {"", "The above p-y curve was computed using internal default values of k.", ""});
    else
        Report_File.Blank_Lines(2);
}

// A point's curve is built again on every pass from the same values: the last curve of each point index is
// kept with the values it came from, which gives the very same curve without its powers.
struct Kept_Curve {
    std::array<std::uint64_t, 6> inputs{};
    Reese_Sand_Curve curve;
};
Node_Array<Kept_Curve> Kept_Curves;
[[maybe_unused]] const bool Variables_Named = Name_Engine_Variable("Kept_Curves", Kept_Curves);

// In the checking mode of kept values: the curve of point `index` made again is the kept one.
[[maybe_unused]] void Check_Kept_Curve(int index, const Reese_Sand_Curve& kept, const Reese_Sand_Curve& made) {
    Compare_Kept_Values("Reese sand curve of point", index,
                        {{"kx", kept.kx, made.kx},
                         {"pu", kept.pu, made.pu},
                         {"pm", kept.pm, made.pm},
                         {"yu", kept.yu, made.yu},
                         {"ym", kept.ym, made.ym},
                         {"m", kept.m, made.m},
                         {"n", kept.n, made.n},
                         {"c", kept.c, made.c},
                         {"yk", kept.yk, made.yk},
                         {"pk", kept.pk, made.pk},
                         {"shape", static_cast<double>(kept.shape), static_cast<double>(made.shape)}});
}

Reese_Sand_Curve Reese_Sand_Curve_Of_Point(int index, double ps, double A, double B, double b, double kx,
                                          bool below_ground) {
    const std::array<std::uint64_t, 6> inputs = {std::bit_cast<std::uint64_t>(ps), std::bit_cast<std::uint64_t>(A),
                                                 std::bit_cast<std::uint64_t>(B), std::bit_cast<std::uint64_t>(b),
                                                 std::bit_cast<std::uint64_t>(kx), below_ground ? 1u : 2u};
    if (!Node_Array<Kept_Curve>::Contains(index)) return Make_Reese_Sand_Curve(ps, A, B, b, kx, below_ground);
    Kept_Curve& entry = Kept_Curves(index);
    if (entry.inputs != inputs) {
        entry.inputs = inputs;
        entry.curve = Make_Reese_Sand_Curve(ps, A, B, b, kx, below_ground);
    } else if constexpr (Check_Kept_Values) {
        Check_Kept_Curve(index, entry.curve, Make_Reese_Sand_Curve(ps, A, B, b, kx, below_ground));
    }
    return entry.curve;
}

// Secant modulus of the node; false after a modulus that is not a number.
bool Set_Node_Modulus(int layer, const Py_Point& point, const Curve_Values& v, double pm, double ym) {
    const double y = Relative_Deflection(point.index, ym);
    double& es = Pile_Nodes.Es(point.index);
    const bool initial = !(y >= 1.0e-14);
    es = initial ? v.curve.kx : Reese_Sand_Resistance(v.curve, y) * pm / (y * ym);
    if (std::isnan(es)) {
        Report_Reese_Sand_Modulus_Not_A_Number(layer, point.index, point.depth, v.phi_degrees, initial);
        return false;
    }
    Set_Soil_Movement_Load(point);
    return true;
}

}  // namespace

double Reese_Sand_Shallow_Resistance(const Sand_Angles& angles, double gamma, double z, double b, double ka_slope,
                                     const Sand_Wedge_Factors& factors) {
    return Sand_Wedge_Resistance(angles, gamma, z, b, ka_slope, factors.g, factors.h, factors.h * factors.h);
}

Reese_Sand_Curve Make_Reese_Sand_Curve(double ps, double A, double B, double b, double kx, bool below_ground) {
    Reese_Sand_Curve curve;
    curve.kx = kx;
    curve.pu = A * ps;
    curve.pm = B * ps;
    curve.yu = 3.0 * b / 80.0;
    curve.ym = b / 60.0;
    curve.m = (curve.pu - curve.pm) / (curve.yu - curve.ym);
    // Without weight above the point (a weightless layer above the sand) the wedge holds no stress: the point
    // resists like the ground surface, and the parabola, which divides by its resistance, is not built.
    if (below_ground && ps > 0.0) {
        curve.n = curve.pm / (curve.m * curve.ym);
        curve.c = curve.pm / std::pow(curve.ym, 1.0 / curve.n);
        curve.yk = std::pow(curve.c / kx, curve.n / (curve.n - 1.0));
        curve.pk = curve.c * std::pow(curve.yk, 1.0 / curve.n);
    }
    if (curve.yk < curve.ym) curve.shape = 1;
    else if (curve.ym < curve.yk && curve.yk < curve.yu) curve.shape = 2;
    else if (curve.yk > curve.yu) curve.shape = 3;
    return curve;
}

double Reese_Sand_Curve_Resistance(const Reese_Sand_Curve& curve, double y) {
    if (y <= curve.yk && y < curve.ym) return curve.kx * y;
    if (y > curve.ym) return y > curve.yu ? curve.pu : curve.pm + curve.m * (y - curve.ym);
    if (curve.n == 0.0) return 0.0;
    return curve.c * std::pow(y, 1.0 / curve.n);
}

double Reese_Sand_Resistance(const Reese_Sand_Curve& curve, double y) {
    const double p = Reese_Sand_Curve_Resistance(curve, y);
    const double initial_line = curve.kx * y;
    return initial_line < p ? initial_line : p;
}

void Py_Reese_Sand(int layer, Py_Mode mode, Node_Range nodes) {
    const double theta = std::fabs(Pile_Batter_And_Slope.Effective_Slope_Angle);
    const double cos_theta_squared = std::pow(std::cos(theta), 2);
    const bool cyclic = Program_Options.Cyclic_Loading;
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        // A default k in generic units records its error; the point still finishes with the value returned.
        if (!Read_Sand_Point(layer, point, v)) return false;
        const Sand_Angles& angles = v.angles;
        const double pm = v.pm, ym = v.ym;

        if (angles.phi < 1.0e-10) {
            Report_Reese_Sand_Zero_Friction();
            return false;
        }
        if (v.phi_degrees < 20.0 || v.phi_degrees > 48.0) Warn_Reese_Sand_Unreasonable_Friction();
        if (v.default_k && (v.phi_degrees < 29.0 || v.phi_degrees > 41.0)) Record_Warning(-3020);
        if (cos_theta_squared - angles.cos_phi_squared < 1.0e-10) {
            Report_Reese_Sand_Slope_Too_Steep(layer, v.phi_degrees);
            return false;
        }

        v.psd = Sand_Deep_Resistance(angles, v.gamma, v.below_ground, v.b);
        v.pst = Shallow_Resistance(angles, v.gamma, v.z, v.b, Movement_Direction(point.index, d), v.psd);
        v.ps = v.pst < v.psd ? v.pst : v.psd;
        v.A = Interpolate_Table_10(v.z, v.b, cyclic ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
        v.B = Interpolate_Table_10(v.z, v.b, cyclic ? Sand_B_Cyclic : Sand_B_Static, Sand_Depth_Ratios);
        v.curve = Reese_Sand_Curve_Of_Point(point.index, v.ps, v.A, v.B, v.b, v.k * v.below_ground,
                                            v.below_ground > 0.0);

        if (mode != Py_Mode::Compute) Print_Curve(layer, point, d, v, pm, ym);
        else if (!Set_Node_Modulus(layer, point, v, pm, ym)) return false;
        return true;
    });
}
