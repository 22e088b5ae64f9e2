#pragma once
// The moment-curvature route of a section cut into slices: its dimension block (which fills the rest of
// Active_Section and its axial capacities), Copy_Section_Thrusts, one curve per thrust, the copy of the curves
// into Section_EI_Tables and Store_Curve_Thrusts. Reinforced concrete sections (types 0 to 3, unconfined) and
// steel pipe, H and AISC sections (types 4, 15 to 18) are analysed; the prestressed types (5 to 10) end with
// the internal error of an analysis this build does not contain.

void Analyse_Sliced_Section(int section);
