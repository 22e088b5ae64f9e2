// The Piedmont residual soil p-y model: the initial modulus of each field test in both unit systems, the curve
// at hand-computed points, the moduli it gives the nodes and its printed curves.

#include "soil/py_piedmont.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

constexpr double KN_Per_M3_Per_Pci = 271.4471375;  // 4.4482216 N / 0.0254^3 m^3
constexpr double KPa_Per_Psi = 6.894757293168;

TEST(PiedmontModulus, EachFieldTestInBothUnitSystems) {
    struct Case {
        int test_type;
        double value_us;  // blows/ft or psi
        double epy_us;    // pci
    };
    // N60 = 10 gives 22 * 10 = 220 pci; qc 100 psi gives 0.118 * 6.894757 * 100; Edmt 2000 psi 0.076 * 2000;
    // Epmt 1000 psi 0.235 * 1000.
    const Case cases[] = {{Field_Test_SPT, 10.0, 220.0},
                          {Field_Test_CPT, 100.0, 0.118 * KPa_Per_Psi * 100.0},
                          {Field_Test_DMT, 2000.0, 152.0},
                          {Field_Test_PMT, 1000.0, 235.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(*Piedmont_Modulus_From_Test(c.test_type, Units_Code_USCS, c.value_us), c.epy_us, 1e-9)
            << c.test_type;
        // SI: the same correlation with the test value in kPa (blows per 0.3 m for the SPT) and Epy in kN/m^3.
        const double value_si = c.test_type == Field_Test_SPT ? c.value_us : c.value_us * KPa_Per_Psi;
        EXPECT_NEAR(*Piedmont_Modulus_From_Test(c.test_type, Units_Code_SI, value_si), c.epy_us * KN_Per_M3_Per_Pci,
                    1e-6 * c.epy_us * KN_Per_M3_Per_Pci)
            << c.test_type;
    }
    EXPECT_NEAR(*Piedmont_Modulus_From_Test(Field_Test_SPT, Units_Code_SI, 10.0), 59718.37, 0.01);
    EXPECT_FALSE(Piedmont_Modulus_From_Test(5, Units_Code_USCS, 10.0).has_value());
    EXPECT_FALSE(Piedmont_Modulus_From_Test(0, Units_Code_USCS, 10.0).has_value());
    EXPECT_FALSE(Piedmont_Modulus_From_Test(Field_Test_SPT, 3, 10.0).has_value());
}

TEST(PiedmontCurve, HandPointsOfTheThreeBranches) {
    // N60 = 10, b = 24 in: Epy b = 5280 lb/in^2 up to 0.024 in; at 0.24 in the middle branch gives
    // 5280 * 0.24 * (1 - ln 10 / (1 + ln 37.5)) = 636.227 lb/in; beyond 0.9 in the plateau 0.0081120 * 220 * 576.
    struct Case {
        double epy, y, p;
    };
    const Case cases[] = {{220, 0.0, 0.0},      {220, 0.01, 52.8},    {220, 0.024, 126.72},
                          {220, 0.24, 636.227}, {220, 0.9, 1027.956}, {220, 5.0, 1027.956},
                          {152, 0.24, 439.575}};
    for (const Case& c : cases) EXPECT_NEAR(Piedmont_Resistance(c.epy, 24.0, c.y), c.p, 1e-3) << c.epy << " " << c.y;
    // The middle branch meets the straight line at 0.001 b and peaks at 0.0375 b, next to the plateau.
    EXPECT_NEAR(Piedmont_Resistance(220, 24.0, 0.024 * (1.0 + 1e-12)), 126.72, 1e-6);
    EXPECT_NEAR(Piedmont_Resistance(220, 24.0, 0.9 * (1.0 - 1e-12)), 1027.956, 0.5);
    const Py_Point_Values y = Piedmont_Printed_Deflections(24.0);
    EXPECT_EQ(y[0], 0.0);
    EXPECT_DOUBLE_EQ(y[1], 0.024);
    EXPECT_DOUBLE_EQ(y[2], 0.024 + 0.876 / 14.0);
    EXPECT_NEAR(y[15], 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(y[16], 0.945);
}

class Piedmont : public Soil_Fixture {
protected:
    void SetUp() override {
        Set_Pile(24.0, 240.0);
        Set_Layers({{Soft_Clay_Code, 0.0, 60.0}, {Piedmont_Code, 60.0, 240.0}});
        Set_Test(Field_Test_SPT, 10.0, 28.0);  // N60 = 10 + (depth - 60) / 10
        Place_Nodes(24);
        Use_Layer_Nodes(2);
    }
    static void Set_Test(int type, double top, double bottom) {
        for (int point : {3, 4}) Soil_Property_Profile.Field_Test_Type(point) = type;
        Set_Layer_Values(Soil_Property_Profile.SPT_Blowcount, 2, top, bottom);
        Set_Layer_Values(Soil_Property_Profile.Dilatometer_Modulus, 2, 20.0 * top, 20.0 * bottom);
    }
};

TEST_F(Piedmont, NodesTakeTheSecantOfTheirDepthsCurve) {
    Pile_Nodes.Y(11) = 0.24;  // 100 in: N60 = 14, Epy = 308 pci
    Run_Model(Py_Piedmont_Residual, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(11), Piedmont_Resistance(308.0, 24.0, 0.24) / 0.24, 1e-9);
    EXPECT_NEAR(Pile_Nodes.Es(11), 636.227 * 14.0 / 10.0 / 0.24, 1e-2);
    // At rest the straight line's slope Epy b: at 120 in N60 = 16.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(13), 22.0 * 16.0 * 24.0);
    EXPECT_EQ(Py_Curve_Context.Current_Top_Point, 3);
    EXPECT_EQ(Py_Curve_Context.Current_Bottom_Point, 4);
    EXPECT_EQ(Py_Curve_Context.Current_Field_Test_Type, Field_Test_SPT);
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Cone_Resistance, 28.0) << "the test value of the last node";
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Diameter, 24.0);
}

TEST_F(Piedmont, InitialModulusOfALayerAtADepth) {
    EXPECT_DOUBLE_EQ(Piedmont_Initial_Modulus(2, Units_Code_USCS, 100.0), 308.0);
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Cone_Resistance, 14.0);
    EXPECT_EQ(Py_Curve_Context.Current_Field_Test_Type, Field_Test_SPT);
    EXPECT_NEAR(Piedmont_Initial_Modulus(2, Units_Code_SI, 100.0), 14.0 * 151.684660449696 / 0.0254, 1e-8);
    EXPECT_EQ(Piedmont_Initial_Modulus(2, 3, 100.0), 0.0);
}

TEST_F(Piedmont, MultipliersScaleTheCurveAndTheYMultiplierAloneTheInitialSlope) {
    Set_Uniform_Multipliers(0.5, 2.0, 240.0);
    Pile_Nodes.Y(11) = 0.48;  // 0.24 in on the curve
    Run_Model(Py_Piedmont_Residual, 2);
    EXPECT_NEAR(Pile_Nodes.Es(11), 0.5 * Piedmont_Resistance(308.0, 24.0, 0.24) / 0.48, 1e-9);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(13), 22.0 * 16.0 * 24.0 / 2.0);
}

TEST_F(Piedmont, SoilMovementLoadsTheNode) {
    Program_Options.Soil_Movement_All = true;
    Node_Soil_Movement.Y_Soil(13) = 0.5;
    Pile_Nodes.Y(13) = 0.5;  // moving with the soil: the node is at rest on its curve
    Run_Model(Py_Piedmont_Residual, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.W(13), 22.0 * 16.0 * 24.0 * 0.5);
}

TEST_F(Piedmont, ATestTypeWithoutCorrelationKeepsTheModulusOfThePointBefore) {
    Set_Test(7, 10.0, 28.0);
    Run_Model(Py_Piedmont_Residual, 2);
    EXPECT_EQ(Pile_Nodes.Es(7), 0.0) << "none before the first point";
    EXPECT_EQ(Pile_Nodes.Es(13), 0.0);
}

TEST_F(Piedmont, AProfileOfNoThicknessTakesItsTopValue) {
    Set_Layers({{Soft_Clay_Code, 0.0, 60.0}, {Piedmont_Code, 60.0, 240.0}});
    Set_Test(Field_Test_DMT, 10.0, 28.0);
    Soil_Property_Profile.Profile_Depth(4) = 60.0;  // both points at the layer top
    Run_Model(Py_Piedmont_Residual, 2);
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(13), 0.076 * 200.0 * 24.0);
}

TEST_F(Piedmont, PrintedCurveInUSUnits) {
    Set_Test(Field_Test_DMT, 100.0, 100.0);  // Edmt = 2000 psi: Epy = 152 pci
    Place_Printed_Curve(120.0);
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.PY_Output_Max_Deflection(1) = 0.1;  // below the last deflection: no stretching
    Captured_Output output;
    Run_Model(Py_Piedmont_Residual, 2);
    output.Close();
    const std::string blanks(55, ' ');
    const auto label = [&](const std::string& text) { return text + std::string(55 - text.size(), ' ') + "= "; };
    EXPECT_TRUE(Contains(output.Report(),
                         "\n\np-y Curve Computed Using the Piedmont Residual Soil Criteria\n\n" +
                             label("Soil Layer Number") + "         2\n" +
                             label("Depth of top of Layer 2 below pile head") + "       5.000 ft\n" +
                             label("Depth of p-y curve below pile head") + "      10.000 ft\n" +
                             label("Depth of p-y curve below ground surface") + "      10.000 ft\n" +
                             label("Pile diameter") + "      24.000 in\n" + label("Type of Field Test") +
                             "Dilatometer Test\n" + label("DMT Edmt") + "    2000.000  psi\n" +
                             label("Initial p-y Modulus from Field Tests") + "     152.000 psi/in\n" +
                             label("p-multiplier") + "     1.00000 \n" + label("y-multiplier") + "     1.00000 \n"))
        << output.Report();
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0], "  1.2000000E+02   17" + std::string(99, ' ') +
                           "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1");
    // Point 2 at 0.001 b, point 17 on the plateau at 1.05 * 0.0375 b.
    EXPECT_EQ(plot[2].substr(0, 30), "  2.4000000E-02  8.7552000E+01");
    EXPECT_EQ(plot[17].substr(0, 15), "  9.4500000E-01");
    EXPECT_NEAR(std::stod(plot[17].substr(15, 15)), 0.00811202840151955 * 152.0 * 576.0, 1e-4);
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for Piedmont residual soil");
}

TEST_F(Piedmont, PrintedCurveInSIUnitsWithTheBlowcountUnit) {
    Use_Units(Units_Code_SI);
    Set_Pile(0.6, 6.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 1.5}, {Piedmont_Code, 1.5, 6.0}});
    Set_Test(Field_Test_SPT, 10.0, 10.0);
    Place_Printed_Curve(3.0);
    Captured_Output output;
    Run_Model(Py_Piedmont_Residual, 2);
    output.Close();
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "Type of Field Test" + std::string(37, ' ') + "= Standard Penetration Test\n"));
    EXPECT_TRUE(Contains(report, "SPT  N60-value" + std::string(41, ' ') + "=       10.000  blows/0.3 m\n"));
    EXPECT_TRUE(Contains(report, "Initial p-y Modulus from Field Tests" + std::string(19, ' ') +
                                     "=    59718.370 kPa/m\n"));
    EXPECT_TRUE(Contains(report, "Pile diameter" + std::string(42, ' ') + "=      600.000 mm\n")) << report;
    EXPECT_EQ(output.Plot_Lines()[0].substr(119),
              "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(output.Plot_Lines()[17].substr(119), "Line 8(17): y(m),  p(kN/m),  for Piedmont residual soil");
}

}  // namespace
