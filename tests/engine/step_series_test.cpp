// The values of a series of analysis steps, against hand-computed values.

#include "engine/step_series.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(StepSeries, ValuesGrowFromTheFirstToTheLast) {
    struct Case {
        const char* name;
        Point_Distribution distribution;
        double first, last;
        std::vector<double> expected;
    };
    const Case cases[] = {
        // 0.1 + 0.9 log10(j)
        {"logarithmic", Point_Distribution_Logarithmic, 0.1, 1.0,
         {0.1, 0.370927, 0.529409, 0.641854, 0.729073, 0.800336, 0.860588, 0.912781, 0.958818, 1.0}},
        {"arithmetic", Point_Distribution_Arithmetic, 0.1, 1.0, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0}},
        // A series to X that starts at X / n: the j-th value is j X / n.
        {"arithmetic from X / n", Point_Distribution_Arithmetic, 2.5, 10.0, {2.5, 5.0, 7.5, 10.0}},
        // 2.5 + 7.5 log4(j)
        {"logarithmic from X / n", Point_Distribution_Logarithmic, 2.5, 10.0, {2.5, 6.25, 8.443609, 10.0}},
        {"a single value", Point_Distribution_Logarithmic, 0.3, 1.0, {0.3}},
        {"decreasing", Point_Distribution_Arithmetic, -1.0, -4.0, {-1.0, -2.0, -3.0, -4.0}},
    };
    for (const Case& c : cases) {
        const int n = static_cast<int>(c.expected.size());
        for (int j = 1; j <= n; ++j)
            EXPECT_NEAR(Series_Value(j, n, c.first, c.last, c.distribution), c.expected[j - 1], 5e-7)
                << c.name << " value " << j;
    }
}

}  // namespace
