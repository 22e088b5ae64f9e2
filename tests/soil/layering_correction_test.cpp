// The layering correction: the march to the equivalent depth against closed forms, the equivalent depths of
// layered profiles against hand calculations, split layers that must act as one, the rock rule, the errors and
// the bounds of the search, and the report section.

#include "soil/layering_correction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/soil_fixture.h"
#include "soil/ultimate_resistance_integral.h"
#include "support/test_support.h"

namespace {

using soil_test::Soil_Fixture;
using test_support::Captured_Output;
using test_support::Contains;

const Layering_Correction_Results_Record& Results() { return Layering_Correction_Results; }

TEST(EquivalentDepthMarch, ReachesTheRootOfTheIntegralOfTheLaw) {
    // A constant resistance q reaches F0 at F0 / q exactly; a linear one a + k z at the root of
    // a z + k z^2 / 2 = F0, within the interpolation of the last 1 cm step.
    const double step = Equivalent_Depth_Step(Units_Code_USCS);
    Equivalent_Depth_Search search = March_To_Equivalent_Depth(1000.0, 50.0, step, 1.0e4, [](double, double) {
        return 40.0;
    });
    EXPECT_TRUE(search.reached);
    EXPECT_NEAR(search.depth, 25.0, 1e-9);
    const double a = 360.0, k = 5.0, f0 = 39696.0;
    search = March_To_Equivalent_Depth(f0, 120.0, step, 1.0e4, [&](double z, double) { return a + k * z; });
    EXPECT_NEAR(search.depth, (-a + std::sqrt(a * a + 2.0 * k * f0)) / k, 1e-3);
    EXPECT_NEAR(search.depth, 73.12891, 1e-3);
    EXPECT_DOUBLE_EQ(Equivalent_Depth_Step(Units_Code_SI), 0.01);
    EXPECT_DOUBLE_EQ(Equivalent_Depth_Step(Units_Code_USCS) * 2.54, 1.0);
}

TEST(EquivalentDepthMarch, TakesTheDeepResistanceLowerAsTheIntegralGrows) {
    // F0 = 10 and p = 1 per unit step: after the first step 9 remain, so the second takes the deep resistance
    // at (1 - 9/10) * 100 = 10; the first two steps take it at their own depth.
    std::vector<double> deep;
    March_To_Equivalent_Depth(10.0, 100.0, 1.0, 1.0e3, [&](double, double z_deep) {
        deep.push_back(z_deep);
        return 1.0;
    });
    ASSERT_GE(deep.size(), 4u);
    EXPECT_DOUBLE_EQ(deep[0], 0.0);
    EXPECT_DOUBLE_EQ(deep[1], 1.0);
    EXPECT_DOUBLE_EQ(deep[2], 10.0);
    EXPECT_DOUBLE_EQ(deep[3], 20.0);
}

TEST(EquivalentDepthMarch, KeepsTheTrueDepthWithoutATargetOrAFiniteReachableIntegral) {
    struct Case {
        const char* what;
        double f0;
        double p;
    };
    for (const Case& c : {Case{"no resistance", 100.0, 0.0}, Case{"not a number", 100.0, std::nan("")},
                          Case{"infinite", 100.0, HUGE_VAL}, Case{"no target", 0.0, 1.0},
                          Case{"negative target", -5.0, 1.0}}) {
        const Equivalent_Depth_Search search =
            March_To_Equivalent_Depth(c.f0, 42.0, 0.5, 500.0, [&](double, double) { return c.p; });
        EXPECT_FALSE(search.reached) << c.what;
        EXPECT_EQ(search.depth, 42.0) << c.what;
    }
}

TEST(EquivalentDepthLaws, ClaySearchesAtHandPoints) {
    // Soft clay c = 10 psi, b = 12 in, J = 0.5, no weight: 360 + 5 z up to 1080; cyclic 0.7211 pu z / 144,
    // not limited at z = xr = 144 in.
    EXPECT_DOUBLE_EQ(Soft_Clay_Search_Resistance(10, 0, 72, 12, 0.5, false), 720.0);
    EXPECT_DOUBLE_EQ(Soft_Clay_Search_Resistance(10, 0, 0, 12, 0.5, true), 0.0);
    EXPECT_NEAR(Soft_Clay_Search_Resistance(10, 0, 72, 12, 0.5, true), 0.7211247851537042 * 720.0 * 0.5, 1e-9);
    EXPECT_NEAR(Soft_Clay_Search_Resistance(10, 0, 288, 12, 0.5, true), 0.7211247851537042 * 1080.0 * 2.0, 1e-9);
    EXPECT_EQ(Soft_Clay_Search_Resistance(0, 0.04, 72, 12, 0.5, true), 0.0);
    EXPECT_EQ(Soft_Clay_Search_Resistance(0, 0.04, 72, 12, 0.5, false), 0.0);
    // API sand: A = max(3 - 0.8 z / b, 0.9) also for cyclic loading, on the smaller resistance.
    const double gamma = 60.0 / 1728.0;
    EXPECT_NEAR(API_Sand_Search_Resistance(35, gamma, 12, 12, 24),
                2.6 * API_Sand_Ultimate_Resistance(35, gamma, 12, 12, 24), 1e-9);
    EXPECT_EQ(API_Sand_Search_Resistance(35, gamma, 12, 12, 0), 0.0);
}

class Layering : public Soil_Fixture {
protected:
    void SetUp() override {
        Set_Pile(24.0, 480.0);
        Set_Layers({{Soft_Clay_Code, 24.0, 120.0}, {Reese_Sand_Code, 120.0, 300.0}, {Soft_Clay_Code, 300.0, 480.0}});
        Layering_Correction_Results.Equivalent_Top_Depth.Fill(Unset_Equivalent_Top_Depth);
        Layering_Correction_Results.Equivalent_Top_Depth(1) = 0.0;
    }

    // Uniform values of a layer.
    static void Uniform(Table<double, Max_Profile_Points>& column, int layer, double value) {
        Set_Layer_Values(column, layer, value, value);
    }
    // The same effective unit weight everywhere.
    void Unit_Weight_Everywhere(double gamma) {
        for (int a = 1; a <= Soil_Layers.i_Number_of_Layers; ++a) Set_Unit_Weight(a, gamma, gamma);
    }
    // Soft clay 0-120 in (c = 5 psi) over Reese sand (35 degrees) 120-480 in, gamma = 0.0376 pci, b = 24 in.
    void Soft_Clay_Over_Sand() {
        Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 480.0}});
        Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0);
        Uniform(Soil_Property_Profile.Friction_Angle, 2, 35.0);
        Unit_Weight_Everywhere(0.0376);
    }
};

TEST_F(Layering, OffGivesEveryLayerItsTrueDepthBelowTheGround) {
    Captured_Output output;
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(1), 0.0);
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(2), 96.0);
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(3), 276.0);
    EXPECT_TRUE(Contains(output.Messages(), "Starting computations of layering depth corrections\n\n"));
    EXPECT_EQ(output.Report(), "");
}

TEST_F(Layering, OffStillIntegratesTheFirstLayer) {
    Soft_Clay_Over_Sand();
    Layering_Correction();
    EXPECT_NEAR(Results().F1(1), 67697.28, 1e-7);
    EXPECT_NEAR(Results().F0(2), 67697.28, 1e-7);
    EXPECT_EQ(Results().Equivalent_Top_Depth(2), 120.0);
}

TEST_F(Layering, OneLayerNeedsNoCorrection) {
    Program_Options.UseLayeringCorrection = true;
    Set_Layers({{Soft_Clay_Code, 0.0, 480.0}});
    Layering_Correction_Results.Equivalent_Top_Depth(1) = 5.0;
    Captured_Output output;
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_DOUBLE_EQ(Layering_Correction_Results.Equivalent_Top_Depth(1), 0.0);
    EXPECT_EQ(output.Report(), "");
}

TEST_F(Layering, SoftClayOverStrongerSoftClayStartsAtTheDepthOfEqualResistance) {
    // b = 12 in, no weight, c = 5 then 10 psi: F0 = 39696 lb, and 360 z + 2.5 z^2 = 39696 at z = 73.12891 in.
    Program_Options.UseLayeringCorrection = true;
    Set_Pile(12.0, 240.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Soft_Clay_Code, 120.0, 240.0}});
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0);
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 2, 10.0);
    Program_Options.UseinSoilsofSameType = true;
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Results().F0(2), 39696.0, 1e-8);
    EXPECT_NEAR(Results().Equivalent_Top_Depth(2), 73.12891, 1e-3);
    EXPECT_TRUE(Results().Same_Type_As_Above(2));
    // Without the search for layers of one model, the lower one continues the upper one's law.
    Program_Options.UseinSoilsofSameType = false;
    Layering_Correction();
    EXPECT_DOUBLE_EQ(Results().Equivalent_Top_Depth(2), 120.0);
}

TEST_F(Layering, SandUnderSoftClayStartsAtTheDepthOfEqualResistance) {
    Program_Options.UseLayeringCorrection = true;
    Soft_Clay_Over_Sand();
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Results().F0(2), 67697.28, 1e-7);
    EXPECT_NEAR(Results().Equivalent_Top_Depth(2), 106.165, 1e-3);
    EXPECT_EQ(Results().F1(2), 0.0) << "the last layer has no F1";
    EXPECT_NEAR(Results().F0(3), 67697.28, 1e-7);
}

TEST_F(Layering, OneSoilSplitInTwoLayersActsAsOne) {
    struct Case {
        int code;
        double c, phi;
    };
    const Case cases[] = {{Soft_Clay_Code, 5.0, 0.0},         {Soft_Clay_J_Code, 5.0, 0.0},
                          {Stiff_Clay_No_Water_Code, 15.0, 0.0}, {Stiff_Clay_No_Water_K_Code, 15.0, 0.0},
                          {Stiff_Clay_Free_Water_Code, 15.0, 0.0}, {Reese_Sand_Code, 0.0, 35.0},
                          {API_Sand_Code, 0.0, 35.0},         {Cemented_Silt_Code, 2.0, 30.0}};
    Program_Options.UseLayeringCorrection = true;
    for (const Case& c : cases) {
        for (bool search : {false, true}) {
            Set_Layers({{c.code, 0.0, 150.0}, {c.code, 150.0, 480.0}});
            for (int a : {1, 2}) {
                Uniform(Soil_Property_Profile.Undrained_Cohesion, a, c.c);
                Uniform(Soil_Property_Profile.Friction_Angle, a, c.phi);
                Uniform(Soil_Property_Profile.J_Factor, a, 0.5);
            }
            Unit_Weight_Everywhere(0.035);
            Program_Options.UseinSoilsofSameType = search;
            Layering_Correction();
            ASSERT_FALSE(Run_Has_Error()) << c.code;
            if (search) EXPECT_NEAR(Results().Equivalent_Top_Depth(2), 150.0, 1e-3) << c.code;
            else EXPECT_EQ(Results().Equivalent_Top_Depth(2), 150.0) << c.code;
        }
    }
}

TEST_F(Layering, CyclicSoftClayBelowTheTransitionDepthIsNotItsOwnContinuation) {
    // The layer integral caps the cyclic resistance at 0.7211 pu below xr = 144 in; the search law keeps
    // growing with z / xr, so it reaches F0 above the true depth of 240 in.
    Program_Options.UseLayeringCorrection = true;
    Program_Options.UseinSoilsofSameType = true;
    Program_Options.Cyclic_Loading = true;
    Set_Pile(12.0, 480.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 240.0}, {Soft_Clay_Code, 240.0, 480.0}});
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 10.0);
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 2, 10.0);
    Layering_Correction();
    EXPECT_LT(Results().Equivalent_Top_Depth(2), 239.0);
    EXPECT_GT(Results().Equivalent_Top_Depth(2), 144.0);
}

TEST_F(Layering, RockLikeLayersAndThoseBelowKeepTheirTrueDepths) {
    Program_Options.UseLayeringCorrection = true;
    Program_Options.UseinSoilsofSameType = true;
    for (int rock : {Frozen_Soil_Code, Weak_Rock_Code, Vuggy_Limestone_Code, Piedmont_Code, Massive_Rock_Code}) {
        Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {rock, 120.0, 200.0}, {Reese_Sand_Code, 200.0, 480.0}});
        Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0);
        Uniform(Soil_Property_Profile.Friction_Angle, 3, 35.0);
        Layering_Correction();
        EXPECT_FALSE(Results().Rock_Or_Below_Rock(1)) << rock;
        EXPECT_TRUE(Results().Rock_Or_Below_Rock(2)) << rock;
        EXPECT_TRUE(Results().Rock_Or_Below_Rock(3)) << rock;
        EXPECT_EQ(Results().Equivalent_Top_Depth(2), 120.0) << rock;
        EXPECT_EQ(Results().Equivalent_Top_Depth(3), 200.0) << rock;
        EXPECT_EQ(Results().F0(3), 0.0) << rock;
    }
    // An elastic subgrade is no rock here, but it has no resistance law: the sand under it has F0 = 0.
    Set_Layers({{Elastic_Subgrade_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 480.0}});
    Uniform(Soil_Property_Profile.Friction_Angle, 2, 35.0);
    Captured_Output output;
    Layering_Correction();
    output.Close();
    EXPECT_FALSE(Results().Rock_Or_Below_Rock(2));
    EXPECT_EQ(Results().F0(2), 0.0);
    EXPECT_EQ(Results().Equivalent_Top_Depth(2), 120.0);
    EXPECT_FALSE(Contains(output.Messages(), "does not reach"));
}

TEST_F(Layering, ALayerWithoutStrengthOrBelowTheTipEndsWithoutASearch) {
    Program_Options.UseLayeringCorrection = true;
    // Soft clay of c = 0 under sand: its resistance is 0 at every depth, so the march stops at its bound.
    Set_Pile(24.0, 240.0);
    Set_Layers({{Reese_Sand_Code, 0.0, 120.0}, {Soft_Clay_Code, 120.0, 200.0}, {Soft_Clay_Code, 200.0, 240.0}});
    Uniform(Soil_Property_Profile.Friction_Angle, 1, 35.0);
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 3, 5.0);
    Unit_Weight_Everywhere(0.0376);
    Captured_Output output;
    Layering_Correction();
    output.Close();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_EQ(Results().Equivalent_Top_Depth(2), 120.0);
    EXPECT_TRUE(Contains(output.Messages(), "The resistance of layer 2 does not reach the F0 integral of the layers "
                                            "above it within 24120.000 in of the ground surface; the layer keeps its "
                                            "true depth.\n"));
    EXPECT_GT(Results().Equivalent_Top_Depth(3), 0.0) << "the layer below is searched as usual";

    // A layer far below the tip keeps its true depth and has no F1.
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 1.0e6}, {Reese_Sand_Code, 1.0e6, 2.0e6}});
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0);
    Uniform(Soil_Property_Profile.Friction_Angle, 3, 35.0);
    Layering_Correction();
    EXPECT_EQ(Results().Equivalent_Top_Depth(3), 1.0e6);
    EXPECT_EQ(Results().F1(3), 0.0);
}

TEST_F(Layering, SandWithoutAFrictionAngleIsInputError10AndTheCorrectionCompletes) {
    Program_Options.UseLayeringCorrection = true;
    struct Case {
        int code;
        const char* problem;
        bool c_phi;
    };
    const Case cases[] = {
        {Reese_Sand_Code,
         "Problem:  A negative or zero value was input for the friction angle for Reese sand criteria.", false},
        {API_Sand_Code, "Problem:  A negative or zero value was input for the friction angle for API Sand criteria.",
         false},
        {Cemented_Silt_Code, "Problem:  A negative or zero value was input for the friction angle for a silt.", true},
    };
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        Soft_Clay_Over_Sand();
        Soil_Layers.i_SoilLayer_py_Type(2) = c.code;
        Uniform(Soil_Property_Profile.Friction_Angle, 2, 0.0);
        Captured_Output output;
        Layering_Correction();
        output.Close();
        EXPECT_EQ(Run_Control.Error_Number, 110) << c.code;
        EXPECT_EQ(Results().Equivalent_Top_Depth(2), 120.0);
        std::string block = "**** Input Data Error No. 10 ****\n\n" + std::string(c.problem) +
                            "\n          Layer =          2\n\nSolution:  Please revise and correct the input data. \n";
        if (c.c_phi) block += "Both cohesion and friction angle must be non-zero for the cemented silt soil.\n";
        EXPECT_TRUE(Contains(output.Messages(), block)) << c.code;
        const std::string report = output.Report();
        EXPECT_EQ(report.find(block), 0u) << report;
        EXPECT_TRUE(Contains(report, "Layering Correction Equivalent Depths of Soil & Rock Layers"));
    }
    // A friction angle at the bottom of the layer alone is enough.
    Run_Control.Error_Number = 0;
    Soft_Clay_Over_Sand();
    Set_Layer_Values(Soil_Property_Profile.Friction_Angle, 2, 0.0, 35.0);
    Layering_Correction();
    EXPECT_FALSE(Run_Has_Error());
    EXPECT_NEAR(Results().Equivalent_Top_Depth(2), 106.165, 1e-3);
}

TEST_F(Layering, ReportSectionInFeetAndPounds) {
    Program_Options.UseLayeringCorrection = true;
    Set_Pile(24.0, 480.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 120.0}, {Reese_Sand_Code, 120.0, 240.0}, {Frozen_Soil_Code, 240.0, 300.0},
                {Soft_Clay_Code, 300.0, 480.0}});
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 5.0);
    Uniform(Soil_Property_Profile.Friction_Angle, 2, 35.0);
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 4, 5.0);
    Unit_Weight_Everywhere(0.0376);
    Captured_Output output;
    Layering_Correction();
    output.Close();
    const std::vector<std::string> lines = output.Report_Lines();
    const std::string expected_head[] = {
        "         Top of    Equivalent                                                ",
        "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
        "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
        " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
        "           ft          ft         Above    Rock Layer      lbs         lbs   ",
        "-----  ----------  ----------  ----------  ----------  ----------  ----------",
    };
    std::size_t first = 0;
    while (first < lines.size() && lines[first] != expected_head[0]) ++first;
    ASSERT_LT(first + 16, lines.size());
    EXPECT_TRUE(Contains(lines[first - 3], "Layering Correction Equivalent Depths of Soil & Rock Layers"));
    for (std::size_t k = 0; k < 6; ++k) EXPECT_EQ(lines[first + k], expected_head[k]);
    const std::size_t row = first + 6;
    // Layer 1 has no layer above; the sand starts at 106.165 in = 8.8471 ft (F0 = 67697.28 lb); the frozen
    // soil and the clay below it keep their true depths and show no integrals.
    EXPECT_EQ(lines[row], "  1          0.00        0.00      N.A.        No            0.00      67697.");
    const std::string sand_row = "  2       10.0000      8.8471      No          No          67697.";
    EXPECT_EQ(lines[row + 1].substr(0, sand_row.size()), sand_row);
    EXPECT_EQ(lines[row + 2], "  3       20.0000     20.0000      No          Yes         N.A.          N.A.    ");
    EXPECT_EQ(lines[row + 3], "  4       25.0000     25.0000      No          Yes         N.A.          N.A.    ");
    EXPECT_EQ(lines[row + 4], "");
    EXPECT_EQ(lines[row + 5], "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
    EXPECT_EQ(lines[row + 9], "       non-liquefied sands, and cemented c-phi soil. ");
    EXPECT_EQ(lines[row + 10], "");
    EXPECT_EQ(lines[row + 11], "");
}

TEST_F(Layering, ReportSectionInMetresAndKilonewtons) {
    Use_Units(Units_Code_SI);
    Program_Options.UseLayeringCorrection = true;
    // SI: b = 0.6 m, soft clay c = 20 kPa over a stronger one of 40 kPa, 3 m each, no weight.
    Set_Pile(0.6, 6.0);
    Set_Layers({{Soft_Clay_Code, 0.0, 3.0}, {Soft_Clay_Code, 3.0, 6.0}});
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 1, 20.0);
    Uniform(Soil_Property_Profile.Undrained_Cohesion, 2, 40.0);
    Program_Options.UseinSoilsofSameType = true;
    Captured_Output output;
    Layering_Correction();
    output.Close();
    // F1 = (3 c b + J c z) integrated over 3 m with the mean 30 kPa at the last point:
    // 36 * 3 + 10 * 4.5 + (54 + 45 - 36 - 30) * 0.03 / 3 = 153.33 kN; the lower layer's law 72 + 20 z reaches it
    // at z = (-72 + sqrt(72^2 + 40 * 153.33)) / 20.
    const double f1 = 36.0 * 3.0 + 10.0 * 4.5 + (54.0 + 45.0 - 36.0 - 30.0) * 0.03 / 3.0;
    EXPECT_NEAR(Results().F1(1), f1, 1e-9);
    const double depth = (-72.0 + std::sqrt(72.0 * 72.0 + 40.0 * f1)) / 20.0;
    EXPECT_NEAR(Results().Equivalent_Top_Depth(2), depth, 1e-5);
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "\n         meters      meters       Above    Rock Layer      kN          kN    \n"));
    EXPECT_TRUE(Contains(report, "\n  1          0.00        0.00      N.A.        No            0.00    153.3300\n"
                                 "  2        3.0000      1.7191      Yes         No        153.3300      N.A.  \n"));
}

}  // namespace
