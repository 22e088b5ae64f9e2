#include "section/bar_spacing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shapes/bar_layout.h"
#include "state/active_section.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

class BarSpacing : public testing::Test {
protected:
    // Copies the first n positions of the layout into Active_Section as bars of diameter db.
    void Use_As_Active_Bars(int n, double db, int per_bundle, bool generated) {
        Active_Section.NumBars = n;
        Active_Section.Active_Bars_Per_Bundle = per_bundle;
        Active_Section.Active_Bundle_Count = n / per_bundle;
        Active_Section.Active_Circular_Layout = generated;
        Active_Section.Active_Rectangular_Layout = false;
        for (int i = 1; i <= n; ++i) {
            Active_Section.Active_Bar_X(i) = X(i);
            Active_Section.Active_Bar_Y(i) = Y(i);
            Active_Section.Active_Bar_Diameters(i) = db;
        }
    }

    Bar_Positions X, Y;
};

TEST_F(BarSpacing, EightBarsOnACircleAreTheChordLessOneBarApart) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Circular_Rebar(X, Y, 36.0, 3.0, db, 8, 1));
    Use_As_Active_Bars(8, 1.0, 1, true);
    const Bar_Spacing spacing = Min_Clear_Bar_Spacing();
    EXPECT_NEAR(spacing.spacing, 2.0 * 14.5 * std::sin(Pi / 8.0) - 1.0, 1e-12);
    EXPECT_NEAR(spacing.spacing, 10.098, 0.0005);
    // Every neighbouring pair has this spacing; rounding of the angles decides which one is reported.
    EXPECT_TRUE(spacing.bar_b - spacing.bar_a == 1 || (spacing.bar_a == 1 && spacing.bar_b == 8))
        << spacing.bar_a << " " << spacing.bar_b;
}

TEST_F(BarSpacing, ClearSpacingSkipsBarsOfOneBundleAndTouchingBars) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Circular_Rebar(X, Y, 36.0, 3.0, db, 6, 3));
    Use_As_Active_Bars(18, 1.0, 3, true);
    Bar_Spacing spacing = Min_Clear_Bar_Spacing();
    // The nearest bars of neighbouring bundles are the outer bar at theta + alpha and the next bundle's
    // outer bar at theta + 60 degrees - alpha.
    const double R = 14.5, alpha = 1.0 / 29.0;
    EXPECT_NEAR(spacing.spacing, 2.0 * R * std::sin(Pi / 6.0 - alpha) - 1.0, 1e-9);
    EXPECT_EQ(spacing.bar_a, 2);
    EXPECT_EQ(spacing.bar_b, 4);

    // Bars given in place: two that touch are passed over; if they are the only pair, they are reported.
    Active_Section.Active_Circular_Layout = false;
    Active_Section.NumBars = 3;
    const double x[] = {0.0, 1.0, 5.0};
    for (int i = 1; i <= 3; ++i) {
        Active_Section.Active_Bar_X(i) = x[i - 1];
        Active_Section.Active_Bar_Y(i) = 0.0;
    }
    spacing = Min_Clear_Bar_Spacing();
    EXPECT_NEAR(spacing.spacing, 3.0, 1e-12);
    EXPECT_EQ(spacing.bar_a, 2);
    EXPECT_EQ(spacing.bar_b, 3);
    Active_Section.NumBars = 2;
    spacing = Min_Clear_Bar_Spacing();
    EXPECT_EQ(spacing.spacing, 0.0);
    EXPECT_EQ(spacing.bar_a, 1);
    EXPECT_EQ(spacing.bar_b, 2);
    Active_Section.NumBars = 1;
    spacing = Min_Clear_Bar_Spacing();
    EXPECT_EQ(spacing.bar_a, 1);
    EXPECT_EQ(spacing.spacing, 0.0);
}

}  // namespace
