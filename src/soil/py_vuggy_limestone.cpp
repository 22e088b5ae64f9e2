// Vuggy limestone p-y curves after the published strong-rock criterion for vuggy limestone (Reese and Nyman,
// 1978): two straight lines up to the resistance b su, with a residual resistance beyond.

#include "soil/py_vuggy_limestone.h"

#include <cmath>

#include "output/messages.h"
#include "pile/node_depths.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/soil_layers.h"
#include "state/solver_state.h"

namespace {

constexpr double Small_Deflection = 1.0e-14;  // below it the secant is the first line's slope

// The strengths su of the field tests behind the criterion: 500 to 2500 psi, 3447.38 to 17236.89 kPa.
constexpr double Low_Strength_US = 500.0, High_Strength_US = 2500.0;
constexpr double Low_Strength_SI = 3447.38, High_Strength_SI = 17236.89;

const Py_Curve_Labels Labels = {"Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                                "Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                                "vuggy limestone rock"};

// Warning -308 for a strength outside the tested range, strictly below the top of the layer.
void Warn_Strength(int layer, double depth, double su) {
    if (!Depth_Below(depth, Soil_Layers.XLayerTop(layer))) return;
    const int units = Program_Options.IUNITS;
    const bool outside = (units == Units_Code_USCS && (su < Low_Strength_US || su > High_Strength_US)) ||
                         (units == Units_Code_SI && (su < Low_Strength_SI || su > High_Strength_SI));
    if (outside) Record_Warning(-308);
}

void Print_Curve(int layer, const Py_Point& point, const Vuggy_Limestone_Curve& curve, double pm, double ym) {
    Write_Py_Title({"p-y Curve for Vuggy Limestone (Strong Rock) Criteria"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", curve.b);
    Write_Py_Value("Uniaxial compressive strength", 2.0 * curve.su, 3, Report_Unit_Labels.Stress_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    Py_Point_Values y = Vuggy_Limestone_Printed_Deflections(curve);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Vuggy_Limestone_Resistance(curve, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
}

}  // namespace

Vuggy_Limestone_Curve Make_Vuggy_Limestone_Curve(double qu, double b, double gamma, double z) {
    Vuggy_Limestone_Curve curve;
    curve.su = qu / 2.0;
    curve.b = b;
    curve.y1 = 0.0004 * b;
    curve.ki = 2000.0 * curve.su;
    // The second line rises by 0.2 b su at slope 100 su: 0.002 b for any strength, also a zero one.
    const double rise = curve.su != 0.0 ? (b * curve.su - 0.8 * b * curve.su) / (100.0 * curve.su) : 0.002 * b;
    curve.y2 = curve.y1 + rise;
    curve.residual = 0.5 * gamma * b * z;
    return curve;
}

double Vuggy_Limestone_Resistance(const Vuggy_Limestone_Curve& curve, double y) {
    if (y < curve.y1) return curve.ki * y;
    if (y <= curve.y2) return 0.8 * curve.b * curve.su + 100.0 * curve.su * (y - curve.y1);
    return curve.residual;
}

double Vuggy_Limestone_Secant_Modulus(const Vuggy_Limestone_Curve& curve, double y, double pm, double ym) {
    if (y < Small_Deflection) return curve.ki / ym;
    return pm * Vuggy_Limestone_Resistance(curve, y) / y / ym;
}

Py_Point_Values Vuggy_Limestone_Printed_Deflections(const Vuggy_Limestone_Curve& curve) {
    Py_Point_Values y{};
    for (std::size_t j = 1; j < y.size(); ++j)
        y[j] = curve.y1 + static_cast<double>(j - 1) * (curve.y2 - curve.y1) / 15.0;
    return y;
}

void Py_Vuggy_Limestone(int layer, Py_Mode mode, Node_Range nodes) {
    Py_Curve_Context_Record& context = Py_Curve_Context;
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        const double b = Pile_Width_At(point.x);
        const double qu = fn_c(point.depth);
        if (Run_Has_Error()) return;
        context.Current_Cohesion = qu / 2.0;
        const double gamma = Average_Unit_Weight_To_Depth(point.depth);
        if (Run_Has_Error()) return;
        context.Current_Average_Unit_Weight = gamma;
        Warn_Strength(layer, point.depth, qu / 2.0);
        const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(qu, b, gamma, point.below_ground);
        if (mode != Py_Mode::Compute) {
            Print_Curve(layer, point, curve, pm, ym);
            continue;
        }
        // The criterion knows no soil movement: the deflection is the pile's own.
        Pile_Nodes.Es(i) = Vuggy_Limestone_Secant_Modulus(curve, std::fabs(Pile_Nodes.Y(i)) / ym, pm, ym);
    }
}
