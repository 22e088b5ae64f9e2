#include "input/further_blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "state/axial_thrust_list.h"
#include "state/load_cases.h"
#include "state/lrfd_factors.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/py_modifier_table.h"
#include "state/py_output_depths.h"
#include "state/tip_resistance_curves.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class FurtherBlocks : public input_test::Input_Reader_Test {};

std::vector<double> Case_Thrusts() {
    std::vector<double> thrusts;
    for (int j = 1; j <= Load_Cases.Num_Load_Cases; ++j) thrusts.push_back(Load_Cases.Axial_Thrust_Force(j));
    return thrusts;
}

TEST_F(FurtherBlocks, AxialThrustBlocks) {
    struct Case {
        void (*read)();
        const char* text;
        std::vector<double> thrusts;
        int32_t mode;
    };
    const Case cases[] = {
        {Read_Axial_Thrust_Loads, "3\n1 300\n2 100\n3 200\n", {100, 200, 300}, 0},
        {Read_Axial_Thrust_Loading, "1\n2\n1 0.2\n2 0.1\n", {0.1, 0.2}, 1},
        {Read_Axial_Thrust_Loading, "0\n2\n0.5\n0.6\n0.7\n1 0.2\n2 0.1\n", {0.1, 0.2}, 0},
        {Read_Axial_Thrust_Loading, "2\n1\n0.5\n0.6\n0.7\n1 500\n", {500}, 2},
        // No thrust at all rather than an earlier call's.
        {Read_Axial_Thrust_Loads, "0\n", {}, 0},
        {Read_Axial_Thrust_Loading, "1\n-4\n", {}, 1},
    };
    for (const Case& c : cases) {
        SetUp();
        Load_Cases.Num_Load_Cases = 1;
        Load_Cases.Axial_Thrust_Force(1) = 777.0;
        Axial_Thrust_List.Num_Axial_Thrusts = 1;
        Axial_Thrust_List.Axial_Thrust(1) = 0.777;
        Input_Text input(std::string(c.text) + "next\n");
        c.read();
        ASSERT_EQ(Error_Number(), 0) << c.text;
        EXPECT_EQ(input.Next_Line(), "next") << c.text;
        EXPECT_EQ(Case_Thrusts(), c.thrusts) << c.text;
        EXPECT_EQ(Program_Options.Axial_Thrust_Loading_Mode, c.mode) << c.text;
        EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 0) << c.text;
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(1), 0.0) << c.text;
        EXPECT_EQ(Load_Cases.Axial_Thrust_Force(1), c.thrusts.empty() ? 0.0 : c.thrusts[0]) << c.text;
    }
}

TEST_F(FurtherBlocks, TipCurves) {
    {
        Input_Text input("3\n1 0 0\n2 0.1 500\n3 1.0 800\nnext\n");
        Read_Tip_Shear_Curve();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(Tip_Resistance_Curves.Num_Tip_Shear_Points, 3);
        EXPECT_EQ(Tip_Resistance_Curves.Tip_Shear_Displacement(3), 1.0);
        EXPECT_EQ(Tip_Resistance_Curves.Tip_Shear_Force(2), 500.0);
        EXPECT_TRUE(Contains(input.Messages(), "Reading tip shear data"));
    }
    {
        Input_Text input("2\n1 0 0\n2 0.01 90000\nnext\n");
        Read_Tip_Moment_Curve();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(Tip_Resistance_Curves.Num_Tip_Moment_Points, 2);
        EXPECT_EQ(Tip_Resistance_Curves.Tip_Moment_Resistance(2), 90000.0);
        EXPECT_EQ(Tip_Resistance_Curves.Num_Tip_Shear_Points, 3) << "the shear curve stays";
        EXPECT_TRUE(Contains(input.Messages(), "Reading tip moment data"));
    }
    {
        Input_Text input("0\nnext\n");
        Read_Tip_Shear_Curve();
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(Tip_Resistance_Curves.Num_Tip_Shear_Points, 0);
        EXPECT_EQ(Tip_Resistance_Curves.Tip_Shear_Force(2), 0.0);
    }
    Input_Text input("53\n");
    Read_Tip_Moment_Curve();
    EXPECT_EQ(Error_Number(), 192);
    EXPECT_TRUE(Contains(input.Report(), "The number of points of a tip resistance curve is 53"));
}

TEST_F(FurtherBlocks, BatterAndSlopeInRadians) {
    Input_Text input("10\n90\n");
    Read_Pile_Batter_And_Slope();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(Pile_Batter_And_Slope.Pile_Batter_Angle, 1.5707963267948966);
    EXPECT_DOUBLE_EQ(Pile_Batter_And_Slope.Ground_Slope_Angle, 10.0 * 3.141592653589793 / 180.0);
    EXPECT_DOUBLE_EQ(Pile_Batter_And_Slope.Effective_Slope_Angle,
                     Pile_Batter_And_Slope.Ground_Slope_Angle - Pile_Batter_And_Slope.Pile_Batter_Angle);
}

TEST_F(FurtherBlocks, GroupEffectFactors) {
    Program_Options.UsePYModifiers = true;
    {
        Input_Text input("2\n1 0 0.8 1.0\n2 30 0.9 1.1\nnext\n");
        Read_Group_Effect_Factors();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(PY_Modifier_Table.Num_PY_Modifiers, 2);
        EXPECT_EQ(PY_Modifier_Table.PY_Modifier_Depth(2), 30.0);
        EXPECT_EQ(PY_Modifier_Table.P_Multiplier(1), 0.8);
        EXPECT_EQ(PY_Modifier_Table.Y_Multiplier(2), 1.1);
    }
    Program_Options.UsePYModifiers = false;
    {
        Input_Text input("3\nnext\n");
        Read_Group_Effect_Factors();
        EXPECT_EQ(input.Next_Line(), "next") << "with the option off only the count is read";
        EXPECT_EQ(PY_Modifier_Table.Num_PY_Modifiers, 3);
        EXPECT_EQ(PY_Modifier_Table.P_Multiplier(1), 0.0);
    }
    Input_Text input("81\n");
    Read_Group_Effect_Factors();
    EXPECT_EQ(Error_Number(), 192);
    EXPECT_TRUE(Contains(input.Report(), "The number of rows of p-y multipliers is 81"));
}

std::string Combination_Line(int index, const std::string& factors, const std::string& resistance) {
    return std::to_string(index) + " " + factors + " " + resistance + "\n";
}

TEST_F(FurtherBlocks, LRFDFactorsAndCases) {
    const std::string factors = "1.25 1.75 0 0 0 0 0 0 0 0 0 0 0";
    Input_Text input("2\n" + Combination_Line(1, factors, "0.9 0.85") + "  Strength I (leading blanks kept)\n" +
                     Combination_Line(2, "0.9, 0,0 0 0 0 0 0 0 0 0 0 0", "0 -1") + "Service\nnext\n");
    Read_LRFD_Factors();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    EXPECT_EQ(LRFD_Factors.Num_LRFD_Combinations, 2);
    EXPECT_EQ(LRFD_Factors.Load_Factor(2, 1), 1.75);
    EXPECT_EQ(LRFD_Factors.Resistance_Factor_Moment(1), 0.9);
    EXPECT_EQ(LRFD_Factors.Resistance_Factor_Shear(1), 0.85);
    EXPECT_EQ(LRFD_Factors.Resistance_Factor_Moment(2), 0.75) << "0 becomes 0.75";
    EXPECT_EQ(LRFD_Factors.Resistance_Factor_Shear(2), 0.75) << "-1 becomes 0.75";
    EXPECT_EQ(LRFD_Factors.Combination_Name(1).substr(0, 20), "  Strength I (leadin");
    EXPECT_EQ(LRFD_Factors.Combination_Name(1).size(), 256u);
    EXPECT_TRUE(Contains(input.Messages(), "Reading LRFD load and resistance factor data \n"));
}

TEST_F(FurtherBlocks, LRFDFactorErrors) {
    const std::string zeros = "0 0 0 0 0 0 0 0 0 0 0 0 0";
    for (int count : {0, 101}) {
        SetUp();
        Input_Text input(std::to_string(count) + "\n");
        Read_LRFD_Factors();
        EXPECT_EQ(Error_Number(), 194);
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "\n\n***** Input Data Error No. 94 *****\n\nNumber of LRFD load combinations "
                                     "outside of the valid range of 1 to 100.\n\nNumber of LRFD load combinations "
                                     "input is " + std::to_string(count) + "\n"));
    }
    // Each combination whose factors are all zero gets its own block; the block is read to its end.
    SetUp();
    Input_Text input("3\n" + Combination_Line(1, zeros, "0.9 0.9") + "A\n" +
                     Combination_Line(2, "1 " + zeros.substr(2), "0.9 0.9") + "B\n" +
                     Combination_Line(3, zeros, "0.9 0.9") + "C\nnext\n");
    Read_LRFD_Factors();
    EXPECT_EQ(Error_Number(), 172);
    EXPECT_EQ(input.Next_Line(), "next");
    const std::string report = input.Report();
    EXPECT_TRUE(Contains(report, "***** Input Data Error No. 72 *****\n\nAll input load factors for LRFD analysis are "
                                 "zero.\n\nThe number of the LRFD load combination in error is 1\n"));
    EXPECT_TRUE(Contains(report, "The number of the LRFD load combination in error is 3\n"));
    EXPECT_FALSE(Contains(report, "in error is 2\n"));
}

TEST_F(FurtherBlocks, CheckOfOneCombination) {
    Input_Text input("");
    LRFD_Factors.Load_Factor(1, 4) = 1.0;
    LRFD_Factors.Resistance_Factor_Moment(4) = 0.0;
    Check_LRFD_Factors(4);
    EXPECT_EQ(Error_Number(), 173);
    EXPECT_TRUE(Contains(input.Report(), "***** Input Data Error No. 73 *****\n\nThe LRFD resistance factor for moment "
                                         "is less than or equal to zero.\n\nThe number of the LRFD load combination "
                                         "in error is 4\n"));
}

std::vector<double> Output_Depths() {
    std::vector<double> depths;
    for (int k = 1; k <= PY_Output_Depths.Num_PY_Output_Depths; ++k)
        depths.push_back(PY_Output_Depths.PY_Output_Depth(k));
    return depths;
}

TEST_F(FurtherBlocks, PrintedPYDepthsAreSortedAndRepeatsDropped) {
    PY_Output_Depths.PY_Print_Mode = 1;
    PY_Output_Depths.Extend_PY_Curves = 1;
    PY_Output_Depths.Num_PY_Output_Y_Values(3) = 7;  // no input fills these: they are cleared
    {
        Input_Text input("4\n1 10\n2 5\n3 10.0000005\n4 20\nnext\n");
        Read_PY_Output_Depths();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(Output_Depths(), (std::vector<double>{5, 10, 20}));
        EXPECT_EQ(PY_Output_Depths.Num_PY_Output_Y_Values(3), 0);
        EXPECT_EQ(PY_Output_Depths.PY_Print_Mode, 1);
        EXPECT_EQ(PY_Output_Depths.Extend_PY_Curves, 1);
        EXPECT_TRUE(Contains(input.Messages(), "Reading p-y output depths and optional y-values data"));
    }
    {
        Input_Text input("101\n");
        Read_PY_Output_Depths();
        EXPECT_EQ(Error_Number(), 192);
    }
    SetUp();
    PY_Output_Depths.PY_Print_Mode = 0;
    Input_Text input("next\n");
    Read_PY_Output_Depths();
    EXPECT_EQ(input.Next_Line(), "next") << "with PrintPYCurves NO the block is the header alone";
    EXPECT_EQ(PY_Output_Depths.Num_PY_Output_Depths, 0);
}

}  // namespace
