#pragma once
// The nominal axial capacities of the section being analysed, in kips (US customary) or kN (SI), compression
// positive. Set while the section's dimension block is written (the prestress step replaces them for
// prestressed sections); the thrust checks and the moment-curvature analysis compare the thrusts with them.
// They stay until the next section overwrites them.

struct Section_Axial_Capacities_Record {
    double Axial_Compression_Capacity = 0.0;  // Pn, positive
    double Axial_Tension_Capacity = 0.0;      // Pt, negative
    double Cracking_Tension_Load = 0.0;       // the tension at which the concrete cracks (negative); 0 for steel
};
extern Section_Axial_Capacities_Record Section_Axial_Capacities;
