#include "section/axial_capacities.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "base/pi_value.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "section/concrete_laws.h"
#include "section/section_report_lines.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_model_kind.h"
#include "state/section_unit_labels.h"

namespace {

// The concrete law's tension limit and modulus: 7.5 sqrt(f'c) and 57000 sqrt(f'c) with f'c in psi, written
// for f'c in kPa in SI runs.
constexpr double Si_Tension_Coefficient = 51.71067969876;
constexpr double Si_Modulus_Coefficient = 393001.165710576;
constexpr double Psi_Per_Kpa = 0.145037738;

// The areas of the section that the capacity formulas combine (sq. in. or sq. m).
struct Section_Areas {
    double bars = 0.0;     // As
    double gross = 0.0;    // Ag, the circle of the section depth
    double inside = 0.0;   // Ai, the circle inside the casing
    double casing = 0.0;   // Acs = Ag - Ai
    double steel = 0.0;    // Ak, the steel of a pipe, H or AISC section or of a core
    double concrete = 0.0; // Ac of the kind
    bool has_formula = false;
};

// Ac of the kinds with concrete; has_formula is false for a kind without capacity formulas.
Section_Areas Areas_Of_Kind() {
    const Active_Section_Record& a = Active_Section;
    Section_Areas s;
    s.bars = Sum_Of_Bar_Areas();
    const double D = a.Active_Depth(1);
    s.gross = Circle_Area(D);
    s.inside = Circle_Area(D - 2.0 * a.Active_Wall_Thickness);
    s.casing = s.gross - s.inside;
    s.steel = a.Active_Steel_Area;
    s.has_formula = true;
    switch (Section_Model_Kind) {
        case Model_Kind_Square_Pile:
        case Model_Kind_Rectangular_Confined:
            s.concrete = D * a.Active_Width(1) - s.bars;
            break;
        case Model_Kind_Drilled_Shaft:
        case Model_Kind_Drilled_Shaft_Confined:
            s.has_formula = a.Reinforcement_Law == Reinforcement_Law_Rebar;
            s.concrete = s.gross - s.bars;
            break;
        case Model_Kind_Shaft_With_Casing:
            s.concrete = s.inside - s.bars;
            break;
        case Model_Kind_Shaft_With_Casing_And_Core:
            // A filled core loses only its steel from the concrete, a void core its whole circle.
            s.concrete = a.b_FillCoreWithConcrete ? s.inside - s.steel - s.bars
                                                  : s.inside - Circle_Area(a.Active_Core_Diameter(1)) - s.bars;
            break;
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            s.concrete = s.inside - s.steel - s.bars;
            break;
        case Model_Kind_Steel_Pipe:
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak:
            break;
        default:
            s.has_formula = false;
            break;
    }
    return s;
}

bool Has_Concrete(int kind) {
    return kind == Model_Kind_Square_Pile || kind == Model_Kind_Drilled_Shaft ||
           kind == Model_Kind_Shaft_With_Casing || kind == Model_Kind_Shaft_With_Casing_And_Core ||
           (kind >= Model_Kind_Rectangular_Confined && kind <= Model_Kind_Casing_And_H_Weak_Core);
}

bool Is_Steel_Kind(int kind) {
    return kind == Model_Kind_Steel_Pipe || kind == Model_Kind_Steel_H_Strong || kind == Model_Kind_Steel_H_Weak;
}

// The label, "= " at column 56, the force in 12 characters with 3 decimals, a blank and the force word.
void Write_Capacity_Line(std::string_view label, double force) {
    Report_File.Line(Value_Line_Label(label) + Format_Fixed(force, 12, 3, Report_File.Mark()) + " " +
                     Section_Unit_Labels.Force_Label);
}

// Tension limit, modulus, peak and cracking strains of the concrete law from f'c as stored (ksi or kPa).
void Set_Concrete_Law_From_Strength() {
    Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    const double fc = Active_Section.Active_Concrete_Strength;
    if (US_Customary_Run()) {
        law.Concrete_Tension_Limit = Concrete_Tension_Limit_Ksi(fc, 7.5);
        law.Concrete_Modulus = Concrete_Modulus_Ksi(fc);
    } else {
        const double s = std::sqrt(std::max(0.0, Psi_Per_Kpa * fc));
        law.Concrete_Tension_Limit = -Si_Tension_Coefficient * s;
        law.Concrete_Modulus = Si_Modulus_Coefficient * s;
    }
    law.Peak_Strain = Concrete_Peak_Strain(fc, law.Concrete_Modulus);
    law.Cracking_Strain = Concrete_Cracking_Strain(law.Peak_Strain, law.Concrete_Tension_Limit, fc);
}

}  // namespace

double Sum_Of_Bar_Areas() {
    double total = 0.0;
    const int bars = std::min(Active_Section.NumBars, static_cast<int32_t>(Max_Bars));
    for (int i = 1; i <= bars; ++i) total += Active_Section.Active_Bar_Areas(i);
    return total;
}

void Compute_Axial_Capacity() {
    const Active_Section_Record& a = Active_Section;
    Reinforcement_Steel.Total_Bar_Area = 0.0;
    Report_File.End_Line();
    Report_File.Line("Axial Structural Capacities:");
    Report_File.Line(std::string(28, '-'));
    Report_File.End_Line();
    const Section_Areas s = Areas_Of_Kind();
    if (!s.has_formula) return;
    Reinforcement_Steel.Total_Bar_Area = s.bars;
    const double fc = 0.85 * a.Active_Concrete_Strength;
    const double bars = a.Active_Rebar_Yield * s.bars;
    const double casing = a.Active_Steel_Yield * s.casing;
    const double core = a.Active_Core_Yield * s.steel;
    double& capacity = Section_Axial_Capacities.Axial_Compression_Capacity;
    switch (Section_Model_Kind) {
        case Model_Kind_Shaft_With_Casing: capacity = casing + fc * s.concrete + bars; break;
        case Model_Kind_Shaft_With_Casing_And_Core:
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core: capacity = casing + core + fc * s.concrete + bars; break;
        case Model_Kind_Steel_Pipe:
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak: capacity = a.Active_Steel_Yield * s.steel; break;
        default: capacity = fc * s.concrete + bars; break;
    }
    Write_Capacity_Line(Is_Steel_Kind(Section_Model_Kind) ? "Nom. Axial Structural Capacity = Fy As"
                                                          : "Nom. Axial Structural Capacity = 0.85 Fc Ac + Fy As",
                        capacity);
}

void Compute_Tensile_Capacity() {
    const Active_Section_Record& a = Active_Section;
    Set_Concrete_Law_From_Strength();
    const int kind = Section_Model_Kind;
    Section_Axial_Capacities_Record& c = Section_Axial_Capacities;
    if (kind != Model_Kind_Square_Pile) c.Cracking_Tension_Load = 0.0;
    const Section_Areas s = Areas_Of_Kind();
    if (!s.has_formula) return;
    Reinforcement_Steel.Total_Bar_Area = s.bars;
    const double ecr = Concrete_Law_Parameters.Cracking_Strain;
    const double bars_and_concrete_stiffness =
        a.Active_Rebar_Modulus * s.bars + Concrete_Law_Parameters.Concrete_Modulus * s.concrete;
    const double bars_yield = a.Active_Rebar_Yield * s.bars;
    const double casing_stiffness = a.Active_Steel_Modulus * s.casing;
    const double casing_yield = a.Active_Steel_Yield * s.casing;
    const double core_stiffness = a.Active_Core_Modulus * s.steel;
    const double core_yield = a.Active_Core_Yield * s.steel;
    switch (kind) {
        case Model_Kind_Shaft_With_Casing:
            c.Cracking_Tension_Load = (casing_stiffness + bars_and_concrete_stiffness) * ecr;
            c.Axial_Tension_Capacity = -(casing_yield + bars_yield);
            break;
        case Model_Kind_Shaft_With_Casing_And_Core:
        case Model_Kind_Casing_And_H_Strong_Core:
        case Model_Kind_Casing_And_H_Weak_Core:
            c.Cracking_Tension_Load = (core_stiffness + casing_stiffness + bars_and_concrete_stiffness) * ecr;
            c.Axial_Tension_Capacity = -(core_yield + casing_yield + bars_yield);
            break;
        case Model_Kind_Steel_Pipe:
        case Model_Kind_Steel_H_Strong:
        case Model_Kind_Steel_H_Weak: c.Axial_Tension_Capacity = -a.Active_Steel_Yield * s.steel; break;
        default:
            c.Cracking_Tension_Load = bars_and_concrete_stiffness * ecr;
            c.Axial_Tension_Capacity = -bars_yield;
            break;
    }
    if (Has_Concrete(kind)) Write_Capacity_Line("Tensile Load for Cracking of Concrete", c.Cracking_Tension_Load);
    Write_Capacity_Line("Nominal Axial Tensile Capacity", c.Axial_Tension_Capacity);
    Report_File.Blank_Lines(2);
}
