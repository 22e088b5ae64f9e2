#include "pile/section_properties_at_depth.h"

#include <algorithm>
#include <cmath>

#include "base/pi_value.h"
#include "pile/node_depths.h"
#include "state/current_section_properties.h"
#include "state/pile_sections.h"
#include "state/section_end_points.h"

namespace {

// Stored top and bottom values that match the solid shape's formulas within this margin describe that shape.
constexpr double Shape_Match_Margin = 1e-6;

Section_Properties End_Point_Properties(int j) {
    const Section_End_Points_Record& p = Section_End_Points;
    Section_Properties c;
    c.Current_Width = p.End_Point_Width(j);
    c.Current_Inertia = p.End_Point_Inertia(j);
    c.Current_Area = p.End_Point_Area(j);
    c.Current_Second_Dimension = p.End_Point_Second_Dimension(j);
    c.Current_EI = p.End_Point_Modulus(j) * p.End_Point_Inertia(j);
    return c;
}

// A straight line along the section between its top and bottom end points.
struct Depth_Line {
    double slope = 0.0;
    double intercept = 0.0;
    double At(double x) const { return slope * x + intercept; }
    bool Level() const { return slope == 0.0; }
};

// The interval of the section that holds the depth: its end-point depths and the depth itself.
struct Section_Interval {
    double top = 0.0;
    double bottom = 0.0;
    double x = 0.0;
    int top_point = 0;  // end point i - 1
    Depth_Line Line(double top_value, double bottom_value) const {
        Depth_Line line;
        Line_Through_Two_Points(top, bottom, top_value, bottom_value, line.slope, line.intercept);
        return line;
    }
    double Between(double top_value, double bottom_value) const { return Line(top_value, bottom_value).At(x); }
};

bool Near(double a, double b) { return std::fabs(a - b) <= Shape_Match_Margin; }

double Rectangle_Inertia(double b, double d) { return b * d * d * d / 12.0; }
double Circle_Inertia(double d) { return Pi_Value * d * d * d * d / 64.0; }
double Pipe_Area(double d, double wall) { return Circle_Area(d) - Circle_Area(d - 2.0 * wall); }
double Pipe_Inertia(double d, double wall) { return Circle_Inertia(d) - Circle_Inertia(d - 2.0 * wall); }

// True when the stored area and inertia at both ends are those of the shape of the stored width and second
// dimension.
template <typename Area, typename Inertia>
bool Ends_Match_Shape(const Pile_Section& s, Area area, Inertia inertia) {
    return Near(s.Area_Top, area(s.Width_Top, s.Second_Dimension_Top)) &&
           Near(s.Inertia_Top, inertia(s.Width_Top, s.Second_Dimension_Top)) &&
           Near(s.Area_Bottom, area(s.Width_Bottom, s.Second_Dimension_Bottom)) &&
           Near(s.Inertia_Bottom, inertia(s.Width_Bottom, s.Second_Dimension_Bottom));
}

// Width, area and inertia of the end point at the top of the interval; the bending stiffness with the
// section's modulus.
void Take_Top_Point_Section(const Section_Interval& span, double modulus, Section_Properties& c) {
    const Section_End_Points_Record& p = Section_End_Points;
    c.Current_Area = p.End_Point_Area(span.top_point);
    c.Current_Inertia = p.End_Point_Inertia(span.top_point);
    c.Current_EI = modulus * c.Current_Inertia;
}

void Refine_Rectangle(const Pile_Section& s, const Section_Interval& span, Section_Properties& c) {
    const double e = s.Elastic_Modulus;
    const Depth_Line stiffness = span.Line(e * s.Inertia_Top, e * s.Inertia_Bottom);
    const Depth_Line width = span.Line(s.Width_Top, s.Width_Bottom);
    const Depth_Line depth = span.Line(s.Second_Dimension_Top, s.Second_Dimension_Bottom);
    if (stiffness.Level() && width.Level() && depth.Level()) {
        c.Current_Width = Section_End_Points.End_Point_Width(span.top_point);
        Take_Top_Point_Section(span, e, c);
        return;
    }
    const double b = width.At(span.x);
    const double d = depth.At(span.x);
    c.Current_Width = b;
    c.Current_Second_Dimension = d;
    if (Ends_Match_Shape(s, [](double w, double h) { return w * h; }, Rectangle_Inertia)) {
        c.Current_Area = b * d;
        c.Current_Inertia = Rectangle_Inertia(b, d);
    } else if (b <= 0.0) {
        c.Current_Area = 0.0;
        c.Current_Inertia = 0.0;
    } else {
        // A rectangle of the current width whose depths match the stored area and inertia at the ends.
        c.Current_Area = b * span.Between(s.Area_Top / b, s.Area_Bottom / b);
        const double equivalent_depth =
            span.Between(std::cbrt(12.0 * s.Inertia_Top / b), std::cbrt(12.0 * s.Inertia_Bottom / b));
        c.Current_Inertia = Rectangle_Inertia(b, equivalent_depth);
    }
    c.Current_EI = e * c.Current_Inertia;
}

void Refine_Circle(const Pile_Section& s, const Section_Interval& span, Section_Properties& c) {
    const double e = s.Elastic_Modulus;
    const Depth_Line stiffness = span.Line(e * s.Inertia_Top, e * s.Inertia_Bottom);
    const Depth_Line diameter = span.Line(s.Width_Top, s.Width_Bottom);
    if (stiffness.Level() && diameter.Level()) {
        c.Current_Width = s.Width_Top;
        Take_Top_Point_Section(span, e, c);
        return;
    }
    const double d = diameter.At(span.x);
    c.Current_Width = d;
    if (Ends_Match_Shape(s, [](double d, double) { return Circle_Area(d); },
                         [](double d, double) { return Circle_Inertia(d); })) {
        c.Current_Area = Circle_Area(d);
        c.Current_Inertia = Circle_Inertia(d);
    } else {
        // Circles whose diameters match the stored area and inertia at the ends.
        c.Current_Area = Circle_Area(
            span.Between(std::sqrt(4.0 * s.Area_Top / Pi_Value), std::sqrt(4.0 * s.Area_Bottom / Pi_Value)));
        c.Current_Inertia = Circle_Inertia(span.Between(std::pow(64.0 * s.Inertia_Top / Pi_Value, 0.25),
                                                        std::pow(64.0 * s.Inertia_Bottom / Pi_Value, 0.25)));
    }
    c.Current_EI = e * c.Current_Inertia;
}

// The outside diameter D of a pipe of wall ratio r = wall / D whose area (power 2: A = pi/4 D^2 (1 - q^2)) or
// inertia (power 4: I = pi/64 D^4 (1 - q^4)) is `property`, with q = 1 - 2 r. A pipe without wall has none: 0.
double Equivalent_Pipe_Diameter(double property, double wall_ratio, int power) {
    const double q = 1.0 - 2.0 * wall_ratio;
    const double hollow = 1.0 - std::pow(q, power);
    if (hollow <= 0.0) return 0.0;
    const double factor = power == 2 ? 4.0 / Pi_Value : 64.0 / Pi_Value;
    return std::pow(factor * property / hollow, 1.0 / power);
}

double Wall_Ratio(double diameter, double wall) { return diameter > 0.0 ? wall / diameter : 0.0; }

void Refine_Pipe(const Pile_Section& s, const Section_Interval& span, Section_Properties& c) {
    const double e = s.Elastic_Modulus;
    const Depth_Line stiffness = span.Line(e * s.Inertia_Top, e * s.Inertia_Bottom);
    const Depth_Line diameter = span.Line(s.Width_Top, s.Width_Bottom);
    const Depth_Line wall = span.Line(s.Second_Dimension_Top, s.Second_Dimension_Bottom);
    if (stiffness.Level() && diameter.Level() && wall.Level()) {
        c.Current_Width = s.Width_Top;
        Take_Top_Point_Section(span, e, c);
        return;
    }
    const double d = diameter.At(span.x);
    c.Current_Width = d;
    if (Ends_Match_Shape(s, Pipe_Area, Pipe_Inertia)) {
        const double w = wall.At(span.x);
        c.Current_Area = Pipe_Area(d, w);
        c.Current_Inertia = Pipe_Inertia(d, w);
    } else {
        // Pipes of the interpolated wall ratio whose diameters match the stored area and inertia at the ends.
        const double r_top = Wall_Ratio(s.Width_Top, s.Second_Dimension_Top);
        const double r_bottom = Wall_Ratio(s.Width_Bottom, s.Second_Dimension_Bottom);
        const double r = span.Between(r_top, r_bottom);
        const double d_area = span.Between(Equivalent_Pipe_Diameter(s.Area_Top, r_top, 2),
                                           Equivalent_Pipe_Diameter(s.Area_Bottom, r_bottom, 2));
        const double d_inertia = span.Between(Equivalent_Pipe_Diameter(s.Inertia_Top, r_top, 4),
                                              Equivalent_Pipe_Diameter(s.Inertia_Bottom, r_bottom, 4));
        c.Current_Area = Pipe_Area(d_area, r * d_area);
        c.Current_Inertia = Pipe_Inertia(d_inertia, r * d_inertia);
    }
    c.Current_EI = e * c.Current_Inertia;
}

void Take_H_Section(const Pile_Section& s, double width, Section_Properties& c) {
    c.Current_Width = width;
    c.Current_Area = s.Area_Top;
    c.Current_Inertia = s.Inertia_Top;
    c.Current_EI = s.Elastic_Modulus * s.Inertia_Top;
}

void Refine_Embedded_Pole(const Pile_Section& s, const Section_Interval& span, Section_Properties& c) {
    const double e = s.Elastic_Modulus;
    c.Current_Second_Dimension = s.Width_Top;
    c.Current_Width = s.Section_Diameter;
    const Depth_Line stiffness = span.Line(e * s.Inertia_Top, e * s.Inertia_Bottom);
    const Depth_Line pole = span.Line(s.Width_Top, s.Width_Bottom);
    if (stiffness.Level() && pole.Level()) Take_Top_Point_Section(span, e, c);
    else c.Current_EI = e * c.Current_Inertia;
}

// Elastic sections (types 11 and 12) know their cross-sectional shape: the properties between the end points
// follow the shape rather than a straight line.
void Refine_Elastic_Section(const Pile_Section& s, const Section_Interval& span, Section_Properties& c) {
    switch (s.Elastic_Shape_Code) {
        case Elastic_Shape_Rectangular: Refine_Rectangle(s, span, c); break;
        case Elastic_Shape_Circular_Pile: Refine_Circle(s, span, c); break;
        case Elastic_Shape_Circular_Pipe: Refine_Pipe(s, span, c); break;
        case Elastic_Shape_H_Strong_Axis: Take_H_Section(s, s.Width_Top, c); break;
        case Elastic_Shape_H_Weak_Axis: Take_H_Section(s, s.Second_Dimension_Top, c); break;
        case Elastic_Shape_Embedded_Pole: Refine_Embedded_Pole(s, span, c); break;
        default: break;
    }
}

// The properties at depth x from the end points and, between those of an elastic section, from its shape.
Section_Properties Properties_At_Depth(double x) {
    const Section_End_Points_Record& p = Section_End_Points;
    const int n = p.Number_Of_Section_End_Points;
    if (n < 1) return {};
    int i = 2;
    while (i <= n && Depth_Above(p.End_Point_Depth(i), x)) ++i;
    if (i > n || Same_Depth(x, p.End_Point_Depth(n))) return End_Point_Properties(n);
    if (Same_Depth(x, p.End_Point_Depth(i))) return End_Point_Properties(i);
    // Linear between the two end points; a zero-length interval takes the lower point.
    const double length = p.End_Point_Depth(i) - p.End_Point_Depth(i - 1);
    const double t = length > 0.0 ? (x - p.End_Point_Depth(i - 1)) / length : 1.0;
    auto between = [t](double top, double bottom) { return top + t * (bottom - top); };
    Section_Properties c;
    c.Current_Width = between(p.End_Point_Width(i - 1), p.End_Point_Width(i));
    c.Current_Second_Dimension = between(p.End_Point_Second_Dimension(i - 1), p.End_Point_Second_Dimension(i));
    c.Current_Area = between(p.End_Point_Area(i - 1), p.End_Point_Area(i));
    c.Current_Inertia = between(p.End_Point_Inertia(i - 1), p.End_Point_Inertia(i));
    c.Current_EI = between(p.End_Point_Modulus(i - 1) * p.End_Point_Inertia(i - 1),
                           p.End_Point_Modulus(i) * p.End_Point_Inertia(i));

    const int section = i / 2;
    if (section < 1 || section > Pile_Sections.Number_Of_Sections) return c;
    const Pile_Section& s = Pile_Sections.Section(section);
    if (s.Section_Type != Section_Type_Elastic && s.Section_Type != Section_Type_Elastic_With_Moment_Capacity) return c;
    Refine_Elastic_Section(s, {p.End_Point_Depth(i - 1), p.End_Point_Depth(i), x, i - 1}, c);
    return c;
}

}  // namespace

void Line_Through_Two_Points(double x1, double x2, double y1, double y2, double& slope, double& intercept) {
    if (y1 == y2 || x1 == x2) {
        slope = 0.0;
        intercept = y2;
        return;
    }
    slope = (y2 - y1) / (x2 - x1);
    intercept = y2 - slope * x2;
}

int Section_At_Depth(double x) {
    const int sections = Pile_Sections.Number_Of_Sections;
    for (int s = 1; s <= sections && 2 * s <= Section_End_Points.Number_Of_Section_End_Points; ++s)
        if (!Depth_Below(x, Section_End_Points.End_Point_Depth(2 * s))) return s;
    return std::max(sections, 1);
}

Section_Properties Section_Properties_At_Depth(double x) {
    Current_Section_Properties = Properties_At_Depth(x);
    return Current_Section_Properties;
}
