// Moment-curvature curves of steel sections against the mechanics of the cross-section: the elastic stiffness
// E I, the plastic moment Fy Z, the plastic moment reduced by an axial thrust, and the force and moment of the
// exact (unsliced) pipe wall at every point of a curve.

#include "section/moment_curvature.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "section/neutral_axis.h"
#include "section/section_equilibrium.h"
#include "section/steel_section_fixture.h"
#include "shapes/steel_shapes.h"
#include "state/active_section.h"
#include "state/m_ei_curvature_tables.h"
#include "state/section_ei_tables.h"
#include "state/section_force_results.h"
#include "state/section_thrusts.h"
#include "state/slice_model.h"
#include "state/warning_log.h"

namespace {

using section_test::H_Depth;
using section_test::H_Thickness;
using section_test::H_Width;
using section_test::Modulus_Ksi;
using section_test::Pipe_Diameter;
using section_test::Pipe_Wall;
using section_test::Yield_Ksi;
using test_support::Contains;

constexpr double Pi = 3.141592653589793;

class SteelMomentCurvature : public section_test::Steel_Section_Test {};

const Steel_Shape_Properties Pipe = Pipe_Properties(Pipe_Diameter, Pipe_Wall);
const double Squash_Load = Yield_Ksi * Pipe.area;  // 1845.7 kips

// Force and moment about the centre of an exact (unsliced) cross-section whose width across the bending
// direction at the height y above its centre is width(y), for |y| up to half its depth, bent at `curvature` about a
// neutral axis at `depth` below its top, elastic-perfectly-plastic; integrated over 200,000 strips.
struct Section_Response {
    double force = 0.0;
    double moment = 0.0;
};
template <typename Width>
Section_Response Exact_Response(Width width, double half_depth, double curvature, double depth) {
    const int strips = 200000;
    const double dy = 2.0 * half_depth / strips;
    Section_Response response;
    for (int i = 0; i < strips; ++i) {
        const double y = -half_depth + (i + 0.5) * dy;
        const double strain = (y - (half_depth - depth)) * curvature;
        const double stress = std::clamp(Modulus_Ksi * strain, -Yield_Ksi, Yield_Ksi);
        response.force += stress * width(y) * dy;
        response.moment += stress * width(y) * dy * y;
    }
    return response;
}

Section_Response Exact_Pipe_Response(double curvature, double depth) {
    const double R = Pipe_Diameter / 2.0, r = R - Pipe_Wall;
    auto width = [&](double y) {
        return 2.0 * std::sqrt(R * R - y * y) - (std::abs(y) < r ? 2.0 * std::sqrt(r * r - y * y) : 0.0);
    };
    return Exact_Response(width, R, curvature, depth);
}

// The H shape bent about its strong axis (flanges at the top and bottom) or its weak axis (flanges upright, the
// web a thin band of the full depth across the middle).
Section_Response Exact_H_Response(bool strong_axis, double curvature, double depth) {
    auto strong = [](double y) { return std::abs(y) > H_Depth / 2.0 - H_Thickness ? H_Width : H_Thickness; };
    auto weak = [](double y) { return std::abs(y) < H_Thickness / 2.0 ? H_Depth : 2.0 * H_Thickness; };
    return strong_axis ? Exact_Response(strong, H_Depth / 2.0, curvature, depth)
                       : Exact_Response(weak, H_Width / 2.0, curvature, depth);
}

// The fully plastic moment of the pipe under the axial thrust P: the level y0 (above the centre) splits the
// wall so that Fy times the compressed area less the stretched area carries P; each part's first moment about
// the centre is (2/3)(R^2 - y0^2)^(3/2) less that of the bore, so Mp = 2 Fy [Q_R(y0) - Q_r(y0)].
double Reduced_Plastic_Moment(double P) {
    const double R = Pipe_Diameter / 2.0, r = R - Pipe_Wall;
    auto segment_above = [](double radius, double y) {  // area of the circle above the level y
        if (y >= radius) return 0.0;
        if (y <= -radius) return Pi * radius * radius;
        return radius * radius * std::acos(y / radius) - y * std::sqrt(radius * radius - y * y);
    };
    auto first_moment = [](double radius, double y) {
        return std::abs(y) >= radius ? 0.0 : 2.0 / 3.0 * std::pow(radius * radius - y * y, 1.5);
    };
    auto net_force = [&](double y) {
        const double above = segment_above(R, y) - segment_above(r, y);
        return Yield_Ksi * (above - (Pipe.area - above));
    };
    double low = -R, high = R;  // the net force falls as the level rises
    for (int i = 0; i < 200; ++i) {
        const double mid = (low + high) / 2.0;
        (net_force(mid) > P ? low : high) = mid;
    }
    const double y0 = (low + high) / 2.0;
    return 2.0 * Yield_Ksi * (first_moment(R, y0) - first_moment(r, y0));
}

TEST(SteelPlasticMoment, ClosedFormOfThePipeWithAndWithoutThrust) {
    EXPECT_NEAR(Reduced_Plastic_Moment(0.0), Yield_Ksi * Pipe.plastic_modulus, 1e-6);
    EXPECT_NEAR(Yield_Ksi * Pipe.plastic_modulus, 13808.0, 0.5);
    EXPECT_NEAR(0.3 * Squash_Load, 553.7, 0.05);
    EXPECT_NEAR(Reduced_Plastic_Moment(0.3 * Squash_Load), 12304.0, 1.0);
}

TEST_F(SteelMomentCurvature, PipeStartsElasticAboutMidDepthAndApproachesThePlasticMoment) {
    Make_Steel(Section_Type_Steel_Pipe);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    EXPECT_NEAR(t.MC_EI(1, 1), Modulus_Ksi * Pipe.inertia, 5e-4 * Modulus_Ksi * Pipe.inertia);
    EXPECT_NEAR(t.MC_Neutral_Axis(1, 1), 12.0, 5e-4);
    const int n = t.MC_Point_Count(1);
    const double plastic_moment = Yield_Ksi * Pipe.plastic_modulus;
    for (int k = 2; k <= n; ++k) EXPECT_GT(t.MC_Moment(k, 1), t.MC_Moment(k - 1, 1)) << k;
    EXPECT_LT(t.MC_Moment(n, 1), plastic_moment);
    EXPECT_GT(t.MC_Moment(n, 1), 0.99 * plastic_moment);
    EXPECT_EQ(t.MC_Moment_Capacity(1), t.MC_Moment(n, 1));
    // The wall first yields at the yield moment Fy I / c.
    const int j = t.MC_Yield_Point(1);
    ASSERT_GT(j, 1);
    const double yield_moment = Yield_Ksi * Pipe.inertia / (Pipe_Diameter / 2.0);
    EXPECT_LT(t.MC_Moment(j - 1, 1), yield_moment);
    EXPECT_GE(t.MC_Moment(j, 1), 0.99 * yield_moment);
    EXPECT_EQ(t.MC_Point_Flags(j, 1)[1], 'Y');
    EXPECT_EQ(t.MC_Point_Flags(j - 1, 1)[1], ' ');
}

TEST_F(SteelMomentCurvature, EveryPointCarriesTheThrustOfTheExactPipeWall) {
    Make_Steel(Section_Type_Steel_Pipe);
    Set_Thrusts({0.0, 0.3 * Squash_Load});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    for (int i = 1; i <= 2; ++i) {
        const double P = Section_Thrusts.Section_Thrust(i);
        for (int k = 1; k <= t.MC_Point_Count(i); ++k) {
            const double phi = t.MC_Curvature(k, i), depth = t.MC_Neutral_Axis(k, i);
            Compute_Axial_Thrust_Force(phi, depth);
            EXPECT_NEAR(Section_Force_Results.Section_Axial_Force, P, 1e-6 * Squash_Load) << i << " " << k;
            const Section_Response exact = Exact_Pipe_Response(phi, depth);
            EXPECT_NEAR(exact.force, P, 2e-4 * Squash_Load) << i << " " << k;
            EXPECT_NEAR(t.MC_Moment(k, i), exact.moment, 1e-3 * exact.moment) << i << " " << k;
            EXPECT_NEAR(t.MC_EI(k, i), t.MC_Moment(k, i) / phi, 1e-9 * t.MC_EI(k, i));
            EXPECT_DOUBLE_EQ(t.MC_Compression_Strain(k, i), phi * depth);
            EXPECT_DOUBLE_EQ(t.MC_Tension_Strain(k, i), phi * (depth - Pipe_Diameter));
        }
    }
}

TEST_F(SteelMomentCurvature, PipeUnderThrustTendsToTheReducedPlasticMoment) {
    Make_Steel(Section_Type_Steel_Pipe);
    const double P = 0.3 * Squash_Load;
    Set_Thrusts({P});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double reduced = Reduced_Plastic_Moment(P);
    const int n = t.MC_Point_Count(1);
    EXPECT_LT(t.MC_Moment(n, 1), reduced);
    EXPECT_GT(t.MC_Moment(n, 1), 0.97 * reduced);
    // Bent ten times further than the curve goes, the sliced section is all but fully plastic.
    double start = t.MC_Neutral_Axis(n, 1);
    M_EI_Curvature_Tables.MC_Curvature(150, 100) = 10.0 * t.MC_Curvature(n, 1);
    M_EI_Curvature_Tables.MC_Neutral_Axis(150, 100) = Find_Neutral_Axis(t.MC_Curvature(150, 100), P, start);
    ASSERT_EQ(Run_Control.Error_Number, 0);
    Sum_Section_Moments(150, 100);
    EXPECT_NEAR(t.MC_Moment(150, 100), reduced, 0.003 * reduced);
}

// The curve of a steel section ends at the first point whose extreme fibre strain reaches five yield strains
// less the strain of the thrust alone.
TEST_F(SteelMomentCurvature, CurvesEndAtFiveYieldStrainsLessTheAxialStrain) {
    for (int32_t type : {Section_Type_Steel_Pipe, Section_Type_H_Pile_Strong_Axis, Section_Type_H_Pile_Weak_Axis}) {
        SetUp();
        Make_Steel(type);
        const double area = type == Section_Type_Steel_Pipe ? Pipe.area
                                                            : H_Strong_Axis_Properties(H_Width, H_Depth, H_Thickness,
                                                                                       H_Thickness).area;
        const double P = 0.2 * Yield_Ksi * area;
        Set_Thrusts({-P, P});
        Analyse();
        ASSERT_EQ(Run_Control.Error_Number, 0) << type;
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        for (int i = 1; i <= 2; ++i) {
            const double axial_strain = Section_Thrusts.Section_Thrust(i) / (area * Modulus_Ksi);
            const double limit = 5.0 * Yield_Ksi / Modulus_Ksi - axial_strain;
            auto extreme = [&](int k) {
                return std::max(std::abs(t.MC_Compression_Strain(k, i)), std::abs(t.MC_Tension_Strain(k, i)));
            };
            const int n = t.MC_Point_Count(i);
            EXPECT_GE(extreme(n), limit) << type << " " << i;
            EXPECT_LT(extreme(n - 1), limit) << type << " " << i;
        }
    }
}

TEST_F(SteelMomentCurvature, HShapesBendAboutEitherAxisAsTheExactShape) {
    struct Case {
        int32_t type;
        Steel_Shape_Properties properties;
        double half_depth;  // of the slice stack: the centre of the bending direction
    };
    const Case cases[] = {
        {Section_Type_H_Pile_Strong_Axis, H_Strong_Axis_Properties(H_Width, H_Depth, H_Thickness, H_Thickness),
         H_Depth / 2.0},
        {Section_Type_H_Pile_Weak_Axis, H_Weak_Axis_Properties(H_Width, H_Depth, H_Thickness, H_Thickness),
         H_Width / 2.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Make_Steel(c.type);
        const double P = 0.25 * Yield_Ksi * c.properties.area;
        Set_Thrusts({0.0, P});
        Analyse();
        ASSERT_EQ(Run_Control.Error_Number, 0) << c.type;
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        const double EI = Modulus_Ksi * c.properties.inertia;
        EXPECT_NEAR(t.MC_EI(1, 1), EI, 1e-3 * EI) << c.type;
        EXPECT_NEAR(t.MC_Neutral_Axis(1, 1), c.half_depth, 1e-4) << c.type;
        EXPECT_NEAR(Slice_Model.Slice_Depth, 2.0 * c.half_depth, 1e-12) << c.type;
        const bool strong = c.type == Section_Type_H_Pile_Strong_Axis;
        for (int i = 1; i <= 2; ++i) {
            for (int k = 1; k <= t.MC_Point_Count(i); ++k) {
                const Section_Response exact = Exact_H_Response(strong, t.MC_Curvature(k, i), t.MC_Neutral_Axis(k, i));
                EXPECT_NEAR(exact.force, Section_Thrusts.Section_Thrust(i), 1e-3 * Yield_Ksi * c.properties.area)
                    << c.type << " " << i << " " << k;
                EXPECT_NEAR(t.MC_Moment(k, i), exact.moment, 2e-3 * exact.moment) << c.type << " " << i << " " << k;
            }
        }
        EXPECT_LT(t.MC_Moment(t.MC_Point_Count(1), 1), Yield_Ksi * c.properties.plastic_modulus) << c.type;
    }
}

// A tabulated shape is sliced without its fillets, so it cannot carry a thrust just below its tabulated squash
// load: no neutral axis balances it, and the search ends with Runtime Error 16 instead of a curve. At 0.9 of
// it the thrust is carried to the end of the curve, although at the late points Newton's first step lands where
// every slice has yielded and the force no longer changes with the depth.
TEST_F(SteelMomentCurvature, ThrustNearTheSquashLoadIsBalancedAndBeyondItEndsTheSearchWithRuntimeError16) {
    const double sliced_area = H_Strong_Axis_Properties(H_Width, H_Depth, H_Thickness, H_Thickness).area;
    for (double fraction : {0.9, 0.99}) {
        SetUp();
        Make_Steel(Section_Type_AISC_Strong_Axis);
        Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
        Section().AISC_Family_Code = 1;
        Section().Area_Top = 1.03 * sliced_area;  // the fillets add 3 %
        Section().Inertia_Top = 717.0;
        Section().Plastic_Modulus = 116.6;
        Set_Thrusts({fraction * Yield_Ksi * Section().Area_Top});
        Analyse();
        if (fraction < 0.95) {
            EXPECT_EQ(Run_Control.Error_Number, 0) << report;
            EXPECT_GT(M_EI_Curvature_Tables.MC_Point_Count(1), 80);
            EXPECT_GT(M_EI_Curvature_Tables.MC_Moment_Capacity(1), 0.0);
            continue;
        }
        EXPECT_EQ(Run_Control.Error_Number, 216);
        EXPECT_TRUE(Contains(report, "**** Runtime Error No. 16 ****\n\nLocation of neutral axis was not found "
                                     "within 1,000 iterations.\nConvergence for location of neutral axis is not "
                                     "possible.\n"))
            << report;
    }
}

TEST_F(SteelMomentCurvature, SearchStartingBeyondTheSectionRestartsAtMidDepth) {
    Make_Steel(Section_Type_Steel_Pipe);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    double start = 3.0 * Pipe_Diameter;
    const double depth = Find_Neutral_Axis(1e-5, 0.0, start);
    EXPECT_NEAR(depth, 12.0, 1e-6);
    EXPECT_EQ(start, depth);
    EXPECT_EQ(Run_Control.Error_Number, 0);
}

TEST_F(SteelMomentCurvature, SteelSectionWithoutStiffnessIsAnInputError) {
    Make_Steel(Section_Type_Steel_Pipe);
    Section().Steel_Modulus = 0.0;
    Set_Thrusts({0.0});
    Analyse();
    EXPECT_EQ(Run_Control.Error_Number, 143);
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 43 ****")) << report;
    EXPECT_FALSE(Contains(report, "Axial Thrust Force =")) << "no curve is computed";
}

// The capacity of a section with concrete is taken at a compressive strain of 0.003.
TEST_F(SteelMomentCurvature, ConcreteCapacityAtTheStrainOf0003) {
    struct Case {
        const char* what;
        int points;
        double strains[4];
        double moments[4];
        double thrust;
        double capacity, strain;
        int warnings;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"interpolated", 4, {0.001, 0.002, 0.004, 0.005}, {100, 200, 300, 310}, 10.0, 250.0, 0.003, 0},
        {"a point exactly at 0.003", 3, {0.001, 0.003, 0.0035, nan}, {100, 200, 220, nan}, 10.0, 200.0, 0.003, 0},
        {"not reached: the point before the last", 3, {0.001, 0.002, 0.0025, nan}, {100, 200, 210, nan}, 10.0,
         200.0, 0.002, 1},
        {"not reached under tension: no warning", 3, {0.001, 0.002, 0.0025, nan}, {100, 200, 210, nan}, -10.0,
         200.0, 0.002, 0},
        {"a curve of one point", 1, {0.001, nan, nan, nan}, {100, nan, nan, nan}, 10.0, 100.0, 0.001, 1},
    };
    for (const Case& c : cases) {
        Warning_Log = {};
        Active_Section.Section_Material_Code = Section_Material_Concrete;
        M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        t.MC_Point_Count(1) = c.points;
        for (int k = 1; k <= 4; ++k) {
            t.MC_Compression_Strain(k, 1) = c.strains[k - 1];
            t.MC_Moment(k, 1) = c.moments[k - 1];
        }
        Take_Moment_Capacity(1, c.thrust);
        EXPECT_DOUBLE_EQ(t.MC_Moment_Capacity(1), c.capacity) << c.what;
        EXPECT_DOUBLE_EQ(t.MC_Capacity_Strain(1), c.strain) << c.what;
        EXPECT_EQ(Warning_Log.Warning_Count(355), c.warnings) << c.what;
    }
}

}  // namespace
