#include "engine/step_series.h"

#include <cmath>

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
