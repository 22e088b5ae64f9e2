// Massive rock p-y curves against the published criterion of Liang et al. (2009): the generalised Hoek-Brown
// strength, the smaller of the wedge and flow resistances, Erm = (Ei / 100) exp(GSI / 21.7),
// Ki = (b / Dref) Erm exp(-2 nu) (EIp / (Erm b^4))^0.284 and the hyperbola p = y / (1 / Ki + y / pu).

#include "soil/py_massive_rock.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Granite, SI: mi = 32, GSI 60, qu = 50 MPa, b = 1 m, nu = 0.25, Ei = 20 GPa, EIp = 2e6 kN-m^2, rock top at
// 2 m below the ground surface, curve at 3 m, gamma = 10 kN/m^3.
constexpr double Mi = 32.0;
constexpr double Gsi = 60.0;
constexpr double Qu = 5.0e4;
constexpr double B = 1.0;
constexpr double Gamma = 10.0;
constexpr double Pi = 3.141592653589793;

struct Granite {
    Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(Mi, Gsi);
    double h = 1.0;
    double sigma_top = Gamma * 2.0;
    Hoek_Brown_Strength at_a_third = Hoek_Brown_Strength_At(hb, Qu, Gamma * (2.0 + h / 3.0));
    Massive_Rock_Shallow shallow = Massive_Rock_Shallow_Resistance(at_a_third, Gamma, h, sigma_top, B);
    Massive_Rock_Deep deep = Massive_Rock_Deep_Resistance(Hoek_Brown_Strength_At(hb, Qu, Gamma * 3.0), Gamma * 3.0,
                                                          Qu, B, false);
    double erm = Massive_Rock_Mass_Modulus(2.0e7, Gsi);
    double ki = Massive_Rock_Initial_Modulus(B, erm, 0.25, 2.0e6, false);
    double pu = std::fmin(shallow.p_us, deep.p_ud);
};

TEST(MassiveRockCurve, GraniteExampleMatchesTheHandComputedValues) {
    const Granite g;
    EXPECT_NEAR(g.hb.mb, 7.668833, 1e-6);
    EXPECT_NEAR(g.hb.s, 0.0117436, 1e-7);
    EXPECT_EQ(g.hb.a, 0.5);
    EXPECT_NEAR(g.shallow.p_us, 66838.7, 0.1);
    EXPECT_NEAR(g.deep.p_ud, 7165.43, 0.01);
    EXPECT_EQ(g.pu, g.deep.p_ud);  // deep conditions control
    EXPECT_NEAR(g.erm, 3.175735e6, 1.0);
    EXPECT_NEAR(g.ki, 5.541799e6, 1.0);
    EXPECT_NEAR(g.pu / g.ki, 1.29298e-3, 1e-8);
    EXPECT_NEAR(Massive_Rock_Resistance(g.ki, g.pu, 0.001), 3124.94, 0.01);
    EXPECT_NEAR(Massive_Rock_Resistance(g.ki, g.pu, 0.005), 5693.20, 0.01);
}

TEST(MassiveRockCurve, HoekBrownParametersAtTheGsiLimits) {
    struct Case { double gsi, mb, s, a; };
    for (const Case& c : {Case{100.0, Mi, 1.0, 0.5}, Case{30.0, Mi * std::exp(-2.5), std::exp(-70.0 / 9.0), 0.5},
                          Case{20.0, Mi * std::exp(-80.0 / 28.0), std::exp(-80.0 / 9.0), 0.55}}) {
        const Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(Mi, c.gsi);
        EXPECT_NEAR(hb.mb, c.mb, 1e-12 * Mi) << c.gsi;
        EXPECT_NEAR(hb.s, c.s, 1e-15) << c.gsi;
        EXPECT_NEAR(hb.a, c.a, 1e-15) << c.gsi;
    }
}

TEST(MassiveRockCurve, FailurePlaneLiesOnTheMohrCircleWithTheEnvelopeSlope) {
    // For a = 0.5 the stresses on the failure plane (Balmer) touch the Mohr circle of (sigma3, sigma1), and the
    // equivalent friction angle gives the envelope's slope dsigma1/dsigma3 = 1 + mb qu / (2 s13) =
    // (1 + sin phi) / (1 - sin phi).
    for (double sigma3 : {0.0, 30.0, 2000.0}) {
        const Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(Mi, Gsi);
        const Hoek_Brown_Strength st = Hoek_Brown_Strength_At(hb, Qu, sigma3);
        EXPECT_NEAR(st.s13, std::sqrt(hb.mb * sigma3 * Qu + hb.s * Qu * Qu), 1e-9 * Qu);
        const double centre = 0.5 * (st.sigma1 + sigma3);
        const double radius = 0.5 * st.s13;
        EXPECT_NEAR(std::hypot(st.sigma_n - centre, st.tau), radius, 1e-9 * radius) << sigma3;
        const double slope = 1.0 + hb.mb * Qu / (2.0 * st.s13);
        EXPECT_NEAR((1.0 + std::sin(st.phi)) / (1.0 - std::sin(st.phi)), slope, 1e-9 * slope) << sigma3;
    }
}

TEST(MassiveRockCurve, FrictionlessRockKeepsAnArcsineInRangeAndTheTrescaCohesion) {
    // With mb qu tiny against s13 the sine of the arcsine rounds just past 1 in some of these cases; the rock is
    // then frictionless and its cohesion is half the strength difference (Tresca).
    for (double gsi : {100.0, 90.0, 80.0, 70.0}) {
        for (double qu : {1.0, 3.7, 100.0}) {
            for (double sigma3 : {1.0, 10.0, 30.0}) {
                const Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(1.0e-9, gsi);
                const Hoek_Brown_Strength st = Hoek_Brown_Strength_At(hb, qu, sigma3);
                ASSERT_FALSE(std::isnan(st.phi)) << gsi << " " << qu << " " << sigma3;
                EXPECT_NEAR(st.phi, 0.0, 1e-6);
                // The arcsine near 1 leaves phi at rounding level, tan(phi) sigma_n off the cohesion.
                EXPECT_NEAR(st.c, 0.5 * st.s13, 1e-6 * (st.s13 + st.sigma_n));
            }
        }
    }
}

TEST(MassiveRockCurve, AtTheRockSurfaceTheWedgeHasOnlyItsFrontFace) {
    // H = 0: C1 = C4 = 0, T = b c and C5 = 0 when z0 >= 0.
    const Hoek_Brown_Strength st = Hoek_Brown_Strength_At(Make_Hoek_Brown_Parameters(Mi, Gsi), Qu, 0.0);
    const Massive_Rock_Shallow w = Massive_Rock_Shallow_Resistance(st, Gamma, 0.0, 0.0, B);
    EXPECT_EQ(w.c1, 0.0);
    EXPECT_EQ(w.c4, 0.0);
    EXPECT_EQ(w.c5, 0.0);
    EXPECT_GE(w.z0, 0.0);
    const double t = B * st.c;
    const double beta = Pi / 4.0 + st.phi / 2.0;
    const double c2 = t / (std::sin(beta) - std::tan(st.phi) * std::cos(beta));
    EXPECT_NEAR(w.c2, c2, 1e-9 * c2);
    EXPECT_NEAR(w.c3, t / std::cos(beta) + std::tan(st.phi) * c2, 1e-9 * c2);
    EXPECT_NEAR(w.p_us, w.c3 * std::sin(beta) + c2 * std::cos(beta), 1e-9 * c2);
}

TEST(MassiveRockCurve, AtTheGroundSurfaceTheFlowResistanceIsTheRockStrength) {
    // sigma3 = 0: p_ud = b (pi/4 qu s^a + 2 Tau_max / 3), without active pressure.
    const Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(Mi, Gsi);
    const Massive_Rock_Deep deep = Massive_Rock_Deep_Resistance(Hoek_Brown_Strength_At(hb, Qu, 0.0), 0.0, Qu, B, false);
    EXPECT_EQ(deep.p_active, 0.0);
    EXPECT_NEAR(deep.tau_max, 14.23025 * std::sqrt(Qu), 1e-9);
    EXPECT_NEAR(deep.p_ud, B * (Pi / 4.0 * Qu * std::sqrt(hb.s) + 2.0 * deep.tau_max / 3.0), 1e-6);
    EXPECT_NEAR(Massive_Rock_Tau_Max(400.0, true), 5.4194 * 20.0, 1e-12);
}

TEST(MassiveRockCurve, RockWithoutStrengthOrWeightResistsWithoutNotANumber) {
    const Hoek_Brown_Parameters hb = Make_Hoek_Brown_Parameters(Mi, Gsi);
    for (double qu : {0.0, -5.0}) {
        const Hoek_Brown_Strength st = Hoek_Brown_Strength_At(hb, qu, 20.0);
        EXPECT_EQ(st.s13, 0.0);
        EXPECT_EQ(st.sigma1, 20.0);
        const Massive_Rock_Shallow w = Massive_Rock_Shallow_Resistance(st, Gamma, 1.0, 10.0, B);
        EXPECT_NEAR(w.p_us, 0.0, 1e-9);  // the overburden on the front face is the active pressure behind
        const Massive_Rock_Deep d = Massive_Rock_Deep_Resistance(st, 20.0, qu, B, false);
        EXPECT_EQ(d.tau_max, 0.0);
        EXPECT_FALSE(std::isnan(d.p_ud));
    }
    const Hoek_Brown_Strength st = Hoek_Brown_Strength_At(hb, Qu, 0.0);
    const Massive_Rock_Shallow weightless = Massive_Rock_Shallow_Resistance(st, 0.0, 1.0, 0.0, B);
    EXPECT_EQ(weightless.c5, 0.0);
    EXPECT_TRUE(std::isfinite(weightless.z0));
    EXPECT_TRUE(std::isfinite(weightless.p_us));
}

TEST(MassiveRockCurve, InitialModulusFollowsThePowerLawAndVanishesWithoutStiffness) {
    // Doubling EIp multiplies Ki by 2^0.284; US runs use Dref = 12 in.
    const double erm = 3.0e6;
    const double ki = Massive_Rock_Initial_Modulus(B, erm, 0.25, 2.0e6, false);
    EXPECT_NEAR(Massive_Rock_Initial_Modulus(B, erm, 0.25, 4.0e6, false) / ki, std::pow(2.0, 0.284), 1e-12);
    EXPECT_NEAR(Massive_Rock_Initial_Modulus(12.0, 1.0, 0.0, std::pow(12.0, 4), true), 1.0, 1e-12);
    struct Case { double b, erm, eip; };
    for (const Case& c : {Case{0.0, erm, 2e6}, Case{B, 0.0, 2e6}, Case{B, erm, 0.0}, Case{B, erm, -1.0}})
        EXPECT_EQ(Massive_Rock_Initial_Modulus(c.b, c.erm, 0.25, c.eip, false), 0.0);
}

TEST(MassiveRockCurve, HyperbolaReachesHalfTheResistanceAtY0) {
    const double ki = 5.0e6;
    const double pu = 7000.0;
    const double y0 = pu / ki;
    EXPECT_NEAR(Massive_Rock_Resistance(ki, pu, y0), 0.5 * pu, 1e-9);
    EXPECT_EQ(Massive_Rock_Resistance(ki, pu, 0.0), 0.0);
    EXPECT_EQ(Massive_Rock_Resistance(0.0, pu, y0), 0.0);
    EXPECT_EQ(Massive_Rock_Resistance(ki, 0.0, y0), 0.0);
    // The secant: Ki / ym near zero, pm p / (y ym) beyond.
    EXPECT_NEAR(Massive_Rock_Secant_Modulus(ki, pu, 0.0, 0.5, 2.0), ki / 2.0, 1e-9);
    EXPECT_NEAR(Massive_Rock_Secant_Modulus(ki, pu, y0, 0.5, 2.0), 0.5 / 2.0 * 0.5 * pu / y0, 1e-6);
    // The printed points sit where p = r pu, and the last at 28.8 y0.
    const double ratios[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96};
    const Py_Point_Values y = Massive_Rock_Printed_Deflections(ki, pu);
    for (std::size_t j = 0; j < 16; ++j)
        EXPECT_NEAR(Massive_Rock_Resistance(ki, pu, y[j]), ratios[j] * pu, 1e-9 * pu) << j;
    EXPECT_NEAR(y[16], 28.8 * y0, 1e-12);
    EXPECT_NEAR(Massive_Rock_Resistance(ki, pu, y[16]), 28.8 / 29.8 * pu, 1e-9 * pu);
    for (double value : Massive_Rock_Printed_Deflections(0.0, pu)) EXPECT_EQ(value, 0.0);
}

}  // namespace
