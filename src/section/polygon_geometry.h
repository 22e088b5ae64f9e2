#pragma once
// Plane geometry of the sliced cross-section: rotation of points by the loading angle, the vertical extent of an
// outline, the area of the part of a polygon below a level or between two levels, the area of the cap of a
// circle, and the slice that holds a level. Coordinates as in Slice_Model: x along the bending axis, y across it,
// positive towards the compression edge; any consistent length unit. A polygon is a Point_List whose Count
// vertices run counter-clockwise for a positive area. Nothing here writes to any output.

#include "base/point_list.h"
#include "base/table.h"

// Vertices an outline may have: clipping one at a level gives at most twice as many, within a Point_List.
constexpr int Max_Outline_Vertices = 100;

// Rotation of the loading angle a (radians): (1,1) = cos a, (2,1) = sin a, (1,2) = -sin a, (2,2) = cos a.
void Set_Rotation(Table2<double, 2, 2>& rotation, double angle);

// Points 1..n of (x, y) rotated counter-clockwise into (xr, yr); every other entry of the targets is set to 0.
// n of 0 or less only clears the targets.
template <int Size>
void Rotate_Points(const Table<double, Size>& x, const Table<double, Size>& y, Table<double, Size>& xr,
                   Table<double, Size>& yr, int n, const Table2<double, 2, 2>& rotation) {
    xr.Fill(0.0);
    yr.Fill(0.0);
    for (int k = 1; k <= n; ++k) {
        xr(k) = rotation(1, 1) * x(k) + rotation(1, 2) * y(k);
        yr(k) = rotation(2, 1) * x(k) + rotation(2, 2) * y(k);
    }
}

// An outline of n vertices fits the outline tables and their clipping.
bool Outline_Fits(int n);

// The outline rotated into target, with its vertex count. Refuses an outline that does not fit (more than
// Max_Outline_Vertices vertices): the target is left empty and the result is false, for the caller to record.
bool Rotate_Polygon(const Point_List& source, Point_List& target, const Table2<double, 2, 2>& rotation);

// Lowest and highest y of the vertices; with fewer than two vertices both are y(1).
void Polygon_Y_Range(const Point_List& polygon, double& y_min, double& y_max);

// Signed shoelace area (area unit): positive counter-clockwise, 0 below three vertices.
double Polygon_Area(const Point_List& polygon);

// Area of the part of the polygon at or below the level y = c (signed as the polygon runs). An outline that does
// not fit gives 0.
double Polygon_Area_Below(const Point_List& polygon, double c);

// Area between the levels lower and upper: the area below upper less the area below lower.
double Polygon_Area_Between(const Point_List& polygon, double lower, double upper);

// arccos(a) in radians, 0 to pi, with a clamped to [-1, 1] first.
double Safe_Arccos(double a);

// Area of the part of a circle of diameter d that lies within the distance h below its top (area unit): 0 for
// h <= 0, pi d^2 / 4 for h >= d, 0 for a circle of no diameter.
double Circular_Segment_Area(double d, double h);

// The slice of Slice_Model that holds the level y: the first k with SliceY(k) >= y > SliceY(k+1). A level on a
// boundary belongs to the slice below it; a level above the top belongs to slice 1 and one at or below the
// bottom to slice N, so that a shape reaching past the stack keeps all its area.
int fn_FindSliceY(double y);

// Outlines of the sections, counter-clockwise about the section centre, with their vertex counts.
// Rectangle of width b and depth d.
void Build_Rectangle_Outline(Point_List& outline, double b, double d);
// Octagon of width w whose flats end a from the centre lines:
// (a, -h), (h, -a), (h, a), (a, h), (-a, h), (-h, a), (-h, -a), (-a, -h) with h = w / 2.
void Build_Octagon_Outline(Point_List& outline, double w, double a);
// H shape of half-depth d and half-flange-width b, flange thickness tf and half web thickness w: flanges
// across the y axis (bending about the strong axis).
void Build_H_Outline(Point_List& outline, double d, double b, double tf, double w);
// The same H turned a quarter: flanges along the y axis (bending about the weak axis).
void Build_Quarter_Turned_H_Outline(Point_List& outline, double d, double b, double tf, double w);
