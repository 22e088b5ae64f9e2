#include "echo/soil_properties_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo_test_support.h"
#include "output/report_primitives.h"
#include "soil_layer_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;

using SoilPropertiesSummary = Soil_Layer_Fixture;

const std::string Gap = "   ";
const std::string Dash = "    --    ";
const std::string Default = "  default ";

std::string N(double value) { return Real_Field_Text(value, 10, Decimal_Mark::Point); }

std::vector<std::string> Summary_Lines() {
    Captured_Output output;
    Write_Soil_Properties_Summary();
    return output.Report_Lines();
}

// The heading lines (after the title block) and the rows.
struct Summary {
    std::vector<std::string> heading;
    std::vector<std::string> rows;
};

Summary Split(const std::vector<std::string>& lines) {
    Summary summary;
    if (lines.size() < 10) return summary;
    summary.heading.assign(lines.begin() + 6, lines.begin() + 10);
    summary.rows.assign(lines.begin() + 10, lines.end());
    return summary;
}

// A clay over a sand over a weak rock: the groups of cohesion, friction, strength, RQD, strain factor, k and
// rock mass modulus, in both unit systems.
TEST_F(SoilPropertiesSummary, LayeredProfileInUSAndSIUnits) {
    // Only the line of units differs between the unit systems.
    struct Case {
        int32_t units;
        std::string units_line;
    };
    std::string dashes;
    for (int column = 0; column < 7; ++column) dashes += std::string(10, '-') + Gap;
    const std::string line_1 = "Layer         Soil Type          Layer      Effective    Undrained" + Gap +
                               " Angle of " + Gap + " Uniaxial " + Gap + std::string(10, ' ') + Gap + "    E50   " +
                               Gap + std::string(10, ' ') + Gap + " Rock Mass" + Gap;
    const std::string line_2 = "Layer           Name             Depth       Unit Wt.    Cohesion " + Gap +
                               " Friction " + Gap + "    qu    " + Gap + "   RQD %  " + Gap + "    or    " + Gap +
                               "    kpy   " + Gap + "  Modulus " + Gap;
    const std::string line_4 = "-----   -------------------   ----------   ----------   " + dashes;
    const Case cases[] = {
        {1, " Num.     (p-y Curve Type)        ft           pcf          psf   " + Gap + "    deg.  " + Gap +
                "    psi   " + Gap + std::string(10, ' ') + Gap + "    krm   " + Gap + "    pci   " + Gap +
                "    psi   " + Gap},
        {2, " Num.     (p-y Curve Type)         m          kN/m3         kPa   " + Gap + "   deg.   " + Gap +
                "    kPa   " + Gap + std::string(10, ' ') + Gap + "    krm   " + Gap + "   kN/m3  " + Gap +
                "    kPa   " + Gap},
    };
    for (const Case& c : cases) {
        Soil_Layers.i_Number_of_Layers = 0;
        Use_Units(c.units);
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        const int clay = Add_Layer(Soft_Clay_Code, 0.0, 10.0, 50.0, 55.0);
        Set(p.Undrained_Cohesion, clay, 500.0, 600.0);
        Set(p.Epsilon_50, clay, 0.0, 0.01);
        const int sand = Add_Layer(Reese_Sand_Code, 10.0, 20.0, 60.0, 62.0);
        Set(p.Friction_Angle, sand, 32.0, 34.0);
        Soil_Layers.Layer_K_Top(sand) = 0.0;
        Soil_Layers.Layer_K_Bottom(sand) = 90.0;
        const int rock = Add_Layer(Weak_Rock_Code, 20.0, 30.0, 130.0, 135.0);
        Set(p.Undrained_Cohesion, rock, 500.0, 600.0);
        Set(p.RQD, rock, 40.0, 50.0);
        Set(p.k_rm, rock, 0.0005, 0.0004);
        Soil_Layers.Layer_K_Top(rock) = 0.0;
        Soil_Layers.Layer_K_Bottom(rock) = 2000.0;
        const std::vector<std::string> lines = Summary_Lines();
        ASSERT_EQ(lines.size(), 16u) << c.units;
        EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
                  (std::vector<std::string>{"", "", std::string(80, '-'),
                                            std::string(24, ' ') + "Summary of Input Soil Properties",
                                            std::string(80, '-'), ""}));
        const Summary summary = Split(lines);
        EXPECT_EQ(summary.heading, (std::vector<std::string>{line_1, line_2, c.units_line, line_4})) << c.units;
        const std::vector<std::string>& rows = summary.rows;
        const std::vector<std::string> expected_rows = {
            "  1     " + std::string("       Soft        ") + Gap + N(0.0) + Gap + N(50.0) + Gap + N(500.0) + Gap +
                Dash + Gap + Dash + Gap + Dash + Gap + Default + Gap + Dash + Gap + Dash + Gap,
            std::string(8, ' ') + "       Clay        " + Gap + N(10.0) + Gap + N(55.0) + Gap + N(600.0) + Gap + Dash +
                Gap + Dash + Gap + Dash + Gap + N(0.01) + Gap + Dash + Gap + Dash + Gap,
            "  2     " + std::string("       Sand        ") + Gap + N(10.0) + Gap + N(60.0) + Gap + Dash + Gap +
                N(32.0) + Gap + Dash + Gap + Dash + Gap + Dash + Gap + Default + Gap + Dash + Gap,
            std::string(8, ' ') + "  (Reese, et al.)  " + Gap + N(20.0) + Gap + N(62.0) + Gap + Dash + Gap + N(34.0) +
                Gap + Dash + Gap + Dash + Gap + Dash + Gap + N(90.0) + Gap + Dash + Gap,
            "  3     " + std::string("       Weak        ") + Gap + N(20.0) + Gap + N(130.0) + Gap + Dash + Gap + Dash +
                Gap + N(500.0) + Gap + N(40.0) + Gap + N(0.0005) + Gap + Dash + Gap + Default + Gap,
            std::string(8, ' ') + "       Rock        " + Gap + N(30.0) + Gap + N(135.0) + Gap + Dash + Gap + Dash +
                Gap + N(600.0) + Gap + N(50.0) + Gap + N(0.0004) + Gap + Dash + Gap + N(2000.0) + Gap,
        };
        EXPECT_EQ(rows, expected_rows) << c.units;
    }
}

TEST_F(SoilPropertiesSummary, SoftClayProfileShowsCohesionAndStrainFactorOnly) {
    Add_Layer(Soft_Clay_Code, 0.0, 10.0);
    Add_Layer(Soft_Clay_Code, 10.0, 20.0);
    const Summary summary = Split(Summary_Lines());
    ASSERT_EQ(summary.heading.size(), 4u);
    EXPECT_EQ(summary.heading[0],
              "Layer         Soil Type          Layer      Effective    Undrained" + Gap + "    E50   " + Gap);
    EXPECT_EQ(summary.heading[1],
              "Layer           Name             Depth       Unit Wt.    Cohesion " + Gap + "    or    " + Gap);
    EXPECT_EQ(summary.heading[2],
              " Num.     (p-y Curve Type)        ft           pcf          psf   " + Gap + "    krm   " + Gap);
    EXPECT_EQ(summary.rows.size(), 4u);
}

TEST_F(SoilPropertiesSummary, SandAndClayWithJShowTheirGroupsWithDashesElsewhere) {
    const int sand = Add_Layer(Reese_Sand_Code, 0.0, 10.0);
    Set(Soil_Property_Profile.Friction_Angle, sand, 30.0, 31.0);
    Soil_Layers.Layer_K_Top(sand) = 25.0;
    Soil_Layers.Layer_K_Bottom(sand) = 0.0;
    const int clay = Add_Layer(Soft_Clay_J_Code, 10.0, 20.0);
    Set(Soil_Property_Profile.Undrained_Cohesion, clay, 400.0, 450.0);
    Set(Soil_Property_Profile.J_Factor, clay, 0.25, 0.5);
    const Summary summary = Split(Summary_Lines());
    ASSERT_EQ(summary.rows.size(), 4u);
    EXPECT_EQ(summary.heading[1], "Layer           Name             Depth       Unit Wt.    Cohesion " + Gap +
                                      " Friction " + Gap + "     J    " + Gap + "    kpy   " + Gap);
    const std::string sand_top = summary.rows[0].substr(56);
    EXPECT_EQ(sand_top, Dash + Gap + N(30.0) + Gap + Dash + Gap + N(25.0) + Gap);
    EXPECT_EQ(summary.rows[1].substr(56), Dash + Gap + N(31.0) + Gap + Dash + Gap + Default + Gap);
    EXPECT_EQ(summary.rows[2].substr(56), N(400.0) + Gap + Dash + Gap + N(0.25) + Gap + Dash + Gap);
    EXPECT_EQ(summary.rows[3], std::string(8, ' ') + "with User-defined J" + Gap + N(20.0) + Gap + N(60.0) + Gap +
                                   N(450.0) + Gap + Dash + Gap + N(0.5) + Gap + Dash + Gap);
}

TEST_F(SoilPropertiesSummary, MassiveRockModulusAndRockModuliForEveryLayer) {
    struct Case {
        double rock_mass_top;
        std::string top_cell, bottom_cell;
    };
    for (const Case& c : {Case{0.0, "Internally", " Computed "}, Case{-5.0, "Internally", " Computed "},
                          Case{1500.0, N(1500.0), std::string(10, ' ')}}) {
        Soil_Layers.i_Number_of_Layers = 0;
        Soil_Property_Profile_Record& p = Soil_Property_Profile;
        const int clay = Add_Layer(Soft_Clay_Code, 0.0, 5.0);
        Set(p.Undrained_Cohesion, clay, 300.0, 300.0);
        Set(p.Epsilon_50, clay, 0.02, 0.02);
        const int rock = Add_Layer(Massive_Rock_Code, 5.0, 25.0, 140.0, 140.0);
        Set(p.Intact_Strength, rock, 7000.0, 7200.0);
        Set(p.Rock_Mass_Modulus, rock, c.rock_mass_top, 9999.0);
        Set(p.GSI, rock, 50.0, 50.0);
        Set(p.Intact_Rock_Modulus, rock, 2.0e6, 2.1e6);
        Set(p.Hoek_Brown_mi, rock, 25.0, 25.0);
        Set(p.Poissons_Ratio, rock, 0.25, 0.26);
        const Summary summary = Split(Summary_Lines());
        ASSERT_EQ(summary.rows.size(), 4u);
        EXPECT_EQ(summary.heading[0].substr(56), " Undrained" + Gap + " Uniaxial " + Gap + "    E50   " + Gap +
                                                     " Rock Mass" + Gap + " Geologic " + Gap + " Int. Rock" + Gap +
                                                     "Hoek-Brown" + Gap + std::string(10, ' ') + Gap);
        EXPECT_EQ(summary.heading[1].substr(56), " Cohesion " + Gap + "    qu    " + Gap + "    or    " + Gap +
                                                     "  Modulus " + Gap + " Strength " + Gap + "  Modulus " + Gap +
                                                     " Material " + Gap + " Poisson's" + Gap);
        EXPECT_EQ(summary.heading[2].substr(56), "    psf   " + Gap + "    psi   " + Gap + "    krm   " + Gap +
                                                     "    psi   " + Gap + "   Index  " + Gap + "    psi   " + Gap +
                                                     " Index, mi" + Gap + "   Ratio  " + Gap);
        // The clay shows its own (zero) rock moduli, not dashes; the last cell closes the row.
        EXPECT_EQ(summary.rows[0].substr(56), N(300.0) + Gap + Dash + Gap + N(0.02) + Gap + Dash + Gap + Dash + Gap +
                                                  N(0.0) + Gap + N(0.0) + Gap + N(0.0));
        EXPECT_EQ(summary.rows[2].substr(56), Dash + Gap + N(7000.0) + Gap + Dash + Gap + c.top_cell + Gap + N(50.0) +
                                                  Gap + N(2.0e6) + Gap + N(25.0) + Gap + N(0.25));
        EXPECT_EQ(summary.rows[3].substr(56), Dash + Gap + N(7200.0) + Gap + Dash + Gap + c.bottom_cell + Gap +
                                                  N(50.0) + Gap + N(2.1e6) + Gap + N(25.0) + Gap + N(0.26));
    }
}

TEST_F(SoilPropertiesSummary, FieldTestColumnsOfPiedmontLoessAndHybridSand) {
    Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const int piedmont = Add_Layer(Piedmont_Code, 0.0, 5.0);
    Set(p.Field_Test_Type, piedmont, 1, 3);
    Set(p.SPT_Blowcount, piedmont, 11.0, 12.0);
    Set(p.Dilatometer_Modulus, piedmont, 31.0, 32.0);
    const int unknown_test = Add_Layer(Piedmont_Code, 5.0, 10.0);
    Set(p.Field_Test_Type, unknown_test, 7, 0);
    const int loess = Add_Layer(Loess_Code, 10.0, 15.0);
    Set(p.Cone_Tip_Resistance, loess, 200.0, 210.0);
    const int hybrid = Add_Layer(Hybrid_Liquefied_Sand_Code, 15.0, 20.0);
    Set(p.SPT_Blowcount, hybrid, 8.0, 9.0);
    Set(p.Undrained_Cohesion, hybrid, 0.0, 0.0);
    const int clay = Add_Layer(Stiff_Clay_No_Water_Code, 20.0, 25.0);
    Set(p.Undrained_Cohesion, clay, 1000.0, 1100.0);
    Set(p.Epsilon_50, clay, 0.005, 0.0);
    const Summary summary = Split(Summary_Lines());
    ASSERT_EQ(summary.rows.size(), 10u);
    EXPECT_EQ(summary.heading[0].substr(56),
              " Undrained" + Gap + "    E50   " + Gap + "  In-situ " + Gap + "  In-situ " + Gap);
    EXPECT_EQ(summary.heading[2].substr(56),
              "    psf   " + Gap + "    krm   " + Gap + "   Type   " + Gap + " Property " + Gap);
    const std::vector<std::string> cells = {
        Dash + Gap + Dash + Gap + "    SPT      " + N(11.0) + Gap,
        Dash + Gap + Dash + Gap + "    DMT      " + N(32.0) + Gap,
        Dash + Gap + Dash + Gap + Dash + Gap + Dash + Gap,  // no field test: the columns keep their places
        Dash + Gap + Dash + Gap + Dash + Gap + Dash + Gap,
        Dash + Gap + Dash + Gap + "    CPT      " + N(200.0) + Gap,
        Dash + Gap + Dash + Gap + "    CPT      " + N(210.0) + Gap,
        N(0.0) + Gap + Default + Gap + " (N1)60-cs   " + N(8.0) + Gap,
        N(0.0) + Gap + Default + Gap + " (N1)60-cs   " + N(9.0) + Gap,
        N(1000.0) + Gap + N(0.005) + Gap + Dash + Gap + Dash + Gap,
        N(1100.0) + Gap + Default + Gap + Dash + Gap + Dash + Gap,
    };
    for (std::size_t r = 0; r < cells.size(); ++r) {
        EXPECT_EQ(summary.rows[r].size(), summary.heading[0].size()) << "row " << r + 1;
        EXPECT_EQ(summary.rows[r].substr(56), cells[r]) << "row " << r + 1;
    }
}

TEST_F(SoilPropertiesSummary, ElasticSubgradeStaysAlignedBeforeTheRockModuli) {
    Soil_Property_Profile_Record& p = Soil_Property_Profile;
    const int subgrade = Add_Layer(Elastic_Subgrade_Code, 0.0, 5.0);
    Set(p.Elastic_Subgrade_Modulus, subgrade, 500.0, 600.0);
    Summary summary = Split(Summary_Lines());
    ASSERT_EQ(summary.rows.size(), 2u);
    EXPECT_EQ(summary.heading[2].substr(56), " Mod. pci " + Gap);
    EXPECT_EQ(summary.rows[0].substr(56), N(500.0));  // the last cell closes the row

    const int rock = Add_Layer(Massive_Rock_Code, 5.0, 10.0);
    Set(p.Poissons_Ratio, rock, 0.2, 0.2);
    Set(p.Rock_Mass_Modulus, rock, 100.0, 100.0);
    summary = Split(Summary_Lines());
    ASSERT_EQ(summary.rows.size(), 4u);
    const std::size_t rock_moduli = summary.heading[0].find(" Int. Rock");
    for (const std::string& row : summary.rows) {
        EXPECT_EQ(row.size(), summary.heading[0].size() - Gap.size());
        EXPECT_EQ(row.substr(rock_moduli - Gap.size(), Gap.size()), Gap);
    }
    EXPECT_EQ(summary.rows[1].substr(rock_moduli - 13), N(600.0) + Gap + N(0.0) + Gap + N(0.0) + Gap + N(0.0));
}

TEST_F(SoilPropertiesSummary, FrozenSoilShowsDashesExceptRockModuli) {
    Add_Layer(Massive_Rock_Code, 0.0, 5.0);
    Set(Soil_Property_Profile.Rock_Mass_Modulus, 1, 100.0, 100.0);
    const int frozen = Add_Layer(Frozen_Soil_Code, 5.0, 10.0);
    Set(Soil_Property_Profile.Intact_Rock_Modulus, frozen, 3.0, 4.0);
    const Summary summary = Split(Summary_Lines());
    ASSERT_EQ(summary.rows.size(), 4u);
    EXPECT_EQ(summary.rows[2], "  2     " + std::string("     Frz Soil      ") + Gap + N(5.0) + Gap + N(60.0) + Gap +
                                   Dash + Gap + Dash + Gap + Dash + Gap + N(3.0) + Gap + N(0.0) + Gap + N(0.0));
    EXPECT_EQ(summary.rows[3].substr(0, 27), std::string(27, ' '));
}

TEST_F(SoilPropertiesSummary, HeadingOnlyForUSOrSIUnits) {
    Add_Layer(Soft_Clay_Code, 0.0, 10.0);
    Use_Units(3);
    const std::vector<std::string> lines = Summary_Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(0, 8), "  1     ");
}

}  // namespace
