#include "section/steel_dimension_blocks.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "output/run_files.h"
#include "section/axial_capacities.h"
#include "section/section_report_lines.h"
#include "shapes/steel_shapes.h"
#include "state/active_section.h"
#include "state/ei_unit_label.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"

namespace {

bool Is_Pipe(const Pile_Section& s) {
    return s.Section_Type == Section_Type_Steel_Pipe ||
           ((s.Section_Type == Section_Type_AISC_Strong_Axis || s.Section_Type == Section_Type_AISC_Weak_Axis) &&
            s.Core_Flag);
}

const char* Heading_Of(const Pile_Section& s) {
    switch (s.Section_Type) {
        case Section_Type_Steel_Pipe: return "Dimensions and Properties of Steel Pipe Pile:";
        case Section_Type_H_Pile_Strong_Axis: return "Dimensions and Properties of Steel H Strong Axis:";
        case Section_Type_H_Pile_Weak_Axis: return "Dimensions and Properties of Steel H Weak Axis:";
        default:
            if (s.Core_Flag) return "Dimensions and Properties of Steel AISC Pipe:";
            return s.Section_Type == Section_Type_AISC_Strong_Axis
                       ? "Dimensions and Properties of Steel AISC Strong Axis:"
                       : "Dimensions and Properties of Steel AISC Weak Axis:";
    }
}

void Fill_Active_Section(const Pile_Section& s, const Steel_Shape_Properties& shape) {
    Active_Section_Record& a = Active_Section;
    const double factor = Section_Kilo_Factor();
    if (Is_Pipe(s)) {
        a.Active_Depth(1) = s.Section_Diameter;
        a.Active_Wall_Thickness = s.Wall_Thickness;
    } else {
        a.Active_Depth(1) = s.Section_Depth;
        a.Active_Width(1) = s.Section_Width;
        a.Active_Flange_Thickness = s.Flange_Thickness;
        a.Active_Web_Thickness = s.Web_Thickness;
    }
    a.Active_Steel_Yield = s.Steel_Yield_Stress / factor;
    a.Active_Steel_Modulus = s.Steel_Modulus / factor;
    if (s.Section_Type != Section_Type_Steel_Pipe) {
        a.Active_Core_Yield = a.Active_Steel_Yield;
        a.Active_Core_Modulus = a.Active_Steel_Modulus;
    }
    a.Active_Steel_Area = shape.area;
    a.Concrete_Law = Concrete_Law_None;
    a.Core_Concrete_Law = Concrete_Law_None;
    a.Reinforcement_Law = Reinforcement_Law_Steel_Shape;
    a.Section_Material_Code = Section_Material_Steel;
    a.Active_Station_Count = 1;
}

// A value line whose unit follows the value directly, without a blank.
void Write_Value_And_Unit(std::string_view label, double value, std::string_view unit) {
    Report_File.Line(Section_Value_Text(label, value) + std::string(unit));
}

void Write_Dimensions(const Pile_Section& s) {
    const std::string& length = Section_Unit_Labels.Length_Label;
    Write_Section_Length_Line(s.Section_Length);
    if (Is_Pipe(s)) {
        Write_Section_Value_Line("Outer Diameter of Pipe", s.Section_Diameter, length);
        Write_Section_Value_Line("Pipe Wall Thickness", s.Wall_Thickness, length);
        return;
    }
    Write_Section_Value_Line("Flange Width", s.Section_Width, length);
    Write_Section_Value_Line("Section Depth", s.Section_Depth, length);
    Write_Section_Value_Line("Flange Thickness", s.Flange_Thickness, length);
    Write_Section_Value_Line("Web Thickness", s.Web_Thickness, length);
}

void Write_Properties(const Steel_Shape_Properties& shape) {
    const Active_Section_Record& a = Active_Section;
    const Section_Unit_Labels_Record& words = Section_Unit_Labels;
    Write_Section_Value_Line("Yield Stress of Pipe", a.Active_Steel_Yield, words.Stress_Label);
    Write_Section_Value_Line("Elastic Modulus", a.Active_Steel_Modulus, words.Stress_Label);
    Write_Section_Value_Line("Cross-sectional Area", shape.area, words.Area_Label);
    Write_Section_Value_Line("Moment of Inertia", shape.inertia, words.Inertia_Label);
    Write_Section_Value_Line("Elastic Bending Stiffness", a.Active_Steel_Modulus * shape.inertia, EI_Unit_Label);
    Write_Value_And_Unit("Plastic Modulus, Z", shape.plastic_modulus,
                         std::string(Trim_Right(words.Length_Label)) + "^3");
    Write_Value_And_Unit("Plastic Moment Capacity = Fy Z", a.Active_Steel_Yield * shape.plastic_modulus,
                         Trim_Right(Report_Unit_Labels.Moment_Unit_Wide));
}

}  // namespace

void Write_Steel_Dimension_Block(Pile_Section& s) {
    const Steel_Shape_Properties shape = Steel_Section_Properties(s);
    Fill_Active_Section(s, shape);
    Report_File.End_Line();
    Report_File.Line(Heading_Of(s));
    Report_File.Line(std::string(45, '-'));
    Report_File.End_Line();
    Write_Dimensions(s);
    Write_Properties(shape);
    Compute_Axial_Capacity();
    Compute_Tensile_Capacity();
    s.Nominal_Axial_Compression = Section_Axial_Capacities.Axial_Compression_Capacity * Section_Kilo_Factor();
    s.Nominal_Axial_Tension = Section_Axial_Capacities.Axial_Tension_Capacity * Section_Kilo_Factor();
}
