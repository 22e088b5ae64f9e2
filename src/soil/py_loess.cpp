// Loess p-y curves from the cone tip resistance and the number of load cycles, after the published Kansas
// loess criterion. One curve per point, at the true depth (no layering correction).

#include "soil/py_loess.h"

#include <cmath>
#include <string>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/py_curve_context.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

// Input Data Error 70: the number of load cycles of a loess layer lies beyond the criterion's range.
void Report_Loess_Too_Many_Cycles(int layer, double cycles) {
    Record_Input_Error(
        70,
        {"",
         "Problem: Soil layer " + std::to_string(layer) +
             " is a loess and the input value for the number of cycles of loading = " +
             Format_Fixed(cycles, 12, 1, Report_File.Mark()),
         "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of "
         "loading. ",
         "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to "
         "10.",
         ""},
        {.blank_lines = 1, .files = Error_Files::Report});
}

constexpr double Largest_Cycle_Count = 10.1;  // the criterion was developed for 1 to 10 cycles
constexpr double Reference_Deflection_US = 0.117;    // in
constexpr double Reference_Deflection_SI = 0.0029718;  // m
constexpr Py_Curve_Labels Labels = {"Loess p-y curve depth (in), no. p-y points on curve no. ",
                                    "Loess p-y curve depth (m), no. p-y points on curve no. ", {}, {}, "Loess"};

// A count below 1 (or not a number) counts as one cycle, so the cyclic reduction never exceeds the static
// resistance.
double Effective_Cycles(double cycles) { return cycles >= 1.0 ? cycles : 1.0; }

void Print_Curve(int layer, const Py_Point& point, double b, double qc, double adjusted_qc, const Loess_Curve& curve,
                 double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    Write_Py_Title({"p-y Curve for Loess"});
    Write_Py_Layer_Number(layer, 10);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", b);
    if (point.x >= 2.0 * b) Write_Py_Value("Cone tip resistance", qc, 3, units.Stress_Unit);
    else Write_Py_Value("Depth Adj. Cone tip resistance", adjusted_qc, 3, units.Stress_Unit);
    Write_Py_Value("Initial Modulus, Ei", curve.initial_modulus, 3, units.Stress_Unit);
    Write_Py_Value("p_u0", 0.409 * adjusted_qc, 3, units.Stress_Unit);
    Write_Py_Value("p_u", curve.ultimate, 3, units.Force_Per_Length_Unit);
    Write_Py_Cycles("Number of Cycles of Loading", Effective_Cycles(Solver_State.Number_Of_Cycles));
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    constexpr double Ratios[Py_Printed_Points] = {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0,
                                                  6.0, 8.0,  12.0, 16.0, 23.0, 30.0, 40.0, 50.0};
    Py_Point_Values y{};
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = Ratios[j] * curve.reference_deflection;
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Loess_Resistance(curve, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
}

}  // namespace

double Loess_Adjusted_Cone_Resistance(double qc, double x, double b) {
    if (x < 2.0 * b) return qc * (x / (2.0 * b) + 0.5);
    return qc;
}

Loess_Curve Make_Loess_Curve(double adjusted_qc, double b, double cycles, double reference_deflection) {
    Loess_Curve curve;
    curve.reference_deflection = reference_deflection;
    curve.ultimate = b * 0.409 * adjusted_qc / (1.0 + 0.24 * std::log(Effective_Cycles(cycles)));
    curve.initial_modulus = curve.ultimate / reference_deflection;
    return curve;
}

double Loess_Resistance(const Loess_Curve& curve, double y) {
    const double ratio = y / curve.reference_deflection;
    return curve.initial_modulus * y / (1.0 + ratio * (1.0 + 0.1 * std::exp(-ratio)));
}

double Loess_Secant_Modulus(const Loess_Curve& curve, double y) {
    if (y == 0.0) return curve.initial_modulus;
    return Loess_Resistance(curve, y) / y;
}

void Py_Loess(int layer, Py_Mode mode, Node_Range nodes) {
    const double cycles = Solver_State.Number_Of_Cycles;
    if (std::fabs(cycles) > Largest_Cycle_Count) {
        Report_Loess_Too_Many_Cycles(layer, cycles);
        return;
    }
    const double reference =
        US_Customary_Run() ? Reference_Deflection_US : Reference_Deflection_SI;
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double b = Pile_Width_At(point.x);
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        const double qc = Layer_Profile_Value(Soil_Property_Profile.Cone_Tip_Resistance, layer, point.depth);
        Py_Curve_Context.Current_Cone_Resistance = qc;
        Py_Curve_Context.Current_Top_Point = 2 * layer - 1;
        Py_Curve_Context.Current_Bottom_Point = 2 * layer;
        const double adjusted_qc = Loess_Adjusted_Cone_Resistance(qc, point.x, b);
        const Loess_Curve curve = Make_Loess_Curve(adjusted_qc, b, cycles, reference);
        if (mode != Py_Mode::Compute) Print_Curve(layer, point, b, qc, adjusted_qc, curve, pm, ym);
        else Pile_Nodes.Es(i) = pm / ym * Loess_Secant_Modulus(curve, Relative_Deflection(i, ym));
    }
}
