// Moment-curvature curves of a confined drilled shaft against the same shaft unconfined: the step schedule of the
// confined kinds, the end of the curve at the ultimate strain of the confined concrete, and the larger capacity
// that the confinement gives. The shaft of the published confined-concrete case: 36 in, 2 in cover, a #5 spiral
// at 3 in, fyh = 60 ksi, f'c = 5 ksi, twelve bars of 1 sq. in. (1.128 in) at Fy = 60 ksi.

#include <gtest/gtest.h>

#include <cmath>

#include "section/confined_concrete.h"
#include "section/moment_curvature.h"
#include "section/steel_section_fixture.h"
#include "state/active_section.h"
#include "state/confined_concrete_parameters.h"
#include "state/m_ei_curvature_tables.h"
#include "state/report_unit_labels.h"
#include "state/section_axial_capacities.h"
#include "state/section_model_kind.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"

namespace {

constexpr double Pi = 3.141592653589793;

class ConfinedShaft : public section_test::One_Section_Test {
protected:
    void SetUp() override {
        One_Section_Test::SetUp();
        Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
        Program_Options.Axial_Thrust_Loading_Mode = 2;
        Program_Options.PrintSummaryOnly = false;
        Program_Options.PrintNarrowReport = false;
        Section_Unit_Code = Units_Code_USCS;
        Section_Unit_Labels = {"in      ", "ksi     ", "kips    ", "rad/in  ", "sq. in. ", "in^4    "};
        Report_Unit_Labels.Stress_Unit = "psi ";
        Pile_Section& s = Section();
        s.Section_Type = Section_Type_Drilled_Shaft;
        s.Section_Diameter = 36.0;
        s.Cover_Thickness = 2.0;
        s.Concrete_Strength = 5000.0;
        s.Transverse_Yield_Stress = 60000.0;
        s.Transverse_Bar_Area = 0.31;
        s.Transverse_Bar_Diameter = 0.625;
        s.Transverse_Bars_Per_Spacing = 1;
        s.Transverse_Spacing = 3.0;
        s.Confinement_Type = Confinement_Spiral;
        Active_Section_Record& a = Active_Section;
        a.Active_Depth(1) = 36.0;
        a.Active_Cover = 2.0;
        a.Concrete_Law = Concrete_Law_Concrete;
        a.Core_Concrete_Law = Concrete_Law_None;
        a.Section_Material_Code = Section_Material_Concrete;
        a.Reinforcement_Law = Reinforcement_Law_Rebar;
        a.Active_Concrete_Strength = 5.0;
        a.Active_Rebar_Yield = 60.0;
        a.Active_Rebar_Modulus = 29000.0;
        a.Elastoplastic_Requested = false;
        a.Softening_Adjusted = true;
        a.NumBars = 12;
        const double radius = 18.0 - 2.0 - 1.128 / 2.0;
        for (int i = 1; i <= 12; ++i) {
            a.Active_Bar_Diameters(i) = 1.128;
            a.Active_Bar_Areas(i) = 1.0;
            a.Active_Bar_X(i) = radius * std::cos(Pi * (i - 1) / 6.0);
            a.Active_Bar_Y(i) = radius * std::sin(Pi * (i - 1) / 6.0);
        }
        Section_Axial_Capacities = {4000.0, -720.0, -450.0};
    }

    // The curve of the shaft at zero thrust as kind `kind`; its report is dropped.
    static void Analyse(int kind) {
        Section_Model_Kind = kind;
        Set_Thrusts({0.0});
        Section_Thrusts.Num_Section_Thrusts = 1;
        Section_Thrusts.Section_Thrust(1) = 0.0;
        test_support::Captured_Output output;
        if (kind == Model_Kind_Drilled_Shaft_Confined) Compute_Confined_Concrete();
        Compute_Moment_Curvature();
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
    Analyse(Model_Kind_Drilled_Shaft);
    ASSERT_EQ(Run_Control.Error_Number, 0);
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

    Analyse(Model_Kind_Drilled_Shaft_Confined);
    ASSERT_EQ(Run_Control.Error_Number, 0);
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
