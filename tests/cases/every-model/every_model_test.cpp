// One pile through a layer of every p-y model of the model table, from soft clay at the ground surface down to
// massive rock at the tip: the run converges, its solution is in equilibrium, and the same pile and soils given
// in SI units (every value converted exactly) give the same solution.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "soil/py_models.h"
#include "state/load_cases.h"
#include "state/soil_model_keys.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Solved_Pile;

// The units of the values of a layer line, with their SI value of one US customary unit.
enum class Unit { None, Pcf, Psf, Psi, Pci, Inch, Pound_Per_Inch };
double Si_Factor(Unit unit) {
    constexpr double Pound = 4.4482216152605e-3;  // kN
    constexpr double Foot = 0.3048;               // m
    constexpr double Inch = 0.0254;               // m
    switch (unit) {
    case Unit::Pcf: return Pound / (Foot * Foot * Foot);
    case Unit::Psf: return Pound / (Foot * Foot);
    case Unit::Psi: return Pound / (Inch * Inch);
    case Unit::Pci: return Pound / (Inch * Inch * Inch);
    case Unit::Inch: return Inch;
    case Unit::Pound_Per_Inch: return Pound / Inch;
    case Unit::None: break;
    }
    return 1.0;
}

struct Value {
    double us;
    Unit unit;
};
struct Layer {
    int code;
    double top_ft, bottom_ft;
    std::vector<std::vector<Value>> lines;  // the lines at the top, then those at the bottom, alike
};

constexpr Unit Pcf = Unit::Pcf, Psf = Unit::Psf, Psi = Unit::Psi, Pci = Unit::Pci, None = Unit::None;
const std::vector<Value> User_Curve_Head = {{60.0, Pcf}, {2.0, None}};
const std::vector<Value> User_Curve_Start = {{0.0, Unit::Inch}, {0.0, Unit::Pound_Per_Inch}};
const std::vector<Value> User_Curve_End = {{10.0, Unit::Inch}, {24000.0, Unit::Pound_Per_Inch}};

// Soils from the surface down, rock-like layers below them, every key of the model table once. The layers meet
// between nodes (every 0.6 ft), so that no node sits on an interface that rounding could move across it in SI.
const std::vector<Layer> Layers = {
    {Soft_Clay_Code, 0.0, 3.3, {{{55.0, Pcf}, {300.0, Psf}, {0.02, None}}}},
    {Soft_Clay_J_Code, 3.3, 6.3, {{{55.0, Pcf}, {400.0, Psf}, {0.02, None}, {0.5, None}}}},
    {Stiff_Clay_Free_Water_Code, 6.3, 9.3, {{{60.0, Pcf}, {1500.0, Psf}, {0.007, None}, {500.0, Pci}}}},
    {Stiff_Clay_No_Water_Code, 9.3, 12.3, {{{115.0, Pcf}, {2000.0, Psf}, {0.005, None}}}},
    {Stiff_Clay_No_Water_K_Code, 12.3, 15.3, {{{115.0, Pcf}, {2000.0, Psf}, {0.005, None}, {1000.0, Pci}}}},
    {Reese_Sand_Code, 15.3, 18.3, {{{60.0, Pcf}, {35.0, None}, {60.0, Pci}}}},
    {API_Sand_Code, 18.3, 21.3, {{{60.0, Pcf}, {35.0, None}, {60.0, Pci}}}},
    {Liquefied_Sand_Code, 21.3, 24.3, {{{57.0, Pcf}}}},
    {Hybrid_Liquefied_Sand_Code, 24.3, 27.3, {{{60.0, Pcf}, {12.0, None}, {0.0, Psf}, {0.0, None}}}},
    {Cemented_Silt_Code, 27.3, 30.3, {{{60.0, Pcf}, {720.0, Psf}, {32.0, None}, {0.0, None}, {300.0, Pci}}}},
    {Loess_Code, 30.3, 33.3, {{{95.0, Pcf}, {400.0, Psi}}}},
    {User_Py_Code, 33.3, 36.3, {User_Curve_Head, User_Curve_Start, User_Curve_End}},
    {Piedmont_Code, 36.3, 39.3, {{{65.0, Pcf}, {1.0, None}, {10.0, None}, {0.0, Psi}, {0.0, Psi}, {0.0, Psi}}}},
    {Elastic_Subgrade_Code, 39.3, 42.3, {{{50.0, Pcf}, {100.0, Pci}}}},
    {Weak_Rock_Code, 42.3, 48.3, {{{76.0, Pcf}, {435.0, Psi}, {72500.0, Psi}, {50.0, None}, {0.0005, None}}}},
    {Vuggy_Limestone_Code, 48.3, 54.3, {{{76.0, Pcf}, {1200.0, Psi}}}},
    {Massive_Rock_Code, 54.3, 60.0,
     {{{89.0, Pcf}, {7252.0, Psi}, {35.0, None}, {0.25, None}, {60.0, None}, {1087800.0, Psi}, {0.0, Psi}}}},
};

std::string Number(double value) {
    std::ostringstream text;
    text.precision(12);
    text << value;
    return text.str();
}

std::string Soil_Layers_Block(bool si) {
    std::string block = "SOIL LAYERS\n" + std::to_string(Layers.size()) + "\n";
    for (const Layer& layer : Layers) {
        const double foot = si ? 0.3048 : 1.0;
        block += std::to_string(layer.code) + "  " + Number(layer.top_ft * foot) + "  " +
                 Number(layer.bottom_ft * foot) + "\n";
        for (int end = 0; end < 2; ++end) {
            for (const std::vector<Value>& line : layer.lines) {
                std::string text;
                for (const Value& value : line)
                    text += Number(si ? value.us * Si_Factor(value.unit) : value.us) + "  ";
                block += text + "\n";
            }
        }
    }
    return block;
}

// The steel pipe of the liquefied sand case (60 ft, 24 in x 0.5 in) with one free-head case of 20 kips shear
// and 100 kips axial thrust.
std::string Every_Model_Input(bool si) {
    const std::string pile = si ? std::string(RAMLO_EXAMPLES_DIR) + "/pile-in-liquefied-sand-si.inp" : "";
    std::string input = si ? test_support::Read_File(pile) : Case_Input("liquefied-sand", "liquefied-sand-us.inp");
    input = Replace_Block(input, "SOIL LAYERS", "LOADING", Soil_Layers_Block(si));
    const std::string loading = si ? "LOADING\n1\n1  1  88.96443  0.0  444.82216  1\n"
                                   : "LOADING\n1\n1  1  20000.0  0.0  100000.0  1\n";
    input = Replace_Block(input, "LOADING", "DEPTHS OF PRINTED P-Y CURVES", loading);
    // One printed curve in every layer, 1.5 ft (0.4572 m) below its top.
    std::string depths = "DEPTHS OF PRINTED P-Y CURVES\n" + std::to_string(Layers.size()) + "\n";
    for (std::size_t k = 0; k < Layers.size(); ++k)
        depths += std::to_string(k + 1) + "  " + Number((Layers[k].top_ft + 1.5) * (si ? 0.3048 : 1.0)) + "\n";
    return Replace_Block(input, "DEPTHS OF PRINTED P-Y CURVES", "END", depths);
}

class EveryModelCase : public case_test::Case_Run_Test {};

TEST_F(EveryModelCase, TheProfileHoldsEveryModelOfTheTable) {
    std::vector<bool> seen(Number_Of_Soil_Model_Codes + 1, false);
    for (const Layer& layer : Layers) seen[static_cast<std::size_t>(layer.code)] = true;
    Set_Soil_Model_Keys();
    for (int code = 1; code <= Number_Of_Soil_Model_Codes; ++code) {
        Soil_Layers.i_SoilLayer_py_Type(1) = code;
        EXPECT_EQ(seen[static_cast<std::size_t>(code)], Py_Model_Of_Layer(1) != nullptr) << Soil_Model_Key(code);
    }
}

TEST_F(EveryModelCase, ConvergesInEquilibriumAlikeInUsAndSiUnits) {
    Solved_Pile solved[2];
    for (bool si : {false, true}) {
        const char* what = si ? "SI" : "US customary";
        const auto run = test_support::Run_Input(Every_Model_Input(si));
        EXPECT_EQ(run.status, 0) << what << "\n" << run.messages;
        EXPECT_TRUE(test_support::Contains(run.messages, "The convergence criteria have been met for load case 1"))
            << what;
        // Every layer printed its curve: 17 "Line 7" records (the cemented silt one on level ground).
        EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 7:"), static_cast<int>(Layers.size())) << what;
        solved[si ? 1 : 0] = case_test::Evaluate_Solution();
        case_test::Expect_Equilibrium(solved[si ? 1 : 0], Loading_Shear_And_Moment, what);
    }
    const double y = solved[0].head_deflection * 0.0254;
    EXPECT_NEAR(solved[1].head_deflection, y, 1e-5 * std::fabs(y));
    const double m = solved[0].largest_moment * 0.0254 * 4.4482216152605e-3;
    EXPECT_NEAR(solved[1].largest_moment, m, 1e-5 * std::fabs(m));
}

}  // namespace
