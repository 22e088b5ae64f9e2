#pragma once
// The p-y curves at the depths the input asks for.

// mode: 0 or 1 (the value of Extend_PY_Curves) before the load cases, 2 after them.
void Report_PY_Curves_At_Depths(int mode);
