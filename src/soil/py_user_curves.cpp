// User p-y curves: the curves given in the input at the top and the bottom of a layer, interpolated linearly
// by depth between them. One curve per point; sloping ground, batter and the layering correction do not enter.

#include "soil/py_user_curves.h"

#include "pile/node_depths.h"
#include "soil/py_helpers.h"
#include "soil/soil_properties.h"
#include "state/pile_nodes.h"
#include "state/run_control.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"

namespace {

constexpr double Smallest_Deflection = 1.0e-14;

const Py_Curve_Labels Labels = {"User-input p-y curve depth (in), no. p-y points on curve no. ",
                                "User-input p-y curve depth (m), no. p-y points on curve no. ", {}, {},
                                "user-input p-y curve"};

// A value of the layer's top curve and of its bottom curve, interpolated at depth x along the pile.
template <typename Value_Of_Curve>
double Between_Curves(int layer, double x, Value_Of_Curve value_of) {
    const int top = 2 * layer - 1, bottom = 2 * layer;
    double value = 0.0;
    bool inside = false;
    Interpolate_Between_Depths(x, User_Py_Curves.User_Py_Depth(top), User_Py_Curves.User_Py_Depth(bottom),
                               value_of(top), value_of(bottom), value, inside);
    return value;
}

void Print_Curve(int layer, const Py_Point& point, double b, double pm, double ym) {
    Write_Py_Title({"p-y Curve Computed by Interpolation Between User-input Curves"});
    Write_Py_Layer_Number(layer, 12);
    Write_Py_Curve_Depths(layer, point.depth, point.below_ground);
    Write_Py_Pile_Diameter("Pile diameter", b);
    Write_Py_Multipliers(pm, ym, 3);
    Write_Py_Line_7(point.index, Curve_Direction::Only, Labels);

    Py_Point_Values y = User_Py_Printed_Deflections(b);
    Extend_Py_Deflections(y, point.index);
    Py_Point_Values p{};
    for (std::size_t j = 0; j < y.size(); ++j) p[j] = User_Py_Resistance(layer, point.x, y[j]);
    Write_Py_Points(y, p, pm, ym, Labels);
}

void Set_Node_Modulus(int layer, const Py_Point& point, double pm, double ym) {
    const double y = Relative_Deflection(point.index, ym);
    double& es = Pile_Nodes.Es(point.index);
    // At rest the curves' initial slope holds, without the multipliers.
    if (y >= Smallest_Deflection) es = pm * User_Py_Resistance(layer, point.x, y) / (ym * y);
    else es = User_Py_Initial_Modulus(layer, point.x);
    Set_Soil_Movement_Load(point);
}

}  // namespace

double User_Py_P_At_Y(double y, int curve) {
    const User_Py_Curves_Record& curves = User_Py_Curves;
    const int n = curves.User_Py_Count(curve);
    if (n < 1) return 0.0;
    const double y1 = curves.User_Py_Y(1, curve);
    if (y == y1) return curves.User_Py_P(1, curve);
    if (y > curves.User_Py_Y(n, curve)) return curves.User_Py_P(n, curve);
    if (y < y1) return y1 > 0.0 ? curves.User_Py_P(1, curve) * y / y1 : curves.User_Py_P(1, curve);
    int i = n;
    for (int k = 2; k <= n - 1; ++k) {
        if (curves.User_Py_Y(k - 1, curve) < y && y <= curves.User_Py_Y(k, curve)) {
            i = k;
            break;
        }
    }
    // The reader refuses a curve whose deflections do not increase, so the segment has a length.
    const double y_before = curves.User_Py_Y(i - 1, curve);
    const double p_before = curves.User_Py_P(i - 1, curve);
    return p_before +
           (y - y_before) * (curves.User_Py_P(i, curve) - p_before) / (curves.User_Py_Y(i, curve) - y_before);
}

double User_Py_Initial_Slope(int curve) {
    const User_Py_Curves_Record& curves = User_Py_Curves;
    if (curves.User_Py_Count(curve) < 2) return 0.0;
    const double y2 = curves.User_Py_Y(2, curve);
    // A curve whose second point lies at y = 0 has no first segment to give a slope.
    if (!(y2 > 0.0)) return 0.0;
    return curves.User_Py_P(2, curve) / y2;
}

void Interpolate_Between_Depths(double x, double xt, double xb, double vt, double vb, double& value, bool& inside) {
    inside = !Depth_Above(x, xt) && !Depth_Below(x, xb);
    value = inside ? Linear_In_Depth(x, xt, xb, vt, vb) : 0.0;
}

double User_Py_Resistance(int layer, double x, double y) {
    return Between_Curves(layer, x, [y](int curve) { return User_Py_P_At_Y(y, curve); });
}

double User_Py_Initial_Modulus(int layer, double x) {
    return Between_Curves(layer, x, [](int curve) { return User_Py_Initial_Slope(curve); });
}

Py_Point_Values User_Py_Printed_Deflections(double b) {
    Py_Point_Values y{};
    y[1] = 0.0002 * b;
    for (int j = 3; j <= 14; ++j) y[static_cast<std::size_t>(j - 1)] = 0.00125 * (j - 2) * b;
    y[14] = 0.04 * b;
    y[15] = 0.075 * b;
    y[16] = 0.1 * b;
    return y;
}

void Py_User_Input_Interpolated(int layer, Py_Mode mode, Node_Range nodes) {
    // One curve per point, whatever the directions of the printed curves.
    for (int i = nodes.first; !nodes.Empty() && i <= nodes.last; ++i) {
        const Py_Point point = Py_Point_At(i, mode);
        const double b = Pile_Width_At(point.x);
        const double pm = P_Multiplier_At_Depth(point.depth);
        if (Run_Has_Error()) return;
        const double ym = Y_Multiplier_At_Depth(point.depth);
        if (Run_Has_Error()) return;
        if (mode != Py_Mode::Compute) Print_Curve(layer, point, b, pm, ym);
        else Set_Node_Modulus(layer, point, pm, ym);
    }
}
