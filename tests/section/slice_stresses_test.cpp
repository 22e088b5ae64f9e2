// Strains and stresses of the sliced section against closed forms: the integral of the concrete law over a
// compressed depth, the elastic and fully plastic moments of steel shapes, and the flags the laws raise.

#include "section/slice_stresses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "section/concrete_laws.h"
#include "section/polygon_geometry.h"
#include "section/section_test_support.h"
#include "section/slice_geometry.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/confined_concrete_parameters.h"
#include "state/material_point_flags.h"
#include "state/pile_sections.h"
#include "state/reinforcement_steel.h"
#include "state/run_control.h"
#include "state/section_model_kind.h"
#include "state/section_unit_code.h"
#include "state/strain_hardening_parameters.h"

namespace {

using section_test::Force;
using section_test::Moment;

void Working_Section(int kind, double depth, double width, int material) {
    Active_Section = Active_Section_Record{};
    Section_Model_Kind = kind;
    Section_Unit_Code = Units_Code_USCS;
    Active_Section.Active_Depth(1) = depth;
    Active_Section.Active_Width(1) = width;
    Active_Section.Section_Material_Code = material;
    Material_Point_Flags = Material_Point_Flags_Record{};
}

// A plain concrete rectangle of 12 x 24 in, f'c = 4 ksi, with the bar law of a reinforced section.
void Plain_Rectangle() {
    Working_Section(Model_Kind_Square_Pile, 24.0, 12.0, Section_Material_Concrete);
    Active_Section.Active_Concrete_Strength = 4.0;
    Active_Section.Reinforcement_Law = Reinforcement_Law_Rebar;
    Active_Section.Active_Rebar_Yield = 60.0;
    ASSERT_TRUE(Prepare_Section_Slices(0.0));
    Prepare_Concrete_Law_Parameters(Concrete_Law_Concrete);
    Concrete_Law_Parameters.Concrete_Prestrain = 0.0;
}

TEST(SliceStresses, ConcreteLawParametersInBothUnitSystems) {
    Plain_Rectangle();
    const Concrete_Law_Parameters_Record us = Concrete_Law_Parameters;
    EXPECT_NEAR(us.Concrete_Modulus, 3605.0, 0.01);
    EXPECT_NEAR(us.Peak_Strain, 1.8863e-3, 1e-7);
    EXPECT_NEAR(us.Concrete_Tension_Limit, -0.4743, 1e-4);
    EXPECT_NEAR(us.Cracking_Strain, -1.1537e-4, 1e-8);
    EXPECT_DOUBLE_EQ(us.Steel_Stress_Limit, 36.0);

    // The same concrete and bars in kPa: the stresses scale, the strains stay.
    Section_Unit_Code = Units_Code_SI;
    Active_Section.Active_Concrete_Strength = 4.0 * Kpa_Per_Ksi;
    Active_Section.Active_Rebar_Yield = 60.0 * Kpa_Per_Ksi;
    Prepare_Concrete_Law_Parameters(Concrete_Law_Concrete);
    EXPECT_NEAR(Concrete_Law_Parameters.Concrete_Modulus, us.Concrete_Modulus * Kpa_Per_Ksi, 1e-6);
    EXPECT_NEAR(Concrete_Law_Parameters.Concrete_Tension_Limit, us.Concrete_Tension_Limit * Kpa_Per_Ksi, 1e-9);
    EXPECT_NEAR(Concrete_Law_Parameters.Steel_Stress_Limit, 36.0 * Kpa_Per_Ksi, 1e-9);
    EXPECT_NEAR(Concrete_Law_Parameters.Peak_Strain, us.Peak_Strain, 1e-15);
    EXPECT_NEAR(Concrete_Law_Parameters.Cracking_Strain, us.Cracking_Strain, 1e-15);

    // Prestressed concrete cracks at 4 sqrt(f'c) psi; a section without concrete has no modulus.
    Section_Unit_Code = Units_Code_USCS;
    Active_Section.Active_Concrete_Strength = 4.0;
    Active_Section.Reinforcement_Law = Reinforcement_Law_PCI_270;
    Prepare_Concrete_Law_Parameters(Concrete_Law_Concrete);
    EXPECT_NEAR(Concrete_Law_Parameters.Concrete_Tension_Limit, -0.004 * std::sqrt(4000.0), 1e-12);
    Prepare_Concrete_Law_Parameters(Concrete_Law_None);
    EXPECT_EQ(Concrete_Law_Parameters.Concrete_Modulus, 0.0);
    EXPECT_NEAR(Concrete_Law_Parameters.Concrete_Tension_Limit, -0.004 * std::sqrt(4000.0), 1e-12);
}

// A compressed depth c = 6 in at an extreme strain of 0.003: the concrete force is b c / 0.003 times the integral
// of the law from 0 to 0.003, 2/3 f'c eps0 + f'c (0.003 - eps0) - 0.15 f'c (0.003 - eps0)^2 / (2 (0.0038 - eps0)).
// The tension side is cracked and carries nothing.
TEST(SliceStresses, CompressedConcreteCarriesTheIntegralOfItsLaw) {
    Plain_Rectangle();
    const double eps0 = Concrete_Law_Parameters.Peak_Strain;
    const double integral = 2.0 / 3.0 * 4.0 * eps0 + 4.0 * (0.003 - eps0) -
                            0.15 * 4.0 * std::pow(0.003 - eps0, 2) / (2.0 * (0.0038 - eps0));
    Compute_Slice_Strains(0.003 / 6.0, 6.0);
    Concrete_Slice_Stresses(0.003 / 6.0, 6.0);
    EXPECT_NEAR(Force(Slice_Model.Concrete_Stress, Slice_Model.Concrete_Slice_Area), 12.0 * 6.0 / 0.003 * integral,
                0.001 * 12.0 * 6.0 / 0.003 * integral);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    for (int k = 26; k <= Max_Slices; ++k) EXPECT_EQ(Slice_Model.Concrete_Stress(k), 0.0) << k;
}

// Before cracking, a small curvature about mid-depth stresses the two halves alike: no axial force, and the
// bending stiffness of the initial slope of the parabola, 2 f'c / eps0 = 1.176 Ec, times Ig. A section cracked by
// axial tension keeps only its compressed half.
TEST(SliceStresses, UncrackedConcreteBendsAboutMidDepth) {
    Plain_Rectangle();
    const double phi = 1e-6;
    Compute_Slice_Strains(phi, 12.0);
    Concrete_Slice_Stresses(phi, 12.0);
    EXPECT_FALSE(Material_Point_Flags.Concrete_Cracked);
    EXPECT_NEAR(Force(Slice_Model.Concrete_Stress, Slice_Model.Concrete_Slice_Area), 0.0, 1e-9);
    const double ig = 12.0 * std::pow(24.0, 3) / 12.0;
    const double initial_modulus = 2.0 * 4.0 / Concrete_Law_Parameters.Peak_Strain;
    EXPECT_NEAR(Moment(Slice_Model.Concrete_Stress, Slice_Model.Concrete_Slice_Area) / phi, initial_modulus * ig,
                0.005 * initial_modulus * ig);

    // The extreme fibre (12 in below the axis) past the cracking strain while the centre of the last slice
    // (11.88 in below) is not: the section cracks. A prestressed section cracks at the same strain: the slice
    // strains are total strains, the shortening by the prestress already in them, so the prestrain does not
    // hold the extreme fibre back once more.
    const double phi_crack = -Concrete_Law_Parameters.Cracking_Strain / 11.94;
    Compute_Slice_Strains(phi_crack, 12.0);
    Concrete_Slice_Stresses(phi_crack, 12.0);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    Concrete_Law_Parameters.Concrete_Prestrain = 1e-4;
    Concrete_Slice_Stresses(phi_crack, 12.0);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    const double phi_sound = -Concrete_Law_Parameters.Cracking_Strain / 12.06;
    Compute_Slice_Strains(phi_sound, 12.0);
    Concrete_Slice_Stresses(phi_sound, 12.0);
    EXPECT_FALSE(Material_Point_Flags.Concrete_Cracked);

    Concrete_Law_Parameters.Concrete_Prestrain = 0.0;
    Material_Point_Flags.Cracked_By_Axial_Tension = true;
    Compute_Slice_Strains(phi, 12.0);
    Concrete_Slice_Stresses(phi, 12.0);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    for (int k = 51; k <= Max_Slices; ++k) EXPECT_EQ(Slice_Model.Concrete_Stress(k), 0.0) << k;
    EXPECT_GT(Force(Slice_Model.Concrete_Stress, Slice_Model.Concrete_Slice_Area), 0.0);
}

// Steel shapes sliced: a small curvature gives E I, a large one the fully plastic moment Fy Z with no axial
// force. Pipe D = 24 in, t = 0.5 in: I = 2549.35 in^4, Z = (D^3 - d^3) / 6 = 276.17 in^3; H d = 13.61 in,
// bf = 14.585 in, tf = tw = 0.505 in: I = 717.0 and 261.3 in^4, Z = 116.6 and 54.52 in^3.
TEST(SliceStresses, SteelShapesBendElasticallyThenFullyPlastically) {
    struct Case {
        const char* shape;
        int kind;
        double inertia, plastic_modulus;
    };
    for (const Case& c : {Case{"pipe", Model_Kind_Steel_Pipe, 2549.35, 276.17},
                          Case{"H strong axis", Model_Kind_Steel_H_Strong, 717.0, 116.6},
                          Case{"H weak axis", Model_Kind_Steel_H_Weak, 261.3, 54.52}}) {
        const bool pipe = c.kind == Model_Kind_Steel_Pipe;
        Working_Section(c.kind, pipe ? 24.0 : 13.61, 14.585, Section_Material_Steel);
        Active_Section.Active_Wall_Thickness = 0.5;
        Active_Section.Active_Flange_Thickness = 0.505;
        Active_Section.Active_Web_Thickness = 0.505;
        Active_Section.Active_Steel_Modulus = Active_Section.Active_Core_Modulus = 29000.0;
        Active_Section.Active_Steel_Yield = Active_Section.Active_Core_Yield = 50.0;
        ASSERT_TRUE(Prepare_Section_Slices(0.0)) << c.shape;
        const Slice_Array& stress = pipe ? Slice_Model.Casing_Stress : Slice_Model.Core_Steel_Stress;
        const Slice_Array& area = pipe ? Slice_Model.Casing_Slice_Area : Slice_Model.HPSliceArea;
        const double middle = Slice_Model.Slice_Depth / 2.0;
        for (double phi : {1e-6, 0.05}) {
            Material_Point_Flags.Steel_Yielded = false;
            Compute_Slice_Strains(phi, middle);
            if (pipe) Casing_Slice_Stresses();
            else HPile_Slice_Stresses();
            EXPECT_NEAR(Force(stress, area), 0.0, 1e-6) << c.shape;
            const bool plastic = phi > 1e-3;
            EXPECT_EQ(Material_Point_Flags.Steel_Yielded, plastic) << c.shape;
            const double expected = plastic ? 50.0 * c.plastic_modulus : 29000.0 * c.inertia * phi;
            EXPECT_NEAR(Moment(stress, area), expected, 0.003 * expected) << c.shape << " at " << phi;
        }
    }
}

// Casing and core steel need a wall; the H shape is stressed over its own slices only.
TEST(SliceStresses, SteelWithoutWallCarriesNothing) {
    Working_Section(Model_Kind_Shaft_With_Casing_And_Core, 36.0, 0.0, Section_Material_Concrete);
    Active_Section.Active_Steel_Modulus = Active_Section.Active_Core_Modulus = 29000.0;
    Active_Section.Active_Steel_Yield = Active_Section.Active_Core_Yield = 50.0;
    Active_Section.Core_List.Count = 1;
    Active_Section.Active_Core_Diameter(1) = 12.0;
    ASSERT_TRUE(Prepare_Section_Slices(0.0));
    Compute_Slice_Strains(0.001, 18.0);
    Slice_Model.Casing_Stress.Fill(1.0);
    Slice_Model.Core_Steel_Stress.Fill(1.0);
    Casing_Slice_Stresses();
    Core_Steel_Slice_Stresses();
    for (int k = 1; k <= Max_Slices; ++k) {
        EXPECT_EQ(Slice_Model.Casing_Stress(k), 0.0) << k;
        EXPECT_EQ(Slice_Model.Core_Steel_Stress(k), 0.0) << k;
    }
    EXPECT_FALSE(Material_Point_Flags.Steel_Yielded);

    Active_Section.Active_Core_Wall = 0.5;
    Core_Steel_Slice_Stresses();
    EXPECT_EQ(Slice_Model.Core_Steel_Stress(Slice_Model.Core_Slice_Range.First - 1), 0.0);
    EXPECT_DOUBLE_EQ(Slice_Model.Core_Steel_Stress(Slice_Model.Core_Slice_Range.First), 50.0);
    EXPECT_TRUE(Material_Point_Flags.Steel_Yielded);
}

// Slices set by hand: bars in slices 10, 50 and 90, unstrained until a test strains them.
void Bar_Slices(double modulus, double yield) {
    Active_Section.NumBars = 3;
    Active_Section.Active_Rebar_Modulus = modulus;
    Active_Section.Active_Rebar_Yield = yield;
    Concrete_Law_Parameters.Steel_Stress_Limit = 0.6 * yield;
    Slice_Model.Rebar_Slice_Area.Fill(0.0);
    Slice_Model.Slice_Strain.Fill(0.004);  // slices without bars carry nothing whatever their strain
    for (int k : {10, 50, 90}) {
        Slice_Model.Rebar_Slice_Area(k) = 0.79;
        Slice_Model.Slice_Strain(k) = 0.0;
    }
    Material_Point_Flags = Material_Point_Flags_Record{};
}

TEST(SliceStresses, BarsRaiseTheStressLimitAndYieldFlags) {
    Working_Section(Model_Kind_Drilled_Shaft, 36.0, 0.0, Section_Material_Concrete);
    Active_Section.Reinforcement_Law = Reinforcement_Law_Rebar;
    Bar_Slices(29000.0, 60.0);
    Slice_Model.Slice_Strain(10) = 0.001;   // 29 ksi
    Slice_Model.Slice_Strain(50) = 0.0015;  // 43.5 ksi: beyond 0.6 Fy
    Reinforcement_Stresses_By_Law();
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(10), 29.0);
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(50), 43.5);
    EXPECT_EQ(Slice_Model.Rebar_Stress(11), 0.0);
    EXPECT_TRUE(Material_Point_Flags.Steel_Stress_Over_Limit);
    EXPECT_FALSE(Material_Point_Flags.Steel_Yielded);
    Slice_Model.Slice_Strain(90) = -0.003;
    Reinforcement_Stresses_By_Law();
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(90), -60.0);
    EXPECT_TRUE(Material_Point_Flags.Steel_Yielded);

    // The bars of a confined section: without hardening the same law; with it a bar exactly at the yield strain
    // already counts as yielded.
    Bar_Slices(29000.0, 58.0);
    Slice_Model.Slice_Strain(10) = 0.0019;
    Slice_Model.Slice_Strain(50) = 0.001;
    Slice_Model.Slice_Strain(90) = -0.001;
    Rebar_Slice_Stresses();
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(10), 55.1);
    EXPECT_FALSE(Material_Point_Flags.Steel_Yielded);
    Strain_Hardening_Parameters = {true, 0.008, 0.09, 1.5};
    Slice_Model.Slice_Strain(10) = 58.0 / 29000.0;
    Rebar_Slice_Stresses();
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(10), 58.0);
    EXPECT_TRUE(Material_Point_Flags.Steel_Yielded);
    EXPECT_TRUE(Material_Point_Flags.Steel_Stress_Over_Limit);
}

// Strands take their prestrain with the slice strain, in kPa in SI runs, from their law alone; the deformed bars
// yield at the section's fpu, and the composite cables read the catalogue size of the section's first strand.
TEST(SliceStresses, StrandsAddTheirPrestrain) {
    Working_Section(Model_Kind_Square_Pile, 14.0, 14.0, Section_Material_Concrete);
    Active_Section.Reinforcement_Law = Reinforcement_Law_PCI_270;
    Bar_Slices(28500.0, 270.0);
    Reinforcement_Steel.Strand_Prestrain = -0.006;
    Slice_Model.Slice_Strain(10) = 0.016;  // a total strain of 0.01
    Reinforcement_Stresses_By_Law();
    EXPECT_NEAR(Slice_Model.Rebar_Stress(10), 256.667, 1e-3);
    EXPECT_NEAR(Slice_Model.Rebar_Stress(50), 28500.0 * -0.006, 1e-9);  // the prestress alone
    EXPECT_EQ(Slice_Model.Rebar_Stress(11), 0.0);
    EXPECT_FALSE(Material_Point_Flags.Steel_Yielded || Material_Point_Flags.Steel_Stress_Over_Limit);
    Section_Unit_Code = Units_Code_SI;
    Reinforcement_Stresses_By_Law();
    EXPECT_NEAR(Slice_Model.Rebar_Stress(10), 256.667 * Kpa_Per_Ksi, 10.0);

    Section_Unit_Code = Units_Code_USCS;
    Run_Control.Current_Section_Number = 1;
    Active_Section.Reinforcement_Law = Reinforcement_Law_Deformed_Bar;
    Active_Section.Active_Rebar_Yield = 160.0;  // the fpu of size code 2
    Reinforcement_Stresses_By_Law();
    EXPECT_DOUBLE_EQ(Slice_Model.Rebar_Stress(10), 160.0);
    Active_Section.Reinforcement_Law = Reinforcement_Law_CFCC;
    Pile_Sections.Section(1).Strand_Size_Codes(1) = 11;  // not in the catalogue
    Reinforcement_Stresses_By_Law();
    EXPECT_EQ(Slice_Model.Rebar_Stress(50), 0.0);
}

// The one pass over the concrete and bars gives, slice by slice, the strains, stresses and flags that the laws
// give one material at a time, the bars' slice forces, and as forces the sums of stress x area: uncracked,
// cracked with yielded bars, crushed, cracked by axial tension, held back by a prestrain, with strands, with a
// bar law that carries nothing, and without a concrete law (whose cracked flag it leaves alone).
TEST(SliceStresses, OnePassOverConcreteAndBarsGivesWhatEachLawGives) {
    struct Case {
        const char* what;
        double curvature, neutral_axis;
        int bar_law;
        double prestrain;    // of the concrete
        bool axial_tension;  // cracked by axial tension
        int concrete_law;
        bool cracked, yielded;
    };
    // Past the cracking strain at the extreme fibre (12 in below the axis), short of it at the last slice centre.
    const double extreme_fibre_cracks = 1.1537e-4 / 11.94;
    const Case cases[] = {
        {"uncracked", 1e-6, 12.0, Reinforcement_Law_Rebar, 0.0, false, Concrete_Law_Concrete, false, false},
        {"cracked, bars yielded", 0.003 / 6.0, 6.0, Reinforcement_Law_Rebar, 0.0, false, Concrete_Law_Concrete, true,
         true},
        {"crushed", 0.006 / 6.0, 6.0, Reinforcement_Law_Rebar, 0.0, false, Concrete_Law_Concrete, true, true},
        {"cracked by axial tension", 1e-6, 12.0, Reinforcement_Law_Rebar, 0.0, true, Concrete_Law_Concrete, true,
         false},
        {"cracked at the extreme fibre", extreme_fibre_cracks, 12.0, Reinforcement_Law_Rebar, 0.0, false,
         Concrete_Law_Concrete, true, false},
        // The slice strains are total strains: a prestrain does not hold the cracking back a second time.
        {"cracked although prestrained", extreme_fibre_cracks, 12.0, Reinforcement_Law_Rebar, 1e-4, false,
         Concrete_Law_Concrete, true, false},
        {"strands", 0.002 / 8.0, 8.0, Reinforcement_Law_PCI_270, 0.0, false, Concrete_Law_Concrete, true, false},
        {"a bar law that carries nothing", 0.002 / 8.0, 8.0, Reinforcement_Law_Steel_Shape, 0.0, false,
         Concrete_Law_Concrete, true, false},
        {"no concrete law", 0.002 / 8.0, 8.0, Reinforcement_Law_Rebar, 0.0, false, Concrete_Law_None, true, true},
    };
    for (const Case& c : cases) {
        Plain_Rectangle();
        Active_Section.Concrete_Law = c.concrete_law;
        Active_Section.Reinforcement_Law = c.bar_law;
        Active_Section.NumBars = 4;
        Active_Section.Active_Rebar_Modulus = c.bar_law == Reinforcement_Law_PCI_270 ? 28500.0 : 29000.0;
        Reinforcement_Steel.Strand_Prestrain = c.bar_law == Reinforcement_Law_PCI_270 ? -0.006 : 0.0;
        Concrete_Law_Parameters.Concrete_Prestrain = c.prestrain;
        Slice_Model.Rebar_Slice_Area.Fill(0.0);
        for (int k : {5, 6, 95, 96}) Slice_Model.Rebar_Slice_Area(k) = 0.5;
        const auto reset_flags = [&] {
            Material_Point_Flags = Material_Point_Flags_Record{};
            Material_Point_Flags.Cracked_By_Axial_Tension = c.axial_tension;
            Material_Point_Flags.Concrete_Cracked = c.concrete_law == Concrete_Law_None;
        };

        reset_flags();
        Slice_Model.Concrete_Stress.Fill(9.0);
        Slice_Model.Rebar_Stress.Fill(9.0);
        const Concrete_And_Bar_Forces forces = Concrete_And_Bar_Slices(c.curvature, c.neutral_axis);
        const Slice_Model_Record one_pass = Slice_Model;
        const Material_Point_Flags_Record one_pass_flags = Material_Point_Flags;

        reset_flags();
        Slice_Model.Concrete_Stress.Fill(9.0);
        Slice_Model.Rebar_Stress.Fill(9.0);
        Compute_Slice_Strains(c.curvature, c.neutral_axis);
        Concrete_Slice_Stresses(c.curvature, c.neutral_axis);
        Reinforcement_Stresses_By_Law();
        for (int k = 1; k <= Max_Slices; ++k) {
            ASSERT_EQ(one_pass.Slice_Strain(k), Slice_Model.Slice_Strain(k)) << c.what << ", slice " << k;
            ASSERT_EQ(one_pass.Concrete_Stress(k), Slice_Model.Concrete_Stress(k)) << c.what << ", slice " << k;
            ASSERT_EQ(one_pass.Rebar_Stress(k), Slice_Model.Rebar_Stress(k)) << c.what << ", slice " << k;
            ASSERT_EQ(one_pass.Rebar_Slice_Force(k), Slice_Model.Rebar_Slice_Area(k) * Slice_Model.Rebar_Stress(k))
                << c.what << ", slice " << k;
        }
        EXPECT_EQ(one_pass_flags.Concrete_Cracked, c.cracked) << c.what;
        EXPECT_EQ(one_pass_flags.Steel_Yielded, c.yielded) << c.what;
        EXPECT_EQ(one_pass_flags.Concrete_Cracked, Material_Point_Flags.Concrete_Cracked) << c.what;
        EXPECT_EQ(one_pass_flags.Steel_Yielded, Material_Point_Flags.Steel_Yielded) << c.what;
        EXPECT_EQ(one_pass_flags.Steel_Stress_Over_Limit, Material_Point_Flags.Steel_Stress_Over_Limit) << c.what;
        EXPECT_EQ(forces.concrete, Force(Slice_Model.Concrete_Stress, Slice_Model.Concrete_Slice_Area)) << c.what;
        EXPECT_EQ(forces.bars, Force(Slice_Model.Rebar_Stress, Slice_Model.Rebar_Slice_Area)) << c.what;
    }
}

// The concrete of a core only ever raises the cracked flag and never pulls under compression.
TEST(SliceStresses, CoreConcreteKeepsTheCrackedFlag) {
    Plain_Rectangle();
    Active_Section.Core_Concrete_Law = Concrete_Law_Concrete;
    Material_Point_Flags.Concrete_Cracked = true;
    Compute_Slice_Strains(1e-6, 12.0);
    Core_Concrete_Slice_Stresses(1e-6, 12.0);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    EXPECT_EQ(Slice_Model.Core_Concrete_Stress(Max_Slices), 0.0);  // already cracked: no tension
    Compute_Slice_Strains(0.0038 / 12.0, 12.0);                   // 0.0038 at the top
    Core_Concrete_Slice_Stresses(0.0038 / 12.0, 12.0);
    EXPECT_GE(Slice_Model.Core_Concrete_Stress(1), 0.0);

    Active_Section.Core_Concrete_Law = Concrete_Law_None;
    Slice_Model.Core_Concrete_Stress.Fill(7.0);
    Core_Concrete_Slice_Stresses(1e-6, 12.0);
    EXPECT_EQ(Slice_Model.Core_Concrete_Stress(1), 7.0);
}

// Confined concrete follows Mander's curve in compression and the tension rule of the unconfined law; its
// cracking test ignores the prestrain.
TEST(SliceStresses, ConfinedConcreteFollowsManderInCompression) {
    Plain_Rectangle();
    Confined_Concrete_Parameters = {7.198, 0.006396, 1.3874, 0.01731};
    Compute_Slice_Strains(0.006396 / 12.0, 12.0);  // eps_cc at the top, 0 at mid-depth
    Concrete_Law_Parameters.Concrete_Prestrain = 1.0;
    Confined_Concrete_Slice_Stresses(0.006396 / 12.0, 12.0);
    EXPECT_NEAR(Slice_Model.Confined_Concrete_Stress(1),
                Mander_Concrete_Stress(Slice_Model.Slice_Strain(1), 7.198, 0.006396, 1.3874, 0.01731), 1e-12);
    EXPECT_NEAR(Slice_Model.Confined_Concrete_Stress(1), 7.198, 0.01);
    EXPECT_TRUE(Material_Point_Flags.Concrete_Cracked);
    EXPECT_EQ(Slice_Model.Confined_Concrete_Stress(Max_Slices), 0.0);
}

}  // namespace
