// The checking mode of kept values stops at the first kept value that differs from the one computed again, and
// names it; equal values, also two that are not numbers, pass.

#include <cmath>

#include <gtest/gtest.h>

#include "base/kept_value_check.h"

TEST(KeptValueCheck, EqualValuesPassAndTwoNaNsCountAsEqual) {
    Compare_Kept_Values("equal", 1.0, {{"a", 0.5, 0.5}, {"b", -0.0, -0.0}, {"c", NAN, NAN}});
    SUCCEED();
}

TEST(KeptValueCheckDeathTest, DifferenceAbortsWithTheNamesAndValues) {
    EXPECT_DEATH(Compare_Kept_Values("cohesion", 120.0, {{"value", 5.0, 5.000000000000001}}),
                 "cohesion at 120.*value +kept 5, computed 5.0000000000000009  <- differs");
    // Zero and negative zero, and a number against NaN, differ.
    EXPECT_DEATH(Compare_Kept_Values("sign", 1.0, {{"zero", 0.0, -0.0}}), "zero +kept 0, computed -0  <- differs");
    EXPECT_DEATH(Compare_Kept_Values("nan", 1.0, {{"p", 1.0, NAN}}), "p +kept 1, computed nan  <- differs");
}
