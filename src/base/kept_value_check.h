#pragma once
// The checking mode of the values kept for speed, built with RAMLO_CHECK_KEPT_VALUES: wherever a kept value
// stands in for a computation, the computation is made again and its result compared with the kept one, and the
// first difference aborts the run with the names and the values. The normal build compiles the checks away.

#include <initializer_list>
#include <string_view>

#ifdef RAMLO_CHECK_KEPT_VALUES
inline constexpr bool Check_Kept_Values = true;
#else
inline constexpr bool Check_Kept_Values = false;
#endif

// One value as it was kept and as it is computed again (flags and counts as numbers).
struct Compared_Value {
    std::string_view name;
    double kept;
    double computed;
};

// Aborts, naming `what`, the `where` it is kept for and every value, when a kept value differs from the computed
// one in any bit; two values that are not numbers count as equal.
void Compare_Kept_Values(std::string_view what, double where, std::initializer_list<Compared_Value> values);
