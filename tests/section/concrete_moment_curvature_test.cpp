// Moment-curvature curves of reinforced concrete sections against hand calculations: the cracking moment of a
// plain rectangle under the parabolic concrete law, the nominal moment of a singly reinforced beam section
// (the law integrated exactly, and the rectangular stress block), its balanced point, the axial capacities
// of a drilled shaft, and the run letters and warnings of the curves.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "section/concrete_section_fixture.h"
#include "section/neutral_axis.h"
#include "section/section_equilibrium.h"
#include "state/active_section.h"
#include "state/m_ei_curvature_tables.h"
#include "state/reinforcement_steel.h"
#include "state/section_axial_capacities.h"
#include "state/section_force_results.h"
#include "state/section_thrusts.h"
#include "state/slice_model.h"
#include "state/warning_log.h"

namespace {

using section_test::Concrete_Ksi;
using test_support::Contains;

class ConcreteMomentCurvature : public section_test::Concrete_Section_Test {
protected:
    // The singly reinforced 12 x 24 in beam section: three #8 bars (0.79 sq. in., 1.0 in) at d = 21.5 in.
    static void Make_Singly_Reinforced_Beam() {
        Make_Rectangle(24.0, 12.0);
        for (double x : {-3.0, 0.0, 3.0}) Add_Bar(x, 12.0 - 21.5, 1.0, 0.79);
    }
    // The moment of the section, prepared by the analysis, at the curvature with the neutral axis that
    // carries the thrust.
    static double Moment_At(double curvature, double thrust) {
        double start = Slice_Model.Slice_Depth / 2.0;
        M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        t.MC_Curvature(1, 1) = curvature;
        t.MC_Neutral_Axis(1, 1) = Find_Neutral_Axis(curvature, thrust, start);
        Sum_Section_Moments(1, 1);
        return t.MC_Moment(1, 1);
    }
};

// Ec = 3605 ksi, eps0 = 1.8863e-3 and fr = 0.4743 ksi give the cracking strain -1.1537e-4 at the extreme
// fibre, 12 in from the neutral axis at mid-depth: a curvature of 9.614e-6. The parabola symmetric in
// tension and compression gives M = 2 b f'c [2 phi h^3 / (3 eps0) - phi^2 h^4 / (4 eps0^2)] = 550.8 in-kip
// there, above the classical fr Ig / yt = 546.4 in-kip.
TEST_F(ConcreteMomentCurvature, PlainRectangleCracksAtTheMomentOfTheParabolicLaw) {
    Make_Rectangle(24.0, 12.0);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const double cracking_curvature = 1.1537e-4 / 12.0;
    EXPECT_NEAR(cracking_curvature, 9.614e-6, 1e-9);
    // On the curve: steps of 1.25e-6 rad/in, so point 8 (1.0e-5) is the first past cracking; with no bars the
    // cracked section carries no moment and the curve ends there.
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    EXPECT_DOUBLE_EQ(t.MC_Curvature(1, 1), 1.25e-6);
    EXPECT_EQ(t.MC_Crack_Point(1), 8);
    EXPECT_EQ(t.MC_Point_Flags(7, 1)[0], ' ');
    EXPECT_EQ(t.MC_Point_Flags(8, 1)[0], 'C');
    EXPECT_LT(t.MC_Moment(7, 1), 550.8);
    EXPECT_GT(t.MC_Moment(7, 1), 550.8 * 8.75 / 9.614 * 0.99);
    EXPECT_EQ(t.MC_Point_Count(1), 8);
    EXPECT_LE(t.MC_Moment(8, 1), 0.0);

    // Just below the cracking curvature, with the neutral axis at mid-depth.
    EXPECT_NEAR(Moment_At(0.9999 * cracking_curvature, 0.0), 550.8 * 0.9999, 0.6);
    EXPECT_NEAR(M_EI_Curvature_Tables.MC_Neutral_Axis(1, 1), 12.0, 1e-4);
    EXPECT_NEAR(0.4743 * 12.0 * 24.0 * 24.0 * 24.0 / 12.0 / 12.0, 546.4, 0.1);
}

// Rectangular stress block: a = As fy / (0.85 f'c b) = 3.485 in, Mn = As fy (d - a/2) = 2809.5 in-kip, the
// bar strain at a concrete strain of 0.003 is 0.003 (d - c) / c = 0.01273 with c = a / 0.85. The parabolic law
// with its straight decline, integrated exactly, gives Mn = 2831.4 in-kip.
TEST_F(ConcreteMomentCurvature, SinglyReinforcedBeamReachesTheNominalMomentOfTheConcreteLaw) {
    Make_Singly_Reinforced_Beam();
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double capacity = t.MC_Moment_Capacity(1);
    EXPECT_NEAR(capacity, 2831.4, 0.003 * 2831.4);
    EXPECT_NEAR(capacity, 2809.5, 0.03 * 2809.5);
    EXPECT_DOUBLE_EQ(t.MC_Capacity_Strain(1), 0.003);

    // Tension-controlled: from the first point past a concrete strain of 0.003 the bars are strained beyond
    // 0.005, and the letters read "CYT".
    int first = 1;
    while (t.MC_Compression_Strain(first, 1) < 0.003) ++first;
    EXPECT_LT(t.MC_Least_Bar_Strain(first, 1), -0.012);
    EXPECT_EQ(std::string(t.MC_Point_Flags(first, 1).data(), 3), "CYT");
    EXPECT_EQ(t.MC_Point_Flags(first - 1, 1)[2], ' ');
    // The bars yield at about fy / Es = 0.00207 and, the concrete far from crushing, carry fy then.
    const int yield = t.MC_Yield_Point(1);
    ASSERT_GT(yield, 1);
    EXPECT_NEAR(t.MC_Least_Bar_Strain(yield, 1), -0.00207, 0.00015);
    EXPECT_NEAR(t.MC_Bar_Stress(yield, 1), -60.0, 1e-9);
}

// At the balanced point the concrete reaches 0.003 as the bars reach fy / Es = 0.0020690: c = 0.003 d /
// (0.003 + 0.0020690) = 12.72 in. The parabolic law then carries Pb = 330.7 kips with Mb = 4528 in-kip about
// mid-depth (the stress block: 299.1 kips, 4260 in-kip).
TEST_F(ConcreteMomentCurvature, BalancedPointOfTheBeamSection) {
    Make_Singly_Reinforced_Beam();
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const double c = 0.003 * 21.5 / (0.003 + 60.0 / 29000.0);
    EXPECT_NEAR(c, 12.72, 0.01);
    const double curvature = 0.003 / c;
    Compute_Axial_Thrust_Force(curvature, c);
    // The concrete carries Pb + fy As = 472.9 kips. The bars, spread over their diameter, straddle the yield
    // strain and carry a little less than fy As.
    const Section_Force_Results_Record& forces = Section_Force_Results;
    EXPECT_NEAR(forces.Concrete_Force, 330.7 + 60.0 * 2.37, 0.003 * 472.9);
    EXPECT_NEAR(forces.Rebar_Force, -60.0 * 2.37, 0.015 * 142.2);
    EXPECT_NEAR(forces.Section_Axial_Force, 330.7, 0.01 * 330.7);
    EXPECT_NEAR(Moment_At(curvature, forces.Section_Axial_Force), 4528.0, 0.005 * 4528.0);
    EXPECT_NEAR(M_EI_Curvature_Tables.MC_Neutral_Axis(1, 1), c, 0.01);
}

// A 36 in shaft with twelve bars of 1 sq. in. (As = 12 sq. in.): squash load 0.85 f'c (Ag - As) + fy As =
// 4140 kips, tension capacity -fy As = -720 kips, cracking load (Es As + Ec (Ag - As)) eps_cr = -458.5 kips.
// The cage lies on the circle of radius 18 - 3 - 1.128 / 2 = 14.436 in.
TEST_F(ConcreteMomentCurvature, DrilledShaftCapacitiesAndCage) {
    Make_Shaft(36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const Section_Axial_Capacities_Record& c = Section_Axial_Capacities;
    EXPECT_NEAR(c.Axial_Compression_Capacity, 4140.0, 0.5);
    EXPECT_NEAR(c.Axial_Tension_Capacity, -720.0, 1e-9);
    EXPECT_NEAR(c.Cracking_Tension_Load, -458.5, 0.1);
    EXPECT_NEAR(Section().Nominal_Axial_Compression, 1000.0 * c.Axial_Compression_Capacity, 1e-6);
    EXPECT_NEAR(Section().Nominal_Axial_Tension, -720000.0, 1e-6);
    for (int i = 1; i <= 12; ++i)
        EXPECT_NEAR(std::hypot(Active_Section.Active_Bar_X(i), Active_Section.Active_Bar_Y(i)), 14.436, 1e-9) << i;
    EXPECT_NEAR(Active_Section.Active_Bar_X(4), 0.0, 1e-9);
    EXPECT_NEAR(Active_Section.Active_Bar_Y(4), 14.436, 1e-9);
}

// A tension beyond the cracking load cracks the section before the first point: every point carries "C" and
// no point is the first crack; a tension within it starts uncracked.
TEST_F(ConcreteMomentCurvature, TensionBeyondTheCrackingLoadStartsTheCurveCracked) {
    Make_Shaft(36.0, 12, 1.128, 1.0, 3.0);
    Set_Thrusts({-500.0, -400.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    for (int k = 1; k <= t.MC_Point_Count(1); ++k) EXPECT_EQ(t.MC_Point_Flags(k, 1)[0], 'C') << k;
    EXPECT_EQ(t.MC_Crack_Point(1), 0);
    EXPECT_EQ(t.MC_Point_Flags(1, 2)[0], ' ');
    EXPECT_GT(t.MC_Crack_Point(2), 1);
    // The cracked section is the bars alone at first, stretched all over: the neutral axis lies far above it.
    EXPECT_LT(t.MC_Neutral_Axis(1, 1), -36.0);
}

// A shaft far too lightly reinforced for its size runs to the point limit before its concrete reaches 0.003:
// the warning block and warning -305 for every curve of zero or compressive thrust, and the capacity of the
// point before the last with warning -355 only under compression. Without the rows (PrintSummaryOnly) the
// warnings are counted all the same.
TEST_F(ConcreteMomentCurvature, UnderReinforcedShaftWarnsOfThePointLimitAndOfTheCapacityStrain) {
    for (bool summary_only : {false, true}) {
        SetUp();
        Warning_Log = {};
        Program_Options.PrintSummaryOnly = summary_only;
        Make_Shaft(96.0, 8, 0.5, 0.2, 3.0);
        Set_Thrusts({0.0, 100.0});
        Analyse();
        ASSERT_EQ(Run_Control.Error_Number, 0) << report;
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        for (int i = 1; i <= 2; ++i) {
            EXPECT_EQ(t.MC_Point_Count(i), 150) << i;
            EXPECT_LT(t.MC_Capacity_Strain(i), 0.003) << i;
            EXPECT_EQ(t.MC_Moment_Capacity(i), t.MC_Moment(149, i)) << i;  // the point before the last
        }
        EXPECT_EQ(Warning_Log.Warning_Count(305), 2) << summary_only;
        EXPECT_EQ(Warning_Log.Warning_Count(355), 1) << summary_only;
        EXPECT_EQ(Contains(report, "Warning: 150 values were calculated for moment-curvature for axial thrust 2."),
                  !summary_only);
    }
}

// The letter "T" reads the bars of the section being analysed for every kind with bars, here a cased shaft and
// a cased shaft with a pipe core: the least bar strain of a point is that of the lowest bar, (y + c - D/2) phi,
// and "T" stands exactly where it is beyond -0.005 while the concrete is past 0.003.
TEST_F(ConcreteMomentCurvature, TensionControlledLetterOfCasedShafts) {
    for (bool core : {false, true}) {
        SetUp();
        Make_Shaft(36.0, 10, 1.128, 1.0, 3.0);
        Add_Casing(0.25);
        Pile_Section& s = Section();
        if (core) s.Section_Type = Section_Type_Cased_Shaft_With_Core;
        s.Core_Flag = core;
        s.Core_Diameter = 8.625;
        s.Core_Wall_Thickness = 0.322;
        s.Core_Yield_Stress = 36000.0;
        s.Core_Modulus = 29.0e6;
        Set_Thrusts({0.0});
        Analyse();
        ASSERT_EQ(Run_Control.Error_Number, 0) << report;
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        double lowest = 0.0;
        for (int j = 1; j <= 10; ++j) lowest = std::min(lowest, Active_Section.Active_Bar_Y(j));
        int letters = 0;
        for (int k = 1; k <= t.MC_Point_Count(1); ++k) {
            const double strain = (lowest + t.MC_Neutral_Axis(k, 1) - 18.0) * t.MC_Curvature(k, 1);
            EXPECT_NEAR(t.MC_Least_Bar_Strain(k, 1), strain, 1e-12) << core << " point " << k;
            const bool controlled = strain < -0.005 && t.MC_Compression_Strain(k, 1) >= 0.003;
            EXPECT_EQ(t.MC_Point_Flags(k, 1)[2], controlled ? 'T' : ' ') << core << " point " << k;
            letters += controlled;
        }
        EXPECT_GT(letters, 0) << core;
    }
}

}  // namespace
