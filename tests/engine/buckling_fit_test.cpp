// The hyperbolic fit of the buckling analysis: capacities of deflections known in closed form, the sign rule, and
// the defaults of a fit with too few points or values that are not finite numbers.

#include "engine/buckling_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "state/buckling_results.h"

namespace {

// Stored trials j = 1.. with thrust T(j) and pile-head deflection y(j).
int Store_Trials(const std::vector<double>& thrusts, const std::vector<double>& deflections) {
    for (std::size_t j = 0; j < thrusts.size(); ++j) {
        Buckling_Results.BK_Thrust(static_cast<int>(j) + 1) = thrusts[j];
        Buckling_Results.BK_Top_Deflection(static_cast<int>(j) + 1) = deflections[j];
    }
    return static_cast<int>(thrusts.size());
}

void Expect_Defaults(const Hyperbolic_Fit& fit, int points, const char* what) {
    EXPECT_EQ(fit.points, points) << what;
    EXPECT_EQ(fit.capacity, 0.0) << what;
    EXPECT_EQ(fit.a, 0.0) << what;
    EXPECT_EQ(fit.b, 1.0) << what;
    EXPECT_EQ(fit.r_squared, 0.0) << what;
}

// T = T1 + u / (b + a u) with T1 = 100, a = 2e-4, b = 3e-3: u = b (T - T1) / (1 - a (T - T1)), and the asymptote
// T1 + 1/a = 5100.
TEST(HyperbolicBucklingFit, AnExactHyperbolaGivesItsAsymptoteWithRSquaredOne) {
    const double t1 = 100.0, a = 2.0e-4, b = 3.0e-3, y1 = 0.25;
    std::vector<double> thrusts, deflections;
    for (double t = t1; t <= 4100.0; t += 800.0) {
        const double dt = t - t1;
        thrusts.push_back(t);
        deflections.push_back(y1 + b * dt / (1.0 - a * dt));
    }
    const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(Store_Trials(thrusts, deflections));
    EXPECT_EQ(fit.points, 6);
    EXPECT_NEAR(fit.capacity, 5100.0, 1e-8 * 5100.0);
    EXPECT_NEAR(fit.a, a, 1e-10 * a);
    EXPECT_NEAR(fit.b, b, 1e-10 * b);
    EXPECT_NEAR(fit.r_squared, 1.0, 1e-12);
}

// A long free-head pile on a Winkler foundation under axial compression Q buckles at Qcr = sqrt(k EI); its head
// deflection is y0 sqrt(1 - r/2) / (1 - r), r = Q / Qcr, y0 = 2 V beta / k. Ten loads from 0 to 0.8 Qcr fit a
// hyperbola whose asymptote lies 1.02 % above Qcr.
TEST(HyperbolicBucklingFit, LongPileDeflectionsFitACapacityJustAboveTheWinklerBucklingLoad) {
    const double EI = 29.0e6 * 2549.35, k = 2400.0, shear = 15000.0;
    const double q_cr = std::sqrt(k * EI);
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const double y0 = 2.0 * shear * beta / k;
    std::vector<double> thrusts, deflections;
    for (int i = 0; i < 10; ++i) {
        const double r = 0.8 * i / 9.0;
        thrusts.push_back(r * q_cr);
        deflections.push_back(y0 * std::sqrt(1.0 - r / 2.0) / (1.0 - r));
    }
    EXPECT_NEAR(deflections.front(), 0.118643, 1e-6);
    EXPECT_NEAR(deflections.back(), 0.459501, 1e-6);
    const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(Store_Trials(thrusts, deflections));
    EXPECT_EQ(fit.points, 10);
    EXPECT_NEAR(fit.capacity / q_cr, 1.0102, 1e-4);
    EXPECT_GT(fit.r_squared, 0.9999);
}

// The first trial whose deflection has not the sign of the first ends the fitted trials; with two left the line
// through one pair has no slope.
TEST(HyperbolicBucklingFit, ASignChangeEndsTheFittedTrials) {
    const int stored = Store_Trials({0.0, 100.0, 200.0, 300.0, 400.0}, {0.1, 0.2, -0.3, 0.4, 0.5});
    Expect_Defaults(Hyperbolic_Buckling_Fit(stored), 2, "sign change at the third trial");
    const int zero = Store_Trials({0.0, 100.0, 200.0, 300.0}, {0.1, 0.2, 0.3, 0.0});
    EXPECT_EQ(Hyperbolic_Buckling_Fit(zero).points, 3) << "a zero deflection ends them too";
    const int second = Store_Trials({0.0, 100.0, 200.0}, {0.1, -0.2, 0.3});
    Expect_Defaults(Hyperbolic_Buckling_Fit(second), 1, "sign change at the second trial");
}

// One or two stored trials are too few for a fit: the defaults, and the trials stay as they are (also when the
// second deflection has another sign).
TEST(HyperbolicBucklingFit, TooFewTrialsGiveTheDefaults) {
    Expect_Defaults(Hyperbolic_Buckling_Fit(Store_Trials({0.0}, {0.1})), 1, "one trial");
    Expect_Defaults(Hyperbolic_Buckling_Fit(Store_Trials({0.0, 100.0}, {0.1, -0.2})), 2, "two trials");
    Expect_Defaults(Hyperbolic_Buckling_Fit(0), 0, "no trial");
}

// Values of the fit that are not finite numbers take their defaults: equal thrusts (minimum and maximum load the
// same), a deflection that grows in proportion to the thrust (slope 0: no asymptote), and sums that overflow
// (an infinite slope).
TEST(HyperbolicBucklingFit, ValuesThatAreNotFiniteTakeTheirDefaults) {
    Expect_Defaults(Hyperbolic_Buckling_Fit(Store_Trials({50.0, 50.0, 50.0}, {0.1, 0.2, 0.3})), 3, "equal thrusts");

    // Binary fractions, so that v = 0.25 exactly and the slope is exactly 0.
    const Hyperbolic_Fit proportional =
        Hyperbolic_Buckling_Fit(Store_Trials({0.0, 1.0, 2.0, 3.0}, {0.5, 0.75, 1.0, 1.25}));
    EXPECT_EQ(proportional.a, 0.0);
    EXPECT_EQ(proportional.capacity, 0.0) << "1/a is infinite";
    EXPECT_EQ(proportional.b, 0.25) << "the line v = b is well defined";
    EXPECT_EQ(proportional.r_squared, 0.0);

    // v = u / (T - T1) of about 1e170 makes the sum of products overflow while the sum of squares of u does not.
    Expect_Defaults(Hyperbolic_Buckling_Fit(Store_Trials({0.0, 1e-20, 2e-20}, {1.0, 1.0 + 1e150, 1.0 + 3e150})), 3,
                    "an infinite slope");
}

}  // namespace
