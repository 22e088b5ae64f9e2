// The pile length study of a solved load case, run through LGO: an elastic pipe pile in an elastic subgrade of
// constant modulus against the closed form of a finite beam on a Winkler foundation, the report section and
// plot records as written, the limit of the ground surface, a study without stored trials, a study that a
// failing trial ends, and what the study leaves for the load cases after it.
//
// The free-head finite beam of length L under a head shear V on a Winkler foundation k (no axial load, free tip)
// deflects at the head by y0 = y_inf (sinh bL cosh bL - sin bL cos bL) / (sinh^2 bL - sin^2 bL), where
// y_inf = 2 V beta / k is the head deflection of the long pile and beta = (k / (4 EI))^(1/4). For beta L above
// about 3.4 the pile is long (within 0.14 %); for beta L towards 0 it is rigid, y0 = 4 V / (k L).

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "engine/length_study.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "state/length_study_results.h"
#include "state/load_case_results.h"
#include "state/pile_sections.h"
#include "state/run_control.h"
#include "support/test_support.h"

namespace {

using case_test::Case_Input;
using case_test::Lines_Around;
using test_support::Plot_Record;
using case_test::Replace_Block;
using case_test::Replace_Line;
using test_support::Contains;
using test_support::Count_Occurrences;

double Free_Free_Head_Deflection(double shear, double k, double EI, double length) {
    const double beta = std::pow(k / (4.0 * EI), 0.25);
    const double bl = beta * length;
    const double s = std::sin(bl), c = std::cos(bl), sh = std::sinh(bl), ch = std::cosh(bl);
    return 2.0 * shear * beta / k * (sh * ch - s * c) / (sh * sh - s * s);
}

struct Study_File {
    const char* file;
    bool us;
    double shear;
    double EI;
    double k;             // Esg b
    double length;        // internal units: in, or m
    double display_unit;  // the report's length unit in internal units: 12 in to the foot, or 1 m
};

const Study_File Study_Files[] = {
    {"length-study-us.inp", true, 15000.0, 29.0e6 * 2549.35, 100.0 * 24.0, 720.0, 12.0},
    {"length-study-si.inp", false, 67.0, 2.0e8 * 1.063255e-3, 27000.0 * 0.61, 18.3, 1.0},
};

std::string Study_Input(const Study_File& f) { return Case_Input("pile-length-study", f.file); }

const std::string Heading_1 = "            Pile-head Deflection vs. Pile Length for Load Case 1";
const std::string Rule(80, '-');

class PileLengthStudyCase : public case_test::Case_Run_Test {};

TEST(FreeFreeBeamClosedForm, GivesTheHeadDeflectionsOfTheTestPile) {
    const double EI = 7.3931e10, k = 2400.0, shear = 15000.0;
    struct Point {
        double feet, deflection;
    };
    for (const Point& p : {Point{60, 0.118643}, Point{30, 0.118802}, Point{27, 0.119222}, Point{24, 0.120709},
                           Point{18, 0.133150}, Point{12, 0.179247}, Point{9, 0.233897}})
        EXPECT_NEAR(Free_Free_Head_Deflection(shear, k, EI, 12.0 * p.feet), p.deflection, 2e-6) << p.feet << " ft";
    EXPECT_NEAR(Free_Free_Head_Deflection(shear, k, EI, 12.0), 4.0 * shear / (k * 12.0), 1e-4 * 4.0 * shear / (k * 12.0))
        << "a short pile is rigid";
}

// Every trial from the whole length down to 5 % of it converges: 20 trials, each on the finite-beam solution; the
// shear of largest magnitude is the head shear, and the longest pile carries the long pile's largest moment
// 0.322397 V / beta.
TEST_F(PileLengthStudyCase, EveryTrialFollowsTheFiniteBeamOnAWinklerFoundation) {
    for (const Study_File& f : Study_Files) {
        const auto run = test_support::Run_Input(Study_Input(f));
        ASSERT_EQ(run.status, 0) << f.file << "\n" << run.report;
        const Length_Study_Results_Record& r = Length_Study_Results;
        ASSERT_EQ(r.LS_Num_Points(1), 20) << f.file;
        for (int j = 1; j <= 20; ++j) {
            const std::string what = std::string(f.file) + " trial " + std::to_string(j);
            const double length = (1.0 - 0.05 * (j - 1)) * f.length;
            EXPECT_NEAR(r.LS_Pile_Length(j), length, 1e-12 * f.length) << what;
            const double exact = Free_Free_Head_Deflection(f.shear, f.k, f.EI, length);
            EXPECT_NEAR(r.LS_Top_Deflection(j), exact, 0.003 * exact) << what;
            EXPECT_NEAR(r.LS_Max_Shear(j), f.shear, 1e-6 * f.shear) << what;
        }
        const double beta = std::pow(f.k / (4.0 * f.EI), 0.25);
        EXPECT_NEAR(r.LS_Max_Moment(1), 0.322397 * f.shear / beta, 0.005 * f.shear / beta) << f.file;
        // The study restores the pile and its increment.
        EXPECT_DOUBLE_EQ(Pile_Sections.Pile_Length, f.length) << f.file;
        EXPECT_DOUBLE_EQ(Solver_State.h, f.length / 100.0) << f.file;
        EXPECT_TRUE(Contains(run.messages, "Computing lateral response of pile for load case number 1, trial length 20"))
            << f.file;
    }
}

// The report section and the plot records, in US customary and SI units, in wide and narrow reports and with a
// decimal comma: the same layout, the lengths in feet or metres in the report and in inches or metres in the
// plot file.
TEST_F(PileLengthStudyCase, ReportSectionAndPlotRecordsAsWritten) {
    struct Case {
        const Study_File* file;
        bool narrow;
        int32_t decimal_mode;
        std::vector<std::string> loading;
        const char* units;
        const char* first_length;  // of the first row
        const char* line_12;
    };
    const Study_File& us = Study_Files[0];
    const Study_File& si = Study_Files[1];
    const std::vector<std::string> us_loading = {"Shear      =          15000. lbs", "Moment     =              0. in-lbs",
                                                 "Axial Load =              0. lbs"};
    const Case cases[] = {
        {&us, false, 1, us_loading, "    feet         inches        ln-lbs          lbs ", "   60.00000",
         "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"},
        {&us, true, 1, us_loading, "    feet         inches        ln-lbs          lbs ", "   60.00000",
         "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"},
        {&us, false, 2,
         {"Shear      =          15000, lbs", "Moment     =              0, in-lbs", "Axial Load =              0, lbs"},
         "    feet         inches        ln-lbs          lbs ", "   60,00000",
         "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)"},
        {&si, false, 1,
         {"Shear      =             67. kN", "Moment     =              0. m-kN", "Axial Load =              0. kN"},
         "   meters        meters         kN-m           kN  ", "   18.30000",
         "Line 12: pile length (m), Ytop (m), Max Moment(kN-m), Max Shear(kN)"},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.file->file) + (c.narrow ? " narrow" : " wide") +
                                 (c.decimal_mode == 2 ? " comma" : "");
        std::string input = Study_Input(*c.file);
        if (c.narrow) input = Replace_Line(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
        const auto run = test_support::Run_Input(input, c.decimal_mode);
        ASSERT_EQ(run.status, 0) << what;
        const Length_Study_Results_Record& r = Length_Study_Results;
        const Decimal_Mark mark = c.decimal_mode == 2 ? Decimal_Mark::Comma : Decimal_Mark::Point;

        std::vector<std::string> expected = {"", "", Rule, Heading_1, Rule, "",
                                             "Boundary Condition Type 1, Shear and Moment", ""};
        expected.insert(expected.end(), c.loading.begin(), c.loading.end());
        expected.insert(expected.end(), {"", "", "    Pile       Pile Head       Maximum       Maximum",
                                         "   Length      Deflection      Moment         Shear ", c.units,
                                         "------------  ------------  ------------  ------------"});
        for (int j = 1; j <= 20; ++j)
            expected.push_back(Real_Field_Text(r.LS_Pile_Length(j) / c.file->display_unit, 11, mark) +
                               Real_Field_Text(r.LS_Top_Deflection(j), 14, mark) +
                               Real_Field_Text(r.LS_Max_Moment(j), 14, mark) +
                               Real_Field_Text(r.LS_Max_Shear(j), 14, mark));
        EXPECT_EQ(expected[17].substr(0, 11), c.first_length) << what;
        EXPECT_EQ(Lines_Around(run.Report_Lines(), Heading_1, 3, expected.size()), expected) << what;

        std::vector<std::string> expected_plot = {
            Plot_Record("   20", "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")};
        for (int j = 1; j <= 20; ++j)
            expected_plot.push_back(Plot_Record(Plot_Real(r.LS_Pile_Length(j)) + Plot_Real(r.LS_Top_Deflection(j)) +
                                                  Plot_Real(r.LS_Max_Moment(j)) + Plot_Real(r.LS_Max_Shear(j)),
                                              c.line_12));
        EXPECT_EQ(Lines_Around(run.Plot_Lines(), expected_plot[0], 0, expected_plot.size()), expected_plot) << what;
        EXPECT_EQ(expected_plot[1].substr(0, 15), c.file->us ? "  7.2000000E+02" : "  1.8300000E+01") << what;
    }
}

// With the ground surface at 10 % of the length no pile shorter than 15 % of it is tried: the trial at exactly
// 15 % is the last.
TEST_F(PileLengthStudyCase, TheGroundSurfaceLimitsTheShortestTrial) {
    const std::string input = Replace_Line(Study_Input(Study_Files[0]), "16   0.0  60.0", "16   6.0  60.0");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.report;
    ASSERT_EQ(Length_Study_Results.LS_Num_Points(1), 18);
    EXPECT_NEAR(Length_Study_Results.LS_Pile_Length(18), 0.15 * 720.0, 1e-9);
    EXPECT_FALSE(Contains(run.messages, "trial length 19"));
}

// Every trial would settle beyond the deflection limit, the load case itself too: a load case that settles there
// has no solution (status -500), and no study is made of a load case without solution, so nothing is stored.
TEST_F(PileLengthStudyCase, ALoadCaseBeyondTheDeflectionLimitIsNotStudied) {
    const std::string input = Replace_Block(Study_Input(Study_Files[0]), "MaxDeflectionLimit", "ConvergenceTolerance",
                                            "MaxDeflectionLimit\n0.1\n");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, -500) << run.report;
    EXPECT_EQ(Length_Study_Results.LS_Num_Points(1), 0);
    EXPECT_FALSE(Contains(run.report, Heading_1)) << run.report;
    EXPECT_FALSE(Contains(run.plot, "Line 12:"));
}

// The example of a length study (examples/pile-length-study-us.inp), a pipe pile in soft clay over sand: the
// first trial repeats the load case, the shorter piles need more soil than they have, and the first trial that
// fails ends the study without an error; the trials before it are reported.
TEST_F(PileLengthStudyCase, TheExampleStudyEndsAtItsFirstFailingTrial) {
    const auto run =
        test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/pile-length-study-us.inp");
    ASSERT_EQ(run.status, 0) << run.report;
    const Length_Study_Results_Record& r = Length_Study_Results;
    const int stored = r.LS_Num_Points(1);
    ASSERT_GT(stored, 1);
    ASSERT_LT(stored, 20);
    EXPECT_NEAR(r.LS_Top_Deflection(1), Load_Case_Results.Case_Head_Deflection(1),
                1e-9 * std::fabs(Load_Case_Results.Case_Head_Deflection(1)));
    for (int j = 1; j <= stored; ++j) EXPECT_NEAR(r.LS_Pile_Length(j), (1.0 - 0.05 * (j - 1)) * 720.0, 1e-9) << j;
    EXPECT_GT(r.LS_Top_Deflection(stored), 2.0 * r.LS_Top_Deflection(1)) << "the short piles give way";
    EXPECT_TRUE(Contains(run.messages, "trial length " + std::to_string(stored + 1))) << "the failing trial ran";
    EXPECT_FALSE(Contains(run.messages, "trial length " + std::to_string(stored + 2))) << "and was the last";
    EXPECT_TRUE(Contains(run.report, Heading_1));
    EXPECT_TRUE(Contains(run.plot, Plot_Record(Plot_Int(stored),
                                             "Line 11a: Num. points on Ytop vs. pile length curve for load case 1")));
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 12: pile length (in)"), stored);
}

// After a study the summary-only option is off for the rest of the run, and the next load case solves the whole
// pile again: the same case without a study gives the same head deflection.
TEST_F(PileLengthStudyCase, LaterLoadCasesPrintFullTablesOfTheWholePile) {
    std::string input = Replace_Block(Study_Input(Study_Files[0]), "PrintSummaryOnly NO", "PrintNarrowReport NO",
                                      "PrintSummaryOnly YES\n");
    input = Replace_Block(input, "LOADING", "END", "LOADING\n2\n1  1  15000.0  0.0  0.0  0\n2  1  15000.0  0.0  0.0  1\n");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.report;
    EXPECT_EQ(Count_Occurrences(run.report, "for Lateral Loading for Load Case Number 1"), 0);
    EXPECT_EQ(Count_Occurrences(run.report, "for Lateral Loading for Load Case Number 2"), 1);
    EXPECT_EQ(Load_Case_Results.Case_Head_Deflection(2), Load_Case_Results.Case_Head_Deflection(1));
    EXPECT_EQ(Count_Occurrences(run.plot, "Line 11a:"), 1);
    EXPECT_TRUE(Contains(run.plot, "Line 11: Num. points on Ytop vs. Length curve for load case 2"));
}

// A study entered with an error pending writes nothing and stores nothing.
TEST(PileLengthStudy, AnErrorPendingOnEntryEndsTheStudyAtOnce) {
    test_support::Captured_Output output;
    Length_Study_Results.LS_Num_Points(1) = 7;
    Run_Control.Error_Number = 229;
    Ytop_vs_Pile_Length(1);
    output.Close();
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(output.Plot(), "");
    EXPECT_EQ(output.Messages(), "");
    EXPECT_EQ(Length_Study_Results.LS_Num_Points(1), 7);
    EXPECT_EQ(Run_Control.Error_Number, 229);
}

}  // namespace
