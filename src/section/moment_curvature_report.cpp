#include "section/moment_curvature_report.h"

#include <span>
#include <string>
#include <string_view>

#include "output/messages.h"
#include "output/number_format.h"
#include "output/report_primitives.h"
#include "output/run_files.h"
#include "section/section_report_lines.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/m_ei_curvature_tables.h"
#include "state/mc_column_layout.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_model_kind.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"

namespace {

// The rows read the first 12 slots; no layout uses more.
constexpr int Row_Slots = 12;
// The elastoplastic table shows curvature, moment and stiffness, the first three columns of every layout.
constexpr int Elastoplastic_Slots = 3;

struct Column_Titles {
    const char* line_1;
    const char* line_2;
    const char* us_unit;
    const char* si_unit;
};

// Titles by column code (code 9, the run letters, has its own texts).
const Column_Titles& Titles_Of(int code) {
    static const Column_Titles titles[MC_Column_Slots + 1] = {
        {"", "", "", ""},
        {"  Bending ", " Curvature", "  rad/in. ", "   rad/m  "},
        {"  Bending ", "  Moment  ", "  in-kip  ", "   kN-m   "},
        {"  Bending ", " Stiffness", "  kip-in2 ", "   kN-m2  "},
        {" Depth to ", "  N Axis  ", "    in    ", "    m     "},
        {" Max Comp ", "  Strain  ", "   in/in  ", "   m/m    "},
        {" Max Tens ", "  Strain  ", "   in/in  ", "    m/m   "},
        {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
        {" Max Steel", "  Stress  ", "    ksi   ", "    kPa   "},
        {"", "", "", ""},
        {"Max Casing", "  Stress  ", "    ksi   ", "    kPa   "},
        {" Max Core ", "  Stress  ", "    ksi   ", "    kPa   "},
        {" Max Total", "  Stress  ", "    ksi   ", "    kPa   "},
        {" Max Conf ", "  Stress  ", "    ksi   ", "    kPa   "},
        {" Max Conc ", "  Stress  ", "    ksi   ", "    kPa   "},
    };
    return titles[code];
}

std::string Blanks(int count) { return std::string(static_cast<std::size_t>(count), ' '); }

// A text of 10 characters centred in a field of `width` (10 to 20) characters.
std::string Centred(const char* text, int width) {
    const int spare = width - 10;
    return Blanks((spare + 1) / 2) + text + Blanks(spare / 2);
}

constexpr int32_t Bar_Columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
constexpr int32_t Casing_Columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 9};
constexpr int32_t Casing_And_Core_Columns[] = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 9};
constexpr int32_t Steel_Columns[] = {1, 2, 3, 4, 12, 9};
constexpr int32_t Confined_Columns[] = {1, 2, 3, 4, 5, 6, 13, 14, 8, 9};
constexpr int32_t Narrow_Columns[] = {1, 2, 3, 4, 9};

// The columns of the wide report for the kind and bar law; none for a combination that has no table.
std::span<const int32_t> Wide_Columns(int kind, int law) {
    switch (kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Drilled_Shaft:
            if (law >= Reinforcement_Law_Rebar) return Bar_Columns;
            return {};
        case Model_Kind_Square_Pile_With_Core:
        case Model_Kind_Shaft_With_Pipe_Insert:
        case Model_Kind_Noncircular_Pile:
        case Model_Kind_Composite_Pile:
            if (law > Reinforcement_Law_Rebar) return Bar_Columns;
            return {};
        case Model_Kind_Shaft_With_Casing:
            if (law == Reinforcement_Law_Rebar) return Casing_Columns;
            return {};
        case Model_Kind_Shaft_With_Casing_And_Core:
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core: return Casing_And_Core_Columns;
        case Model_Kind_Steel_Pipe:
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak: return Steel_Columns;
        case Model_Kind_Rectangular_Confined:
        case Model_Kind_Drilled_Shaft_Confined: return Confined_Columns;
        default: return {};
    }
}

// Sets MC_Column_Layout for the current section; false (layout untouched) when its kind has no table. The
// narrow report shows the first four columns and the run letters of every kind.
bool Set_Column_Layout() {
    const std::span<const int32_t> wide = Wide_Columns(Section_Model_Kind, Active_Section.Reinforcement_Law);
    if (wide.empty()) return false;
    MC_Column_Layout_Record& layout = MC_Column_Layout;
    const bool narrow = Program_Options.PrintNarrowReport;
    const std::span<const int32_t> columns = narrow ? std::span<const int32_t>(Narrow_Columns) : wide;
    layout.MC_Column_Code.Fill(MC_Column_Empty);
    int slot = 0;
    for (int32_t code : columns) layout.MC_Column_Code(++slot) = code;
    layout.MC_Field_Width = narrow ? 16 : 13;
    layout.MC_Column_Gap = narrow ? 3 : 1;
    return true;
}

// One heading line over the first `slots` slots: each number column's text and its gap, the run letters'
// own text.
template <typename Text>
void Write_Heading_Line(int slots, const char* letters, Text text) {
    const MC_Column_Layout_Record& layout = MC_Column_Layout;
    std::string line;
    for (int slot = 1; slot <= slots; ++slot) {
        const int code = layout.MC_Column_Code(slot);
        if (code == MC_Column_Run_Letters) line += letters;
        else if (code >= MC_Column_Curvature && code <= MC_Column_Cover_Stress)
            line += text(code) + Blanks(layout.MC_Column_Gap);
    }
    Report_File.Line(line);
}

void Write_Column_Headings(bool elastoplastic) {
    const int slots = elastoplastic ? Elastoplastic_Slots : MC_Column_Slots;
    const int width = MC_Column_Layout.MC_Field_Width;
    Write_Heading_Line(slots, "Run", [&](int code) { return Centred(Titles_Of(code).line_1, width); });
    Write_Heading_Line(slots, "Msg", [&](int code) { return Centred(Titles_Of(code).line_2, width); });
    const int units = Program_Options.IUNITS;
    if (units == Units_Code_USCS || units == Units_Code_SI) {
        Write_Heading_Line(slots, "   ", [&](int code) {
            return Centred(units == Units_Code_USCS ? Titles_Of(code).us_unit : Titles_Of(code).si_unit, width);
        });
    }
    Write_Heading_Line(slots, "---", [&](int) { return std::string(static_cast<std::size_t>(width), '-'); });
}

// The value of a number column at point k of curve i.
double Column_Value(int code, int k, int i) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    switch (code) {
        case MC_Column_Curvature: return t.MC_Curvature(k, i);
        case MC_Column_Moment: return t.MC_Moment(k, i);
        case MC_Column_EI: return t.MC_EI(k, i);
        case MC_Column_Neutral_Axis: return t.MC_Neutral_Axis(k, i);
        case MC_Column_Compression_Strain: return t.MC_Compression_Strain(k, i);
        case MC_Column_Tension_Strain: return t.MC_Tension_Strain(k, i);
        case MC_Column_Concrete_Stress: return t.MC_Concrete_Stress(k, i);
        case MC_Column_Bar_Stress: return t.MC_Bar_Stress(k, i);
        case MC_Column_Casing_Stress:
        case MC_Column_Total_Stress: return t.MC_Steel_Stress(k, i);
        case MC_Column_Core_Stress: return t.MC_Core_Steel_Stress(k, i);
        case MC_Column_Confined_Stress: return t.MC_Confined_Stress(k, i);
        case MC_Column_Cover_Stress: return t.MC_Cover_Stress(k, i);
        default: return 0.0;
    }
}

std::string Number_Field(double value) {
    const MC_Column_Layout_Record& layout = MC_Column_Layout;
    return Real_Field_Text(value, layout.MC_Field_Width, Report_File.Mark()) + Blanks(layout.MC_Column_Gap);
}

}  // namespace

void Echo_Concrete_Properties() {
    const Active_Section_Record& a = Active_Section;
    if (a.Section_Material_Code == Section_Material_Steel) return;
    Report_File.End_Line();
    Report_File.Line("Concrete Properties:");
    Report_File.Line(std::string(20, '-'));
    Report_File.End_Line();
    if (a.Concrete_Law != Concrete_Law_Concrete) return;
    const Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    const bool us = Section_In_US_Units();
    // Stresses in psi (the working ksi times 1000) in US customary runs, in the working kPa in SI runs.
    auto stress_line = [us](std::string_view label, double stress) {
        Report_File.Line(Section_Value_Text(label, us ? stress * 1000.0 : stress) +
                         (us ? Report_Unit_Labels.Stress_Unit : Section_Unit_Labels.Stress_Label));
    };
    stress_line("Compressive Strength of Concrete", a.Active_Concrete_Strength);
    stress_line("Modulus of Elasticity of Concrete", law.Concrete_Modulus);
    stress_line(a.Reinforcement_Law == Reinforcement_Law_Rebar ? "Modulus of Rupture of Concrete"
                                                               : "Modulus of Rupture of Prestressed Concrete",
                law.Concrete_Tension_Limit);
    Report_File.Line(Section_Value_Text("Compression Strain at Peak Stress", law.Peak_Strain));
    Report_File.Line(Section_Value_Text("Tensile Strain at Fracture of Concrete", law.Cracking_Strain));
    Report_File.Line(Section_Value_Text("Maximum Coarse Aggregate Size", a.Active_Aggregate_Size) +
                     Section_Unit_Labels.Length_Label);
}

void Write_Moment_Curvature_Notes() {
    if (Program_Options.PrintSummaryOnly) return;
    if (Active_Section.Section_Material_Code == Section_Material_Steel) {
        Report_File.End_Line();
        Report_File.Line("Definition of Run Messages:");
        Report_File.End_Line();
        Report_File.Line("   Y = part of pipe section has yielded.");
        return;
    }
    Report_File.Blank_Lines(2);
    Write_Lines(Report_File,
                {"Definitions of Run Messages and Notes:", std::string(38, '-'), "",
                 "  C = concrete in section has cracked in tension.",
                 "  Y = stress in reinforcing steel has reached yield stress.",
                 "  T = ACI 318 criteria for tension-controlled section met, tensile strain in ",
                 "      reinforcement exceeds 0.005 while simultaneously compressive strain in ",
                 "      concrete more than 0.003. See ACI 318, Section 10.3.4.",
                 "  Z = depth of tensile zone in concrete section is less than 10 percent of ",
                 "      section depth.", "", "Bending Stiffness (EI) = Computed Bending Moment / Curvature.",
                 "Position of neutral axis is measured from edge of compression side of pile.",
                 "Compressive stresses and strains are positive in sign.",
                 "Tensile stresses and strains are negative in sign."});
}

void Write_Moment_Curvature_Table(bool elastoplastic, double thrust) {
    if (Program_Options.PrintSummaryOnly) return;
    if (elastoplastic) {
        Report_File.End_Line();
        Report_File.Line("Equivalent Elastoplastic (CALTRANS) Moment Curvature ");
        Report_File.End_Line();
    } else {
        Report_File.Blank_Lines(2);
        Report_File.Line("Axial Thrust Force = " + Format_Fixed(thrust, 10, 3, Report_File.Mark()) + " " +
                         Section_Unit_Labels.Force_Label);
        Report_File.End_Line();
    }
    if (Set_Column_Layout()) Write_Column_Headings(elastoplastic);
}

void Write_Moment_Curvature_Rows(int curve) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    for (int k = 1; k <= t.MC_Point_Count(curve); ++k) {
        std::string row;
        for (int slot = 1; slot <= Row_Slots; ++slot) {
            const int code = MC_Column_Layout.MC_Column_Code(slot);
            if (code == MC_Column_Run_Letters) {
                const Point_Letters& letters = t.MC_Point_Flags(k, curve);
                row.append(letters.data(), letters.size());
            } else if (code >= MC_Column_Curvature && code <= MC_Column_Cover_Stress) {
                row += Number_Field(Column_Value(code, k, curve));
            }
        }
        Report_File.Line(row);
    }
}

void Write_Elastoplastic_Rows(int curve) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    Report_File.End_Line();
    for (int p = 1; p <= Elastoplastic_Points; ++p)
        Report_File.Line(Number_Field(t.EP_Curvature(p, curve)) + Number_Field(t.EP_Moment(p, curve)) +
                         Number_Field(t.EP_EI(p, curve)));
}
