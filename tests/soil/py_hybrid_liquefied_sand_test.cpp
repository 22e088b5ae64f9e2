// Hybrid liquefied sand p-y curves: the lower envelope of the dilative and residual-strength curves at
// hand-computed points, the blowcount correlations and the arrangements of the two curves.

#include <gtest/gtest.h>

#include <cmath>

#include "pile/depth_memo.h"
#include "soil/py_hybrid_liquefied_sand.h"
#include "soil/py_models.h"
#include "soil/soil_fixture.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

// b = 0.6 m, Sr = 10 kPa, eps50 = 0.02 at 2 m below the ground in layer 1 with gamma = 9 kN/m^3.
Hybrid_Curve Hand_Computed_Curve() {
    const double pu_res = Residual_Ultimate_Resistance(10.0, 9.0, 2.0, 0.6);
    return Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 2.0), pu_res, 0.6, 0.02);
}

TEST(HybridLiquefiedSandCurve, DiameterFactorIsContinuousAt0_3Metres) {
    EXPECT_DOUBLE_EQ(Hybrid_Diameter_Factor(0.3), 1.0128636155181834);
    EXPECT_NEAR(Hybrid_Diameter_Factor(0.3 - 1e-12), 1.0128636155181834, 1e-10);
    EXPECT_DOUBLE_EQ(Hybrid_Diameter_Factor(0.15), 1.0128636155181834 / 2.0);
}

TEST(HybridLiquefiedSandCurve, ResidualStrengthAndEps50FromTheBlowcount) {
    struct Case {
        double n160, sr_psf;
    };
    // Below 5 blows no residual strength; the cubic gives 87.928907 psf at 5 and meets the constant at 16.
    for (const Case& c : {Case{4.9, 0.0}, Case{5.0, 87.928907}, Case{10.0, 247.806937}, Case{16.0, 742.485337},
                          Case{30.0, 742.485337}})
        EXPECT_NEAR(Blowcount_Residual_Strength_Psf(c.n160), c.sr_psf, 1e-5) << c.n160;
    EXPECT_NEAR(Eps50_From_Blowcount(10.0), 0.0155647, 1e-7);
    EXPECT_DOUBLE_EQ(Eps50_From_Blowcount(0.0), 0.05);
    EXPECT_DOUBLE_EQ(Eps50_From_Blowcount(100.0), 0.0005);
}

TEST(HybridLiquefiedSandCurve, ResidualResistanceIsTheSoftClayLawOfTheResidualStrength) {
    // (3 + 9 * 2 / 10 + 0.5 * 2 / 0.6) * 10 * 0.6 = 38.8 kN/m, below 9 Sr b = 54; deep down 9 Sr b governs.
    EXPECT_NEAR(Residual_Ultimate_Resistance(10.0, 9.0, 2.0, 0.6), 38.8, 1e-12);
    EXPECT_NEAR(Residual_Ultimate_Resistance(10.0, 9.0, 20.0, 0.6), 54.0, 1e-12);
    EXPECT_EQ(Residual_Ultimate_Resistance(0.0, 9.0, 2.0, 0.6), 0.0);
}

TEST(HybridLiquefiedSandCurve, CurveAtTheHandComputedPoints) {
    const Hybrid_Curve curve = Hand_Computed_Curve();
    EXPECT_NEAR(curve.pu_res, 38.8, 1e-12);
    EXPECT_NEAR(curve.y50, 0.03, 1e-15);
    EXPECT_NEAR(curve.yu_res, 0.24, 1e-15);
    EXPECT_NEAR(curve.y_int, 0.0992513, 1e-7);
    EXPECT_NEAR(curve.p_int, 28.9072, 1e-4);
    // The intersection lies on both curves.
    EXPECT_NEAR(Residual_Resistance(curve, curve.y_int), curve.p_int, 1e-9);
    struct Point {
        double y, p;
    };
    for (const Point& point :
         {Point{0.0, 0.0}, Point{0.05, 8.3201}, Point{0.1, 28.9798}, Point{0.2, 36.5122}, Point{0.3, 38.8}})
        EXPECT_NEAR(Hybrid_Resistance(curve, point.y), point.p, 1e-4) << point.y;
}

TEST(HybridLiquefiedSandCurve, NoResidualStrengthGivesNoResistance) {
    const Hybrid_Curve curve = Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 2.0), 0.0,
                                                 0.6, Eps50_From_Blowcount(4.9));
    for (double y : {0.0, 0.01, 0.1, 1.0}) EXPECT_EQ(Hybrid_Resistance(curve, y), 0.0) << y;
    // The printed curve still starts at 0 and rises through the table.
    const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
    EXPECT_EQ(layout.deflections[0], 0.0);
    for (std::size_t i = 1; i < layout.deflections.size(); ++i)
        EXPECT_GE(layout.deflections[i], layout.deflections[i - 1]) << i;
}

TEST(HybridLiquefiedSandCurve, ArrangementsOfTheTwoCurves) {
    struct Case {
        double z, pu_res, eps50;
        Hybrid_Arrangement arrangement;
        int intersections;
    };
    const Case cases[] = {
        {0.0, 38.8, 0.02, Hybrid_Arrangement::Dilative_Below, 0},
        {2.0, 38.8, 0.02, Hybrid_Arrangement::Residual_Above, 1},
        {0.0, 20.0, 0.0005, Hybrid_Arrangement::Meets_Plateau, 1},
        {1.0, 38.8, 0.02, Hybrid_Arrangement::Cross_Twice, 2},
        {0.0, 38.8, 0.005, Hybrid_Arrangement::Dilative_Below_Quiet, 0},
        // The residual plateau comes first and lies below the dilative limit: no arrangement of its own.
        {0.0, 1.0, 0.005, Hybrid_Arrangement::Dilative_Below_Quiet, 0},
    };
    for (const Case& c : cases) {
        const Hybrid_Curve curve =
            Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), c.z), c.pu_res, 0.6, c.eps50);
        const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
        const int number = static_cast<int>(c.arrangement);
        EXPECT_EQ(layout.arrangement, c.arrangement) << number;
        EXPECT_EQ(layout.intersections, c.intersections) << number;
        const Py_Point_Values& T = layout.deflections;
        EXPECT_EQ(T[0], 0.0) << number;
        for (std::size_t i = 1; i < T.size(); ++i) EXPECT_GT(T[i], T[i - 1]) << number << " point " << i + 1;
        switch (c.arrangement) {
        case Hybrid_Arrangement::Dilative_Below:
        case Hybrid_Arrangement::Dilative_Below_Quiet:
            EXPECT_DOUBLE_EQ(T[15], curve.yu_dil) << number;
            EXPECT_DOUBLE_EQ(T[16], 1.5 * curve.yu_dil) << number;
            // The dilative curve is the whole curve up to its limit.
            if (c.arrangement == Hybrid_Arrangement::Dilative_Below) {
                EXPECT_DOUBLE_EQ(Hybrid_Resistance(curve, T[8]), Dilative_Resistance(curve, T[8]));
            }
            break;
        case Hybrid_Arrangement::Residual_Above:
            // nf = trunc(17 * 28.9072 / 38.8) - 1 = 11: the intersection is point 11, then 4 points to yu_res.
            EXPECT_DOUBLE_EQ(T[10], curve.y_int);
            EXPECT_NEAR(T[14], curve.y_int + 0.8 * (curve.yu_res - curve.y_int), 1e-15);
            EXPECT_DOUBLE_EQ(T[15], curve.yu_res);
            EXPECT_DOUBLE_EQ(T[16], 1.5 * curve.yu_res);
            break;
        case Hybrid_Arrangement::Meets_Plateau:
            EXPECT_NEAR(Dilative_Resistance(curve, layout.y1), c.pu_res, 1e-9);
            EXPECT_DOUBLE_EQ(layout.p1, c.pu_res);
            EXPECT_DOUBLE_EQ(T[15], layout.y1);
            break;
        case Hybrid_Arrangement::Cross_Twice:
            EXPECT_NEAR(Dilative_Resistance(curve, layout.y1), Residual_Resistance(curve, layout.y1), 1e-9);
            EXPECT_NEAR(Residual_Resistance(curve, layout.y2), curve.pu_dil, 1e-9);
            EXPECT_DOUBLE_EQ(layout.p2, curve.pu_dil);
            EXPECT_DOUBLE_EQ(T[8], curve.y_int);
            EXPECT_DOUBLE_EQ(T[15], layout.y2);
            EXPECT_DOUBLE_EQ(T[16], 1.5 * layout.y2);
            break;
        }
    }
}

TEST(HybridLiquefiedSandCurve, PrintedPointsToTheIntersectionStayWithinTheTable) {
    // Intersections so low on the residual curve that the share 17 p_int / pu_res - 1 of the points to the
    // intersection would be 0 and 1: the table still starts at 0, shows the intersection and rises.
    struct Case {
        double pu_res, eps50;
    };
    for (const Case& c : {Case{0.0001, 0.05}, Case{0.001, 0.05}}) {
        const Hybrid_Curve curve =
            Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 0.0), c.pu_res, 0.6, c.eps50);
        const Hybrid_Layout layout = Arrange_Hybrid_Curve(curve);
        ASSERT_EQ(layout.arrangement, Hybrid_Arrangement::Residual_Above) << c.pu_res;
        const Py_Point_Values& T = layout.deflections;
        EXPECT_EQ(T[0], 0.0);
        bool shows_intersection = false;
        for (double y : T) shows_intersection = shows_intersection || y == curve.y_int;
        EXPECT_TRUE(shows_intersection) << c.pu_res;
        for (std::size_t i = 1; i < T.size(); ++i) EXPECT_GE(T[i], T[i - 1]) << c.pu_res << " point " << i + 1;
    }
}

// A pile 0.6 m wide, 10 m long, in a hybrid liquefied sand layer of 9 kN/m^3 with Sr = 10 kPa and eps50 = 0.02
// over a second one (SI), nodes every metre.
class HybridModel : public Soil_Fixture {
protected:
    void SetUp() override {
        Use_Units(Units_Code_SI);
        Set_Pile(0.6, 10.0);
        Set_Layers({{Hybrid_Liquefied_Sand_Code, 0.0, 3.0}, {Hybrid_Liquefied_Sand_Code, 3.0, 10.0}});
        for (int a = 1; a <= 2; ++a) {
            Set_Unit_Weight(a, 9.0, 9.0);
            Set_Layer_Values(Soil_Property_Profile.Residual_Strength, a, 10.0, 10.0);
            Set_Layer_Values(Soil_Property_Profile.Epsilon_50, a, 0.02, 0.02);
            Set_Layer_Values(Soil_Property_Profile.SPT_Blowcount, a, 10.0, 10.0);
        }
        Place_Nodes(10);
    }
    // Prints the curves of layer 1 at the two depths, in one call.
    static void Print_Two_Curves(double first, double second) {
        for (int k : {1, 2}) {
            PY_Output_Depths.PY_Output_Depth(k) = k == 1 ? first : second;
            PY_Output_Depths.PY_Output_Depth_Vertical(k) = k == 1 ? first : second;
        }
        Py_Hybrid_Liquefied_Sand(1, Py_Mode::Print, Node_Range{1, 2});
    }
};

TEST_F(HybridModel, NodesTakeTheSecantOfTheLowerCurve) {
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(3) = 0.1;  // 2 m below the ground: on the residual curve
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    ASSERT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Pile_Nodes.Es(3), 28.9798 / 0.1, 1e-3);
    EXPECT_EQ(Pile_Nodes.Es(2), 0.0);
    Pile_Nodes.Y(3) = 0.05;  // on the dilative curve
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 8.3201 / 0.05, 1e-3);
    // Soil movement: the curve at the deflection relative to the soil, and the load term.
    Program_Options.Soil_Movement_All = true;
    Node_Soil_Movement.Y_Soil(3) = -0.05;
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 28.9798 / 0.1, 1e-3);
    EXPECT_NEAR(Pile_Nodes.W(3), -0.05 * Pile_Nodes.Es(3), 1e-12);
}

// Within a trial the later passes take each node's curve as the first built it, for every deflection; a node
// whose p-multiplier changed builds its curve anew.
TEST_F(HybridModel, KeptCurvesGiveWhatBuildingThemGives) {
    Use_Layer_Nodes(1);
    const Fixed_Depth_Values trial(Fixed_Depth_Values::Start::Fresh);
    for (int pass = 1; pass <= 2; ++pass) {
        Pile_Nodes.Y(3) = 0.1;
        Run_Model(Py_Hybrid_Liquefied_Sand, 1);
        ASSERT_FALSE(Run_Has_Error());
        EXPECT_NEAR(Pile_Nodes.Es(3), 28.9798 / 0.1, 1e-3) << pass;
        Pile_Nodes.Y(3) = 0.05;
        Run_Model(Py_Hybrid_Liquefied_Sand, 1);
        EXPECT_NEAR(Pile_Nodes.Es(3), 8.3201 / 0.05, 1e-3) << pass;
    }
    Program_Options.UsePYModifiers = true;
    PY_Modifier_Table.Num_PY_Modifiers = 2;
    for (int k : {1, 2}) {
        PY_Modifier_Table.PY_Modifier_Depth(k) = k == 1 ? 0.0 : 10.0;
        PY_Modifier_Table.P_Multiplier(k) = 0.5;
        PY_Modifier_Table.Y_Multiplier(k) = 1.0;
    }
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 0.5 * 8.3201 / 0.05, 1e-3);
}

TEST_F(HybridModel, UsCustomaryNodesGiveTheSameCurveInPoundsAndInches) {
    Use_Units(Units_Code_USCS);
    const double inch = 0.0254;
    Set_Pile(0.6 / inch, 10.0 / inch);
    Set_Layers({{Hybrid_Liquefied_Sand_Code, 0.0, 3.0 / inch}, {Hybrid_Liquefied_Sand_Code, 3.0 / inch, 10.0 / inch}});
    Set_Unit_Weight(1, 9.0 / 271.4471312, 9.0 / 271.4471312);
    const double sr_psi = 10.0 * 20.8854351212083 / 144.0;
    Set_Layer_Values(Soil_Property_Profile.Residual_Strength, 1, sr_psi, sr_psi);
    Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.02, 0.02);
    Place_Nodes(10);
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(3) = 0.1 / inch;
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(3), 28.9798 * 5.710146660845636 / (0.1 / inch), 1e-3);
}

TEST_F(HybridModel, ResidualResistanceTakesTheDepthBelowTheGroundSurface) {
    // The pile head 1 m above the ground: the node 3 m below the head lies 2 m below the ground, where the
    // residual plateau is 38.8 kN/m (49.2 kN/m at 3 m).
    Set_Layers({{Hybrid_Liquefied_Sand_Code, 1.0, 4.0}, {Hybrid_Liquefied_Sand_Code, 4.0, 10.0}});
    for (int a = 1; a <= 2; ++a) {
        Set_Unit_Weight(a, 9.0, 9.0);
        Set_Layer_Values(Soil_Property_Profile.Residual_Strength, a, 10.0, 10.0);
        Set_Layer_Values(Soil_Property_Profile.Epsilon_50, a, 0.02, 0.02);
    }
    Place_Nodes(10);
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(4) = 0.3;
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_NEAR(Pile_Nodes.Es(4), 38.8 / 0.3, 1e-9);
}

TEST_F(HybridModel, ResidualStrengthAndEps50FromTheBlowcountWhenNotGiven) {
    Set_Layer_Values(Soil_Property_Profile.Residual_Strength, 1, 0.0, 0.0);
    Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, 0.0, 0.0);
    Use_Layer_Nodes(1);
    Pile_Nodes.Y(3) = 0.3;
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    // Sr = 247.806937 psf in kPa; beyond 8 y50 = 8 * 2.5 * 0.6 * 0.0155647 m the plateau holds.
    const double sr = 247.806937 / 20.8854351212083;
    EXPECT_NEAR(Pile_Nodes.Es(3), Residual_Ultimate_Resistance(sr, 9.0, 2.0, 0.6) / 0.3, 1e-6);
    Pile_Nodes.Y(3) = 0.05;
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    const Hybrid_Curve curve = Make_Hybrid_Curve(Make_Liquefied_Sand_Curve(Hybrid_Diameter_Factor(0.6), 2.0),
                                                 Residual_Ultimate_Resistance(sr, 9.0, 2.0, 0.6), 0.6, 0.0155647);
    EXPECT_NEAR(Pile_Nodes.Es(3), Hybrid_Resistance(curve, 0.05) / 0.05, 1e-3);
    // Below 5 blows there is no residual strength, so no resistance.
    Set_Layer_Values(Soil_Property_Profile.SPT_Blowcount, 1, 4.9, 4.9);
    Run_Model(Py_Hybrid_Liquefied_Sand, 1);
    EXPECT_EQ(Pile_Nodes.Es(3), 0.0);
}

TEST_F(HybridModel, PrintedCurveShowsTheIntersectionAndOneNoteAfterTheLastCurve) {
    Captured_Output output;
    Print_Two_Curves(2.0, 2.5);
    ASSERT_FALSE(Run_Has_Error());
    const std::string text = output.Report();
    auto line = [](const std::string& label, const std::string& value) {
        return label + std::string(55 - label.size(), ' ') + "= " + value + "\n";
    };
    EXPECT_TRUE(Contains(text, "\n\np-y Curve Computed Using the Hybrid Model for Liquefied Sand\n" +
                                   std::string(60, '-') + "\n\nDepth of top of Layer 1"));
    EXPECT_TRUE(Contains(text, line("Input value for Epsilon_50", "      0.0200 ")));
    EXPECT_TRUE(Contains(text, line("A Coefficient", "    0.000231 ")));
    EXPECT_TRUE(Contains(text, line("Pu on Residual Curve", "      38.800 kN/m")));
    EXPECT_TRUE(Contains(text, line("Number of intersection points between curves", "           1")));
    EXPECT_TRUE(Contains(text, line("Intersection point y_i", "     0.09925 m")));
    EXPECT_TRUE(Contains(text, line("Intersection point p_i", "      28.907 kN/m")));
    EXPECT_FALSE(Contains(text, "SPT blowcount"));
    const std::string note = "NOTE: The lower section of the p-y curve is defined by dilative curve for \n"
                             "liquefied sand and the upper section is defined by residual stress curve.\n"
                             "The intersection point of the two curves is detailed above.\n";
    ASSERT_TRUE(Contains(text, note));
    EXPECT_EQ(text.find("NOTE:"), text.rfind("NOTE:"));
    EXPECT_GT(text.find("NOTE:"), text.rfind("Intersection point y_i"));
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 36u);
    EXPECT_EQ(plot[0].substr(119), "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on "
                                   "p-y curve no. 1");
    EXPECT_EQ(plot[18].substr(119), "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on "
                                    "p-y curve no. 2");
    // Point 11 is the intersection, point 16 the end of the residual curve at 0.24 m.
    EXPECT_NEAR(std::stod(plot[11].substr(0, 15)), 0.0992513, 1e-7);
    EXPECT_NEAR(std::stod(plot[11].substr(15, 15)), 28.9072, 1e-4);
    EXPECT_EQ(plot[16].substr(0, 30), "  2.4000000E-01  3.8800000E+01");
    EXPECT_EQ(plot[17].substr(119), "Line 8(17): y(m), p(kN/m), hybrid model for liquefied sand");
}

TEST_F(HybridModel, PrintedCurvesOfEveryArrangement) {
    struct Case {
        double depth, residual_strength, eps50;
        const char* intersections;
        const char* note;  // its first words, or none
    };
    // The cases of the pure functions' arrangements: at the ground surface pu_res = 3 Sr b = 1.8 Sr.
    const Case cases[] = {
        {0.0, 38.8 / 1.8, 0.02, "           0", "NOTE: The dilative curve defines the whole"},
        {2.0, 10.0, 0.02, "           1", "NOTE: The lower section"},
        {0.0, 20.0 / 1.8, 0.0005, "           1", "NOTE: The dilative curve for liquefied sand intercepts"},
        {0.0, 38.8 / 1.8, 0.05, "           2", "NOTE: The dilative and residual stress curves"},
        {0.0, 38.8 / 1.8, 0.005, "           0", nullptr},
    };
    for (const Case& c : cases) {
        Set_Layer_Values(Soil_Property_Profile.Residual_Strength, 1, c.residual_strength, c.residual_strength);
        Set_Layer_Values(Soil_Property_Profile.Epsilon_50, 1, c.eps50, c.eps50);
        Place_Printed_Curve(c.depth);
        Captured_Output output;
        Run_Model(Py_Hybrid_Liquefied_Sand, 1);
        const std::string text = output.Report();
        EXPECT_TRUE(Contains(text, "Number of intersection points between curves           = " +
                                       std::string(c.intersections) + "\n"))
            << c.depth << " " << c.residual_strength;
        // At the ground surface A = 3e-7, shown in scientific form.
        if (c.depth == 0.0) {
            EXPECT_TRUE(Contains(text, "A Coefficient" + std::string(42, ' ') + "=  3.00000E-07 \n"));
        }
        if (c.note) {
            EXPECT_TRUE(Contains(text, c.note)) << c.note;
        } else {
            EXPECT_FALSE(Contains(text, "NOTE:"));
        }
        const std::vector<std::string> plot = output.Plot_Lines();
        ASSERT_EQ(plot.size(), 18u);
        EXPECT_EQ(plot[1].substr(0, 15), "  0.0000000E+00");
    }
}

}  // namespace
