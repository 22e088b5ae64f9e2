#include "engine/section_properties_at_depth.h"

#include "state/current_section_properties.h"
#include "state/section_end_points.h"

namespace {

void Take_End_Point(int j) {
    const Section_End_Points_Record& p = Section_End_Points;
    Current_Section_Properties.Current_Width = p.End_Point_Width(j);
    Current_Section_Properties.Current_Inertia = p.End_Point_Inertia(j);
    Current_Section_Properties.Current_Area = p.End_Point_Area(j);
    Current_Section_Properties.Current_Second_Dimension = p.End_Point_Second_Dimension(j);
    Current_Section_Properties.Current_EI = p.End_Point_Modulus(j) * p.End_Point_Inertia(j);
}

}  // namespace

void Section_Properties_At_Depth(double x) {
    const Section_End_Points_Record& p = Section_End_Points;
    const int n = p.Number_Of_Section_End_Points;
    if (n < 1) {
        Current_Section_Properties = Current_Section_Properties_Record{};
        return;
    }
    int i = 2;
    while (i <= n && p.End_Point_Depth(i) < x) ++i;
    if (i > n || x == p.End_Point_Depth(n)) {
        Take_End_Point(n);
        return;
    }
    if (x == p.End_Point_Depth(i)) {
        Take_End_Point(i);
        return;
    }
    // Linear between the two end points; a zero-length interval takes the lower point.
    const double length = p.End_Point_Depth(i) - p.End_Point_Depth(i - 1);
    const double t = length > 0.0 ? (x - p.End_Point_Depth(i - 1)) / length : 1.0;
    auto between = [t](double top, double bottom) { return top + t * (bottom - top); };
    Current_Section_Properties.Current_Width = between(p.End_Point_Width(i - 1), p.End_Point_Width(i));
    Current_Section_Properties.Current_Second_Dimension =
        between(p.End_Point_Second_Dimension(i - 1), p.End_Point_Second_Dimension(i));
    Current_Section_Properties.Current_Area = between(p.End_Point_Area(i - 1), p.End_Point_Area(i));
    Current_Section_Properties.Current_Inertia = between(p.End_Point_Inertia(i - 1), p.End_Point_Inertia(i));
    Current_Section_Properties.Current_EI = between(p.End_Point_Modulus(i - 1) * p.End_Point_Inertia(i - 1),
                                                    p.End_Point_Modulus(i) * p.End_Point_Inertia(i));
    // The refinement of elastic sections by their shape follows with the pile discretisation.
}
