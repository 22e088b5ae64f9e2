#include "section/moment_curvature.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "output/messages.h"
#include "output/run_files.h"
#include "section/capacity_summary.h"
#include "section/moment_curvature_report.h"
#include "section/neutral_axis.h"
#include "section/prestress.h"
#include "section/section_curve_tables.h"
#include "section/section_equilibrium.h"
#include "section/section_messages.h"
#include "section/slice_geometry.h"
#include "section/slice_stresses.h"
#include "section/steel_laws.h"
#include "section/thrust_checks.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/m_ei_curvature_tables.h"
#include "state/material_point_flags.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_model_kind.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "state/slice_model.h"
#include "state/steel_start_data.h"

namespace {

// The compressive strain of concrete at which the nominal moment capacity is taken, and at which unconfined
// concrete crushes and its curve ends.
constexpr double Capacity_Strain = 0.003;
constexpr double Crushing_Strain_Limit = 0.0038;
// A steel section's curve ends at five yield strains, less the axial strain of its thrust.
constexpr double Steel_Strain_Limit_In_Yield_Strains = 5.0;
// A bar strain beyond this tension makes a section tension-controlled ("T").
constexpr double Tension_Controlled_Strain = -0.005;
// A prestressed section stops once its neutral axis comes within this fraction of its depth of the top ("Z").
constexpr double Shallow_Neutral_Axis_Fraction = 0.1;
constexpr int Warning_Point_Limit = -305;
constexpr int Warning_Capacity_Below_Strain = -355;

bool Is_Steel_Section() { return Active_Section.Section_Material_Code == Section_Material_Steel; }
bool Is_Confined_Kind() {
    return Section_Model_Kind == Model_Kind_Rectangular_Confined ||
           Section_Model_Kind == Model_Kind_Drilled_Shaft_Confined;
}

// The steel of a steel section as its curves need it: area, extreme-fibre distance, modulus and yield stress
// in the units of the section analysis.
struct Steel_Start {
    double area, fibre_distance, modulus, yield;
};

Steel_Start Steel_Start_Values() {
    const Steel_Start_Data_Record& s = Steel_Start_Data;
    const double unit = Section_Kilo_Factor();
    return {s.Steel_Area, s.Fibre_Distance, s.Modulus / unit, s.Yield_Stress / unit};
}

// A steel section without area, depth, modulus or yield stress has no curve: dividing by them below would
// mean an infinitely stiff, or infinitely weak, section.
bool Steel_Start_Is_Usable() {
    const Steel_Start s = Steel_Start_Values();
    return s.area > 0.0 && s.fibre_distance > 0.0 && s.modulus > 0.0 && s.yield > 0.0;
}

// Strain of the steel of a steel section under the thrust alone.
double Axial_Strain(const Steel_Start& s, double thrust) { return thrust / (s.area * s.modulus); }

// The first curvature step of a steel section's curve: 1/80 of the curvature that brings the extreme fibre
// from the axial strain to 1.7 yield strains.
double Steel_Start_Increment(double thrust) {
    const Steel_Start s = Steel_Start_Values();
    return (1.7 * s.yield / s.modulus - Axial_Strain(s, thrust)) / s.fibre_distance / 80.0;
}

// The first curvature step of a section with concrete, by its diameter in inches: 1.25e-6 rad/in for every
// started 24 in (rounded to the nearest).
double Concrete_Start_Increment() {
    const double diameter = Pile_Sections.Section(Run_Control.Current_Section_Number).Section_Diameter;
    const double inches = Section_In_US_Units() ? diameter : diameter / 0.0254;
    const double divisor = std::max(1.0, static_cast<double>(std::lround(inches / 24.0)));
    return (Section_In_US_Units() ? 1.25e-6 : 4.9212598425196856e-5) / divisor;
}

// The curvature step from point k on: doubled at points 15 and 30 for the confined kinds, doubled at 40,
// four times at 80 and six times at 120 for every kind.
double Step_At(int k, double step) {
    if ((k == 15 || k == 30) && Is_Confined_Kind()) step *= 2.0;
    if (k == 40) step *= 2.0;
    if (k == 80) step *= 4.0;
    if (k == 120) step *= 6.0;
    return step;
}

// The largest value of `values` over the slices (the first on a tie).
double Largest(const Slice_Array& values) {
    double largest = values(1);
    for (int k = 2; k <= Slice_Model.Number_Of_Slices; ++k) largest = std::max(largest, values(k));
    return largest;
}

// The value of greatest magnitude, with its sign (the first on a tie).
double Greatest_Magnitude(const Slice_Array& values) {
    double greatest = values(1);
    for (int k = 2; k <= Slice_Model.Number_Of_Slices; ++k)
        if (std::abs(values(k)) > std::abs(greatest)) greatest = values(k);
    return greatest;
}

// The kinds whose bars a "T" (tension-controlled) letter can be given for.
bool Has_Tension_Control_Test() {
    const int kind = Section_Model_Kind;
    return kind >= Model_Kind_Square_Pile && kind <= Model_Kind_Shaft_With_Casing_And_H_Pile;
}

// The most tensile strain of the bars at point k of curve i.
double Least_Bar_Strain(int k, int i) {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double half_depth = Slice_Model.Slice_Depth / 2.0;
    double least = 0.0;
    const int bars = std::min(Active_Section.NumBars, static_cast<int32_t>(Max_Bars));
    for (int j = 1; j <= bars; ++j) {
        const double strain = (Slice_Model.Rotated_Bar_Y(j) + t.MC_Neutral_Axis(k, i) - half_depth) *
                              t.MC_Curvature(k, i);
        least = j == 1 ? strain : std::min(least, strain);
    }
    return least;
}

// The extreme stresses of point k of curve i from the slice stresses of the last force evaluation, and the
// least bar strain of the kinds with a tension-controlled test.
void Record_Point_Extremes(int k, int i) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const Slice_Model_Record& m = Slice_Model;
    const int kind = Section_Model_Kind;
    const int law = Active_Section.Reinforcement_Law;
    const bool bars = law == Reinforcement_Law_Rebar;
    if ((kind == Model_Kind_Square_Pile || kind == Model_Kind_Drilled_Shaft) && bars) {
        t.MC_Concrete_Stress(k, i) = Largest(m.Concrete_Stress);
        t.MC_Bar_Stress(k, i) = Greatest_Magnitude(m.Rebar_Stress);
    }
    if (kind == Model_Kind_Shaft_With_Casing && bars) {
        t.MC_Concrete_Stress(k, i) = Largest(m.Concrete_Stress);
        t.MC_Bar_Stress(k, i) = Greatest_Magnitude(m.Rebar_Stress);
        t.MC_Steel_Stress(k, i) = Greatest_Magnitude(m.Casing_Stress);
    }
    if (kind == Model_Kind_Shaft_With_Casing_And_Core || kind == Model_Kind_Casing_And_H_Strong_Core ||
        kind == Model_Kind_Casing_And_H_Weak_Core) {
        t.MC_Concrete_Stress(k, i) = Largest(m.Concrete_Stress);
        t.MC_Bar_Stress(k, i) = Greatest_Magnitude(m.Rebar_Stress);
        t.MC_Steel_Stress(k, i) = Greatest_Magnitude(m.Casing_Stress);
        t.MC_Core_Steel_Stress(k, i) = Greatest_Magnitude(m.Core_Steel_Stress);
    }
    if (kind == Model_Kind_Steel_Pipe) t.MC_Steel_Stress(k, i) = Greatest_Magnitude(m.Casing_Stress);
    if (law > Reinforcement_Law_Rebar) {
        t.MC_Concrete_Stress(k, i) = Largest(m.Concrete_Stress);
        t.MC_Bar_Stress(k, i) = Greatest_Magnitude(m.Rebar_Stress);
    }
    if (Is_Confined_Kind()) {
        t.MC_Confined_Stress(k, i) = Largest(m.Confined_Concrete_Stress);
        t.MC_Cover_Stress(k, i) = Largest(m.Unconfined_Concrete_Stress);
        t.MC_Bar_Stress(k, i) = Greatest_Magnitude(m.Rebar_Stress);
    }
    if (kind == Model_Kind_Steel_H_Strong || kind == Model_Kind_Steel_H_Weak)
        t.MC_Steel_Stress(k, i) = Greatest_Magnitude(m.Core_Steel_Stress);
    // Computed wherever the letter reads it, so that it never shows an earlier section's bars.
    if (Has_Tension_Control_Test() && Active_Section.NumBars > 0)
        t.MC_Least_Bar_Strain(k, i) = Least_Bar_Strain(k, i);
}

// The run letters of point k: "C" cracked, "Y" yielded, "T" tension-controlled.
void Set_Point_Letters(int k, int i) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    Point_Letters& letters = t.MC_Point_Flags(k, i);
    letters = {Material_Point_Flags.Concrete_Cracked ? 'C' : ' ', Material_Point_Flags.Steel_Yielded ? 'Y' : ' ',
               ' '};
    if (Has_Tension_Control_Test() && Active_Section.NumBars > 0 &&
        t.MC_Least_Bar_Strain(k, i) < Tension_Controlled_Strain &&
        t.MC_Compression_Strain(k, i) >= Capacity_Strain)
        letters[2] = 'T';
}

// True when point k ends curve i: the steel reaches its strain limit, the concrete crushes (or the neutral
// axis of a prestressed section nears the top: "Z"), or the moment is gone.
bool Curve_Ends_At(int k, int i, double thrust) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    bool ends = false;
    if (Is_Steel_Section()) {
        const Steel_Start s = Steel_Start_Values();
        const double limit = Steel_Strain_Limit_In_Yield_Strains * s.yield / s.modulus - Axial_Strain(s, thrust);
        ends = limit <= std::max(std::abs(t.MC_Compression_Strain(k, i)), std::abs(t.MC_Tension_Strain(k, i)));
    } else {
        const double limit = Is_Confined_Kind() ? Confined_Concrete_Parameters.Eps_Cu : Crushing_Strain_Limit;
        ends = limit <= t.MC_Compression_Strain(k, i);
        if (Active_Section.Reinforcement_Law > Reinforcement_Law_Rebar &&
            t.MC_Neutral_Axis(k, i) < Shallow_Neutral_Axis_Fraction * Slice_Model.Slice_Depth) {
            t.MC_Point_Flags(k, i)[1] = 'Z';
            ends = true;
        }
    }
    return ends || t.MC_Moment(k, i) <= 0.0;
}

// A curve of a section with concrete that ran to the point limit under a thrust of zero or compression.
void Report_Point_Limit(int i) {
    if (!Program_Options.PrintSummaryOnly) {
        Write_Lines(Report_File,
                    {"",
                     "Warning: " + std::to_string(Max_Curve_Points) +
                         " values were calculated for moment-curvature for axial thrust " + std::to_string(i) + ".",
                     "", "This usually indicates that the pile is too weak or is under-reinforced,",
                     "where all reinforcing steel has yielded.",
                     "The input data should be examined and the amount of steel reinforcement ",
                     "should be increased if necessary.", ""});
    }
    Record_Warning(Warning_Point_Limit);
}

// The curve's starting state: no yield; cracked from the start under a tension beyond the cracking load,
// with the bars or strands strained by that tension.
void Start_Curve(int i, double thrust) {
    Material_Point_Flags_Record& flags = Material_Point_Flags;
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    flags.Steel_Stress_Over_Limit = false;
    flags.Steel_Yielded = false;
    t.MC_Yield_Point(i) = 0;
    t.MC_Crack_Point(i) = 0;
    const bool cracked_by_tension = !Is_Steel_Section() && thrust < 0.0 &&
                                    thrust < Section_Axial_Capacities.Cracking_Tension_Load;
    flags.Concrete_Cracked = cracked_by_tension;
    flags.Cracked_By_Axial_Tension = cracked_by_tension;
    if (!cracked_by_tension) return;
    Reinforcement_Steel_Record& steel = Reinforcement_Steel;
    const double modulus = Active_Section.Active_Rebar_Modulus;
    // Without bar area or modulus the tension strains no bar.
    if (steel.Total_Bar_Area > 0.0 && modulus > 0.0)
        steel.Strand_Prestrain = thrust / (steel.Total_Bar_Area * modulus);
    if (steel.Prestressed_Steel_Area > 0.0 && modulus > 0.0)
        steel.Strand_Prestrain = thrust / (steel.Prestressed_Steel_Area * modulus);
}

// Curve i at its thrust, from its first point until the section fails or the point limit.
void Compute_Curve(int i, double concrete_start_increment) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double thrust = Section_Thrusts.Section_Thrust(i);
    if (i > 1 && thrust != Section_Thrusts.Section_Thrust(i - 1) &&
        !Initialize_EI_Vars(0.0, Active_Section.Concrete_Law))
        return;
    Start_Curve(i, thrust);
    double start = Slice_Model.Slice_Depth / 2.0;
    Write_Moment_Curvature_Table(false, thrust);
    const double first_step = Is_Steel_Section() ? Steel_Start_Increment(thrust) : concrete_start_increment;
    double step = first_step;
    bool yielded_before = Material_Point_Flags.Steel_Yielded;
    bool cracked_before = Material_Point_Flags.Concrete_Cracked;
    int k = 1;
    for (;; ++k) {
        step = k == 1 ? first_step : Step_At(k, step);
        t.MC_Curvature(k, i) = k == 1 ? first_step : t.MC_Curvature(k - 1, i) + step;
        t.MC_Neutral_Axis(k, i) = Find_Neutral_Axis(t.MC_Curvature(k, i), thrust, start);
        const Material_Point_Flags_Record& flags = Material_Point_Flags;
        if (flags.Steel_Yielded && !yielded_before) t.MC_Yield_Point(i) = k;
        if (flags.Concrete_Cracked && !cracked_before) t.MC_Crack_Point(i) = k;
        yielded_before = flags.Steel_Yielded;
        cracked_before = flags.Concrete_Cracked;
        if (Run_Has_Error()) return;
        Record_Point_Extremes(k, i);
        Sum_Section_Moments(k, i);
        Set_Point_Letters(k, i);
        if (Curve_Ends_At(k, i, thrust) || k == Max_Curve_Points) break;
    }
    t.MC_Point_Count(i) = k;
    Take_Moment_Capacity(i, thrust);
    if (!Program_Options.PrintSummaryOnly) Write_Moment_Curvature_Rows(i);
    if (!Is_Steel_Section() && !Is_Confined_Kind() && k == Max_Curve_Points && thrust >= 0.0)
        Report_Point_Limit(i);
    if (Active_Section.Elastoplastic_Requested) Compute_Equivalent_Elastoplastic_Curve(i);
}

}  // namespace

bool Initialize_EI_Vars(double angle, int concrete_law) {
    if (!Prepare_Section_Slices(angle)) return false;
    Prepare_Concrete_Law_Parameters(concrete_law);
    if (Is_Strand_Law(Active_Section.Reinforcement_Law)) return Calc_Bending_Strains_Due_To_Prestressing();
    Concrete_Law_Parameters.Concrete_Prestrain = 0.0;
    return true;
}

void Take_Moment_Capacity(int i, double thrust) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const int n = t.MC_Point_Count(i);
    if (Is_Steel_Section()) {
        t.MC_Moment_Capacity(i) = t.MC_Moment(n, i);
        return;
    }
    auto strain = [&](int k) { return t.MC_Compression_Strain(k, i); };
    auto moment = [&](int k) { return t.MC_Moment(k, i); };
    int j = 1;
    while (j + 1 < n && strain(j + 1) < Capacity_Strain) ++j;
    if (n > 1 && strain(j) < Capacity_Strain && strain(j + 1) >= Capacity_Strain && moment(j + 1) > 0.0) {
        t.MC_Moment_Capacity(i) =
            moment(j) + (moment(j + 1) - moment(j)) * (Capacity_Strain - strain(j)) / (strain(j + 1) - strain(j));
        t.MC_Capacity_Strain(i) = Capacity_Strain;
        return;
    }
    t.MC_Moment_Capacity(i) = moment(j);
    t.MC_Capacity_Strain(i) = strain(j);
    if (strain(j) < Capacity_Strain && thrust > 0.0) Record_Warning(Warning_Capacity_Below_Strain);
}

void Compute_Moment_Curvature() {
    const int section = Run_Control.Current_Section_Number;
    if (Is_Steel_Section() && !Steel_Start_Is_Usable()) {
        Report_Steel_Section_Data_Error(section);
        return;
    }
    if (!Initialize_EI_Vars(0.0, Active_Section.Concrete_Law)) return;
    if (Is_Strand_Law(Active_Section.Reinforcement_Law)) {
        // The buckling analysis reads the prestressed capacities in pounds or kN.
        const double unit = Section_Kilo_Factor();
        Pile_Section& s = Pile_Sections.Section(section);
        s.Nominal_Axial_Compression = Section_Axial_Capacities.Axial_Compression_Capacity * unit;
        s.Nominal_Axial_Tension = Section_Axial_Capacities.Axial_Tension_Capacity * unit;
    }
    Echo_Concrete_Properties();
    Settle_Section_Thrusts();
    if (Run_Has_Error()) return;
    Write_Moment_Curvature_Notes();
    M_EI_Curvature_Tables.MC_Bar_Stress.Fill(0.0);
    const double concrete_start_increment = Is_Steel_Section() ? 0.0 : Concrete_Start_Increment();
    const int curves = std::clamp(Section_Thrusts.Num_Section_Thrusts, 0, static_cast<int>(Max_Axial_Thrusts));
    for (int i = 1; i <= curves; ++i) {
        Compute_Curve(i, concrete_start_increment);
        if (Run_Has_Error()) return;
    }
    Copy_Curves_To_EI_Tables(section);
    Write_Moment_Capacity_Summary();
}
