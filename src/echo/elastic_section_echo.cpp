#include "echo/elastic_section_echo.h"

#include <string>
#include <string_view>
#include <vector>

#include "echo/echo_lines.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"

namespace {

enum class Quantity { Section_Length, Dimension, Area, Inertia, Modulus, Moment_Capacity, Bending_Stiffness };

using Value_Of = double (*)(const Pile_Section&);

struct Elastic_Line {
    std::string_view label;
    Quantity quantity;
    Value_Of value;
};

template <double Pile_Section::*Field>
double Field_Value(const Pile_Section& section) {
    return section.*Field;
}
double Top_Stiffness(const Pile_Section& section) { return section.Inertia_Top * section.Elastic_Modulus; }
double Bottom_Stiffness(const Pile_Section& section) { return section.Inertia_Bottom * section.Elastic_Modulus; }

using S = Pile_Section;
constexpr Value_Of Length = Field_Value<&S::Section_Length>;
constexpr Value_Of Width_Top = Field_Value<&S::Width_Top>;
constexpr Value_Of Width_Bottom = Field_Value<&S::Width_Bottom>;
constexpr Value_Of Second_Top = Field_Value<&S::Second_Dimension_Top>;
constexpr Value_Of Second_Bottom = Field_Value<&S::Second_Dimension_Bottom>;
constexpr Value_Of Flange_Thickness = Field_Value<&S::Flange_Thickness>;
constexpr Value_Of Web_Thickness = Field_Value<&S::Web_Thickness>;
constexpr Value_Of Area_Top = Field_Value<&S::Area_Top>;
constexpr Value_Of Area_Bottom = Field_Value<&S::Area_Bottom>;
constexpr Value_Of Inertia_Top = Field_Value<&S::Inertia_Top>;
constexpr Value_Of Inertia_Bottom = Field_Value<&S::Inertia_Bottom>;
constexpr Value_Of Modulus = Field_Value<&S::Elastic_Modulus>;
constexpr Value_Of Plastic_Top = Field_Value<&S::Plastic_Moment_Top>;
constexpr Value_Of Plastic_Bottom = Field_Value<&S::Plastic_Moment_Bottom>;
constexpr Value_Of Hole_Diameter = Field_Value<&S::Section_Diameter>;

std::string Unit_Of(Quantity quantity) {
    const Report_Unit_Labels_Record& labels = Report_Unit_Labels;
    const std::string length = Unit_Text(labels.Length_Unit);
    switch (quantity) {
        case Quantity::Section_Length: return Unit_Text(labels.Depth_Unit);
        case Quantity::Dimension: return length;
        case Quantity::Area: return "sq. " + length;
        case Quantity::Inertia: return length + "^4";
        case Quantity::Modulus: return Unit_Text(labels.Stress_Unit);
        case Quantity::Moment_Capacity: return Unit_Text(labels.Moment_Unit);
        case Quantity::Bending_Stiffness: return Unit_Text(labels.Force_Unit) + "-" + length + "^2";
    }
    return {};
}

void Write_Lines_Of(const Pile_Section& section, const std::vector<Elastic_Line>& lines) {
    for (const Elastic_Line& line : lines)
        Write_Labelled_Value(line.label, line.value(section), Unit_Of(line.quantity));
}

// Shapes given by widths, areas and inertias at both ends: rectangular (1), circular pile (2), circular pipe
// (3) and general (9).
std::vector<Elastic_Line> Tapered_Shape_Lines(int32_t shape, bool with_capacity) {
    std::vector<Elastic_Line> lines = {{"   Length of section", Quantity::Section_Length, Length},
                                       {"   Width of top of section", Quantity::Dimension, Width_Top},
                                       {"   Width of bottom of section", Quantity::Dimension, Width_Bottom}};
    if (shape == Elastic_Shape_Rectangular) {
        lines.push_back({"   Top Section Depth", Quantity::Dimension, Second_Top});
        lines.push_back({"   Bottom Section Depth", Quantity::Dimension, Second_Bottom});
    } else if (shape == Elastic_Shape_Circular_Pipe) {
        lines.push_back({"   Wall Thickness at Top", Quantity::Dimension, Second_Top});
        lines.push_back({"   Wall Thickness at Bottom", Quantity::Dimension, Second_Bottom});
    }
    lines.insert(lines.end(), {{"   Top Area", Quantity::Area, Area_Top},
                               {"   Bottom Area", Quantity::Area, Area_Bottom},
                               {"   Moment of Inertia at Top", Quantity::Inertia, Inertia_Top},
                               {"   Moment of Inertia at Bottom", Quantity::Inertia, Inertia_Bottom},
                               {"   Elastic Modulus", Quantity::Modulus, Modulus}});
    if (with_capacity)
        lines.insert(lines.end(),
                     {{"   Plastic Moment Capacity at Top", Quantity::Moment_Capacity, Plastic_Top},
                      {"   Plastic Moment Capacity at Bottom", Quantity::Moment_Capacity, Plastic_Bottom},
                      {"   Top Elastic Bending Stiffness", Quantity::Bending_Stiffness, Top_Stiffness},
                      {"   Bot Elastic Bending Stiffness", Quantity::Bending_Stiffness, Bottom_Stiffness}});
    return lines;
}

const std::vector<Elastic_Line> Flange_And_Web_Lines = {{"   Flange Width", Quantity::Dimension, Width_Top},
                                                        {"   Section Depth", Quantity::Dimension, Second_Top},
                                                        {"   Flange Thickness", Quantity::Dimension, Flange_Thickness},
                                                        {"   Web Thickness", Quantity::Dimension, Web_Thickness}};

const std::vector<Elastic_Line> Area_Inertia_Modulus_Lines = {{"   Section Area", Quantity::Area, Area_Top},
                                                              {"   Moment of Inertia", Quantity::Inertia, Inertia_Top},
                                                              {"   Elastic Modulus", Quantity::Modulus, Modulus}};

// H sections about the strong (4) or the weak axis (5).
void Write_H_Shape(const Pile_Section& section, bool with_capacity) {
    Write_Lines_Of(section, {{"   Length of section", Quantity::Section_Length, Length}});
    Write_Lines_Of(section, Flange_And_Web_Lines);
    Write_Lines_Of(section, Area_Inertia_Modulus_Lines);
    if (with_capacity)
        Write_Lines_Of(section, {{"   Plastic Moment Capacity", Quantity::Moment_Capacity, Plastic_Top},
                                 {"   Top Elastic Bending Stiffness", Quantity::Bending_Stiffness, Top_Stiffness},
                                 {"   Bot Elastic Bending Stiffness", Quantity::Bending_Stiffness, Bottom_Stiffness}});
}

// AISC sections about the strong (7) or the weak axis (8); a pipe shows its width and wall.
void Write_AISC_Shape(const Pile_Section& section, bool with_capacity) {
    Write_Lines_Of(section, {{"   Length of section", Quantity::Section_Length, Length}});
    Write_AISC_Text_Lines(section, "   AISC Section Type", "   AISC Section Name");
    if (section.AISC_Family_Code == AISC_Family_Pipe)
        Write_Lines_Of(section, {{"   Width of section", Quantity::Dimension, Width_Top},
                                 {"   Wall Thickness", Quantity::Dimension, Second_Top}});
    else
        Write_Lines_Of(section, Flange_And_Web_Lines);
    Write_Lines_Of(section, Area_Inertia_Modulus_Lines);
    if (with_capacity)
        Write_Lines_Of(section, {{"   Plastic Moment Capacity", Quantity::Moment_Capacity, Plastic_Top},
                                 {"   Elastic Bending Stiffness", Quantity::Bending_Stiffness, Top_Stiffness}});
}

// A pole set in a drilled hole (6).
void Write_Embedded_Pole(const Pile_Section& section, bool with_capacity) {
    Write_Lines_Of(section, {{"   Length of section", Quantity::Section_Length, Length},
                             {"   Diameter of drilled hole", Quantity::Dimension, Hole_Diameter},
                             {"   Diameter of pole at top of section", Quantity::Dimension, Width_Top},
                             {"   Diameter of pole at bottom of section", Quantity::Dimension, Width_Bottom},
                             {"   Area of pole at top of section", Quantity::Area, Area_Top},
                             {"   Area of pole area at bottom of section", Quantity::Area, Area_Bottom},
                             {"   Moment of inertia of pole at top of section", Quantity::Inertia, Inertia_Top},
                             {"   Moment of inertia of pole at bottom of section", Quantity::Inertia, Inertia_Bottom},
                             {"   Elastic modulus of pole", Quantity::Modulus, Modulus},
                             {"   Computed EI at top of section", Quantity::Bending_Stiffness, Top_Stiffness},
                             {"   Computed EI at bottom of section", Quantity::Bending_Stiffness, Bottom_Stiffness}});
    if (with_capacity)
        Write_Lines_Of(
            section, {{"   Plastic moment capacity at top of section", Quantity::Moment_Capacity, Plastic_Top},
                      {"   Plastic moment capacity at bottom of section", Quantity::Moment_Capacity, Plastic_Bottom}});
}

// The shape texts from column 56, by shape code 1-9, for type 11 and for type 12.
constexpr std::string_view Shape_Texts[9][2] = {
    {"=     rectangular", "=     rectangular"},
    {"=   Circular Pile", "=        Circular"},
    {"=   Circular Pipe", "=   Circular Pipe"},
    {"= Strong H-Pile", "=   Strong H-Pile"},
    {"=   Weak H-Pile", "=     Weak H-Pile"},
    {"= Embedded Pole", "=   Embedded Pole"},
    {"= Strong AISC Section Pile", "= Strong AISC Section Pile"},
    {"=   Weak AISC Section Pile", "=   Weak AISC Section Pile"},
    {"=   General Section", "=        General Section"},
};

void Write_Shape_Line(int32_t shape, bool with_capacity) {
    const bool lower_case_label = !with_capacity && shape == Elastic_Shape_Rectangular;
    Write_Text_Value_Line(lower_case_label ? "   Cross-sectional shape" : "   Cross-sectional Shape",
                          Shape_Texts[shape - 1][with_capacity ? 1 : 0]);
}

// Both lines show 0 unless a shear capacity above zero was given at the top.
void Write_Shear_Capacity_Lines(const Pile_Section& section) {
    const bool given = section.Shear_Capacity_Top > 0.0;
    const std::string& force_unit = Report_Unit_Labels.Force_Unit;
    Write_Labelled_Value("   Shear Capacity at top of section", given ? section.Shear_Capacity_Top : 0.0, force_unit);
    Write_Labelled_Value("   Shear Capacity at bottom of section", given ? section.Shear_Capacity_Bottom : 0.0,
                         force_unit);
}

}  // namespace

void Echo_Elastic_Section(int k) {
    const Pile_Section& section = Pile_Sections.Section(k);
    const bool with_capacity = section.Section_Type == Section_Type_Elastic_With_Moment_Capacity;
    Write_Section_Title(k,
                        with_capacity ? " is an elastic pile with a specified moment capacity" : " is an elastic pile");
    const int32_t shape = section.Elastic_Shape_Code;
    if (shape >= Elastic_Shape_Rectangular && shape <= Elastic_Shape_General) {
        Write_Shape_Line(shape, with_capacity);
        switch (shape) {
            case Elastic_Shape_H_Strong_Axis:
            case Elastic_Shape_H_Weak_Axis: Write_H_Shape(section, with_capacity); break;
            case Elastic_Shape_Embedded_Pole: Write_Embedded_Pole(section, with_capacity); break;
            case Elastic_Shape_AISC_Strong_Axis:
            case Elastic_Shape_AISC_Weak_Axis: Write_AISC_Shape(section, with_capacity); break;
            default: Write_Lines_Of(section, Tapered_Shape_Lines(shape, with_capacity)); break;
        }
    }
    if (with_capacity) Write_Shear_Capacity_Lines(section);
}
