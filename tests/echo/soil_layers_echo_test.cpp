#include "echo/soil_layers_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "echo_test_support.h"
#include "output/number_format.h"
#include "soil_layer_fixture.h"
#include "support/test_support.h"

namespace {

using echo_test::Value_Labels;
using echo_test::Value_Line;
using test_support::Captured_Output;
using test_support::Contains;

using SoilLayersEcho = Soil_Layer_Fixture;

const std::vector<std::string> Dep = {"   Distance from top of pile to top of layer",
                                      "   Distance from top of pile to bottom of layer"};
const std::vector<std::string> Gam = {"   Effective unit weight at top of layer",
                                      "   Effective unit weight at bottom of layer"};
const std::vector<std::string> Coh = {"   Undrained cohesion at top of layer",
                                      "   Undrained cohesion at bottom of layer"};
const std::vector<std::string> Eps = {"   Epsilon-50 at top of layer", "   Epsilon-50 at bottom of layer"};
const std::vector<std::string> Jf = {"   p-y J factor at top of layer", "   p-y J factor at bottom of layer"};
const std::vector<std::string> Ksub = {"   Subgrade k at top of layer", "   Subgrade k at bottom of layer"};
const std::vector<std::string> Phi = {"   Friction angle at top of layer", "   Friction angle at bottom of layer"};
const std::vector<std::string> Res = {"   Residual Strength at top of layer",
                                      "   Residual Strength at bottom of layer"};
const std::vector<std::string> Spt = {"   SPT (N1)60-cs at top of layer", "   SPT (N1)60-cs at bottom of layer"};
const std::vector<std::string> Qu = {"   Uniaxial compressive strength at top of layer",
                                     "   Uniaxial compressive strength at bottom of layer"};
const std::vector<std::string> Mod = {"   Initial modulus of rock at top of layer",
                                      "   Initial modulus of rock at bottom of layer"};
const std::vector<std::string> Rqd = {"   RQD of rock at top of layer", "   RQD of rock at bottom of layer"};
const std::vector<std::string> Krm = {"   k rm of rock at top of layer", "   k rm of rock at bottom of layer"};
const std::vector<std::string> Cone = {"   Cone tip resistance at top of layer",
                                       "   Cone tip resistance at bottom of layer"};
const std::vector<std::string> Esg = {"   Elastic subgrade at top of layer", "   Elastic subgrade at bottom of layer"};
const std::vector<std::string> Pois = {"   Poisson's ratio at top of layer", "   Poisson's ratio at bottom of layer"};
const std::vector<std::string> Irm = {"   Option 1: Intact rock modulus at top of layer",
                                      "             Intact rock modulus at bottom of layer"};
const std::vector<std::string> Gsi = {"   Option 1: Geologic Strength Index for layer"};
const std::vector<std::string> Rmm = {"   Option 2: Rock mass modulus at top of layer",
                                      "             Rock mass modulus at bottom of layer"};

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const std::vector<std::string>& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const std::string E50_Note = "   NOTE: Default values for Epsilon-50 will be computed for this layer.";
const std::string K_Note = "   NOTE: Default values for subgrade k will be computed for this layer.";

TEST_F(SoilLayersEcho, OneSoftClayLayerInFull) {
    const int layer = Add_Layer(Soft_Clay_Code, 0.0, 35.0, 50.0, 55.0);
    Set(Soil_Property_Profile.Undrained_Cohesion, layer, 500.0, 800.0);
    Captured_Output output;
    Echo_Soil_Layers();
    const std::vector<std::string> expected = {
        std::string(80, '-'),
        std::string(23, ' ') + "Soil and Rock Layering Information",
        std::string(80, '-'),
        "",
        "The soil profile is modelled using 1 layers",
        "",
        "Layer 1 is soft clay, p-y criteria by Matlock, 1970",
        "",
        "   Distance from top of pile to top of layer" + std::string(11, ' ') + "=       0.0000 ft",
        Value_Line(Dep[1], 35.0, " ft"),
        Value_Line(Gam[0], 50.0, " pcf"),
        Value_Line(Gam[1], 55.0, " pcf"),
        Value_Line(Coh[0], 500.0, " psf"),
        Value_Line(Coh[1], 800.0, " psf"),
        Value_Line(Eps[0], 0.0, " "),
        Value_Line(Eps[1], 0.0, " "),
        "",
        E50_Note,
        "",
        "",
        " (Depth of the lowest soil layer extends 5.000 ft below the pile tip)",
        "",
        "",
    };
    EXPECT_EQ(output.Report_Lines(), expected);
    EXPECT_EQ(output.Messages(), "");
    EXPECT_EQ(Run_Control.Error_Number, 0);
}

TEST_F(SoilLayersEcho, LayersAreMadeContiguous) {
    Add_Layer(Soft_Clay_Code, 0.0, 10.0);
    Add_Layer(Reese_Sand_Code, 12.0, 25.0);  // a gap left by the input is closed
    Add_Layer(Reese_Sand_Code, 25.0, 40.0);
    Captured_Output output;
    Echo_Soil_Layers();
    EXPECT_EQ(Soil_Layers.XLayerTop(2), 10.0);
    EXPECT_EQ(Soil_Layers.XLayerTop(3), 25.0);
    EXPECT_EQ(Soil_Layers.XLayerTop(4), 40.0);
    EXPECT_EQ(Layer_Block(output.Report_Lines(), 2)[2], Value_Line(Dep[0], 10.0, " ft"));
}

// Every soil-model key writes its title and its property lines; "Frz Soil" and undefined codes write nothing.
TEST_F(SoilLayersEcho, BlockOfEachSoilModelKey) {
    struct Case {
        int code;
        std::string title;
        std::vector<std::string> labels;
    };
    const Case cases[] = {
        {1, " is soft clay, p-y criteria by Matlock, 1970", Join({Dep, Gam, Coh, Eps})},
        {2, " is soft clay with user-defined J, p-y criteria by Matlock, 1970", Join({Dep, Gam, Coh, Eps, Jf})},
        {3, " is stiff clay with water-induced erosion", Join({Dep, Gam, Coh, Eps, Ksub})},
        {4, " is stiff clay without free water", Join({Dep, Gam, Coh, Eps})},
        {5, " is stiff clay with user-defined k-value", Join({Dep, Gam, Coh, Eps, Ksub})},
        {6, " is sand, p-y criteria by Reese et al., 1974", Join({Dep, Gam, Phi, Ksub})},
        {7, " is sand, p-y criteria by API RP-2A, 1987", Join({Dep, Gam, Phi, Ksub})},
        {8, " is liquefiable sand, by Rollins et al., 2004", Join({Dep, Gam})},
        {9, " is hybrid liquefied sand, by Franke & Rollins, 2013", Join({Dep, Gam, Spt, Eps})},
        {10, " is weak rock, p-y criteria by Reese, 1997", Join({Dep, Gam, Qu, Mod, Rqd, Krm})},
        {11, " is strong rock (vuggy limestone)", Join({Dep, Gam, Qu})},
        {12, " is Piedmont residual soil", Join({Dep, Gam})},
        {13, " is massive rock, p-y criteria by Liang et al., 2009", Join({Dep, Gam, Qu, Pois, Irm, Gsi, Rmm})},
        {14, " is loess silt", Join({Dep, Gam, Cone})},
        {15, " is cemented silt with cohesion and friction", Join({Dep, Gam, Coh, Phi, Eps, Ksub})},
        {16, " is modelled using an elastic subgrade modulus", Join({Dep, Gam, Esg})},
        {17, " is modelled using user-specified p-y curves", Join({Dep, Gam})},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Add_Layer(c.code, 0.0, 10.0);
        Soil_Property_Profile.Rock_Type_Code(1) = 35;
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        ASSERT_GE(block.size(), 2u) << c.code;
        EXPECT_EQ(block[0], "Layer 1" + c.title) << c.code;
        EXPECT_EQ(block[1], "") << c.code;
        EXPECT_EQ(Value_Labels(block), c.labels) << c.code;
    }
    for (int code : {18, 19, 20}) {
        Soil_Layers.i_Number_of_Layers = 0;
        Add_Layer(code, 0.0, 10.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> lines = output.Report_Lines();
        ASSERT_GE(lines.size(), 7u);
        EXPECT_EQ(lines[5], "") << code;
        EXPECT_EQ(lines[6], " (Depth of the lowest soil layer extends -20.000 ft below the pile tip)") << code;
    }
}

// The units of the property lines: a unit label, a suffix, a bare blank or nothing.
TEST_F(SoilLayersEcho, PropertyLineUnits) {
    struct Case {
        int32_t units;
        int code;
        std::string expected;
    };
    const Case cases[] = {
        {1, Soft_Clay_Code, Value_Line(Coh[0], 500.0, " psf")},
        {2, Soft_Clay_Code, Value_Line(Coh[0], 500.0, " kPa")},
        {1, Soft_Clay_Code, Value_Line(Eps[1], 0.02, " ")},
        {1, Soft_Clay_J_Code, Value_Line(Jf[0], 0.5, " ")},
        {2, Reese_Sand_Code, Value_Line(Gam[0], 60.0, " kN/m3")},
        {1, Reese_Sand_Code, Value_Line(Phi[0], 32.0, " deg.")},
        {1, API_Sand_Code, Value_Line(Ksub[1], 90.0, " pci")},
        {2, API_Sand_Code, Value_Line(Ksub[1], 90.0, " kN/m3")},
        {1, Hybrid_Liquefied_Sand_Code, Value_Line(Spt[0], 12.0, " blows/ft")},
        {2, Hybrid_Liquefied_Sand_Code, Value_Line(Spt[1], 15.0, " blows/0.3 m")},
        {1, Weak_Rock_Code, Value_Line(Qu[0], 500.0, " psi")},
        {1, Weak_Rock_Code, Value_Line(Mod[1], 90.0, " psi")},
        {1, Weak_Rock_Code, Value_Line(Rqd[0], 40.0, " %")},
        {1, Weak_Rock_Code, Value_Line(Krm[0], 0.0005, "")},
        {1, Vuggy_Limestone_Code, Value_Line(Qu[1], 800.0, " psi")},
        {2, Vuggy_Limestone_Code, Value_Line(Qu[1], 800.0, " kPa")},
        {1, Massive_Rock_Code, Value_Line(Qu[0], 7000.0, " psi")},
        {1, Massive_Rock_Code, Value_Line(Pois[0], 0.25, "")},
        {1, Massive_Rock_Code, Value_Line(Gsi[0], 45.0, "")},
        {1, Massive_Rock_Code, Value_Line(Rmm[1], 1500.0, " psi")},
        {1, Loess_Code, Value_Line(Cone[0], 300.0, " psi")},
        {2, Elastic_Subgrade_Code, Value_Line(Esg[1], 900.0, " kN/m3")},
        {1, User_Py_Code, Value_Line(Dep[1], 10.0, " ft")},
        {2, User_Py_Code, Value_Line(Dep[1], 10.0, " m")},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        const int layer = Add_Layer(c.code, 0.0, 10.0);
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        Set(p.Undrained_Cohesion, layer, c.code == Vuggy_Limestone_Code ? 700.0 : 500.0,
            c.code == Vuggy_Limestone_Code ? 800.0 : 600.0);
        Set(p.Epsilon_50, layer, 0.01, 0.02);
        Set(p.J_Factor, layer, 0.5, 0.5);
        Set(p.Friction_Angle, layer, 32.0, 34.0);
        Soil_Layers.Layer_K_Top(layer) = 80.0;
        Soil_Layers.Layer_K_Bottom(layer) = 90.0;
        Set(p.SPT_Blowcount, layer, 12.0, 15.0);
        Set(p.RQD, layer, 40.0, 50.0);
        Set(p.k_rm, layer, 0.0005, 0.0004);
        Set(p.Intact_Strength, layer, 7000.0, 8000.0);
        Set(p.Poissons_Ratio, layer, 0.25, 0.3);
        Set(p.GSI, layer, 45.0, 45.0);
        Set(p.Rock_Mass_Modulus, layer, 1000.0, 1500.0);
        Set(p.Rock_Type_Code, layer, 35, 35);
        Set(p.Cone_Tip_Resistance, layer, 300.0, 350.0);
        Set(p.Elastic_Subgrade_Modulus, layer, 800.0, 900.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        EXPECT_NE(std::find(block.begin(), block.end(), c.expected), block.end()) << c.code << ": " << c.expected;
    }
}

// The notes on default epsilon-50 and k, each with the blank lines that its block gives it.
TEST_F(SoilLayersEcho, DefaultValueNotes) {
    struct Case {
        int code;
        double eps_top, eps_bottom, k_top, k_bottom;
        std::vector<std::string> tail;  // the block after its last property line
    };
    const Case cases[] = {
        {Soft_Clay_Code, 0.0, 0.01, 0.0, 0.0, {"", E50_Note, "", ""}},
        {Soft_Clay_Code, 0.01, 0.0, 0.0, 0.0, {"", ""}},
        {Soft_Clay_J_Code, 1e-11, 0.01, 0.0, 0.0, {"", E50_Note, "", ""}},
        {Stiff_Clay_Free_Water_Code, 0.0, 0.0, 0.0, 0.0, {"", E50_Note, "", K_Note, ""}},
        {Stiff_Clay_Free_Water_Code, 0.005, 0.0, 0.0, 0.0, {"", K_Note, ""}},
        {Stiff_Clay_No_Water_Code, 0.0, 0.0, 0.0, 0.0, {"", E50_Note, ""}},
        {Stiff_Clay_No_Water_K_Code, 0.0, 0.0, 0.0, 0.0, {"", E50_Note, K_Note, ""}},
        {Stiff_Clay_No_Water_K_Code, 0.005, 0.005, 0.0, 500.0, {"", ""}},
        {Reese_Sand_Code, 0.0, 0.0, 0.0, 0.0, {"", K_Note, ""}},
        {API_Sand_Code, 0.0, 0.0, 1e-11, -1e-10, {"", K_Note, ""}},
        {API_Sand_Code, 0.0, 0.0, 60.0, 60.0, {"", ""}},
        {Cemented_Silt_Code, 1e-11, 0.0, 0.0, 0.0, {"", E50_Note, K_Note, ""}},
        {Cemented_Silt_Code, -1e-10, 0.0, 100.0, 100.0, {"", E50_Note, ""}},
        {Cemented_Silt_Code, 2e-10, 0.0, 100.0, 100.0, {"", ""}},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        const int layer = Add_Layer(c.code, 0.0, 10.0);
        Set(Soil_Property_Profile.Epsilon_50, layer, c.eps_top, c.eps_bottom);
        Soil_Layers.Layer_K_Top(layer) = c.k_top;
        Soil_Layers.Layer_K_Bottom(layer) = c.k_bottom;
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        const std::size_t properties = Value_Labels(block).size();
        ASSERT_GE(block.size(), properties + 2);
        EXPECT_EQ(std::vector<std::string>(block.begin() + static_cast<long>(properties + 2), block.end()), c.tail)
            << c.code << " eps " << c.eps_top << " k " << c.k_top << "/" << c.k_bottom;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Liquefiable sands

TEST_F(SoilLayersEcho, LiquefiedSandBelowSixMetresIsWarned) {
    struct Case {
        int32_t units;
        int code;
        double ground, bottom;
        bool warned;
    };
    const Case cases[] = {
        {1, Liquefied_Sand_Code, 0.0, 19.7, true},        {1, Liquefied_Sand_Code, 0.0, 19.6, false},
        {1, Liquefied_Sand_Code, 3.0, 22.6, false},       {1, Liquefied_Sand_Code, 3.0, 22.7, true},
        {2, Liquefied_Sand_Code, 0.0, 6.0, false},        {2, Liquefied_Sand_Code, 0.0, 6.01, true},
        {2, Hybrid_Liquefied_Sand_Code, 1.0, 7.0, false}, {2, Hybrid_Liquefied_Sand_Code, 1.0, 7.5, true},
        {1, Hybrid_Liquefied_Sand_Code, 0.0, 19.7, true}, {1, Reese_Sand_Code, 0.0, 50.0, false},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Clear_Warning_Log();
        Use_Units(c.units);
        Solver_State.Ground_Surface_Depth = c.ground;
        Add_Layer(c.code, c.ground, c.bottom, c.units == 1 ? 60.0 : 9.0, c.units == 1 ? 60.0 : 9.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::string report = output.Report();
        EXPECT_EQ(Warning_Log.Warning_Count(354), c.warned ? 1 : 0) << c.code << " to " << c.bottom;
        EXPECT_EQ(Contains(report, "Warning"), c.warned) << c.code << " to " << c.bottom;
        EXPECT_EQ(output.Messages(), "");
    }
}

TEST_F(SoilLayersEcho, LiquefiedSandWarningTexts) {
    struct Case {
        int32_t units;
        int code;
        double bottom;
        std::vector<std::string> tail;
    };
    const Case cases[] = {
        {1,
         Liquefied_Sand_Code,
         25.0,
         {"", "   Warning : The depth of this layer is deeper than the recommended depth limit ",
          "             for using the p-y criteria for liquefied sand.", "",
          "   Please consult the Ramlo Technical Manual for additional background ",
          "   information regarding limitations on the use of the liquefied sand criteria.", "", ""}},
        {2,
         Liquefied_Sand_Code,
         7.0,
         {"", "   Warning : The depth of this layer is deeper than the recommended depth ",
          "             limit for using the p-y criteria for liquefied sand.", "",
          "   Please consult the Ramlo Technical Manual for additional background ",
          "   information regarding limitations on the use of the liquefied sand ", "   criteria.", "", ""}},
        {1,
         Hybrid_Liquefied_Sand_Code,
         25.0,
         {"", "   Warning: The depth of this layer is deeper than the recommended depth ",
          "             limit for using the p-y criteria for liquefied sand.", "",
          "   Please consult the Ramlo Technical Manual for additional background ",
          "   information regarding limitations on the use of the hybrid liquefied ", "   sand model.", "", ""}},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        const int layer = Add_Layer(c.code, 0.0, c.bottom, c.units == 1 ? 60.0 : 9.0, c.units == 1 ? 60.0 : 9.0);
        Set(Soil_Property_Profile.SPT_Blowcount, layer, 10.0, 10.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        const std::size_t properties = Value_Labels(block).size();
        EXPECT_EQ(std::vector<std::string>(block.begin() + static_cast<long>(properties + 2), block.end()), c.tail)
            << c.code << " in units " << c.units;
    }
}

TEST_F(SoilLayersEcho, HybridSandShowsResidualStrengthOrBlowCountAndItsNotes) {
    const std::string zero_spt[] = {"   Note:  Values of zero were input for SPT (N1)60-cs for this sand layer.",
                                    "          so values of residual strength and epsilon-50 will be computed ",
                                    "          from the correlations documented in the Ramlo Technical Manual. ", ""};
    const std::string both[] = {"   Note:  Non-zero values were input for both SPT blowcount and residual ",
                                "          shear strength. In this case, the input values for residual shear ",
                                "          will be used in lieu of the values of SPT blowcount in computation ",
                                "          of the hybrid p-y curves for the liquefied sand. ", ""};
    const std::string eps[] = {"   Note:  Non-zero values were input for epsilon-50. In this case, the input ",
                               "          values of epsilon-50 will be used in lieu of SPT blowcount when ",
                               "          computing the hybrid p-y curves for liquefied sand. ", ""};
    struct Case {
        double residual_top, residual_bottom, spt_top, spt_bottom, eps_top;
        std::vector<std::string> third_property;
        std::vector<std::string> notes;
    };
    auto join = [](std::initializer_list<const std::string*> parts, std::initializer_list<std::size_t> sizes) {
        std::vector<std::string> all;
        auto size = sizes.begin();
        for (const std::string* part : parts) all.insert(all.end(), part, part + *size++);
        return all;
    };
    const Case cases[] = {
        {0.0, 200.0, 0.0, 0.0, 0.0, Res, join({zero_spt}, {4})},
        {0.0, 0.0, 0.0, 0.0, 0.0, Spt, join({zero_spt}, {4})},
        {100.0, 200.0, 10.0, 12.0, 0.0, Res, join({both}, {5})},
        {0.0, 0.0, 10.0, 0.0, 0.02, Spt, join({eps}, {4})},
        {0.0, 0.0, -1.0, 0.0, 0.02, Spt, join({zero_spt, eps}, {4, 4})},
        {100.0, 0.0, 10.0, 12.0, 0.0, Res, {}},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        const int layer = Add_Layer(Hybrid_Liquefied_Sand_Code, 0.0, 10.0);
        Set(Soil_Property_Profile.Residual_Strength, layer, c.residual_top, c.residual_bottom);
        Set(Soil_Property_Profile.SPT_Blowcount, layer, c.spt_top, c.spt_bottom);
        Set(Soil_Property_Profile.Epsilon_50, layer, c.eps_top, 0.0);
        Captured_Output output;
        Echo_Soil_Layers();
        const std::vector<std::string> block = Layer_Block(output.Report_Lines(), 1);
        EXPECT_EQ(Value_Labels(block), Join({Dep, Gam, c.third_property, Eps})) << c.residual_top;
        std::vector<std::string> tail = {""};
        tail.insert(tail.end(), c.notes.begin(), c.notes.end());
        tail.push_back("");
        EXPECT_EQ(std::vector<std::string>(block.begin() + 10, block.end()), tail)
            << c.residual_top << " " << c.spt_top;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Checks

// A sand layer takes the default k for the whole layer when its top k is zero or less; a given top k with a
// negative bottom k would make the curves of the lower layer resist in the direction of the deflection.
TEST_F(SoilLayersEcho, ANegativeSubgradeModulusThatAModelWouldUseIsAnInputError) {
    struct Case {
        int code;
        double k_top, k_bottom;
        bool error;
    };
    const Case cases[] = {
        {Stiff_Clay_Free_Water_Code, -100.0, 200.0, true},
        {Stiff_Clay_No_Water_K_Code, 100.0, -0.5, true},
        {Cemented_Silt_Code, -1.0, -1.0, true},
        {Stiff_Clay_No_Water_K_Code, 0.0, 0.0, false},
        {Cemented_Silt_Code, 100.0, 200.0, false},
        {Reese_Sand_Code, -100.0, -100.0, false},
        {Reese_Sand_Code, 60.0, -60.0, true},
        {API_Sand_Code, 60.0, -0.5, true},
        {API_Sand_Code, 0.0, -60.0, false},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Run_Control.Error_Number = 0;
        Add_Layer(Soft_Clay_Code, 0.0, 5.0);
        const int layer = Add_Layer(c.code, 5.0, 10.0);
        Soil_Layers.Layer_K_Top(layer) = c.k_top;
        Soil_Layers.Layer_K_Bottom(layer) = c.k_bottom;
        Captured_Output output;
        Echo_Soil_Layers();
        const std::string report = output.Report();
        if (!c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.code;
            EXPECT_FALSE(Contains(report, "Error")) << c.code;
            continue;
        }
        EXPECT_EQ(Run_Control.Error_Number, 132) << c.code;
        const std::string key = std::string(Trim_Right(Soil_Model_Key(c.code)));
        const std::string block =
            "\n**** Input Data Error No. 32 ****\n\n"
            "Problem:  A negative subgrade modulus k was entered for layer 2 (" +
            key +
            ").\n"
            "          k at top of layer = " +
            Format_Fixed_Trimmed(c.k_top, 0, 3) +
            " pci, k at bottom of layer = " + Format_Fixed_Trimmed(c.k_bottom, 0, 3) +
            " pci\n\n"
            "Solution: Enter values of k of zero or more. With zero at the top and the bottom of \n"
            "          the layer, default values of k are computed for the layer.\n\n";
        EXPECT_TRUE(Contains(report, block)) << c.code;
        EXPECT_EQ(output.Messages(), block) << c.code;
        // The echo goes on to its end.
        EXPECT_TRUE(Contains(report, " (Depth of the lowest soil layer extends"));
    }
}

// The modulus of an elastic subgrade below zero, at the top or the bottom of the layer, would push the pile
// the way it deflects.
TEST_F(SoilLayersEcho, NegativeElasticSubgradeModulusIsAnInputError) {
    struct Case {
        double top, bottom;
        bool error;
    };
    for (const Case& c : {Case{100.0, -100.0, true}, Case{-1.0, 50.0, true}, Case{0.0, 100.0, false}}) {
        Soil_Layers.i_Number_of_Layers = 0;
        Run_Control.Error_Number = 0;
        const int layer = Add_Layer(Elastic_Subgrade_Code, 0.0, 10.0);
        Set(Soil_Property_Profile.Elastic_Subgrade_Modulus, layer, c.top, c.bottom);
        Captured_Output output;
        Echo_Soil_Layers();
        if (!c.error) {
            EXPECT_EQ(Run_Control.Error_Number, 0) << c.top;
            continue;
        }
        EXPECT_EQ(Run_Control.Error_Number, 132) << c.top;
        EXPECT_TRUE(Contains(output.Report(),
                             "Problem:  A negative subgrade modulus k was entered for layer 1 (Elast SG).\n"
                             "          k at top of layer = " + Format_Fixed_Trimmed(c.top, 0, 3) +
                                 " pci, k at bottom of layer = " + Format_Fixed_Trimmed(c.bottom, 0, 3) +
                                 " pci\n\nSolution: Enter values of the elastic subgrade modulus of zero or more.\n\n"))
            << output.Report();
    }
}

TEST_F(SoilLayersEcho, LowestLayerLineWhateverItsSign) {
    struct Case {
        double bottom, pile_length;
        int32_t units;
        std::string line;
    };
    const Case cases[] = {
        {25.0, 30.0, 1, " (Depth of the lowest soil layer extends -5.000 ft below the pile tip)"},
        {30.0, 30.0, 1, " (Depth of the lowest soil layer extends 0.000 ft below the pile tip)"},
        {12.3456, 10.0, 2, " (Depth of the lowest soil layer extends 2.346 m below the pile tip)"},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        Pile_Sections.Pile_Length = c.pile_length;
        Add_Layer(18, 0.0, c.bottom, 10.0, 10.0);
        Captured_Output output(true);  // a number inside a sentence keeps its decimal point
        Echo_Soil_Layers();
        const std::vector<std::string> lines = output.Report_Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end()) << c.line;
    }
}

TEST_F(SoilLayersEcho, NoLayersWritesNoLowestLayerLine) {
    Captured_Output output;
    Echo_Soil_Layers();
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "The soil profile is modelled using 0 layers\n"));
    EXPECT_FALSE(Contains(report, "lowest soil layer"));
}

// Unit weights outside the usual range of soil or rock: a warning with the first layer of each extreme.
TEST_F(SoilLayersEcho, UnitWeightWarnings) {
    struct Layer {
        int code;
        double gamma_top, gamma_bottom;
    };
    struct Case {
        const char* what;
        int32_t units;
        std::vector<Layer> layers;
        std::vector<std::string> report;  // the warning lines after the lowest-layer line and its blank line
        std::vector<std::string> messages;
    };
    const std::string title = "**** Warning - Possible Input Data Error ****";
    const std::string soil_us = "Values entered for effective unit weights of soil were outside the limits of ";
    const std::string soil_si_message = "Values entered for effective unit weight of soil were outside the limits of ";
    const std::string rock = "Values entered for effective unit weight of rock were outside the limits of ";
    const std::string check_us = "This data may be erroneous. Please check your data.";
    const std::string check_si = "The input data may be erroneous. Please check your data.";
    const Case cases[] = {
        {"soil within limits", 1, {{Soft_Clay_Code, 21.0, 139.0}}, {}, {}},
        {"soil too heavy, rock between",
         1,
         {{Soft_Clay_Code, 110.0, 110.0}, {Weak_Rock_Code, 30.0, 30.0}, {Reese_Sand_Code, 120.0, 150.0}},
         {"",
          title,
          "",
          soil_us,
          "20 pcf to 140 pcf.",
          "",
          "The maximum input value, in layer   3, for effective unit weight = 150.00 pcf",
          "",
          check_us,
          "",
          "",
          title,
          "",
          rock,
          "50 pcf to 150 pcf.",
          "",
          "The minimum input value, in layer   2, for effective unit weight = 30.00 pcf",
          "",
          check_us,
          ""},
         {"", title, "", soil_us, "20 pcf or 140 pcf.", "", check_us, "", "", title, "", rock, "50 pcf or 150 pcf.", "",
          check_us, ""}},
        {"soil at both limits, first layer reaching each",
         1,
         {{Soft_Clay_Code, 20.0, 140.0}, {18, 140.0, 20.0}},
         {"", title, "", soil_us, "20 pcf to 140 pcf.", "",
          "The minimum input value, in layer   1, for effective unit weight = 20.00 pcf", "",
          "The maximum input value, in layer   1, for effective unit weight = 140.00 pcf", "", check_us, ""},
         {"", title, "", soil_us, "20 pcf or 140 pcf.", "", check_us, ""}},
        {"rock minimum at the bottom of the second rock layer",
         1,
         {{Massive_Rock_Code, 140.0, 145.0}, {Soft_Clay_Code, 100.0, 100.0}, {Vuggy_Limestone_Code, 140.0, 40.0}},
         {"", title, "", rock, "50 pcf to 150 pcf.", "",
          "The minimum input value, in layer   3, for effective unit weight = 40.00 pcf", "", check_us, ""},
         {"", title, "", rock, "50 pcf or 150 pcf.", "", check_us, ""}},
        {"SI soil and rock",
         2,
         {{Soft_Clay_Code, 3.0, 10.0}, {Massive_Rock_Code, 23.6, 20.0}},
         {"", title, "", soil_us, "3.15 kN/m3 to 22 kN/m3.", check_si, "",
          "The minimum input value, in layer   1, for effective unit weight = 3.00 kN/m3", "", "", title, "", rock,
          "7.9 kN/m3 to 23.6 kN/m3.", check_si, "",
          "The maximum input value, in layer   2, for effective unit weight = 23.60 kN/m3", ""},
         {"", title, "", soil_si_message, "3.15 kN/m3 to 22 kN/m3.", check_si, "", "", title, "", rock,
          "7.9 kN/m3 to 23.6 kN/m3.", check_si, ""}},
        {"SI within limits", 2, {{Soft_Clay_Code, 3.16, 21.9}, {Weak_Rock_Code, 8.0, 23.5}}, {}, {}},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        double depth = 0.0;
        for (const Layer& layer : c.layers) {
            const int added = Add_Layer(layer.code, depth, depth + 10.0, layer.gamma_top, layer.gamma_bottom);
            Set(Soil_Property_Profile.Rock_Type_Code, added, 35, 35);
            depth += 10.0;
        }
        Pile_Sections.Pile_Length = depth;
        Captured_Output output;
        Echo_Soil_Layers();
        std::vector<std::string> lines = output.Report_Lines();
        const auto lowest = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind(" (Depth of the lowest", 0) == 0;
        });
        ASSERT_NE(lowest, lines.end()) << c.what;
        std::vector<std::string> warning(lowest + 2, lines.end() - 1);  // without the closing blank line
        EXPECT_EQ(warning, c.report) << c.what;
        EXPECT_EQ(output.Message_Lines(), c.messages) << c.what;
        EXPECT_EQ(Warning_Log.Warning_Kinds, 0) << c.what;
    }
}

TEST_F(SoilLayersEcho, SummaryTableOnlyInTheWideReport) {
    Add_Layer(Soft_Clay_Code, 0.0, 35.0);
    for (bool narrow : {true, false}) {
        Program_Options.PrintNarrowReport = narrow;
        Captured_Output output;
        Echo_Soil_Layers();
        const std::string report = output.Report();
        EXPECT_EQ(Contains(report, "Summary of Input Soil Properties"), !narrow);
        EXPECT_EQ(report.substr(report.size() - 2), "\n\n");  // the section ends with a blank line
    }
}

}  // namespace
