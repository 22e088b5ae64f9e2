#include "shapes/bar_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shapes/strand_layout.h"
#include "state/run_control.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;

constexpr double Pi = 3.14159265358979323846;
constexpr double Unplaced = -777.0;  // what the arrays hold before a layout

class BarLayout : public testing::Test {
protected:
    void SetUp() override {
        Run_Control.Error_Number = 0;
        X.Fill(Unplaced);
        Y.Fill(Unplaced);
    }
    void TearDown() override { Run_Control.Error_Number = 0; }

    Bar_Positions X, Y;
    test_support::Captured_Output output_;
};

TEST_F(BarLayout, EightBarsOnACircleSitAtTheBarRadius) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Circular_Rebar(X, Y, 36.0, 3.0, db, 8, 1));
    EXPECT_EQ(Run_Control.Error_Number, 0);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_NEAR(std::hypot(X(i), Y(i)), 14.5, 1e-12) << i;
        EXPECT_NEAR(std::atan2(Y(i), X(i)), std::remainder((i - 1) * Pi / 4.0, 2.0 * Pi), 1e-12) << i;
    }
    EXPECT_NEAR(X(1), 14.5, 1e-12);
    EXPECT_NEAR(Y(3), 14.5, 1e-12);
    EXPECT_NEAR(X(5), -14.5, 1e-12);
    EXPECT_EQ(X(9), 0.0) << "the entries past the bars are cleared";
}

TEST_F(BarLayout, BundlesOnACircle) {
    struct Case {
        int bundles, per_bundle;
        double D, cover, db;
    };
    const Case cases[] = {{1, 1, 36, 3, 1}, {1, 2, 36, 3, 1}, {6, 2, 36, 3, 1}, {6, 3, 36, 3, 1}, {1, 3, 36, 3, 1}};
    for (const Case& c : cases) {
        SetUp();
        double db = c.db;
        ASSERT_TRUE(Layout_Circular_Rebar(X, Y, c.D, c.cover, db, c.bundles, c.per_bundle)) << c.bundles;
        const double R = (c.D - c.db) / 2.0 - c.cover;
        const double alpha = c.db / (2.0 * R);
        const int n = c.bundles * c.per_bundle;
        EXPECT_EQ(X(n + 1), 0.0);
        if (c.bundles == 1 && c.per_bundle == 1) {
            EXPECT_EQ(X(1), 0.0);
            EXPECT_EQ(Y(1), 0.0);
            continue;
        }
        if (c.bundles == 1 && c.per_bundle == 2) {  // the lone pair sits at the centre, touching
            EXPECT_EQ(X(1), -c.db / 2.0);
            EXPECT_EQ(X(2), c.db / 2.0);
            EXPECT_EQ(Y(1), 0.0);
            continue;
        }
        for (int k = 1; k <= c.bundles; ++k) {
            const double theta = (k - 1) * 2.0 * Pi / c.bundles;
            const int first = (k - 1) * c.per_bundle + 1;
            EXPECT_NEAR(X(first), R * std::cos(theta - alpha), 1e-12) << k;
            EXPECT_NEAR(Y(first), R * std::sin(theta - alpha), 1e-12) << k;
            EXPECT_NEAR(X(first + 1), R * std::cos(theta + alpha), 1e-12) << k;
            // The two outer bars of a bundle touch: their centres are one bar diameter apart, to the chord.
            EXPECT_NEAR(std::hypot(X(first) - X(first + 1), Y(first) - Y(first + 1)), 2.0 * R * std::sin(alpha),
                        1e-12);
            if (c.per_bundle == 3) {
                EXPECT_NEAR(std::hypot(X(first + 2), Y(first + 2)), R - std::sqrt(3.0) / 2.0 * c.db, 1e-12) << k;
                EXPECT_NEAR(std::atan2(Y(first + 2), X(first + 2)), std::remainder(theta, 2.0 * Pi), 1e-12) << k;
            }
        }
    }
}

TEST_F(BarLayout, ImplausibleBarDiameterIsTakenAsNoBarAlsoForTheCaller) {
    double db = 150.0;
    ASSERT_TRUE(Layout_Circular_Rebar(X, Y, 200.0, 3.0, db, 4, 2));
    EXPECT_EQ(db, 0.0);
    EXPECT_NEAR(X(1), 97.0, 1e-12) << "R = 100 - cover";
    EXPECT_EQ(X(1), X(2)) << "the bars of a bundle coincide";
    EXPECT_EQ(Y(1), Y(2));
}

TEST_F(BarLayout, CircleGeometryErrorsPlaceNoBar) {
    struct Case {
        double D, cover, db;
        int bundles, per_bundle;
        int error;
        std::string last_block;
        int blocks;
    };
    const Case cases[] = {
        {36, 3, 37, 8, 1, 239, "Problem:  Input value for rebar diameter is greater than pile diameter.", 1},
        {0, 3, 0, 8, 1, 240, "Problem:  Input pile diameter is less than zero.", 1},
        {36, 0, 1, 8, 1, 241, "Problem:  Clear cover over rebar is less than zero.", 1},
        {36, 3, 1, 0, 1, 242, "Problem:  Number of bar bundles is less than zero or greater than 300.", 1},
        {36, 3, 1, 301, 1, 242, "Problem:  Number of bar bundles is less than zero or greater than 300.", 1},
        {36, 3, 1, 8, 4, 243, "Problem:  Number of bars per bundle is less than zero or greater than 3.", 1},
        {36, 3, 36, 8, 1, 244, "Problem:  Computed diameter of rebar circle is less than or equal to zero.", 1},
        {36, 0, 1, 8, 4, 243, "Problem:  Number of bars per bundle is less than zero or greater than 3.", 2},
        {36, 3, 1, 200, 2, 251, "Problem:  The layout would place more than the 300 bars a section can hold.", 1},
    };
    for (const Case& c : cases) {
        SetUp();
        test_support::Captured_Output output;
        double db = c.db;
        EXPECT_FALSE(Layout_Circular_Rebar(X, Y, c.D, c.cover, db, c.bundles, c.per_bundle)) << c.last_block;
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.last_block;
        EXPECT_EQ(X(1), Unplaced) << c.last_block;
        EXPECT_EQ(Y(300), Unplaced) << c.last_block;
        const std::string report = output.Report();
        EXPECT_TRUE(Contains(report, c.last_block + "\n")) << c.last_block;
        EXPECT_EQ(test_support::Count_Occurrences(report, "Problem:"), c.blocks) << c.last_block;
    }
}

TEST_F(BarLayout, ErrorBlockHasTitleProblemAndSolution) {
    double db = 1.0;
    Layout_Circular_Rebar(X, Y, 36.0, 3.0, db, 8, 0);
    Layout_Circular_Rebar(X, Y, 36.0, 3.0, db, 8, 1);  // a good layout after an error changes nothing recorded
    EXPECT_EQ(output_.Report(), "**** Runtime Error No. 43 ****\n\n"
                                "Problem:  Number of bars per bundle is less than zero or greater than 3.\n"
                                "Solution: Correct pile geometry data.\n\n");
    EXPECT_EQ(Run_Control.Error_Number, 243);
}

TEST_F(BarLayout, RectangleOfSingleBarsKeepsThePerimeter) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Rectangular_Rebar(X, Y, 24.0, 30.0, 2.0, db, 12, 4, 4, 1));
    const double a = (24.0 - 1.0) / 2.0 - 2.0, b = (30.0 - 1.0) / 2.0 - 2.0;
    const double expected[12][2] = {{-a, -b}, {-a / 3, -b}, {a / 3, -b}, {a, -b},  // bottom row
                                    {-a, -b / 3}, {a, -b / 3},                       // inner rows: ends only
                                    {-a, b / 3},  {a, b / 3},
                                    {-a, b},  {-a / 3, b},  {a / 3, b},  {a, b}};    // top row
    for (int i = 1; i <= 12; ++i) {
        EXPECT_NEAR(X(i), expected[i - 1][0], 1e-12) << i;
        EXPECT_NEAR(Y(i), expected[i - 1][1], 1e-12) << i;
    }
    EXPECT_EQ(X(13), 0.0);
}

TEST_F(BarLayout, RectangleBundlesOfTwoAndThree) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Rectangular_Rebar(X, Y, 24.0, 24.0, 2.0, db, 4, 2, 2, 2));
    const double a = 9.5 - 1.0, b = 9.5;  // pairs shift the grid in by one bar across x
    EXPECT_NEAR(X(1), -a - 0.5, 1e-12);
    EXPECT_NEAR(X(2), -a + 0.5, 1e-12);
    EXPECT_NEAR(Y(1), -b, 1e-12);
    EXPECT_NEAR(X(8), a + 0.5, 1e-12);
    EXPECT_NEAR(Y(8), b, 1e-12);

    SetUp();
    ASSERT_TRUE(Layout_Rectangular_Rebar(X, Y, 24.0, 24.0, 2.0, db, 4, 2, 2, 3));
    // Each bundle is an equilateral triangle of side db centred on its grid position.
    const double h = std::sqrt(3.0) / 3.0, g = std::sqrt(3.0) / 6.0;
    const double b3 = 9.5 - 2.0 * h;
    for (int k = 0; k < 4; ++k) {
        const double cx = (X(3 * k + 1) + X(3 * k + 2) + X(3 * k + 3)) / 3.0;
        const double cy = (Y(3 * k + 1) + Y(3 * k + 2) + Y(3 * k + 3)) / 3.0;
        EXPECT_NEAR(std::fabs(cx), a, 1e-12) << k;
        EXPECT_NEAR(std::fabs(cy), b3, 1e-12) << k;
        for (int p = 1; p <= 3; ++p) {
            const int q = p % 3 + 1;
            EXPECT_NEAR(std::hypot(X(3 * k + p) - X(3 * k + q), Y(3 * k + p) - Y(3 * k + q)), 1.0, 1e-12) << k;
        }
        EXPECT_NEAR(Y(3 * k + 3) - Y(3 * k + 1), h + g, 1e-12);
    }
}

TEST_F(BarLayout, RectangleWithOneColumnKeepsEveryBarOnTheAxis) {
    double db = 1.0;
    ASSERT_TRUE(Layout_Rectangular_Rebar(X, Y, 24.0, 24.0, 2.0, db, 3, 1, 3, 1));
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(X(i), 0.0) << i;
    EXPECT_NEAR(Y(2), 0.0, 1e-12);
    EXPECT_EQ(Rectangle_Perimeter_Positions(4, 4), 12);
    EXPECT_EQ(Rectangle_Perimeter_Positions(2, 5), 10);
    EXPECT_EQ(Rectangle_Perimeter_Positions(0, 5), 0);
}

TEST_F(BarLayout, RectangleGeometryErrorsPlaceNoBar) {
    struct Case {
        double W, H, cover, db;
        int bundles, nx, ny, per_bundle;
        int error;
        std::string problem;
    };
    const Case cases[] = {
        {12, 24, 2, 13, 4, 2, 2, 1, 239, "Problem:  Input value for rebar diameter is greater than pile width."},
        {24, 12, 2, 13, 4, 2, 2, 1, 239, "Problem:  Input value for rebar diameter is greater than pile depth."},
        {0, 24, 2, 0, 4, 2, 2, 1, 240, "Problem:  Input pile width is less than zero."},
        {24, -1, 2, -2, 4, 2, 2, 1, 240, "Problem:  Input pile depth is less than zero."},
        {24, 24, 0, 1, 4, 2, 2, 1, 241, "Problem:  Clear cover over rebar is less than zero."},
        {24, 24, 2, 1, 4, 2, 2, 0, 243, "Problem:  Number of bars per bundle is less than zero or greater than 3."},
        {6, 24, 2.5, 1, 4, 2, 2, 1, 244, "Problem:  Computed width of rebar layout is less than or equal to zero."},
        {24, 6, 2.5, 1, 4, 2, 2, 1, 244, "Problem:  Computed depth of rebar layout is less than or equal to zero."},
        {24, 24, 2, 1, 10, 4, 4, 1, 252,
         "Problem:  The bundle positions along the width and depth do not give the number of bar bundles."},
        {24, 24, 2, 1, 150, 2, 75, 3, 251,
         "Problem:  The layout would place more than the 300 bars a section can hold."},
    };
    for (const Case& c : cases) {
        SetUp();
        test_support::Captured_Output output;
        double db = c.db;
        EXPECT_FALSE(Layout_Rectangular_Rebar(X, Y, c.W, c.H, c.cover, db, c.bundles, c.nx, c.ny, c.per_bundle))
            << c.problem;
        EXPECT_EQ(Run_Control.Error_Number, c.error) << c.problem;
        EXPECT_EQ(X(1), Unplaced) << c.problem;
        EXPECT_TRUE(Contains(output.Report(), c.problem + "\n")) << c.problem;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Strands on a square

using Strand_Layout_Routine = bool (*)(Bar_Positions&, Bar_Positions&, double, double, double, int);

TEST_F(BarLayout, StrandsOnASquareShareTheFacesByLayout) {
    struct Case {
        Strand_Layout_Routine layout;
        int count;
        std::vector<std::pair<double, double>> positions;  // with a = 8
    };
    const double t = 8.0 / 3.0;
    const Case cases[] = {
        {Autoposition_Strands_Square_1, 10,
         {{-8, -8}, {-t, -8}, {t, -8}, {8, -8}, {8, 0}, {8, 8}, {t, 8}, {-t, 8}, {-8, 8}, {-8, 0}}},
        {Autoposition_Strands_Square_2, 10,
         {{-8, -8}, {0, -8}, {8, -8}, {8, -t}, {8, t}, {8, 8}, {0, 8}, {-8, 8}, {-8, t}, {-8, -t}}},
        {Autoposition_Strands_Square_1, 12,
         {{-8, -8}, {-t, -8}, {t, -8}, {8, -8}, {8, -t}, {8, t}, {8, 8}, {t, 8}, {-t, 8}, {-8, 8}, {-8, t},
          {-8, -t}}},
        {Autoposition_Strands_Square_1, 13,
         {{-8, -8}, {-t, -8}, {t, -8}, {8, -8}, {8, -t}, {8, t}, {8, 8}, {t, 8}, {-t, 8}, {-8, 8}, {-8, t},
          {-8, -t}, {0, 0}}},
        {Autoposition_Strands_Square_2, 4, {{-8, -8}, {8, -8}, {8, 8}, {-8, 8}}},
        {Autoposition_Strands_Square_1, 1, {{0, 0}}},
        {Autoposition_Strands_Square_1, 2, {{-8, -8}, {8, 8}}},
        {Autoposition_Strands_Square_2, 2, {{-8, -8}, {8, 8}}},
        {Autoposition_Strands_Square_2, 3, {{-8, -8}, {8, 8}, {0, 0}}},
    };
    for (const Case& c : cases) {
        SetUp();
        // a = (20 - 0.5) / 2 - 1.75 = 8
        ASSERT_TRUE(c.layout(X, Y, 20.0, 1.75, 0.5, c.count)) << c.count;
        EXPECT_EQ(Run_Control.Error_Number, 0);
        for (int i = 1; i <= c.count; ++i) {
            EXPECT_NEAR(X(i), c.positions[i - 1].first, 1e-12) << c.count << " strand " << i;
            EXPECT_NEAR(Y(i), c.positions[i - 1].second, 1e-12) << c.count << " strand " << i;
        }
        EXPECT_EQ(X(c.count + 1), Unplaced) << c.count;
    }
}

TEST_F(BarLayout, StrandSquareWithNegativeHalfSidePlacesNothing) {
    for (Strand_Layout_Routine layout : {Autoposition_Strands_Square_1, Autoposition_Strands_Square_2}) {
        SetUp();
        test_support::Captured_Output output;
        EXPECT_FALSE(layout(X, Y, 20.0, 10.0, 0.5, 8));
        EXPECT_EQ(Run_Control.Error_Number, 244);
        EXPECT_EQ(X(1), Unplaced);
        EXPECT_TRUE(Contains(output.Report(), "**** RUNTIME ERROR NO. 44 ****"));
    }
}

}  // namespace
