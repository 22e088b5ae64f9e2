#pragma once
// Echo of the tip resistance curves and of the depths at which p-y curves are printed, with their checks.

// The tip shear curve; Input Data Error 50 unless the displacements start at 0 and increase.
void Echo_Tip_Shear_Curve();
// The tip moment curve; Input Data Error 40 unless the rotations start at 0 and increase.
void Echo_Tip_Moment_Curve();
// Keeps only the output depths between the ground surface and the pile tip, in their order, and sets
// PY_Print_Mode to 1 when one remains. The first depth outside that range is Input Data Error 29 (above the
// ground surface or above the pile head) or 30 (below the tip); the list then holds the depths before it.
void Echo_Py_Output_Depths();
