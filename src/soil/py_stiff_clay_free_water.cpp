// Stiff clay p-y curves below free water (static and cyclic) after the criteria of Reese, Cox and Koop
// (1975), with the sloping-ground and batter correction of the ultimate resistance and the layering
// correction's equivalent depth.

#include "soil/py_stiff_clay_free_water.h"

#include <array>
#include <cmath>
#include <string>

#include "base/units.h"
#include "output/messages.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/soil_properties.h"
#include "state/pile_batter_and_slope.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

// Input Data Error 14: a zero strength inside the layer.
void Report_Stiff_Clay_Free_Water_Zero_Strength() {
    Record_Input_Error(
        14, {"", "An error was detected in the input data used to compute p-y curves in ",
             "stiff clay with free water.", "", "Problem:  A zero was input for the cohesion of a stiff clay. ", "",
             "Solution:  Check and compare the values of shear strength and revise the ",
             "input so that the strength values are correct for the soil type specified.", ""});
}

// Defaults by strength class: c below 1000, 2000 and 4000 psf. The stiff clay above the water table has the
// same classes and values with its SI figures rounded otherwise (47.88025694 kPa here 47.88025898033334, k
// 67861.8 here 67861.775): each model keeps the SI figures it has always used, so that a strength on a class
// bound falls in the same class and SI runs give the curves they always gave.
const Clay_Defaults Defaults = {{{6.944444444444445, 13.88888888888889, 27.77777777777778},
                                 {47.88025898033334, 95.76051796066668, 191.52103592133335}},
                                {0.011, 0.007, 0.005, 0.004},
                                {250.0, 500.0, 1000.0, 2000.0},
                                {100.0, 200.0, 400.0, 800.0},
                                {67861.775, 135723.55, 271447.1, 542894.2},
                                {27144.71, 54289.42, 108578.84, 217157.68}};

const Py_Curve_Labels Labels = {"Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
                                "Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ", {},
                                {}, "static stiff clay w/free water"};

struct Curve_Values {
    double c = 0.0, ca = 0.0, gamma = 0.0, b = 0.0, k = 0.0, eps50 = 0.0;
    double below_ground = 0.0, z = 0.0, slope_factor = 1.0;
    Stiff_Clay_Water_Ultimates resistance;
    Stiff_Clay_Water_Curve curve;
};

void Warn_Strength_Out_Of_Range(double c) {
    if (Py_Curve_Context.b_AtNode) return;
    if (US_Customary_Run()) {
        if (c < 3.4722222222222223) Record_Warning(-3051);
        if (c > 55.55555555555556) Record_Warning(-3052);
    } else if (SI_Run()) {
        if (c < 23.940129) Record_Warning(-3053);
        if (c > 383.04206667) Record_Warning(-3054);
    }
}

// k of the layer at the depth; a layer without k takes the default of its strength class.
double Subgrade_Modulus(int layer, double depth, double c) {
    const double k = Stiff_Clay_Layer_K(layer, depth);
    if (Soil_Layers.Layer_K_Top(layer) > 0.0) return k;
    return Clay_Default_K(Defaults, c).value_or(k);
}

Py_Point_Values Printed_Deflections(const Stiff_Clay_Water_Curve& curve) {
    Py_Point_Values y{};
    if (curve.cyclic) {
        const double yp = 4.1 * curve.as * curve.y50;
        for (int j = 1; j <= 13; ++j) y[static_cast<std::size_t>(j - 1)] = (j - 1) * 0.05 * yp;
        y[13] = 1.0 * yp;
        y[14] = 1.4 * yp;
        y[15] = 1.8 * yp;
        y[16] = 1.9 * yp;
        return y;
    }
    const double unit = curve.as * curve.y50;
    for (int j = 1; j <= 13; ++j) y[static_cast<std::size_t>(j - 1)] = (j - 1) * 0.5 * unit;
    y[13] = 10.0 * unit;
    y[14] = 14.0 * unit;
    y[15] = 18.0 * unit;
    y[16] = 19.0 * unit;
    return y;
}

void Write_Report_Block(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v,
                        double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    const bool cyclic = v.curve.cyclic;
    Write_Py_Title({cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                           : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    Write_Py_Depth(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", v.z);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    const std::string_view cohesion_label = cyclic ? "c (at curve depth)" : "Undrained cohesion at curve depth";
    const std::string_view average_label = "Average cohesion between ground surface and depth";
    if (us) {
        Write_Py_Value(cohesion_label, Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
        Write_Py_Value(average_label, Psf_Of_Psi(v.ca), 5, units.Pressure_Unit);
        Write_Py_Value("Average Eff. Unit Weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    } else {
        Write_Py_Value(cohesion_label, v.c, 3, units.Stress_Unit);
        Write_Py_Value(average_label, v.ca, cyclic ? 3 : 5, units.Stress_Unit);
        Write_Py_Value("Average Eff. Unit Weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
    }
    Write_Py_Slope_Angles();
    Write_Py_Direction(direction);
    Write_Py_Value("k", v.k, 3, units.Subgrade_Modulus_Unit);
    Write_Py_Value("Epsilon50", v.eps50, 5);
    Write_Py_Value("y50", v.curve.y50, 3, units.Length_Unit);
    Write_Py_Value("As", v.curve.as, cyclic ? 3 : 5);
    Write_Py_Value(cyclic ? "Ac" : "Ac (not used)", v.curve.ac, 5);
    Write_Py_Value("pct", v.resistance.pct, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("pcd", v.resistance.pcd, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("pc", v.resistance.pc, 3, units.Force_Per_Length_Unit);
    Write_Py_Value("pu", Stiff_Clay_Water_Last_Resistance(v.curve), 3, units.Force_Per_Length_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Value("Sloping Ground Factor", v.slope_factor, 3);
    if (cyclic) Write_Py_Cycles("Number of Cycles of Loading", Solver_State.Number_Of_Cycles);
}

void Print_Curve(int layer, const Py_Point& point, Curve_Direction direction, const Curve_Values& v, double pm,
                 double ym) {
    Write_Report_Block(layer, point, direction, v, pm, ym);
    Write_Py_Line_7(point.index, direction, Labels);
    Py_Point_Values y = Printed_Deflections(v.curve);
    // Cyclic curves keep their own length.
    if (!v.curve.cyclic) Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Stiff_Clay_Water_Resistance(v.curve, y[j]);
    Py_Curve_Labels labels = Labels;
    if (v.curve.cyclic) labels.curve_name = "cyclic stiff clay w/free water";
    Write_Py_Points(y, p, pm, ym, labels, v.curve.cyclic ? Py_Row_Form::Real_Fields : Py_Row_Form::Table);
}

void Set_Node_Modulus(const Py_Point& point, const Stiff_Clay_Water_Curve& curve, double pm, double ym) {
    const double y = Relative_Deflection(point.index, ym);
    double& es = Pile_Nodes.Es(point.index);
    es = y >= 1.0e-14 ? pm * Stiff_Clay_Water_Resistance(curve, y) / (y * ym) : curve.initial_slope;
    if (!curve.cyclic && std::isnan(es))
        Run_Message_File.Line("Not-a-Number error in stiff clay with water at line 502");
    Set_Soil_Movement_Load(point);
}

}  // namespace

double Stiff_Clay_Coef_Static(double r) {
    if (r > 3.3) return 0.6;
    return std::fmin(((0.0068981 * r - 0.0786111) * r + 0.2958796) * r + 0.2345, 0.6);
}

double Stiff_Clay_Coef_Cyclic(double r) {
    if (r > 1.5) return 0.3;
    return std::fmin(((0.011667 * r - 0.075) * r + 0.153333) * r + 0.2, 0.3);
}

Stiff_Clay_Water_Ultimates Stiff_Clay_Water_Ultimate(double c, double ca, double gamma, double b, double z, double F) {
    Stiff_Clay_Water_Ultimates r;
    r.pct = ((gamma * b + 2.83 * ca) * z + 2.0 * ca * b) * F;
    r.pcd = 11.0 * c * b;
    r.pc = r.pct < r.pcd ? r.pct : r.pcd;
    return r;
}

double Stiff_Clay_Water_Last_Resistance(const Stiff_Clay_Water_Curve& curve) {
    if (curve.cyclic) return curve.pc * (0.936 * curve.ac - 0.4182 * curve.as);
    return curve.pc * (0.5 * std::sqrt(6.0 * curve.as) - 0.411 - 0.75 * curve.as);
}

double Stiff_Clay_Water_Resistance(const Stiff_Clay_Water_Curve& curve, double y) {
    const double pc = curve.pc;
    const double y50 = curve.y50;
    const double as = curve.as;
    double p = 0.0;
    if (!curve.cyclic) {
        if (y <= as * y50)
            p = 0.5 * pc * std::sqrt(y / y50);
        else if (y <= 6.0 * as * y50)
            p = 0.5 * pc * std::sqrt(y / y50) - 0.055 * pc * std::pow(y / (as * y50) - 1.0, 1.25);
        else if (y <= 18.0 * as * y50)
            p = 0.5 * pc * std::sqrt(6.0 * as) - 0.411 * pc - 0.0625 * pc * (y - 6.0 * as * y50) / y50;
        else
            p = Stiff_Clay_Water_Last_Resistance(curve);
    } else {
        const double yp = 4.1 * as * y50;
        if (y <= 0.6 * yp) p = curve.ac * pc * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
        else if (y <= 1.8 * yp) p = 0.936 * curve.ac * pc - 0.085 * pc * (y - 0.6 * yp) / y50;
        else p = 0.936 * curve.ac * pc - 0.102 * pc * yp / y50;
    }
    const double initial_line = curve.initial_slope * y;
    return initial_line < p ? initial_line : p;
}

void Py_Stiff_Clay_Free_Water(int layer, Py_Mode mode, Node_Range nodes) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    int evaluations = 0;
    double previous_c = 0.0;
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        v.b = Pile_Width_At(point.x);
        v.c = fn_c(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Cohesion = v.c;
        // A zero strength is accepted at the top of the range only.
        if (point.index > nodes.first && v.c < 1.0e-10) {
            Report_Stiff_Clay_Free_Water_Zero_Strength();
            return false;
        }
        Warn_Strength_Out_Of_Range(v.c);
        v.gamma = Average_Unit_Weight_To_Depth(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Average_Unit_Weight = v.gamma;
        if (layer == 1) {
            v.ca = Average_Shear_Strength_To_Depth(point.depth);
            if (Run_Has_Error()) return false;
        } else {
            // Below the first layer the average runs over this call's evaluations.
            v.ca = evaluations == 0 ? v.c : (previous_c + v.c) / 2.0;
        }
        ++evaluations;
        previous_c = v.c;
        context.Current_Average_Cohesion = v.ca;
        v.k = Subgrade_Modulus(layer, point.depth, v.c);
        v.below_ground = point.below_ground;
        v.eps50 = Clay_Eps50(Defaults, v.c, Eps50_At_Depth(point.depth));
        v.z = Layering_Depth(layer, point.depth, point.below_ground, 1.0e-8);

        v.slope_factor = Stiff_Clay_Slope_Factor(slope, Movement_Direction(point.index, d), Root_Half);
        v.resistance = Stiff_Clay_Water_Ultimate(v.c, v.ca, v.gamma, v.b, v.z, v.slope_factor);
        v.curve.pc = v.resistance.pc;
        v.curve.y50 = v.eps50 * v.b;
        v.curve.as = Stiff_Clay_Coef_Static(v.z / v.b);
        v.curve.ac = Stiff_Clay_Coef_Cyclic(v.z / v.b);
        v.curve.initial_slope = v.k * v.below_ground;
        v.curve.cyclic = Program_Options.Cyclic_Loading;

        if (mode != Py_Mode::Compute) Print_Curve(layer, point, d, v, pm, ym);
        else Set_Node_Modulus(point, v.curve, pm, ym);
        return true;
    });
}
