// Moment-curvature curves of a confined drilled shaft against the same shaft unconfined: the step schedule of the
// confined kinds, the end of the curve at the ultimate strain of the confined concrete, and the larger capacity
// that the confinement gives. The shaft of the published confined-concrete case: 36 in, 2 in cover, a #5 spiral
// at 3 in, fyh = 60 ksi, f'c = 5 ksi, twelve bars of 1 sq. in. (1.128 in) at Fy = 60 ksi.

#include <gtest/gtest.h>

#include <algorithm>

#include "section/concrete_section_fixture.h"
#include "state/confined_concrete_parameters.h"
#include "state/m_ei_curvature_tables.h"

namespace {

class ConfinedShaft : public section_test::Concrete_Section_Test {
protected:
    void SetUp() override {
        Concrete_Section_Test::SetUp();
        Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
        Make_Shaft(36.0, 12, 1.128, 1.0, 2.0);
        Section().Concrete_Strength = 5000.0;
        section_test::Set_Published_Spiral(Section());
    }
    // The curve of the shaft at zero thrust, confined or not.
    void Analyse_Shaft(bool confined) {
        Section().Confined = confined;
        Set_Thrusts({0.0});
        Analyse();
    }
};

double Step(int k) {
    return M_EI_Curvature_Tables.MC_Curvature(k, 1) - M_EI_Curvature_Tables.MC_Curvature(k - 1, 1);
}

double Largest_Moment() {
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    double largest = 0.0;
    for (int k = 1; k <= t.MC_Point_Count(1); ++k) largest = std::max(largest, t.MC_Moment(k, 1));
    return largest;
}

TEST_F(ConfinedShaft, ConfinementDoublesTheStepsEarlierAndCarriesTheCurveToTheConfinedUltimateStrain) {
    Analyse_Shaft(false);
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double b = t.MC_Curvature(1, 1);
    EXPECT_NEAR(b, 1.25e-6 / 2.0, 1e-18);  // 36 in: nint(36 / 24) = 2
    EXPECT_NEAR(Step(15), b, 1e-15);
    EXPECT_NEAR(Step(40), 2.0 * b, 1e-15);
    const int unconfined_points = t.MC_Point_Count(1);
    EXPECT_GE(t.MC_Compression_Strain(unconfined_points, 1), 0.0038);
    EXPECT_LT(t.MC_Compression_Strain(unconfined_points - 1, 1), 0.0038);
    const double unconfined_capacity = t.MC_Moment_Capacity(1);
    const double unconfined_largest = Largest_Moment();

    Analyse_Shaft(true);
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    EXPECT_NEAR(Confined_Concrete_Parameters.Eps_Cu, 0.01731, 1e-5);
    EXPECT_NEAR(Step(15), 2.0 * b, 1e-15);
    EXPECT_NEAR(Step(30), 4.0 * b, 1e-15);
    EXPECT_NEAR(Step(40), 8.0 * b, 1e-15);
    const int n = t.MC_Point_Count(1);
    EXPECT_GE(t.MC_Compression_Strain(n, 1), Confined_Concrete_Parameters.Eps_Cu);
    EXPECT_LT(t.MC_Compression_Strain(n - 1, 1), Confined_Concrete_Parameters.Eps_Cu);
    // The confined core is stronger than the plain concrete it replaces and goes on well past 0.0038.
    EXPECT_GT(t.MC_Compression_Strain(n, 1), 4.0 * 0.0038);
    EXPECT_GT(t.MC_Moment_Capacity(1), unconfined_capacity);
    EXPECT_GT(Largest_Moment(), unconfined_largest);
}

}  // namespace
