#include "input/elastic_section_reader.h"

#include <string>

#include "input/input_lines.h"
#include "input/section_lines.h"
#include "output/run_files.h"
#include "state/run_control.h"
#include "state/section_end_points.h"

namespace {

bool Is_Known_Shape(int32_t shape) { return shape >= Elastic_Shape_Rectangular && shape <= Elastic_Shape_General; }

// Shapes whose top and bottom are given separately (and, for type 12, their two plastic moments).
bool Has_Separate_Bottom(int32_t shape) {
    return shape == Elastic_Shape_Rectangular || shape == Elastic_Shape_Circular_Pile ||
           shape == Elastic_Shape_Circular_Pipe || shape == Elastic_Shape_Embedded_Pole ||
           shape == Elastic_Shape_General;
}

bool Read_Modulus_And_Capacity(Pile_Section& s, bool with_moment_capacity) {
    if (!Read_Section_Real(s.Elastic_Modulus)) return false;
    if (!with_moment_capacity) return true;
    if (!Read_Section_Real(s.Plastic_Moment_Top)) return false;
    if (Has_Separate_Bottom(s.Elastic_Shape_Code)) return Read_Section_Real(s.Plastic_Moment_Bottom);
    s.Plastic_Moment_Bottom = s.Plastic_Moment_Top;
    return true;
}

bool Read_Areas_And_Inertias(Pile_Section& s) {
    return Read_Section_Area(s.Area_Top) && Read_Section_Area(s.Area_Bottom) && Read_Section_Inertia(s.Inertia_Top) &&
           Read_Section_Inertia(s.Inertia_Bottom);
}

bool Read_Uniform_Area_And_Inertia(Pile_Section& s) {
    if (!Read_Section_Area(s.Area_Top) || !Read_Section_Inertia(s.Inertia_Top)) return false;
    s.Second_Dimension_Bottom = s.Second_Dimension_Top;
    s.Area_Bottom = s.Area_Top;
    s.Inertia_Bottom = s.Inertia_Top;
    return true;
}

bool Read_Shape_Lines(Pile_Section& s) {
    switch (s.Elastic_Shape_Code) {
        case Elastic_Shape_Rectangular:
            return Read_Section_Dimension(s.Width_Top) && Read_Section_Dimension(s.Width_Bottom) &&
                   Read_Section_Dimension(s.Second_Dimension_Top) &&
                   Read_Section_Dimension(s.Second_Dimension_Bottom) && Read_Areas_And_Inertias(s);
        case Elastic_Shape_Circular_Pipe:  // the second dimension is the wall thickness
            return Read_Section_Dimension(s.Width_Top) && Read_Section_Dimension(s.Width_Bottom) &&
                   Read_Section_Dimension(s.Second_Dimension_Top) &&
                   Read_Section_Dimension(s.Second_Dimension_Bottom) &&
                   Check_Pipe_Wall(s.Width_Top, s.Second_Dimension_Top, "pipe") &&
                   Check_Pipe_Wall(s.Width_Bottom, s.Second_Dimension_Bottom, "pipe") && Read_Areas_And_Inertias(s);
        case Elastic_Shape_Circular_Pile:
        case Elastic_Shape_General:
            return Read_Section_Dimension(s.Width_Top) && Read_Section_Dimension(s.Width_Bottom) &&
                   Read_Areas_And_Inertias(s);
        case Elastic_Shape_H_Strong_Axis:
        case Elastic_Shape_H_Weak_Axis:
            return Read_Steel_Shape_Dimensions(s, s.Width_Top, s.Second_Dimension_Top) &&
                   Read_Uniform_Area_And_Inertia(s);
        case Elastic_Shape_Embedded_Pole:  // pole diameters, then the drilled hole
            return Read_Section_Dimension(s.Width_Top) && Read_Section_Dimension(s.Width_Bottom) &&
                   Read_Areas_And_Inertias(s) && Read_Section_Dimension(s.Section_Diameter);
        case Elastic_Shape_AISC_Strong_Axis:
        case Elastic_Shape_AISC_Weak_Axis: {
            if (!Read_AISC_Identity(s)) return false;
            const bool pipe = s.AISC_Family_Code == AISC_Family_Pipe;
            const bool dimensions_read =
                pipe ? Read_Pipe_Dimensions(s.Width_Top, s.Second_Dimension_Top, "steel pipe")
                     : Read_Steel_Shape_Dimensions(s, s.Width_Top, s.Second_Dimension_Top);
            return dimensions_read && Read_Uniform_Area_And_Inertia(s);
        }
        default:
            return false;
    }
}

void Fill_Elastic_End_Points(const Pile_Section& s, int k) {
    Section_End_Points_Record& ends = Section_End_Points;
    ends.End_Point_Area(2 * k - 1) = s.Area_Top;
    ends.End_Point_Area(2 * k) = s.Area_Bottom;
    ends.End_Point_Inertia(2 * k - 1) = s.Inertia_Top;
    ends.End_Point_Inertia(2 * k) = s.Inertia_Bottom;
    ends.End_Point_Modulus(2 * k - 1) = s.Elastic_Modulus;
    ends.End_Point_Modulus(2 * k) = s.Elastic_Modulus;
    if (s.Elastic_Shape_Code == Elastic_Shape_Embedded_Pole) {
        ends.End_Point_Width(2 * k - 1) = s.Section_Diameter;
        ends.End_Point_Width(2 * k) = s.Section_Diameter;
        ends.End_Point_Second_Dimension(2 * k - 1) = s.Width_Top;
        ends.End_Point_Second_Dimension(2 * k) = s.Width_Bottom;
    } else {
        ends.End_Point_Width(2 * k - 1) = s.Width_Top;
        ends.End_Point_Width(2 * k) = s.Width_Bottom;
    }
}

// Only the shapes whose top and bottom are given apart (but not the general section) can taper; a pair that
// cannot be compared counts as different.
bool Is_Tapered_Shape(const Pile_Section& s) {
    switch (s.Elastic_Shape_Code) {
        case Elastic_Shape_Rectangular:
        case Elastic_Shape_Circular_Pile:
        case Elastic_Shape_Circular_Pipe:
        case Elastic_Shape_Embedded_Pole:
            return !(s.Inertia_Top == s.Inertia_Bottom);
        default:
            return false;
    }
}

void Read_Elastic_Lines(bool with_moment_capacity) {
    const int k = Run_Control.Current_Section_Number;
    Pile_Section& s = Current_Section();
    Run_Message_File.Line(std::string(with_moment_capacity ? "Reading elastic-plastic section properties for Section "
                                                           : "Reading elastic section properties for Section ") +
                          std::to_string(k));
    if (!Read_Section_Int(s.Elastic_Shape_Code)) return;
    if (!Is_Known_Shape(s.Elastic_Shape_Code)) {
        Write_Unsupported_Code_Error("elastic section shape code", s.Elastic_Shape_Code,
                                     "The shapes are 1 to 9.");
        return;
    }
    if (!Read_Modulus_And_Capacity(s, with_moment_capacity) || !Read_Shape_Lines(s)) return;
    Fill_Elastic_End_Points(s, k);
    s.Is_Tapered = Is_Tapered_Shape(s);
}

}  // namespace

void Read_Elastic_Section() { Read_Elastic_Lines(false); }
void Read_Elastic_Plastic_Section() { Read_Elastic_Lines(true); }
