#include "input/sections_reader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/text.h"
#include "input/concrete_section_lines.h"
#include "input/elastic_section_reader.h"
#include "input/input_errors.h"
#include "input/input_lines.h"
#include "input/record_reset.h"
#include "input/section_checks.h"
#include "input/section_lines.h"
#include "input/strand_lines.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "shapes/steel_shapes.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_end_points.h"

namespace {

constexpr int User_Curve_Points_Error = 34;
constexpr int User_Curve_Thrust_Error = 35;
constexpr int Elastic_Stiffness_Missing_Error = 36;
constexpr int User_Curve_Curvature_Error = 47;

using Sub_Reader = void (*)();

// Runs the sub-readers of a section in order; false once one of them has recorded an error.
bool Run_Sub_Readers(std::initializer_list<Sub_Reader> readers) {
    for (const Sub_Reader reader : readers) {
        reader();
        if (Run_Has_Error()) return false;
    }
    return true;
}

bool Read_Shear_Capacity(Pile_Section& s, int k) {
    if (!Read_Section_Real(s.Shear_Capacity_Top)) return false;
    s.Has_Shear_Capacity = s.Shear_Capacity_Top > 0.0;
    if (s.Has_Shear_Capacity) Pile_Sections.Section_Shear_Capacity(k) = s.Shear_Capacity_Top;
    return true;
}

constexpr int Section_Length_Error = 64;

// A section without length is no part of the pile: the nodes and the section properties along the pile divide
// by the lengths of the sections.
bool Read_Section_Length(Pile_Section& s, int k) {
    if (!Read_Section_Real(s.Section_Length)) return false;
    if (s.Section_Length > 0.0) return true;
    Record_Input_Error(Section_Length_Error,
                       {"",
                        "Problem:  The length of pile section " + std::to_string(k) + " is " +
                            Format_Fixed_Trimmed(s.Section_Length, 0, 3) + ".",
                        "          A section must have a length above zero.",
                        "Solution: Enter the length of the section (ft / m), or leave the section out.", ""},
                       {.blank_lines = 1});
    return false;
}

bool Read_Length_And_Shear(Pile_Section& s, int k) { return Read_Section_Length(s, k) && Read_Shear_Capacity(s, k); }

// The steel tube of a section: the pile itself or the casing of a shaft.
std::string_view Steel_Tube_Name(const Pile_Section& s) {
    return s.Section_Type == Section_Type_Steel_Pipe ? "steel pipe" : "steel casing";
}

// Diameter, wall thickness, yield stress and modulus of a steel pipe or casing.
bool Read_Steel_Tube(Pile_Section& s) {
    return Read_Pipe_Dimensions(s.Section_Diameter, s.Wall_Thickness, Steel_Tube_Name(s)) &&
           Read_Section_Real(s.Steel_Yield_Stress) && Read_Section_Real(s.Steel_Modulus);
}

// The cross-section lines of the prestressed piles (types 5 to 10), after length and shear.
bool Read_Prestressed_Shape(Pile_Section& s) {
    if (!Read_Section_Dimension(s.Section_Diameter)) return false;
    switch (s.Section_Type) {
        case Section_Type_Round_Hollow_Prestressed:
        case Section_Type_Octagonal_Hollow_Prestressed:
            return Read_Section_Dimension(s.Void_Diameter);
        case Section_Type_Square_Prestressed:
            return Read_Section_Dimension(s.Corner_Chamfer);
        case Section_Type_Square_Hollow_Prestressed:
            return Read_Section_Dimension(s.Void_Diameter) && Read_Section_Dimension(s.Corner_Chamfer);
        default:
            return true;
    }
}

bool Read_AISC_Section(Pile_Section& s, int k) {
    s.Core_Flag = false;
    if (!Read_Length_And_Shear(s, k) || !Read_AISC_Identity(s)) return false;
    const bool pipe = s.AISC_Family_Code == AISC_Family_Pipe;
    const bool dimensions_read =
        pipe ? Read_Pipe_Dimensions(s.Section_Diameter, s.Wall_Thickness, "steel pipe")
             : Read_Steel_Shape_Dimensions(s, s.Section_Width, s.Section_Depth);
    if (!dimensions_read) return false;
    s.Core_Flag = pipe;
    return Read_Section_Area(s.Area_Top) && Read_Section_Inertia(s.Inertia_Top) &&
           Read_Section_Plastic_Modulus(s.Plastic_Modulus) && Read_Section_Real(s.Steel_Yield_Stress) &&
           Read_Section_Real(s.Steel_Modulus);
}

// The point's bending stiffness from its moment and curvature. At zero curvature (the origin of a curve)
// the ratio is undefined: the point takes the stiffness of the next point, which the caller passes in.
double Stiffness_From_Curvature(double moment, double curvature, double next_point_stiffness) {
    return curvature != 0.0 ? moment / curvature : next_point_stiffness;
}

// The point's curvature from its moment and bending stiffness. A point without stiffness cannot bend
// under its moment; it is taken as unbent rather than infinitely curved.
double Curvature_From_Stiffness(double moment, double stiffness) {
    return stiffness != 0.0 ? moment / stiffness : 0.0;
}

// A curve is a line between its points: one point is none.
bool Check_Curve_Has_Two_Points(int k, int i, int32_t points) {
    if (points >= 2) return true;
    Record_Input_Error(User_Curve_Points_Error,
                       {"",
                        "Problem:  Moment curve " + std::to_string(i) + " of pile section " + std::to_string(k) +
                            " has " + std::to_string(points) + (points == 1 ? " point" : " points") +
                            "; a curve needs at least two.",
                        "Solution: Enter at least two points for every moment curve of the section.", ""},
                       {.blank_lines = 1});
    return false;
}

// The curves are looked up between the two thrusts that bracket a load: each thrust may be given once.
bool Check_Thrusts_Differ(const Pile_Section& s, int k) {
    for (int i = 1; i <= s.User_Curve_Count; ++i) {
        for (int j = i + 1; j <= s.User_Curve_Count; ++j) {
            if (s.User_Thrusts(i) != s.User_Thrusts(j)) continue;
            Record_Input_Error(User_Curve_Thrust_Error,
                               {"",
                                "Problem:  Moment curves " + std::to_string(i) + " and " + std::to_string(j) +
                                    " of pile section " + std::to_string(k) + " are given for the same axial thrust.",
                                "Solution: Give each moment curve of a section its own axial thrust.", ""},
                               {.blank_lines = 1});
            return false;
        }
    }
    return true;
}

// The curvature of curve i, given or derived from the bending stiffness, does not fall where the moment rises: a
// section bends more, not less, under a larger moment. Every derived value is a finite number.
bool Check_Curve_Bends_With_Its_Moment(const Pile_Section& s, int k, int i) {
    const int points = s.User_Curve_Points(i);
    for (int j = 1; j <= points; ++j) {
        const std::string point = " of point " + std::to_string(j) + " of moment curve " + std::to_string(i);
        if (!Check_Section_Value(s.User_EI(j, i), "bending stiffness" + point) ||
            !Check_Section_Value(s.User_Curvature(j, i), "curvature" + point))
            return false;
    }
    for (int j = 2; j <= points; ++j) {
        const double m0 = s.User_Moment(j - 1, i), m1 = s.User_Moment(j, i);
        const double c0 = s.User_Curvature(j - 1, i), c1 = s.User_Curvature(j, i);
        if (!(m1 > m0 && c1 < c0)) continue;
        auto value = [](double v) { return Format_Scientific(v, 0, 4); };
        const std::string curvature =
            s.User_Curves_As_EI ? "the curvature (moment over bending stiffness)" : "the curvature";
        Record_Input_Error(
            User_Curve_Curvature_Error,
            {"",
             "Problem:  On moment curve " + std::to_string(i) + " of pile section " + std::to_string(k) +
                 ", from point " + std::to_string(j - 1) + " to point " + std::to_string(j) +
                 ", the moment rises from " + value(m0) + " to " + value(m1),
             "          while " + curvature + " falls from " + value(c0) + " to " + value(c1) + ".",
             "          A section bends more, not less, under a larger moment.",
             "Solution: Correct the points of the curve: its curvature grows with its moment.", ""},
            {.blank_lines = 1});
        return false;
    }
    return true;
}

void Swap_Curves(Pile_Section& s, int i, int j) {
    std::swap(s.User_Thrusts(i), s.User_Thrusts(j));
    std::swap(s.User_Curve_Points(i), s.User_Curve_Points(j));
    for (int p = 1; p <= Max_User_Curve_Points; ++p) {
        std::swap(s.User_Moment(p, i), s.User_Moment(p, j));
        std::swap(s.User_EI(p, i), s.User_EI(p, j));
        std::swap(s.User_Curvature(p, i), s.User_Curvature(p, j));
    }
}

// The curves in ascending order of thrust, as the lookup between them needs.
void Sort_Curves_By_Thrust(Pile_Section& s) {
    for (int i = 2; i <= s.User_Curve_Count; ++i)
        for (int j = i; j > 1 && s.User_Thrusts(j) < s.User_Thrusts(j - 1); --j) Swap_Curves(s, j, j - 1);
}

// The user moment curves of a type-13 section, one per axial thrust.
bool Read_User_Curves(Pile_Section& s, int k) {
    int32_t curves = 0;
    if (!Read_Section_Int(curves) || !Check_Count(curves, Max_User_Curves, "user moment curves of a section"))
        return false;
    if (curves == 0) {  // the section would have no bending stiffness at all
        Record_Input_Error(User_Curve_Points_Error,
                           {"",
                            "Problem:  Pile section " + std::to_string(k) +
                                " is described by moment curves but gives none.",
                            "Solution: Enter at least one moment curve of two points or more.", ""},
                           {.blank_lines = 1});
        return false;
    }
    s.User_Curve_Count = curves;
    for (int i = 1; i <= curves; ++i) {
        int32_t points = 0;
        if (!Read_Section_Real(s.User_Thrusts(i)) || !Read_Section_Int(points) ||
            !Check_Count(points, Max_User_Curve_Points, "points on a user moment curve") ||
            !Check_Curve_Has_Two_Points(k, i, points))
            return false;
        s.User_Curve_Points(i) = points;
        for (int j = 1; j <= points; ++j) {
            if (!Read_Section_Real(s.User_Moment(j, i))) return false;
            if (!Read_Section_Real(s.User_Curves_As_EI ? s.User_EI(j, i) : s.User_Curvature(j, i))) return false;
        }
        if (s.User_Curves_As_EI) {
            for (int j = 1; j <= points; ++j)
                s.User_Curvature(j, i) = Curvature_From_Stiffness(s.User_Moment(j, i), s.User_EI(j, i));
        } else {
            double next_stiffness = 0.0;
            for (int j = points; j >= 1; --j) {
                s.User_EI(j, i) = Stiffness_From_Curvature(s.User_Moment(j, i), s.User_Curvature(j, i), next_stiffness);
                next_stiffness = s.User_EI(j, i);
            }
        }
        if (!Check_Curve_Bends_With_Its_Moment(s, k, i)) return false;
    }
    if (!Check_Thrusts_Differ(s, k)) return false;
    Sort_Curves_By_Thrust(s);
    return true;
}

// The section's own lines, by type, and its sub-readers. Returns true when the section was read in full.
bool Read_Section_Lines(Pile_Section& s, int k) {
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete:
            if (!Read_Length_And_Shear(s, k) || !Read_Section_Dimension(s.Section_Depth) ||
                !Read_Section_Dimension(s.Section_Width))
                return false;
            s.Section_Diameter = s.Section_Width;
            return Run_Sub_Readers(
                {Read_Concrete, Read_Rebar, Read_Confinement, Read_Elastoplastic_Option, Read_Softening_Option});
        case Section_Type_Drilled_Shaft:
            return Read_Length_And_Shear(s, k) && Read_Section_Dimension(s.Section_Diameter) &&
                   Run_Sub_Readers({Read_Concrete, Read_Rebar, Read_Confinement, Read_Elastoplastic_Option,
                                    Read_Softening_Option});
        case Section_Type_Cased_Shaft:
            return Read_Length_And_Shear(s, k) && Read_Steel_Tube(s) &&
                   Run_Sub_Readers({Read_Concrete, Read_Rebar, Read_Elastoplastic_Option, Read_Softening_Option});
        case Section_Type_Cased_Shaft_With_Core:
            return Read_Length_And_Shear(s, k) && Read_Steel_Tube(s) &&
                   Run_Sub_Readers({Read_Section_Core, Read_Concrete, Read_Rebar, Read_Elastoplastic_Option,
                                    Read_Softening_Option});
        case Section_Type_Round_Prestressed:
        case Section_Type_Round_Hollow_Prestressed:
        case Section_Type_Square_Prestressed:
        case Section_Type_Square_Hollow_Prestressed:
        case Section_Type_Octagonal_Prestressed:
        case Section_Type_Octagonal_Hollow_Prestressed:
            return Read_Length_And_Shear(s, k) && Read_Prestressed_Shape(s) &&
                   Run_Sub_Readers({Read_Concrete, Read_Strands, Read_Elastoplastic_Option, Read_Softening_Option});
        case Section_Type_Elastic:
            return Read_Section_Length(s, k) && Run_Sub_Readers({Read_Elastic_Section});
        case Section_Type_Elastic_With_Moment_Capacity:
            return Read_Length_And_Shear(s, k) && Read_Section_Real(s.Shear_Capacity_Bottom) &&
                   Run_Sub_Readers({Read_Elastic_Plastic_Section});
        case Section_Type_User_Curves:
            return Read_Length_And_Shear(s, k) && Read_Section_Dimension(s.Section_Diameter) && Read_User_Curves(s, k);
        default:
            return false;
    }
}

// The steel sections whose end points are filled before their elastoplastic option line.
bool Is_Steel_Section(int32_t type) {
    return type == Section_Type_Steel_Pipe ||
           (type >= Section_Type_H_Pile_Strong_Axis && type <= Section_Type_AISC_Weak_Axis);
}

bool Read_Steel_Section_Lines(Pile_Section& s, int k) {
    switch (s.Section_Type) {
        case Section_Type_Steel_Pipe:
            return Read_Length_And_Shear(s, k) && Read_Steel_Tube(s);
        case Section_Type_H_Pile_Strong_Axis:
        case Section_Type_H_Pile_Weak_Axis:
            return Read_Length_And_Shear(s, k) && Read_Steel_Shape_Dimensions(s, s.Section_Width, s.Section_Depth) &&
                   Read_Section_Real(s.Steel_Yield_Stress) && Read_Section_Real(s.Steel_Modulus);
        default:
            return Read_AISC_Section(s, k);
    }
}

void Set_End_Point_Pair(Table<double, Max_Section_End_Points>& column, int k, double top, double bottom) {
    column(2 * k - 1) = top;
    column(2 * k) = bottom;
}

void Set_Steel_End_Points(int k, double width, double inertia, double modulus, double area) {
    Section_End_Points_Record& ends = Section_End_Points;
    Set_End_Point_Pair(ends.End_Point_Width, k, width, width);
    Set_End_Point_Pair(ends.End_Point_Inertia, k, inertia, inertia);
    Set_End_Point_Pair(ends.End_Point_Modulus, k, modulus, modulus);
    Set_End_Point_Pair(ends.End_Point_Area, k, area, area);
}

// The widths and areas of an elastic section's end points, after its reader filled the rest.
void Complete_Elastic_End_Points(const Pile_Section& s, int k) {
    Section_End_Points_Record& ends = Section_End_Points;
    const int32_t shape = s.Elastic_Shape_Code;
    // Type 11 gives the shapes of uniform cross-section and the general section the top area at both ends.
    const bool top_area_at_both_ends =
        s.Section_Type == Section_Type_Elastic &&
        (shape == Elastic_Shape_H_Strong_Axis || shape == Elastic_Shape_H_Weak_Axis ||
         shape == Elastic_Shape_AISC_Strong_Axis || shape == Elastic_Shape_AISC_Weak_Axis ||
         shape == Elastic_Shape_General);
    Set_End_Point_Pair(ends.End_Point_Area, k, s.Area_Top, top_area_at_both_ends ? s.Area_Top : s.Area_Bottom);
    switch (s.Elastic_Shape_Code) {
        case Elastic_Shape_H_Strong_Axis:
        case Elastic_Shape_AISC_Strong_Axis:
            Set_End_Point_Pair(ends.End_Point_Width, k, s.Width_Top, s.Width_Top);
            break;
        case Elastic_Shape_H_Weak_Axis:
        case Elastic_Shape_AISC_Weak_Axis:
            Set_End_Point_Pair(ends.End_Point_Width, k, s.Second_Dimension_Top, s.Second_Dimension_Top);
            break;
        case Elastic_Shape_Embedded_Pole:
            Set_End_Point_Pair(ends.End_Point_Width, k, s.Section_Diameter, s.Section_Diameter);
            break;
        default:
            Set_End_Point_Pair(ends.End_Point_Width, k, s.Width_Top, s.Width_Bottom);
            break;
    }
}

// The steel and elastic sections carry their bending stiffness in their end points; the others have it
// only from their moment-curvature tables.
bool Has_Elastic_Stiffness(int32_t type) {
    return Is_Steel_Section(type) || type == Section_Type_Elastic || type == Section_Type_Elastic_With_Moment_Capacity;
}

// Nothing of an earlier section or call stands in the columns a section has no value for.
void Clear_Stiffness_End_Points(int k) {
    Section_End_Points_Record& ends = Section_End_Points;
    Set_End_Point_Pair(ends.End_Point_Second_Dimension, k, 0.0, 0.0);
    Set_End_Point_Pair(ends.End_Point_Inertia, k, 0.0, 0.0);
    Set_End_Point_Pair(ends.End_Point_Modulus, k, 0.0, 0.0);
    Set_End_Point_Pair(ends.End_Point_Area, k, 0.0, 0.0);
}

// The depths of section k's end points (its length added to the pile) and the columns its type fills.
void Add_Section_End_Points(int k) {
    Pile_Section& s = Pile_Sections.Section(k);
    Pile_Sections.Pile_Length += s.Section_Length;
    const double bottom = Pile_Sections.Pile_Length;
    const double top = bottom - s.Section_Length;
    Set_End_Point_Pair(Section_End_Points.End_Point_Depth, k, top, bottom);
    if (s.Section_Type == Section_Type_Rectangular_Concrete ||
        s.Section_Type == Section_Type_Elastic_With_Moment_Capacity) {
        s.Section_Top_Depth = top;
        s.Section_Bottom_Depth = bottom;
    }
    switch (s.Section_Type) {
        case Section_Type_Rectangular_Concrete:
            Set_End_Point_Pair(Section_End_Points.End_Point_Width, k, s.Section_Width, s.Section_Width);
            break;
        case Section_Type_Steel_Pipe: {
            const Steel_Shape_Properties pipe = Pipe_Properties(s.Section_Diameter, s.Wall_Thickness);
            Set_Steel_End_Points(k, s.Section_Diameter, pipe.inertia, s.Steel_Modulus, pipe.area);
            break;
        }
        case Section_Type_H_Pile_Strong_Axis:
        case Section_Type_H_Pile_Weak_Axis: {
            const double bf = s.Section_Width, d = s.Section_Depth, tf = s.Flange_Thickness, tw = s.Web_Thickness;
            const Steel_Shape_Properties h = s.Section_Type == Section_Type_H_Pile_Strong_Axis
                                                 ? H_Strong_Axis_Properties(bf, d, tf, tw)
                                                 : H_Weak_Axis_Properties(bf, d, tf, tw);
            Set_Steel_End_Points(k, bf, h.inertia, s.Steel_Modulus, h.area);
            break;
        }
        case Section_Type_AISC_Strong_Axis:
        case Section_Type_AISC_Weak_Axis:
            Set_Steel_End_Points(k, s.AISC_Family_Code == AISC_Family_Pipe ? s.Section_Diameter : s.Section_Width,
                                 s.Inertia_Top, s.Steel_Modulus, s.Area_Top);
            break;
        case Section_Type_Elastic:
        case Section_Type_Elastic_With_Moment_Capacity:
            Complete_Elastic_End_Points(s, k);
            break;
        default:  // concrete shafts and piles, user curves: the diameter faces the soil
            Set_End_Point_Pair(Section_End_Points.End_Point_Width, k, s.Section_Diameter, s.Section_Diameter);
            break;
    }
    if (!Has_Elastic_Stiffness(s.Section_Type)) Clear_Stiffness_End_Points(k);
}

void Write_Section_Out_Of_Order(int expected, int found) {
    Write_Lines(Report_File, {"SECTION DATA OUT-OF-ORDER", "",
                              "Expecting section number " + std::to_string(expected) + ", but section number " +
                                  std::to_string(found) + " was found"});
    Write_Out_Of_Order_Error();
}

// The type line: -13 is a type-13 section whose curves are given as moment and curvature. Types outside
// 0..18 and the micropile (type 14, whose lines and end points have no reading) are refused.
bool Read_Section_Type(Pile_Section& s) {
    if (!Read_Section_Int(s.Section_Type)) return false;
    if (s.Section_Type == Section_Type_User_Curves || s.Section_Type == -Section_Type_User_Curves) {
        s.User_Curves_As_EI = s.Section_Type == Section_Type_User_Curves;
        s.User_Curves_As_Curvature = !s.User_Curves_As_EI;
        s.Section_Type = Section_Type_User_Curves;
    }
    if (s.Section_Type == Section_Type_Micropile) {
        Write_Unsupported_Code_Error("section type", s.Section_Type,
                                     "Micropile sections (type 14) cannot be analysed by this version.");
        return false;
    }
    if (s.Section_Type < Section_Type_Rectangular_Concrete || s.Section_Type > Section_Type_AISC_Weak_Axis) {
        Write_Unsupported_Code_Error("section type", s.Section_Type, "The section types are 0 to 18 and -13.");
        return false;
    }
    return true;
}

bool Read_One_Section(int k) {
    Run_Message_File.Line("Reading section properties for Section " + std::to_string(k));
    int32_t number = 0;
    if (!Read_Section_Int(number)) return false;
    if (number != k) {
        Write_Section_Out_Of_Order(k, number);
        return false;
    }
    Pile_Section& s = Pile_Sections.Section(k);
    if (!Read_Section_Type(s)) return false;
    if (Is_Steel_Section(s.Section_Type)) {
        if (!Read_Steel_Section_Lines(s, k) || !Check_Section_Can_Exist(k)) return false;
        Add_Section_End_Points(k);
        return Run_Sub_Readers({Read_Elastoplastic_Option});
    }
    if (!Read_Section_Lines(s, k) || !Check_Section_Can_Exist(k)) return false;
    Add_Section_End_Points(k);
    return true;
}

// The records this block fills start afresh: nothing of an earlier block stays in them.
void Clear_Pile_Records() {
    Clear_Pile_Sections();
    Clear_Record(Section_End_Points);
}

}  // namespace

void Clear_Pile_Sections() {
    // Only the sections of the count last read can hold values: the reader fills no other, so the others are
    // blank already, and each is large.
    const int used = std::clamp(Pile_Sections.Number_Of_Sections, 0, Max_Sections);
    for (int k = 1; k <= used; ++k) Clear_Record(Pile_Sections.Section(k));
    Pile_Sections.Number_Of_Sections = 0;
    Pile_Sections.Pile_Length = 0.0;
    Pile_Sections.Section_Shear_Capacity.Fill(0.0);
}

void Read_Sections() {
    int32_t count = 0;
    if (!Read_Int(count, "the number of sections of the SECTIONS block")) return;
    // A count of 0 or less gives a pile without sections.
    if (count > 0 && !Check_Count(count, Max_Sections, "pile sections")) return;
    const int sections = std::max(count, 0);
    Clear_Pile_Records();
    Pile_Sections.Number_Of_Sections = sections;
    Section_End_Points.Number_Of_Section_End_Points = 2 * sections;
    for (int k = 1; k <= sections; ++k) {
        Run_Control.Current_Section_Number = k;
        if (!Read_One_Section(k)) return;
    }
    Run_Control.Current_Section_Number = sections + 1;
}

void Read_Elastoplastic_Option() {
    Run_Message_File.Line("Reading elastoplastic property data for Section " +
                          std::to_string(Run_Control.Current_Section_Number));
    std::string line;
    if (!Read_Section_Text(line)) return;
    Pile_Section& s = Current_Section();
    constexpr std::string_view Elastic_Line = "Do not Compute ElastoPlastic Moment Curvature";
    constexpr std::string_view Elastoplastic_Line = "Compute ElastoPlastic Moment Curvature";
    if (Same_Text(line, Elastic_Line)) {
        s.Compute_Elastoplastic = false;
    } else if (Same_Text(line, Elastoplastic_Line)) {
        s.Compute_Elastoplastic = true;
    } else {
        Write_Unrecognized_Choice_Error("Unrecognized command for elastoplastic option", line,
                                        {Elastic_Line, Elastoplastic_Line});
    }
}

void Read_Section_Core() {
    Run_Message_File.Line("Reading core property data for Section " +
                          std::to_string(Run_Control.Current_Section_Number));
    Pile_Section& s = Current_Section();
    std::string line;
    if (!Read_Section_Text(line)) return;
    // A line that names no known core is read as a pipe core.
    s.Core_Kind = Core_Kind_Pipe;
    if (Same_Text(line, "Steel H Strong Axis Section Core")) s.Core_Kind = Core_Kind_H_Strong_Axis;
    else if (Same_Text(line, "Steel H Weak Axis Section Core")) s.Core_Kind = Core_Kind_H_Weak_Axis;
    else if (Same_Text(line, "Steel AISC Strong Axis Section Core")) s.Core_Kind = Core_Kind_AISC_Strong_Axis;
    else if (Same_Text(line, "Steel AISC Weak Axis Section Core")) s.Core_Kind = Core_Kind_AISC_Weak_Axis;

    bool pipe = false;
    bool read = false;
    switch (s.Core_Kind) {
        case Core_Kind_Pipe:
            pipe = true;
            read = Read_Pipe_Dimensions(s.Core_Diameter, s.Core_Wall_Thickness, "pipe core");
            break;
        case Core_Kind_H_Strong_Axis:
        case Core_Kind_H_Weak_Axis:
            read = Read_Steel_Shape_Dimensions(s, s.Section_Width, s.Section_Depth);
            break;
        default:
            if (!Read_AISC_Identity(s)) return;
            pipe = s.AISC_Family_Code == AISC_Family_Pipe;
            read = (pipe ? Read_Pipe_Dimensions(s.Core_Diameter, s.Core_Wall_Thickness, "pipe core")
                         : Read_Steel_Shape_Dimensions(s, s.Section_Width, s.Section_Depth)) &&
                   Read_Section_Area(s.Core_Area) && Read_Section_Inertia(s.Core_Inertia) &&
                   Read_Section_Plastic_Modulus(s.Core_Plastic_Modulus);
            break;
    }
    if (!read || !Read_Section_Real(s.Core_Yield_Stress) || !Read_Section_Real(s.Core_Modulus)) return;
    s.b_FillCoreWithConcrete = false;
    if (pipe) {
        if (!Read_Section_Text(line)) return;
        s.b_FillCoreWithConcrete = Same_Text(line, "Core filled with concrete");
    }
    s.Core_Flag = pipe;
}

void Check_Sections_Have_Elastic_Stiffness() {
    const int32_t analysis = Program_Options.i_Analysis_Type;
    if (analysis == Analysis_Type_EI_Only || analysis == Analysis_Type_Lateral) return;
    const int sections = std::clamp(Pile_Sections.Number_Of_Sections, 0, Max_Sections);
    for (int k = 1; k <= sections; ++k) {
        const int32_t type = Pile_Sections.Section(k).Section_Type;
        if (Has_Elastic_Stiffness(type)) continue;
        Record_Input_Error(
            Elastic_Stiffness_Missing_Error,
            {"",
             "Problem:  Pile section " + std::to_string(k) + " (section type " + std::to_string(type) +
                 ") has no elastic bending stiffness of its own: its stiffness comes",
             "          from its moment-curvature analysis, which this run does not ask for.",
             "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block to analyse the pile with nonlinear",
             "          bending stiffness (or \"ComputeEIOnly YES\" for the bending properties alone).", ""},
            {.blank_lines = 1});
        return;
    }
}
