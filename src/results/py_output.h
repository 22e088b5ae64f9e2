#pragma once
// The p-y curves at the depths the input asks for ("DEPTHS OF PRINTED P-Y CURVES" with "PrintPYCurves YES"):
// the p-y model of the layer that holds each depth writes its curve in print mode (curve k is point k for the
// models). The pile nodes and their layers are left as they are.

#include <cstdint>

// Report modes: the value of Extend_PY_Curves before the load cases (0: write the curves now; 1: only test and
// place the depths), 2 after the load cases (write the curves, each extended to the largest deflection that the
// load cases produced at its depth).
constexpr int PY_Report_Now = 0;
constexpr int PY_Report_Test_Depths = 1;
constexpr int PY_Report_Extended = 2;

// A depth above the ground surface is Input Data Error 23 (Error_Number 123); a p-y model may record an error
// too. Either ends the run when the call comes before the load cases.
void Report_PY_Curves_At_Depths(int report_mode);
