#pragma once
// For the checking mode of kept values (base/kept_value_check.h): a value computed again beside a kept one leaves
// no trace. The curve context and the section properties at a depth are put back afterwards, and the warnings the
// computation records are handed back instead of counted. An error it records stays: it is a difference the
// check reports.

#include <cstdint>
#include <vector>

#include "output/messages.h"
#include "state/current_section_properties.h"
#include "state/py_curve_context.h"

template <typename Compute>
auto Computed_Aside(Compute compute, std::vector<int32_t>& warnings) {
    const Py_Curve_Context_Record context = Py_Curve_Context;
    const Current_Section_Properties_Record section = Current_Section_Properties;
    Warning_Recording recording(Warning_Counting::Held_Back);
    auto result = compute();
    warnings = recording.Codes();
    Py_Curve_Context = context;
    Current_Section_Properties = section;
    return result;
}

template <typename Compute>
auto Computed_Aside(Compute compute) {
    std::vector<int32_t> warnings;
    return Computed_Aside(compute, warnings);
}
