#include "section/prestressed_dimension_blocks.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "base/units.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "section/polygon_geometry.h"
#include "section/section_report_lines.h"
#include "section/strand_details.h"
#include "state/active_section.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_unit_code.h"

namespace {

bool Is_Hollow(int type) {
    return type == Section_Type_Round_Hollow_Prestressed || type == Section_Type_Square_Hollow_Prestressed ||
           type == Section_Type_Octagonal_Hollow_Prestressed;
}

bool Is_Round(int type) {
    return type == Section_Type_Round_Prestressed || type == Section_Type_Round_Hollow_Prestressed;
}

bool Is_Octagonal(int type) {
    return type == Section_Type_Octagonal_Prestressed || type == Section_Type_Octagonal_Hollow_Prestressed;
}

void Fill_Active_Section(const Pile_Section& s) {
    Active_Section_Record& a = Active_Section;
    const int type = s.Section_Type;
    a.Concrete_Law = Concrete_Law_Concrete;
    a.Core_Concrete_Law = Concrete_Law_None;
    a.Section_Material_Code = Section_Material_Concrete;
    a.Active_Station_Count = 1;
    a.Active_Aggregate_Size = s.Max_Aggregate_Size;
    a.Active_Concrete_Strength = Section_In_US_Units() ? s.Concrete_Strength / 1000.0 : s.Concrete_Strength;
    a.Active_Core_Wall = 0.0;  // a void: the core circle without wall, whose laws give it no stress
    a.Core_List.X(1) = 0.0;
    a.Core_List.Y(1) = 0.0;
    a.Active_Depth(1) = s.Section_Diameter;
    if (!Is_Round(type)) a.Active_Width(1) = s.Section_Diameter;
    const bool hollow = Is_Hollow(type);
    a.Core_List.Count = hollow ? 1 : 0;
    a.Active_Core_Diameter(1) = hollow ? s.Void_Diameter : 0.0;
    const double h = s.Section_Diameter / 2.0;
    if (Is_Octagonal(type)) Build_Octagon_Outline(a.Section_Polygon, s.Section_Diameter, Octagon_Corner_Ratio * s.Section_Diameter);
    else if (!Is_Round(type) && s.Corner_Chamfer != 0.0)
        Build_Octagon_Outline(a.Section_Polygon, s.Section_Diameter, h - s.Corner_Chamfer);
}

const char* Heading_Of(int type) {
    switch (type) {
        case Section_Type_Round_Prestressed: return "Dimensions and Properties of Circular Prestressed Pile:";
        case Section_Type_Round_Hollow_Prestressed:
            return "Dimensions and Properties of Hollow Core Circular Prestressed Pile:";
        case Section_Type_Square_Prestressed: return "Dimensions of Square Prestressed Pile Section:";
        case Section_Type_Square_Hollow_Prestressed:
            return "Dimensions and Properties of Square Prestressed Pile Section with Hollow Core:";
        case Section_Type_Octagonal_Prestressed: return "Dimensions and Properties of Octagonal Prestressed Pile:";
        default: return "Dimensions and Properties of Octagonal Prestressed Pile Section with Hollow Core:";
    }
}

int Rule_Length_Of(int type) {
    switch (type) {
        case Section_Type_Round_Prestressed: return 55;
        case Section_Type_Round_Hollow_Prestressed: return 67;
        case Section_Type_Square_Prestressed: return 46;
        case Section_Type_Square_Hollow_Prestressed: return 78;
        case Section_Type_Octagonal_Prestressed: return 56;
        default: return 81;
    }
}

std::string Length_Word() { return std::string(Trim_Right(Report_Unit_Labels.Length_Unit)); }

// A dimension in fixed form, 10 characters with 3 decimals, and the length unit.
void Write_Dimension_Line(std::string_view label, double value) {
    Report_File.Line(Value_Line_Label(label) + Format_Fixed(value, 10, 3, Report_File.Mark()) + " " + Length_Word());
}

// The section length in feet or metres, in a real field of the given width.
void Write_Length_Line(const Pile_Section& s, int width) {
    const double length = Section_In_US_Units() ? s.Section_Length / Inches_Per_Foot : s.Section_Length;
    Report_File.Line(Value_Line_Label("Length of Section") + Real_Field_Text(length, width, Report_File.Mark()) +
                     (Section_In_US_Units() ? " ft" : " m"));
}

void Write_Dimensions(const Pile_Section& s) {
    const int type = s.Section_Type;
    switch (type) {
        case Section_Type_Round_Prestressed:
            Write_Length_Line(s, 12);
            Report_File.Line(Section_Value_Text("Diameter", s.Section_Diameter) + " " + Length_Word());
            break;
        case Section_Type_Round_Hollow_Prestressed:
            Write_Length_Line(s, 12);
            Write_Dimension_Line("Outside Diameter", s.Section_Diameter);
            Write_Dimension_Line("Inside Diameter", s.Void_Diameter);
            Report_File.End_Line();
            break;
        case Section_Type_Square_Prestressed:
        case Section_Type_Square_Hollow_Prestressed:
            Write_Length_Line(s, 10);
            Write_Dimension_Line("Pile Width", s.Section_Diameter);
            Write_Dimension_Line("Corner Chamfer", s.Corner_Chamfer);
            Report_File.End_Line();
            if (type == Section_Type_Square_Hollow_Prestressed)
                Write_Dimension_Line("Inside Void Diameter", s.Void_Diameter);
            break;
        default:
            Write_Length_Line(s, 10);
            Write_Dimension_Line("Pile Width", s.Section_Diameter);
            if (type == Section_Type_Octagonal_Hollow_Prestressed)
                Write_Dimension_Line("Inside Void Diameter", s.Void_Diameter);
            break;
    }
}

}  // namespace

void Write_Prestressed_Dimension_Block(const Pile_Section& s) {
    Fill_Active_Section(s);
    Report_File.End_Line();
    Report_File.Line(Heading_Of(s.Section_Type));
    Report_File.Line(std::string(Rule_Length_Of(s.Section_Type), '-'));
    Report_File.End_Line();
    Write_Dimensions(s);
    Report_Strand_Details();
}
