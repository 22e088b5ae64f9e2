// The prestress step, the strand report and the outlines of the prestressed piles, on small fixtures: the
// forces and strains of a round hand case, the PCI moment coefficient of each type, the two runtime errors of a
// section without concrete or without strands, the strengths of SI strands, and the chamfered square outline.

#include "section/prestress.h"

#include <gtest/gtest.h>

#include <string>

#include "section/polygon_geometry.h"
#include "section/prestressed_dimension_blocks.h"
#include "section/section_test_support.h"
#include "section/strand_details.h"
#include "state/active_section.h"
#include "state/concrete_law_parameters.h"
#include "state/pile_sections.h"
#include "state/prestress_details.h"
#include "state/program_options.h"
#include "state/reinforcement_steel.h"
#include "state/report_unit_labels.h"
#include "state/run_control.h"
#include "state/section_axial_capacities.h"
#include "state/section_shape_kind.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;

// A slice stack of 10 in whose slices hold 1.9 sq. in. of concrete and 0.01 of strands each: Ac = 190, As = 1,
// with Ec = 4000 ksi, Es = 28,000 ksi, fpu = 270 ksi, f'c = 5 ksi and 100 kips less 0.2 of prestress.
class PrestressStep : public ::testing::Test {
protected:
    void SetUp() override {
        Program_Options.IUNITS = Units_Code_USCS;
        Section_Unit_Code = Units_Code_USCS;
        Section_Unit_Labels = {"in      ", "ksi     ", "kips    ", "rad/in  ", "sq. in. ", "in^4    "};
        Report_Unit_Labels.Moment_Unit_Wide = "in-kip  ";
        Run_Control.Current_Section_Number = 1;
        Pile_Sections.Section(1).Section_Type = Section_Type_Round_Prestressed;
        Pile_Sections.Section(1).Prestress_Loss_Fraction = 0.2;
        Section_Shape_Kind = Shape_Kind_Round_Prestressed;
        section_test::Make_Stack(5.0, 10.0);
        Slice_Model.Concrete_Slice_Area.Fill(1.9);
        Slice_Model.Rebar_Slice_Area.Fill(0.01);
        Active_Section_Record& a = Active_Section;
        a.Active_Rebar_Modulus = 28000.0;
        a.Active_Rebar_Yield = 270.0;
        a.Active_Concrete_Strength = 5.0;
        a.Active_Initial_Prestress = 100000.0;  // pounds
        a.Active_Prestress_Loss_Fraction = 0.2;
        Concrete_Law_Parameters.Concrete_Modulus = 4000.0;
        Concrete_Law_Parameters.Cracking_Strain = -1e-4;
        Prestress_Details.Prestress_Details_Printed = false;
    }
};

// Pe = 80 kips: ece = 80 / (190 x 4000) = 1.05263e-4, eps = -80 / (1 x 28000) = -2.85714e-3; fpc = 0.42105 ksi,
// Pn = (4.25 - 0.25263) 191 = 763.50 kips, Pcr = 190 x 4000 (-1e-4) + (-1e-4 - 2.85714e-3) 28000 = -158.80,
// Nt = -270, Mn = 0.32 x 10 x 1 x 270 = 864 in-kip.
TEST_F(PrestressStep, ForcesAndStrainsOfARoundPileByHand) {
    test_support::Captured_Output output;
    ASSERT_TRUE(Calc_Bending_Strains_Due_To_Prestressing());
    EXPECT_NEAR(Concrete_Law_Parameters.Concrete_Prestrain, 80.0 / 760000.0, 1e-15);
    EXPECT_NEAR(Reinforcement_Steel.Strand_Prestrain, -80.0 / 28000.0, 1e-15);
    EXPECT_NEAR(Reinforcement_Steel.Prestressed_Steel_Area, 1.0, 1e-12);
    const Section_Axial_Capacities_Record& c = Section_Axial_Capacities;
    EXPECT_NEAR(c.Axial_Compression_Capacity, (4.25 - 0.6 * 80.0 / 190.0) * 191.0, 1e-9);
    EXPECT_NEAR(c.Cracking_Tension_Load, 190.0 * 4000.0 * -1e-4 + (-1e-4 - 80.0 / 28000.0) * 28000.0, 1e-9);
    EXPECT_NEAR(c.Axial_Tension_Capacity, -270.0, 1e-12);
    output.Close();
    const std::string report = output.Report();
    EXPECT_TRUE(Contains(report, "Initial Prestressing Force                             =      100.000 kips    \n"));
    EXPECT_TRUE(Contains(report, "Effective Prestressing Force After Losses              =       80.000 kips    \n"));
    EXPECT_TRUE(Contains(report, "Axial Tension Load for Cracking of Concrete            =     -158.800 kips\n"));
    EXPECT_TRUE(Contains(report, "Nom. Moment Capacity, Mn = 0.32 D As fpu               =      864.000 in-kip\n"));

    // Once per section: a second thrust recomputes the same values without a second block.
    test_support::Captured_Output again;
    ASSERT_TRUE(Calc_Bending_Strains_Due_To_Prestressing());
    again.Close();
    EXPECT_EQ(again.Report(), "");
}

TEST_F(PrestressStep, SectionWithoutConcreteOrStrandsIsARuntimeError) {
    struct Case {
        const char* what;
        double concrete, strands;
        int32_t status;
        const char* line;
    };
    const Case cases[] = {
        {"no concrete", 0.0, 0.01, 214, "The computed area of concrete in the section is less than 0.0."},
        {"no strands", 1.9, 0.0, 215, "The computed area of steel in the section is less than 0.0."},
    };
    for (const Case& c : cases) {
        Run_Control.Error_Number = 0;
        Slice_Model.Concrete_Slice_Area.Fill(c.concrete);
        Slice_Model.Rebar_Slice_Area.Fill(c.strands);
        test_support::Captured_Output output;
        EXPECT_FALSE(Calc_Bending_Strains_Due_To_Prestressing()) << c.what;
        EXPECT_EQ(Run_Control.Error_Number, c.status) << c.what;
        output.Close();
        EXPECT_TRUE(Contains(output.Report(), "**** Runtime Error No. " + std::to_string(c.status - 200) + " ****"))
            << c.what;
        EXPECT_TRUE(Contains(output.Report(), c.line)) << c.what;
        EXPECT_TRUE(Contains(output.Report(), "The computed value is 0.00000")) << c.what;
    }
}

// The hollow square and the hollow octagon share a shape kind but not their coefficient.
TEST(PrestressFormula, CoefficientOfEveryPrestressedType) {
    struct Case {
        int shape_kind, type;
        double coefficient;
    };
    const Case cases[] = {
        {Shape_Kind_Round_Prestressed, Section_Type_Round_Prestressed, 0.32},
        {Shape_Kind_Round_Hollow_Prestressed, Section_Type_Round_Hollow_Prestressed, 0.34},
        {Shape_Kind_Square_Prestressed, Section_Type_Square_Prestressed, 0.37},
        {Shape_Kind_Square_Prestressed, Section_Type_Octagonal_Prestressed, 0.32},
        {Shape_Kind_Square_Hollow_Prestressed, Section_Type_Square_Hollow_Prestressed, 0.38},
        {Shape_Kind_Square_Hollow_Prestressed, Section_Type_Octagonal_Hollow_Prestressed, 0.34},
    };
    for (const Case& c : cases) {
        const Prestress_Moment_Formula f = Prestress_Moment_Formula_Of(c.shape_kind, c.type);
        EXPECT_EQ(f.coefficient, c.coefficient) << c.type;
        char text[32];
        std::snprintf(text, sizeof text, "Mn = %.2f D As fpu", c.coefficient);
        EXPECT_EQ(std::string(f.text), text) << c.type;
    }
}

// PCI 270 strands of an SI run: 270,000 psi is 1,861,584.47 kPa, printed with its point alone; a composite
// cable keeps the catalogue's kPa.
TEST(StrandDetails, StrengthOfStrandsInSI) {
    Program_Options.IUNITS = Units_Code_SI;
    Section_Unit_Labels = {"m       ", "kPa     ", "kN      ", "rad/m   ", "sq. m   ", "m^4     "};
    Report_Unit_Labels.Length_Unit = "m  ";
    Run_Control.Current_Section_Number = 1;
    Pile_Section& s = Pile_Sections.Section(1);
    s.Strand_Type = Strand_Type_PCI_270;
    s.Strand_Ultimate_Strength = 270000.0;
    s.Rebar_Modulus = 193053204.0;
    s.Number_Of_Strands = 1;
    s.Uniform_Strand_Area = true;
    s.Strand_Area = 0.0000987;
    test_support::Captured_Output output;
    Report_Strand_Details();
    EXPECT_NEAR(Active_Section.Active_Rebar_Yield, 1861584.4683, 1e-4);
    EXPECT_EQ(Active_Section.Reinforcement_Law, Reinforcement_Law_PCI_270);
    EXPECT_EQ(Active_Section.Active_Bar_Areas(1), 0.0000987);
    output.Close();
    EXPECT_TRUE(Contains(output.Report(), "Yield Stress, fpu                                      =   1861584. kPa\n"));
    EXPECT_TRUE(Contains(output.Report(), "If eps > 0.0086 fpu (ksi) = 270 - 0.04/(eps-0.007)\n"));

    s.Strand_Type = Strand_Type_CFCC;
    s.Strand_Ultimate_Strength = 2500000.0;
    Report_Strand_Details();
    EXPECT_EQ(Active_Section.Active_Rebar_Yield, 2500000.0);
    EXPECT_EQ(Active_Section.Reinforcement_Law, Reinforcement_Law_CFCC);
}

// A square pile 18 wide with a chamfer of 1 is the octagon (8, -9), (9, -8), (9, 8), (8, 9), (-8, 9), (-9, 8),
// (-9, -8), (-8, -9); without a chamfer it has no outline of its own.
TEST(PrestressedOutline, ChamferedSquareIsAnOctagon) {
    Program_Options.IUNITS = Units_Code_USCS;
    Section_Unit_Code = Units_Code_USCS;
    Run_Control.Current_Section_Number = 1;
    Pile_Section& s = Pile_Sections.Section(1);
    s.Section_Type = Section_Type_Square_Prestressed;
    s.Section_Diameter = 18.0;
    s.Corner_Chamfer = 1.0;
    test_support::Captured_Output output;
    Active_Section.Section_Polygon.Count = 0;
    Write_Prestressed_Dimension_Block(s);
    const Point_List& outline = Active_Section.Section_Polygon;
    ASSERT_EQ(outline.Count, 8);
    const double x[] = {8, 9, 9, 8, -8, -9, -9, -8};
    const double y[] = {-9, -8, 8, 9, 9, 8, -8, -9};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(outline.X(i), x[i - 1]) << i;
        EXPECT_EQ(outline.Y(i), y[i - 1]) << i;
    }
    EXPECT_DOUBLE_EQ(Polygon_Area(outline), 324.0 - 2.0);
    EXPECT_EQ(Active_Section.Active_Depth(1), 18.0);
    EXPECT_EQ(Active_Section.Active_Width(1), 18.0);
    EXPECT_EQ(Active_Section.Core_List.Count, 0);

    s.Corner_Chamfer = 0.0;
    Active_Section.Section_Polygon.Count = 0;
    Write_Prestressed_Dimension_Block(s);
    EXPECT_EQ(Active_Section.Section_Polygon.Count, 0);
}

}  // namespace
