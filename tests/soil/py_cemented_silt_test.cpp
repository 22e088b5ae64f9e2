// Cemented c-phi soil p-y curves: the default k, the frictional and cohesive resistances and the three curve
// types at hand-computed points.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_cemented_silt.h"
#include "soil/py_helpers.h"
#include "soil/py_reese_sand.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
double Radians(double degrees) { return degrees * Pi / 180.0; }

// The hand-computed case: US static, b = 24 in, c = 5 psi, phi = 32 degrees, gamma = 0.03 pci, z = 48 in.
constexpr double B = 24.0;
constexpr double C = 5.0;
constexpr double Gamma = 0.03;
constexpr double Z = 48.0;

TEST(CementedSiltCurve, DefaultKAddsTheCohesionAndFrictionParts) {
    struct Case {
        double c, phi, gamma;
        bool cyclic, us;
        double k;
    };
    const Case cases[] = {
        {5.0, 32.0, 0.03, false, true, 310.0},  // 250 + 60
        // Class limits belong to the class above; 30 degrees and the unit-weight limit to the lower column and row.
        {6.944444444444445, 30.0, 0.04507112268518519, false, true, 520.0},
        {6.9444, 30.0001, 0.0451, false, true, 340.0},
        {27.77777777777778, 36.1, 0.03, false, true, 2125.0},
        {5.0, 32.0, 0.03, true, true, 160.0},
        {100.0, 40.0, 13.0, false, false, 271447.2 + 61075.6},
        {10.0, 25.0, 12.225, true, false, 27144.71 + 5428.94},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Cemented_Silt_Default_K(c.c, c.phi, c.gamma, c.cyclic, c.us), c.k) << c.c << " " << c.phi;
}

TEST(CementedSiltCurve, ResistancesAtTheHandComputedPoint) {
    const Sand_Angles angles = Make_Sand_Angles(Radians(32.0));
    const double pst = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, 0.0, angles.ka, true);
    const double psd = Sand_Deep_Resistance(angles, Gamma, Z, B);
    EXPECT_NEAR(pst, 259.546, 1e-3);
    EXPECT_NEAR(psd, 1272.292, 1e-3);
    EXPECT_DOUBLE_EQ(Interpolate_Table_10(Z, B, Sand_A_Static, Sand_Depth_Ratios), 1.48);
    // Np = 3 + 0.03 * 48 / 5 + 0.5 * 48 / 24 = 4.288; c b Np = 514.56 lb/in, below 9 c b = 1080.
    EXPECT_NEAR(Cemented_Silt_Cohesive_Resistance(C, Gamma, Z, Z, B, 0.5, 1.0), 514.56, 1e-9);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Cohesive_Resistance(C, Gamma, 1000.0, 1000.0, B, 0.5, 1.0), 9.0 * C * B);
    // Zero cohesion at a layer top: no cohesive resistance, and no division by zero.
    EXPECT_EQ(Cemented_Silt_Cohesive_Resistance(0.0, Gamma, Z, Z, B, 0.5, 1.0), 0.0);
}

TEST(CementedSiltCurve, TypeOneCurveAtTheHandComputedPoints) {
    // Pu = 1.48 Pu,phi = 384.128, Pm = 1.5 Pu,phi + Pu,c = 903.879 lb/in, kx = 310 * 48 lb/in^2.
    const double pu_phi = 259.54604776889204;
    const Cemented_Silt_Curve curve = Make_Cemented_Silt_Curve(1.48 * pu_phi, 1.5 * pu_phi + 514.56, B, 310.0 * Z, true);
    EXPECT_EQ(curve.type, 1);
    EXPECT_NEAR(curve.pu, 384.128, 1e-3);
    EXPECT_NEAR(curve.pm, 903.879, 1e-3);
    EXPECT_DOUBLE_EQ(curve.ym, 0.4);
    EXPECT_DOUBLE_EQ(curve.yu, 0.9);
    EXPECT_NEAR(curve.yk, 0.0121947, 1e-7);
    struct Point {
        double y, p;
    };
    for (const Point& point : {Point{0.0, 0.0}, Point{0.01, 148.8}, Point{0.1, 477.696}, Point{0.4, 903.879},
                               Point{0.6, 695.979}, Point{0.9, 384.128}, Point{2.0, 384.128}})
        EXPECT_NEAR(Cemented_Silt_Resistance(curve, point.y), point.p, 1e-3) << point.y;
    // The parabola meets the initial line at yk and rises at ym as steeply as the straight part falls beyond.
    EXPECT_NEAR(Cemented_Silt_Resistance(curve, curve.yk * (1.0 - 1e-12)),
                Cemented_Silt_Resistance(curve, curve.yk * (1.0 + 1e-12)), 1e-6);
    const double h = 1e-7;
    EXPECT_NEAR((Cemented_Silt_Resistance(curve, 0.4) - Cemented_Silt_Resistance(curve, 0.4 - h)) / h, -curve.m,
                1e-3 * std::fabs(curve.m));
    // Printed points: 0, yk, twelve steps to ym, yu and 1.05 yu.
    const Py_Point_Values y = Cemented_Silt_Deflections(curve);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_DOUBLE_EQ(y[1], curve.yk);
    EXPECT_NEAR(y[13], curve.yk + 12.0 * (0.4 - curve.yk) / 13.0, 1e-15);
    EXPECT_DOUBLE_EQ(y[14], 0.4);
    EXPECT_DOUBLE_EQ(y[15], 0.9);
    EXPECT_DOUBLE_EQ(y[16], 0.945);
}

TEST(CementedSiltCurve, TypeTwoAndThreeCurvesFollowTheirChords) {
    // Pm = 900, Pu = 1200: m = 300 / 0.5 = 600, q = 900 - 600 * 0.4 = 660. kx = 2000: the initial line meets the
    // straight line at Ymu = 660 / 1400 = 0.4714 (between ym and yu) and reaches Pu at Yur = 0.6 < yu: type 2.
    const Cemented_Silt_Curve two = Make_Cemented_Silt_Curve(1200.0, 900.0, B, 2000.0, true);
    EXPECT_EQ(two.type, 2);
    EXPECT_NEAR(*two.ymu, 660.0 / 1400.0, 1e-12);
    EXPECT_NEAR(two.pmu, 2000.0 * 660.0 / 1400.0, 1e-9);
    EXPECT_NEAR(Cemented_Silt_Resistance(two, 0.3), 600.0, 1e-9);
    EXPECT_NEAR(Cemented_Silt_Resistance(two, 0.8), 900.0 + 600.0 * 0.4, 1e-9);  // on the straight line
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(two, 0.9), 1200.0);
    const Py_Point_Values y2 = Cemented_Silt_Deflections(two);
    EXPECT_DOUBLE_EQ(y2[14], *two.ymu);
    EXPECT_DOUBLE_EQ(y2[15], 0.9);
    // kx = 1000: Pu / kx = 1.2 in beyond yu = 0.9 in: the initial line up to Pu, flat beyond (type 3).
    const Cemented_Silt_Curve three = Make_Cemented_Silt_Curve(1200.0, 900.0, B, 1000.0, true);
    EXPECT_EQ(three.type, 3);
    EXPECT_DOUBLE_EQ(*three.yur, 1.2);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(three, 1.0), 1000.0);
    EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(three, 1.5), 1200.0);
    const Py_Point_Values y3 = Cemented_Silt_Deflections(three);
    EXPECT_DOUBLE_EQ(y3[15], 1.2);
    EXPECT_DOUBLE_EQ(y3[16], 1.26);
}

TEST(CementedSiltCurve, GroundSurfaceAndDegenerateCurvesStayFinite) {
    // At the ground surface kx = 0 and Pu = 0: the curve starts on the parabola of the cohesive resistance 3 c b.
    const Cemented_Silt_Curve surface = Make_Cemented_Silt_Curve(0.0, 3.0 * C * B, B, 0.0, true);
    EXPECT_EQ(surface.type, 1);
    EXPECT_EQ(surface.yk, 0.0);
    EXPECT_FALSE(surface.yur.has_value());
    EXPECT_NEAR(Cemented_Silt_Resistance(surface, 0.4), 3.0 * C * B, 1e-9);
    // Zero cohesion at the surface: no resistance at all.
    const Cemented_Silt_Curve none = Make_Cemented_Silt_Curve(0.0, 0.0, B, 0.0, true);
    for (double y : {0.0, 0.2, 0.4, 0.6, 2.0}) EXPECT_EQ(Cemented_Silt_Resistance(none, y), 0.0) << y;
    // Pu = Pm: a level line from ym; the parabola flattens into it.
    const Cemented_Silt_Curve level = Make_Cemented_Silt_Curve(500.0, 500.0, B, 10000.0, true);
    EXPECT_EQ(level.type, 1);
    EXPECT_DOUBLE_EQ(level.yk, 0.05);
    for (double y : {0.1, 0.4, 0.6, 2.0}) EXPECT_DOUBLE_EQ(Cemented_Silt_Resistance(level, y), 500.0) << y;
    // Parallel lines never meet.
    EXPECT_FALSE(Chord_Slope(2.0, 1.0, 2.0, 3.0).has_value());
    EXPECT_DOUBLE_EQ(*Chord_Slope(3.0, 0.0, 1.0, 4.0), 2.0);
}

TEST(CementedSiltCurve, WedgeOnSlopingGround) {
    const Sand_Angles angles = Make_Sand_Angles(Radians(32.0));
    const double theta = Radians(10.0);
    const double ka = Sloping_Active_Coefficient(theta, angles.phi);
    const double down = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, theta, ka, true);
    const double up = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, theta, ka, false);
    const double level = *Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, 0.0, angles.ka, true);
    // Moving towards rising ground meets more soil than level ground, moving towards falling ground less.
    EXPECT_LT(down, level);
    EXPECT_GT(up, level);
    // A slope as steep as the wedge leaves no wedge when moving towards it.
    const double steep = std::atan(1.0 / std::tan(angles.beta));
    EXPECT_FALSE(Cemented_Silt_Wedge_Resistance(angles, Gamma, Z, Z, B, steep + 1e-9, ka, false).has_value());
}

}  // namespace
