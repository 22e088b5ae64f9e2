#include "input/strand_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "input/input_test_support.h"
#include "input/strand_catalogue.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

TEST(StrandCatalogue, EntriesByTypeSizeAndUnitSystem) {
    struct Case {
        int32_t type, size, units;
        double diameter, area, fpu, modulus;
    };
    const Case cases[] = {
        {1, 3, Units_Code_USCS, 0.5, 0.153, 270000.0, 28000.0},
        {1, 3, Units_Code_SI, 0.5, 0.153, 270000.0, 193053204.0},  // inches: the reader scales them
        {0, 6, Units_Code_USCS, 0.6, 0.216, 250000.0, 28000.0},
        {2, 4, Units_Code_USCS, 0.6, 0.217, 300000.0, 28000.0},
        {3, 0, Units_Code_USCS, 0.75, 0.442, 145000.0, 29000.0},
        {4, 5, Units_Code_SI, 1.375, 1.485, 160000.0, 199947761.3},
        {5, 2, Units_Code_USCS, 1.0, 0.85, 160000.0, 29000.0},
        {5, 1, Units_Code_USCS, 1.0, 0.85, 150000.0, 29000.0},
        {6, 0, Units_Code_USCS, 0.2, 0.0236, 362596.0, 24221.42},
        {6, 0, Units_Code_SI, 0.005, 0.0000152, 2500000.0, 167000000.0},
        {6, 10, Units_Code_SI, 0.04, 0.0007087, 1502441.0, 145000000.0},
    };
    for (const Case& c : cases) {
        const std::optional<Strand_Entry> entry = Strand_Catalogue_Entry(c.type, c.size, c.units);
        ASSERT_TRUE(entry) << c.type << " " << c.size;
        EXPECT_EQ(entry->diameter, c.diameter) << c.type << " " << c.size;
        EXPECT_EQ(entry->area, c.area) << c.type << " " << c.size;
        EXPECT_EQ(entry->fpu, c.fpu) << c.type << " " << c.size;
        EXPECT_EQ(entry->modulus, c.modulus) << c.type << " " << c.size;
    }
}

TEST(StrandCatalogue, SizeCodesEndWhereEachTypeEnds) {
    const int32_t last_codes[] = {6, 7, 4, 5, 5, 5, 10};
    for (int32_t type = 0; type <= 6; ++type) {
        EXPECT_EQ(Last_Strand_Size_Code(type), last_codes[type]) << type;
        EXPECT_TRUE(Strand_Catalogue_Entry(type, last_codes[type], Units_Code_USCS)) << type;
        EXPECT_FALSE(Strand_Catalogue_Entry(type, last_codes[type] + 1, Units_Code_USCS)) << type;
        EXPECT_FALSE(Strand_Catalogue_Entry(type, -1, Units_Code_SI)) << type;
    }
    EXPECT_FALSE(Strand_Catalogue_Entry(7, 0, Units_Code_USCS));
    EXPECT_EQ(Last_Strand_Size_Code(-1), -1);
}

// The strand reader works on section 1, a square pile 20 wide unless a test says otherwise.
class StrandLines : public input_test::Input_Reader_Test {
protected:
    void SetUp() override {
        Input_Reader_Test::SetUp();
        Run_Control.Current_Section_Number = 1;
        Section().Section_Type = Section_Type_Square_Prestressed;
        Section().Section_Diameter = 20.0;
    }
    static Pile_Section& Section() { return Pile_Sections.Section(1); }
};

TEST_F(StrandLines, AutopositionedStrandsTakeOneSizeInSIUnits) {
    Program_Options.IUNITS = Units_Code_SI;
    Section().Section_Diameter = 0.508;
    Input_Text input("Autoposition strands\n1\n3\n12\n1102.5\n0.2\n50\n1\nnext\n");
    Read_Strands();
    ASSERT_EQ(Error_Number(), 0);
    const Pile_Section& s = Section();
    EXPECT_TRUE(s.Uniform_Strand_Area);
    EXPECT_EQ(s.Number_Of_Strands, 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(s.Strand_Size_Codes(i), 3) << i;
        EXPECT_DOUBLE_EQ(s.Bar_Diameters(i), 0.5 * 0.0254) << i;
        EXPECT_DOUBLE_EQ(s.Bar_Areas(i), 0.153 * 0.0254 * 0.0254) << i;
    }
    EXPECT_EQ(s.Strand_Ultimate_Strength, 270000.0);
    EXPECT_EQ(s.Rebar_Modulus, 193053204.0);
    EXPECT_DOUBLE_EQ(s.Strand_Diameter, 0.0127);
    EXPECT_DOUBLE_EQ(s.Strand_Cover, 0.05);
    EXPECT_EQ(s.Initial_Prestress, 1102.5);
    EXPECT_EQ(s.Prestress_Loss_Fraction, 0.2);
    // Layout 1 with 12 strands: four on the bottom face from the bottom-left corner.
    const double a = (0.508 - 0.0127) / 2.0 - 0.05;
    EXPECT_NEAR(s.Bar_X(1), -a, 1e-12);
    EXPECT_NEAR(s.Bar_Y(1), -a, 1e-12);
    EXPECT_NEAR(s.Bar_X(4), a, 1e-12);
    EXPECT_EQ(input.Next_Line(), "next");
}

TEST_F(StrandLines, StrandsOnACircleUseTheBarCircle) {
    Section().Section_Type = Section_Type_Round_Prestressed;
    Section().Section_Diameter = 24.0;
    Input_Text input("Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n");
    Read_Strands();
    ASSERT_EQ(Error_Number(), 0);
    const double R = (24.0 - 0.5) / 2.0 - 3.0;
    for (int i = 1; i <= 8; ++i) EXPECT_NEAR(std::hypot(Section().Bar_X(i), Section().Bar_Y(i)), R, 1e-12) << i;
    EXPECT_NEAR(Section().Bar_X(1), R, 1e-12);
}

TEST_F(StrandLines, ManualStrandsEachTakeTheirOwnSize) {
    Section().Uniform_Strand_Area = true;  // from an earlier read
    Input_Text input("Manually-positioned strands\n6\n3\n100000\n0.1\n1 0 5 5\n2 4 -5 5\n3 9 0 -5\nnext\n");
    Read_Strands();
    ASSERT_EQ(Error_Number(), 0);
    const Pile_Section& s = Section();
    EXPECT_FALSE(s.Uniform_Strand_Area);
    EXPECT_EQ(s.Bar_Diameters(1), 0.2);
    EXPECT_EQ(s.Bar_Areas(2), 0.1792);
    EXPECT_EQ(s.Bar_Areas(3), 0.9164);
    EXPECT_EQ(s.Bar_X(2), -5.0);
    EXPECT_EQ(s.Bar_Y(3), -5.0);
    EXPECT_EQ(s.Strand_Ultimate_Strength, 206322.0) << "the last strand's";
    EXPECT_EQ(s.Rebar_Modulus, 18419.88);
    EXPECT_EQ(input.Next_Line(), "next");
}

TEST_F(StrandLines, StrandErrorsEndTheReading) {
    struct Case {
        std::string lines;
        int error;
        std::string report_text;
    };
    const Case cases[] = {
        {"Manually-positioned strands\n1\n3\n100000\n0.1\n1 3 5 5\n2 3 -5 5\n2 3 0 -5\n", 195,
         "INPUT ERROR - Input lines out-of-order for strand no. 3"},
        {"Strands as before\n", 195, "INPUT ERROR - Unrecognized input for strand no. 0"},
        {"Autoposition strands\n7\n3\n8\n200000\n0.2\n3\n1\n", 193,
         "The strand type 7 is not known or is not supported."},
        {"Autoposition strands\n1\n8\n8\n200000\n0.2\n3\n1\n", 193,
         "The strand size code 8 is not known or is not supported. Strand type 1 has the size codes 0 to 7."},
        {"Manually-positioned strands\n2\n1\n100000\n0.1\n1 5 5 5\n", 193, "The strand size code 5 is not known"},
        {"Autoposition strands\n1\n3\n151\n200000\n0.2\n3\n1\n", 192,
         "The number of prestressing strands of a section is 151"},
        {"Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n3\n", 193, "The strand layout type 3 is not known"},
        {"Autoposition strands\n1\n3\n8\n200000\n0.2\n12\n2\n", 244,
         "Problem:  Computed half-width of square strand layout is less than zero."},
        {"Autoposition strands\n1\n3\n8\n200000\n0.2\n15\n0\n", 244,
         "Problem:  Computed diameter of rebar circle is less than or equal to zero."},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(c.lines);
        Read_Strands();
        EXPECT_EQ(Error_Number(), c.error) << c.lines;
        EXPECT_TRUE(Contains(input.Report(), c.report_text)) << c.lines;
        if (c.error == 192) {
            EXPECT_EQ(Section().Strand_Size_Codes(1), 0) << "a refused count stores no strand";
        }
    }
}

TEST_F(StrandLines, OutOfOrderStrandIsStoredBeforeTheError) {
    Input_Text input("Manually-positioned strands\n1\n3\n100000\n0.1\n1 3 5 5\n2 3 -5 5\n2 2 0 -5\n");
    Read_Strands();
    EXPECT_EQ(Error_Number(), 195);
    EXPECT_EQ(Section().Bar_Y(3), -5.0);
    EXPECT_EQ(Section().Bar_Diameters(3), 0.4375);
}

}  // namespace
