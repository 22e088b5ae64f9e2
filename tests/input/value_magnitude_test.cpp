// Real values of every block but SECTIONS (the options, the soil layers, the loads, soil movements and thrusts, the
// LRFD loads and factors, the batter and slope angles, the p-y multipliers, the tip curves, the control data of
// the further analyses and the depths of printed p-y curves) beyond 1.0E+30 in magnitude: the products and powers
// the analysis forms of them would overflow, so the reading refuses each as Input Data Error 74, naming the value
// and the line, before anything is computed. Values up to the bound, and the large values of practice, are
// analysed, and no output file holds a number that is not finite.

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace {

using test_support::Contains;

// The layered example, the same with a distributed load on both load cases, or the LRFD example.
enum class Base { Layered, Distributed, LRFD };

std::string Base_Input(Base base) {
    const char* const name = base == Base::LRFD ? "/lrfd-steel-pipe-us.inp" : "/pipe-pile-layered-us.inp";
    std::string text = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + name);
    if (base == Base::Distributed) {
        text.replace(text.find("UseDistributedLoading NO"), 24, "UseDistributedLoading ONE");
        const std::string last_case = "2  2  15000.0  0.0  50000.0  1\n";
        text.insert(text.find(last_case) + last_case.size(), "2\n1  0.0  10.0\n2  10.0  0.0\n");
    }
    return text;
}

// The text with its one occurrence of `part` replaced.
std::string Replaced(std::string text, const std::string& part, const std::string& replacement) {
    const std::size_t at = text.find(part);
    if (at == std::string::npos || text.find(part, at + 1) != std::string::npos)
        throw std::runtime_error("\"" + part + "\" is not in the example exactly once");
    return text.replace(at, part.size(), replacement);
}

// The soil layers of both examples, and their sand layer's two lines.
const std::string Layers = "SOIL LAYERS\n2\n1   0.0  12.0\n55.0  300.0  0.02\n55.0  600.0  0.02\n6  12.0  70.0\n"
                           "60.0  34.0  60.0\n60.0  34.0  60.0\n";
const std::string Sand_Lines = "60.0  34.0  60.0\n60.0  34.0  60.0";

// One layer of model `code` from the pile head to below the tip, with its top and bottom lines.
std::string One_Layer(int code, const std::string& lines) {
    return "SOIL LAYERS\n1\n" + std::to_string(code) + "  0.0  70.0\n" + lines;
}

// A user p-y layer whose top curve rises to `top_p` at y = `top_y` and whose bottom curve, of unit weight
// `bottom_weight`, rises to 24000 lb/in at 10 in.
std::string User_Curves(const std::string& top_y, const std::string& top_p, const std::string& bottom_weight = "60.0") {
    return One_Layer(17, "60.0  2\n0.0  0.0\n" + top_y + "  " + top_p + "\n" + bottom_weight +
                             "  2\n0.0  0.0\n10.0  24000.0\n");
}

std::string Batter_And_Slope(const std::string& slope, const std::string& batter) {
    return "PILE BATTER AND SLOPE\n" + slope + "\n" + batter + "\nLOADING\n";
}

// A block placed before the LOADING block.
std::string Before_Loading(const std::string& block) { return block + "LOADING\n"; }

// An edit of an example, the line that the error names when the edit holds a value beyond the bound, and the
// option line that the edited block needs ("UseSoilMovement ONE" in place of the example's "UseSoilMovement NO").
struct Edit {
    const char* what;
    Base base;
    std::string part, replacement;
    const char* named = nullptr;
    const char* option = nullptr;
};

// The example (a steel pipe in soft clay over sand, or its LRFD twin) with the edit made.
std::string Edited(const Edit& edit) {
    std::string text = Replaced(Base_Input(edit.base), edit.part, edit.replacement);
    if (edit.option == nullptr) return text;
    const std::string option = edit.option;
    return Replaced(text, option.substr(0, option.find(' ')) + " NO\n", option + "\n");
}

bool Holds_A_Number_That_Is_Not_Finite(const std::string& text) {
    return Contains(text, "Infinity") || Contains(text, "NaN") || Contains(text, "Not-a-Number");
}

// Each edit puts `v` where one value of a bounded block stands.
std::vector<Edit> Edits_With(const std::string& v) {
    const char* const sand_top = "the top line of soil layer 2 (Sand)";
    const char* const user_curve_point = "point 2 of the user p-y curve at the top of soil layer 1";
    const char* const loads = "LRFD load 1 of the LRFD LOADS block";
    const char* const batter_block = "the PILE BATTER AND SLOPE block";
    return {
        {"the bottom of a soil layer", Base::Layered, "6  12.0  70.0", "6  12.0  " + v,
         "the line of soil layer 2 with its model code, top and bottom"},
        {"a unit weight of sand", Base::Layered, Sand_Lines, v + "  34.0  60.0\n60.0  34.0  60.0", sand_top},
        {"a friction angle", Base::Layered, Sand_Lines, "60.0  " + v + "  60.0\n60.0  34.0  60.0", sand_top},
        {"a subgrade modulus of sand", Base::Layered, Sand_Lines, "60.0  34.0  60.0\n60.0  34.0  " + v,
         "the bottom line of soil layer 2 (Sand)"},
        {"a unit weight of soft clay", Base::Layered, "55.0  300.0  0.02\n", v + "  300.0  0.02\n",
         "the top line of soil layer 1 (SoftClay)"},
        {"a strain factor of hybrid liquefied sand", Base::Layered, Layers,
         One_Layer(9, "60.0  12.0  0.0  0.02\n60.0  12.0  0.0  " + v + "\n"),
         "the bottom line of soil layer 1 (HyLiqSnd)"},
        {"a strength of stiff clay", Base::Layered, Layers,
         One_Layer(4, "115.0  " + v + "  0.005\n115.0  2000.0  0.005\n"), "the top line of soil layer 1 (StfClyAW)"},
        {"a blowcount of Piedmont soil", Base::Layered, Layers,
         One_Layer(12, "65.0  1  " + v + "  0.0  0.0  0.0\n65.0  1  10.0  0.0  0.0  0.0\n"),
         "the top line of soil layer 1 (Piedmont)"},
        {"an elastic subgrade modulus", Base::Layered, Layers, One_Layer(16, "50.0  " + v + "\n50.0  100.0\n"),
         "the top line of soil layer 1 (Elast SG)"},
        {"an intact modulus of massive rock", Base::Layered, Layers,
         One_Layer(13, "89.0  7252.0  35  0.25  60.0  " + v + "  0.0\n89.0  7252.0  35  0.25  60.0  1087800.0  0.0\n"),
         "the top line of soil layer 1 (MassRock)"},
        {"a resistance of a user p-y curve", Base::Layered, Layers, User_Curves("10.0", v), user_curve_point},
        {"a deflection of a user p-y curve", Base::Layered, Layers, User_Curves(v, "24000.0"), user_curve_point},
        {"a unit weight of a user p-y curve", Base::Layered, Layers, User_Curves("10.0", "24000.0", v),
         "the first line of the user p-y curve at the bottom of soil layer 1"},
        {"an LRFD horizontal force", Base::LRFD, "1  1   5000.0", "1  1   " + v, loads},
        {"an LRFD moment", Base::LRFD, "1000000.0", v, "LRFD load 2 of the LRFD LOADS block"},
        {"an LRFD axial force", Base::LRFD, "150000.0  0", v + "  0", loads},
        {"a depth of an LRFD distributed load", Base::LRFD, "2  120.0  15.0", "2  " + v + "  15.0",
         "point 2 of the distributed load of LRFD load 4"},
        {"an LRFD distributed load", Base::LRFD, "1    0.0  15.0", "1    0.0  " + v,
         "point 1 of the distributed load of LRFD load 4"},
        {"an LRFD load factor", Base::LRFD, "1  1.25 1.75", "1  1.25 " + v,
         "LRFD load combination 1 of the LRFD FACTORS AND CASES block"},
        {"an LRFD resistance factor for moment", Base::LRFD, "0.9  1.0\nStrength III", v + "  1.0\nStrength III",
         "LRFD load combination 2 of the LRFD FACTORS AND CASES block"},
        {"an LRFD resistance factor for shear", Base::LRFD, "1.0  1.0\nService I", "1.0  " + v + "\nService I",
         "LRFD load combination 3 of the LRFD FACTORS AND CASES block"},
        {"a strength of soft clay", Base::Layered, "55.0  300.0  0.02\n", "55.0  " + v + "  0.02\n",
         "the top line of soil layer 1 (SoftClay)"},
        {"a pile-head shear", Base::Layered, "1  1  15000.0  0.0  50000.0  1", "1  1  " + v + "  0.0  50000.0  1",
         "load case 1 of the LOADING block"},
        {"an axial thrust", Base::Layered, "2  2  15000.0  0.0  50000.0  1", "2  2  15000.0  0.0  " + v + "  1",
         "load case 2 of the LOADING block"},
        {"a distributed load", Base::Distributed, "1  0.0  10.0", "1  0.0  " + v,
         "point 1 of distributed load profile 0 of the LOADING block"},
        {"a ground slope", Base::Layered, "LOADING\n", Batter_And_Slope(v, "0.0"), batter_block},
        {"a pile batter", Base::Layered, "LOADING\n", Batter_And_Slope("0.0", v), batter_block},
        {"a deflection limit", Base::Layered, "MaxDeflectionLimit\n100.0", "MaxDeflectionLimit\n" + v,
         "the value line of MaxDeflectionLimit"},
        {"a convergence tolerance", Base::Layered, "ConvergenceTolerance\n0.00001", "ConvergenceTolerance\n" + v,
         "the value line of ConvergenceTolerance"},
        {"a number of load cycles", Base::Layered, "Loading STATIC", "Loading CYCLIC\n" + v,
         "the line of the number of load cycles after Loading CYCLIC"},
        {"a soil movement", Base::Layered, "LOADING\n",
         Before_Loading("SOIL MOVEMENTS\n2\n1  0.0  " + v + "\n2  70.0  0.0\n"),
         "point 1 of soil movement profile 0 of the SOIL MOVEMENTS block", "UseSoilMovement ONE"},
        {"a p-multiplier", Base::Layered, "LOADING\n",
         Before_Loading("GROUP EFFECT FACTORS\n2\n1  0.0  1.0  1.0\n2  70.0  " + v + "  1.0\n"),
         "row 2 of the GROUP EFFECT FACTORS block", "UsePYModifiers YES"},
        {"a tip shear", Base::Layered, "LOADING\n", Before_Loading("TIP SHEAR\n2\n1  0.0  0.0\n2  1.0  " + v + "\n"),
         "point 2 of the TIP SHEAR block", "UseTipShear YES"},
        {"a tip moment", Base::Layered, "LOADING\n",
         Before_Loading("TIP MOMENT\n2\n1  0.0  0.0\n2  0.01  " + v + "\n"), "point 2 of the TIP MOMENT block",
         "UseTipMoment YES"},
        {"a stiffness matrix's head displacement", Base::Layered, "LOADING\n",
         Before_Loading("FOUNDATION STIFFNESS\n2\n5\n0\n" + v + "\n0.01\n"),
         "the largest head displacement line of the FOUNDATION STIFFNESS block"},
        {"a pushover thrust", Base::Layered, "LOADING\n",
         Before_Loading("PILE PUSHOVER ANALYSIS DATA\n0\n0\n3\n1.0\n0.1\n" + v + "\n"),
         "the axial thrust line of the PILE PUSHOVER ANALYSIS DATA block", "ComputePushover YES"},
        {"a pushover deflection of a list", Base::Layered, "LOADING\n",
         Before_Loading("PILE PUSHOVER ANALYSIS DATA\n0\n2\n2\n0.5\n" + v + "\n50000.0\n"),
         "head deflection 2 of the PILE PUSHOVER ANALYSIS DATA block", "ComputePushover YES"},
        {"a buckling analysis's rotational stiffness", Base::Layered, "LOADING\n",
         Before_Loading("DATA PILE BUCKLING ANALYSIS\n0\n3\n15000.0\n0.0\n0.0\n" + v + "\n0.0\n100000.0\n"),
         "the head rotational stiffness line of the DATA PILE BUCKLING ANALYSIS block", "ComputePileBuckling YES"},
        {"a thrust of AXIAL THRUST LOADS", Base::Layered, "LOADING\n",
         Before_Loading("AXIAL THRUST LOADS\n1\n1  " + v + "\n"), "thrust 1 of the AXIAL THRUST LOADS block"},
        {"a thrust of AXIAL THRUST LOADING", Base::Layered, "LOADING\n",
         Before_Loading("AXIAL THRUST LOADING\n0\n1\n0.0\n0.0\n0.0\n1  " + v + "\n"),
         "thrust 1 of the AXIAL THRUST LOADING block"},
        {"an unused value of AXIAL THRUST LOADING", Base::Layered, "LOADING\n",
         Before_Loading("AXIAL THRUST LOADING\n2\n1\n0.0\n" + v + "\n0.0\n1  100.0\n"),
         "line 4 of the AXIAL THRUST LOADING block"},
        {"a depth of a printed p-y curve", Base::Layered, "LOADING\n",
         Before_Loading("DEPTHS OF PRINTED P-Y CURVES\n1\n1  " + v + "\n"),
         "depth 1 of the DEPTHS OF PRINTED P-Y CURVES block", "PrintPYCurves YES"},
    };
}

TEST(ValuesBeyondTheLargestInputValue, AreInputError74NamingTheValueAndItsLine) {
    struct Value {
        const char* text;
        const char* shown;
    };
    for (const Value& value : {Value{"1.0E31", "1.0000E+31"}, Value{"-1.0E31", "-1.0000E+31"},
                               Value{"1.0E308", "1.0000+308"}}) {
        for (const Edit& edit : Edits_With(value.text)) {
            const std::string what = std::string(edit.what) + " of " + value.text;
            const auto run = test_support::Run_Input(Edited(edit));
            const std::string problem = "Problem:  The value " + std::string(value.shown) + " in " + edit.named +
                                        " is larger in magnitude than 1.0E+30,";
            EXPECT_EQ(run.status, 174) << what << "\n" << run.report;
            EXPECT_TRUE(Contains(run.report, "**** Input Data Error No. 74 ****\n\n" + problem))
                << what << "\n" << run.report;
            EXPECT_TRUE(Contains(run.messages, problem)) << what;
            EXPECT_FALSE(Holds_A_Number_That_Is_Not_Finite(run.report + run.plot)) << what;
        }
    }
}

// At the bound each value is analysed (a run may still end in another error its size causes, as a load beyond
// the pile's capacity), and every number written is finite.
TEST(ValuesBeyondTheLargestInputValue, ValuesUpToTheBoundAreAnalysedWithFiniteResults) {
    for (const char* value : {"1.0E30", "-1.0E30"}) {
        for (const Edit& edit : Edits_With(value)) {
            const std::string what = std::string(edit.what) + " of " + value;
            const auto run = test_support::Run_Input(Edited(edit));
            EXPECT_NE(run.status, 174) << what;
            EXPECT_FALSE(Holds_A_Number_That_Is_Not_Finite(run.report + run.plot + run.messages)) << what;
        }
    }
}

// Large values of practice run to the end without an error or warning.
TEST(ValuesBeyondTheLargestInputValue, LargeValuesOfPracticeRunNormally) {
    const Edit edits[] = {
        {"a factor of 1.0E6 on a load type without loads", Base::LRFD, "1  1.25 1.75 0 0 0", "1  1.25 1.75 1.0E6 0 0"},
        {"a subgrade modulus of 1.0E6 pci", Base::Layered, Sand_Lines, "60.0  34.0  1.0E6\n60.0  34.0  1.0E6"},
        {"an elastic subgrade modulus of 1.0E6 pci", Base::Layered, Layers,
         One_Layer(16, "50.0  1.0E6\n50.0  1.0E6\n")},
        {"a user p-y curve rising to 1.0E6 lb/in at 1 in", Base::Layered, Layers,
         One_Layer(17, "60.0  2\n0.0  0.0\n1.0  1.0E6\n60.0  2\n0.0  0.0\n1.0  1.0E6\n")},
        {"a strain factor of 0.05 for hybrid liquefied sand", Base::Layered, Layers,
         One_Layer(9, "60.0  12.0  0.0  0.05\n60.0  12.0  0.0  0.05\n")},
    };
    for (const Edit& edit : edits) {
        const auto run = test_support::Run_Input(Edited(edit));
        EXPECT_EQ(run.status, 0) << edit.what << "\n" << run.messages;
        EXPECT_FALSE(Holds_A_Number_That_Is_Not_Finite(run.report + run.plot)) << edit.what;
    }
}

}  // namespace
