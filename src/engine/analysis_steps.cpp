#include "engine/analysis_steps.h"

#include <cmath>
#include <string>
#include <utility>

#include "state/load_cases.h"
#include "state/run_control.h"

double Series_Value(int j, int n, double first, double last, Point_Distribution distribution) {
    // A single value, and the first of any series, is `first`; j > 1 implies n > 1, so neither divisor is 0.
    if (j <= 1 || n <= 1) return first;
    switch (distribution) {
        case Point_Distribution_Logarithmic:
            return first + (last - first) * std::log10(static_cast<double>(j)) / std::log10(static_cast<double>(n));
        case Point_Distribution_Arithmetic: return first + (j - 1) * (last - first) / (n - 1);
        default: return first;
    }
}

Pile_Trial After_Load_Cases_Trial(Trial_Kind kind, int32_t step, const Pile_Head_Condition& head,
                                  std::string progress_line) {
    Pile_Trial trial;
    trial.kind = kind;
    trial.load_case = step;
    trial.distributed_load_profile = Load_Case_Distributed_Load_Profile(Run_Control.Number_Of_Load_Cases_In_Run);
    trial.progress_line = std::move(progress_line);
    trial.head = head;
    return trial;
}

Pile_Trial Load_Case_Entry_Trial(Trial_Kind kind, int32_t step, double axial_load, std::string_view analysis) {
    const Load_Cases_Record& cases = Load_Cases;
    return After_Load_Cases_Trial(
        kind, step, {cases.Load_Type(step), cases.Condition_1(step), cases.Condition_2(step), axial_load},
        "Computing pile response for " + std::string(analysis) + " case " + std::to_string(step));
}
