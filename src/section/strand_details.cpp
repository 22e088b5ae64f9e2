#include "section/strand_details.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "section/section_report_lines.h"
#include "section/steel_laws.h"
#include "state/active_section.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_unit_labels.h"

namespace {

constexpr double Pa_Per_Psi = 6894.75729;

struct Strand_Type_Texts {
    const char* type;          // from column 56 of the type line
    const char* curve_lines[2];  // the published curve of the PCI strands
};
constexpr Strand_Type_Texts Strand_Texts[] = {
    {"=    PCI 250",
     {"Stress-strain curve defined using PCI 250 7-wire Lo-lax equation",
      "If eps > 0.0076, fps (ksi) = 250 - 0.04/(eps-0.0064)"}},
    {"=    PCI 270",
     {"Stress-strain curve defined using PCI 270 7-wire Lo-lax equation",
      "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)"}},
    {"=    PCI 300",
     {"Stress-strain curve defined using grade 300 equation",
      "If eps > 0.0088846 fpu (ksi) = 300 - (0.0835/(eps-0.0071)))"}},
    {"= Smooth 145 ksi bars", {nullptr, nullptr}},
    {"= Smooth 160 ksi bars", {nullptr, nullptr}},
    {"= Deformed bars (150-160 ksi)", {nullptr, nullptr}},
    {"= Cable Fiber Composite Cable (CFCC)", {nullptr, nullptr}},
};

std::string Fixed(double value, int width, int decimals) {
    return Format_Fixed(value, width, decimals, Report_File.Mark());
}

// The strength of the strands in the section-analysis stress unit: the catalogue holds psi, except for the
// composite cables of SI runs, which it holds in kPa.
double Strand_Strength(const Pile_Section& s, bool us_units) {
    if (us_units) return s.Strand_Ultimate_Strength / 1000.0;
    if (s.Strand_Type != Strand_Type_CFCC) return Pa_Per_Psi * s.Strand_Ultimate_Strength / 1000.0;
    return s.Strand_Ultimate_Strength;
}

void Write_Geometry_Table(const Pile_Section& s, bool us_units) {
    Active_Section_Record& a = Active_Section;
    const std::string length(Trim_Right(Report_Unit_Labels.Length_Unit));
    Report_File.End_Line();
    Report_File.Line("Prestressing Strand Geometry:");
    Report_File.Line(std::string(29, '-'));
    Report_File.End_Line();
    Report_File.Line("Strand     Diameter       Area            X             Y");
    std::string units = "  No.";
    auto place = [&](std::size_t column, const std::string& text) {
        units.resize(column - 1, ' ');
        units += text;
    };
    place(12, length);
    place(29, "sq. " + length);
    place(43, length);
    place(57, length);
    Report_File.Line(units);
    Report_File.Line("------    ---------    ----------    ----------    ----------");
    const int decimals = us_units ? 3 : 6;
    for (int i = 1; i <= a.NumBars; ++i) {
        a.Active_Bar_Diameters(i) = s.Bar_Diameters(i);
        a.Active_Bar_X(i) = s.Bar_X(i);
        a.Active_Bar_Y(i) = s.Bar_Y(i);
        a.Active_Bar_Areas(i) = s.Uniform_Strand_Area ? s.Strand_Area : s.Bar_Areas(i);
        Report_File.Line(Format_Integer(i, 4) + Fixed(a.Active_Bar_Diameters(i), 14, decimals) +
                         Fixed(a.Active_Bar_Areas(i), 14, decimals) + Fixed(a.Active_Bar_X(i), 14, decimals) +
                         Fixed(a.Active_Bar_Y(i), 14, decimals));
    }
}

}  // namespace

void Report_Strand_Details() {
    const Pile_Section& s = Pile_Sections.Section(Run_Control.Current_Section_Number);
    Active_Section_Record& a = Active_Section;
    const bool us_units = US_Customary_Run();
    const Section_Unit_Labels_Record& words = Section_Unit_Labels;
    a.Active_Initial_Prestress = s.Initial_Prestress;
    a.Active_Prestress_Loss_Fraction = s.Prestress_Loss_Fraction;
    a.Active_Cover = s.Strand_Cover;
    a.Active_Rebar_Modulus = s.Rebar_Modulus;
    a.Active_Rebar_Yield = Strand_Strength(s, us_units);
    const bool known_type = s.Strand_Type >= Strand_Type_PCI_250 && s.Strand_Type <= Strand_Type_CFCC;
    if (known_type) a.Reinforcement_Law = Strand_Law_Code(s.Strand_Type);

    Report_File.End_Line();
    Report_File.Line("Prestressing Strand Details:");
    Report_File.Line(std::string(28, '-'));
    Report_File.End_Line();
    if (known_type) {
        const Strand_Type_Texts& texts = Strand_Texts[s.Strand_Type];
        const std::string stress(Trim_Right(words.Stress_Label));
        Report_File.Line(Value_Line_Label("Strand Type").substr(0, 55) + texts.type);
        Report_File.Line(Value_Line_Label("Yield Stress, fpu") + Fixed(a.Active_Rebar_Yield, 10, 0) + " " + stress);
        Report_File.Line(Value_Line_Label("Elasticity Modulus, Es") + Fixed(a.Active_Rebar_Modulus, 10, 0) + " " +
                         stress);
        for (const char* line : texts.curve_lines)
            if (line != nullptr) Report_File.Line(line);
    }
    a.NumBars = s.Number_Of_Strands;
    Report_File.Line(Value_Line_Label("Number of Reinforcing Strands") + Format_Integer(a.NumBars, 10));
    Report_File.Line(Value_Line_Label("Cross-sectional Area of Single Strand") +
                     Fixed(s.Strand_Area, 10, us_units ? 3 : 7) + " " + std::string(Trim_Right(words.Area_Label)));
    Report_File.Line(Value_Line_Label("Concrete Cover Thickness Over Strands") +
                     Fixed(s.Strand_Cover, 10, us_units ? 3 : 5) + " " + std::string(Trim_Right(words.Length_Label)));
    Write_Geometry_Table(s, us_units);
}
