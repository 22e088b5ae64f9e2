#pragma once
// Strains and stresses of the sliced section for one trial of the neutral axis: the strain at every slice
// centre from the curvature and the depth of the neutral axis, then the stress of each material of the section
// in every slice by its law (Slice_Model's stress arrays), raising the point flags on the way
// (Material_Point_Flags). They run for every trial of every point of every curve: single passes over the fixed
// slice arrays, nothing allocated. Curvature in rad/in or rad/m; depths below the compression edge in inches or
// metres; stresses in ksi or kPa.

// The unconfined concrete law of the section for the law code `concrete_law` (Concrete_Law_Parameters, all
// but the prestrain), from f'c, the bar yield stress and the bar law of Active_Section.
void Prepare_Concrete_Law_Parameters(int concrete_law);

// Slice_Strain(k) := (neutral_axis - Slice_Y(k)) curvature: slices above the neutral axis are compressed.
void Compute_Slice_Strains(double curvature, double neutral_axis);

// The section concrete into Concrete_Stress by Concrete_Law (all 0 without concrete); decides Concrete_Cracked
// from the strain of the extreme tension fibre (prestrain included) and the slices.
void Concrete_Slice_Stresses(double curvature, double neutral_axis);
// The cover concrete of a confined section into Unconfined_Concrete_Stress; decides Concrete_Cracked.
void Unconfined_Concrete_Slice_Stresses(double curvature, double neutral_axis);
// The confined core concrete (Mander) into Confined_Concrete_Stress; decides Concrete_Cracked (without prestrain).
void Confined_Concrete_Slice_Stresses(double curvature, double neutral_axis);
// The concrete filling a core into Core_Concrete_Stress when the core concrete has a law (untouched otherwise);
// may set Concrete_Cracked, never clears it.
void Core_Concrete_Slice_Stresses(double curvature, double neutral_axis);

// The bars of a confined section into Rebar_Stress: elastic-plastic, or with strain hardening when the section
// has it; may set Steel_Stress_Over_Limit and Steel_Yielded.
void Rebar_Slice_Stresses();
// The bars or strands of every other section into Rebar_Stress by Reinforcement_Law; the bar law may set both
// steel flags, the strand laws set none.
void Reinforcement_Stresses_By_Law();

// The forces of the section concrete and of the bars or strands, kips or kN.
struct Concrete_And_Bar_Forces {
    double concrete = 0.0;
    double bars = 0.0;
};
// The slice strains, Concrete_Slice_Stresses and Reinforcement_Stresses_By_Law in one pass over the slices,
// with the bars' slice forces (Rebar_Slice_Force): the sections made of concrete and bars spend most of their
// analysis here. Returns the sums of stress x area of the concrete and of the bars.
Concrete_And_Bar_Forces Concrete_And_Bar_Slices(double curvature, double neutral_axis);
// The casing or pipe wall into Casing_Stress (none without a wall).
void Casing_Slice_Stresses();
// The steel ring of a pipe core into Core_Steel_Stress over the core's slices (none without a core wall).
void Core_Steel_Slice_Stresses();
// The H shape into Core_Steel_Stress over its slices.
void HPile_Slice_Stresses();
