// Vuggy limestone p-y curves against the published strong-rock criterion: with su = qu / 2, p = 2000 su y up
// to y1 = 0.0004 b, then p = 0.8 b su + 100 su (y - y1) up to y2 = 0.0024 b where p = b su, and the residual
// 0.5 gamma b z beyond.

#include "soil/py_vuggy_limestone.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// b = 24 in, qu = 2000 psi (su = 1000 psi); the residual of gamma = 0.07 pci at z = 120 in.
constexpr double B = 24.0;
constexpr double Qu = 2000.0;
constexpr double Gamma = 0.07;
constexpr double Z = 120.0;

TEST(VuggyLimestoneCurve, HandComputedPointsOfTheThreeSegments) {
    const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(Qu, B, Gamma, Z);
    EXPECT_DOUBLE_EQ(curve.su, 1000.0);
    EXPECT_NEAR(curve.y1, 0.0096, 1e-15);
    EXPECT_NEAR(curve.y2, 0.0576, 1e-15);
    struct Case { double y, p; };
    for (const Case& c : {Case{0.0, 0.0}, Case{0.005, 10000.0}, Case{0.03, 21240.0},
                          Case{0.06, 0.5 * Gamma * B * Z}, Case{1.0, 0.5 * Gamma * B * Z}})
        EXPECT_NEAR(Vuggy_Limestone_Resistance(curve, c.y), c.p, 1e-9 * 24000.0) << c.y;
    // At y2 the resistance is b su.
    EXPECT_NEAR(Vuggy_Limestone_Resistance(curve, curve.y2), B * curve.su, 1e-9);
}

TEST(VuggyLimestoneCurve, ContinuousAt0_0004BAndRisesTo0_0024B) {
    for (double b : {0.3, 24.0, 72.0}) {
        const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(Qu, b, Gamma, Z);
        EXPECT_NEAR(curve.y1, 0.0004 * b, 1e-15 * b);
        EXPECT_NEAR(curve.y2, 0.0024 * b, 1e-14 * b);
        const double eps = 1e-12 * b;
        EXPECT_NEAR(Vuggy_Limestone_Resistance(curve, curve.y1 - eps), Vuggy_Limestone_Resistance(curve, curve.y1),
                    1e-6 * b * curve.su);
        EXPECT_NEAR(Vuggy_Limestone_Resistance(curve, curve.y1), 0.8 * b * curve.su, 1e-9 * b * curve.su);
    }
    // Beyond y2 the resistance drops to the residual, which is zero at the ground surface.
    const Vuggy_Limestone_Curve surface = Make_Vuggy_Limestone_Curve(Qu, B, Gamma, 0.0);
    EXPECT_EQ(Vuggy_Limestone_Resistance(surface, 2.0 * surface.y2), 0.0);
}

TEST(VuggyLimestoneCurve, ZeroStrengthGivesAFiniteCurveOfNoResistance) {
    const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(0.0, B, Gamma, Z);
    EXPECT_DOUBLE_EQ(curve.y2, curve.y1 + 0.002 * B);
    for (double y : {0.0, 0.005, 0.03, 0.0576}) EXPECT_EQ(Vuggy_Limestone_Resistance(curve, y), 0.0) << y;
    for (double y : Vuggy_Limestone_Printed_Deflections(curve)) EXPECT_TRUE(std::isfinite(y));
}

TEST(VuggyLimestoneCurve, SecantModulusUsesTheFirstSlopeNearZero) {
    const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(Qu, B, Gamma, Z);
    struct Case { double y, pm, ym, expected; };
    for (const Case& c : {Case{0.0, 0.5, 2.0, 2.0e6 / 2.0}, Case{0.9e-14, 0.5, 1.0, 2.0e6},
                          Case{0.005, 1.0, 1.0, 2.0e6}, Case{0.03, 0.5, 2.0, 0.5 * 21240.0 / 0.03 / 2.0}})
        EXPECT_NEAR(Vuggy_Limestone_Secant_Modulus(curve, c.y, c.pm, c.ym), c.expected, 1e-9 * c.expected) << c.y;
}

TEST(VuggyLimestoneCurve, PrintedDeflectionsRunFromY1ToY2InFifteenSteps) {
    const Vuggy_Limestone_Curve curve = Make_Vuggy_Limestone_Curve(Qu, B, Gamma, Z);
    const Py_Point_Values y = Vuggy_Limestone_Printed_Deflections(curve);
    EXPECT_EQ(y[0], 0.0);
    for (std::size_t j = 1; j < y.size(); ++j) EXPECT_NEAR(y[j], 0.0096 + 0.0032 * static_cast<double>(j - 1), 1e-15);
    EXPECT_NEAR(y[16], curve.y2, 1e-15);
}

}  // namespace
