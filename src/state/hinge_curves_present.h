#pragma once
// Some section's stored curve carries a plastic-hinge limit (Hinge_Check of Section_EI_Tables). Set by
// section analysis; LGO clears it at the start of every call and again after the unit conversion, before any
// section is analysed.

extern bool Hinge_Curves_Present;
