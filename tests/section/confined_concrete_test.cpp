// The confined-concrete model of Mander, Priestley and Park (1988) for a 36 in shaft with 2 in cover, a #5 spiral
// (0.31 in^2, 0.625 in) at 3 in pitch, fyh = 60 ksi, f'c = 5 ksi and 12 in^2 of bars: ds = 36 + 0.625 - 4 =
// 32.625 in, s' = 2.375 in, rho_cc = 12 / (pi ds^2 / 4) = 0.014355, ke = (1 - s' / (2 ds)) / (1 - rho_cc) =
// 0.9776, rho_s = 4 Asp / (ds s) = 0.01267, f'l = 0.3716 ksi, f'cc = 7.198 ksi, eps_cc = 0.006396 and
// eps_cu = 0.004 + 1.4 rho_s fyh 0.09 / f'cc = 0.01731.

#include "section/confined_concrete.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "section/concrete_laws.h"
#include "section/concrete_section_fixture.h"
#include "section/section_test_support.h"
#include "state/active_section.h"
#include "state/confined_concrete_parameters.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_unit_labels.h"
#include "state/strain_hardening_parameters.h"
#include "support/test_support.h"

namespace {

// The shaft of the published case as input (psi, inches) in a US customary run, with 12 bars of 1 sq. in.
Pile_Section& Make_Published_Shaft() {
    Program_Options.IUNITS = Units_Code_USCS;
    Run_Control.Current_Section_Number = 1;
    Pile_Section& shaft = Pile_Sections.Section(1);
    shaft = Pile_Section{};
    shaft.Section_Type = Section_Type_Drilled_Shaft;
    shaft.Section_Diameter = 36.0;
    shaft.Cover_Thickness = 2.0;
    shaft.Concrete_Strength = 5000.0;
    section_test::Set_Published_Spiral(shaft);
    Active_Section.NumBars = 12;
    for (int i = 1; i <= 12; ++i) Active_Section.Active_Bar_Areas(i) = 1.0;
    return shaft;
}

TEST(ConfinedConcrete, SpiralConfinedCircleMatchesThePublishedModel) {
    const Transverse_Confinement spiral = Circular_Confinement(32.625, 3.0, 1, 0.31, 0.625, 12.0, true);
    EXPECT_NEAR(spiral.ke, 0.9776, 1e-4);
    EXPECT_NEAR(spiral.rho_s, 0.01267, 1e-5);
    const double fl = Lateral_Confining_Stress(60.0, spiral);
    EXPECT_NEAR(fl, 0.3716, 1e-4);
    const double fcc = Mander_Confined_Strength(5.0, fl);
    EXPECT_NEAR(fcc, 7.198, 1e-3);
    const double ecc = Mander_Peak_Strain(5.0, fcc);
    EXPECT_NEAR(ecc, 0.006396, 1e-6);
    EXPECT_NEAR(Mander_Ultimate_Strain(spiral.rho_s, 60.0, 0.09, fcc), 0.01731, 1e-5);

    // Circular hoops arch between every hoop and the next: (1 - s' / (2 ds))^2.
    const Transverse_Confinement hoops = Circular_Confinement(32.625, 3.0, 1, 0.31, 0.625, 12.0, false);
    EXPECT_NEAR(hoops.ke, 0.9776 * (1.0 - 2.375 / (2.0 * 32.625)), 1e-4);
    EXPECT_EQ(hoops.rho_s, spiral.rho_s);
}

// The curve starts at the modulus Ec, peaks at f'cc at eps_cc and ends at eps_cu.
TEST(ConfinedConcrete, ManderCurveStartsAtEcAndPeaksAtFcc) {
    const double ec = Concrete_Modulus_Ksi(5.0);
    const double fcc = 7.198;
    const double ecc = 0.006396;
    const double r = Mander_Shape_Exponent(ec, fcc, ecc);
    EXPECT_NEAR(r, ec / (ec - fcc / ecc), 1e-12);
    EXPECT_NEAR(Mander_Concrete_Stress(1e-7, fcc, ecc, r, 0.01731) / 1e-7, ec, 0.001 * ec);
    EXPECT_DOUBLE_EQ(Mander_Concrete_Stress(ecc, fcc, ecc, r, 0.01731), fcc);
    EXPECT_LT(Mander_Concrete_Stress(0.9 * ecc, fcc, ecc, r, 0.01731), fcc);
    EXPECT_LT(Mander_Concrete_Stress(1.1 * ecc, fcc, ecc, r, 0.01731), fcc);
    EXPECT_EQ(Mander_Concrete_Stress(0.0174, fcc, ecc, r, 0.01731), Crushed_Concrete_Stress);

    // A secant modulus at the peak beyond Ec (f'c = 20 ksi unconfined): linear to the peak, no division by zero.
    const double steep = Mander_Shape_Exponent(Concrete_Modulus_Ksi(20.0), 20.0, 0.002);
    EXPECT_EQ(steep, Linear_Brittle_Mander_R);
    EXPECT_DOUBLE_EQ(Mander_Concrete_Stress(0.002, 20.0, 0.002, steep, 0.004), 20.0);
    EXPECT_NEAR(Mander_Concrete_Stress(0.001, 20.0, 0.002, steep, 0.004), 10.0, 0.02);
}

// Transverse steel that cannot confine leaves the unconfined concrete of the model: f'cc = f'c, eps_cc = 0.002,
// eps_cu = 0.004, with no division by a zero spacing, core or leg count.
TEST(ConfinedConcrete, TransverseSteelThatCannotConfineGivesNoConfinement) {
    struct Case {
        const char* data;
        Transverse_Confinement confinement;
    };
    const Case cases[] = {
        {"zero pitch", Circular_Confinement(32.625, 0.0, 1, 0.31, 0.625, 12.0, true)},
        {"no core", Circular_Confinement(0.0, 3.0, 1, 0.31, 0.625, 12.0, true)},
        {"core full of bars", Circular_Confinement(3.0, 3.0, 1, 0.31, 0.625, 12.0, true)},
        {"zero spacing of hoops", Rectangular_Confinement(21.0, 9.0, 0.0, 1, 0.2, 0.5, 2, 2, 3.16)},
        {"no legs across", Rectangular_Confinement(21.0, 9.0, 4.0, 1, 0.2, 0.5, 0, 2, 3.16)},
        {"no core width", Rectangular_Confinement(0.0, 9.0, 4.0, 1, 0.2, 0.5, 2, 2, 3.16)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.confinement.ke * c.confinement.rho_s, 0.0) << c.data;
        const double fl = Lateral_Confining_Stress(60.0, c.confinement);
        EXPECT_DOUBLE_EQ(Mander_Confined_Strength(5.0, fl), 5.0) << c.data;
        EXPECT_DOUBLE_EQ(Mander_Peak_Strain(5.0, 5.0), 0.002) << c.data;
        EXPECT_DOUBLE_EQ(Mander_Ultimate_Strain(c.confinement.rho_s, 60.0, 0.09, 5.0), 0.004) << c.data;
    }
    // A pitch beyond twice the core: the steel is there but arches nothing.
    const Transverse_Confinement wide = Circular_Confinement(10.0, 30.0, 1, 0.31, 0.625, 0.0, false);
    EXPECT_EQ(wide.ke, 0.0);
    EXPECT_GT(wide.rho_s, 0.0);
    EXPECT_EQ(Lateral_Confining_Stress(60.0, wide), 0.0);
    EXPECT_EQ(Mander_Confined_Strength(0.0, 0.3), 0.0);
    EXPECT_EQ(Mander_Peak_Strain(0.0, 0.0), 0.002);
    EXPECT_EQ(Mander_Ultimate_Strain(0.01, 60.0, 0.09, 0.0), 0.004);
}

// Rectangular hoops of 2 legs each way around a 21 x 9 in core (to the hoop centre lines), #4 (0.2 in^2,
// 0.5 in) at 4 in, 3.16 in^2 of bars: rho_s = 2 (0.2) / (21 x 4) + 2 (0.2) / (9 x 4) = 0.015873, s' = 3.5 in,
// ke = (1 - 8 / 24) (1 - 3.5 / 42) (1 - 3.5 / 18) / (1 - 3.16 / 189) = 0.5007.
TEST(ConfinedConcrete, RectangularHoopsByHand) {
    const Transverse_Confinement hoops = Rectangular_Confinement(21.0, 9.0, 4.0, 1, 0.2, 0.5, 2, 2, 3.16);
    EXPECT_NEAR(hoops.rho_s, 0.4 / 84.0 + 0.4 / 36.0, 1e-12);
    const double ke = (2.0 / 3.0) * (1.0 - 3.5 / 42.0) * (1.0 - 3.5 / 18.0) / (1.0 - 3.16 / 189.0);
    EXPECT_NEAR(hoops.ke, ke, 1e-12);
    EXPECT_NEAR(ke, 0.5007, 1e-4);
}

// The shaft of the published case as input (psi, inches) with 12 bars of 1 in^2: the confinement of the spiral in
// the records and the report lines, stresses in psi.
TEST(ConfinedConcreteReport, ConfinedShaftReportsItsConfinement) {
    Make_Published_Shaft();
    Report_Unit_Labels.Stress_Unit = "psi ";

    test_support::Captured_Output output;
    Compute_Confined_Concrete();
    output.Close();
    EXPECT_DOUBLE_EQ(Reinforcement_Steel.Total_Bar_Area, 12.0);
    EXPECT_FALSE(Strain_Hardening_Parameters.Use_Strain_Hardening);
    const Confined_Concrete_Parameters_Record& c = Confined_Concrete_Parameters;
    EXPECT_NEAR(c.Fcc, 7.198, 1e-3);
    EXPECT_NEAR(c.Eps_Cc, 0.006396, 1e-6);
    EXPECT_NEAR(c.Eps_Cu, 0.01731, 1e-5);
    EXPECT_NEAR(c.Mander_R, Concrete_Modulus_Ksi(5.0) / (Concrete_Modulus_Ksi(5.0) - c.Fcc / c.Eps_Cc), 1e-12);

    const std::vector<std::string> lines = output.Report_Lines();
    ASSERT_EQ(lines.size(), 7u);
    for (const std::string& line : lines) EXPECT_EQ(line.substr(55, 2), "= ") << line;
    EXPECT_EQ(lines[0].substr(0, 5), "rho_s");
    EXPECT_EQ(lines[1].substr(0, 57), "ke" + std::string(53, ' ') + "= ");
    EXPECT_EQ(lines[2].substr(0, 4), "f'cc");
    EXPECT_NEAR(std::stod(lines[2].substr(57, 12)), 7198.0, 1.0);
    EXPECT_EQ(lines[2].substr(69), " psi ");
    EXPECT_EQ(lines[3].substr(0, 3), "f'l");
    EXPECT_NEAR(std::stod(lines[3].substr(57, 12)), 371.6, 0.1);
    EXPECT_EQ(lines[4].substr(0, 10), "Epsilon cc");
    EXPECT_EQ(lines[5].substr(0, 10), "Epsilon cu");
    EXPECT_EQ(lines[6].substr(0, 1), "r");
    for (int i : {0, 1, 4, 5, 6}) EXPECT_EQ(lines[i].size(), 69u) << lines[i];
    EXPECT_NEAR(std::stod(lines[1].substr(57, 12)), 0.9776, 1e-4);
}

// The same shaft in SI input (kPa, metres): the same dimensionless confinement, stresses in kPa with the
// 8-character stress word of the section reports.
TEST(ConfinedConcreteReport, SiShaftReportsStressesInKpa) {
    constexpr double Kpa_Per_Psi = Kpa_Per_Ksi / 1000.0;
    Program_Options.IUNITS = Units_Code_SI;
    Run_Control.Current_Section_Number = 1;
    Section_Unit_Labels.Stress_Label = "kPa     ";
    Pile_Section& shaft = Pile_Sections.Section(1);
    shaft = Pile_Section{};
    shaft.Section_Type = Section_Type_Drilled_Shaft;
    shaft.Section_Diameter = 36.0 * 0.0254;
    shaft.Cover_Thickness = 2.0 * 0.0254;
    shaft.Concrete_Strength = 5000.0 * Kpa_Per_Psi;
    shaft.Transverse_Yield_Stress = 60000.0 * Kpa_Per_Psi;
    shaft.Transverse_Bar_Area = 0.31 * 0.0254 * 0.0254;
    shaft.Transverse_Bar_Diameter = 0.625 * 0.0254;
    shaft.Transverse_Bars_Per_Spacing = 1;
    shaft.Transverse_Spacing = 3.0 * 0.0254;
    shaft.Confinement_Type = Confinement_Spiral;
    Active_Section.NumBars = 12;
    for (int i = 1; i <= 12; ++i) Active_Section.Active_Bar_Areas(i) = 0.0254 * 0.0254;

    test_support::Captured_Output output;
    Compute_Confined_Concrete();
    output.Close();
    EXPECT_NEAR(Confined_Concrete_Parameters.Fcc, 7.198 * Kpa_Per_Ksi, 7.0);
    EXPECT_NEAR(Confined_Concrete_Parameters.Eps_Cu, 0.01731, 1e-5);
    const std::vector<std::string> lines = output.Report_Lines();
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_NEAR(std::stod(lines[1].substr(57, 12)), 0.9776, 1e-4);
    EXPECT_EQ(lines[2].substr(69), " kPa     ");
    EXPECT_NEAR(std::stod(lines[2].substr(57, 12)), 7.198 * Kpa_Per_Ksi, 7.0);
}

// The confinement lines of the dimension block of the published shaft, character for character: the spiral,
// its count, pitch, yield stress as input and area, then the confined concrete, with
// r = Ec / (Ec - f'cc / eps_cc) = 4030.5 / (4030.5 - 7.198 / 0.006396) = 1.3874.
TEST(ConfinedConcreteReport, ConfinementLinesOfTheDimensionBlock) {
    Section_Unit_Labels.Length_Label = "in      ";
    Section_Unit_Labels.Area_Label = "sq. in. ";
    Report_Unit_Labels.Stress_Unit = "psi ";
    Pile_Section& shaft = Make_Published_Shaft();

    test_support::Captured_Output output;
    Write_Confinement_Lines();
    output.Close();
    const std::vector<std::string> expected = {
        "Confined Section",
        "Type: Spiral",
        "Number of Transverse Bars (per spacing)                =            1",
        "Spacing of Transverse Bars                             =     3.000000 in      ",
        "Yield Stress of Transverse Bars                        =       60000. psi ",
        "Total Area of Confinement Steel                        =     0.310000 sq. in. ",
        "rho_s                                                  =     0.012669",
        "ke                                                     =     0.977635",
        "f'cc                                                   =        7198. psi ",
        "f'l                                                    =   371.576240 psi ",
        "Epsilon cc                                             =     0.006396",
        "Epsilon cu                                             =     0.017306",
        "r                                                      =     1.387377",
    };
    const std::vector<std::string> lines = output.Report_Lines();
    ASSERT_EQ(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]);

    shaft.Confinement_Type = 2;
    test_support::Captured_Output hoops;
    Write_Confinement_Lines();
    hoops.Close();
    EXPECT_EQ(hoops.Report_Lines()[1], "Type: Hoop");
}

// Confinement strengthens the core only up to a confining stress of some eight times f'c: beyond, the model's
// f'cc falls to f'c and below. Transverse steel of 10,000 ksi gives f'l = 0.5 x 10000 x 0.012669 x 0.9776 = 61.9
// ksi, twelve times f'c, and f'cc = 5 (2.254 sqrt(1 + 7.94 x 12.386) - 2 x 12.386 - 1.254) = -17.80 ksi: Input
// Data Error 44 instead of the confined lines, and no f'cc not above f'c is used. Half that steel (f'l = 6.19 f'c)
// still gives f'cc = 11.63 ksi.
TEST(ConfinedConcreteReport, ConfinementBeyondTheModelIsAnInputError) {
    struct Case {
        double yield_psi;
        bool within;
    };
    for (const Case& c : {Case{1.0e7, false}, Case{5.0e6, true}}) {
        Pile_Section& shaft = Make_Published_Shaft();
        shaft.Transverse_Yield_Stress = c.yield_psi;
        Report_Unit_Labels.Stress_Unit = "psi ";
        Run_Control.Error_Number = 0;
        test_support::Captured_Output output;
        EXPECT_EQ(Compute_Confined_Concrete(), c.within) << c.yield_psi;
        output.Close();
        const std::string report = output.Report();
        if (c.within) {
            EXPECT_EQ(Run_Control.Error_Number, 0);
            EXPECT_NEAR(Confined_Concrete_Parameters.Fcc, 11.63, 0.01);
            continue;
        }
        EXPECT_EQ(Run_Control.Error_Number, 144);
        EXPECT_TRUE(test_support::Contains(report, "**** Input Data Error No. 44 ****")) << report;
        EXPECT_TRUE(test_support::Contains(
            report, "Problem:  The transverse steel of section 1 gives a lateral confining stress f'l of 6.1929E+04 "
                    "psi,\n          for which the confined-concrete model gives a confined strength f'cc of "
                    "-1.7799E+04 psi,\n          not above the strength f'c of 5.0000E+03 psi of the unconfined "
                    "concrete.\n"))
            << report;
        EXPECT_FALSE(test_support::Contains(report, "rho_s"));
    }
}

}  // namespace
