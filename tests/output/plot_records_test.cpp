#include "output/plot_records.h"

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace {

TEST(PlotRecords, LabelStartsInColumn120) {
    test_support::Captured_Output output;
    Write_Plot_Record(Plot_Int(3) + Plot_Int(2) + Plot_Int(1));
    Write_Plot_Record(Plot_Int(4), "Line 2 : Total number of sections");
    Write_Plot_Record(Plot_Int(0) + Plot_Real(0.0) + Plot_Real(-123.45678), "Line 18: label");
    std::string eight_values;
    for (int i = 0; i < 8; ++i) eight_values += Plot_Real(1.0);
    Write_Plot_Record(eight_values, "Line 14");
    const auto lines = output.Plot_Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "    3    2    1");  // Line 1: exactly 15 characters
    EXPECT_EQ(lines[1].size(), 119u + 33u);
    EXPECT_EQ(lines[1].substr(0, 5), "    4");
    EXPECT_EQ(lines[1].substr(119), "Line 2 : Total number of sections");
    EXPECT_EQ(lines[2].substr(0, 35), "    0  0.0000000E+00 -1.2345678E+02");
    EXPECT_EQ(lines[2].substr(119), "Line 18: label");
    EXPECT_EQ(lines[3].substr(120), "Line 14");  // directly after the eight values
}

// Composed field by field, a record reads as one composed from whole texts: the label from column 120, and
// what follows the label's start belongs to the label.
TEST(PlotRecords, RecordComposedFieldByFieldMatchesTheWholeTextForm) {
    test_support::Captured_Output output;
    Plot_Record record;
    record.Real(12.5).Real(-0.000123456785).Int(1, 3).Label("Line 10").Text("(").Int(7, 3).Text(") : y");
    record.Write();
    Write_Plot_Record(Plot_Real(12.5) + Plot_Real(-0.000123456785) + "  1", "Line 10(  7) : y");
    const auto lines = output.Plot_Lines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_EQ(lines[0], "  1.2500000E+01 -1.2345679E-04  1" + std::string(86, ' ') + "Line 10(  7) : y");
}

// A record composed while another is open keeps its own text; both come out whole.
TEST(PlotRecords, RecordComposedWhileAnotherIsOpenKeepsItsOwnText) {
    test_support::Captured_Output output;
    Plot_Record outer;
    outer.Int(1);
    {
        Plot_Record inner;
        inner.Int(2).Label("inner");
        inner.Write();
    }
    outer.Int(3).Label("outer");
    outer.Write();
    Plot_Record next;  // the kept buffer is free again, and starts empty
    next.Int(4);
    next.Write();
    const auto lines = output.Plot_Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "    2" + std::string(114, ' ') + "inner");
    EXPECT_EQ(lines[1], "    1    3" + std::string(109, ' ') + "outer");
    EXPECT_EQ(lines[2], "    4");
}

TEST(PlotRecords, RealsAlwaysUseAPoint) {
    test_support::Captured_Output output(/*decimal_comma=*/true);
    Write_Plot_Record(Plot_Real(1.5));
    EXPECT_EQ(output.Plot_Lines().at(0), "  1.5000000E+00");
}

}  // namespace
