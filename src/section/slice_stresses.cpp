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

// Strain of the extreme tension fibre at the bottom of the stack, before prestrain.
double Extreme_Tension_Strain(double curvature, double neutral_axis) {
    return (neutral_axis - Slice_Model.Slice_Depth) * curvature;
}

// The tension rule of the concrete laws for slice strain s <= 0.
double Tension_Stress(double s, bool tension_cracks_all, bool& cracked) {
    const Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    return Concrete_Tension_Stress(s, Active_Section.Active_Concrete_Strength, law.Peak_Strain,
                                   law.Concrete_Tension_Limit, tension_cracks_all, cracked);
}

// The unconfined law into `stress`; the section has cracked when its extreme tension fibre has passed the
// cracking strain, or when a slice cracks.
void Apply_Unconfined_Law(Slice_Array& stress, double curvature, double neutral_axis) {
    const Concrete_Law_Parameters_Record& law = Concrete_Law_Parameters;
    const double fc = Active_Section.Active_Concrete_Strength;
    const bool axial_tension = Material_Point_Flags.Cracked_By_Axial_Tension;
    bool cracked = Extreme_Tension_Strain(curvature, neutral_axis) + law.Concrete_Prestrain < law.Cracking_Strain;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        const double s = Slice_Model.Slice_Strain(k);
        stress(k) = s <= 0.0 ? Tension_Stress(s, axial_tension, cracked)
                             : Unconfined_Concrete_Stress(s, fc, law.Peak_Strain);
    }
    Material_Point_Flags.Concrete_Cracked = cracked;
}

bool Has_Bar(int k) { return Slice_Model.Rebar_Slice_Area(k) > 0.0; }

// Elastic-perfectly-plastic bars: "S" on the elastic stress beyond the stress limit, "Y" when limited at Fy.
void Elastic_Plastic_Bar_Stresses() {
    const double es = Active_Section.Active_Rebar_Modulus;
    const double fy = Active_Section.Active_Rebar_Yield;
    const double limit = Concrete_Law_Parameters.Steel_Stress_Limit;
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k) {
        if (!Has_Bar(k)) continue;
        const double elastic = es * Slice_Model.Slice_Strain(k);
        if (std::abs(elastic) > limit) Material_Point_Flags.Steel_Stress_Over_Limit = true;
        Slice_Model.Rebar_Stress(k) = Elastic_Plastic_Stress(Slice_Model.Slice_Strain(k), es, fy);
        if (std::abs(elastic) > fy && Active_Section.NumBars > 0) Material_Point_Flags.Steel_Yielded = true;
    }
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

// Catalogue size code of the first strand of the section being analysed.
int First_Strand_Size_Code() {
    return Pile_Sections.Section(Run_Control.Current_Section_Number).Strand_Size_Codes(1);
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
    bool cracked = Extreme_Tension_Strain(curvature, neutral_axis) < Concrete_Law_Parameters.Cracking_Strain;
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
    bool cracked = Material_Point_Flags.Concrete_Cracked ||
                   Extreme_Tension_Strain(curvature, neutral_axis) + law.Concrete_Prestrain < law.Cracking_Strain;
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
        Elastic_Plastic_Bar_Stresses();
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

void Reinforcement_Stresses_By_Law() {
    Slice_Model.Rebar_Stress.Fill(0.0);
    const int law = Active_Section.Reinforcement_Law;
    if (law == Reinforcement_Law_Rebar) {
        Elastic_Plastic_Bar_Stresses();
        return;
    }
    if (!Is_Strand_Law(law)) return;
    const bool catalogue = law == Reinforcement_Law_Deformed_Bar || law == Reinforcement_Law_CFCC;
    const Bar_Law strands{law,
                          Active_Section.Active_Rebar_Modulus,
                          Active_Section.Active_Rebar_Yield,
                          Reinforcement_Steel.Strand_Prestrain,
                          catalogue ? First_Strand_Size_Code() : 0,
                          Section_In_SI_Units()};
    for (int k = 1; k <= Slice_Model.Number_Of_Slices; ++k)
        if (Has_Bar(k)) Slice_Model.Rebar_Stress(k) = Bar_Law_Stress(strands, Slice_Model.Slice_Strain(k));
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
