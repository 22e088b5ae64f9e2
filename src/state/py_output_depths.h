#pragma once
// The depths at which p-y curves are printed and the print-mode switches. Filled by the OPTIONS and
// DEPTHS OF PRINTED P-Y CURVES readers; the echo compacts the list, and the p-y curve report fills the
// vertical depths and largest deflections of the curves it prints. Every call starts it empty.

#include <cstdint>

#include "base/table.h"

constexpr int Max_PY_Output_Depths = 100;
constexpr int Max_PY_Output_Y_Values = 50;

struct PY_Output_Depths_Record {
    int32_t Num_PY_Output_Depths = 0;
    Table<double, Max_PY_Output_Depths> PY_Output_Depth;  // below the pile head, ascending; ft / m (in after
                                                          // the echo)
    // Per record: deflections at which to print (value, record), their count and a flag. No input fills them;
    // a count of 0 leaves the models their own deflections.
    Table2<double, Max_PY_Output_Y_Values, Max_PY_Output_Depths> PY_Output_Y_Values;
    Table<int32_t, Max_PY_Output_Depths> Num_PY_Output_Y_Values;
    Table<int32_t, Max_PY_Output_Depths> PY_Output_Flag;
    int32_t PY_Print_Mode = 0;      // 1: the p-y models run in print mode ("PrintPYCurves YES")
    int32_t Extend_PY_Curves = 0;   // 1 after "ExtendPYCurvesMaximumDisp YES"
    // Per printed curve, set by the p-y curve report for the models.
    Table<double, Max_PY_Output_Depths> PY_Output_Depth_Vertical;  // vertical depth of the curve
    Table<double, Max_PY_Output_Depths> PY_Output_Max_Deflection;  // largest pile deflection over the load
                                                                   // cases at that depth
};
extern PY_Output_Depths_Record PY_Output_Depths;
