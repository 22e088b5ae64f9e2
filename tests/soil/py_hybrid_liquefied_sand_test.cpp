// Hybrid liquefied sand p-y curves: the lower envelope of the dilative and residual-strength curves at
// hand-computed points, the blowcount correlations and the arrangements of the two curves.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_hybrid_liquefied_sand.h"

namespace {

// b = 0.6 m, Sr = 10 kPa, eps50 = 0.02 at 2 m below the ground in layer 1 with gamma = 9 kN/m^3.
Hybrid_Curve Hand_Computed_Curve() {
    const double pu_res = Residual_Ultimate_Resistance(10.0, 9.0, 2.0, 0.6);
    return Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 2.0), pu_res, 0.6, 0.02);
}

TEST(HybridLiquefiedSandCurve, DiameterFactorIsContinuousAt0_3Metres) {
    EXPECT_DOUBLE_EQ(Hybrid_Diameter_Factor(0.3), 1.0128636155181834);
    EXPECT_NEAR(Hybrid_Diameter_Factor(0.3 - 1e-12), 1.0128636155181834, 1e-10);
    EXPECT_DOUBLE_EQ(Hybrid_Diameter_Factor(0.15), 1.0128636155181834 / 2.0);
}

TEST(HybridLiquefiedSandCurve, ResidualStrengthAndEps50FromTheBlowcount) {
    struct Case {
        double n160, sr_psf;
    };
    // Below 5 blows no residual strength; the cubic gives 87.928907 psf at 5 and meets the constant at 16.
    for (const Case& c : {Case{4.9, 0.0}, Case{5.0, 87.928907}, Case{10.0, 247.806937}, Case{16.0, 742.485337},
                          Case{30.0, 742.485337}})
        EXPECT_NEAR(Residual_Strength_From_Blowcount(c.n160), c.sr_psf, 1e-5) << c.n160;
    EXPECT_NEAR(Eps50_From_Blowcount(10.0), 0.0155647, 1e-7);
    EXPECT_DOUBLE_EQ(Eps50_From_Blowcount(0.0), 0.05);
    EXPECT_DOUBLE_EQ(Eps50_From_Blowcount(100.0), 0.0005);
}

TEST(HybridLiquefiedSandCurve, ResidualResistanceIsTheSoftClayLawOfTheResidualStrength) {
    // (3 + 9 * 2 / 10 + 0.5 * 2 / 0.6) * 10 * 0.6 = 38.8 kN/m, below 9 Sr b = 54; deep down 9 Sr b governs.
    EXPECT_NEAR(Residual_Ultimate_Resistance(10.0, 9.0, 2.0, 0.6), 38.8, 1e-12);
    EXPECT_NEAR(Residual_Ultimate_Resistance(10.0, 9.0, 20.0, 0.6), 54.0, 1e-12);
    EXPECT_EQ(Residual_Ultimate_Resistance(0.0, 9.0, 2.0, 0.6), 0.0);
}

TEST(HybridLiquefiedSandCurve, CurveAtTheHandComputedPoints) {
    const Hybrid_Curve curve = Hand_Computed_Curve();
    EXPECT_NEAR(curve.pu_res, 38.8, 1e-12);
    EXPECT_NEAR(curve.y50, 0.03, 1e-15);
    EXPECT_NEAR(curve.yu_res, 0.24, 1e-15);
    EXPECT_NEAR(curve.y_int, 0.0992513, 1e-7);
    EXPECT_NEAR(curve.p_int, 28.9072, 1e-4);
    // The intersection lies on both curves.
    EXPECT_NEAR(Residual_Resistance(curve, curve.y_int), curve.p_int, 1e-9);
    struct Point {
        double y, p;
    };
    for (const Point& point :
         {Point{0.0, 0.0}, Point{0.05, 8.3201}, Point{0.1, 28.9798}, Point{0.2, 36.5122}, Point{0.3, 38.8}})
        EXPECT_NEAR(Hybrid_Resistance(curve, point.y), point.p, 1e-4) << point.y;
}

TEST(HybridLiquefiedSandCurve, NoResidualStrengthGivesNoResistance) {
    const Hybrid_Curve curve = Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 2.0), 0.0,
                                                 0.6, Eps50_From_Blowcount(4.9));
    for (double y : {0.0, 0.01, 0.1, 1.0}) EXPECT_EQ(Hybrid_Resistance(curve, y), 0.0) << y;
    // The printed curve still starts at 0 and rises through the table.
    const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
    EXPECT_EQ(layout.deflections[0], 0.0);
    for (std::size_t i = 1; i < layout.deflections.size(); ++i)
        EXPECT_GE(layout.deflections[i], layout.deflections[i - 1]) << i;
}

TEST(HybridLiquefiedSandCurve, ArrangementsOfTheTwoCurves) {
    struct Case {
        double z, pu_res, eps50;
        Hybrid_Arrangement arrangement;
        int intersections;
    };
    const Case cases[] = {
        {0.0, 38.8, 0.02, Hybrid_Arrangement::Dilative_Below, 0},
        {2.0, 38.8, 0.02, Hybrid_Arrangement::Residual_Above, 1},
        {0.0, 20.0, 0.0005, Hybrid_Arrangement::Meets_Plateau, 1},
        {1.0, 38.8, 0.02, Hybrid_Arrangement::Cross_Twice, 2},
        {0.0, 38.8, 0.005, Hybrid_Arrangement::Dilative_Below_Quiet, 0},
        // The residual plateau comes first and lies below the dilative limit: no arrangement of its own.
        {0.0, 1.0, 0.005, Hybrid_Arrangement::Dilative_Below_Quiet, 0},
    };
    for (const Case& c : cases) {
        const Hybrid_Curve curve =
            Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), c.z), c.pu_res, 0.6, c.eps50);
        const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
        const int number = static_cast<int>(c.arrangement);
        EXPECT_EQ(layout.arrangement, c.arrangement) << number;
        EXPECT_EQ(layout.intersections, c.intersections) << number;
        const Py_Point_Values& T = layout.deflections;
        EXPECT_EQ(T[0], 0.0) << number;
        for (std::size_t i = 1; i < T.size(); ++i) EXPECT_GT(T[i], T[i - 1]) << number << " point " << i + 1;
        switch (c.arrangement) {
        case Hybrid_Arrangement::Dilative_Below:
        case Hybrid_Arrangement::Dilative_Below_Quiet:
            EXPECT_DOUBLE_EQ(T[15], curve.yu_dil) << number;
            EXPECT_DOUBLE_EQ(T[16], 1.5 * curve.yu_dil) << number;
            // The dilative curve is the whole curve up to its limit.
            if (c.arrangement == Hybrid_Arrangement::Dilative_Below) {
                EXPECT_DOUBLE_EQ(Hybrid_Resistance(curve, T[8]), Dilative_Resistance(curve, T[8]));
            }
            break;
        case Hybrid_Arrangement::Residual_Above:
            // nf = trunc(17 * 28.9072 / 38.8) - 1 = 11: the intersection is point 11, then 4 points to yu_res.
            EXPECT_DOUBLE_EQ(T[10], curve.y_int);
            EXPECT_NEAR(T[14], curve.y_int + 0.8 * (curve.yu_res - curve.y_int), 1e-15);
            EXPECT_DOUBLE_EQ(T[15], curve.yu_res);
            EXPECT_DOUBLE_EQ(T[16], 1.5 * curve.yu_res);
            break;
        case Hybrid_Arrangement::Meets_Plateau:
            EXPECT_NEAR(Dilative_Resistance(curve, layout.y1), c.pu_res, 1e-9);
            EXPECT_DOUBLE_EQ(layout.p1, c.pu_res);
            EXPECT_DOUBLE_EQ(T[15], layout.y1);
            break;
        case Hybrid_Arrangement::Cross_Twice:
            EXPECT_NEAR(Dilative_Resistance(curve, layout.y1), Residual_Resistance(curve, layout.y1), 1e-9);
            EXPECT_NEAR(Residual_Resistance(curve, layout.y2), curve.pu_dil, 1e-9);
            EXPECT_DOUBLE_EQ(layout.p2, curve.pu_dil);
            EXPECT_DOUBLE_EQ(T[8], curve.y_int);
            EXPECT_DOUBLE_EQ(T[15], layout.y2);
            EXPECT_DOUBLE_EQ(T[16], 1.5 * layout.y2);
            break;
        }
    }
}

TEST(HybridLiquefiedSandCurve, PrintedPointsToTheIntersectionStayWithinTheTable) {
    // Intersections so low on the residual curve that the share 17 p_int / pu_res - 1 of the points to the
    // intersection would be 0 and 1: the table still starts at 0, shows the intersection and rises.
    struct Case {
        double pu_res, eps50;
    };
    for (const Case& c : {Case{0.0001, 0.05}, Case{0.001, 0.05}}) {
        const Hybrid_Curve curve =
            Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 0.0), c.pu_res, 0.6, c.eps50);
        const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
        ASSERT_EQ(layout.arrangement, Hybrid_Arrangement::Residual_Above) << c.pu_res;
        const Py_Point_Values& T = layout.deflections;
        EXPECT_EQ(T[0], 0.0);
        bool shows_intersection = false;
        for (double y : T) shows_intersection = shows_intersection || y == curve.y_int;
        EXPECT_TRUE(shows_intersection) << c.pu_res;
        for (std::size_t i = 1; i < T.size(); ++i) EXPECT_GE(T[i], T[i - 1]) << c.pu_res << " point " << i + 1;
    }
}

}  // namespace
