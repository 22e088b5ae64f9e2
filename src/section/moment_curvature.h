#pragma once
// The moment-curvature analysis of the section being analysed (Active_Section, Section_Model_Kind): one curve
// per thrust of Section_Thrusts, each point found at a higher curvature by the neutral axis that balances the
// thrust, until the section fails; the nominal moment capacity of each curve, its table in the report, the
// equivalent elastoplastic curve when the section asks for it, the copy into the solver's tables and the
// summary of capacities. Units of the section analysis (kips and inches, or kN and metres). No storage is
// allocated on the way: every point of every curve works on the fixed slice and curve tables.

// Prepares the slices of the section at the loading angle (radians), its concrete law `concrete_law` and
// its prestrain (none without strands). False, with the error recorded, when the section cannot be prepared.
bool Initialize_EI_Vars(double angle, int concrete_law);

// The whole analysis of the section Run_Control.Current_Section_Number; errors are recorded for the caller.
void Compute_Moment_Curvature();

// The nominal moment capacity of curve `curve` (MC_Moment_Capacity, MC_Capacity_Strain) from its points: the
// last moment of a steel section; for a section with concrete, the moment at the first compressive strain of
// 0.003 or more (interpolated from the point before), or, when the curve does not reach it, the moment of the
// point before its last (of its only point for a curve of one point), with warning -355 under compression.
void Take_Moment_Capacity(int curve, double thrust);
