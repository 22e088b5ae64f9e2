#include "section/prestress.h"

#include <string>
#include <string_view>

#include "base/text.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "section/section_report_lines.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/pile_sections.h"
#include "state/prestress_details.h"
#include "state/reinforcement_steel.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_shape_kind.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"
#include "state/slice_model.h"

namespace {

constexpr int No_Concrete_Area_Error = 14;
constexpr int No_Strand_Area_Error = 15;

double Slice_Sum(const Slice_Array& areas) {
    double sum = 0.0;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) sum += areas(k);
    return sum;
}

void Report_Area_Not_Positive(int number, std::string_view material, double area) {
    Record_Runtime_Error(number,
                         {"", "An error occurred in the computation of stresses due to prestressing.",
                          "The computed area of " + std::string(material) + " in the section is less than 0.0.",
                          "The computed value is " + Format_Fixed(area, 0, 5, Report_File.Mark())},
                         {.files = Error_Files::Report});
}

// A value line of the prestress block: the value in fixed form, 12 characters, then a blank and the unit.
void Write_Fixed_Line(std::string_view label, double value, int decimals, std::string_view unit = {}) {
    std::string line = Value_Line_Label(label) + Format_Fixed(value, 12, decimals, Report_File.Mark());
    if (!unit.empty()) line += " " + std::string(unit);
    Report_File.Line(line);
}

void Write_Heading(std::string_view heading) {
    Report_File.Line(heading);
    Report_File.Line(std::string(heading.size(), '-'));
    Report_File.End_Line();
}

struct Prestress_State {
    double initial_force, loss_fraction, effective_force;  // kips or kN
    double concrete_area, steel_area;
    double concrete_modulus, steel_modulus, fc, fpu;
    double moment_capacity;
};

void Write_Prestress_Block(const Prestress_State& p) {
    const Section_Unit_Labels_Record& words = Section_Unit_Labels;
    const std::string stress(Trim_Right(words.Stress_Label));
    const double prestrain = Concrete_Law_Parameters.Concrete_Prestrain;
    const double strand_prestrain = Reinforcement_Steel.Strand_Prestrain;
    const int area_decimals = Section_In_US_Units() ? 3 : 6;
    const double gross = p.concrete_area + p.steel_area;
    Report_File.End_Line();
    Write_Heading("Computation of Loss of Prestress:");
    Write_Fixed_Line("Initial Prestressing Force", p.initial_force, 3, words.Force_Label);
    Write_Fixed_Line("Fraction of Loss of Prestress", p.loss_fraction, 3);
    Write_Fixed_Line("Effective Prestressing Force After Losses", p.effective_force, 3, words.Force_Label);
    Write_Fixed_Line("Area of Concrete, Ac      ", p.concrete_area, area_decimals, "sq. " + words.Length_Label);
    Write_Fixed_Line("Area of Steel, As         ", p.steel_area, area_decimals, "sq. " + words.Length_Label);
    Write_Fixed_Line("Stress in Concrete After Losses, f_pc", prestrain * p.concrete_modulus, 3, stress);
    Write_Fixed_Line("Stress in Steel After Losses", strand_prestrain * p.steel_modulus, 3, stress);
    Write_Fixed_Line("Compressive Strain in Concrete After Losses", prestrain, 7);
    Write_Fixed_Line("Tensile Strain in Steel After Losses", strand_prestrain, 7);
    Write_Fixed_Line("Axial Tension Load for Cracking of Concrete", Section_Axial_Capacities.Cracking_Tension_Load, 3,
                     Trim_Right(words.Force_Label));
    Report_File.End_Line();
    Write_Heading("Estimated Structural Capacities Computed Using PCI Equations:");
    Write_Fixed_Line("Nom. Axial Cap., Pn = (0.85 f'c - 0.60 f_pc) Ag",
                     Section_Axial_Capacities.Axial_Compression_Capacity, 3, words.Force_Label);
    Write_Fixed_Line("Unfac. Axial Load Cap. N  = (0.33 f'c - 0.27 f_pc) Ag",
                     (0.33 * p.fc - 0.27 * prestrain * p.concrete_modulus) * gross, 3, words.Force_Label);
    Write_Fixed_Line("Axial Capacity in Tension, Nt = As fpu", Section_Axial_Capacities.Axial_Tension_Capacity, 3,
                     words.Force_Label);
    Write_Fixed_Line("Nom. Moment Capacity, " + std::string(Trim_Right(Prestress_Details.Prestress_Capacity_Formula)),
                     p.moment_capacity, 3, Trim_Right(Report_Unit_Labels.Moment_Unit_Wide));
    Report_File.End_Line();
    Write_Lines(Report_File,
                {"Note:  The estimate of nominal moment capacity is based on equations that    ",
                 "assume compressive strength of concrete is 6,000 psi (41.4 MPa), the value   ",
                 "of prestress after losses is 700 psi (4.83 MPa), and axial thrust force is   ",
                 "zero. When input values for these factors are different, the estimated value ",
                 "of nominal moment capacity will differ from the capacity computed by Ramlo   ",
                 "and should be considered only as an approximate check.", ""});
}

}  // namespace

Prestress_Moment_Formula Prestress_Moment_Formula_Of(int shape_kind, int section_type) {
    switch (shape_kind) {
        case Shape_Kind_Round_Prestressed: return {0.32, "Mn = 0.32 D As fpu"};
        case Shape_Kind_Round_Hollow_Prestressed: return {0.34, "Mn = 0.34 D As fpu"};
        case Shape_Kind_Square_Prestressed:
            if (section_type == Section_Type_Octagonal_Prestressed) return {0.32, "Mn = 0.32 D As fpu"};
            return {0.37, "Mn = 0.37 D As fpu"};
        case Shape_Kind_Square_Hollow_Prestressed:
            if (section_type == Section_Type_Octagonal_Hollow_Prestressed) return {0.34, "Mn = 0.34 D As fpu"};
            return {0.38, "Mn = 0.38 D As fpu"};
        default: return {};
    }
}

bool Calc_Bending_Strains_Due_To_Prestressing() {
    const Active_Section_Record& a = Active_Section;
    const double k = Section_Kilo_Factor();  // the prestressing force is held in pounds or kN
    Prestress_State p{};
    p.concrete_modulus = Concrete_Law_Parameters.Concrete_Modulus;
    p.steel_modulus = a.Active_Rebar_Modulus;
    p.fc = a.Active_Concrete_Strength;
    p.fpu = a.Active_Rebar_Yield;
    p.concrete_area = Slice_Sum(Slice_Model.Concrete_Slice_Area);
    p.steel_area = Slice_Sum(Slice_Model.Rebar_Slice_Area);
    Reinforcement_Steel.Prestressed_Steel_Area = p.steel_area;
    if (p.concrete_area <= 0.0) {
        Report_Area_Not_Positive(No_Concrete_Area_Error, "concrete", p.concrete_area);
        return false;
    }
    if (p.steel_area <= 0.0) {
        Report_Area_Not_Positive(No_Strand_Area_Error, "steel", p.steel_area);
        return false;
    }
    Slice_Model.Slice_Strain.Fill(0.0);

    p.effective_force = (1.0 - a.Active_Prestress_Loss_Fraction) * a.Active_Initial_Prestress;
    // Concrete and strands without stiffness take no prestrain (no strain can carry the force).
    const double concrete_stiffness = p.concrete_area * p.concrete_modulus * k;
    const double strand_stiffness = p.steel_area * k * p.steel_modulus;
    const double prestrain = concrete_stiffness > 0.0 ? p.effective_force / concrete_stiffness : 0.0;
    const double strand_prestrain = strand_stiffness > 0.0 ? -p.effective_force / strand_stiffness : 0.0;
    Concrete_Law_Parameters.Concrete_Prestrain = prestrain;
    Reinforcement_Steel.Strand_Prestrain = strand_prestrain;

    const double gross = p.concrete_area + p.steel_area;
    const double cracking_strain = Concrete_Law_Parameters.Cracking_Strain;
    Section_Axial_Capacities_Record& capacities = Section_Axial_Capacities;
    capacities.Axial_Compression_Capacity = (0.85 * p.fc - 0.6 * prestrain * p.concrete_modulus) * gross;
    capacities.Cracking_Tension_Load = p.concrete_area * p.concrete_modulus * cracking_strain +
                                       (cracking_strain + strand_prestrain) * p.steel_area * p.steel_modulus;
    capacities.Axial_Tension_Capacity = -p.steel_area * p.fpu;

    const Pile_Section& section = Pile_Sections.Section(Run_Control.Current_Section_Number);
    const Prestress_Moment_Formula formula = Prestress_Moment_Formula_Of(Section_Shape_Kind, section.Section_Type);
    Prestress_Details.Prestress_Capacity_Formula = formula.text;
    p.moment_capacity = formula.coefficient * Slice_Model.Slice_Depth * p.steel_area * p.fpu;

    if (!Prestress_Details.Prestress_Details_Printed) {
        p.initial_force = a.Active_Initial_Prestress / k;
        p.loss_fraction = section.Prestress_Loss_Fraction;
        p.effective_force /= k;
        Write_Prestress_Block(p);
        Prestress_Details.Prestress_Details_Printed = true;
    }
    return true;
}
