// The concrete laws at hand-computed points: f'c = 4 ksi gives Ec = 57000 sqrt(4000) psi = 3605 ksi,
// eps0 = 1.7 f'c / Ec = 1.8863e-3, fr = 7.5 sqrt(4000) psi = 0.4743 ksi and a cracking strain of
// -eps0 (1 - sqrt(1 - fr / f'c)) = -1.1537e-4.

#include "section/concrete_laws.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double Fc = 4.0;

TEST(ConcreteLaws, ConstantsOfTheLawAtFourKsi) {
    const double ec = Concrete_Modulus_Ksi(Fc);
    EXPECT_NEAR(ec, 3605.0, 0.01);
    const double eps0 = Concrete_Peak_Strain(Fc, ec);
    EXPECT_NEAR(eps0, 1.8863e-3, 1e-7);
    const double limit = Concrete_Tension_Limit_Ksi(Fc, 7.5);
    EXPECT_NEAR(limit, -0.4743, 1e-4);
    EXPECT_NEAR(Concrete_Tension_Limit_Ksi(Fc, 4.0), -0.004 * 63.2456, 1e-6);  // prestressed: 4 sqrt(f'c) psi
    EXPECT_NEAR(Concrete_Cracking_Strain(eps0, limit, Fc), -1.1537e-4, 1e-8);
    // No strength, no modulus: the law is flat and the divisions are guarded.
    EXPECT_EQ(Concrete_Peak_Strain(0.0, 0.0), 0.0);
    EXPECT_EQ(Concrete_Cracking_Strain(0.0, 0.0, 0.0), 0.0);
    // A tension limit beyond f'c: cracking at the top of the mirrored parabola.
    EXPECT_DOUBLE_EQ(Concrete_Cracking_Strain(0.002, -2.0, 1.0), -0.002);
}

// Parabola to eps0, straight decline to 0.85 f'c at 0.0038, a token stress beyond.
TEST(ConcreteLaws, UnconfinedCompressionFollowsParabolaAndDecline) {
    const double eps0 = Concrete_Peak_Strain(Fc, Concrete_Modulus_Ksi(Fc));
    struct Case {
        double strain, stress;
    };
    for (const Case& c : {Case{0.001, 3.117}, Case{eps0, 4.0}, Case{0.003, 3.651}, Case{0.0038, 3.400},
                          Case{0.0038001, 0.001}})
        EXPECT_NEAR(Unconfined_Concrete_Stress(c.strain, Fc, eps0), c.stress, 5e-4) << c.strain;
    // A peak at the crushing strain (f'c near 16 ksi): the decline has no length and is not divided by; a peak
    // beyond it leaves the parabola alone.
    EXPECT_EQ(Unconfined_Concrete_Stress(0.0038, 16.0, 0.0038), 16.0);
    EXPECT_NEAR(Unconfined_Concrete_Stress(0.0038, 20.0, 0.0042), 20.0 * (1.0 - std::pow(1.0 - 38.0 / 42.0, 2)), 1e-12);
}

// Concrete in a core follows the parabola past eps0; at f'c = 4 ksi the parabola is below zero at 0.0038
// (r = 2.0145), and the compressed concrete carries nothing rather than a tension. At 5 ksi (eps0 = 2.1089e-3,
// r = 1.8019) it still carries f'c (2r - r^2) = 1.785 ksi, well below the 0.85 f'c of the unconfined law.
TEST(ConcreteLaws, CoreConcreteParabolaIsNeverATension) {
    const double eps0_4 = Concrete_Peak_Strain(4.0, Concrete_Modulus_Ksi(4.0));
    EXPECT_EQ(Core_Concrete_Stress(0.0038, 4.0, eps0_4), 0.0);
    EXPECT_NEAR(Core_Concrete_Stress(0.001, 4.0, eps0_4), 3.117, 5e-4);
    const double eps0_5 = Concrete_Peak_Strain(5.0, Concrete_Modulus_Ksi(5.0));
    EXPECT_NEAR(Core_Concrete_Stress(0.0038, 5.0, eps0_5), 1.785, 1e-3);
    EXPECT_EQ(Core_Concrete_Stress(0.0039, 5.0, eps0_5), 0.001);
    for (double s = 0.0001; s <= 0.0038; s += 0.0001) EXPECT_GE(Core_Concrete_Stress(s, 3.0, 0.0018), 0.0) << s;
}

// The mirrored parabola carries tension until the tension limit; from the slice that passes it on, nothing.
TEST(ConcreteLaws, TensionCracksOnceBeyondTheLimit) {
    const double eps0 = Concrete_Peak_Strain(Fc, Concrete_Modulus_Ksi(Fc));
    const double limit = Concrete_Tension_Limit_Ksi(Fc, 7.5);
    const double cracking = Concrete_Cracking_Strain(eps0, limit, Fc);
    bool cracked = false;
    EXPECT_EQ(Concrete_Tension_Stress(0.0, Fc, eps0, limit, false, cracked), 0.0);  // zero strain: no crack
    EXPECT_FALSE(cracked);
    EXPECT_NEAR(Concrete_Tension_Stress(0.999999 * cracking, Fc, eps0, limit, false, cracked), limit, 1e-5);
    EXPECT_FALSE(cracked);
    EXPECT_EQ(Concrete_Tension_Stress(1.01 * cracking, Fc, eps0, limit, false, cracked), 0.0);
    EXPECT_TRUE(cracked);
    EXPECT_EQ(Concrete_Tension_Stress(0.1 * cracking, Fc, eps0, limit, false, cracked), 0.0);

    // A section cracked by axial tension carries no tension in any slice.
    bool axial = false;
    EXPECT_EQ(Concrete_Tension_Stress(0.1 * cracking, Fc, eps0, limit, true, axial), 0.0);
    EXPECT_TRUE(axial);
}

}  // namespace
