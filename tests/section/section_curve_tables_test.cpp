// The equivalent elastoplastic curve of a moment-curvature curve and the copy of a section's curves into the
// solver's tables, on curves set by hand.

#include "section/section_curve_tables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "state/active_section.h"
#include "state/hinge_curves_present.h"
#include "state/m_ei_curvature_tables.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_ei_tables.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;

class ElastoplasticCurve : public testing::Test {
protected:
    void SetUp() override {
        Program_Options.PrintSummaryOnly = false;
        Program_Options.PrintNarrowReport = false;
        Program_Options.IUNITS = Units_Code_USCS;
        Section_Unit_Code = Units_Code_USCS;
        Run_Control.Current_Section_Number = 2;
        Active_Section.Reinforcement_Law = Reinforcement_Law_Steel_Shape;
        Active_Section.Elastoplastic_Requested = true;
        Section_Thrusts.Num_Section_Thrusts = 1;
        Section_Thrusts.Section_Thrust(1) = 50.0;
    }
    // Curve 1 of n points at the curvatures 1e-4, 2e-4, ... with the moments moment(curvature).
    static void Set_Curve(int n, int yield_point, const std::function<double(double)>& moment) {
        M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        t.MC_Point_Count(1) = n;
        t.MC_Yield_Point(1) = yield_point;
        t.MC_Crack_Point(1) = 0;
        for (int k = 1; k <= n; ++k) {
            t.MC_Curvature(k, 1) = 1e-4 * k;
            t.MC_Moment(k, 1) = moment(1e-4 * k);
            t.MC_EI(k, 1) = t.MC_Moment(k, 1) / t.MC_Curvature(k, 1);
        }
        t.MC_Moment_Capacity(1) = t.MC_Moment(n, 1);
    }
    static std::vector<double> Point(int p) {
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        return {t.EP_Curvature(p, 1), t.EP_Moment(p, 1), t.EP_EI(p, 1)};
    }
};

// Elastic at 1e7 kip-in2 up to the yield moment 5000 in-kip at 5e-4, then flat.
double Elastic_Perfectly_Plastic(double phi) { return std::min(1e7 * phi, 5000.0); }

TEST_F(ElastoplasticCurve, ElasticPerfectlyPlasticCurveIsItsOwnEquivalent) {
    Set_Curve(20, 5, Elastic_Perfectly_Plastic);
    test_support::Captured_Output output;
    ASSERT_TRUE(Compute_Equivalent_Elastoplastic_Curve(1));
    EXPECT_EQ(M_EI_Curvature_Tables.EP_Point_Count(1), 4);
    EXPECT_EQ(Point(1), (std::vector<double>{0.0, 0.0, 1e7}));
    EXPECT_EQ(Point(2), (std::vector<double>{5e-4, 5000.0, 1e7}));
    EXPECT_NEAR(Point(3)[0], 5e-4, 1e-15);
    EXPECT_DOUBLE_EQ(Point(3)[1], 5000.0);
    EXPECT_DOUBLE_EQ(Point(4)[0], 2e-3);
    EXPECT_DOUBLE_EQ(Point(4)[1], 5000.0);
    EXPECT_DOUBLE_EQ(Point(4)[2], 2.5e6);
    // Its table: the title and the three columns of every layout, then the four points.
    EXPECT_TRUE(Contains(output.Report(), "\nEquivalent Elastoplastic (CALTRANS) Moment Curvature \n\n"));
}

// With the moments rising linearly beyond yield, the plastic moment that balances the areas (right-hand
// trapezoids on equal curvature steps) is the mean of the moments from the second point after yield on.
TEST_F(ElastoplasticCurve, HardeningCurveGetsThePlasticMomentOfEqualArea) {
    auto hardening = [](double phi) { return phi <= 5e-4 ? 1e7 * phi : 5000.0 + 1e6 * (phi - 5e-4); };
    Set_Curve(30, 5, hardening);
    test_support::Captured_Output output;
    ASSERT_TRUE(Compute_Equivalent_Elastoplastic_Curve(1));
    double sum = 0.0;
    for (int k = 7; k <= 30; ++k) sum += hardening(1e-4 * k);
    const double mean = sum / 24.0;
    EXPECT_NEAR(Point(3)[1], mean, 2e-4 * mean);
    EXPECT_NEAR(Point(3)[0], Point(3)[1] / 1e7, 1e-12);
    EXPECT_DOUBLE_EQ(Point(4)[1], Point(3)[1]);
}

TEST_F(ElastoplasticCurve, CurvesWithoutAFirstYieldPointOrAreaBeyondIt) {
    // No yield: no elastoplastic curve, and the solver's tables keep the computed curve.
    Set_Curve(10, 0, [](double phi) { return 1e7 * phi; });
    {
        test_support::Captured_Output output;
        EXPECT_FALSE(Compute_Equivalent_Elastoplastic_Curve(1));
        Copy_Curves_To_EI_Tables(2);
        EXPECT_FALSE(Contains(output.Report(), "Equivalent Elastoplastic"));
        EXPECT_FALSE(Contains(output.Plot(), "Line 4ace"));
    }
    EXPECT_EQ(Section_EI_Tables.Curve_Point_Count(1, 2), 10);
    EXPECT_EQ(Section_EI_Tables.Hinge_Check(1, 2), 0);
    // Ending right after yield: no area to balance; the plastic moment is the yield moment.
    Set_Curve(6, 5, Elastic_Perfectly_Plastic);
    test_support::Captured_Output output;
    ASSERT_TRUE(Compute_Equivalent_Elastoplastic_Curve(1));
    EXPECT_DOUBLE_EQ(Point(3)[1], 5000.0);
    EXPECT_DOUBLE_EQ(Point(4)[2], 5000.0 / 6e-4);
}

TEST_F(ElastoplasticCurve, PrestressedSectionsStartFromTheFirstCrack) {
    Active_Section.Reinforcement_Law = Reinforcement_Law_PCI_270;
    Set_Curve(20, 0, Elastic_Perfectly_Plastic);
    M_EI_Curvature_Tables.MC_Crack_Point(1) = 3;
    test_support::Captured_Output output;
    ASSERT_TRUE(Compute_Equivalent_Elastoplastic_Curve(1));
    EXPECT_DOUBLE_EQ(Point(2)[0], 3e-4);
}

TEST_F(ElastoplasticCurve, SolverTablesKeepTheFourPointsAndTheRecordsShowTheComputedCurve) {
    Set_Curve(20, 5, Elastic_Perfectly_Plastic);
    test_support::Captured_Output output;
    ASSERT_TRUE(Compute_Equivalent_Elastoplastic_Curve(1));
    Hinge_Curves_Present = false;
    Copy_Curves_To_EI_Tables(2);
    const Section_EI_Tables_Record& tables = Section_EI_Tables;
    EXPECT_EQ(tables.Curve_Point_Count(1, 2), 4);
    EXPECT_EQ(tables.Hinge_Check(1, 2), 1);
    EXPECT_EQ(tables.Hinge_Point(1, 2), 3);
    EXPECT_TRUE(Hinge_Curves_Present);
    EXPECT_DOUBLE_EQ(tables.Curvature_Table(4, 1, 2), 2e-3);
    EXPECT_DOUBLE_EQ(tables.Nominal_Moment_Capacity(1, 2), 5.0e6) << "in-lb";
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(1), 50.0);
    const std::string plot = output.Plot();
    EXPECT_EQ(test_support::Count_Occurrences(plot, "Line 5acd : "), 20);
    EXPECT_EQ(test_support::Count_Occurrences(plot, "Line 5ace : "), 4);
    EXPECT_TRUE(Contains(plot, "   20            5.0000000E+01  5.0000000E+03" + std::string(74, ' ') +
                                   "Line 4acd : Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                                   "(in-kips), Section 2, Thrust 1\n"));
    EXPECT_TRUE(Contains(plot, "    4" + std::string(114, ' ') +
                                   "Line 4ace : Num. ElastoPlastic M-EI-Crv Points Section 2, Thrust 1\n"));
    EXPECT_TRUE(Contains(plot, "  5.0000000E+03  2.5000000E+06  2.0000000E-03" + std::string(74, ' ') +
                                   "Line 5ace : Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=2, "
                                   "AxLd#=1, CurvPnt#=4\n"))
        << "the records show moment, stiffness and curvature";
}

}  // namespace
