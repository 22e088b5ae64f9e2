#include "section/slice_stresses.h"

#include <cmath>

#include "section/concrete_laws.h"
#include "section/steel_laws.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/material_point_flags.h"
#include "state/pile_sections.h"
#include "state/reinforcement_steel.h"
#include "state/run_control.h"
#include "state/section_unit_code.h"
#include "state/slice_model.h"
#include "state/strain_hardening_parameters.h"

namespace {

// Catalogue size code of the first strand of the section being analysed.
int First_Strand_Size_Code() {
    return Pile_Sections.Section(Run_Control.Current_Section_Number).Strand_Size_Codes(1);
}

// Total strain of the extreme tension fibre at the bottom of the stack (any prestress is already in it).
double Extreme_Tension_Strain(double curvature, double neutral_axis) {
    return (neutral_axis - Slice_Model.Slice_Depth) * curvature;
}

// The tension rule of the concrete laws for slice strain s <= 0.
double Tension_Stress(double s, bool tension_cracks_all, bool& cracked) {
    const Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    return Concrete_Tension_Stress(s, Active_Section.Active_Concrete_Strength, law.Peak_Strain,
                                   law.Concrete_Tension_Limit, tension_cracks_all, cracked);
}

// The section test of the concrete laws at the extreme tension fibre.
bool Extreme_Fibre_Cracked(double curvature, double neutral_axis) {
    return Concrete_Section_Cracked(Extreme_Tension_Strain(curvature, neutral_axis),
                                    Concrete_Law_Parameters.Cracking_Strain);
}

// The unconfined law, slice after slice from the top: the section has cracked when its extreme tension fibre
// has, or when a slice cracks.
class Unconfined_Concrete_Slices {
public:
    Unconfined_Concrete_Slices(double curvature, double neutral_axis)
        : cracked_(Extreme_Fibre_Cracked(curvature, neutral_axis)) {}

    double Stress(double s) {
        return s <= 0.0 ? Tension_Stress(s, tension_cracks_all_, cracked_)
                        : Unconfined_Concrete_Stress(s, fc_, peak_strain_);
    }
    bool Cracked() const { return cracked_; }

private:
    double fc_ = Active_Section.Active_Concrete_Strength;
    double peak_strain_ = Concrete_Law_Parameters.Peak_Strain;
    bool tension_cracks_all_ = Material_Point_Flags.Cracked_By_Axial_Tension;
    bool cracked_;
};

// The unconfined law into `stress`.
void Apply_Unconfined_Law(Slice_Array& stress, double curvature, double neutral_axis) {
    Unconfined_Concrete_Slices concrete(curvature, neutral_axis);
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) stress(k) = concrete.Stress(Slice_Model.Slice_Strain(k));
    Material_Point_Flags.Concrete_Cracked = concrete.Cracked();
}

// The bars or strands of a section by their law, slice after slice, with the point flags the bar law raises:
// "S" on an elastic stress beyond the stress limit, "Y" on one beyond Fy. Only slices that hold a bar are asked.
class Bar_Slices {
public:
    explicit Bar_Slices(int law) : law_(law) {
        if (!Is_Strand_Law(law)) return;
        // Composite cables take their properties from the catalogue row of the first strand.
        const int cable_size = law == Reinforcement_Law_CFCC ? First_Strand_Size_Code() : 0;
        strands_ = {law, modulus_, yield_, Reinforcement_Steel.Strand_Prestrain, cable_size, Section_In_SI_Units()};
    }

    double Stress(double s) {
        if (law_ == Reinforcement_Law_Rebar) {
            // Elastic-perfectly-plastic bars.
            const double elastic = modulus_ * s;
            if (std::abs(elastic) > stress_limit_) over_limit_ = true;
            if (std::abs(elastic) > yield_ && has_bars_) yielded_ = true;
            return Elastic_Plastic_Stress(s, modulus_, yield_);
        }
        return Is_Strand_Law(law_) ? Bar_Law_Stress(strands_, s) : 0.0;
    }
    void Raise_Flags() const {
        if (over_limit_) Material_Point_Flags.Steel_Stress_Over_Limit = true;
        if (yielded_) Material_Point_Flags.Steel_Yielded = true;
    }

private:
    int law_;
    double modulus_ = Active_Section.Active_Rebar_Modulus;
    double yield_ = Active_Section.Active_Rebar_Yield;
    double stress_limit_ = Concrete_Law_Parameters.Steel_Stress_Limit;
    bool has_bars_ = Active_Section.NumBars > 0;
    Bar_Law strands_;
    bool over_limit_ = false;
    bool yielded_ = false;
};

bool Has_Bar(int k) { return Slice_Model.Rebar_Slice_Area(k) > 0.0; }

// The bars by law `law` into Rebar_Stress (0 in the slices without a bar).
void Bar_Stresses(int law) {
    Slice_Model.Rebar_Stress.Fill(0.0);
    Bar_Slices bars(law);
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        if (Has_Bar(k)) Slice_Model.Rebar_Stress(k) = bars.Stress(Slice_Model.Slice_Strain(k));
    bars.Raise_Flags();
}

// Elastic-perfectly-plastic steel of a shape over the slices first..last.
void Steel_Shape_Stresses(Slice_Array& stress, int first, int last, double modulus, double yield) {
    stress.Fill(0.0);
    for (int k = first; k <= last; ++k) {
        const double elastic = modulus * Slice_Model.Slice_Strain(k);
        if (std::abs(elastic) > yield) Material_Point_Flags.Steel_Yielded = true;
        stress(k) = Elastic_Plastic_Stress(Slice_Model.Slice_Strain(k), modulus, yield);
    }
}

}  // namespace

void Prepare_Concrete_Law_Parameters(int concrete_law) {
    Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    if (concrete_law == Concrete_Law_None) {
        law.Concrete_Modulus = 0.0;
        return;
    }
    if (concrete_law != Concrete_Law_Concrete) return;
    // The formulas hold in ksi; SI values are converted there and back.
    const double to_ksi = Section_In_SI_Units() ? 1.0 / Kpa_Per_Ksi : 1.0;
    const double fc = Active_Section.Active_Concrete_Strength * to_ksi;
    const double fy = Active_Section.Active_Rebar_Yield * to_ksi;
    const double psi_coefficient = Active_Section.Reinforcement_Law == Reinforcement_Law_Rebar ? 7.5 : 4.0;
    const double modulus = Concrete_Modulus_Ksi(fc);
    const double tension_limit = Concrete_Tension_Limit_Ksi(fc, psi_coefficient);
    law.Peak_Strain = Concrete_Peak_Strain(fc, modulus);
    law.Cracking_Strain = Concrete_Cracking_Strain(law.Peak_Strain, tension_limit, fc);
    law.Concrete_Modulus = modulus / to_ksi;
    law.Concrete_Tension_Limit = tension_limit / to_ksi;
    law.Steel_Stress_Limit = 0.6 * fy / to_ksi;
}

void Compute_Slice_Strains(double curvature, double neutral_axis) {
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        Slice_Model.Slice_Strain(k) = (neutral_axis - Slice_Model.Slice_Y(k)) * curvature;
}

void Concrete_Slice_Stresses(double curvature, double neutral_axis) {
    if (Active_Section.Concrete_Law != Concrete_Law_Concrete) {
        Slice_Model.Concrete_Stress.Fill(0.0);
        return;
    }
    Apply_Unconfined_Law(Slice_Model.Concrete_Stress, curvature, neutral_axis);
}

void Unconfined_Concrete_Slice_Stresses(double curvature, double neutral_axis) {
    Apply_Unconfined_Law(Slice_Model.Unconfined_Concrete_Stress, curvature, neutral_axis);
}

void Confined_Concrete_Slice_Stresses(double curvature, double neutral_axis) {
    const Confined_Concrete_Parameters_Record& confined = Confined_Concrete_Parameters;
    const bool axial_tension = Material_Point_Flags.Cracked_By_Axial_Tension;
    bool cracked = Extreme_Fibre_Cracked(curvature, neutral_axis);
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        const double s = Slice_Model.Slice_Strain(k);
        Slice_Model.Confined_Concrete_Stress(k) =
            s <= 0.0 ? Tension_Stress(s, axial_tension, cracked)
                     : Mander_Concrete_Stress(s, confined.Fcc, confined.Eps_Cc, confined.Mander_R, confined.Eps_Cu);
    }
    Material_Point_Flags.Concrete_Cracked = cracked;
}

void Core_Concrete_Slice_Stresses(double curvature, double neutral_axis) {
    if (Active_Section.Core_Concrete_Law != Concrete_Law_Concrete) return;
    const Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    const double fc = Active_Section.Active_Concrete_Strength;
    bool cracked = Material_Point_Flags.Concrete_Cracked || Extreme_Fibre_Cracked(curvature, neutral_axis);
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        const double s = Slice_Model.Slice_Strain(k);
        Slice_Model.Core_Concrete_Stress(k) =
            s <= 0.0 ? Tension_Stress(s, false, cracked) : Core_Concrete_Stress(s, fc, law.Peak_Strain);
    }
    Material_Point_Flags.Concrete_Cracked = cracked;
}

void Rebar_Slice_Stresses() {
    Slice_Model.Rebar_Stress.Fill(0.0);
    const Strain_Hardening_Parameters_Record& hardening = Strain_Hardening_Parameters;
    if (!hardening.Use_Strain_Hardening) {
        Bar_Stresses(Reinforcement_Law_Rebar);
        return;
    }
    const double es = Active_Section.Active_Rebar_Modulus;
    const double fy = Active_Section.Active_Rebar_Yield;
    const double limit = Concrete_Law_Parameters.Steel_Stress_Limit;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        if (!Has_Bar(k)) continue;
        const double s = Slice_Model.Slice_Strain(k);
        const double stress =
            Strain_Hardening_Stress(s, es, fy, hardening.Eps_Sh, hardening.Eps_Su, hardening.Fsu_Fy_Ratio);
        Slice_Model.Rebar_Stress(k) = stress;
        if (es > 0.0 && std::abs(s) >= fy / es) Material_Point_Flags.Steel_Yielded = true;
        if (std::abs(stress) > limit) Material_Point_Flags.Steel_Stress_Over_Limit = true;
    }
}

void Reinforcement_Stresses_By_Law() { Bar_Stresses(Active_Section.Reinforcement_Law); }

Concrete_And_Bar_Forces Concrete_And_Bar_Slices(double curvature, double neutral_axis) {
    Slice_Model_Record& m = Slice_Model;
    const int n = m.Number_Of_Slices;
    if (n > Max_Slices) Raise_Index_Out_Of_Range(n, 1, Max_Slices);
    const bool concrete_law = Active_Section.Concrete_Law == Concrete_Law_Concrete;
    if (!concrete_law) m.Concrete_Stress.Fill(0.0);
    m.Rebar_Stress.Fill(0.0);
    Unconfined_Concrete_Slices concrete(curvature, neutral_axis);
    Bar_Slices bars(Active_Section.Reinforcement_Law);
    // Slice k is element k - 1 of each array, within its range for k up to n.
    const double* const y = m.Slice_Y.Entries().data();
    double* const strain = m.Slice_Strain.Entries().data();
    double* const concrete_stress = m.Concrete_Stress.Entries().data();
    const double* const concrete_area = m.Concrete_Slice_Area.Entries().data();
    double* const bar_stress = m.Rebar_Stress.Entries().data();
    const double* const bar_area = m.Rebar_Slice_Area.Entries().data();
    double* const bar_force = m.Rebar_Slice_Force.Entries().data();
    Concrete_And_Bar_Forces forces;
    for (int k = 0; k < n; ++k) {
        const double s = (neutral_axis - y[k]) * curvature;
        strain[k] = s;
        if (concrete_law) concrete_stress[k] = concrete.Stress(s);
        forces.concrete += concrete_stress[k] * concrete_area[k];
        if (bar_area[k] > 0.0) bar_stress[k] = bars.Stress(s);
        bar_force[k] = bar_area[k] * bar_stress[k];
        forces.bars += bar_force[k];
    }
    if (concrete_law) Material_Point_Flags.Concrete_Cracked = concrete.Cracked();
    bars.Raise_Flags();
    return forces;
}

void Casing_Slice_Stresses() {
    if (Active_Section.Active_Wall_Thickness <= 0.0) {
        Slice_Model.Casing_Stress.Fill(0.0);
        return;
    }
    Steel_Shape_Stresses(Slice_Model.Casing_Stress, 1, Slice_Model.Number_Of_Slices,
                         Active_Section.Active_Steel_Modulus, Active_Section.Active_Steel_Yield);
}

void Core_Steel_Slice_Stresses() {
    if (Active_Section.Active_Core_Wall <= 0.0) {
        Slice_Model.Core_Steel_Stress.Fill(0.0);
        return;
    }
    Steel_Shape_Stresses(Slice_Model.Core_Steel_Stress, Slice_Model.Core_Slice_Range.First,
                         Slice_Model.Core_Slice_Range.Last, Active_Section.Active_Core_Modulus,
                         Active_Section.Active_Core_Yield);
}

void HPile_Slice_Stresses() {
    Steel_Shape_Stresses(Slice_Model.Core_Steel_Stress, Slice_Model.HPile_Slice_Range.First,
                         Slice_Model.HPile_Slice_Range.Last, Active_Section.Active_Core_Modulus,
                         Active_Section.Active_Core_Yield);
}
