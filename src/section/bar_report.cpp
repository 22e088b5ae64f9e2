#include "section/bar_report.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "section/bar_spacing.h"
#include "state/active_section.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_unit_code.h"

namespace {

// A coordinate this close to the centre line is written as a plain zero, not as a rounding residue.
constexpr double Zero_Coordinate = 9.9999e-06;

void Write_Heading() {
    const char* units = nullptr;
    if (Section_In_US_Units())
        units = "    Number         inches         sq. in.        inches         inches  ";
    else if (Section_In_SI_Units())
        units = "    Number         meters         sq. m.         meters         meters  ";
    else return;
    Report_File.Line("Reinforcing Bar Dimensions and Positions Used in Computations:");
    Report_File.End_Line();
    Report_File.Line("     Bar          Bar Diam.      Bar Area          X              Y     ");
    Report_File.Line(units);
    Report_File.Line("  ----------     ----------     ----------     ----------     ----------");
}

std::string Coordinate_Text(double value, Decimal_Mark mark) {
    if (std::abs(value) <= Zero_Coordinate) return Format_Fixed(0.0, 12, 5, mark);
    return Real_Field_Text(value, 12, mark);
}

void Write_Bar_Rows() {
    const Active_Section_Record& a = Active_Section;
    const Decimal_Mark mark = Report_File.Mark();
    const std::string gap(3, ' ');
    const int bars = std::min(a.NumBars, static_cast<int32_t>(Max_Bars));
    for (int i = 1; i <= bars; ++i) {
        const double area = a.Active_Circular_Layout ? a.Active_Uniform_Bar_Area : a.Active_Bar_Areas(i);
        Report_File.Line(Format_Integer(i, 7) + std::string(8, ' ') + Real_Field_Text(a.Active_Bar_Diameters(i), 12, mark) +
                         gap + Real_Field_Text(area, 12, mark) + gap + Coordinate_Text(a.Active_Bar_X(i), mark) + gap +
                         Coordinate_Text(a.Active_Bar_Y(i), mark));
    }
}

const char* Placement_Note() {
    const Active_Section_Record& a = Active_Section;
    if (a.Active_Circular_Layout || a.Active_Rectangular_Layout)
        return "NOTE: The positions of the above rebars were computed by Ramlo";
    if (a.Cage_Offset_Present)
        return "NOTE: The positions of the above rebars were input by the user and offset was applied";
    return "NOTE: The positions of the above rebars were input by the user";
}

void Write_Spacing() {
    const Decimal_Mark mark = Report_File.Mark();
    const Bar_Spacing closest = Min_Clear_Bar_Spacing();
    const bool us = Section_In_US_Units();
    const std::string spacing = us ? Format_Fixed(closest.spacing, 6, 3, mark) + " inches"
                                   : Format_Fixed(closest.spacing * 1000.0, 6, 2, mark) + " millimeters";
    Report_File.Line("Minimum spacing between any two bars not equal to zero = " + spacing);
    Report_File.Line("between bars " + std::to_string(closest.bar_a) + " and " + std::to_string(closest.bar_b) +
                     ".");
    Report_File.End_Line();
    const double aggregate = Active_Section.Active_Aggregate_Size;
    if (aggregate == 0.0) return;  // no aggregate size given: no ratio
    Report_File.Line("Ratio of bar spacing to maximum aggregate size = " +
                     Format_Fixed(closest.spacing / aggregate, 0, 2, mark));
    Report_File.End_Line();
}

}  // namespace

void Print_Rebar_Positions() {
    if (Active_Section.NumBars <= 0) return;
    Write_Heading();
    Write_Bar_Rows();
    Report_File.Blank_Lines(2);
    Report_File.Line(Placement_Note());
    Report_File.End_Line();
    if (Active_Section.NumBars > 1) Write_Spacing();
}
