// Weak rock p-y curves against the published weak-rock criterion (Reese 1997): alpha_r = 1 - RQD / 150,
// pur = alpha_r qu b (1 + 1.4 xr / b) down to 3 b and 5.2 alpha_r qu b below, kir = 100 + 400 xr / (3 b) down to
// 3 b and 500 below, Mir = kir Eir, yrm = k_rm b, and p = (pur / 2)(y / yrm)^(1/4) up to pur at 16 yrm after a
// straight line of slope Mir.

#include "soil/py_weak_rock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The criterion's SI example: qu = 3450 kPa, b = 1 m, xr = 1 m, RQD 50 %, Eir = 500 MPa, k_rm = 0.0005.
constexpr double Qu = 3450.0;
constexpr double B = 1.0;
constexpr double Eir = 5.0e5;
constexpr double Krm = 0.0005;

Weak_Rock_Curve Si_Example_Curve() {
    const double alpha_r = Weak_Rock_Alpha_R(50.0);
    const double pur = Weak_Rock_Ultimate_Resistance(alpha_r, Qu, B, 1.0);
    return Make_Weak_Rock_Curve(pur, Weak_Rock_Kir(1.0, B) * Eir, Krm * B);
}

TEST(WeakRockCurve, SiExampleMatchesTheHandComputedValues) {
    const double alpha_r = Weak_Rock_Alpha_R(50.0);
    EXPECT_NEAR(alpha_r, 2.0 / 3.0, 1e-9);
    EXPECT_NEAR(Weak_Rock_Kir(1.0, B), 700.0 / 3.0, 1e-9);
    const Weak_Rock_Curve curve = Si_Example_Curve();
    EXPECT_NEAR(curve.pur, 5520.0, 1e-6);
    EXPECT_NEAR(curve.mir, 1.16667e8, 1e3);
    EXPECT_DOUBLE_EQ(curve.yrm, 0.0005);
    EXPECT_NEAR(curve.ya, 8.5814e-6, 1e-10);
    // At yrm the power curve gives half the ultimate resistance.
    EXPECT_NEAR(Weak_Rock_Resistance(curve, 0.0005), 2760.0, 1e-6);
    EXPECT_NEAR(Weak_Rock_Resistance(curve, 0.002), 3903.23, 0.01);
    for (double ratio : {16.0, 17.0, 20.0, 100.0})
        EXPECT_NEAR(Weak_Rock_Resistance(curve, ratio * 0.0005), 5520.0, 1e-6) << ratio;
    // Below 3 b: 5.2 alpha_r qu b and kir = 500.
    EXPECT_NEAR(Weak_Rock_Ultimate_Resistance(alpha_r, Qu, B, 4.0), 11960.0, 1e-6);
    EXPECT_EQ(Weak_Rock_Kir(4.0, B), 500.0);
}

TEST(WeakRockCurve, UsExampleMatchesTheHandComputedValues) {
    // qu = 400 psi, RQD 40 %, Eir = 1e5 psi, k_rm = 0.0005, xr = 48 in, b = 24 in.
    const double alpha_r = Weak_Rock_Alpha_R(40.0);
    const double pur = Weak_Rock_Ultimate_Resistance(alpha_r, 400.0, 24.0, 48.0);
    EXPECT_NEAR(pur, 26752.0, 1e-5);
    const Weak_Rock_Curve curve = Make_Weak_Rock_Curve(pur, Weak_Rock_Kir(48.0, 24.0) * 1.0e5, 0.0005 * 24.0);
    EXPECT_NEAR(curve.ya, 1.14112e-4, 1e-9);
    EXPECT_NEAR(Weak_Rock_Resistance(curve, 0.1), 22726.42, 0.01);
}

TEST(WeakRockCurve, BranchesMeetAtThreeWidthsAndTheCurveIsContinuousAt16Yrm) {
    // At xr = 3 b the shallow forms give 1 + 1.4 * 3 = 5.2 and 100 + 400 = 500; the shallow branch is taken.
    for (double b : {0.6, 1.0, 36.0}) {
        const double alpha_r = Weak_Rock_Alpha_R(30.0);
        EXPECT_NEAR(Weak_Rock_Ultimate_Resistance(alpha_r, Qu, b, 3.0 * b), 5.2 * alpha_r * Qu * b, 1e-9 * Qu * b);
        EXPECT_NEAR(Weak_Rock_Kir(3.0 * b, b), 500.0, 1e-12);
    }
    const Weak_Rock_Curve curve = Si_Example_Curve();
    const double reach = 16.0 * curve.yrm;
    EXPECT_NEAR(Weak_Rock_Resistance(curve, reach * (1.0 - 1e-9)), curve.pur, 1e-8 * curve.pur);
    EXPECT_NEAR(Weak_Rock_Resistance(curve, reach * (1.0 + 1e-9)), curve.pur, 1e-12);
}

TEST(WeakRockCurve, TheRoundedExponentLeavesOnlyASmallStepAtYa) {
    // With the exact 4/3 the line and the power curve meet at (pur / (2 yrm^0.25 Mir))^(4/3); the criterion's
    // 1.333 moves ya by a fraction of a percent, so p steps there by less than 0.5 %.
    const Weak_Rock_Curve curve = Si_Example_Curve();
    const double exact_ya = std::pow(curve.pur / (2.0 * std::pow(curve.yrm, 0.25) * curve.mir), 4.0 / 3.0);
    EXPECT_NEAR(curve.mir * exact_ya, 0.5 * curve.pur * std::pow(exact_ya / curve.yrm, 0.25), 1e-9);
    EXPECT_NEAR(curve.ya / exact_ya, 1.0, 0.01);
    const double below = Weak_Rock_Resistance(curve, curve.ya * (1.0 - 1e-12));
    const double at = Weak_Rock_Resistance(curve, curve.ya);
    EXPECT_NE(below, at);
    EXPECT_NEAR(at / below, 1.0, 0.005);
}

TEST(WeakRockCurve, SecantModulusIsMirOnTheLineAndScaledBeyond) {
    const Weak_Rock_Curve curve = Si_Example_Curve();
    struct Case { double y, pm, ym, expected; };
    const double y = 0.002;
    const double p = 3903.2294320521614;  // p(0.002 m)
    for (const Case& c : {Case{0.0, 0.5, 2.0, curve.mir}, Case{0.5 * curve.ya, 0.3, 4.0, curve.mir},
                          Case{y, 1.0, 1.0, p / y}, Case{y, 0.5, 2.0, 0.5 * p / y / 2.0}})
        EXPECT_NEAR(Weak_Rock_Secant_Modulus(curve, c.y, c.pm, c.ym), c.expected, 1e-6 * c.expected) << c.y;
}

TEST(WeakRockCurve, ModulusWithoutAPositiveRatioIsNeverNotANumberNorNegative) {
    struct Case {
        double pur, mir;
        bool ratio_not_positive;
        double expected_ya, expected_initial;
    };
    const double inf = INFINITY;
    for (const Case& c : {
             Case{5520.0, -1.0e8, true, 0.0, 0.0},  // negative intact modulus
             Case{0.0, 1.0e8, true, 0.0, 1.0e8},    // no strength
             Case{-10.0, 1.0e8, true, 0.0, 1.0e8},  // negative strength on an interface
             Case{5520.0, 0.0, false, inf, 0.0},    // no stiffness: the line p = 0 holds everywhere
         }) {
        EXPECT_EQ(Weak_Rock_Ya_Ratio_Not_Positive(c.pur, c.mir), c.ratio_not_positive) << c.pur << " " << c.mir;
        const Weak_Rock_Curve curve = Make_Weak_Rock_Curve(c.pur, c.mir, 0.0005);
        EXPECT_EQ(curve.ya, c.expected_ya);
        EXPECT_EQ(Weak_Rock_Initial_Modulus(curve), c.expected_initial);
        for (double y : {0.0, 1e-12, 1e-5, 0.01}) {
            const double es = Weak_Rock_Secant_Modulus(curve, y, 1.0, 1.0);
            EXPECT_FALSE(std::isnan(es)) << y;
            EXPECT_FALSE(std::isnan(Weak_Rock_Resistance(curve, y))) << y;
        }
        EXPECT_EQ(Weak_Rock_Secant_Modulus(curve, 0.0, 1.0, 1.0), c.expected_initial);
    }
    // Without stiffness every modulus is zero.
    const Weak_Rock_Curve soft = Make_Weak_Rock_Curve(5520.0, 0.0, 0.0005);
    EXPECT_EQ(Weak_Rock_Secant_Modulus(soft, 0.01, 1.0, 1.0), 0.0);
    EXPECT_EQ(Weak_Rock_Resistance(soft, 0.01), 0.0);
}

TEST(WeakRockCurve, RqdOf100LeavesAThirdOfTheStrength) {
    EXPECT_NEAR(Weak_Rock_Alpha_R(100.0), 1.0 / 3.0, 1e-9);
    EXPECT_EQ(Weak_Rock_Alpha_R(0.0), 1.0);
}

TEST(WeakRockCurve, PrintedDeflectionsRunFromYaTo20Yrm) {
    const Weak_Rock_Curve curve = Si_Example_Curve();
    const Py_Point_Values y = Weak_Rock_Printed_Deflections(curve);
    const double reach = 16.0 * curve.yrm;
    const double steps[] = {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9};
    EXPECT_EQ(y[0], 0.0);
    EXPECT_EQ(y[1], curve.ya);
    for (std::size_t j = 0; j < 13; ++j) EXPECT_NEAR(y[j + 2], curve.ya + steps[j] * (reach - curve.ya), 1e-15);
    EXPECT_EQ(y[15], reach);
    EXPECT_EQ(y[16], 20.0 * curve.yrm);
    EXPECT_NEAR(Weak_Rock_Resistance(curve, y[16]), curve.pur, 1e-9);
    // A rock without stiffness prints its points from zero, all at p = 0.
    const Py_Point_Values soft = Weak_Rock_Printed_Deflections(Make_Weak_Rock_Curve(5520.0, 0.0, 0.0005));
    EXPECT_EQ(soft[1], 0.0);
    for (double value : soft) EXPECT_TRUE(std::isfinite(value));
}

}  // namespace
