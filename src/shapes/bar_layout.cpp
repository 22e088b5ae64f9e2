#include "shapes/bar_layout.h"

#include <cmath>

#include "base/pi_value.h"
#include "shapes/bar_layout_messages.h"

namespace {

constexpr double Half_Root_Three = 0.8660254037844386;
constexpr double Root_Three = 1.7320508075688772;
constexpr double Largest_Bar_Diameter = 100.0;  // a larger value cannot be a bar: it is taken as no bar

// The checks every layout makes once its section's size has passed: the cover, the bundle counts (each
// failed check writes its block). An implausible bar diameter is then taken as no bar, also for the caller.
struct Common_Checks {
    bool cover_valid = true;
    bool counts_valid = true;
};
Common_Checks Check_Cover_And_Bundles(double cover, int bundles, int bars_per_bundle, double& bar_diameter) {
    Common_Checks checks;
    if (cover <= 0.0) {
        Report_Layout_Error(Layout_Error::Cover_Not_Positive);
        checks.cover_valid = false;
    }
    if (bundles < 1 || bundles > Max_Bars) {
        Report_Layout_Error(Layout_Error::Bundle_Count_Out_Of_Range);
        checks.counts_valid = false;
    }
    if (bars_per_bundle < 1 || bars_per_bundle > 3) {
        Report_Layout_Error(Layout_Error::Bars_Per_Bundle_Out_Of_Range);
        checks.counts_valid = false;
    }
    if (std::fabs(bar_diameter) > Largest_Bar_Diameter) bar_diameter = 0.0;
    return checks;
}

void Clear_Positions(Bar_Positions& X, Bar_Positions& Y) {
    X.Fill(0.0);
    Y.Fill(0.0);
}

void Place_Bar(Bar_Positions& X, Bar_Positions& Y, int& count, double x, double y) {
    ++count;
    X(count) = x;
    Y(count) = y;
}

// The bars of one bundle centred at (x, y): side by side across x, or three in an equilateral triangle of
// side db.
void Place_Rectangle_Bundle(Bar_Positions& X, Bar_Positions& Y, int& count, double x, double y, double db,
                            int bars_per_bundle) {
    switch (bars_per_bundle) {
        case 1:
            Place_Bar(X, Y, count, x, y);
            break;
        case 2:
            Place_Bar(X, Y, count, x - db / 2.0, y);
            Place_Bar(X, Y, count, x + db / 2.0, y);
            break;
        case 3: {
            const double h = db * Root_Three / 3.0;
            const double g = db * Root_Three / 6.0;
            Place_Bar(X, Y, count, x - db / 2.0, y - g);
            Place_Bar(X, Y, count, x + db / 2.0, y - g);
            Place_Bar(X, Y, count, x, y + h);
            break;
        }
        default:
            break;
    }
}

}  // namespace

int Rectangle_Perimeter_Positions(int along_width, int along_depth) {
    if (along_width < 1 || along_depth < 1) return 0;
    if (along_width <= 2 || along_depth <= 2) return along_width * along_depth;
    return 2 * along_width + 2 * along_depth - 4;
}

bool Layout_Circular_Rebar(Bar_Positions& X, Bar_Positions& Y, double D, double cover, double& bar_diameter,
                           int bundles, int bars_per_bundle) {
    if (bar_diameter > D) {
        Report_Layout_Error(Layout_Error::Bar_Wider_Than_Circle);
        return false;
    }
    if (D <= 0.0) {
        Report_Layout_Error(Layout_Error::Circle_Diameter_Not_Positive);
        return false;
    }
    const Common_Checks checks = Check_Cover_And_Bundles(cover, bundles, bars_per_bundle, bar_diameter);
    const bool counts_valid = checks.counts_valid;
    bool valid = checks.cover_valid;
    const double db = bar_diameter;
    const double R = (D - db) * 0.5 - cover;  // radius of the circle of bar centres
    if (R <= 0.0) {
        Report_Layout_Error(Layout_Error::Bar_Circle_Not_Positive);
        valid = false;
    }
    if (counts_valid && bundles * bars_per_bundle > Max_Bars) {
        Report_Layout_Error(Layout_Error::Too_Many_Bars);
        valid = false;
    }
    if (!valid || !counts_valid) return false;
    Place_Circular_Bars(X, Y, R, db, bundles, bars_per_bundle);
    return true;
}

void Place_Circular_Bars(Bar_Positions& X, Bar_Positions& Y, double R, double db, int bundles, int bars_per_bundle) {
    const double alpha = db / (2.0 * R);  // half the angle a bar subtends at the centre
    const double step = Two_Pi / bundles;
    Clear_Positions(X, Y);
    int count = 0;
    if (bundles == 1 && bars_per_bundle <= 2) {  // a lone bundle sits at the centre
        if (bars_per_bundle == 1) {
            Place_Bar(X, Y, count, 0.0, 0.0);
        } else {
            Place_Bar(X, Y, count, -db / 2.0, 0.0);
            Place_Bar(X, Y, count, db / 2.0, 0.0);
        }
        return;
    }
    double theta = 0.0;
    for (int k = 1; k <= bundles; ++k) {
        if (bars_per_bundle == 1) {
            Place_Bar(X, Y, count, R * std::cos(theta), R * std::sin(theta));
        } else {
            Place_Bar(X, Y, count, R * std::cos(theta - alpha), R * std::sin(theta - alpha));
            Place_Bar(X, Y, count, R * std::cos(theta + alpha), R * std::sin(theta + alpha));
            if (bars_per_bundle == 3) {
                const double inner = R - Half_Root_Three * db;
                Place_Bar(X, Y, count, inner * std::cos(theta), inner * std::sin(theta));
            }
        }
        theta += step;
    }
}

double Cage_Circle_Diameter(const Pile_Section& s) {
    const bool cased =
        s.Section_Type == Section_Type_Cased_Shaft || s.Section_Type == Section_Type_Cased_Shaft_With_Core;
    return cased ? s.Section_Diameter - 2.0 * s.Wall_Thickness : s.Section_Diameter;
}

bool Layout_Rectangular_Rebar(Bar_Positions& X, Bar_Positions& Y, double W, double H, double cover,
                              double& bar_diameter, int bundles, int along_width, int along_depth,
                              int bars_per_bundle) {
    if (W < bar_diameter) {
        Report_Layout_Error(Layout_Error::Bar_Wider_Than_Width);
        return false;
    }
    if (H < bar_diameter) {
        Report_Layout_Error(Layout_Error::Bar_Deeper_Than_Depth);
        return false;
    }
    if (W <= 0.0) {
        Report_Layout_Error(Layout_Error::Width_Not_Positive);
        return false;
    }
    if (H <= 0.0) {
        Report_Layout_Error(Layout_Error::Depth_Not_Positive);
        return false;
    }
    const Common_Checks checks = Check_Cover_And_Bundles(cover, bundles, bars_per_bundle, bar_diameter);
    const bool counts_valid = checks.counts_valid;
    bool valid = checks.cover_valid;
    const double db = bar_diameter;
    const double a = (W - db) * 0.5 - cover;  // half-sizes of the rectangle of bar centres
    const double b = (H - db) * 0.5 - cover;
    if (a <= 0.0) {
        Report_Layout_Error(Layout_Error::Layout_Width_Not_Positive);
        valid = false;
    }
    if (b <= 0.0) {
        Report_Layout_Error(Layout_Error::Layout_Depth_Not_Positive);
        valid = false;
    }
    // Every bundle needs a position, and every position a bundle: otherwise bars would be left at the
    // centre or placed beyond the count the section holds.
    if (counts_valid) {
        const int positions = Rectangle_Perimeter_Positions(along_width, along_depth);
        if (positions != bundles) {
            Report_Layout_Error(Layout_Error::Rectangle_Positions_Differ);
            valid = false;
        } else if (bundles * bars_per_bundle > Max_Bars) {
            Report_Layout_Error(Layout_Error::Too_Many_Bars);
            valid = false;
        }
    }
    if (!valid || !counts_valid) return false;

    // Side-by-side bars shift the grid in by one bar diameter across x; triangles also in y.
    const double half_x = bars_per_bundle >= 2 ? a - db : a;
    const double half_y = bars_per_bundle == 3 ? b - 2.0 * db * Root_Three / 3.0 : b;
    const double sx = along_width >= 2 ? 2.0 * half_x / (along_width - 1) : 0.0;
    const double sy = along_depth >= 2 ? 2.0 * half_y / (along_depth - 1) : 0.0;
    const double x0 = along_width == 1 ? 0.0 : -half_x;
    const double y0 = along_depth == 1 ? 0.0 : -half_y;
    const bool perimeter_only = along_width > 2 && along_depth > 2;
    Clear_Positions(X, Y);
    int count = 0;
    double y = y0;
    for (int row = 1; row <= along_depth; ++row) {
        const bool inner_row = perimeter_only && row > 1 && row < along_depth;
        double x = x0;
        for (int column = 1; column <= along_width; ++column) {
            if (!inner_row || column == 1 || column == along_width)
                Place_Rectangle_Bundle(X, Y, count, x, y, db, bars_per_bundle);
            x += sx;
        }
        y += sy;
    }
    return true;
}
