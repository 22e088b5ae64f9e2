// Weak rock p-y curves after the published weak-rock criterion of Reese (1997): the rock's compressive
// strength reduced by its quality designation, an initial modulus that stiffens with depth below the rock
// surface, and a power curve of exponent 1/4 up to the ultimate resistance.

#include "soil/py_weak_rock.h"

#include <cmath>
#include <limits>

#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_weak_rock_messages.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/solver_state.h"

namespace {

constexpr double Alpha_R_Per_Percent = 0.006666666667;  // 1/150 as the criterion rounds it
constexpr double Ya_Exponent = 1.333;                   // the criterion's rounded 4/3: a small step at ya
constexpr double Power_Curve_Reach = 16.0;              // the power curve reaches pur at 16 yrm

// The strengths for which the criterion was developed: 100 to 500 psi, 689.5 to 3447.5 kPa.
constexpr double Low_Strength_US = 100.0, High_Strength_US = 500.0;
constexpr double Low_Strength_SI = 689.5, High_Strength_SI = 3447.5;
// The accepted k_rm, (0, 0.01], and the recommended range 5e-5 to 5e-4.
constexpr double Largest_Krm = 0.01;
constexpr double Low_Krm = 5.0e-5, High_Krm = 5.0e-4;
constexpr double Zero_Strength = 1.0e-10;
// The rock layers that carry the rock surface down.
constexpr int Rock_Codes[] = {Weak_Rock_Code, Vuggy_Limestone_Code, Massive_Rock_Code};

const Py_Curve_Labels Labels = {"Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                                "Weak rock p-y curve depth (m), no. p-y points on curve no. ", {}, {}, "weak rock"};

// Everything one curve needs, kept for its report block.
struct Curve_Values {
    double b = 0.0, gamma = 0.0, qu = 0.0, eir = 0.0, rqd = 0.0, k_rm = 0.0, alpha_r = 0.0, xr = 0.0, kir = 0.0;
    Weak_Rock_Curve curve;
};

// The strength warnings of a depth away from a layer interface; false after Input Data Error 62.
bool Check_Strength(int layer, double qu) {
    if (Py_Curve_Context.b_AtNode) return true;
    const int units = Program_Options.IUNITS;
    if (units == Units_Code_USCS && qu < Low_Strength_US) Record_Warning(-3071);
    if (units == Units_Code_USCS && qu > High_Strength_US) Record_Warning(-3072);
    if (qu <= 0.0) {
        Report_Weak_Rock_Nonpositive_Strength(layer);
        return false;
    }
    if (units == Units_Code_SI && qu < Low_Strength_SI) Record_Warning(-3073);
    if (units == Units_Code_SI && qu > High_Strength_SI) Record_Warning(-3074);
    return true;
}

// k_rm outside (0, 0.01] stops the run; outside the recommended range it is a warning.
bool Check_Krm(int layer, double depth, double k_rm) {
    if (k_rm <= 0.0 || k_rm > Largest_Krm) {
        Report_Weak_Rock_Krm_Out_Of_Range(layer, depth);
        return false;
    }
    if (k_rm < Low_Krm) Record_Warning(-316);
    if (k_rm > High_Krm) Record_Warning(-317);
    return true;
}

bool Is_Rock_Code(int code) {
    for (int rock : Rock_Codes)
        if (code == rock) return true;
    return false;
}

void Print_Curve(int layer, const Py_Point& point, const Curve_Values& v, double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    const bool us = US_Customary_Run();
    Write_Py_Title({"p-y Curve Computed Using Weak Rock Criteria"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", v.b);
    if (us) Write_Py_Value("Average effective unit weight", Pcf_Of_Pci(v.gamma), 3, units.Unit_Weight_Unit);
    else Write_Py_Value("Average effective unit weight", v.gamma, 5, units.Subgrade_Modulus_Unit);
    Write_Py_Value("Unconfined compressive strength", v.qu, 3, units.Stress_Unit);
    Write_Py_Value("Eir", v.eir, 0, units.Stress_Unit);
    Write_Py_Value("RQD", v.rqd, 3, "%");
    Write_Py_Value("k_rm", v.k_rm, 5);
    Write_Py_Value("Alpha_r", v.alpha_r, 3);
    Write_Py_Value("Xr", v.xr, 3, units.Length_Unit);
    Write_Py_Value("kir", v.kir, 0);
    Write_Py_Scientific("Mir", v.curve.mir, 5, units.Stress_Unit);
    Write_Py_Value("Yu", 3.0 * v.b / 80.0, 5, units.Length_Unit);
    Write_Py_Value("Yrm", v.curve.yrm, 5, units.Length_Unit);
    Write_Py_Scientific("Y_A", v.curve.ya, 5, units.Length_Unit);
    Write_Py_Value("Pu", v.curve.pur, 3, units.Force_Per_Length_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    Py_Point_Values y = Weak_Rock_Printed_Deflections(v.curve);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) {
        // A curve without its straight line (ya = 0) starts the power curve at zero deflection, at y / yrm = 0.
        if (y[j] >= v.curve.ya && y[j] <= 0.0) Run_Message_File.Line(" ERROR 3   " + Format_Fixed(0.0, 0, 16));
        p[j] = Weak_Rock_Resistance(v.curve, y[j]);
    }
    Write_Py_Points(y, p, pm, ym, Labels);
    Write_End_Of_Line();
}

// The curve of one point of the points from `first_node` on; false after an error, which has been recorded.
bool Build_Curve(int layer, const Py_Point& point, int first_node, Curve_Values& v) {
    v.b = Pile_Width_At(point.x);
    v.qu = fn_c(point.depth);
    if (Run_Has_Error() || !Check_Strength(layer, v.qu)) return false;
    v.rqd = RQD_At_Depth(point.depth);
    if (Run_Has_Error()) return false;
    v.eir = Check_Weak_Rock_Elevations(layer, point.depth);
    if (Run_Has_Error()) return false;
    v.alpha_r = Weak_Rock_Alpha_R(v.rqd);
    // A zero strength is accepted at the top of the range only.
    if (point.index > first_node && v.qu < Zero_Strength) {
        Report_Weak_Rock_Zero_Strength();
        return false;
    }
    v.gamma = Average_Unit_Weight_To_Depth(point.depth);
    if (Run_Has_Error()) return false;
    Py_Curve_Context.Current_Average_Unit_Weight = v.gamma;
    v.k_rm = Krm_At_Depth(point.depth, layer);
    if (!Check_Krm(layer, point.depth, v.k_rm)) return false;
    v.xr = Weak_Rock_Depth_Below_Rock_Surface(layer, point.depth);
    v.kir = Weak_Rock_Kir(v.xr, v.b);
    const double pur = Weak_Rock_Ultimate_Resistance(v.alpha_r, v.qu, v.b, v.xr);
    const double yrm = v.k_rm * v.b;
    if (yrm <= 0.0) {
        Report_Weak_Rock_Yrm_Not_Positive(layer);
        return false;
    }
    const double mir = v.kir * v.eir;
    if (Weak_Rock_Ya_Ratio_Not_Positive(pur, mir)) Run_Message_File.Line(" ERROR 2 BEFORE EQN 11");
    v.curve = Make_Weak_Rock_Curve(pur, mir, yrm);
    return true;
}

}  // namespace

double Weak_Rock_Alpha_R(double rqd) { return 1.0 - rqd * Alpha_R_Per_Percent; }

// A pile without width has no depth of 3 b: the deep values hold (its curve is refused for yrm <= 0).
double Weak_Rock_Kir(double xr, double b) {
    if (b > 0.0 && xr <= 3.0 * b) return 100.0 + 400.0 * xr / (3.0 * b);
    return 500.0;
}

double Weak_Rock_Ultimate_Resistance(double alpha_r, double qu, double b, double xr) {
    if (b > 0.0 && xr <= 3.0 * b) return alpha_r * qu * b * (1.0 + 1.4 * xr / b);
    return 5.2 * alpha_r * qu * b;
}

bool Weak_Rock_Ya_Ratio_Not_Positive(double pur, double mir) {
    if (mir == 0.0) return pur < 0.0;
    return !(pur / mir > 0.0);
}

double Weak_Rock_Ya(double pur, double yrm, double mir) {
    // Without stiffness the line p = 0 never meets the power curve.
    if (mir == 0.0 && pur >= 0.0) return std::numeric_limits<double>::infinity();
    // A yrm of zero is refused before the curve is built; a ratio that is not positive has no power.
    if (yrm <= 0.0 || Weak_Rock_Ya_Ratio_Not_Positive(pur, mir)) return 0.0;
    return std::pow(pur / (2.0 * std::pow(yrm, 0.25) * mir), Ya_Exponent);
}

Weak_Rock_Curve Make_Weak_Rock_Curve(double pur, double mir, double yrm) {
    Weak_Rock_Curve curve;
    curve.pur = pur;
    curve.mir = mir;
    curve.yrm = yrm;
    curve.ya = Weak_Rock_Ya(pur, yrm, mir);
    return curve;
}

double Weak_Rock_Initial_Modulus(const Weak_Rock_Curve& curve) { return std::fmax(curve.mir, 0.0); }

double Weak_Rock_Resistance(const Weak_Rock_Curve& curve, double y) {
    if (y < curve.ya) return Weak_Rock_Initial_Modulus(curve) * y;
    // yrm > 0 for every curve that is built; a deflection of zero sits at the start of the power curve.
    const double ratio = curve.yrm > 0.0 ? std::fmax(y / curve.yrm, 0.0) : 0.0;
    return std::fmin(curve.pur, 0.5 * curve.pur * std::pow(ratio, 0.25));
}

double Weak_Rock_Secant_Modulus(const Weak_Rock_Curve& curve, double y, double pm, double ym) {
    if (y < curve.ya || y <= 0.0) return Weak_Rock_Initial_Modulus(curve);
    return pm * Weak_Rock_Resistance(curve, y) / y / ym;
}

Py_Point_Values Weak_Rock_Printed_Deflections(const Weak_Rock_Curve& curve) {
    constexpr double Steps[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    const double ya = std::isfinite(curve.ya) ? curve.ya : 0.0;
    const double reach = Power_Curve_Reach * curve.yrm;
    Py_Point_Values y{};
    y[1] = ya;
    for (std::size_t j = 0; j < std::size(Steps); ++j) y[j + 2] = ya + Steps[j] * (reach - ya);
    y[15] = reach;
    y[16] = 20.0 * curve.yrm;
    return y;
}

double Weak_Rock_Depth_Below_Rock_Surface(int layer, double depth) {
    const Soil_Layers_Record& layers = Soil_Layers;
    double xr = (depth + 1.0e-8) - layers.XLayerTop(layer);
    for (int j = layer - 1; j >= 1 && Is_Rock_Code(layers.i_SoilLayer_py_Type(j)); --j)
        xr += layers.XLayerBottom(j) - layers.XLayerTop(j);
    return xr;
}

double Check_Weak_Rock_Elevations(int layer, double depth) {
    const Soil_Layers_Record& layers = Soil_Layers;
    const double top = layers.XLayerTop(layer);
    const double thickness = layers.XLayerBottom(layer) - top;
    if (thickness == 0.0) {
        Report_Weak_Rock_Layer_Without_Thickness();
        return 0.0;
    }
    return layers.Layer_K_Top(layer) + (depth - top) * (layers.Layer_K_Bottom(layer) - layers.Layer_K_Top(layer)) /
                                           thickness;
}

void Py_Weak_Rock(int layer, Py_Mode mode, Node_Range nodes) {
    if (Solver_State.Number_Of_Cycles <= 0.0) Solver_State.Number_Of_Cycles = 1.0;
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        Curve_Values v;
        if (!Build_Curve(layer, point, nodes.first, v)) return;
        if (mode != Py_Mode::Compute) {
            Print_Curve(layer, point, v, pm, ym);
            continue;
        }
        Pile_Nodes.Es(i) = Weak_Rock_Secant_Modulus(v.curve, Relative_Deflection(i, ym), pm, ym);
        Set_Soil_Movement_Load(point);
    }
}
