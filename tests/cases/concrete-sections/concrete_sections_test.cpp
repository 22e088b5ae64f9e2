// Reinforced concrete sections (types 0 to 3) analysed into moment-curvature curves end to end: the report and
// plot records of a drilled shaft character for character in wide and narrow form and in both unit systems,
// the dimension blocks of every concrete type with their bar reports and concrete properties, the slices that
// hold the concrete areas of those blocks, the same shaft in US customary and SI units, bundles of touching bars
// placed by hand, and the example of a drilled shaft in layered soil with nonlinear bending stiffness.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "state/m_ei_curvature_tables.h"
#include "state/pile_nodes.h"
#include "state/section_ei_tables.h"
#include "state/slice_model.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Expect_Same_Lines;
using case_test::Replace_Line;
using case_test::Section_Analysis_Part;

constexpr const char* Folder = "concrete-sections";
constexpr double Pi = 3.141592653589793;

class ConcreteSections : public case_test::Case_Run_Test {};

std::vector<std::string> Case_Lines(const std::string& name) { return case_test::Case_Lines(Folder, name); }

TEST_F(ConcreteSections, ReportsAndPlotRecordsOfADrilledShaftInWideAndNarrowFormInBothUnitSystems) {
    struct Case {
        const char* input;
        bool narrow;
        const char* report;
        const char* plot;  // compared when given
    };
    const Case cases[] = {
        {"shaft-us.inp", false, "shaft-us-wide.report", "shaft-us.plot"},
        {"shaft-us.inp", true, "shaft-us-narrow.report", nullptr},
        {"shaft-si.inp", false, "shaft-si-wide.report", nullptr},
    };
    for (const Case& c : cases) {
        std::string input = Case_Input(Folder, c.input);
        if (c.narrow) input = Replace_Line(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
        const auto run = test_support::Run_Input(input);
        ASSERT_EQ(run.status, 0) << c.report << "\n" << run.messages;
        Expect_Same_Lines(Section_Analysis_Part(run.Report_Lines()), Case_Lines(c.report), c.report);
        if (c.plot) Expect_Same_Lines(run.Plot_Lines(), Case_Lines(c.plot), c.plot);
    }
}

double Circle(double d) { return Pi * d * d / 4.0; }

// The dimension block, bar report and concrete properties of every concrete type; the concrete of the slices
// (with the concrete inside a filled core) adds up to the concrete area of the block: the gross area less the
// bars, the casing and the core (its steel when filled, its outline when void).
TEST_F(ConcreteSections, DimensionBlocksOfEveryTypeAndTheConcreteOfTheirSlices) {
    struct Case {
        const char* name;
        const char* heading;
        double concrete_area;  // in^2, or m^2
        bool filled_core;      // concrete inside a core (the only kind that has it)
    };
    const double casing_36 = Circle(36.0) - Circle(35.0);
    const double casing_si = Circle(0.9144) - Circle(0.9144 - 2 * 0.0127);
    const double h_core = 2 * 0.37046 * 0.012827 + 0.012827 * (0.34569 - 2 * 0.012827);
    const Case cases[] = {
        {"rect-us", "Dimensions and Properties of Rectangular Concrete Pile:", 24.0 * 18.0 - 8 * 0.79, false},
        {"cased-us", "Dimensions and Properties of Drilled Shaft (Bored Pile) with Permanent Casing:",
         Circle(36.0) - casing_36 - 10.0, false},
        {"core-pipe-us", "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and Pipe Core:",
         Circle(36.0) - casing_36 - 10.0 - (Circle(12.75) - Circle(12.0)), true},
        {"core-h-si",
         "Dimensions and Properties of Drilled Shaft (Bored Pile) with Casing and H Strong Axis Core/Insert:",
         Circle(0.9144) - casing_si - 10 * 645.16e-6 - h_core, false},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(Case_Input(Folder, std::string(c.name) + ".inp"));
        ASSERT_EQ(run.status, 0) << c.name << "\n" << run.messages;
        Expect_Same_Lines(case_test::Report_Part(run.Report_Lines(), c.heading, "Input Axial Thrust Forces:"),
                          Case_Lines(std::string(c.name) + ".report"), c.name);
        double concrete = 0.0;
        for (int k = 1; k <= Max_Slices; ++k)
            concrete += Slice_Model.Concrete_Slice_Area(k) +
                        (c.filled_core ? Slice_Model.Inner_Concrete_Slice_Area(k) : 0.0);
        EXPECT_NEAR(concrete, c.concrete_area, 1e-9 * c.concrete_area) << c.name;
    }
}

// The shaft of the SI input is the US shaft to the rounding of its input: the same curves.
TEST_F(ConcreteSections, TheShaftInSIUnitsHasTheCurvesOfTheShaftInUSUnits) {
    constexpr double Kn_M_Per_Kip_In = 0.1129848290276167;
    constexpr double Kn_M2_Per_Kip_In2 = Kn_M_Per_Kip_In * 0.0254;
    struct Curves {
        double capacity[2], plastic_moment[2], first_EI[2];
    };
    Curves us{}, si{};
    for (Curves* curves : {&us, &si}) {
        const auto run = test_support::Run_Input(Case_Input(Folder, curves == &us ? "shaft-us.inp" : "shaft-si.inp"));
        ASSERT_EQ(run.status, 0) << run.messages;
        // Capacities are stored in pound-inches (US) and kN-m (SI); the tables in kip or kN units.
        const double moment = curves == &us ? 1.0 : 1.0 / Kn_M_Per_Kip_In;
        const double stiffness = curves == &us ? 1.0 : 1.0 / Kn_M2_Per_Kip_In2;
        for (int t = 1; t <= 2; ++t) {
            const Section_EI_Tables_Record& tables = Section_EI_Tables;
            curves->capacity[t - 1] = tables.Nominal_Moment_Capacity(t, 1) * (curves == &us ? 1e-3 : moment);
            curves->plastic_moment[t - 1] = tables.Moment_Table(3, t, 1) * moment;  // the elastoplastic curve's
            curves->first_EI[t - 1] = tables.EI_Table(1, t, 1) * stiffness;
        }
    }
    for (int t = 0; t < 2; ++t) {
        EXPECT_NEAR(si.capacity[t], us.capacity[t], 3e-4 * us.capacity[t]) << t;
        EXPECT_NEAR(si.plastic_moment[t], us.plastic_moment[t], 3e-4 * us.plastic_moment[t]) << t;
        EXPECT_NEAR(si.first_EI[t], us.first_EI[t], 3e-4 * us.first_EI[t]) << t;
    }
}

// Two bundles of three touching #11 bars (1.41 in, 1.56 sq. in.) placed by hand, their positions written to
// 0.001 in as a designer writes them: the third bar of each bundle lies hypot(0.705, 1.221) = 1.4099 in from the
// other two, touching them to the rounding. The shaft is analysed with its six bars of 6 x 1.56 = 9.36 sq. in.;
// the touching bars are no spacing, so the closest bars apart are those of the two bundles facing each other,
// 24 - 1.41 = 22.59 in clear. Both load cases converge in equilibrium.
TEST_F(ConcreteSections, BundlesOfTouchingBarsPlacedByHandToTheirWrittenDigitsAreAnalysed) {
    const std::string input = Case_Input(Folder, "bundles-by-hand-us.inp");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.report;
    for (const char* line : {"Number of Reinforcing Bars                             =            6 bars",
                             "Total Area of Reinforcing Steel                        =     9.360000 sq. in.",
                             "Minimum spacing between any two bars not equal to zero = 22.590 inches"})
        EXPECT_TRUE(test_support::Contains(run.report, line)) << line;
    for (int j : {1, 2}) {
        const std::string what = "load case " + std::to_string(j);
        const auto one_case = test_support::Run_Input(case_test::With_Only_Load_Case(input, j));
        ASSERT_EQ(one_case.status, 0) << what << "\n" << one_case.messages;
        case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), j, what);
    }
}

// The example: a 36 in shaft in soft clay over sand under three load cases (free head without and with 300 kips
// of thrust, and a fixed head), in US customary and SI units. Every case converges with its solution in
// equilibrium. Where the moment stays below the cracking moment the shaft keeps (nearly) its uncracked
// stiffness, exactly that of the first point of its curve below the first point's moment; at the largest
// moment the cracked shaft is less than half as stiff. The SI example is the US one to the rounding of its input.
TEST_F(ConcreteSections, ExampleDrilledShaftInLayeredSoilWithNonlinearBendingStiffness) {
    struct Units {
        const char* file;
        double moment;     // table moment (kip-in, kN-m) per node moment (in-lb, kN-m)
        double stiffness;  // node EI (lb-in2, kN-m2) per table EI (kip-in2, kN-m2)
        double length;     // inches per length unit
    };
    const Units units[] = {{"reinforced-concrete-shaft-us.inp", 1e-3, 1e3, 1.0},
                           {"reinforced-concrete-shaft-si.inp", 1.0, 1.0, 1.0 / 0.0254}};
    double us_head_deflection[3] = {};
    for (const Units& u : units) {
        const std::string example = test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/" + u.file);
        const auto whole = test_support::Run_Input(example);
        ASSERT_EQ(whole.status, 0) << u.file << "\n" << whole.messages;
        for (int j : {1, 2, 3}) {
            const std::string what = std::string(u.file) + " load case " + std::to_string(j);
            const auto run = test_support::Run_Input(case_test::With_Only_Load_Case(example, j));
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
            case_test::Expect_Equilibrium(solved, j == 3 ? 2 : 1, what);

            // The run of one load case has the one curve of its thrust (0 for case 1, 300 kips for the others).
            const int curve = 1;
            const Section_EI_Tables_Record& t = Section_EI_Tables;
            const double first_EI = t.EI_Table(1, curve, 1) * u.stiffness;
            const double first_moment = t.Moment_Table(1, curve, 1);
            // The moment of the last point of the curve before its concrete cracks.
            const M_EI_Curvature_Tables_Record& curves = M_EI_Curvature_Tables;
            ASSERT_GT(curves.MC_Crack_Point(curve), 1) << what;
            const double cracking_moment = curves.MC_Moment(curves.MC_Crack_Point(curve) - 1, curve);
            int below_cracking = 0, below_first = 0;
            for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
                const double m = std::abs(Pile_Nodes.M(i)) * u.moment;
                if (m < first_moment) {
                    EXPECT_NEAR(Pile_Nodes.EI(i), first_EI, 1e-9 * first_EI) << what << " node " << i;
                    ++below_first;
                } else if (m < 0.95 * cracking_moment) {
                    EXPECT_NEAR(Pile_Nodes.EI(i), first_EI, 0.03 * first_EI) << what << " node " << i;
                    ++below_cracking;
                }
            }
            EXPECT_GT(below_first, 10) << what;
            EXPECT_GT(below_cracking, 5) << what;
            const int largest = case_test::Node_At_Depth(solved.depth_of_largest_moment);
            ASSERT_GT(largest, 0) << what;
            EXPECT_GT(std::abs(solved.largest_moment) * u.moment, cracking_moment) << what;
            EXPECT_LT(Pile_Nodes.EI(largest), 0.5 * first_EI) << what;

            const double head_deflection = solved.head_deflection * u.length;
            if (u.length == 1.0) us_head_deflection[j - 1] = head_deflection;
            else EXPECT_NEAR(head_deflection, us_head_deflection[j - 1], 1e-3 * us_head_deflection[j - 1]) << what;
        }
    }
}

// The example with the equivalent elastoplastic curves: the solver's tables hold the four points of each
// curve with the hinge at point 3, whose moment is the plastic moment at the curvature Mp / Ke of the
// elastic line through first yield; every load case still converges in equilibrium.
TEST_F(ConcreteSections, ExampleShaftWithEquivalentElastoplasticCurves) {
    const std::string example = Replace_Line(
        test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/reinforced-concrete-shaft-us.inp"),
        "Do not Compute ElastoPlastic Moment Curvature", "Compute ElastoPlastic Moment Curvature");
    for (int j : {1, 2, 3}) {
        const std::string what = "load case " + std::to_string(j);
        const auto run = test_support::Run_Input(case_test::With_Only_Load_Case(example, j));
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        const Section_EI_Tables_Record& t = Section_EI_Tables;
        const M_EI_Curvature_Tables_Record& curves = M_EI_Curvature_Tables;
        for (int c = 1; c <= t.Curve_Thrust_Count(1); ++c) {
            EXPECT_EQ(t.Curve_Point_Count(c, 1), 4) << what;
            EXPECT_EQ(t.Hinge_Point(c, 1), 3) << what;
            const int yield = curves.MC_Yield_Point(c);
            const double ke = curves.MC_Moment(yield, c) / curves.MC_Curvature(yield, c);
            EXPECT_NEAR(t.EI_Table(2, c, 1), ke, 1e-9 * ke) << what;
            EXPECT_NEAR(t.Curvature_Table(3, c, 1), t.Moment_Table(3, c, 1) / ke, 1e-12) << what;
            EXPECT_EQ(t.Moment_Table(4, c, 1), t.Moment_Table(3, c, 1)) << what;
        }
        case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), j == 3 ? 2 : 1, what);
    }
}

// The rectangular pile of rect-us.inp (24 in deep, 18 in wide, eight #8 bars, 2 in cover) confined by #4 hoops
// (0.5 in, 0.2 sq. in., 60 ksi) at 3 in. With its bars in a rectangular layout of three legs each way the
// hoops confine a core bc = 18 + 0.5 - 4 = 14.5 in by dc = 24 + 0.5 - 4 = 20.5 in (Mander, Priestley and Park):
//   rho_s = 3 x 0.2 / (14.5 x 3) + 3 x 0.2 / (20.5 x 3) = 0.023549,
//   ke = (1 - 12 / 54) (1 - 2.5 / 29) (1 - 2.5 / 41) / (1 - 6.32 / (14.5 x 20.5)) = 0.681889,
//   f'l = 0.5 x 60 x rho_s x ke = 0.481738 ksi, f'cc = 4 (2.254 sqrt(1 + 7.94 f'l / 4) - 2 f'l / 4 - 1.254).
// The same bars placed by hand, or no bars, give no legs: the input is refused rather than reported confined
// without any confinement. Bars placed by hand are still fine in an unconfined pile.
TEST_F(ConcreteSections, ConfinedRectangleTakesItsLegsFromARectangularLayoutOrIsRefused) {
    const std::string input = Case_Input(Folder, "rect-us.inp");
    const std::string layout = "Rebar in Rectangular Layout\n60000\n29000000\n8\n1\n3\n3\n0\n1.0\n0.79\n2\n0\n";
    std::string manual = "Rebar in manual layout\n60000\n29000000\n8\n";
    const double positions[8][2] = {{-6.5, -9.5}, {0, -9.5}, {6.5, -9.5}, {-6.5, 0},
                                    {6.5, 0},     {-6.5, 9.5}, {0, 9.5},  {6.5, 9.5}};
    for (int i = 0; i < 8; ++i)
        manual += std::to_string(i + 1) + " 0 1.0 0.79 " + std::to_string(positions[i][0]) + " " +
                  std::to_string(positions[i][1]) + "\n";
    const std::string hoops = "60000\n0.5\n0.2\n3\nNo strain hardening\n";
    struct Case {
        const char* what;
        std::string rebar;  // from the layout line to the confinement lines
        int status;
    };
    const Case cases[] = {
        {"rectangular layout", layout + "Confined Section\n2\n0\n1\n3\n3\n" + hoops, 0},
        {"bars placed by hand", manual + "Confined Section\n2\n0\n1\n" + hoops, 154},
        {"bars placed by hand, unconfined", manual + "Unconfined Section\n", 0},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(
            case_test::Replace_Block(input, "Rebar in Rectangular Layout",
                                     "Do not Compute ElastoPlastic Moment Curvature", c.rebar));
        ASSERT_EQ(run.status, c.status) << c.what << "\n" << run.messages;
        if (c.status != 0) {
            EXPECT_TRUE(test_support::Contains(run.report, "**** Input Data Error No. 54 ****")) << run.report;
            EXPECT_TRUE(test_support::Contains(run.report, "Section 1 is a confined rectangular section")) << run.report;
            EXPECT_FALSE(test_support::Contains(run.report, "Confined Section")) << c.what;
            continue;
        }
        if (c.rebar.find("Unconfined") != std::string::npos) continue;
        const double rho_s = 3 * 0.2 / (14.5 * 3) + 3 * 0.2 / (20.5 * 3);
        const double ke = (1.0 - 12.0 / 54.0) * (1.0 - 2.5 / 29.0) * (1.0 - 2.5 / 41.0) / (1.0 - 6.32 / (14.5 * 20.5));
        const double fl = 0.5 * 60.0 * rho_s * ke;
        const double fcc = 4.0 * (2.254 * std::sqrt(1.0 + 7.94 * fl / 4.0) - 2.0 * fl / 4.0 - 1.254);
        EXPECT_NEAR(rho_s, 0.023549, 1e-6);
        EXPECT_NEAR(ke, 0.681889, 1e-6);
        auto value_line = [](const std::string& label, const std::string& value) {
            return "\n" + label + std::string(55 - label.size(), ' ') + "= " + value;
        };
        EXPECT_TRUE(test_support::Contains(run.report, value_line("rho_s", "    0.023549\n"))) << run.report;
        EXPECT_TRUE(test_support::Contains(run.report, value_line("ke", "    0.681889\n"))) << run.report;
        char fcc_text[32];
        std::snprintf(fcc_text, sizeof fcc_text, "%11.0f. psi", fcc * 1000.0);
        EXPECT_TRUE(test_support::Contains(run.report, value_line("f'cc", fcc_text))) << run.report;
    }
}

}  // namespace
