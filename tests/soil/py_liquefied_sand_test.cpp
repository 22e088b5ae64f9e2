// Liquefied sand p-y curves: the criterion of Rollins et al. (2005) at hand-computed points, with its diameter
// factor, its 15 kN/m limit and the normalized depth of deeper layers.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_liquefied_sand.h"

namespace {

TEST(LiquefiedSandCurve, DiameterFactorIsOneAt0_3MetresAnd5_6AtOneMetre) {
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.3), 1.0);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(0.15), 0.5);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Diameter_Factor(1.0), 5.6);
    EXPECT_NEAR(Liquefied_Sand_Diameter_Factor(0.6), 3.6537544, 1e-7);
}

TEST(LiquefiedSandCurve, CurveAtTheHandComputedPoints) {
    // b = 0.6 m, layer 1, z = 2 m: p150 = 16.7517 kN/m reaches the limit, so the curve is capped at Pd 15.
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), 2.0);
    EXPECT_NEAR(curve.A, 2.3104940e-4, 1e-11);
    EXPECT_NEAR(curve.B, 3.1596674, 1e-7);
    EXPECT_NEAR(curve.C, 1.8164571, 1e-7);
    EXPECT_NEAR(curve.p150, 16.7517, 1e-4);
    EXPECT_TRUE(curve.limited);
    EXPECT_NEAR(curve.pu, 54.8063, 1e-4);
    EXPECT_NEAR(curve.yu, 141.151, 1e-3);
    struct Point {
        double y_mm, p;
    };
    for (const Point& point : {Point{0.0, 0.0}, Point{10.0, 0.44718}, Point{50.0, 8.3201}, Point{100.0, 29.3046},
                               Point{141.151, 54.8063}, Point{300.0, 54.8063}})
        EXPECT_NEAR(Liquefied_Sand_Resistance(curve, point.y_mm), point.p, 1e-4) << point.y_mm;
    // The curve reaches the limit exactly at Yu.
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, curve.yu * (1.0 - 1e-9)), curve.pu, 1e-6);
}

TEST(LiquefiedSandCurve, AtTheGroundSurfaceTheCurveIsNotLimited) {
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), 0.0);
    EXPECT_DOUBLE_EQ(curve.A, 3e-7);
    EXPECT_DOUBLE_EQ(curve.B, 2.8);
    EXPECT_DOUBLE_EQ(curve.C, 2.85);
    EXPECT_NEAR(curve.p150, 8.9822, 1e-4);
    EXPECT_FALSE(curve.limited);
    EXPECT_DOUBLE_EQ(curve.yu, 150.0);
    // The limit is Pd p150: the resistance at 150 mm and beyond.
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, 150.0), curve.pu, 1e-9);
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Resistance(curve, 400.0), curve.pu);
}

TEST(LiquefiedSandCurve, DeeperLayersUseTheInitialVerticalStressOver10KilonewtonsPerCubicMetre) {
    // Layer 2 with gamma = 9 kN/m^3 at 3 m below the ground: z = 2.7 m, Yu = 111.42 mm, p(50 mm) = 14.415 kN/m.
    EXPECT_DOUBLE_EQ(Liquefied_Sand_Normalized_Depth(true, 3.0, 9.0), 3.0);
    const double z = Liquefied_Sand_Normalized_Depth(false, 3.0, 9.0);
    EXPECT_NEAR(z, 2.7, 1e-12);
    const Liquefied_Sand_Curve curve = Make_Liquefied_Sand_Curve(Liquefied_Sand_Diameter_Factor(0.6), z);
    EXPECT_NEAR(curve.yu, 111.42, 1e-2);
    EXPECT_NEAR(Liquefied_Sand_Resistance(curve, 50.0), 14.415, 1e-3);
}

}  // namespace
