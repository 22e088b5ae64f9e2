// The loess and elastic subgrade p-y models: their curves at hand-computed points, the moduli they give the
// nodes, and their printed curves.

#include <gtest/gtest.h>

#include <cmath>

#include "soil/py_elastic_subgrade.h"
#include "soil/py_loess.h"
#include "soil/py_models.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

TEST(LoessCurve, HalfTheUltimateResistanceNearTheReferenceDeflection) {
    // qc = 500 psi, b = 24 in, one cycle: p_u = 24 * 0.409 * 500 = 4908 lb/in.
    const Loess_Curve curve = Make_Loess_Curve(500.0, 24.0, 1.0, 0.117);
    EXPECT_NEAR(curve.ultimate, 4908.0, 1e-9);
    EXPECT_NEAR(Loess_Resistance(curve, 0.117), 4908.0 / (2.0 + 0.1 * std::exp(-1.0)), 1e-9);
    EXPECT_NEAR(Loess_Resistance(curve, 1.0e4 * 0.117), 4908.0, 4908.0 * 2e-4);
    EXPECT_DOUBLE_EQ(Loess_Secant_Modulus(curve, 0.0), 4908.0 / 0.117);
    // Ten cycles reduce the resistance by 1 + 0.24 ln 10; a count below one counts as one.
    EXPECT_NEAR(Make_Loess_Curve(500.0, 24.0, 10.0, 0.117).ultimate, 4908.0 / (1.0 + 0.24 * std::log(10.0)), 1e-9);
    EXPECT_DOUBLE_EQ(Make_Loess_Curve(500.0, 24.0, 0.5, 0.117).ultimate, 4908.0);
    EXPECT_DOUBLE_EQ(Make_Loess_Curve(500.0, 24.0, 0.0, 0.117).ultimate, 4908.0);
}

TEST(LoessCurve, ConeResistanceIsHalvedAtThePileHead) {
    EXPECT_DOUBLE_EQ(Loess_Adjusted_Cone_Resistance(500.0, 0.0, 24.0), 250.0);
    EXPECT_DOUBLE_EQ(Loess_Adjusted_Cone_Resistance(500.0, 12.0, 24.0), 375.0);
    EXPECT_DOUBLE_EQ(Loess_Adjusted_Cone_Resistance(500.0, 48.0, 24.0), 500.0);
}

class LoessAndSubgrade : public Soil_Fixture {
protected:
    void SetUp() override {
        Set_Pile(24.0, 240.0);
        Set_Layers({{Loess_Code, 0.0, 120.0}, {Elastic_Subgrade_Code, 120.0, 240.0}});
        Set_Layer_Values(Soil_Property_Profile.Cone_Tip_Resistance, 1, 400.0, 600.0);
        Set_Layer_Values(Soil_Property_Profile.Elastic_Subgrade_Modulus, 2, 100.0, 300.0);
        Place_Nodes(20);
    }
};

TEST_F(LoessAndSubgrade, LoessNodesTakeTheSecantAndNodesAtRestTheInitialModulus) {
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(6) = 0.2;  // depth 60 in: qc = 500 psi
    Run_Model(Py_Loess, 1);
    ASSERT_FALSE(Run_Has_Error());
    const Loess_Curve curve = Make_Loess_Curve(500.0, 24.0, 1.0, 0.117);
    EXPECT_NEAR(Pile_Nodes.Es(6), Loess_Resistance(curve, 0.2) / 0.2, 1e-9);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(7), Make_Loess_Curve(520.0, 24.0, 1.0, 0.117).initial_modulus);
    EXPECT_FALSE(std::isnan(Pile_Nodes.Es(1)));
}

TEST_F(LoessAndSubgrade, LoessAcceptsUpTo10_1CyclesOnly) {
    Use_Layer_Nodes(1);
    Solver_State.Number_Of_Cycles = 10.1;
    Run_Model(Py_Loess, 1);
    EXPECT_FALSE(Run_Has_Error());
    Solver_State.Number_Of_Cycles = 10.2;
    Captured_Output output;
    Run_Model(Py_Loess, 1);
    EXPECT_EQ(Run_Control.Error_Number, 170);
    EXPECT_TRUE(Contains(output.Report(), "Problem: Soil layer 1 is a loess and the input value for the number of "
                                          "cycles of loading =         10.2\n"));
}

TEST_F(LoessAndSubgrade, ElasticSubgradeModulusIsTheLineWhateverTheDeflection) {
    Use_Layer_Nodes(2);
    Pile_Nodes.Y(16) = 3.0;  // depth 180 in: Esg = 200 pci
    Run_Model(Py_Elastic_Subgrade, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(16), 200.0 * 24.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(17), 220.0 * 24.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(21), 300.0 * 24.0);
    EXPECT_DOUBLE_EQ(Elastic_Subgrade_Resistance(200.0, 24.0, 0.5), 2400.0);
}

TEST_F(LoessAndSubgrade, ElasticSubgradeWithSoilMovementLoadsTheNode) {
    Use_Layer_Nodes(2);
    Program_Options.Soil_Movement_One = true;
    Node_Soil_Movement.Y_Soil(16) = 0.5;
    Run_Model(Py_Elastic_Subgrade, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.W(16), 200.0 * 24.0 * 0.5);
}

TEST_F(LoessAndSubgrade, PrintedElasticSubgradeCurveIsOneEvenlySpacedLine) {
    Place_Printed_Curve(180.0, Py_Mode::Print_Both_Directions);  // one curve whatever the directions asked
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.PY_Output_Max_Deflection(1) = 6.4;
    Captured_Output output;
    Run_Model(Py_Elastic_Subgrade, 2);
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "\n\np-y Curve for Elastic Subgrade\n\n"));
    EXPECT_TRUE(Contains(text, "Soil Layer Number" + std::string(38, ' ') + "=          2\n"));
    EXPECT_TRUE(Contains(text, "Elastic subgrade modulus" + std::string(31, ' ') + "=      200.000 pci\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  1.8000000E+02   17" + std::string(99, ' ') +
                           "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
    // Stretched from 16 steps of 0.0125 b to the largest deflection: 16 steps of 0.4 in, p = 200 * 24 * y.
    EXPECT_EQ(plot[17].substr(0, 30), "  6.4000000E+00  3.0720000E+04");
    EXPECT_EQ(plot[2].substr(0, 30), "  4.0000000E-01  1.9200000E+03");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for elastic subgrade");
}

TEST_F(LoessAndSubgrade, PrintedLoessCurveReportsTheAdjustedConeResistanceNearTheHead) {
    Place_Printed_Curve(12.0);
    Captured_Output output;
    Run_Model(Py_Loess, 1);
    const std::string text = output.Report();
    // qc = 420 psi at 12 in, adjusted by 12 / 48 + 0.5.
    EXPECT_TRUE(Contains(text, "Depth Adj. Cone tip resistance" + std::string(25, ' ') + "=      315.000 psi\n"));
    EXPECT_TRUE(Contains(text, "Number of Cycles of Loading" + std::string(28, ' ') + "=            1 cycles\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[17].substr(0, 15), "  5.8500000E+00");
}

}  // namespace
