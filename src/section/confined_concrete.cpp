#include "section/confined_concrete.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/pi_value.h"
#include "base/text.h"
#include "base/units.h"
#include "output/messages.h"
#include "output/number_format.h"
#include "output/run_files.h"
#include "section/concrete_laws.h"
#include "section/section_report_lines.h"
#include "state/active_section.h"
#include "state/confined_concrete_parameters.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_unit_labels.h"
#include "state/strain_hardening_parameters.h"

namespace {

// The arching between two sets of transverse bars: 1 - s' / (2 d), none once the clear spacing s' reaches 2 d.
double Arching_Factor(double clear_spacing, double core_dimension) {
    return std::max(0.0, 1.0 - clear_spacing / (2.0 * core_dimension));
}

}  // namespace

Transverse_Confinement Circular_Confinement(double ds, double s, int nt, double Asp, double dt, double As,
                                           bool spiral) {
    if (ds <= 0.0 || s <= 0.0) return {};  // no core or no spacing: nothing confines
    const double rho_cc = As / (Pi_Value * ds * ds / 4.0);
    if (rho_cc >= 1.0) return {};  // no concrete left in the core
    const double arching = Arching_Factor(s - nt * dt, ds);
    const double ke = (spiral ? arching : arching * arching) / (1.0 - rho_cc);
    return {ke, 4.0 * nt * Asp / (ds * s)};
}

Transverse_Confinement Rectangular_Confinement(double bc, double dc, double s, int nt, double Asp, double dt, int nx,
                                              int ny, double As) {
    if (bc <= 0.0 || dc <= 0.0 || s <= 0.0 || nx <= 0 || ny <= 0) return {};  // nothing confines
    const double rho_cc = As / (bc * dc);
    if (rho_cc >= 1.0) return {};
    // The counts as reals: their sums and products could overflow an integer.
    const double legs_x = nx, legs_y = ny, per_spacing = nt;
    const double clear = s - per_spacing * dt;
    const double plan = 1.0 - 2.0 * (legs_x + legs_y) / (6.0 * legs_x * legs_y);
    const double ke = plan * Arching_Factor(clear, bc) * Arching_Factor(clear, dc) / (1.0 - rho_cc);
    return {ke, legs_x * per_spacing * Asp / (bc * s) + legs_y * per_spacing * Asp / (dc * s)};
}

double Lateral_Confining_Stress(double fyh, const Transverse_Confinement& confinement) {
    return 0.5 * fyh * confinement.rho_s * confinement.ke;
}

double Mander_Confined_Strength(double fc, double fl) {
    if (fc <= 0.0) return 0.0;  // no concrete strength to confine
    return fc * (2.254 * std::sqrt(1.0 + 7.94 * fl / fc) - 2.0 * fl / fc - 1.254);
}

double Mander_Peak_Strain(double fc, double fcc) {
    if (fc <= 0.0) return 0.002;  // the unconfined peak strain of the model
    return 0.002 * (1.0 + 5.0 * (fcc / fc - 1.0));
}

double Mander_Ultimate_Strain(double rho_s, double fyh, double eps_su, double fcc) {
    if (fcc <= 0.0) return 0.004;  // the unconfined crushing strain of the model
    return 0.004 + 1.4 * rho_s * fyh * eps_su / fcc;
}

double Mander_Shape_Exponent(double modulus, double fcc, double eps_cc) {
    const double secant = eps_cc > 0.0 ? fcc / eps_cc : 0.0;
    if (modulus - secant <= 0.0) return Linear_Brittle_Mander_R;
    return modulus / (modulus - secant);
}

double Sum_Active_Bar_Areas() {
    double total = 0.0;
    for (int i = 1; i <= Active_Section.NumBars; ++i) total += Active_Section.Active_Bar_Areas(i);
    return total;
}

namespace {

constexpr int Confinement_Model_Error = 44;

// The confined-concrete model holds while confinement strengthens the core: f'cc rises above f'c as f'l grows
// from zero and falls back to f'c near f'l = 7.9 f'c. Below f'l = f'c it lies above f'c (a confinement so slight
// that f'cc rounds to f'c changes nothing); beyond, f'cc must stay above f'c, and every parameter must be a
// finite number. Otherwise the curve is not used: Input Data Error 44 names the section and the values.
bool Confinement_Within_Model(double fc, double fl, const Confined_Concrete_Parameters_Record& confined,
                              double stress_factor, const std::string& stress_unit) {
    const bool finite = std::isfinite(fl) && std::isfinite(confined.Fcc) && std::isfinite(confined.Eps_Cc) &&
                        std::isfinite(confined.Eps_Cu) && std::isfinite(confined.Mander_R);
    if (finite && (fl < fc || confined.Fcc > fc)) return true;
    auto stress = [&](double value) {
        return Format_Scientific(value * stress_factor, 0, 4) + " " + std::string(Trim_Right(stress_unit));
    };
    Record_Input_Error(
        Confinement_Model_Error,
        {"",
         "Problem:  The transverse steel of section " + std::to_string(Run_Control.Current_Section_Number) +
             " gives a lateral confining stress f'l of " + stress(fl) + ",",
         "          for which the confined-concrete model gives a confined strength f'cc of " + stress(confined.Fcc) +
             ",",
         "          not above the strength f'c of " + stress(fc) + " of the unconfined concrete.",
         "          The model holds while the confinement strengthens the concrete.",
         "Solution: Correct the transverse steel of the section (its yield stress, bar area and spacing).", ""},
        {.blank_lines = 1});
    return false;
}

}  // namespace

bool Compute_Confined_Concrete() {
    const Pile_Section& section = Pile_Sections.Section(Run_Control.Current_Section_Number);
    const bool us_units = US_Customary_Run();
    const double to_working = 1.0 / Kilo_Factor(us_units);  // psi to ksi; kPa stays
    const double fc = section.Concrete_Strength * to_working;
    const double fyh = section.Transverse_Yield_Stress * to_working;

    Reinforcement_Steel.Total_Bar_Area = Sum_Active_Bar_Areas();
    Strain_Hardening_Parameters = {section.Strain_Hardening, section.Strain_Hardening_Strain,
                                   section.Ultimate_Steel_Strain, section.Strain_Hardening_Ratio};

    const double dt = section.Transverse_Bar_Diameter;
    const double cover = section.Cover_Thickness;
    const int nt = section.Transverse_Bars_Per_Spacing;
    const double as = Reinforcement_Steel.Total_Bar_Area;
    const bool circular = section.Section_Type == Section_Type_Drilled_Shaft ||
                          (section.Section_Type == Section_Type_Rectangular_Concrete && section.Rebar_Circular_Layout);
    Transverse_Confinement confinement;
    if (circular) {
        const double d0 = section.Section_Type == Section_Type_Drilled_Shaft
                              ? section.Section_Diameter
                              : std::min(section.Section_Depth, section.Section_Diameter);
        confinement = Circular_Confinement(d0 + dt - 2.0 * cover, section.Transverse_Spacing, nt,
                                           section.Transverse_Bar_Area, dt, as,
                                           section.Confinement_Type == Confinement_Spiral);
    } else {
        confinement = Rectangular_Confinement(section.Section_Width + dt - 2.0 * cover,
                                              section.Section_Depth + dt - 2.0 * cover, section.Transverse_Spacing,
                                              nt, section.Transverse_Bar_Area, dt, section.Rect_Confinement_Count_1,
                                              section.Rect_Confinement_Count_2, as);
    }

    Confined_Concrete_Parameters_Record& confined = Confined_Concrete_Parameters;
    const double fl = Lateral_Confining_Stress(fyh, confinement);
    confined.Fcc = Mander_Confined_Strength(fc, fl);
    const double eps_su = section.Strain_Hardening ? Strain_Hardening_Parameters.Eps_Su : 0.09;
    confined.Eps_Cu = Mander_Ultimate_Strain(confinement.rho_s, fyh, eps_su, confined.Fcc);
    confined.Eps_Cc = Mander_Peak_Strain(fc, confined.Fcc);
    const double ec = us_units ? Concrete_Modulus_Ksi(fc) : 393001.165710576 * std::sqrt(0.145037738 * fc);
    confined.Mander_R = Mander_Shape_Exponent(ec, confined.Fcc, confined.Eps_Cc);

    // Stresses in psi in US customary runs, in kPa otherwise.
    const double stress_factor = Kilo_Factor(us_units);
    const std::string& stress_unit = us_units ? Report_Unit_Labels.Stress_Unit : Section_Unit_Labels.Stress_Label;
    if (!Confinement_Within_Model(fc, fl, confined, stress_factor, stress_unit)) return false;
    Write_Section_Value_Line("rho_s", confinement.rho_s);
    Write_Section_Value_Line("ke", confinement.ke);
    Write_Section_Value_Line("f'cc", confined.Fcc * stress_factor, stress_unit);
    Write_Section_Value_Line("f'l", fl * stress_factor, stress_unit);
    Write_Section_Value_Line("Epsilon cc", confined.Eps_Cc);
    Write_Section_Value_Line("Epsilon cu", confined.Eps_Cu);
    Write_Section_Value_Line("r", confined.Mander_R);
    return true;
}

bool Write_Confinement_Lines() {
    const Pile_Section& section = Pile_Sections.Section(Run_Control.Current_Section_Number);
    const bool us_units = US_Customary_Run();
    const Section_Unit_Labels_Record& words = Section_Unit_Labels;
    Report_File.Line("Confined Section");
    Report_File.Line(section.Confinement_Type == Confinement_Spiral ? "Type: Spiral" : "Type: Hoop");
    Report_File.Line(Value_Line_Label("Number of Transverse Bars (per spacing)") +
                     Format_Integer(section.Transverse_Bars_Per_Spacing, 12));
    Write_Section_Value_Line("Spacing of Transverse Bars", section.Transverse_Spacing, words.Length_Label);
    Write_Section_Value_Line("Yield Stress of Transverse Bars", section.Transverse_Yield_Stress,
                             us_units ? Report_Unit_Labels.Stress_Unit : words.Stress_Label);
    Write_Section_Value_Line("Total Area of Confinement Steel",
                             section.Transverse_Bars_Per_Spacing * section.Transverse_Bar_Area, words.Area_Label);
    return Compute_Confined_Concrete();
}
