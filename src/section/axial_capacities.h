#pragma once
// The nominal axial capacities of a reinforced concrete or steel section (Section_Axial_Capacities) with their
// report lines, which close the section's "Dimensions and Properties" block. Kips and ksi (US customary) or kN
// and kPa (SI), compression positive; the tensile capacity and cracking load are negative.

// Total_Bar_Area and the nominal axial compression capacity of the current Section_Model_Kind from
// Active_Section; writes the heading "Axial Structural Capacities:" and the capacity line. A kind without a
// compression formula keeps the capacity and writes no line.
void Compute_Axial_Capacity();

// The unconfined concrete law's tension limit, modulus, peak and cracking strains from f'c (all 0 for a
// section without concrete strength), then the nominal tensile capacity and the cracking load of the kind,
// with their report lines.
void Compute_Tensile_Capacity();

// The sum of the bar areas of Active_Section (0 without bars).
double Sum_Of_Bar_Areas();
