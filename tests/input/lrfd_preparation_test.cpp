// The LRFD preparation: totals by load type, factored pile-head loads, the batter transformation, the list of
// nominal thrusts with each combination's position, and the report of all of it.

#include "input/lrfd_preparation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "state/axial_thrust_list.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/lrfd_factored_loads.h"
#include "state/lrfd_factors.h"
#include "state/lrfd_load_groups.h"
#include "state/pile_batter_and_slope.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "support/test_support.h"

namespace {

using Lines = std::vector<std::string>;
using test_support::Captured_Output;
using test_support::Lines_From;

constexpr double Pi = 3.14159265358979323846;

// A value as the report right-justifies it in a field of `width` characters.
std::string R(std::string_view text, int width) {
    return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + std::string(text);
}
std::string Dashes(int n) { return std::string(static_cast<std::size_t>(n), '-'); }
std::string Padded_Name(std::string_view name) { return std::string(name) + std::string(256 - name.size(), ' '); }

void Set_Group(int j, int32_t type, double h, double m, double p) {
    LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    g.LRFD_Load_Type(j) = type;
    g.LRFD_Horizontal_Force(j) = h;
    g.LRFD_Moment(j) = m;
    g.LRFD_Axial_Force(j) = p;
    g.Num_LRFD_Dist_Load_Points(j) = 0;
}

void Set_Combination(int c, std::initializer_list<double> factors, double phi_m, double phi_v, const char* name) {
    LRFD_Factors_Record& f = LRFD_Factors;
    int t = 1;
    for (double factor : factors) f.Load_Factor(t++, c) = factor;
    for (; t <= Number_Of_LRFD_Load_Types; ++t) f.Load_Factor(t, c) = 0.0;
    f.Resistance_Factor_Moment(c) = phi_m;
    f.Resistance_Factor_Shear(c) = phi_v;
    f.Combination_Name(c) = Padded_Name(name);
}

class LRFDPreparation : public ::testing::Test {
protected:
    // Two dead-load groups (the second with a distributed load) and a live-load group; Strength I with 1.25 DL
    // and 1.75 LL, and a second combination with 0.9 DL alone.
    void SetUp() override {
        LRFD_Load_Groups = LRFD_Load_Groups_Record{};
        LRFD_Factors = LRFD_Factors_Record{};
        Program_Options = Program_Options_Record{};
        Program_Options.IUNITS = Units_Code_USCS;
        Pile_Batter_And_Slope = Pile_Batter_And_Slope_Record{};
        LRFD_Load_Groups.Num_LRFD_Load_Groups = 3;
        Set_Group(1, LRFD_Dead_Loads, 100.0, 1500.0, 40000.0);
        Set_Group(2, LRFD_Dead_Loads, 50.0, 500.0, 20000.0);
        Set_Group(3, LRFD_Live_Loads, 30.0, 500.0, 15000.0);
        LRFD_Load_Groups.Num_LRFD_Dist_Load_Points(2) = 2;
        LRFD_Load_Groups.LRFD_Dist_Load_Depth(1, 2) = 0.0;
        LRFD_Load_Groups.LRFD_Dist_Load(1, 2) = 0.0;
        LRFD_Load_Groups.LRFD_Dist_Load_Depth(2, 2) = 120.0;
        LRFD_Load_Groups.LRFD_Dist_Load(2, 2) = 12.5;
        LRFD_Factors.Num_LRFD_Combinations = 2;
        Set_Combination(1, {1.25, 1.75}, 0.9, 0.75, "Strength I");
        Set_Combination(2, {0.9}, 0.9, 0.9, "Strength I min");
    }

    static Lines Prepare(bool decimal_comma = false) {
        Captured_Output output(decimal_comma);
        Echo_LRFD_Load_Groups();
        return output.Report_Lines();
    }
};

TEST_F(LRFDPreparation, StrengthIFactorsTheTotalsOfEachLoadType) {
    Prepare();
    const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
    EXPECT_DOUBLE_EQ(f.Total_Horizontal_Force(LRFD_Dead_Loads), 150.0);
    EXPECT_EQ(f.Num_Groups_Of_Type(LRFD_Dead_Loads), 2);
    EXPECT_DOUBLE_EQ(f.Total_Horizontal_Force(LRFD_Live_Loads), 30.0);
    EXPECT_EQ(f.Num_Groups_Of_Type(LRFD_Live_Loads), 1);
    EXPECT_EQ(f.Num_Groups_Of_Type(LRFD_Wind_Loads), 0);
    // 1.25 x 150 + 1.75 x 30; 1.25 x 2000 + 1.75 x 500; 1.25 x 60,000 + 1.75 x 15,000 lb.
    EXPECT_DOUBLE_EQ(f.Factored_Shear(1), 240.0);
    EXPECT_DOUBLE_EQ(f.Factored_Moment(1), 3375.0);
    EXPECT_DOUBLE_EQ(f.Factored_Axial(1), 101250.0);
    EXPECT_DOUBLE_EQ(f.Factored_Axial(2), 54000.0);
    // Nominal thrusts P / phi: 60,000 and 112,500 lb, held in kips for the section tables.
    const LRFD_Axial_Thrust_List_Record& list = LRFD_Axial_Thrust_List;
    ASSERT_EQ(list.Num_LRFD_Thrusts, 2);
    EXPECT_DOUBLE_EQ(list.LRFD_Thrust(1), 60.0);
    EXPECT_DOUBLE_EQ(list.LRFD_Thrust(2), 112.5);
    EXPECT_EQ(list.LRFD_Thrust_Index(1), 2);
    EXPECT_EQ(list.LRFD_Thrust_Index(2), 1);
    EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 2);
    EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust(1), 60.0);
    EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust(2), 112.5);
}

TEST_F(LRFDPreparation, WideReportInUSCustomaryUnits) {
    const Lines report = Prepare();
    const std::string no_factor = "    -- ";
    std::string factors_1 = "  1    1.25   1.75", factors_2 = "  2    0.90";
    for (int t = 3; t <= 13; ++t) factors_1 += no_factor;
    for (int t = 2; t <= 13; ++t) factors_2 += no_factor;
    Lines expected = {
        "",
        Dashes(80),
        std::string(19, ' ') + "Unfactored Loading Groups for LRFD Analysis",
        Dashes(80),
        "",
        "Number of Loading Groups = 3",
        "",
        "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ",
        "Group          Type            lbs         in-lbs          lbs       Dist. Lds. ",
        "-----  -----------------  ------------  ------------  ------------  ------------",
        "   1    Dead Load   (DL)" + R("100.00", 14) + R("1500.00", 14) + R("40000.00", 14) + R("0", 9),
        "   2    Dead Load   (DL)" + R("50.00", 14) + R("500.00", 14) + R("20000.00", 14) + R("2", 9),
        "   3    Live Load   (LL)" + R("30.00", 14) + R("500.00", 14) + R("15000.00", 14) + R("0", 9),
        "",
        "",
        "Number of Distributed Loading Points Input for Load Group 2 = 2",
        "",
        "Point           Depth          Distributed Load",
        "                  in               lb/inch   ",
        "-----     ----------------     ----------------",
        "   1" + R("0.00", 21) + R("0.00", 21),
        "   2" + R("120.00", 21) + R("12.50", 21),
        "",
        "",
        "Totals of Unfactored Loads by Load Type for LRFD Analyses:",
        Dashes(58),
        "",
        "Number of Defined Unfactored Load Cases = 3",
        "",
        "This table presents the sum of unfactored pile-head loads for each load type.",
        "",
        "      Load         Horiz. Force     Moment      Axial Force    Number of ",
        "      Type              lbs         in-lbs         lbs           Loads   ",
        "-----------------  ------------  ------------  ------------  ------------",
        "Dead Loads   (DL)" + R("150.00", 14) + R("2000.00", 14) + R("60000.00", 14) + R("2", 10),
        "Live Loads   (LL)" + R("30.00", 14) + R("500.00", 14) + R("15000.00", 14) + R("1", 10),
    };
    for (const char* label : {"Earthquake   (EQ)", "Impact Load  (IM)", "Wind Loads    (W)", "Water Loads  (HW)",
                              "Ice Loads   (Ice)", "Horiz. Soil  (Hs)", "Live Roof    (Lr)", "Rain Loads   (Rn)",
                              "Snow Loads   (Sn)", "Temperature  (Tm)", "Special      (Sp)"})
        expected.push_back(label + R("0.00", 14) + R("0.00", 14) + R("0.00", 14) + R("0", 10));
    const Lines rest = {
        "",
        "",
        "",
        Dashes(77),
        "     Load and Resistance Factors by Load Combinations for LRFD Analyses      ",
        Dashes(77),
        "",
        "Number of Factored Load Combinations = 2",
        "",
        "Summary of Load and Resistance Factors:",
        Dashes(39),
        "",
        " No.    DL     LL     EQ     IM    Wind   Watr    Ice   Soil   Roof   Rain   Snow   Temp   Spec   M Rf   "
        "V Rf   Name",
        "----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   ----   "
        "----   ---------------------",
        factors_1 + "   0.90   0.75   " + Padded_Name("Strength I"),
        factors_2 + "   0.90   0.90   " + Padded_Name("Strength I min"),
        "",
        "",
        "",
        Dashes(78),
        "                  Computed Factored Loads for LRFD Analyses",
        Dashes(78),
        "",
        "Factored Load Combination No. 1",
        Dashes(33),
        "",
        "Load Combination Name = " + Padded_Name("Strength I"),
        "",
        "Structural Resistance Factor for Flexure = 0.900",
        "Structural Resistance Factor for Shear   = 0.750",
        "",
        "Factored Load =  1.25*DL + 1.75*LL ",
        "",
        "Factored Horizontal Force = " + R("240.00", 24) + " lbs",
        "Factored Vertical Force   = " + R("101250.00", 24) + " lbs",
        "Factored Moment           = " + R("3375.00", 24) + " in-lbs",
        "",
        "Factored Load Combination No. 2",
        Dashes(33),
        "",
        "Load Combination Name = " + Padded_Name("Strength I min"),
        "",
        "Structural Resistance Factor for Flexure = 0.900",
        "Structural Resistance Factor for Shear   = 0.900",
        "",
        "Factored Load =  0.90*DL ",
        "",
        "Factored Horizontal Force = " + R("135.00", 24) + " lbs",
        "Factored Vertical Force   = " + R("54000.00", 24) + " lbs",
        "Factored Moment           = " + R("1800.00", 24) + " in-lbs",
        "",
        "",
        "Totals of Factored Loads by Load Combination:",
        Dashes(45),
        "",
        "",
        "      Load             Factored           Factored           Factored      ",
        "   Combination       Horiz. Force          Moment           Vert. Force     Load Combination Name  ",
        "     Number               lbs              in-lbs               lbs        ",
        Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(62),
        "        1       " + R("240.00", 19) + R("3375.00", 19) + R("101250.00", 19) + "   " + Padded_Name("Strength I"),
        "        2       " + R("135.00", 19) + R("1800.00", 19) + R("54000.00", 19) + "   " +
            Padded_Name("Strength I min"),
        "",
        "",
        "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
        Dashes(66),
        "",
        "Number of Unique Axial Thrust Values = 2",
        "",
        "Number   Factored Axial Thrust",
        "------   ---------------------",
        "   1" + R("60000.000", 16),
        "   2" + R("112500.000", 16),
    };
    expected.insert(expected.end(), rest.begin(), rest.end());
    EXPECT_EQ(report, expected);
}

// The narrow report leaves out the summary of factors and the name column; SI runs keep their thrusts in kN.
TEST_F(LRFDPreparation, NarrowReportInSIUnits) {
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.PrintNarrowReport = true;
    const Lines report = Prepare();
    EXPECT_TRUE(Lines_From(report, "Summary of Load and Resistance Factors:", 1).empty());
    EXPECT_EQ(Lines_From(report, "Load           Load        Horiz. Force    Moment      Axial Force   Number of  ", 2)[1],
              "Group          Type            kN           kN-m           kN        Dist. Lds. ");
    EXPECT_EQ(Lines_From(report, "Point           Depth          Distributed Load", 2)[1],
              "                  m                kN/m      ");
    EXPECT_EQ(Lines_From(report, "      Load         Horiz. Force     Moment      Axial Force    Number of ", 2)[1],
              "      Type              kN           kN-M           kN           Loads   ");
    EXPECT_EQ(Lines_From(report, "Factored Horizontal Force = " + R("240.00", 24) + " kN", 3),
              Lines({"Factored Horizontal Force = " + R("240.00", 24) + " kN",
                     "Factored Vertical Force   = " + R("101250.00", 24) + " kN",
                     "Factored Moment           = " + R("3375.00", 24) + " kN-m"}));
    const Lines totals = {
        "      Load             Factored           Factored           Factored    ",
        "   Combination       Horiz. Force          Moment           Vert. Force  ",
        "     Number               kN                kN-m                kN       ",
        Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16),
        "        1       " + R("240.00", 19) + R("3375.00", 19) + R("101250.00", 19),
        "        2       " + R("135.00", 19) + R("1800.00", 19) + R("54000.00", 19),
    };
    EXPECT_EQ(Lines_From(report, totals[0], totals.size()), totals);
    EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust(2), 112500.0);
}

TEST_F(LRFDPreparation, DecimalCommaInTheReportFields) {
    const Lines report = Prepare(true);
    EXPECT_EQ(Lines_From(report, "Structural Resistance Factor for Flexure = 0,900", 5),
              Lines({"Structural Resistance Factor for Flexure = 0,900",
                     "Structural Resistance Factor for Shear   = 0,750", "", "Factored Load =  1,25*DL + 1,75*LL ", ""}));
    EXPECT_FALSE(Lines_From(report, "   2" + R("112500,000", 16), 1).empty());
}

TEST_F(LRFDPreparation, BatterTurnsTheHeadLoadsToTheAxisOfThePile) {
    LRFD_Load_Groups.Num_LRFD_Load_Groups = 1;
    Set_Group(1, LRFD_Dead_Loads, 1000.0, 0.0, 5000.0);
    LRFD_Factors.Num_LRFD_Combinations = 1;
    Set_Combination(1, {1.0}, 1.0, 1.0, "Battered");
    struct Case {
        double batter_degrees;
        bool transformed;
    };
    for (const Case& c : {Case{0.0, false}, Case{1e-7 * 180.0 / Pi, false}, Case{-1e-7 * 180.0 / Pi, false},
                          Case{10.0, true}}) {
        Pile_Batter_And_Slope.Pile_Batter_Angle = c.batter_degrees * Pi / 180.0;
        const Lines report = Prepare();
        const Lines block = Lines_From(report, "Factored Loads Transformed for Pile Batter by Load Combination:", 27);
        const LRFD_Factored_Loads_Record& f = LRFD_Factored_Loads;
        if (!c.transformed) {
            EXPECT_TRUE(block.empty()) << c.batter_degrees;
            EXPECT_EQ(f.Factored_Shear(1), 1000.0) << c.batter_degrees;
            EXPECT_EQ(f.Factored_Axial(1), 5000.0) << c.batter_degrees;
            continue;
        }
        // 1000 cos 10 + 5000 sin 10 and -1000 sin 10 + 5000 cos 10.
        EXPECT_NEAR(f.Factored_Shear(1), 1853.0487, 1e-4);
        EXPECT_NEAR(f.Factored_Axial(1), 4750.3906, 1e-4);
        EXPECT_EQ(f.Factored_Moment(1), 0.0);
        const Lines expected = {
            "Factored Loads Transformed for Pile Batter by Load Combination:",
            Dashes(63),
            "",
            "Horizontal and vertical loads are transformed into transverse shear and axial loads",
            "using the following:",
            "",
            "Pile PileBatter =  10.000 degrees",
            "",
            "Transformation Matrix and Equations:",
            "",
            "   T(1,1) =  Cos(PileBatter) =   0.9848   T(1,2) = Sin(PileBatter) =   0.1736",
            "",
            "   T(2,1) = -Sin(PileBatter) =  -0.1736   T(2,2) = Cos(PileBatter) =   0.9848",
            "",
            "",
            "   Shear Force = T(1,1) * Horiz. Force + T(1,2) * Vertical Force",
            "   Axial Force = T(2,1) * Horiz. Force + T(2,2) * Vertical Force",
            "",
            "",
            "      Load             Factored           Factored          Factored",
            "  Combination         Shear Force          Moment          Axial Force      Load Combination Name  ",
            Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(16) + "   " + Dashes(62),
            "        1       " + R("1853.05", 19) + R("0.00", 19) + R("4750.39", 19) + Padded_Name("Battered"),
            "",
            "",
            "Sorted Values of Axial Thrust Forces Sorted for LRFD Computations:",
            Dashes(66),
        };
        EXPECT_EQ(block, expected);
    }
}

// Values closer than 1e-15 are one thrust; a combination points to the kept value it lies within 1e-15 of,
// the last one when two qualify.
TEST_F(LRFDPreparation, ThrustListMergesEqualValuesAndPointsEachCombinationToItsValue) {
    Program_Options.IUNITS = Units_Code_SI;
    LRFD_Load_Groups.Num_LRFD_Load_Groups = 1;
    Set_Group(1, LRFD_Dead_Loads, 0.0, 0.0, 1.0);
    struct Case {
        const char* what;
        std::vector<double> factors;  // dead-load factor of each combination: its axial load, phi = 1
        std::vector<double> list;
        std::vector<int> index;
    };
    const double a = 1e-3;
    const Case cases[] = {
        {"two combinations of the same load", {200.0, 200.0}, {200.0}, {1, 1}},
        {"sorted ascending", {300.0, 100.0, 200.0}, {100.0, 200.0, 300.0}, {3, 1, 2}},
        {"a value within 1e-15 of a kept one", {a, a + 5e-16, 2 * a}, {a, 2 * a}, {1, 1, 2}},
        {"a value within 1e-15 of two kept ones", {a, a + 1.2e-15, a + 0.6e-15}, {a, a + 1.2e-15}, {1, 2, 2}},
    };
    for (const Case& c : cases) {
        LRFD_Factors.Num_LRFD_Combinations = static_cast<int32_t>(c.factors.size());
        for (std::size_t j = 0; j < c.factors.size(); ++j)
            Set_Combination(static_cast<int>(j + 1), {c.factors[j]}, 1.0, 1.0, "");
        Prepare();
        const LRFD_Axial_Thrust_List_Record& list = LRFD_Axial_Thrust_List;
        ASSERT_EQ(list.Num_LRFD_Thrusts, static_cast<int32_t>(c.list.size())) << c.what;
        EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, list.Num_LRFD_Thrusts) << c.what;
        for (std::size_t k = 0; k < c.list.size(); ++k) {
            EXPECT_EQ(list.LRFD_Thrust(static_cast<int>(k + 1)), c.list[k]) << c.what << " value " << k + 1;
            EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(static_cast<int>(k + 1)), c.list[k]) << c.what;
        }
        for (std::size_t j = 0; j < c.index.size(); ++j)
            EXPECT_EQ(list.LRFD_Thrust_Index(static_cast<int>(j + 1)), c.index[j]) << c.what << " combination " << j + 1;
    }
}

TEST_F(LRFDPreparation, USThrustOfOneHundredKips) {
    LRFD_Load_Groups.Num_LRFD_Load_Groups = 1;
    Set_Group(1, LRFD_Dead_Loads, 0.0, 0.0, 75000.0);
    LRFD_Factors.Num_LRFD_Combinations = 1;
    Set_Combination(1, {1.0}, 0.75, 0.75, "");
    const Lines report = Prepare();
    EXPECT_FALSE(Lines_From(report, "   1" + R("100000.000", 16), 1).empty());
    EXPECT_DOUBLE_EQ(Axial_Thrust_List.Axial_Thrust(1), 100.0);
}

}  // namespace
