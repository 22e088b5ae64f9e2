#include "section/bar_spacing.h"

#include <cmath>

#include "state/active_section.h"

Bar_Spacing Min_Clear_Bar_Spacing() {
    const Active_Section_Record& section = Active_Section;
    const int n = section.NumBars;
    if (n < 2) return {0.0, n, n};
    const bool generated = section.Active_Circular_Layout || section.Active_Rectangular_Layout;
    const int g = generated && section.Active_Bars_Per_Bundle >= 2 ? section.Active_Bars_Per_Bundle : 1;
    auto clear_spacing = [&](int p, int q) {
        const double dx = section.Active_Bar_X(p) - section.Active_Bar_X(q);
        const double dy = section.Active_Bar_Y(p) - section.Active_Bar_Y(q);
        return std::sqrt(dx * dx + dy * dy) - (section.Active_Bar_Diameters(p) + section.Active_Bar_Diameters(q)) / 2.0;
    };
    constexpr double Touching = 0.0001;  // bars closer than this touch and are not a spacing
    Bar_Spacing closest;
    bool found = false;
    for (int p = 1; p <= n; ++p) {
        for (int q = p + 1; q <= n; ++q) {
            if ((p - 1) / g == (q - 1) / g) continue;  // the same bundle
            const double s = clear_spacing(p, q);
            if (s <= Touching || (found && !(s < closest.spacing))) continue;
            closest = {s, p, q};
            found = true;
        }
    }
    if (found) return closest;
    const int second = g >= 2 ? g + 1 : 2;
    if (second > n) return {0.0, 1, second};
    return {clear_spacing(1, second), 1, second};
}
