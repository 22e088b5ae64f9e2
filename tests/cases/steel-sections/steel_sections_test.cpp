// Steel pipe, H and AISC piles analysed into moment-curvature curves end to end: the section reports and plot
// records of a pipe and an H pile character for character, every steel type in US customary and SI units for
// bending properties only and in lateral runs with nonlinear bending stiffness (which under a small load
// reproduce the elastic pile), a pipe loaded past first yield, and the runtime errors of the section analysis.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "state/m_ei_curvature_tables.h"
#include "state/pile_nodes.h"
#include "state/program_options.h"
#include "state/section_ei_tables.h"
#include "state/solver_state.h"

namespace {

using case_test::Case_Input;
using case_test::Expect_Same_Lines;
using case_test::Replace_Block;
using case_test::Replace_Line;
using case_test::Section_Analysis_Part;
using case_test::Solved_Pile;
using test_support::Contains;

constexpr const char* Folder = "steel-sections";

class SteelSections : public case_test::Case_Run_Test {};

std::vector<std::string> Case_Lines(const std::string& name) { return case_test::Case_Lines(Folder, name); }

TEST_F(SteelSections, ReportsAndPlotRecordsOfAPipeAndAnHPileInWideAndNarrowForm) {
    for (const char* pile : {"steel-pipe-us", "steel-h-us"}) {
        for (const char* form : {"wide", "narrow"}) {
            const std::string what = std::string(pile) + " " + form;
            std::string input = Case_Input(Folder, std::string(pile) + ".inp");
            if (std::string(form) == "narrow")
                input = Replace_Line(input, "PrintNarrowReport NO", "PrintNarrowReport YES");
            const auto run = test_support::Run_Input(input);
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            Expect_Same_Lines(Section_Analysis_Part(run.Report_Lines()),
                              Case_Lines(std::string(pile) + "-" + form + ".report"), what + " report");
            Expect_Same_Lines(run.Plot_Lines(), Case_Lines(std::string(pile) + ".plot"), what + " plot");
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Every steel type in both unit systems

// A number of the input in the shortest exact form.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

struct Units {
    const char* file;     // the steel pipe of the soil cases in these units, one load case of 40 kips
    double length;        // per inch (dimensions: in or mm)
    double stress;        // per psi (psi or kPa)
    double force;         // per pound (lb or kN)
    double moment;        // per in-lb of the tables' moments, from kip-in (kip-in or kN-m)
};
const Units US = {"steel-pipe-api-sand-us.inp", 1.0, 1.0, 1.0, 1.0};
const Units SI = {"steel-pipe-api-sand-si.inp", 25.4, 6.894757293168361, 4.4482216152605e-3, 0.1129848290276167};

struct Steel_Type {
    const char* what;
    int32_t type;
    const char* aisc;  // family, shape code, type and name lines of an AISC shape
    bool pipe;
    double area, inertia, plastic_modulus;  // in^2, in^4, in^3: of the shape (tabulated for AISC)
};
// A 24 x 0.5 in pipe and an HP 14x73. The AISC entries give the tabulated area and plastic modulus (which
// include the fillets) and the moment of inertia of the outline without fillets, which the analysis slices, so
// that the elastic pile of the same input has the stiffness of the sliced one.
const Steel_Type Steel_Types[] = {
    {"pipe", 4, "", true, 36.9137, 2549.35, 276.17},
    {"H strong axis", 15, "", false, 21.0939, 716.97, 116.57},
    {"H weak axis", 16, "", false, 21.0939, 261.27, 54.52},
    {"AISC strong axis", 17, "1\n10\nHP\nHP14X73\n", false, 21.4, 716.97, 118.0},
    {"AISC weak axis", 18, "1\n10\nHP\nHP14X73\n", false, 21.4, 261.27, 54.6},
    {"AISC pipe, strong axis type", 17, "12\n5\nPIPE\nPIPE24X0.5\n", true, 36.9, 2549.35, 276.0},
    {"AISC pipe, weak axis type", 18, "12\n5\nPIPE\nPIPE24X0.5\n", true, 36.9, 2549.35, 276.0},
};

// The section lines of the steel type, Fy = 50 ksi, E = 29,000 ksi, in the units of the run.
std::string Steel_Section(const Steel_Type& s, const Units& u) {
    auto length = [&](double inches) { return Number(inches * u.length) + "\n"; };
    std::string lines = "SECTIONS\n1\n1\n" + std::to_string(s.type) + "\n" + (u.length == 1.0 ? "60.0" : "18.288") +
                        "\n0.0\n" + s.aisc;
    lines += s.pipe ? length(24.0) + length(0.5) : length(14.585) + length(13.61) + length(0.505) + length(0.505);
    if (s.type >= 17)
        lines += Number(s.area * u.length * u.length) + "\n" + Number(s.inertia * std::pow(u.length, 4)) + "\n" +
                 Number(s.plastic_modulus * std::pow(u.length, 3)) + "\n";
    lines += Number(50000.0 * u.stress) + "\n" + Number(29.0e6 * u.stress) + "\n" +
             "Do not Compute ElastoPlastic Moment Curvature\n";
    return lines;
}

std::string Steel_Pile(const Steel_Type& s, const Units& u) {
    return Replace_Block(Case_Input("steel-pipe-soils", u.file), "SECTIONS", "SOIL LAYERS", Steel_Section(s, u));
}

// The first point's stiffness and the capacity of the last curve of section 1 in kip and inch units.
struct Curve_Summary {
    double first_EI = 0.0;
    double capacity = 0.0;
    int points = 0;
};
Curve_Summary Last_Curve(const Units& u, int thrusts) {
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    const double kip_in2 = u.length == 1.0 ? 1.0 : u.moment * 0.0254;  // kN-m2 per kip-in2
    const double in_lb = u.length == 1.0 ? 1000.0 : u.moment;  // of the stored capacity per kip-in
    return {t.EI_Table(1, thrusts, 1) / kip_in2, t.Nominal_Moment_Capacity(thrusts, 1) / in_lb,
            t.Curve_Point_Count(thrusts, 1)};
}

TEST_F(SteelSections, EveryTypeRunsForBendingPropertiesAloneInBothUnitSystems) {
    for (const Steel_Type& s : Steel_Types) {
        Curve_Summary us_curve;
        for (const Units* u : {&US, &SI}) {
            const std::string what = std::string(s.what) + (u == &US ? " US" : " SI");
            const double squash = 50.0 * s.area;  // kips
            std::string input = Replace_Line(Steel_Pile(s, *u), "ComputePileBuckling NO",
                                             "ComputePileBuckling NO\nComputeEIOnly YES");
            input = Replace_Block(input, "LOADING", "END",
                                  "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1  0.0\n2  " +
                                      Number(0.2 * squash * 1000.0 * u->force) + "\n");
            const auto run = test_support::Run_Input(input);
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            EXPECT_TRUE(Contains(run.report, "Summary of Results for Nominal (Unfactored) Moment Capacity for "
                                             "Section 1"))
                << what;
            const Curve_Summary curve = Last_Curve(*u, 2);
            EXPECT_GT(curve.points, 40) << what;
            // Under 0.2 of the squash load the capacity lies below Fy Z, well above Fy Z / 2.
            EXPECT_LT(curve.capacity, 50.0 * s.plastic_modulus) << what;
            EXPECT_GT(curve.capacity, 25.0 * s.plastic_modulus) << what;
            if (u == &US) {
                us_curve = curve;
                continue;
            }
            EXPECT_NEAR(curve.capacity, us_curve.capacity, 1e-6 * us_curve.capacity) << what;
            EXPECT_NEAR(curve.first_EI, us_curve.first_EI, 1e-6 * us_curve.first_EI) << what;
        }
    }
}

// Under 10 kips of shear (and 100 kips of thrust) the steel stays elastic, also the weak-axis H's: the pile of
// nonlinear bending stiffness bends as the elastic pile.
TEST_F(SteelSections, EveryTypeUnderASmallLoadBendsAsTheElasticPile) {
    for (const Steel_Type& s : Steel_Types) {
        for (const Units* u : {&US, &SI}) {
            const std::string what = std::string(s.what) + (u == &US ? " US" : " SI");
            const std::string elastic_input =
                u == &US ? Replace_Line(Steel_Pile(s, *u), "1  1  40000.0  0.0  100000.0  1",
                                        "1  1  10000.0  0.0  100000.0  1")
                         : Replace_Line(Steel_Pile(s, *u), "1  1  177.92886  0.0  444.82216  1",
                                        "1  1  44.482216  0.0  444.82216  1");
            // The elastic run has no ComputeEIOnly line, which leaves the analysis type of the call before.
            Program_Options.i_Analysis_Type = 0;
            const auto elastic = test_support::Run_Input(elastic_input);
            ASSERT_EQ(elastic.status, 0) << what << "\n" << elastic.messages;
            const double elastic_deflection = Pile_Nodes.Y(1);
            const double elastic_EI = Pile_Nodes.EI(2);
            const auto nonlinear = test_support::Run_Input(
                Replace_Line(elastic_input, "ComputePileBuckling NO", "ComputePileBuckling NO\nComputeEIOnly NO"));
            ASSERT_EQ(nonlinear.status, 0) << what << "\n" << nonlinear.messages;
            const Solved_Pile solved = case_test::Evaluate_Solution();
            EXPECT_NEAR(solved.head_deflection, elastic_deflection, 0.005 * std::fabs(elastic_deflection)) << what;
            EXPECT_NEAR(Pile_Nodes.EI(2), elastic_EI, 0.005 * elastic_EI) << what;
            case_test::Expect_Equilibrium(solved, 1, what);
            EXPECT_TRUE(Contains(nonlinear.report, "Axial thrust force values were determined from pile-head "
                                                   "loading conditions"))
                << what;
        }
    }
}

// At 100 kips the largest moment of the 24 x 0.5 in pipe (Fy = 36 ksi) passes its yield moment Fy I / c =
// 7648 in-kip: the stiffness there falls below the elastic E I, the head deflects more than the elastic pile,
// and the solution stays in equilibrium.
TEST_F(SteelSections, PipeLoadedPastFirstYieldSoftensAtItsLargestMoment) {
    const std::string elastic_input =
        Replace_Line(Case_Input("steel-pipe-soils", "steel-pipe-api-sand-us.inp"), "1  1  40000.0  0.0  100000.0  1",
                     "1  1  100000.0  0.0  100000.0  1");
    const auto elastic = test_support::Run_Input(elastic_input);
    ASSERT_EQ(elastic.status, 0) << elastic.messages;
    const double elastic_deflection = Pile_Nodes.Y(1);
    const double EI = 29.0e6 * 2549.35;
    const auto run = test_support::Run_Input(
        Replace_Line(elastic_input, "ComputePileBuckling NO", "ComputePileBuckling NO\nComputeEIOnly NO"));
    ASSERT_EQ(run.status, 0) << run.messages;
    const Solved_Pile solved = case_test::Evaluate_Solution();
    EXPECT_GT(std::fabs(solved.largest_moment), 36000.0 * 2549.35 / 12.0);
    int node = 0;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
        if (Pile_Nodes.X(i) == solved.depth_of_largest_moment) node = i;
    ASSERT_GT(node, 0);
    EXPECT_LT(Pile_Nodes.EI(node), 0.95 * EI);
    EXPECT_NEAR(Pile_Nodes.EI(Solver_State.Num_Nodes - 1), EI, 1e-3 * EI) << "near the tip the pile is elastic";
    EXPECT_GT(solved.head_deflection, 1.05 * elastic_deflection);
    case_test::Expect_Equilibrium(solved, 1, "past first yield");
}

// The input with the buckling analysis of five loads between the smallest and the largest (pounds).
std::string With_Buckling_Loads(const std::string& input, const char* smallest, const char* largest) {
    return Replace_Line(Replace_Line(input, "ComputePileBuckling NO", "ComputePileBuckling YES"), "END",
                        std::string("DATA PILE BUCKLING ANALYSIS\n0\n5\n1000.0\n0.0\n0.0\n0.0\n") + smallest +
                            "\n" + largest + "\nEND");
}

TEST_F(SteelSections, RuntimeErrorsOfTheSectionAnalysisEndTheRun) {
    const std::string pipe = Replace_Line(Case_Input("steel-pipe-soils", "steel-pipe-api-sand-us.inp"),
                                          "ComputePileBuckling NO", "ComputePileBuckling NO\nComputeEIOnly NO");
    // The pipe of Fy = 36 ksi carries 36 x 36.9137 = 1328.9 kips either way.
    // An HP 14x73 whose tabulated area (21.4 sq. in., fillets included) exceeds its sliced outline's (21.09):
    // 0.99 of its tabulated squash load cannot be balanced.
    const std::string aisc = Replace_Block(pipe, "SECTIONS", "SOIL LAYERS", Steel_Section(Steel_Types[3], US));
    struct Case {
        const char* what;
        std::string input;
        int32_t status;
        const char* text;
    };
    const Case cases[] = {
        {"thrust beyond the sliced squash load",
         Replace_Line(aisc, "1  1  40000.0  0.0  100000.0  1", "1  1  40000.0  0.0  1059300.0  1"), 216,
         "**** Runtime Error No. 16 ****"},
        {"compression beyond the capacity",
         Replace_Line(pipe, "1  1  40000.0  0.0  100000.0  1", "1  1  40000.0  0.0  1400000.0  1"), 224,
         "**** Runtime Error No. 24 ****"},
        {"tension beyond the capacity",
         Replace_Line(pipe, "1  1  40000.0  0.0  100000.0  1", "1  1  40000.0  0.0  -1400000.0  1"), 225,
         "**** Runtime Error No. 25 ****"},
        {"smallest buckling load", With_Buckling_Loads(pipe, "1400000.0", "1500000.0"), 249,
         "**** Runtime Error No. 49 ****"},
        {"largest buckling load", With_Buckling_Loads(pipe, "100000.0", "1500000.0"), 250,
         "**** Runtime Error No. 50 ****"},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input(c.input);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.messages;
        EXPECT_TRUE(Contains(run.report, c.text)) << c.what;
    }
}

// The example of a steel H-pile with nonlinear bending stiffness: both load cases converge in equilibrium; the
// free head stays elastic, and under the fixed head of case 2 the moment passes first yield (Fy I / c =
// 50 x 716.97 / 6.805 = 5268 in-kip, less under the thrust) and the stiffness falls there.
TEST_F(SteelSections, ExampleHPileWithNonlinearBendingStiffness) {
    const std::string example =
        test_support::Read_File(std::string(RAMLO_EXAMPLES_DIR) + "/steel-h-pile-nonlinear-us.inp");
    const auto whole = test_support::Run_Input(example);
    ASSERT_EQ(whole.status, 0) << whole.messages;
    const double EI = 29.0e6 * 716.97;
    for (int j : {1, 2}) {  // Loading Types 1 and 2
        const std::string what = "load case " + std::to_string(j);
        const auto run = test_support::Run_Input(case_test::With_Only_Load_Case(example, j));
        ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
        const Solved_Pile solved = case_test::Evaluate_Solution();
        case_test::Expect_Equilibrium(solved, j, what);
        if (j == 1) EXPECT_NEAR(Pile_Nodes.EI(1), EI, 1e-3 * EI) << what;
        else EXPECT_LT(Pile_Nodes.EI(1), 0.8 * EI) << what;
    }
}

}  // namespace
