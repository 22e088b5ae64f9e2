// The steel laws at hand-computed points.

#include "section/steel_laws.h"

#include <gtest/gtest.h>

#include "section/concrete_laws.h"

namespace {

TEST(SteelLaws, ElasticPerfectlyPlasticSteel) {
    EXPECT_DOUBLE_EQ(Elastic_Plastic_Stress(0.001, 29000.0, 60.0), 29.0);
    EXPECT_DOUBLE_EQ(Elastic_Plastic_Stress(0.003, 29000.0, 60.0), 60.0);
    EXPECT_DOUBLE_EQ(Elastic_Plastic_Stress(-0.003, 29000.0, 60.0), -60.0);
}

// Park and Paulay's curve with fy = 60 ksi, fu / fy = 1.5, esh = 0.008, esu = 0.09: r = 0.082,
// m = (1.5 (30r + 1)^2 - 60r - 1) / (15 r^2) = 119.35; fs / fy = (m d + 2) / (60 d + 2) + d (60 - m) /
// (2 (30 r + 1)^2) with d = eps - esh gives 73.93 ksi at 0.02, 84.31 at 0.04 and exactly fu at esu.
TEST(SteelLaws, StrainHardeningBarFollowsParkAndPaulay) {
    struct Case {
        double strain, stress;
    };
    for (const Case& c : {Case{0.001, 29.0}, Case{0.005, 60.0}, Case{0.008, 60.0}, Case{0.02, 73.93},
                          Case{0.04, 84.31}, Case{0.09, 90.0}, Case{0.12, 90.0}, Case{-0.02, -73.93}}) {
        EXPECT_NEAR(Strain_Hardening_Stress(c.strain, 29000.0, 60.0, 0.008, 0.09, 1.5), c.stress, 0.005)
            << c.strain;
    }
    // No hardening range (esu at esh): the plateau, then the ultimate stress; no division by the range.
    EXPECT_DOUBLE_EQ(Strain_Hardening_Stress(0.008, 29000.0, 60.0, 0.008, 0.008, 1.5), 60.0);
    EXPECT_DOUBLE_EQ(Strain_Hardening_Stress(0.0081, 29000.0, 60.0, 0.008, 0.008, 1.5), 90.0);
    EXPECT_EQ(Strain_Hardening_Stress(0.01, 0.0, 60.0, 0.008, 0.09, 1.5), 0.0);
}

// The published strand equations: at a strain of 0.01 the 270 ksi strand carries 270 - 0.04 / 0.003 = 256.67 ksi,
// the 250 ksi strand 250 - 0.04 / 0.0036 = 238.89 and the 300 ksi strand 300 - 0.0835 / 0.0029 = 271.21. Every
// boundary strain belongs to one side: the small jumps of the published equations stay, the bars have none.
TEST(SteelLaws, StrandLawsFollowThePublishedEquations) {
    struct Case {
        int law;
        double strain, stress;
    };
    const Case cases[] = {
        {Reinforcement_Law_PCI_270, 0.01, 256.667},
        {Reinforcement_Law_PCI_250, 0.01, 238.889},
        {Reinforcement_Law_PCI_300, 0.01, 271.207},
        {Reinforcement_Law_PCI_270, -0.01, -256.667},
        {Reinforcement_Law_PCI_270, 0.004, 114.0},
        {Reinforcement_Law_PCI_270, 0.0086, 245.1},
        {Reinforcement_Law_PCI_270, -0.0086, -245.1},
        {Reinforcement_Law_PCI_270, 0.00860001, 245.0},
        {Reinforcement_Law_PCI_250, 0.0076, 216.6},
        {Reinforcement_Law_PCI_250, -0.0076, -216.667},
        {Reinforcement_Law_PCI_300, 0.0088846, 253.211},
        {Reinforcement_Law_PCI_300, -0.0088846, -253.211},
        {Reinforcement_Law_Smooth_Bar_145, -0.005, -145.0},
        {Reinforcement_Law_Smooth_Bar_145, 0.005, 145.0},
        {Reinforcement_Law_Smooth_Bar_145, -0.02, -145.0},
        {Reinforcement_Law_Smooth_Bar_160, -160.0 / 29000.0, -160.0},
        {Reinforcement_Law_Smooth_Bar_160, 0.003, 87.0},
        {Reinforcement_Law_Deformed_Bar, 0.02, 150.0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Strand_Stress_Ksi(c.law, c.strain, 150.0), c.stress, 2e-3) << c.law << " at " << c.strain;
    // A deformed bar yields at the strength of its catalogue row, whatever it is.
    for (double strength : {150.0, 157.0, 160.0}) {
        EXPECT_EQ(Strand_Stress_Ksi(Reinforcement_Law_Deformed_Bar, 0.02, strength), strength);
        EXPECT_EQ(Strand_Stress_Ksi(Reinforcement_Law_Deformed_Bar, -0.02, strength), -strength);
        EXPECT_EQ(Strand_Stress_Ksi(Reinforcement_Law_Deformed_Bar, 0.004, strength), 116.0);
    }
}

// The composite cable is linear to rupture, both ends included, and carries nothing beyond; a size outside the
// catalogue carries nothing at all.
TEST(SteelLaws, CompositeCableIsLinearToRupture) {
    const Cfcc_Properties us = Cfcc_Properties_For(0, false);
    EXPECT_EQ(us.modulus, 24221.42);
    const double rupture = us.ultimate / us.modulus;
    EXPECT_DOUBLE_EQ(Cfcc_Stress(rupture, us), 362.596);
    EXPECT_DOUBLE_EQ(Cfcc_Stress(-rupture, us), -362.596);
    EXPECT_EQ(Cfcc_Stress(1.001 * rupture, us), 0.0);
    EXPECT_NEAR(Cfcc_Properties_For(2, false).ultimate, 353.812, 1e-3);
    EXPECT_EQ(Cfcc_Properties_For(10, true).modulus, 145000000.0);
    EXPECT_EQ(Cfcc_Stress(0.001, Cfcc_Properties_For(11, false)), 0.0);
}

// One entry evaluates any law code: the bars on the slice strain, the strands on the slice strain plus their
// prestrain, in kPa in SI runs.
TEST(SteelLaws, LawCodeSelectsTheLaw) {
    Bar_Law bars{Reinforcement_Law_Rebar, 29000.0, 60.0, -0.006, 0, false};
    EXPECT_DOUBLE_EQ(Bar_Law_Stress(bars, 0.001), 29.0);  // bars ignore the strand prestrain
    Bar_Law strands{Reinforcement_Law_PCI_270, 28500.0, 270.0, 0.006, 0, false};
    EXPECT_NEAR(Bar_Law_Stress(strands, 0.004), 256.667, 1e-3);
    strands.si_units = true;
    EXPECT_NEAR(Bar_Law_Stress(strands, 0.004), 256.667 * Kpa_Per_Ksi, 10.0);
    Bar_Law cable{Reinforcement_Law_CFCC, 0.0, 0.0, 0.0, 0, true};
    EXPECT_DOUBLE_EQ(Bar_Law_Stress(cable, 0.01), 1670000.0);
    for (int unknown : {int{Reinforcement_Law_Steel_Shape}, 3, 11}) {
        Bar_Law other{unknown, 29000.0, 60.0, 0.0, 0, false};
        EXPECT_EQ(Bar_Law_Stress(other, 0.001), 0.0) << unknown;
    }
    EXPECT_EQ(Strand_Law_Code(1), Reinforcement_Law_PCI_270);
    EXPECT_EQ(Strand_Law_Code(6), Reinforcement_Law_CFCC);
    EXPECT_EQ(Strand_Law_Code(7), 0);
}

}  // namespace
