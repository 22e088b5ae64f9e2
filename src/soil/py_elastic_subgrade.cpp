// Elastic subgrade p-y curves: the straight line p = Esg b y of an elastic subgrade modulus Esg given at the
// top and bottom of the layer. One curve per point, at the true depth (no layering correction).

#include "soil/py_elastic_subgrade.h"

#include "soil/py_helpers.h"
#include "soil/py_models.h"
#include "soil/py_report.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/solver_state.h"

namespace {

const Py_Curve_Labels Labels = {"elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                                "elastic subgrade p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                                "elastic subgrade"};

void Print_Curve(int layer, const Py_Point& point, double b, double modulus, double pm, double ym) {
    const Report_Unit_Labels_Record& units = Report_Unit_Labels;
    Write_Py_Title({"p-y Curve for Elastic Subgrade"});
    Write_Py_Layer_Number(layer, 10);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Value("Pile diameter", b, 3, units.Length_Unit);
    Write_Py_Value("Elastic subgrade modulus", modulus, 3, units.Subgrade_Modulus_Unit);
    Write_Py_Multipliers(pm, ym, 5);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    const double step = 0.0125 * b;
    Py_Point_Values y{};
    for (std::size_t j = 0; j < y.size(); ++j) y[j] = static_cast<double>(j) * step;
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = Elastic_Subgrade_Resistance(modulus, b, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
}

}  // namespace

double Elastic_Subgrade_Resistance(double modulus, double b, double y) { return modulus * b * y; }

void Py_Elastic_Subgrade(int layer, Py_Mode mode, Node_Range nodes) {
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double b = Pile_Width_At(point.x);
        const double pm = P_Multiplier_At_Depth(point.depth);
        const double ym = Y_Multiplier_At_Depth(point.depth);
        const double modulus =
            Layer_Profile_Value(Soil_Property_Profile.Elastic_Subgrade_Modulus, layer, point.depth);
        if (mode != Py_Mode::Compute) {
            Print_Curve(layer, point, b, modulus, pm, ym);
            continue;
        }
        // The line's secant modulus does not depend on the deflection.
        Pile_Nodes.Es(i) = pm * Elastic_Subgrade_Resistance(modulus, b, 1.0) / ym;
        Set_Soil_Movement_Load(point);
    }
}
