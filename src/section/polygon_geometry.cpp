#include "section/polygon_geometry.h"

#include <cmath>

#include "base/pi_value.h"
#include "state/slice_model.h"

namespace {

void Append(Point_List& q, double x, double y) {
    ++q.Count;
    q.X(q.Count) = x;
    q.Y(q.Count) = y;
}

// One edge step of the clipping of the polygon against the half-plane y <= c into q: every edge adds at most two
// vertices.
void Clip_Polygon_Edge(const Point_List& p, int a, int b, double c, Point_List& q) {
    const bool a_inside = p.Y(a) <= c;
    const bool b_inside = p.Y(b) <= c;
    auto crossing_x = [&] {
        if (p.X(b) == p.X(a)) return p.X(a);  // an edge parallel to the y axis
        const double slope = (p.Y(b) - p.Y(a)) / (p.X(b) - p.X(a));
        return p.X(a) + (c - p.Y(a)) / slope;
    };
    if (a_inside && b_inside) {
        if (q.Count == 0) Append(q, p.X(a), p.Y(a));
        Append(q, p.X(b), p.Y(b));
    } else if (a_inside) {
        if (q.Count == 0) Append(q, p.X(a), p.Y(a));
        Append(q, crossing_x(), c);
    } else if (b_inside) {
        Append(q, crossing_x(), c);
        Append(q, p.X(b), p.Y(b));
    }
}

// Vertices closer than 1e-4 length units are one vertex.
void Merge_Coincident_Vertices(Point_List& q) {
    int i = 1;
    while (i < q.Count) {
        int j = i + 1;
        while (j <= q.Count) {
            const double dx = q.X(i) - q.X(j);
            const double dy = q.Y(i) - q.Y(j);
            if (dx * dx + dy * dy < 1e-8) {
                for (int k = j; k < q.Count; ++k) {
                    q.X(k) = q.X(k + 1);
                    q.Y(k) = q.Y(k + 1);
                }
                --q.Count;
                if (i != 1) --i;
            }
            ++j;
        }
        ++i;
    }
}

// The vertices of an outline from its coordinate lists.
template <int N>
void Fill_Outline(Point_List& outline, const double (&x)[N], const double (&y)[N]) {
    for (int k = 1; k <= N; ++k) {
        outline.X(k) = x[k - 1];
        outline.Y(k) = y[k - 1];
    }
    outline.Count = N;
}

}  // namespace

void Set_Rotation(Table2<double, 2, 2>& rotation, double angle) {
    rotation(1, 1) = std::cos(angle);
    rotation(2, 1) = std::sin(angle);
    rotation(1, 2) = -std::sin(angle);
    rotation(2, 2) = std::cos(angle);
}

bool Outline_Fits(int n) { return n <= Max_Outline_Vertices; }

bool Rotate_Polygon(const Point_List& source, Point_List& target, const Table2<double, 2, 2>& rotation) {
    const bool fits = Outline_Fits(source.Count);
    target.Count = fits ? source.Count : 0;
    Rotate_Points(source.X, source.Y, target.X, target.Y, target.Count, rotation);
    return fits;
}

void Polygon_Y_Range(const Point_List& polygon, double& y_min, double& y_max) {
    y_min = polygon.Y(1);
    y_max = polygon.Y(1);
    for (int k = 2; k <= polygon.Count; ++k) {
        if (polygon.Y(k) < y_min) y_min = polygon.Y(k);
        if (polygon.Y(k) > y_max) y_max = polygon.Y(k);
    }
}

double Polygon_Area(const Point_List& polygon) {
    const int n = polygon.Count;
    if (n < 3) return 0.0;
    double twice_area = polygon.X(n) * polygon.Y(1) - polygon.X(1) * polygon.Y(n);
    for (int k = 1; k < n; ++k) twice_area += polygon.X(k) * polygon.Y(k + 1) - polygon.X(k + 1) * polygon.Y(k);
    return 0.5 * twice_area;
}

double Polygon_Area_Below(const Point_List& polygon, double c) {
    const int n = polygon.Count;
    if (n < 1 || !Outline_Fits(n)) return 0.0;
    Point_List q;
    for (int k = 1; k < n; ++k) Clip_Polygon_Edge(polygon, k, k + 1, c, q);
    Clip_Polygon_Edge(polygon, n, 1, c, q);
    if (q.Count > 0 && q.X(q.Count) == q.X(1) && q.Y(q.Count) == q.Y(1)) --q.Count;
    Merge_Coincident_Vertices(q);
    return Polygon_Area(q);
}

double Polygon_Area_Between(const Point_List& polygon, double lower, double upper) {
    const double below_upper = Polygon_Area_Below(polygon, upper);
    return below_upper - Polygon_Area_Below(polygon, lower);
}

double Safe_Arccos(double a) {
    if (a > 1.0) a = 1.0;
    if (a < -1.0) a = -1.0;
    if (std::abs(a) < 1e-12) return Pi_Value * 0.5;
    const double angle = std::atan(std::sqrt(std::abs(1.0 - a * a)) / a);
    return a > 0.0 ? angle : angle + Pi_Value;
}

double Circular_Segment_Area(double d, double h) {
    if (d <= 0.0) return 0.0;  // a circle of no diameter has no area
    const double b = 1.0 - h / (d / 2.0);
    const double alpha = Safe_Arccos(b);
    return d * d * 0.125 * (2.0 * alpha - std::sin(2.0 * alpha));
}

int fn_FindSliceY(double y) {
    const int n = Slice_Model.Number_Of_Slices;
    if (y > Slice_Model.SliceY(1)) return 1;
    for (int k = 1; k <= n; ++k)
        if (Slice_Model.SliceY(k) >= y && y > Slice_Model.SliceY(k + 1)) return k;
    return n;
}

void Build_Rectangle_Outline(Point_List& outline, double b, double d) {
    Fill_Outline(outline, {-b / 2, b / 2, b / 2, -b / 2}, {-d / 2, -d / 2, d / 2, d / 2});
}

void Build_Octagon_Outline(Point_List& outline, double w, double a) {
    const double h = w / 2.0;
    Fill_Outline(outline, {a, h, h, a, -a, -h, -h, -a}, {-h, -a, a, h, h, a, -a, -h});
}

void Build_H_Outline(Point_List& outline, double d, double b, double tf, double w) {
    Fill_Outline(outline, {-b, b, b, w, w, b, b, -b, -b, -w, -w, -b},
                 {-d, -d, -d + tf, -d + tf, d - tf, d - tf, d, d, d - tf, d - tf, -d + tf, -d + tf});
}

void Build_Quarter_Turned_H_Outline(Point_List& outline, double d, double b, double tf, double w) {
    Fill_Outline(outline, {-d, -d + tf, -d + tf, d - tf, d - tf, d, d, d - tf, d - tf, -d + tf, -d + tf, -d},
                 {-b, -b, -w, -w, -b, -b, b, b, w, w, b, b});
}
