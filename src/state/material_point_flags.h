#pragma once
// Flags of one point of a moment-curvature curve, raised by the material laws while the neutral axis is
// searched. The curve clears them at its start; the section force evaluation clears Steel_Yielded before each
// trial; the unconfined and confined concrete laws recompute Concrete_Cracked, every other law only sets flags.

struct Material_Point_Flags_Record {
    bool Concrete_Cracked = false;          // report letter "C": the concrete has cracked in tension
    bool Steel_Yielded = false;             // "Y": some steel reached its yield stress
    bool Steel_Stress_Over_Limit = false;   // "S": a bar stress exceeded Steel_Stress_Limit
    bool Cracked_By_Axial_Tension = false;  // the curve's thrust is a tension beyond the cracking load
};
extern Material_Point_Flags_Record Material_Point_Flags;
