#include "output/report_primitives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "output/run_files.h"
#include "state/report_unit_labels.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;

std::string Field(double value, int width, Decimal_Mark mark = Decimal_Mark::Point) {
    return Real_Field_Text(value, width, mark);
}

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(RealField, FormsByMagnitudeForWidth12) {
    struct Case {
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {0.0, Blanks(6) + "0.0000"},
        {12.345678, Blanks(3) + "12.345678"},
        {-7.5, Blanks(3) + "-7.500000"},
        {0.0123456, Blanks(4) + "0.012346"},
        {-1234.5678, Blanks(6) + "-1235."},
        {1.23456e-6, Blanks(2) + "1.2346E-06"},
        {3.2e10, Blanks(2) + "3.2000E+10"},
        {-0.0, Blanks(6) + "0.0000"},
        {1e-13, Blanks(6) + "0.0000"},
        {-5e-13, Blanks(6) + "0.0000"},
        {1000.0, " 1000.000000"},
        {-1000.0, " -1000.00000"},  // one decimal fewer rather than asterisks
        {1000.6, Blanks(7) + "1001."},
        {0.001, Blanks(3) + "0.0010000"},
        {0.0011, Blanks(4) + "0.001100"},
        {1e-5, Blanks(3) + "0.0000100"},
        {9.9e-6, Blanks(2) + "9.9000E-06"},
        {999999999.0, Blanks(2) + "999999999."},
        {1.0e9, Blanks(2) + "1.0000E+09"},
    };
    for (const Case& c : cases) EXPECT_EQ(Field(c.value, 12), c.expected) << c.value;
}

TEST(RealField, Width10AndNotANumber) {
    EXPECT_EQ(Field(0.0, 10), Blanks(6) + "0.00");
    EXPECT_EQ(Field(-1234.5678, 10), Blanks(4) + "-1235.");
    EXPECT_EQ(Field(std::nan(""), 12), "  Not-a-Numb");
    EXPECT_EQ(Field(std::nan(""), 14), "  Not-a-Number");
    EXPECT_EQ(Field(std::nan(""), 16), "    Not-a-Number");
    for (int width : {10, 11, 12, 13, 14, 15, 16, 20}) {
        for (double value : {0.0, 1.0e-20, -3.3e-9, 0.5, -777.7, 123456.0, -9.9e14, 4.2e25})
            EXPECT_EQ(static_cast<int>(Field(value, width).size()), width) << value << " in " << width;
    }
}

TEST(RealField, DecimalComma) {
    EXPECT_EQ(Field(12.345678, 12, Decimal_Mark::Comma), Blanks(3) + "12,345678");
    EXPECT_EQ(Field(3.2e10, 12, Decimal_Mark::Comma), Blanks(2) + "3,2000E+10");
}

TEST(RealField12, PyTableForm) {
    struct Case {
        double value;
        std::string expected;
    };
    const Case cases[] = {
        {0.0, Blanks(5) + "0.00000"},
        {0.5, Blanks(5) + "0.50000"},
        {12.345678, Blanks(4) + "12.34568"},
        {-4567.8, " -4567.80000"},
        {-45678.9, " -45678.9000"},  // one decimal fewer rather than asterisks
        {123456.7, Blanks(5) + "123457."},
        {0.0005, Blanks(1) + " 0.00050000"},
        {2.0e-6, " 2.00000E-06"},
        {3.0e8, " 3.00000E+08"},
        {std::nan(""), "Not-a-Number"},
    };
    for (const Case& c : cases) EXPECT_EQ(Real_Field_12_Text(c.value, Decimal_Mark::Point), c.expected) << c.value;
}

TEST(ReportPrimitives, SectionHeadingIsCentred) {
    Captured_Output output;
    Write_Section_Heading("Results of Pile Buckling Analysis");
    Write_Section_Heading(std::string(71, 'T'));
    const auto lines = output.Report_Lines();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], std::string(80, '-'));
    EXPECT_EQ(lines[2], Blanks(24) + "Results of Pile Buckling Analysis");
    EXPECT_EQ(lines[3], std::string(80, '-'));
    EXPECT_EQ(lines[4], "");
    EXPECT_EQ(lines[7], Blanks(5) + std::string(71, 'T'));
}

TEST(ReportPrimitives, HeadingAfterAnOpenLineEndsItWithoutAnEmptyLine) {
    Captured_Output output;
    Write_Blanks(3);
    Write_Int_Field(7, 4);
    Write_Section_Heading("Title");
    const auto lines = output.Report_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "      7");
    EXPECT_EQ(lines[1], std::string(80, '-'));
}

TEST(ReportPrimitives, FieldsTextsAndLineEnds) {
    Captured_Output output(/*decimal_comma=*/true);
    Write_Int_Field(42, 0);    // width outside 1..16 counts as 10
    Write_Int_Field(42, 17);
    Write_End_Of_Line();
    Write_End_Of_Line();       // no line open: an empty line
    Write_Centred_Text("0123456789", 13);
    Write_Centred_Text("0123456789", 9);  // outside 10..20: nothing
    Write_End_Of_Line();
    Write_Labelled_Value("Pile length", 12.5, "ft");
    Write_Dashes_And_Blanks(3, 2);
    Write_End_Of_Line();
    Write_Py_Table_Row(0.5, 12.345678);
    const auto lines = output.Report_Lines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], Blanks(8) + "42" + Blanks(8) + "42");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], Blanks(2) + "0123456789 ");
    EXPECT_EQ(lines[3], "Pile length" + Blanks(44) + "= " + Blanks(3) + "12,500000 ft");
    EXPECT_EQ(lines[4], "---  ");
    // A row is 32 characters: 2 blanks, y in 12, 6 blanks, p in 12.
    EXPECT_EQ(lines[5], Blanks(7) + "0,50000" + Blanks(10) + "12,34568");
}

TEST(ReportPrimitives, PyTableHeadingByUnitCode) {
    Captured_Output output;
    Write_Py_Table_Heading(1);
    Write_Py_Table_Heading(2);
    Write_Py_Table_Heading(3);
    const auto lines = output.Report_Lines();
    const std::string rule = "---------------   ---------------";
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[1], "   y, inches         p, lbs/in   ");
    EXPECT_EQ(lines[2], rule);
    EXPECT_EQ(lines[4], "   y, meters          p, kN/m    ");
    EXPECT_EQ(lines[6], rule);
}

TEST(UnitLabels, WordsOfEachUnitSystem) {
    Set_Unit_Labels(1);
    EXPECT_EQ(Report_Unit_Labels.Depth_Unit, "ft");
    EXPECT_EQ(Report_Unit_Labels.Moment_Unit_Wide, "in-lb   ");
    Set_Unit_Labels(2);
    EXPECT_EQ(Report_Unit_Labels.Force_Per_Length_Unit, "kN/m ");
    EXPECT_EQ(Report_Unit_Labels.Subgrade_Modulus_Unit, "kN/m3");
    Set_Unit_Labels(3);
    EXPECT_EQ(Report_Unit_Labels.Stress_Unit, "F/L2");
    Set_Unit_Labels(7);  // unknown code: symbols only, words unchanged
    EXPECT_EQ(Report_Unit_Labels.Stress_Unit, "F/L2");
    EXPECT_EQ(Report_Unit_Labels.Power_Sign, "**");
}

TEST(UnitLabels, DisplayTablesHaveTheirFixedWidths) {
    for (int code = 1; code <= 17; ++code) {
        EXPECT_EQ(Soil_Model_Heading_1(code).size(), 19u) << code;
        EXPECT_EQ(Soil_Model_Heading_2(code).size(), 19u) << code;
    }
    EXPECT_TRUE(Soil_Model_Heading_1(18).empty());
}

}  // namespace
