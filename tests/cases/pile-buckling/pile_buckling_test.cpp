// The pile buckling analysis run through LGO: an elastic pipe pile in an elastic subgrade of constant modulus
// under rising axial compression, each trial against the exact solution of the finite pile, the fitted capacity
// against the buckling load of a long pile on a Winkler foundation, trials beyond the buckling load, the report
// section and plot records as written, and a run in which no trial succeeds.
//
// The exact solution: EI y'''' + Q y'' + k y = 0 on 0 <= x <= L (x down from the head) has the roots s of
// EI s^4 + Q s^2 + k = 0; y is a combination of e^(s x) fixed by the head (shear V = EI y''' + Q y' and the moment
// EI y'' or a slope of 0) and the free tip (EI y'' = 0, EI y''' + Q y' = 0). A long free-head pile buckles at
// Qcr = sqrt(k EI); a pile with a free tip buckles near its tip at about the same load whatever its head.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <string>
#include <utility>
#include <vector>

#include "cases/case_support.h"
#include "engine/buckling_fit.h"
#include "output/plot_records.h"
#include "output/report_primitives.h"
#include "state/buckling_control.h"
#include "state/buckling_results.h"
#include "state/load_cases.h"
#include "state/run_control.h"
#include "base/text.h"
#include "support/test_support.h"

namespace {

using case_test::Case_Input;
using case_test::Lines_Around;
using test_support::Plot_Record;
using case_test::Replace_Block;
using test_support::Contains;

// Head deflection of the finite pile under head shear V with the moment M (free head) or a slope of 0 (guided).
double Exact_Head_Deflection(double EI, double k, double L, double Q, double V, bool guided, double M = 0.0) {
    using C = std::complex<double>;
    const C root = std::sqrt(C(Q * Q - 4.0 * k * EI, 0.0));
    const C s2[2] = {(-Q + root) / (2.0 * EI), (-Q - root) / (2.0 * EI)};
    const std::array<C, 4> s = {std::sqrt(s2[0]), -std::sqrt(s2[0]), std::sqrt(s2[1]), -std::sqrt(s2[1])};
    // Basis e^(s (x - x0)), x0 = L for a root of positive real part, so that no term exceeds 1 on the pile.
    auto d = [&](int i, int order, double x) {
        const double x0 = s[i].real() > 0.0 ? L : 0.0;
        return std::pow(s[i], order) * std::exp(s[i] * (x - x0));
    };
    std::array<std::array<C, 5>, 4> a{};
    for (int i = 0; i < 4; ++i) {
        a[0][i] = EI * d(i, 3, 0.0) + Q * d(i, 1, 0.0);
        a[1][i] = guided ? d(i, 1, 0.0) : EI * d(i, 2, 0.0);
        a[2][i] = EI * d(i, 2, L);
        a[3][i] = EI * d(i, 3, L) + Q * d(i, 1, L);
    }
    a[0][4] = V;
    a[1][4] = guided ? 0.0 : M;
    for (int p = 0; p < 4; ++p) {  // Gaussian elimination with partial pivoting
        int best = p;
        for (int r = p + 1; r < 4; ++r)
            if (std::abs(a[r][p]) > std::abs(a[best][p])) best = r;
        std::swap(a[p], a[best]);
        for (int r = p + 1; r < 4; ++r) {
            const C f = a[r][p] / a[p][p];
            for (int j = p; j < 5; ++j) a[r][j] -= f * a[p][j];
        }
    }
    std::array<C, 4> c{};
    for (int i = 3; i >= 0; --i) {
        C sum = a[i][4];
        for (int j = i + 1; j < 4; ++j) sum -= a[i][j] * c[j];
        c[i] = sum / a[i][i];
    }
    C y{};
    for (int i = 0; i < 4; ++i) y += c[i] * d(i, 0, 0.0);
    return y.real();
}

struct Buckling_File {
    const char* file;
    bool us;
    double shear;
    double EI;
    double k;       // Esg b
    double length;  // in, or m
    double max_load;
};

const Buckling_File Buckling_Files[] = {
    {"buckling-us.inp", true, 15000.0, 29.0e6 * 2549.35, 100.0 * 24.0, 720.0, 10656371.2},
    {"buckling-si.inp", false, 67.0, 2.0e8 * 1.063255e-3, 27000.0 * 0.61, 18.3, 47344.6},
};

double Buckling_Load(const Buckling_File& f) { return std::sqrt(f.k * f.EI); }

std::string Buckling_Input(const Buckling_File& f) { return Case_Input("pile-buckling", f.file); }

// The input with its buckling control data replaced: fixity, number of loads, shear, the three second values,
// the smallest and largest load.
std::string With_Buckling_Data(const std::string& input, const std::string& data) {
    return Replace_Block(input, "DATA PILE BUCKLING ANALYSIS", "END", "DATA PILE BUCKLING ANALYSIS\n" + data);
}

const std::string Rule(80, '-');
const std::string Title = std::string(24, ' ') + "Results of Pile Buckling Analysis";

class PileBucklingCase : public case_test::Case_Run_Test {};

TEST(FinitePileExactSolution, GivesTheDeflectionsOfTheTestPile) {
    const double EI = 29.0e6 * 2549.35, k = 2400.0, q_cr = std::sqrt(k * EI);
    EXPECT_NEAR(Exact_Head_Deflection(EI, k, 720.0, 0.0, 15000.0, false), 0.118643, 1e-6);
    EXPECT_NEAR(Exact_Head_Deflection(EI, k, 720.0, 0.8 * q_cr, 15000.0, false), 0.461116, 2e-6);
    // A pile much longer than its buckling wave: the long-pile closed forms.
    const double beta = std::pow(k / (4.0 * EI), 0.25), y0 = 2.0 * 15000.0 * beta / k;
    EXPECT_NEAR(Exact_Head_Deflection(EI, k, 3000.0, 0.5 * q_cr, 15000.0, false), y0 * std::sqrt(0.75) / 0.5, 1e-9);
    const double lambda = std::sqrt(beta * beta - 0.5 * q_cr / (4.0 * EI));
    EXPECT_NEAR(Exact_Head_Deflection(EI, k, 3000.0, 0.5 * q_cr, 15000.0, true),
                15000.0 / (4.0 * EI * beta * beta * lambda), 1e-9);
}

// Free head: every trial on the exact finite pile (500 increments make the difference error 0.02 %), and the
// fitted capacity within 2 % of the long pile's buckling load; the fit lies above the maximum load, so both
// limits apply and the plot file carries the maximum load.
TEST_F(PileBucklingCase, FreeHeadTrialsFollowTheFinitePileAndFitTheWinklerBucklingLoad) {
    for (const Buckling_File& f : Buckling_Files) {
        const auto run = test_support::Run_Input(Buckling_Input(f));
        ASSERT_EQ(run.status, 0) << f.file << "\n" << run.report;
        const Buckling_Results_Record& r = Buckling_Results;
        for (int j = 1; j <= 10; ++j) {
            const double thrust = f.max_load * (j - 1) / 9.0;
            EXPECT_NEAR(r.BK_Thrust(j), thrust, 1e-9 * f.max_load) << f.file << " trial " << j;
            const double exact = Exact_Head_Deflection(f.EI, f.k, f.length, thrust, f.shear, false);
            EXPECT_NEAR(r.BK_Top_Deflection(j), exact, 0.001 * exact) << f.file << " trial " << j;
        }
        const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(10);
        EXPECT_NEAR(fit.capacity, Buckling_Load(f), 0.02 * Buckling_Load(f)) << f.file;
        EXPECT_DOUBLE_EQ(r.BK_Capacity, f.max_load) << f.file;
        EXPECT_TRUE(Contains(run.report, "Axial Buckling capacity is limited by the axial structural capacity of the "));
        EXPECT_TRUE(Contains(run.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
        EXPECT_TRUE(Contains(run.messages, "Computing lateral response of pile buckling trial 10")) << f.file;
        // Every trial wrote the buckling head values over a load case.
        EXPECT_EQ(Load_Cases.Condition_1(10), f.shear) << f.file;
    }
}

// Guided head (slope 0), loads below 0.9 sqrt(k EI): every trial on the exact finite pile.
TEST_F(PileBucklingCase, GuidedHeadTrialsFollowTheFinitePile) {
    for (const Buckling_File& f : Buckling_Files) {
        const double top = 0.85 * Buckling_Load(f);
        const std::string data = "1\n6\n" + std::to_string(f.shear) + "\n0.0\n0.0\n0.0\n0.0\n" + std::to_string(top) + "\n";
        const auto run = test_support::Run_Input(With_Buckling_Data(Buckling_Input(f), data));
        ASSERT_EQ(run.status, 0) << f.file << "\n" << run.report;
        for (int j = 1; j <= 6; ++j) {
            const double thrust = Buckling_Results.BK_Thrust(j);
            const double exact = Exact_Head_Deflection(f.EI, f.k, f.length, thrust, f.shear, true);
            EXPECT_NEAR(Buckling_Results.BK_Top_Deflection(j), exact, 0.001 * exact) << f.file << " trial " << j;
        }
        EXPECT_NEAR(Buckling_Results.BK_Thrust(6), top, 1e-6 * top) << f.file;
        EXPECT_TRUE(Contains(run.report, "Pile-head Condition 1, Shear Force and Pile-head Slope")) << f.file;
    }
}

// The head of every trial is held by fixity 0 (shear and moment), 1 (shear and slope) or 2 (shear and rotational
// stiffness). Any other fixity is refused as an unknown code before the analysis, rather than leaving every trial
// unsolved and ending with Runtime Error 47, which blames the loads.
TEST_F(PileBucklingCase, AHeadFixityOutsideZeroToTwoIsRefused) {
    struct Case {
        const char* fixity;
        int status;
        const char* shown;  // a line of the report
    };
    const Case cases[] = {
        {"-1", 193, "Problem:  The buckling head fixity -1 is not known or is not supported. The fixities are 0 to 2."},
        {"3", 193, "Problem:  The buckling head fixity 3 is not known or is not supported. The fixities are 0 to 2."},
        {"0", 0, "Pile-head Condition 0, Shear Force and Moment"},
        {"1", 0, "Pile-head Condition 1, Shear Force and Pile-head Slope"},
        {"2", 0, "Pile-head Condition 2, Shear Force and Rotational Restraint"},
    };
    for (const Case& c : cases) {
        const std::string data = std::string(c.fixity) + "\n3\n15000.0\n0.0\n0.0\n1.0E10\n0.0\n1000000.0\n";
        const auto run = test_support::Run_Input(With_Buckling_Data(Buckling_Input(Buckling_Files[0]), data));
        EXPECT_EQ(run.status, c.status) << "fixity " << c.fixity << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, c.shown)) << "fixity " << c.fixity << "\n" << run.report;
    }
}

// Beyond the buckling load of the finite pile the elastic pile's equations still have a solution, deflected
// against the head shear, but the pile has no stable position under that thrust. Loads 0, 0.4, 0.8, 1.2 and
// 1.6 sqrt(k EI): the fourth trial buckles the pile and ends the series; it is neither tabulated nor fitted, the
// report names it, and the capacity is the largest thrust below it.
TEST_F(PileBucklingCase, ATrialAboveTheBucklingLoadEndsTheSeriesUntabulated) {
    const Buckling_File& f = Buckling_Files[0];
    const double top = 1.6 * Buckling_Load(f);
    const std::string data = "0\n5\n15000.0\n0.0\n0.0\n0.0\n0.0\n" + std::to_string(top) + "\n";
    const auto run = test_support::Run_Input(With_Buckling_Data(Buckling_Input(f), data));
    ASSERT_EQ(run.status, 0) << run.report;
    for (int j = 1; j <= 3; ++j) {
        const double exact = Exact_Head_Deflection(f.EI, f.k, f.length, Buckling_Results.BK_Thrust(j), f.shear, false);
        EXPECT_NEAR(Buckling_Results.BK_Top_Deflection(j), exact, 0.003 * std::fabs(exact)) << j;
    }
    const double buckled = 0.75 * top;
    EXPECT_TRUE(Contains(run.report, "The pile buckles under the axial thrust of trial 4 (" +
                                         std::string(Trim(Real_Field_Text(buckled, 12, Decimal_Mark::Point))) +
                                         " lbs), which is above"))
        << run.report;
    EXPECT_TRUE(Contains(run.report, "the buckling load of the pile in its soil: the trials end there, and the fit uses"));
    EXPECT_FALSE(Contains(run.report, "       4       " + Real_Field_Text(buckled, 12, Decimal_Mark::Point)))
        << "the fourth trial is not tabulated";
    EXPECT_TRUE(Contains(run.messages, "Computing lateral response of pile buckling trial 4"));
    EXPECT_FALSE(Contains(run.messages, "Computing lateral response of pile buckling trial 5"));
    const double fitted_top = Buckling_Results.BK_Thrust(3);
    EXPECT_DOUBLE_EQ(Buckling_Results.BK_Capacity, fitted_top);
    EXPECT_TRUE(Contains(run.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "));
    EXPECT_FALSE(Contains(run.report, "Axial Buckling capacity is limited by the axial structural capacity of the "));
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 18: axial thrust (lbs)"), 3);
    EXPECT_TRUE(Contains(run.plot, Plot_Record(Plot_Int(3) + Plot_Real(fitted_top) + Plot_Real(Buckling_Results.BK_Fit_A) +
                                                 Plot_Real(Buckling_Results.BK_Fit_B),
                                             "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept")));
}

// The report section and the plot records, in US customary and SI units, in wide and narrow reports and with a
// decimal comma.
TEST_F(PileBucklingCase, ReportSectionAndPlotRecordsAsWritten) {
    struct Case {
        const Buckling_File* file;
        bool narrow;
        int32_t decimal_mode;
        const char* shear_line;
        const char* moment_line;
        const char* units;
    };
    const Buckling_File& us = Buckling_Files[0];
    const Buckling_File& si = Buckling_Files[1];
    const Case cases[] = {
        {&us, false, 1, "Shear      =          15000. lbs", "Moment     =              0. in-lbs",
         "   Number           lbs          inches         in-lbs           lbs    "},
        {&us, true, 1, "Shear      =          15000. lbs", "Moment     =              0. in-lbs",
         "   Number           lbs          inches         in-lbs           lbs    "},
        {&us, false, 2, "Shear      =          15000, lbs", "Moment     =              0, in-lbs",
         "   Number           lbs          inches         in-lbs           lbs    "},
        {&si, false, 1, "Shear      =             67. kN", "Moment     =              0. m-kN",
         "   Number           kN           meters          kN-m            kN     "},
    };
    for (const Case& c : cases) {
        const std::string what = std::string(c.file->file) + (c.narrow ? " narrow" : " wide") +
                                 (c.decimal_mode == 2 ? " comma" : "");
        std::string input = Buckling_Input(*c.file);
        if (c.narrow) input = case_test::Replace_Line(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
        const auto run = test_support::Run_Input(input, c.decimal_mode);
        ASSERT_EQ(run.status, 0) << what;
        const Buckling_Results_Record& r = Buckling_Results;
        const Decimal_Mark mark = c.decimal_mode == 2 ? Decimal_Mark::Comma : Decimal_Mark::Point;
        auto field = [&](double value) { return Real_Field_Text(value, 12, mark); };
        const std::string force = c.file->us ? " lbs" : " kN";
        const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(10);

        std::vector<std::string> expected = {
            "", Rule, Title, Rule, "",
            "Minimum Compression Loading for Pile Buckling Analysis = " + field(0.0) + force, "",
            "Maximum Compression Loading for Pile Buckling Analysis = " + field(c.file->max_load) + force, "",
            "Pile-head Condition 0, Shear Force and Moment", "", c.shear_line, c.moment_line, "", "",
            "   Trial          Axial        Pile Head        Maximum        Maximum  ",
            "   Thrust         Thrust       Deflection       Moment          Shear   ", c.units,
            "------------   ------------   ------------   ------------   ------------"};
        for (int j = 1; j <= 10; ++j)
            expected.push_back(Format_Integer(j, 8) + std::string(7, ' ') + field(r.BK_Thrust(j)) + "   " +
                               field(r.BK_Top_Deflection(j)) + "   " + field(r.BK_Max_Moment(j)) + "   " +
                               field(r.BK_Max_Shear(j)));
        expected.insert(
            expected.end(),
            {"", "", "Hyperbolic Fit of Pile Buckling Behavior: Thrust Force = [y-y(1)]/(b+a[y-y(1)] + TF(y(1))", "",
             "Pile buckling capacity estimated from hyperbolic curve = " + field(fit.capacity) + force,
             "Maximum axial thrust from analysis                     = " + field(r.BK_Thrust(10)) + force, "",
             "Axial Buckling capacity is limited by the axial structural capacity of the ", "pile.", "", "",
             "Axial Buckling capacity is limited by the peak axial thrust reached in the ", "buckling analysis.", "",
             "Fitting parameter a (slope)                            = " + field(fit.a) + force,
             "Fitting parameter b (intercept)                        = " + field(fit.b) + force,
             "Lateral pile deflection at minimum axial thrust, y(1)  = " + field(r.BK_Top_Deflection(1)) +
                 (c.file->us ? " in" : " m"),
             "R-squared for fitted curve                             = " + field(fit.r_squared), "",
             "Note: The axial buckling capacity is a function of pile-head loading, pile-head ",
             "fixity conditions, pile embedment, pile dimensions and stiffness, and local soil",
             "conditions. It is recommended that all analyses of pile buckling be performed ",
             "using the maximum pile-head loads expected for the structure in order to compute",
             "the most conservative estimate of pile buckling capacity.", "",
             "The pile buckling capacity estimated from the hyperbolic curve fitting method ",
             "usually over-estimates the pile buckling capacity for nonlinear piles because ",
             "buckling capacity may be controlled by the development of a plastic hinge in ",
             "the pile. Please check the magnitude of maximum moment developed in the pile ",
             "and compare the value to the plastic moment capacity for the pile. If the ",
             "values are close, report the buckling capacity as the last computed value of ",
             "axial thrust for which a solution was reported. ", "", "", "The analysis ended normally. ", ""});
        EXPECT_EQ(Lines_Around(run.Report_Lines(), Title, 2, expected.size() + 1), expected) << what;

        const std::vector<std::string> plot = run.Plot_Lines();
        ASSERT_EQ(plot.size() >= 11, true) << what;
        std::vector<std::string> expected_plot = {Plot_Record(
            Plot_Int(10) + Plot_Real(c.file->max_load) + Plot_Real(fit.a) + Plot_Real(fit.b),
            c.file->us ? "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, b intercept"
                       : "Line 17a: Num. Buckling points, Buckling capacity (kN), a slope, b intercept")};
        for (int j = 1; j <= 10; ++j)
            expected_plot.push_back(
                Plot_Record(Plot_Real(r.BK_Thrust(j)) + Plot_Real(r.BK_Top_Deflection(j)) +
                              Plot_Real(r.BK_Max_Moment(j)) + Plot_Real(r.BK_Max_Shear(j)),
                          c.file->us ? "Line 18: axial thrust (lbs), Ytop (in), Max Moment (in-lb), Max Shear(lbs)"
                                     : "Line 18: axial thrust (kN), Ytop (m), Max Moment (kN-m), Max Shear(kN)"));
        EXPECT_EQ(std::vector<std::string>(plot.end() - 11, plot.end()), expected_plot) << what;
        EXPECT_EQ(plot[plot.size() - 10].substr(0, 15), "  0.0000000E+00") << what;
    }
}

// A head shear that no trial can carry: the report holds the heading, the two loads, the head block and Runtime
// Error 47; the plot file the zero Line 18; the run ends with runtime error 47. (No load at all is an input
// error: the analysis would have nothing to do.)
TEST_F(PileBucklingCase, NoSuccessfulTrialIsRuntimeError47) {
    const std::string example = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/pipe-pile-layered-us.inp");
    const std::string with_buckling = case_test::Replace_Line(
        Replace_Block(example, "LOADING", "END", "LOADING\n1\n1  1  15000.0  0.0  0.0  1\nDATA PILE BUCKLING ANALYSIS\n"),
        "ComputePileBuckling NO", "ComputePileBuckling YES");
    struct Case {
        const char* data;
        const char* loads;
        const char* what;
    };
    const Case cases[] = {
        {"1\n3\n5000000.0\n0.0\n0.0\n0.0\n0.0\n100000.0\n", "3", "a head shear beyond the soil's resistance"},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(With_Buckling_Data(with_buckling, c.data));
        EXPECT_EQ(run.status, 247) << c.what << "\n" << run.report;
        const std::vector<std::string> expected = {
            "", Rule, Title, Rule, "",
            "Minimum Compression Loading for Pile Buckling Analysis =       0.0000 lbs", "",
            "Maximum Compression Loading for Pile Buckling Analysis =      100000. lbs", "",
            "Pile-head Condition 1, Shear Force and Pile-head Slope", "", "Shear      =        5000000. lbs",
            "Slope      =         0.00000", "", "", "**** Runtime Error No. 47 ****", "",
            "Problem: No computations for pile buckling were successful.",
            "         This may be due to either no pile-head loading being specified or ",
            "         a pile-head loading that is too high to obtain ", "         a solution.",
            "Solution: Please revise the input data for control of pile buckling analyses.", "", "",
            "The analysis ended due to runtime error No. 47.", ""};
        EXPECT_EQ(Lines_Around(run.Report_Lines(), Title, 2, expected.size() + 1), expected) << c.what;
        const std::vector<std::string> plot = run.Plot_Lines();
        ASSERT_FALSE(plot.empty());
        EXPECT_EQ(plot.back(), Plot_Record(Plot_Int(0) + Plot_Real(0.0) + Plot_Real(0.0),
                                         "Line 18: Number of buckling points computed, Vtop, Mtop"))
            << c.what;
        EXPECT_FALSE(Contains(run.plot, "Line 17a")) << c.what;
        EXPECT_TRUE(Contains(run.messages, "The analysis ended due to runtime error No. 47.")) << c.what;
        EXPECT_EQ(Contains(run.messages, "Computing lateral response of pile buckling trial 1"),
                  std::string(c.loads) != "0")
            << c.what;
    }
}

// The example of a buckling analysis (examples/pile-buckling-us.inp), a pipe pile in soft clay over sand: every
// trial converges, the head deflection grows ever faster with the thrust, the hyperbola fits it closely and its
// asymptote lies above the largest load, which then limits the capacity.
TEST_F(PileBucklingCase, TheExampleRunsEndToEnd) {
    const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/pile-buckling-us.inp");
    ASSERT_EQ(run.status, 0) << run.report;
    const Buckling_Results_Record& r = Buckling_Results;
    for (int j = 2; j <= 9; ++j) {
        EXPECT_EQ(r.BK_Thrust(j), 400000.0 * (j - 1)) << j;
        EXPECT_GT(r.BK_Top_Deflection(j) - r.BK_Top_Deflection(j - 1),
                  j > 2 ? r.BK_Top_Deflection(j - 1) - r.BK_Top_Deflection(j - 2) : 0.0)
            << j;
    }
    const Hyperbolic_Fit fit = Hyperbolic_Buckling_Fit(9);
    EXPECT_GT(fit.capacity, 3.2e6);
    EXPECT_GT(fit.r_squared, 0.999);
    EXPECT_EQ(r.BK_Capacity, 3.2e6);
    EXPECT_TRUE(Contains(run.report, Title));
    EXPECT_EQ(test_support::Count_Occurrences(run.plot, "Line 18: axial thrust (lbs)"), 9);
}

// A long elastic pipe pile with a free tip (EI = 2.5E10 lb-in2, 100 ft, elastic subgrade 50 pci: k = 1200 lb/in2)
// buckles near its tip at sqrt(k EI) = 5,477,226 lbs whatever its head; its twelve trials run from 0 to
// 2.2 sqrt(k EI) in steps of 0.2 sqrt(k EI). No trial above the buckling load is tabulated or fitted, and the
// capacity reported (after its limits, as the plot file carries it) is at most 1.02 sqrt(k EI). A guided head,
// by a slope of 0 (fixity 1) or by a stiff rotational restraint (fixity 2), barely feels the tip's buckling:
// the series runs to sqrt(k EI) and ends at the next trial, which the report names. Under a free head the
// deflection grows without bound towards sqrt(k EI), and the hyperbola fits its asymptote within 2 %.
TEST_F(PileBucklingCase, CapacityOfALongPileWithAFreeTipIsAtMostItsWinklerBucklingLoad) {
    struct Case {
        const char* file;
        const char* head_title;
        int buckled_trial;  // 0: the series ends at the deflection limit before any trial buckles the pile
    };
    const Case cases[] = {
        {"winkler-free-head-us.inp", "Pile-head Condition 0, Shear Force and Moment", 0},
        {"winkler-guided-head-us.inp", "Pile-head Condition 1, Shear Force and Pile-head Slope", 7},
        {"winkler-restrained-head-us.inp", "Pile-head Condition 2, Shear Force and Rotational Restraint", 7},
    };
    const double q_cr = std::sqrt(1200.0 * 2.5e10);
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(Case_Input("pile-buckling", c.file));
        ASSERT_EQ(run.status, 0) << c.file << "\n" << run.report;
        EXPECT_TRUE(Contains(run.report, c.head_title)) << c.file;
        const Buckling_Results_Record& r = Buckling_Results;
        EXPECT_LE(r.BK_Capacity, 1.02 * q_cr) << c.file;
        EXPECT_GE(r.BK_Capacity, 0.79 * q_cr) << c.file;
        const int plotted = test_support::Count_Occurrences(run.plot, "Line 18: axial thrust (lbs)");
        EXPECT_LE(r.BK_Thrust(plotted), 1.02 * q_cr) << c.file << ": every trial fitted lies below the buckling load";
        EXPECT_TRUE(Contains(run.plot, Plot_Record(Plot_Int(plotted) + Plot_Real(r.BK_Capacity) + Plot_Real(r.BK_Fit_A) +
                                                     Plot_Real(r.BK_Fit_B),
                                                 "Line 17a: Num. Buckling points, Buckling capacity (lbs), a slope, "
                                                 "b intercept")))
            << c.file;
        EXPECT_TRUE(Contains(run.report, "Axial Buckling capacity is limited by the peak axial thrust reached in the "))
            << c.file;
        if (c.buckled_trial == 0) {
            EXPECT_FALSE(Contains(run.report, "The pile buckles under")) << c.file;
            EXPECT_NEAR(Hyperbolic_Buckling_Fit(plotted).capacity, q_cr, 0.02 * q_cr) << c.file;
            continue;
        }
        EXPECT_EQ(plotted, c.buckled_trial - 1) << c.file;
        EXPECT_NEAR(r.BK_Capacity, q_cr, 1e-6 * q_cr) << c.file;
        const double buckled = 1.2 * q_cr;
        EXPECT_TRUE(Contains(run.report, "The pile buckles under the axial thrust of trial 7 (" +
                                             std::string(Trim(Real_Field_Text(buckled, 12, Decimal_Mark::Point))) +
                                             " lbs), which is above"))
            << c.file << "\n" << run.report;
    }
}

// Axial loads that all lie above the buckling load (1.0E8 to 2.0E8 lbs on the pile of the buckling example): the
// first trial buckles the pile, no capacity can be estimated, and the run ends with runtime error 47.
TEST_F(PileBucklingCase, ThrustsAllAboveTheBucklingLoadEstimateNoCapacity) {
    const auto run = test_support::Run_Input(Case_Input("pile-buckling", "thrusts-above-buckling-load-us.inp"));
    EXPECT_EQ(run.status, 247) << run.report;
    const std::vector<std::string> expected = {
        "Shear      =          15000. lbs", "Moment     =              0. in-lbs", "",
        "The pile buckles under the axial thrust of trial 1 (100000000. lbs), which is above",
        "the buckling load of the pile in its soil. No trial lies below that load, so no",
        "buckling capacity can be estimated.", "", "", "", "**** Runtime Error No. 47 ****"};
    EXPECT_EQ(Lines_Around(run.Report_Lines(), "Shear      =          15000. lbs", 0, expected.size()), expected);
    EXPECT_FALSE(Contains(run.report, "Hyperbolic Fit of Pile Buckling Behavior"));
    EXPECT_FALSE(Contains(run.plot, "Line 17a"));
    EXPECT_FALSE(Contains(run.messages, "Computing lateral response of pile buckling trial 2"));
}

}  // namespace
