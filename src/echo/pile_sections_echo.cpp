#include "echo/pile_sections_echo.h"

#include <cmath>
#include <string>
#include <string_view>

#include "echo/echo_lines.h"
#include "echo/elastic_section_echo.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_end_points.h"
#include "state/solver_state.h"

namespace {

constexpr int Pile_Diameter_Error = 27;
constexpr int User_Curve_Stiffness_Error = 24;

// ---------------------------------------------------------------------------------------------------------
// The pile summary

void Write_Diameter_Table() {
    const Decimal_Mark mark = Report_File.Mark();
    const int32_t units = Program_Options.IUNITS;
    Report_File.Line("            Depth Below           Pile    ");
    Report_File.Line("Point        Pile Head          Diameter  ");
    if (units == Units_Code_USCS)
        Report_File.Line(" No.            feet             inches   ");
    else if (units == Units_Code_SI)
        Report_File.Line("               meters         millimeters ");
    Report_File.Line("-----      -------------     -------------");
    const int points = Bounded_Count(Section_End_Points.Number_Of_Section_End_Points, Max_Section_End_Points);
    for (int k = 1; k <= points; ++k) {
        std::string row = Format_Integer(k, 3) + std::string(8, ' ') +
                          Format_Fixed(Section_End_Points.End_Point_Depth(k), 10, 3, mark) + std::string(5, ' ');
        const double width = Section_End_Points.End_Point_Width(k);
        if (units == Units_Code_USCS)
            row += Format_Fixed(width, 13, 4, mark);
        else if (units == Units_Code_SI)
            row += Format_Fixed(width * 1000.0, 13, 2, mark);  // metres to millimetres
        Report_File.Line(row);
    }
}

void Write_Pile_Summary() {
    const Decimal_Mark mark = Report_File.Mark();
    const std::string& depth_unit = Report_Unit_Labels.Depth_Unit;
    Write_Section_Heading("Pile Structural Properties and Geometry");
    Report_File.Line(Value_Label("Number of pile sections defined") +
                     Format_Integer(Pile_Sections.Number_Of_Sections, 12));
    Report_File.Line(Value_Label("Total length of pile") +
                     Format_Fixed(Pile_Sections.Pile_Length, 12, 3, mark) + " " + depth_unit);
    Report_File.Line(Value_Label("Depth of ground surface below top of pile") +
                     Format_Fixed(Solver_State.Ground_Surface_Depth, 12, 4, mark) + " " + depth_unit);
    Report_File.End_Line();
    Report_File.Line("Pile diameters used for p-y curve computations are defined using " +
                     Format_Integer(Section_End_Points.Number_Of_Section_End_Points, 0) + " points.");
    Report_File.End_Line();
    Report_File.Line("p-y curves are computed using pile diameter values interpolated with depth over ");
    Report_File.Line("the length of the pile. A summary of values of pile diameter vs. depth follows.");
    Report_File.End_Line();
    Write_Diameter_Table();
    Report_File.Blank_Lines(2);
    Report_File.Line("Input Structural Properties for Pile Sections:");
    Report_File.Line(std::string(46, '-'));
}

// ---------------------------------------------------------------------------------------------------------
// Sections described by their dimensions

struct Dimension_Line {
    std::string_view label;
    double Pile_Section::*value;
};

// A shear capacity of zero, below zero or not a number means none was given: it is shown as 0.
void Write_Shear_Capacity_Line(const Pile_Section& section) {
    const double capacity = section.Shear_Capacity_Top > 0.0 ? section.Shear_Capacity_Top : 0.0;
    Write_Labelled_Value("   Shear capacity of section", capacity, Report_Unit_Labels.Force_Unit);
}

// The title (none when `kind_text` is empty), the length, the AISC texts when asked, the dimensions and the
// shear capacity.
void Write_Dimensioned_Section(int k, std::string_view kind_text, bool with_aisc_texts,
                               std::initializer_list<Dimension_Line> dimensions) {
    const Pile_Section& section = Pile_Sections.Section(k);
    if (!kind_text.empty()) Write_Section_Title(k, kind_text);
    Write_Section_Length_Line(section);
    if (with_aisc_texts) Write_AISC_Text_Lines(section, "   AISC Section Type", "   AISC Section Name");
    for (const Dimension_Line& line : dimensions) Write_Section_Dimension_Line(line.label, section.*line.value);
    Write_Shear_Capacity_Line(section);
}

std::string_view Cased_Shaft_Core_Text(int32_t core_kind) {
    switch (core_kind) {
        case Core_Kind_Pipe: return " is a drilled shaft with casing and pipe core";
        case Core_Kind_H_Strong_Axis:
        case Core_Kind_H_Weak_Axis: return " is a drilled shaft with casing and H section core/insert";
        case Core_Kind_AISC_Strong_Axis:
        case Core_Kind_AISC_Weak_Axis: return " is a drilled shaft with casing and AISC section core/insert";
        default: return {};
    }
}

void Echo_Cased_Shaft_With_Core(int k) {
    const Pile_Section& section = Pile_Sections.Section(k);
    Write_Dimensioned_Section(k, Cased_Shaft_Core_Text(section.Core_Kind), false,
                              {{"   Section Diameter", &Pile_Section::Section_Diameter}});
    if (section.Core_Kind == Core_Kind_AISC_Strong_Axis || section.Core_Kind == Core_Kind_AISC_Weak_Axis)
        Write_AISC_Text_Lines(section, "   Core/Insert AISC Section Type", "   Core/Insert AISC Section Name");
}

void Echo_AISC_Section(int k, std::string_view kind_text, double Pile_Section::*width) {
    if (Pile_Sections.Section(k).AISC_Family_Code == AISC_Family_Pipe)
        Write_Dimensioned_Section(k, " is a AISC pipe steel pile", true,
                                  {{"   Pile diameter", &Pile_Section::Section_Diameter}});
    else
        Write_Dimensioned_Section(k, kind_text, true, {{"   Pile width", width}});
}

void Echo_Micropile(int k) {
    const Pile_Section& section = Pile_Sections.Section(k);
    Write_Text_Value_Line("   Section type", "= Micropile");
    Write_Section_Length_Line(section);
    Write_Section_Dimension_Line("   Section Width", section.Section_Diameter);
}

// ---------------------------------------------------------------------------------------------------------
// Sections given by user moment curves

enum class User_Curve_Form { Moment_Stiffness, Moment_Curvature };

// Curvature of a point given by moment and bending stiffness. The origin of a curve may carry a zero
// stiffness; any other point without a positive stiffness has no curvature, and `invalid` is set.
double Curvature_From_Stiffness(double moment, double stiffness, bool& invalid) {
    if (stiffness > 0.0) return moment / stiffness;
    if (moment != 0.0) invalid = true;
    return 0.0;
}

// Fills the curvature column of curve j; returns the first point without a usable stiffness, 0 when none.
int Complete_Curvatures(Pile_Section& section, int j, int points) {
    int bad_point = 0;
    for (int i = 1; i <= points; ++i) {
        bool invalid = false;
        section.User_Curvature(i, j) =
            Curvature_From_Stiffness(section.User_Moment(i, j), section.User_EI(i, j), invalid);
        if (invalid && bad_point == 0) bad_point = i;
    }
    return bad_point;
}

// Fills the bending-stiffness column of curve j. A point at zero curvature has no secant stiffness; the
// origin takes the stiffness of the next point, when the curve has one. Returns the first point whose
// moment is not zero and whose stiffness is not positive (its curvature is zero or of the other sign), 0
// when none.
int Complete_Stiffnesses(Pile_Section& section, int j, int points) {
    for (int i = 1; i <= points; ++i) {
        const double curvature = section.User_Curvature(i, j);
        section.User_EI(i, j) = curvature == 0.0 ? 0.0 : section.User_Moment(i, j) / curvature;
    }
    if (points >= 2 && section.User_EI(1, j) == 0.0) section.User_EI(1, j) = section.User_EI(2, j);
    for (int i = 1; i <= points; ++i)
        if (section.User_Moment(i, j) != 0.0 && !(section.User_EI(i, j) > 0.0)) return i;
    return 0;
}

void Write_User_Curve_Heading(User_Curve_Form form, int j, int32_t point_count) {
    const bool stiffness_given = form == User_Curve_Form::Moment_Stiffness;
    const std::string label = std::string(stiffness_given ? "   Number of Moment-vs.-EI Points on Curve "
                                                          : "   Number of Moment-vs.-Curvature Points on Curve ") +
                              std::to_string(j);
    Report_File.Line(Value_Label(label) + Format_Integer(point_count, 15));
    Report_File.End_Line();
    const int32_t units = Program_Options.IUNITS;
    if (stiffness_given) {
        Report_File.Line("   Point         Bending Moment         Bending Stiffness        Computed Curvature ");
        if (units == Units_Code_USCS)
            Report_File.Line("    No.              in-lbs                  lb-in2                  radians/inch   ");
        else if (units == Units_Code_SI)
            Report_File.Line("    No.            kN-meters                 kN-m2                  radians/meter   ");
    } else {
        Report_File.Line("   Point         Bending Moment            Computed EI            Bending Curvature ");
        if (units == Units_Code_USCS)
            Report_File.Line("    No.              in-lbs                   lb-in2                 radians/inch   ");
        else if (units == Units_Code_SI)
            Report_File.Line("    No.            kN-meters                  kN-m2                 radians/meter   ");
    }
    Report_File.Line("   -----      --------------------     --------------------     --------------------");
}

void Write_User_Curve_Rows(const Pile_Section& section, int j, int points) {
    for (int i = 1; i <= points; ++i) {
        Write_Blanks(3);
        Write_Int_Field(i, 4);
        Write_Blanks(7);
        Write_Real_Field(section.User_Moment(i, j), 20);
        Write_Blanks(5);
        Write_Real_Field(section.User_EI(i, j), 20);
        Write_Blanks(5);
        Write_Real_Field(section.User_Curvature(i, j), 20);
        Write_End_Of_Line();
    }
}

// Every curve is a three-point elastic-plastic curve given as moment and curvature: the origin, the yield
// point and a second point at the same moment and a larger curvature.
bool User_Curves_Are_Bilinear(const Pile_Section& section) {
    if (section.User_Curve_Count < 1 || section.User_Curves_As_EI || !section.User_Curves_As_Curvature) return false;
    const int curves = Bounded_Count(section.User_Curve_Count, Max_User_Curves);
    for (int j = 1; j <= curves; ++j) {
        if (section.User_Curve_Points(j) != 3) return false;
        const bool starts_at_origin = section.User_Moment(1, j) == 0.0 && section.User_Curvature(1, j) == 0.0;
        const bool flat_after_yield = section.User_Moment(2, j) == section.User_Moment(3, j);
        const double yield_curvature = section.User_Curvature(2, j);
        if (!starts_at_origin || !flat_after_yield || yield_curvature == 0.0 ||
            !(yield_curvature < section.User_Curvature(3, j)))
            return false;
    }
    return true;
}

void Write_User_Curve_Stiffness_Error(User_Curve_Form form, int k, int j, int i) {
    const bool stiffness_given = form == User_Curve_Form::Moment_Stiffness;
    Record_Input_Error(
        User_Curve_Stiffness_Error,
        {"",
         std::string(stiffness_given ? "Problem:  The bending stiffness of point "
                                     : "Problem:  The curvature of point ") +
             std::to_string(i) + (stiffness_given ? " on moment-vs.-EI curve " : " on moment-vs.-curvature curve ") +
             std::to_string(j) + " of pile section " + std::to_string(k),
         stiffness_given ? "          is zero or negative while its bending moment is not zero."
                         : "          gives a bending stiffness that is zero or negative while its bending moment is "
                           "not zero.",
         "",
         stiffness_given ? "Solution: Enter a bending stiffness greater than zero for every point of the "
                         : "Solution: Enter a curvature of the same sign as the moment for every point of the ",
         stiffness_given ? "          moment-vs.-EI curves. A zero stiffness is allowed only at zero moment."
                         : "          moment-vs.-curvature curves. A zero curvature is allowed only at zero moment.",
         ""},
        {.blank_lines = 1});
}

void Echo_User_Curve_Section(int k) {
    Pile_Section& section = Pile_Sections.Section(k);
    const std::string& force_unit = Report_Unit_Labels.Force_Unit;
    Write_Section_Title(k, " is a pile with user-defined nonlinear bending properties");
    Write_Section_Length_Line(section);
    Write_Section_Dimension_Line("   Section diameter", section.Section_Diameter);
    Write_Shear_Capacity_Line(section);
    Report_File.Line(Value_Label("   Number of axial thrust force values") +
                     Format_Integer(section.User_Curve_Count, 12));

    int bad_curve = 0, bad_point = 0;
    User_Curve_Form bad_form = User_Curve_Form::Moment_Stiffness;
    const int curves = Bounded_Count(section.User_Curve_Count, Max_User_Curves);
    for (int j = 1; j <= curves; ++j) {
        Report_File.End_Line();
        Write_Labelled_Value("   Axial Thrust Force No. (" + std::to_string(j) + ")", section.User_Thrusts(j),
                             force_unit);
        const int points = Bounded_Count(section.User_Curve_Points(j), Max_User_Curve_Points);
        int curve_bad_point = 0;
        User_Curve_Form form = User_Curve_Form::Moment_Stiffness;
        if (section.User_Curves_As_EI) {
            curve_bad_point = Complete_Curvatures(section, j, points);
            Write_User_Curve_Heading(form, j, section.User_Curve_Points(j));
            Write_User_Curve_Rows(section, j, points);
        }
        if (section.User_Curves_As_Curvature) {
            form = User_Curve_Form::Moment_Curvature;
            curve_bad_point = Complete_Stiffnesses(section, j, points);
            Write_User_Curve_Heading(form, j, section.User_Curve_Points(j));
            Write_User_Curve_Rows(section, j, points);
        }
        if (curve_bad_point != 0 && bad_curve == 0) {
            bad_curve = j;
            bad_point = curve_bad_point;
            bad_form = form;
        }
    }
    section.User_Curves_Bilinear = User_Curves_Are_Bilinear(section);
    Report_File.Blank_Lines(2);
    if (bad_curve != 0) Write_User_Curve_Stiffness_Error(bad_form, k, bad_curve, bad_point);
}

// ---------------------------------------------------------------------------------------------------------
// The section list

void Echo_Section(int k) {
    using S = Pile_Section;
    switch (Pile_Sections.Section(k).Section_Type) {
        case Section_Type_Rectangular_Concrete:
            Write_Dimensioned_Section(k, " is a rectangular concrete pile", false, {});
            break;
        case Section_Type_Drilled_Shaft:
            Write_Dimensioned_Section(k, " is a round drilled shaft, bored pile, or CIDH pile", false,
                                      {{"   Shaft Diameter", &S::Section_Diameter}});
            break;
        case Section_Type_Cased_Shaft:
            Write_Dimensioned_Section(k, " is a drilled shaft with permanent casing", false,
                                      {{"   Casing outside diameter", &S::Section_Diameter}});
            break;
        case Section_Type_Cased_Shaft_With_Core: Echo_Cased_Shaft_With_Core(k); break;
        case Section_Type_Steel_Pipe:
            Write_Dimensioned_Section(k, " is a steel pipe pile", false, {{"   Pile diameter", &S::Section_Diameter}});
            break;
        case Section_Type_Round_Prestressed:
            Write_Dimensioned_Section(k, " is a round prestressed concrete pile", false,
                                      {{"   Pile Diameter", &S::Section_Diameter}});
            break;
        case Section_Type_Round_Hollow_Prestressed:
            Write_Dimensioned_Section(
                k, " is a circular prestressed concrete pile with void", false,
                {{"   Pile Diameter", &S::Section_Diameter}, {"   Void Diameter", &S::Void_Diameter}});
            break;
        case Section_Type_Square_Prestressed:
            Write_Dimensioned_Section(
                k, " is a square prestressed concrete pile", false,
                {{"   Pile Width", &S::Section_Diameter}, {"   Corner Chamfer", &S::Corner_Chamfer}});
            break;
        case Section_Type_Square_Hollow_Prestressed:
            Write_Dimensioned_Section(k, " is a square prestressed concrete pile with void", false,
                                      {{"   Pile Width", &S::Section_Diameter},
                                       {"   Void Diameter", &S::Void_Diameter},
                                       {"   Corner Chamfer", &S::Corner_Chamfer}});
            break;
        case Section_Type_Octagonal_Prestressed:
            Write_Dimensioned_Section(k, " is an octagonal prestressed concrete pile", false,
                                      {{"   Pile Width", &S::Section_Diameter}});
            break;
        case Section_Type_Octagonal_Hollow_Prestressed:
            Write_Dimensioned_Section(
                k, " is an octagonal prestressed concrete pile with void", false,
                {{"   Pile Width", &S::Section_Diameter}, {"   Void Diameter", &S::Void_Diameter}});
            break;
        case Section_Type_Elastic:
        case Section_Type_Elastic_With_Moment_Capacity: Echo_Elastic_Section(k); break;
        case Section_Type_User_Curves: Echo_User_Curve_Section(k); break;
        case Section_Type_Micropile: Echo_Micropile(k); break;
        case Section_Type_H_Pile_Strong_Axis:
            Write_Dimensioned_Section(k, " is a H strong axis steel pile", false,
                                      {{"   Pile width", &S::Section_Width}});
            break;
        case Section_Type_H_Pile_Weak_Axis:
            Write_Dimensioned_Section(k, " is a H weak axis steel pile", false, {{"   Pile width", &S::Section_Depth}});
            break;
        case Section_Type_AISC_Strong_Axis:
            Echo_AISC_Section(k, " is a AISC strong axis steel pile", &S::Section_Width);
            break;
        case Section_Type_AISC_Weak_Axis:
            Echo_AISC_Section(k, " is a AISC weak axis steel pile", &S::Section_Depth);
            break;
        default: break;  // an unknown type has no block
    }
}

// A pile width or diameter must be a number above zero at every end point: the p-y curves scale with it.
bool End_Point_Widths_Are_Valid() {
    const int points = Bounded_Count(Section_End_Points.Number_Of_Section_End_Points, Max_Section_End_Points);
    for (int k = 1; k <= points; ++k) {
        const double width = Section_End_Points.End_Point_Width(k);
        if (!(std::isfinite(width) && width > 0.0)) return false;
    }
    return true;
}

}  // namespace

void Echo_Pile_Sections() {
    Write_Pile_Summary();
    const int sections = Bounded_Count(Pile_Sections.Number_Of_Sections, Max_Sections);
    for (int k = 1; k <= sections; ++k) {
        Run_Control.Current_Section_Number = k;
        Report_File.End_Line();
        Report_File.Line("Pile Section No. " + std::to_string(k) + ":");
        Report_File.End_Line();
        Echo_Section(k);
    }
    if (!End_Point_Widths_Are_Valid()) {
        Record_Input_Error(Pile_Diameter_Error,
                           {"", "Problem:  Zero values for one of the following values were entered for ",
                            "          one or more values of pile diameter.", "",
                            "Solution: NONE of these values may be zero. Correct the pile property ",
                            "          data in your input data.", ""},
                           {.blank_lines = 1});
        return;
    }
    Report_File.Blank_Lines(3);
}
