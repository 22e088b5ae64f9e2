// Stiff clay p-y curves above the water table (static and cyclic) after the criteria of Welch and Reese
// (1972): "StfClyAW" with the curve alone and "StfClyAK" with the curve limited by an initial straight line of
// slope k times the depth. Both correct the ultimate resistance for a sloping ground surface and a battered
// pile and use the layering correction's equivalent depth.

#include "soil/py_stiff_clay_no_water.h"

#include <array>
#include <cmath>
#include <string>

#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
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

// Input Data Error 13: a zero strength inside the layer (the "StfClyAK" wording with k).
void Report_Stiff_Clay_No_Water_Zero_Strength(bool with_k) {
    if (with_k)
        Record_Input_Error(
            13, {"", "An error was detected in the input data.",
                 "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                 "Solution:  Please check the values of soil shear strength and revise ", "the input data.", ""});
    else
        Record_Input_Error(13,
                           {"", "An error was detected in the input data.",
                            "Problem:  Zero was input for cohesion of stiff clay without free water.", "",
                            "Solution: Please check the values of soil shear strength and revise the input data.", ""});
}

// Defaults by strength class: c below 1000, 2000 and 4000 psf. The stiff clay below free water has the same
// classes and values with its SI figures carried to more digits (47.88025898033334 kPa here 47.88025694, k
// 67861.775 here 67861.8): each model keeps the SI figures it has always used, so that a strength on a class
// bound falls in the same class and SI runs give the curves they always gave.
const Clay_Defaults Defaults = {{{6.944444444444445, 13.88888888888889, 27.77777777777778},
                                 {47.88025694, 95.76051388, 191.5210278}},
                                {0.011, 0.007, 0.005, 0.004},
                                {250.0, 500.0, 1000.0, 2000.0},
                                {100.0, 200.0, 400.0, 800.0},
                                {67861.8, 135723.6, 271447.2, 542894.4},
                                {27144.71, 54289.4, 108578.9, 217157.7}};

struct Variant {
    bool with_k;                 // "StfClyAK"
    int first_warning;           // the four strength warnings: US low, US high, SI low, SI high
    Py_Curve_Labels labels;
};

const Variant No_Water = {false, -3061,
                          {"Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                           "Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                           "stiff clay w/o water"}};
const Variant No_Water_K = {true, -3261,
                            {"Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
                             "Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ", {},
                             {}, "stiff clay w/o water with k"}};

struct Curve_Values {
    double c = 0.0, gamma = 0.0, b = 0.0, k = 0.0, eps50 = 0.0;
    double below_ground = 0.0, z = 0.0, slope_factor = 1.0;
    Stiff_Clay_Dry_Ultimates resistance;
    Stiff_Clay_Dry_Curve curve;
};

void Warn_Strength_Out_Of_Range(const Variant& variant, double c) {
    if (Py_Curve_Context.b_AtNode) return;
    const int low = variant.first_warning;
    if (US_Customary_Run()) {
        if (c < 3.4722222222222223) Record_Warning(low);
        if (c > 55.55555555555556) Record_Warning(low - 1);
    } else if (SI_Run()) {
        if (c < 23.94) Record_Warning(low - 2);
        if (c > 383.04) Record_Warning(low - 3);
    }
}

// k of the layer at the depth; a layer whose k is exactly 0 takes the default of its strength class (a
// negative k is used as given).
double Subgrade_Modulus(int layer, double depth, double c) {
    const double k = Stiff_Clay_Layer_K(layer, depth);
    if (Soil_Layers.Layer_K_Top(layer) != 0.0) return k;
    return Clay_Default_K(Defaults, c).value_or(k);
}

void Write_Ultimates(const Stiff_Clay_Dry_Ultimates& r) {
    const std::string_view unit = Report_Unit_Labels.Force_Per_Length_Unit;
    Write_Py_Value("Pct", r.pct, 3, unit);
    Write_Py_Value("Pcd", r.pcd, 3, unit);
    Write_Py_Value("Pu", r.pu, 3, unit);
}

void Write_Report_Block(const Variant& variant, int layer, const Py_Point& point, Curve_Direction direction,
                        const Curve_Values& v, double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    const bool cyclic = v.curve.cyclic;
    const Stiff_Clay_Dry_Ultimates& r = v.resistance;
    if (!variant.with_k) {
        Write_Py_Title({cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water"});
        Write_Py_Layer_Number(layer, 12);
        Write_Py_Depth("Depth of p-y curve below pile head", point.depth);
        Write_Py_Depth("Depth of p-y curve below ground surface", v.below_ground);
        Write_Py_Layer_Top(layer, false);
        // Where the flow-around resistance governs, the depth that matters is the true one.
        Write_Py_Depth("Equiv. depth of p-y curve below ground surface", r.pu == r.pcd ? v.below_ground : v.z);
        Write_Py_Pile_Diameter("Pile diameter", v.b);
        Write_Py_Slope_Angles();
        Write_Py_Direction(direction);
        Write_Py_Value("Undrained cohesion", v.c, 3, units.Stress_Unit);
        if (us) Write_Py_Value("Undrained cohesion", Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
        Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
        if (us) Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
        Write_Py_Value("Epsilon-50", v.eps50, 5);
        Write_Ultimates(r);
        Write_Py_Value("y50", v.curve.y50, 5, units.Length_Unit);
        Write_Py_Multipliers(pm, ym, 5);
        Write_Py_Value("Sloping Ground Factor", v.slope_factor, 3);
        if (cyclic) Write_Py_Value("Number of cycles of loading", Solver_State.Number_Of_Cycles, 0, "cycles");
        return;
    }
    const std::string_view criteria =
        cyclic ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
               : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water";
    Write_Py_Title({criteria, "with Option of Defining Initial k"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, v.below_ground);
    Write_Py_Depth(cyclic ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", v.z);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    const std::string_view weight_label = cyclic ? "Average Eff. Unit Weight" : "Average eff. unit weight";
    if (us) {
        Write_Py_Value("Undrained cohesion", Psf_Of_Psi(v.c), 3, units.Pressure_Unit);
        Write_Py_Value(weight_label, Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    } else {
        Write_Py_Value("Undrained cohesion", v.c, 3, units.Stress_Unit);
        Write_Py_Value(weight_label, v.gamma, 5, units.Subgrade_Modulus_Unit);
    }
    Write_Py_Slope_Angles();
    Write_Py_Direction(direction);
    Write_Py_Value(cyclic ? "kpy" : "k_py", v.k, 0, units.Subgrade_Modulus_Unit);
    Write_Py_Value(cyclic ? "Epsilon-50" : "Epsilon_50", v.eps50, 5);
    Write_Ultimates(r);
    Write_Py_Value("y50", v.curve.y50, 3, units.Length_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Value("Sloping Ground Factor", v.slope_factor, 3);
    if (cyclic) Write_Py_Cycles("Number of Cycles of Loading", Solver_State.Number_Of_Cycles);
}

void Print_Curve(const Variant& variant, int layer, const Py_Point& point, Curve_Direction direction,
                 const Curve_Values& v, double pm, double ym) {
    Write_Report_Block(variant, layer, point, direction, v, pm, ym);
    Write_Py_Line_7(point.index, direction, variant.labels);
    const double reach = Stiff_Clay_Dry_Reach(v.curve.cycles) * v.curve.y50;
    Py_Point_Values y{};
    for (int j = 1; j <= 16; ++j) y[static_cast<std::size_t>(j - 1)] = std::pow((j - 1) / 15.0, 4) * reach;
    y[16] = 1.25 * reach;
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Stiff_Clay_Dry_Resistance(v.curve, y[j]);
    Write_Py_Points(y, p, pm, ym, variant.labels);
}

void Set_Node_Modulus(const Variant& variant, const Py_Point& point, const Stiff_Clay_Dry_Curve& curve, double b,
                      double pm, double ym) {
    const double y = Relative_Deflection(point.index, ym);
    double& es = Pile_Nodes.Es(point.index);
    if (variant.with_k) {
        es = y >= 1.0e-14 ? pm / ym * Stiff_Clay_Dry_Resistance(curve, y) / y : curve.initial_slope;
    } else {
        // Below a deflection of 2e-5 b the static secant there holds, whatever the loading.
        const double smallest = 2.0e-5 * b;
        if (y >= smallest) es = pm / ym * Stiff_Clay_Dry_Resistance(curve, y) / y;
        else es = pm / ym * 0.5 * curve.pu * std::pow(curve.y50 / smallest, 0.75) / curve.y50;
    }
    Set_Soil_Movement_Load(point);
}

// The number of cycles the curves use; the model's lasting change of the run's count comes first.
double Cycles_For_Call(const Variant& variant) {
    double& cycles = Solver_State.Number_Of_Cycles;
    if (!variant.with_k && !(cycles >= 1.0)) cycles = 1.0;
    if (variant.with_k && cycles == 0.0) cycles = 1.0;
    // A count below one cycle means static loading: the logarithm of the cyclic curve starts at one cycle.
    return cycles >= 1.0 ? cycles : 1.0;
}

void Run_Stiff_Clay_No_Water(int layer, Py_Mode mode, Node_Range nodes, const Variant& variant) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    const double slope = Pile_Batter_And_Slope.Effective_Slope_Angle;
    const double cycles = Cycles_For_Call(variant);
    For_Each_Curve(mode, nodes, [&](const Py_Point& point, Curve_Direction d) {
        Curve_Values v;
        v.below_ground = point.below_ground;
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        v.b = Pile_Width_At(point.x);
        v.c = fn_c(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Cohesion = v.c;
        // A zero strength is accepted at the top of the range only.
        if (point.index > nodes.first && v.c < 1.0e-10) {
            Report_Stiff_Clay_No_Water_Zero_Strength(variant.with_k);
            return false;
        }
        Warn_Strength_Out_Of_Range(variant, v.c);
        v.gamma = Average_Unit_Weight_To_Depth(point.depth);
        if (Run_Has_Error()) return false;
        context.Current_Average_Unit_Weight = v.gamma;
        v.eps50 = Clay_Eps50(Defaults, v.c, Eps50_At_Depth(point.depth));
        v.z = Layering_Depth(layer, point.depth, point.below_ground, 1.0e-8);
        if (variant.with_k) v.k = Subgrade_Modulus(layer, point.depth, v.c);

        v.slope_factor = Stiff_Clay_Slope_Factor(slope, Movement_Direction(point.index, d), Root_Half_Short);
        v.resistance = Stiff_Clay_Dry_Ultimate(v.c, v.gamma, v.b, v.z, v.slope_factor);
        v.curve.pu = v.resistance.pu;
        v.curve.y50 = 2.5 * v.eps50 * v.b;
        v.curve.cycles = cycles;
        v.curve.cyclic = Program_Options.Cyclic_Loading;
        v.curve.limited_by_k = variant.with_k;
        v.curve.initial_slope = v.k * v.below_ground;

        if (mode != Py_Mode::Compute) Print_Curve(variant, layer, point, d, v, pm, ym);
        else Set_Node_Modulus(variant, point, v.curve, v.b, pm, ym);
        return true;
    });
}

}  // namespace

Stiff_Clay_Dry_Ultimates Stiff_Clay_Dry_Ultimate(double c, double gamma, double b, double z, double F) {
    Stiff_Clay_Dry_Ultimates r;
    r.pct = ((0.5 * z + 3.0 * b) * c + gamma * z * b) * F;
    r.pcd = 9.0 * c * b;
    r.pu = r.pct < r.pcd ? r.pct : r.pcd;
    return r;
}

double Stiff_Clay_Dry_Reach(double cycles) { return 16.0 + 9.6 * std::log10(cycles); }

double Stiff_Clay_Dry_Resistance(const Stiff_Clay_Dry_Curve& curve, double y) {
    const double initial_line = curve.initial_slope * y;
    if (!curve.cyclic) {
        if (y > 16.0 * curve.y50) return curve.pu;
        const double p = 0.5 * curve.pu * std::pow(y / curve.y50, 0.25);
        return curve.limited_by_k && initial_line < p ? initial_line : p;
    }
    const double cyclic_y50 = (1.0 + 0.6 * std::log10(curve.cycles)) * curve.y50;
    double p = 0.5 * curve.pu * std::pow(y / cyclic_y50, 0.25);
    if (curve.limited_by_k && initial_line < p) p = initial_line;
    return curve.pu < p ? curve.pu : p;
}

void Py_Stiff_Clay_No_Water(int layer, Py_Mode mode, Node_Range nodes) {
    Run_Stiff_Clay_No_Water(layer, mode, nodes, No_Water);
}
void Py_Stiff_Clay_No_Water_K(int layer, Py_Mode mode, Node_Range nodes) {
    Run_Stiff_Clay_No_Water(layer, mode, nodes, No_Water_K);
}
