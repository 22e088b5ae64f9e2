#include "echo/rock_layer_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo/soil_layers_echo.h"
#include "echo_test_support.h"
#include "soil_layer_fixture.h"
#include "support/test_support.h"

namespace {

using echo_test::Value_Line;
using test_support::Captured_Output;
using test_support::Contains;

using RockLayerEcho = Soil_Layer_Fixture;

TEST(RockTypes, TableOfCodes) {
    struct Case {
        int code;
        const char* rock_class;
        const char* name;
        int mi;
    };
    const Case cases[] = {
        {1, "sedimentary", "anhydrite", 12},
        {4, "sedimentary", "claystones", 4},
        {15, "sedimentary", "sparitic limestones", 10},
        {16, "metamorphic", "amphibolites", 26},
        {21, "metamorphic", "migmatite", 29},
        {25, "metamorphic", "slates", 7},
        {26, "igneous", "agglomerate", 19},
        {35, "igneous", "granite", 32},
        {39, "igneous", "perioditite", 25},
        {42, "igneous", "tuff", 13},
        {43, "unclassified", "", 4},
        {57, "unclassified", "", 18},
        {71, "unclassified", "", 32},
    };
    for (const Case& c : cases) {
        Rock_Type type;
        ASSERT_TRUE(Find_Rock_Type(c.code, type)) << c.code;
        EXPECT_EQ(type.rock_class, c.rock_class) << c.code;
        EXPECT_EQ(type.name, c.name) << c.code;
        EXPECT_EQ(type.mi, c.mi) << c.code;
    }
    for (int code : {-1, 0, 72, 1000}) {
        Rock_Type type;
        EXPECT_FALSE(Find_Rock_Type(code, type)) << code;
    }
}

// The rock type line of a massive-rock layer and the Hoek-Brown index it leaves at both profile points.
TEST_F(RockLayerEcho, RockTypeLineSetsHoekBrownIndex) {
    struct Case {
        int code;
        std::string line;
        double mi;
    };
    const Case cases[] = {
        {1, "   The rock type is (sedimentary) anhydrite, Hoek-Brown Material Constant mi = 12", 12.0},
        {13, "   The rock type is (sedimentary) crystalline limestones, Hoek-Brown Material Constant mi = 12", 12.0},
        {17, "   The rock type is (metamorphic) gneiss, Hoek-Brown Material Constant mi = 28", 28.0},
        {35, "   The rock type is (igneous) granite, Hoek-Brown Material Constant mi = 32", 32.0},
        {39, "   The rock type is (igneous) perioditite, Hoek-Brown Material Constant mi = 25", 25.0},
        {43, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 4", 4.0},
        {71, "   The rock type is (unclassified) User-defined Hoek-Brown Material Constant mi = 32", 32.0},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Add_Layer(Soft_Clay_Code, 0.0, 5.0);
        const int layer = Add_Layer(Massive_Rock_Code, 5.0, 30.0, 140.0, 140.0);
        Set(Soil_Property_Profile.Rock_Type_Code, layer, c.code, c.code);
        Set(Soil_Property_Profile.Hoek_Brown_mi, layer, 99.0, 99.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), layer);
        ASSERT_GE(block.size(), 3u);
        EXPECT_EQ(block[block.size() - 3], c.line);
        EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi(3), c.mi) << c.code;
        EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi(4), c.mi) << c.code;
        EXPECT_EQ(Run_Control.Error_Number, 0);
    }
}

TEST_F(RockLayerEcho, RockTypeCodeOutsideTheTableIsAnInputError) {
    for (int code : {0, -3, 72}) {
        Soil_Layers.i_Number_of_Layers = 0;
        Run_Control.Error_Number = 0;
        const int first = Add_Layer(Massive_Rock_Code, 0.0, 10.0, 140.0, 140.0);
        const int second = Add_Layer(Massive_Rock_Code, 10.0, 30.0, 140.0, 140.0);
        Set(Soil_Property_Profile.Rock_Type_Code, first, 35, 35);
        Set(Soil_Property_Profile.Rock_Type_Code, second, code, code);
        Set(Soil_Property_Profile.Hoek_Brown_mi, second, 17.0, 17.0);  // left by an earlier call
        Captured_Output output;
        Echo_Soil_Layers();
        const std::string report = output.Report();
        EXPECT_EQ(Run_Control.Error_Number, 126) << code;
        EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi(1), 32.0);
        // Neither the earlier call's value nor the layer above's: no index at all.
        EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi(3), 0.0) << code;
        EXPECT_EQ(Soil_Property_Profile.Hoek_Brown_mi(4), 0.0) << code;
        const std::string block =
            "\n**** Input Data Error No. 26 ****\n\n"
            "Problem:  The rock type code of massive rock layer 2 is " +
            std::to_string(code) +
            ".\n"
            "          Codes 1 to 42 name a rock type and codes 43 to 71 give user-defined \n"
            "          values of the Hoek-Brown material constant mi = 4 to 32.\n\n"
            "Solution: Enter a rock type code from 1 to 71 for this layer.\n\n";
        EXPECT_TRUE(Contains(report, block)) << code;
        EXPECT_EQ(output.Messages(), block) << code;
        EXPECT_EQ(test_support::Count_Occurrences(report, "The rock type is"), 1) << code;
        EXPECT_TRUE(Contains(report, " (Depth of the lowest soil layer extends"));
    }
}

TEST_F(RockLayerEcho, MassiveRockBlockInFull) {
    struct Case {
        double rock_mass_top, rock_mass_bottom;
        std::string option_1, option_2;
    };
    const Case cases[] = {
        {0.0, 2000.0, "   Option 1 will be used to compute values of rock mass modulus for the p-y curve ",
         "            in massive rock."},
        {1500.0, 0.0, "   Option 2 will use the input value of rock mass modulus to compute the p-y curve ",
         "            in massive rock."},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        const int layer = Add_Layer(Massive_Rock_Code, 0.0, 20.0, 140.0, 145.0);
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        Set(p.Intact_Strength, layer, 7000.0, 7500.0);
        Set(p.Poissons_Ratio, layer, 0.25, 0.3);
        Set(p.Intact_Rock_Modulus, layer, 2.0e6, 2.5e6);
        Set(p.GSI, layer, 45.0, 45.0);
        Set(p.Rock_Mass_Modulus, layer, c.rock_mass_top, c.rock_mass_bottom);
        Set(p.Rock_Type_Code, layer, 28, 28);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> expected = {
            "Layer 1 is massive rock, p-y criteria by Liang et al., 2009",
            "",
            Value_Line("   Distance from top of pile to top of layer", 0.0, " ft"),
            Value_Line("   Distance from top of pile to bottom of layer", 20.0, " ft"),
            Value_Line("   Effective unit weight at top of layer", 140.0, " pcf"),
            Value_Line("   Effective unit weight at bottom of layer", 145.0, " pcf"),
            Value_Line("   Uniaxial compressive strength at top of layer", 7000.0, " psi"),
            Value_Line("   Uniaxial compressive strength at bottom of layer", 7500.0, " psi"),
            Value_Line("   Poisson's ratio at top of layer", 0.25, ""),
            Value_Line("   Poisson's ratio at bottom of layer", 0.3, ""),
            Value_Line("   Option 1: Intact rock modulus at top of layer", 2.0e6, " psi"),
            Value_Line("             Intact rock modulus at bottom of layer", 2.5e6, " psi"),
            Value_Line("   Option 1: Geologic Strength Index for layer", 45.0, ""),
            Value_Line("   Option 2: Rock mass modulus at top of layer", c.rock_mass_top, " psi"),
            Value_Line("             Rock mass modulus at bottom of layer", c.rock_mass_bottom, " psi"),
            c.option_1,
            c.option_2,
            "   The rock type is (igneous) basalt, Hoek-Brown Material Constant mi = 25",
            "",
            "",
        };
        EXPECT_EQ(Layer_Block(output.Report_Lines(), 1), expected) << c.rock_mass_top;
    }
}

TEST_F(RockLayerEcho, PiedmontFieldTestLines) {
    struct Case {
        int test_type;
        std::vector<std::string> lines;  // after the unit-weight lines
    };
    const Case cases[] = {
        {1,
         {"   The type of field test is the Standard Penetration Test (SPT)",
          Value_Line("   SPT N60 at top of layer", 11.0, " blows/ft"),
          Value_Line("   SPT N60 at bottom of layer", 12.0, " blows/ft")}},
        {2,
         {"   The type of field test is the Cone Penetration Test (CPT)",
          Value_Line("   Cone tip resistance at top of layer", 21.0, " psi"),
          Value_Line("   Cone tip resistance at bottom of layer", 22.0, " psi")}},
        {3,
         {"   The type of field test is the Dilatometer Test (DMT)",
          Value_Line("   Dilatometer modulus at top of layer", 31.0, " psi"),
          Value_Line("   Dilatometer modulus at bottom of layer", 32.0, " psi")}},
        {4,
         {"   The type of field test is the Pressuremeter Test (DMT)",
          Value_Line("   Pressuremeter modulus at top of layer", 41.0, " psi"),
          Value_Line("   Pressuremeter modulus at bottom of layer", 42.0, " psi")}},
        {5, {}},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        const int layer = Add_Layer(Piedmont_Code, 0.0, 20.0);
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        Set(p.Field_Test_Type, layer, c.test_type, c.test_type);
        Set(p.SPT_Blowcount, layer, 11.0, 12.0);
        Set(p.Cone_Tip_Resistance, layer, 21.0, 22.0);
        Set(p.Dilatometer_Modulus, layer, 31.0, 32.0);
        Set(p.Pressuremeter_Modulus, layer, 41.0, 42.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        std::vector<std::string> expected(block.begin(), block.begin() + 6);  // title, blank, depths, unit weights
        expected.insert(expected.end(), c.lines.begin(), c.lines.end());
        expected.insert(expected.end(), {"", ""});
        EXPECT_EQ(block, expected) << c.test_type;
    }
}

TEST_F(RockLayerEcho, UserPyCurveTables) {
    struct Case {
        int32_t units;
        std::string unit_line;
        std::string depth_unit;
    };
    for (const Case& c : {Case{1, " No.              inches                lb/inch  ", "ft"},
                          Case{2, " No.              meters                  kN/m   ", "m"}}) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        Add_Layer(Soft_Clay_Code, 0.0, 5.0, 15.0, 15.0);
        const int layer = Add_Layer(User_Py_Code, 5.0, 12.5, 15.0, 15.0);
        User_Py_Curves.User_Py_Depth(3) = 5.0;
        User_Py_Curves.User_Py_Depth(4) = 12.5;
        User_Py_Curves.User_Py_Count(3) = 3;
        User_Py_Curves.User_Py_Count(4) = 0;
        const double y[] = {0.0, 0.5, 2.0}, p[] = {0.0, 150.0, 400.0};
        for (int j = 1; j <= 3; ++j) {
            User_Py_Curves.User_Py_Y(j, 3) = y[j - 1];
            User_Py_Curves.User_Py_P(j, 3) = p[j - 1];
        }
        User_Py_Curves.User_Py_Y(1, 4) = 9.0;  // beyond the bottom curve's count: not shown
        Captured_Output output;
        Echo_Soil_Layers();
        auto row = [](int j, double y_value, double p_value) {
            return Format_Integer(j, 3) + std::string(12, ' ') + Real_Field_Text(y_value, 12, Decimal_Mark::Point) +
                   std::string(10, ' ') + Real_Field_Text(p_value, 12, Decimal_Mark::Point);
        };
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), layer);
        const std::vector<std::string> expected_tail = {
            "",
            "",
            "",
            "User-specified p-y curve at top of layer 2 at depth = 5.0000 " + c.depth_unit,
            "",
            "Point                y                     p     ",
            c.unit_line,
            "-----          ------------          ------------",
            row(1, 0.0, 0.0),
            row(2, 0.5, 150.0),
            row(3, 2.0, 400.0),
            "",
            "User-specified p-y curve at bottom of layer 2 at depth = 12.5000 " + c.depth_unit,
            "",
            "Point                y                     p     ",
            c.unit_line,
            "-----          ------------          ------------",
            "",
            "",
        };
        ASSERT_EQ(block.size(), 6 + expected_tail.size());
        EXPECT_EQ(block[0], "Layer 2 is modelled using user-specified p-y curves");
        EXPECT_EQ(std::vector<std::string>(block.begin() + 6, block.end()), expected_tail);
    }
}

}  // namespace
