// The weak rock, vuggy limestone and massive rock models on small layered piles: the moduli they give the nodes
// at the hand-computed points of their criteria, their input and runtime errors with numbers and status, their
// warnings, their printed curves, and print mode leaving every node as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/messages.h"
#include "pile/depth_memo.h"
#include "soil/py_massive_rock.h"
#include "soil/py_models.h"
#include "soil/py_vuggy_limestone.h"
#include "soil/py_weak_rock.h"
#include "soil/soil_fixture.h"
#include "state/node_plastic_hinges.h"
#include "state/section_ei_tables.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

int Warnings(int code) { return Warning_Log.Warning_Count(std::abs(code)); }

// A value line of a report block; a line without a unit ends in the blank that would precede one.
std::string Value_Line(const std::string& label, const std::string& value) {
    return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
}

class RockModels : public soil_test::Soil_Fixture {
protected:
    // SI: a 1 m pile, 12 m long, of EI = 2e6 kN-m^2; nodes every 0.1 m.
    void SetUp() override {
        Use_Units(Units_Code_SI);
        Set_Pile(1.0, 12.0);
        for (int j = 1; j <= 2; ++j) Section_End_Points.End_Point_Modulus(j) = 2.0e6;
    }

public:

    // Soft clay from 0 to 1 m over weak rock to 12 m: qu = 3450 kPa, Eir = 500 MPa, RQD 50 %, k_rm = 0.0005.
    void Weak_Rock_Below_Clay() {
        Set_Layers({{Soft_Clay_Code, 0.0, 1.0}, {Weak_Rock_Code, 1.0, 12.0}});
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 30.0, 30.0);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 3450.0, 3450.0);
        Set_Layer_Values(Soil_Property_Profile.RQD, 2, 50.0, 50.0);
        Set_Layer_Values(Soil_Property_Profile.k_rm, 2, 0.0005, 0.0005);
        Soil_Layers.Layer_K_Top(2) = 5.0e5;
        Soil_Layers.Layer_K_Bottom(2) = 5.0e5;
        Set_Unit_Weight(1, 10.0, 10.0);
        Set_Unit_Weight(2, 10.0, 10.0);
        Place_Nodes(120);
        Use_Layer_Nodes(2);
    }

    // Soft clay from 0 to 2 m over granite to 12 m: mi = 32, GSI 60, qu = 50 MPa, nu = 0.25, Ei = 20 GPa
    // (modulus option 1), gamma = 10 kN/m^3 throughout.
    void Granite_Below_Clay() {
        Set_Layers({{Soft_Clay_Code, 0.0, 2.0}, {Massive_Rock_Code, 2.0, 12.0}});
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        Set_Layer_Values(p.Undrained_Cohesion, 1, 30.0, 30.0);
        Set_Layer_Values(p.Intact_Strength, 2, 5.0e4, 5.0e4);
        Set_Layer_Values(p.Hoek_Brown_mi, 2, 32.0, 32.0);
        Set_Layer_Values(p.GSI, 2, 60.0, 60.0);
        Set_Layer_Values(p.Poissons_Ratio, 2, 0.25, 0.25);
        Set_Layer_Values(p.Intact_Rock_Modulus, 2, 2.0e7, 2.0e7);
        Set_Layer_Values(p.Rock_Mass_Modulus, 2, 0.0, 0.0);
        Set_Unit_Weight(1, 10.0, 10.0);
        Set_Unit_Weight(2, 10.0, 10.0);
        Place_Nodes(120);
        for (int i = 1; i <= Solver_State.Num_Nodes; ++i) Pile_Nodes.EI_Elastic(i) = 2.0e6;
        Use_Layer_Nodes(2);
    }

    // US customary: a 24 in pile in vuggy limestone of qu = 2000 psi from the head to 240 in; nodes every 12 in.
    void Vuggy_Limestone_From_The_Head() {
        Use_Units(Units_Code_USCS);
        Set_Pile(24.0, 240.0);
        Set_Layers({{Vuggy_Limestone_Code, 0.0, 240.0}});
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 2000.0, 2000.0);
        Set_Unit_Weight(1, 0.07, 0.07);
        Place_Nodes(20);
        Use_Layer_Nodes(1);
    }

    // Group-action multipliers pm and ym over the whole pile.
    static void Use_Multipliers(double pm, double ym, double length) {
        Program_Options.UsePYModifiers = true;
        PY_Modifier_Table_Record& t = PY_Modifier_Table;
        t.Num_PY_Modifiers = 2;
        for (int r = 1; r <= 2; ++r) {
            t.PY_Modifier_Depth(r) = r == 1 ? 0.0 : length;
            t.P_Multiplier(r) = pm;
            t.Y_Multiplier(r) = ym;
        }
    }
};

// ---- Weak rock ----

TEST_F(RockModels, WeakRockNodesFollowTheCriterionAtTheHandPoint) {
    Weak_Rock_Below_Clay();
    // Node 21 at 2 m lies 1 m into the rock: p(0.002 m) = 3903.23 kN/m; node 22 at rest takes Mir of 2.1 m.
    Pile_Nodes.Y(21) = 0.002;
    Run_Model(Py_Weak_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(21), 3903.23 / 0.002, 0.01 / 0.002);
    EXPECT_NEAR(Pile_Nodes.Es(22), (100.0 + 400.0 * 1.1 / 3.0) * 5.0e5, 1.0);
    // Below three widths of rock kir is 500.
    EXPECT_NEAR(Pile_Nodes.Es(60), 500.0 * 5.0e5, 1e-6);
    // qu = 3450 kPa lies above the tested range at every node of the layer but the first, on the interface.
    EXPECT_EQ(Warnings(-3074), Layer_Nodes(2).last - Layer_Nodes(2).first);
    EXPECT_EQ(Solver_State.Number_Of_Cycles, 1.0);
}

TEST_F(RockModels, WeakRockModulusOnTheLineIgnoresTheMultipliers) {
    Weak_Rock_Below_Clay();
    Use_Multipliers(0.5, 2.0, 12.0);
    Pile_Nodes.Y(21) = 0.004;
    Run_Model(Py_Weak_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    // On the curve the deflection is 0.002 m: Es = pm p(0.002) / (0.002 ym).
    EXPECT_NEAR(Pile_Nodes.Es(21), 0.5 * 3903.23 / 0.002 / 2.0, 0.01 / 0.002);
    EXPECT_NEAR(Pile_Nodes.Es(22), (100.0 + 400.0 * 1.1 / 3.0) * 5.0e5, 1.0);
}

TEST_F(RockModels, WeakRockWithSoilMovementLoadsTheNode) {
    Weak_Rock_Below_Clay();
    Program_Options.Soil_Movement_One = true;
    Node_Soil_Movement.Y_Soil(21) = 0.002;
    Run_Model(Py_Weak_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    // The pile at rest moves 0.002 m against the soil.
    EXPECT_NEAR(Pile_Nodes.Es(21), 3903.23 / 0.002, 0.01 / 0.002);
    EXPECT_NEAR(Pile_Nodes.W(21), 0.002 * Pile_Nodes.Es(21), 1e-6);
}

TEST_F(RockModels, WeakRockDepthBelowTheRockSurfaceRunsThroughStackedRock) {
    struct Case {
        int upper_code;
        double expected_xr;  // at 5 m, with layers 0-2, 2-4 and weak rock 4-12
    };
    for (const Case& c : {Case{Weak_Rock_Code, 5.0}, Case{Vuggy_Limestone_Code, 5.0}, Case{Massive_Rock_Code, 5.0},
                          Case{Soft_Clay_Code, 1.0}}) {
        // The top layer is rock; the middle layer is the case's: a soil layer restarts the rock surface.
        Set_Layers({{Vuggy_Limestone_Code, 0.0, 2.0}, {c.upper_code, 2.0, 4.0}, {Weak_Rock_Code, 4.0, 12.0}});
        EXPECT_NEAR(Weak_Rock_Depth_Below_Rock_Surface(3, 5.0), c.expected_xr, 1e-7) << c.upper_code;
    }
}

TEST_F(RockModels, WeakRockErrorsStopTheModelWithTheirNumbers) {
    struct Case {
        const char* what;
        void (*spoil)();
        int32_t error_number;
        const char* text;  // in the report
    };
    const Case cases[] = {
        {"zero strength", [] { Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 0.0, 0.0); }, 162,
         "Problem:   The input value for compressive strength is less than or equal to zero.\n\n"
         "Solution:  Check the input values for layer 2\n"},
        {"strength near zero below the first node",
         [] { Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 1.0e-11, 1.0e-11); }, 116,
         "           input as negative or zero (0).\n"},
        {"k_rm zero", [] { Set_Layer_Values(Soil_Property_Profile.k_rm, 2, 0.0, 0.0); }, 163,
         "          or greater than 0.01 at depth = 1.000 m\nSolution: Check the input values for layer 2\n\n"
         "The input data are:\n\n   Depth        k_rm   \n   m\n----------   ----------\n"},
        {"k_rm above 0.01", [] { Set_Layer_Values(Soil_Property_Profile.k_rm, 2, 0.0101, 0.0101); }, 163,
         "**** Input Data Error No. 63 ****"},
        {"pile without width", [] { Section_End_Points.End_Point_Width.Fill(0.0); }, 222,
         "Solution: Check the input values for weak rock properties in soil layer 2\n"},
        {"RQD above 100", [] { Set_Layer_Values(Soil_Property_Profile.RQD, 2, 101.0, 101.0); }, 149,
         "**** Input Data Error No. 49 ****"},
    };
    for (const Case& c : cases) {
        Weak_Rock_Below_Clay();
        c.spoil();
        Clear_Run_Error();
        Captured_Output output;
        Run_Model(Py_Weak_Rock, 2);
        EXPECT_EQ(Run_Control.Error_Number, c.error_number) << c.what;
        EXPECT_TRUE(Contains(output.Report(), c.text)) << c.what << "\n" << output.Report();
        EXPECT_FALSE(output.Messages().empty()) << c.what;
    }
}

TEST_F(RockModels, WeakRockLayerWithoutThicknessIsRuntimeError20) {
    Set_Layers({{Weak_Rock_Code, 2.0, 2.0}});
    Captured_Output output;
    EXPECT_EQ(Check_Weak_Rock_Elevations(1, 2.0), 0.0);
    EXPECT_EQ(Run_Control.Error_Number, 220);
    for (const std::string& text : {output.Report(), output.Messages()})
        EXPECT_TRUE(Contains(text, "**** Runtime Error No. 20 ****\n\n"
                                   "Problem:  The top and bottom elevations for weak rock layer are equal.\n"));
}

TEST_F(RockModels, WeakRockWarnsOfStrengthAndKrmOutsideTheirRanges) {
    struct Case {
        int units;
        double qu, k_rm;
        std::vector<int> warnings;
    };
    const std::vector<Case> cases = {
        {Units_Code_USCS, 50.0, 0.0005, {-3071}},  {Units_Code_USCS, 600.0, 0.0005, {-3072}},
        {Units_Code_USCS, 300.0, 0.0005, {}},      {Units_Code_SI, 500.0, 0.0005, {-3073}},
        {Units_Code_SI, 4000.0, 0.0005, {-3074}},  {Units_Code_SI, 2000.0, 4.0e-5, {-316}},
        {Units_Code_SI, 2000.0, 5.0e-5, {}},       {Units_Code_SI, 2000.0, 0.001, {-317}},
        {Units_Code_SI, 2000.0, 0.01, {-317}},
    };
    for (const Case& c : cases) {
        Weak_Rock_Below_Clay();
        Use_Units(c.units);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, c.qu, c.qu);
        Set_Layer_Values(Soil_Property_Profile.k_rm, 2, c.k_rm, c.k_rm);
        Clear_Warning_Log();
        Py_Weak_Rock(2, Py_Mode::Compute, {30, 30});  // one node inside the layer
        ASSERT_FALSE(Run_Has_Error()) << c.qu << " " << c.k_rm;
        int counted = 0;
        for (int code : {-3071, -3072, -3073, -3074, -316, -317}) counted += Warnings(code);
        EXPECT_EQ(counted, static_cast<int>(c.warnings.size())) << c.qu << " " << c.k_rm;
        for (int code : c.warnings) EXPECT_EQ(Warnings(code), 1) << code;
    }
}

TEST_F(RockModels, WeakRockOnAnInterfaceAcceptsAZeroStrengthAtTheLayerTopWithANote) {
    // Two weak rock layers whose strengths meet at zero on the interface at 6 m: the lower layer's first node
    // lies on it and takes no strength test; the ratio that gives ya is zero.
    Weak_Rock_Below_Clay();
    Set_Layers({{Weak_Rock_Code, 0.0, 6.0}, {Weak_Rock_Code, 6.0, 12.0}});
    for (int a = 1; a <= 2; ++a) {
        Set_Layer_Values(Soil_Property_Profile.RQD, a, 50.0, 50.0);
        Set_Layer_Values(Soil_Property_Profile.k_rm, a, 0.0005, 0.0005);
        Set_Unit_Weight(a, 10.0, 10.0);
        Soil_Layers.Layer_K_Top(a) = Soil_Layers.Layer_K_Bottom(a) = 5.0e5;
    }
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, 2000.0, 0.0);
    Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 2, 0.0, 2000.0);
    Place_Nodes(120);
    Use_Layer_Nodes(2);
    ASSERT_EQ(Layer_Nodes(2).first, 61);
    Pile_Nodes.Y(61) = 0.001;
    Captured_Output output;
    Py_Weak_Rock(2, Py_Mode::Compute, {61, 61});
    ASSERT_FALSE(Run_Has_Error()) << output.Report();
    EXPECT_TRUE(Contains(output.Messages(), "ERROR 2 BEFORE EQN 11"));
    for (int code : {-3071, -3072, -3073, -3074}) EXPECT_EQ(Warnings(code), 0) << code;
    // No strength: the power curve gives p = 0 at any deflection; never a modulus that is not a number.
    EXPECT_EQ(Pile_Nodes.Es(61), 0.0);
    Pile_Nodes.Y(61) = 0.0;
    Py_Weak_Rock(2, Py_Mode::Compute, {61, 61});
    EXPECT_NEAR(Pile_Nodes.Es(61), 500.0 * 5.0e5, 1e-6);
    // The next node of the layer has strength.
    Py_Weak_Rock(2, Py_Mode::Compute, {61, 62});
    EXPECT_FALSE(Run_Has_Error());
}

TEST_F(RockModels, WeakRockLayerWithoutStiffnessGivesZeroModuliWithoutANote) {
    Weak_Rock_Below_Clay();
    Soil_Layers.Layer_K_Top(2) = Soil_Layers.Layer_K_Bottom(2) = 0.0;
    Pile_Nodes.Y(21) = 0.002;
    Captured_Output output;
    Run_Model(Py_Weak_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    for (int i = Layer_Nodes(2).first; i <= Layer_Nodes(2).last; ++i)
        EXPECT_EQ(Pile_Nodes.Es(i), 0.0) << i;
    EXPECT_FALSE(Contains(output.Messages(), "ERROR 2"));
}

TEST_F(RockModels, WeakRockPrintedCurveReportsTheCriterionAndReachesPuAt20Yrm) {
    Weak_Rock_Below_Clay();
    Place_Printed_Curve(2.0);
    Captured_Output output;
    Run_Model(Py_Weak_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using Weak Rock Criteria\n\n"));
    EXPECT_TRUE(Contains(text, Value_Line("Soil Layer Number", "           2")));
    EXPECT_TRUE(Contains(text, Value_Line("Pile diameter", "    1000.000 mm")));
    EXPECT_TRUE(Contains(text, Value_Line("Eir", "     500000. kPa")));
    EXPECT_TRUE(Contains(text, Value_Line("Alpha_r", "       0.667 ")));
    EXPECT_TRUE(Contains(text, Value_Line("kir", "        233. ")));
    EXPECT_TRUE(Contains(text, Value_Line("Yrm", "     0.00050 m")));
    EXPECT_TRUE(Contains(text, Value_Line("Pu", "    5520.000 kN/m")));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(0, 20), "  2.0000000E+00   17");
    EXPECT_EQ(plot[0].substr(119), "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[17].substr(0, 30), "  1.0000000E-02  5.5200000E+03");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(m),  p(kN/m),  for weak rock");
    EXPECT_EQ(plot[16].substr(0, 30), "  8.0000000E-03  5.5200000E+03");
    // The table ends with an empty line.
    EXPECT_TRUE(text.size() >= 2 && text.substr(text.size() - 2) == "\n\n");
}

TEST_F(RockModels, WeakRockPrintedCurveStretchesToTheLargestDeflection) {
    Weak_Rock_Below_Clay();
    Place_Printed_Curve(2.0);
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.PY_Output_Max_Deflection(1) = 0.02;
    Captured_Output output;
    Run_Model(Py_Weak_Rock, 2);
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[17].substr(0, 30), "  2.0000000E-02  5.5200000E+03");
    EXPECT_EQ(plot[16].substr(0, 15), "  1.6000000E-02");
}

// ---- Vuggy limestone ----

TEST_F(RockModels, VuggyLimestoneNodesFollowTheThreeSegments) {
    Vuggy_Limestone_From_The_Head();
    struct Case { int node; double y, expected_es; };
    const double residual = 0.5 * 0.07 * 24.0 * 120.0;
    const Case cases[] = {{11, 0.005, 10000.0 / 0.005}, {12, 0.03, 21240.0 / 0.03}, {13, 0.0, 2.0e6},
                          {11, 0.1, residual / 0.1}};
    for (const Case& c : cases) {
        Pile_Nodes.Y(c.node) = c.y;
        Run_Model(Py_Vuggy_Limestone, 1);
        ASSERT_FALSE(Run_Has_Error());
        // At 132 in and 144 in the residual does not enter: the points lie on the first two lines.
        EXPECT_NEAR(Pile_Nodes.Es(c.node), c.expected_es, 1e-9 * c.expected_es) << c.node << " " << c.y;
    }
    EXPECT_DOUBLE_EQ(Py_Curve_Context.Current_Cohesion, 1000.0);
}

TEST_F(RockModels, VuggyLimestoneIgnoresSoilMovement) {
    Vuggy_Limestone_From_The_Head();
    Program_Options.Soil_Movement_All = true;
    Node_Soil_Movement.Y_Soil(11) = 0.005;
    Pile_Nodes.W(11) = 7.0;
    Run_Model(Py_Vuggy_Limestone, 1);
    // The pile at rest stays on the first line's slope, and its load term is untouched.
    EXPECT_DOUBLE_EQ(Pile_Nodes.Es(11), 2.0e6);
    EXPECT_EQ(Pile_Nodes.W(11), 7.0);
}

TEST_F(RockModels, VuggyLimestoneWarnsOnlyStrictlyBelowTheLayerTop) {
    struct Case {
        int units;
        double qu;
        int warned_nodes;  // of the 21 nodes; the head node at the layer top is never tested
    };
    for (const Case& c : {Case{Units_Code_USCS, 800.0, 20}, Case{Units_Code_USCS, 6000.0, 20},
                          Case{Units_Code_USCS, 2000.0, 0}, Case{Units_Code_SI, 6000.0, 20},
                          Case{Units_Code_SI, 36000.0, 20}, Case{Units_Code_SI, 20000.0, 0}}) {
        Vuggy_Limestone_From_The_Head();
        Use_Units(c.units);
        Set_Layer_Values(Soil_Property_Profile.Undrained_Cohesion, 1, c.qu, c.qu);
        Clear_Warning_Log();
        Run_Model(Py_Vuggy_Limestone, 1);
        EXPECT_EQ(Warnings(-308), c.warned_nodes) << c.units << " " << c.qu;
    }
}

TEST_F(RockModels, VuggyLimestonePrintedCurveRunsFromY1ToY2) {
    Vuggy_Limestone_From_The_Head();
    Place_Printed_Curve(120.0);
    Captured_Output output;
    Run_Model(Py_Vuggy_Limestone, 1);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(Contains(text, "\n\np-y Curve for Vuggy Limestone (Strong Rock) Criteria\n\n"));
    EXPECT_TRUE(Contains(text, Value_Line("Uniaxial compressive strength", "    2000.000 psi")));
    EXPECT_TRUE(Contains(text, Value_Line("Pile diameter", "      24.000 in")));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1");
    EXPECT_EQ(plot[2].substr(0, 30), "  9.6000000E-03  1.9200000E+04");
    EXPECT_EQ(plot[17].substr(0, 30), "  5.7600000E-02  2.4000000E+04");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(in), p(lb/in), for vuggy limestone rock");
    // No empty line follows the table.
    EXPECT_NE(text.substr(text.size() - 2), "\n\n");
}

// ---- Massive rock ----

TEST_F(RockModels, MassiveRockNodesFollowTheCriterionAtTheGraniteExample) {
    Granite_Below_Clay();
    // Node 31 at 3 m, 1 m into the rock.
    Pile_Nodes.Y(31) = 0.001;
    Pile_Nodes.Y(41) = 0.005;
    Run_Model(Py_Massive_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(31), 3124.94 / 0.001, 0.01 / 0.001);
    // At rest: Ki = 5.541799e6 kPa at 3 m as at any depth (Ki does not depend on the depth).
    EXPECT_NEAR(Pile_Nodes.Es(32), 5.541799e6, 1.0);
    // Ei / qu = 400 lies outside the usual 75 to 350 at every node.
    EXPECT_EQ(Warnings(-331), Layer_Nodes(2).last - Layer_Nodes(2).first + 1);
    EXPECT_NEAR(Py_Curve_Context.Current_Average_Unit_Weight, 10.0, 1e-12);
}

// Within a trial the second pass takes each node's curve as the first built it: the same moduli, the same
// warnings counted again, the same context; a node whose pile stiffness changed builds its curve anew.
TEST_F(RockModels, MassiveRockKeptCurvesGiveWhatBuildingThemGives) {
    Granite_Below_Clay();
    Pile_Nodes.Y(31) = 0.001;
    Run_Model(Py_Massive_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    const double es_31 = Pile_Nodes.Es(31);
    const double es_32 = Pile_Nodes.Es(32);
    const int nodes = Layer_Nodes(2).last - Layer_Nodes(2).first + 1;
    const Fixed_Depth_Values trial(Fixed_Depth_Values::Start::Fresh);
    for (int pass = 2; pass <= 3; ++pass) {
        Py_Curve_Context.Current_Average_Unit_Weight = 0.0;
        Run_Model(Py_Massive_Rock, 2);
        ASSERT_FALSE(Run_Has_Error());
        EXPECT_EQ(Pile_Nodes.Es(31), es_31) << pass;
        EXPECT_EQ(Pile_Nodes.Es(32), es_32) << pass;
        EXPECT_EQ(Warnings(-331), pass * nodes) << pass;
        EXPECT_NEAR(Py_Curve_Context.Current_Average_Unit_Weight, 10.0, 1e-12) << pass;
    }
    // Ki grows with EIp^0.284: twice the stiffness at node 32 gives 2^0.284 times its modulus at rest.
    Pile_Nodes.EI_Elastic(32) = 4.0e6;
    Run_Model(Py_Massive_Rock, 2);
    EXPECT_NEAR(Pile_Nodes.Es(32), es_32 * std::pow(2.0, 0.284), 1e-6 * es_32);
}

TEST_F(RockModels, MassiveRockTakesTheInputRockMassModulusWhateverTheIntactOne) {
    Granite_Below_Clay();
    // Option 2 with Erm = 3.175735e6 kPa gives the same curve as option 1, with Ei = 0 and without warning.
    Set_Layer_Values(Soil_Property_Profile.Rock_Mass_Modulus, 2, 3.175735e6, 3.175735e6);
    Set_Layer_Values(Soil_Property_Profile.Intact_Rock_Modulus, 2, 0.0, 0.0);
    Pile_Nodes.Y(31) = 0.001;
    Run_Model(Py_Massive_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(31), 3124.94 / 0.001, 0.01 / 0.001);
    EXPECT_EQ(Warnings(-330), 0);
    EXPECT_EQ(Warnings(-331), 0);
    // A rock mass modulus beyond 350 qu is unusual.
    Set_Layer_Values(Soil_Property_Profile.Rock_Mass_Modulus, 2, 2.0e7, 2.0e7);
    Run_Model(Py_Massive_Rock, 2);
    EXPECT_EQ(Warnings(-330), Layer_Nodes(2).last - Layer_Nodes(2).first + 1);
}

TEST_F(RockModels, MassiveRockInputErrorsSetTheirNumberWithoutACode) {
    struct Case {
        const char* what;
        void (*spoil)();
        int32_t error_number;
        const char* text;
    };
    const Case cases[] = {
        {"Poisson's ratio zero", [] { Set_Layer_Values(Soil_Property_Profile.Poissons_Ratio, 2, 0.0, 0.0); }, 185,
         "\n\n***** Input Error No. 85 *****\n\nThe interpolated value for Poisson's ratio is less than or equal to "
         "zero for layer 2.\n\nInterpolated value of Poisson's ratio =  0.000E+00\n"},
        {"Poisson's ratio 0.5", [] { Set_Layer_Values(Soil_Property_Profile.Poissons_Ratio, 2, 0.5, 0.5); }, 186,
         "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.\n"},
        {"negative rock mass modulus",
         [] { Set_Layer_Values(Soil_Property_Profile.Rock_Mass_Modulus, 2, -1.0, -1.0); }, 189,
         "The interpolated value for rock mass modulus is less than zero for layer 2.\n"},
        {"no modulus", [] { Set_Layer_Values(Soil_Property_Profile.Intact_Rock_Modulus, 2, 0.0, 0.0); }, 182,
         "**** Input Data Error No. 82 ****\n\nProblem:  The input values for Intact Rock Modulus and Rock Mass "
         "Modulus \n"},
    };
    for (const Case& c : cases) {
        Granite_Below_Clay();
        c.spoil();
        Clear_Run_Error();
        Clear_Warning_Log();
        Captured_Output output;
        Run_Model(Py_Massive_Rock, 2);
        EXPECT_EQ(Run_Control.Error_Number, c.error_number) << c.what;
        EXPECT_TRUE(Contains(output.Report(), c.text)) << c.what << "\n" << output.Report();
        EXPECT_FALSE(Contains(output.Report(), "ended prematurely")) << c.what;
        EXPECT_FALSE(output.Messages().empty()) << c.what;
    }
    // The missing-modulus error comes after its warning.
    EXPECT_EQ(Warnings(-331), 1);
}

TEST_F(RockModels, MassiveRockDepthOutsideTheLayerProfileIsInputError83Or84) {
    Granite_Below_Clay();
    // Node 11 (1 m) lies above the rock layer's profile.
    Captured_Output output;
    Py_Massive_Rock(2, Py_Mode::Compute, {11, 11});
    EXPECT_EQ(Run_Control.Error_Number, 183);
    EXPECT_TRUE(Contains(output.Report(), "The nodal point depth is out-of-range for Poisson's ratio for layer 2.\n\n"
                                          "Top depth of layer         = ,2.000 m\n"
                                          "Bottom depth of layer      = ,12.000 m\n"
                                          "Nodal point depth of layer = ,1.000 m\n"));
    // A layer whose profile has no thickness.
    Granite_Below_Clay();
    Soil_Property_Profile.Profile_Depth(4) = 2.0;
    Clear_Run_Error();
    Py_Massive_Rock(2, Py_Mode::Compute, {21, 21});
    EXPECT_EQ(Run_Control.Error_Number, 184);
}

TEST_F(RockModels, MassiveRockPrintedCurveUsesTheSectionStiffnessAndReportsBothResistances) {
    Granite_Below_Clay();
    Place_Printed_Curve(3.0);
    // A node stiffness that the curve must not read.
    Pile_Nodes.EI_Elastic(1) = 0.0;
    Captured_Output output;
    Run_Model(Py_Massive_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    EXPECT_TRUE(
        Contains(text, "\n\np-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009\n\n"));
    EXPECT_TRUE(Contains(text, Value_Line("Soil Layer Number", "         2")));
    EXPECT_TRUE(Contains(text, Value_Line("Hoek-Brown Material Index, mi", "        32")));
    EXPECT_TRUE(Contains(text, Value_Line("p_us", "   66838.727 kN/m")));
    EXPECT_TRUE(Contains(text, Value_Line("p_ud", "    7165.434 kN/m")));
    EXPECT_TRUE(Contains(text, Value_Line("p_u (deep conditions control)", "    7165.434 kN/m")));
    EXPECT_TRUE(Contains(text, Value_Line("K_i", " 5541799.189 kPa")));
    EXPECT_TRUE(Contains(text, "\nComputation Option 1: Rock mass modulus value computed internally.\n"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 18u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. 1");
    // y0 = pu / Ki, where p = pu / 2.
    EXPECT_EQ(plot[6].substr(0, 30), "  1.2929796E-03  3.5827168E+03");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y (m),  p (kN/m),  for Massive Rock");
}

TEST_F(RockModels, MassiveRockPrintedCurveTakesTheFirstTablePointWhenTheRunHasSectionTables) {
    Granite_Below_Clay();
    Use_Units(Units_Code_USCS);
    Program_Options.i_Analysis_Type = Analysis_Type_Lateral;
    Section_EI_Tables.Curve_Point_Count(1, 1) = 3;
    Section_EI_Tables.EI_Table(1, 1, 1) = 2500.0;  // kip-in^2
    Section_EI_Tables.EI_Table(2, 1, 1) = 1200.0;
    Place_Printed_Curve(3.0);
    Captured_Output output;
    Run_Model(Py_Massive_Rock, 2);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_TRUE(Contains(output.Report(), Value_Line("Bending Stiffness of pile (Initial)", "    2500000. lb-in^2")))
        << output.Report();
    // Without tables the section's elastic stiffness at the depth.
    Program_Options.i_Analysis_Type = 0;
    Captured_Output elastic;
    Run_Model(Py_Massive_Rock, 2);
    EXPECT_TRUE(Contains(elastic.Report(), Value_Line("Bending Stiffness of pile (Initial)", "    2000000. lb-in^2")))
        << elastic.Report();
}

// ---- Print mode of all three ----

TEST_F(RockModels, PrintModeLeavesEveryNodeAsItWas) {
    struct Case {
        const char* what;
        void (RockModels::*profile)();
        Py_Model_Function model;
        int layer;
        double depth;
    };
    const Case cases[] = {
        {"weak rock", &RockModels::Weak_Rock_Below_Clay, Py_Weak_Rock, 2, 2.0},
        {"vuggy limestone", &RockModels::Vuggy_Limestone_From_The_Head, Py_Vuggy_Limestone, 1, 120.0},
        {"massive rock", &RockModels::Granite_Below_Clay, Py_Massive_Rock, 2, 3.0},
    };
    using Field = Node_Array<double> Pile_Nodes_Record::*;
    const std::pair<const char*, Field> fields[] = {
        {"X", &Pile_Nodes_Record::X},     {"X_Vertical", &Pile_Nodes_Record::X_Vertical},
        {"Y", &Pile_Nodes_Record::Y},     {"Es", &Pile_Nodes_Record::Es},
        {"EI", &Pile_Nodes_Record::EI},   {"W", &Pile_Nodes_Record::W},
        {"W2", &Pile_Nodes_Record::W2},   {"M", &Pile_Nodes_Record::M},
        {"V", &Pile_Nodes_Record::V},     {"P", &Pile_Nodes_Record::P},
        {"S", &Pile_Nodes_Record::S},     {"Mp_Node", &Pile_Nodes_Record::Mp_Node},
        {"EI_Elastic", &Pile_Nodes_Record::EI_Elastic},
    };
    for (const Case& c : cases) {
        for (bool tables : {false, true}) {
            (this->*c.profile)();
            // A solved-looking pile: every node deflected, stiff and loaded, and section tables when asked.
            for (int i = -2; i <= Max_Node_Index; ++i) {
                for (const auto& [name, field] : fields) (Pile_Nodes.*field)(i) = 1.0 + 0.001 * i;
                Node_Plastic_Hinges.Node_Hinge_Flag(i < 1 ? 1 : i) = false;
            }
            Pile_Nodes.EI_Elastic(1) = 0.0;
            Program_Options.i_Analysis_Type = tables ? Analysis_Type_Lateral : 0;
            Section_EI_Tables.Curve_Point_Count(1, 1) = tables ? 3 : 0;
            Section_EI_Tables.EI_Table(1, 1, 1) = 2500.0;
            Section_EI_Tables.Moment_Table(1, 1, 1) = 0.0;
            Place_Printed_Curve(c.depth);
            const Pile_Nodes_Record before = Pile_Nodes;
            const Node_Plastic_Hinges_Record hinges_before = Node_Plastic_Hinges;
            Captured_Output output;
            Run_Model(c.model, c.layer);
            ASSERT_FALSE(Run_Has_Error()) << c.what;
            for (const auto& [name, field] : fields)
                for (int i = -2; i <= Max_Node_Index; ++i)
                    ASSERT_EQ((Pile_Nodes.*field)(i), (before.*field)(i)) << c.what << " " << name << "(" << i << ")";
            for (int i = 1; i <= Max_Node_Index; ++i)
                ASSERT_EQ(Node_Plastic_Hinges.Node_Hinge_Flag(i), hinges_before.Node_Hinge_Flag(i)) << c.what << i;
            EXPECT_EQ(Node_Plastic_Hinges.Any_Plastic_Hinge, hinges_before.Any_Plastic_Hinge) << c.what;
        }
    }
}

}  // namespace
