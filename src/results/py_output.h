#pragma once
// The p-y curves at the depths the input asks for ("DEPTHS OF PRINTED P-Y CURVES" with "PrintPYCurves YES").
// The requested depths take the place of the first pile nodes while the p-y model of the layer that holds each
// depth writes its curve in print mode (curve k is "node" k for the models); the pile nodes, their layers and
// sections, the increment length and the node count are put back on every way out.

#include <cstdint>

// Report modes: the value of Extend_PY_Curves before the load cases (0: write the curves now; 1: only test and
// place the depths), 2 after the load cases (write the curves, each extended to the largest deflection that the
// load cases produced at its depth). The run sequence sets PY_Print_Mode to 1 around the call.
constexpr int PY_Report_Now = 0;
constexpr int PY_Report_Test_Depths = 1;
constexpr int PY_Report_Extended = 2;

// A depth above the ground surface is Input Data Error 23 (Error_Number 123); a p-y model may record an error
// too. Either ends the run when the call comes before the load cases.
void Report_PY_Curves_At_Depths(int report_mode);

// Tests only: `hook` runs in place of the p-y model of each layer (nullptr restores the models).
void Set_Py_Model_Test_Hook(void (*hook)(int layer));
