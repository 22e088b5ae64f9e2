// Prestressed piles analysed into moment-curvature curves end to end: the dimension, strand and prestress blocks of
// a square pile character for character, the strain that the prestress leaves at zero load, the gross areas of
// the round, square, chamfered and octagonal outlines with and without a void, and every prestressed type in US
// customary and SI units for bending properties only and in lateral runs in equilibrium.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cases/case_support.h"
#include "cases/prestressed-piles/independent_fibre_model.h"
#include "state/m_ei_curvature_tables.h"
#include "state/pile_nodes.h"
#include "state/reinforcement_steel.h"
#include "state/section_ei_tables.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using test_support::Contains;

constexpr const char* Folder = "prestressed-piles";
constexpr double Pi = 3.141592653589793;

class PrestressedPiles : public case_test::Case_Run_Test {};

// The 14 in square pile of the input file: 8 strands of 0.153 sq. in. (As = 1.224) of PCI 270 (fpu 270 ksi, the
// catalogue's prestrain modulus 28,000 ksi), f'c = 6 ksi (Ec = 57 sqrt(6000) = 4415.2 ksi), 247.86 kips less 0.2:
// Pe = 198.288 kips, Ac = 196 - 1.224 = 194.776, ece = Pe / (Ac Ec) = 2.3057e-4, fpc = 1.018 ksi,
// eps = -Pe / (As Es) = -5.7857e-3, Pn = (0.85 f'c - 0.6 fpc) 196 = 879.88 kips, N = (0.33 f'c - 0.27 fpc) 196 =
// 334.21, Nt = -As fpu = -330.48, Mn = 0.37 D As fpu = 1711.89 in-kip; the cracking strain of the strand
// sections (fr = 4 sqrt(f'c)) is -6.0442e-5 and Pcr = Ac Ec ecr + (ecr + eps) As Es = -252.34 kips. Layout 1
// puts the strands on the square of half-side (14 - 0.5) / 2 - 2 = 4.75 at the corners and mid-sides.
TEST_F(PrestressedPiles, SquarePileReportsItsDimensionsStrandsAndPrestress) {
    const auto run = test_support::Run_Input(Case_Input(Folder, "prestressed-square-us.inp"));
    ASSERT_EQ(run.status, 0) << run.messages;
    case_test::Expect_Same_Lines(case_test::Report_Part(run.Report_Lines(), "Dimensions of Square Prestressed Pile Section:",
                                                        "Input Axial Thrust Forces:"),
                                 case_test::Case_Lines(Folder, "prestressed-square-us.report"), "square pile");
    EXPECT_NEAR(Reinforcement_Steel.Strand_Prestrain, -5.7857e-3, 1e-7);
    EXPECT_NEAR(Reinforcement_Steel.Prestressed_Steel_Area, 1.224, 1e-9);
}

// At zero load the section is in equilibrium under the prestress alone: the concrete shortens by s with
// Ac fc (2r - r^2) = As 28500 (5.7857e-3 - s), r = s / eps0, which gives s = 2.013e-4 at mid-depth; the first,
// tiny curvature (1.25e-6 rad/in) adds 7 in of it at the top: 2.10e-4. The strain reported is that total
// strain, not the prestrain added to it once more (4.41e-4).
TEST_F(PrestressedPiles, ZeroLoadStrainCountsThePrestressOnce) {
    const auto run = test_support::Run_Input(Case_Input(Folder, "prestressed-square-us.inp"));
    ASSERT_EQ(run.status, 0) << run.messages;
    const double ec = 57.0 * std::sqrt(6000.0);
    const double eps0 = 1.7 * 6.0 / ec;
    const double ac = 196.0 - 1.224;
    auto residual = [&](double s) {
        const double r = s / eps0;
        return ac * 6.0 * (2.0 * r - r * r) - 1.224 * 28500.0 * (5.7857e-3 - s);
    };
    double low = 0.0;
    double high = 1e-3;
    for (int i = 0; i < 60; ++i) (residual(0.5 * (low + high)) > 0.0 ? high : low) = 0.5 * (low + high);
    EXPECT_NEAR(low, 2.013e-4, 0.001e-4);
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double mid_depth_strain = t.MC_Compression_Strain(1, 1) - t.MC_Curvature(1, 1) * 7.0;
    EXPECT_NEAR(mid_depth_strain, low, 0.002 * low);
    EXPECT_NEAR(t.MC_Compression_Strain(1, 1), 2.10e-4, 0.01e-4);
}

// The moment-curvature curves of the square pile at 0 and 100 kips against the independent fibre model of the
// same section (2,000 strips, the strands at their centres): within 1 % at every point before the concrete
// crushes, from the first, tiny curvature, where the moment is the uncracked stiffness times the curvature
// (a strand placed off its centre would add a moment of the prestress times the shift), through cracking (where
// the total strain of the extreme fibre, not that strain and the prestrain once more, decides) to the last.
TEST_F(PrestressedPiles, SquarePileAgreesWithAnIndependentFibreModel) {
    const std::string input = Replace_Line(Case_Input(Folder, "prestressed-square-us.inp"),
                                           "Adjust Softening of Moment Curvature",
                                           "Do not Adjust Softening of Moment Curvature");
    const auto run = test_support::Run_Input(input);
    ASSERT_EQ(run.status, 0) << run.messages;
    const fibre_model::Prestressed_Section section = fibre_model::Example_Square_Pile();
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double thrusts[] = {0.0, 100.0};
    for (int i = 1; i <= 2; ++i) {
        int compared = 0;
        int cracked = 0;
        for (int k = 1; k <= t.MC_Point_Count(i) && t.MC_Compression_Strain(k, i) < 0.0038; ++k) {
            const fibre_model::Section_State truth =
                fibre_model::Solve(section, t.MC_Curvature(k, i), thrusts[i - 1], 2000);
            ASSERT_TRUE(truth.balanced) << "thrust " << thrusts[i - 1] << " point " << k;
            EXPECT_NEAR(t.MC_Moment(k, i), truth.moment, 0.01 * std::abs(truth.moment))
                << "thrust " << thrusts[i - 1] << " point " << k << " curvature " << t.MC_Curvature(k, i);
            ++compared;
            cracked += t.MC_Point_Flags(k, i)[0] == 'C';
        }
        EXPECT_GT(compared, 50) << thrusts[i - 1];
        EXPECT_GT(cracked, 20) << thrusts[i - 1];
    }
}

// The square pile of the input file with four small strands (size code 0, 0.058 sq. in.) and 20 kips of prestress.
std::string Lightly_Prestressed_Input() {
    const std::string input = Replace_Line(Case_Input(Folder, "prestressed-square-us.inp"), "247860.0", "20000.0");
    return Replace_Line(Replace_Line(input, "3", "0"), "8", "4");
}

// Four small strands (0.058 sq. in.) lightly prestressed: the neutral axis rises to the top as the strands
// stretch, and the curve stops with "Z" at the first point whose neutral axis lies within 1.4 in (a tenth of
// the depth) of the compression edge, before the concrete crushes.
TEST_F(PrestressedPiles, LightlyPrestressedPileStopsWhenItsNeutralAxisNearsTheTop) {
    const auto run = test_support::Run_Input(Lightly_Prestressed_Input());
    ASSERT_EQ(run.status, 0) << run.messages;
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const int n = t.MC_Point_Count(1);
    EXPECT_EQ(t.MC_Point_Flags(n, 1)[1], 'Z');
    EXPECT_LT(t.MC_Neutral_Axis(n, 1), 1.4);
    EXPECT_GE(t.MC_Neutral_Axis(n - 1, 1), 1.4);
    EXPECT_LT(t.MC_Compression_Strain(n, 1), 0.0038);
    EXPECT_NE(t.MC_Point_Flags(n - 1, 1)[1], 'Z');
}

// When the lightly prestressed pile cracks, its moment falls (from 177 to 162 and 85 in-kip) before the strands
// take over. Without the softening adjustment the curve shows the fall; with it each point holds at least the
// moment of the point before, and its stiffness is that moment over its own curvature.
TEST_F(PrestressedPiles, SofteningAdjustmentHoldsTheMomentWhereTheSectionCracks) {
    const std::string light = Lightly_Prestressed_Input();
    const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    auto falls = [&]() {
        int count = 0;
        for (int k = 2; k <= t.MC_Point_Count(1); ++k) count += t.MC_Moment(k, 1) < t.MC_Moment(k - 1, 1);
        return count;
    };
    const auto plain = test_support::Run_Input(Replace_Line(light, "Adjust Softening of Moment Curvature",
                                                            "Do not Adjust Softening of Moment Curvature"));
    ASSERT_EQ(plain.status, 0) << plain.messages;
    EXPECT_GE(falls(), 1);
    int crack = 0;
    for (int k = 2; k <= t.MC_Point_Count(1) && crack == 0; ++k)
        if (t.MC_Moment(k, 1) < t.MC_Moment(k - 1, 1)) crack = k;
    const double before_crack = t.MC_Moment(crack - 1, 1);

    const auto adjusted = test_support::Run_Input(light);
    ASSERT_EQ(adjusted.status, 0) << adjusted.messages;
    EXPECT_EQ(falls(), 0);
    EXPECT_DOUBLE_EQ(t.MC_Moment(crack, 1), before_crack);
    EXPECT_DOUBLE_EQ(t.MC_EI(crack, 1), before_crack / t.MC_Curvature(crack, 1));
}

// ---------------------------------------------------------------------------------------------------------
// Every prestressed type in both unit systems

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

struct Units {
    const char* file;  // the steel pipe of the soil cases in these units
    double length;     // per inch
    double stress;     // per psi
    double force;      // per pound
};
const Units US = {"steel-pipe-api-sand-us.inp", 1.0, 1.0, 1.0};
const Units SI = {"steel-pipe-api-sand-si.inp", 25.4, 6.894757293168361, 4.4482216152605e-3};

struct Prestressed_Type {
    const char* what;
    int type;
    double width, void_diameter, chamfer;  // in
    int strands, layout;
    double gross_area;  // in^2, of the outline less the void
};
constexpr double Octagon = 2.0 * (1.0 - 2.0 * (0.5 - 0.2071) * (0.5 - 0.2071)) / 2.0;  // area / D^2
const Prestressed_Type Prestressed_Types[] = {
    {"round", 5, 18.0, 0.0, 0.0, 8, 0, Pi * 81.0},
    {"hollow round", 6, 36.0, 26.0, 0.0, 16, 0, Pi * (324.0 - 169.0)},
    {"square", 7, 14.0, 0.0, 0.0, 8, 1, 196.0},
    {"chamfered square", 7, 14.0, 0.0, 1.0, 8, 1, 196.0 - 2.0},
    {"hollow square", 8, 24.0, 11.0, 0.0, 12, 2, 576.0 - Pi * 30.25},
    {"hollow chamfered square", 8, 24.0, 11.0, 1.5, 12, 2, 576.0 - 4.5 - Pi * 30.25},
    {"octagonal", 9, 18.0, 0.0, 0.0, 8, 0, Octagon * 324.0},
    {"hollow octagonal", 10, 24.0, 11.0, 0.0, 12, 0, Octagon * 576.0 - Pi * 30.25},
};

// The section lines of the type: f'c = 6000 psi, PCI 270 strands of 0.153 sq. in. at 2.5 in cover (2 in on
// the squares' layouts), prestressed to about 700 psi over the gross area after 20 % loss.
std::string Prestressed_Section(const Prestressed_Type& p, const Units& u) {
    auto length = [&](double inches) { return Number(inches * u.length) + "\n"; };
    std::string lines = "SECTIONS\n1\n1\n" + std::to_string(p.type) + "\n" + (u.length == 1.0 ? "60.0" : "18.288") +
                        "\n0.0\n" + length(p.width);
    if (p.type == 6 || p.type == 8 || p.type == 10) lines += length(p.void_diameter);
    if (p.type == 7 || p.type == 8) lines += length(p.chamfer);
    lines += Number(6000.0 * u.stress) + "\n" + length(0.75) +
             "Use default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
    lines += "Autoposition strands\n1\n3\n" + std::to_string(p.strands) + "\n" +
             Number(875.0 * p.gross_area * u.force) + "\n0.2\n" + length(p.layout == 0 ? 2.5 : 2.0) +
             std::to_string(p.layout) + "\n";
    return lines + "Do not Compute ElastoPlastic Moment Curvature\nAdjust Softening of Moment Curvature\n";
}

std::string Prestressed_Pile(const Prestressed_Type& p, const Units& u) {
    return Replace_Block(Case_Input("steel-pipe-soils", u.file), "SECTIONS", "SOIL LAYERS", Prestressed_Section(p, u));
}

// The value of the report line that begins with `label`, 0 when there is none.
double Report_Value(const std::string& report, const std::string& label) {
    const std::size_t at = report.find(label);
    if (at == std::string::npos) return 0.0;
    return std::stod(report.substr(report.find("= ", at) + 2, 13));
}

// The slices of every outline add up to its gross area, less the void, in both unit systems; the first curve at
// zero thrust bends with its concrete uncracked and reaches its capacity; SI gives the US capacity.
TEST_F(PrestressedPiles, EveryTypeRunsForBendingPropertiesAloneInBothUnitSystems) {
    for (const Prestressed_Type& p : Prestressed_Types) {
        double us_capacity = 0.0;
        for (const Units* u : {&US, &SI}) {
            const std::string what = std::string(p.what) + (u == &US ? " US" : " SI");
            std::string input = Replace_Line(Prestressed_Pile(p, *u), "ComputePileBuckling NO",
                                             "ComputePileBuckling NO\nComputeEIOnly YES");
            input = Replace_Block(input, "LOADING", "END",
                                  "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1  0.0\n2  " +
                                      Number(100000.0 * u->force) + "\n");
            const auto run = test_support::Run_Input(input);
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            const double area_unit = u == &US ? 1.0 : 0.0254 * 0.0254;
            const double gross = Report_Value(run.report, "Area of Concrete, Ac") +
                                 Report_Value(run.report, "Area of Steel, As");
            EXPECT_NEAR(gross / area_unit, p.gross_area, 2e-3 * p.gross_area) << what;
            EXPECT_NEAR(Reinforcement_Steel.Prestressed_Steel_Area / area_unit, 0.153 * p.strands, 1e-6) << what;
            const Section_EI_Tables_Record& t = Section_EI_Tables;
            EXPECT_GT(t.Curve_Point_Count(1, 1), 30) << what;
            const double capacity = t.Nominal_Moment_Capacity(1, 1) / (u == &US ? 1000.0 : 0.1129848290276167);
            EXPECT_GT(capacity, 0.0) << what;
            if (u == &US) us_capacity = capacity;
            else EXPECT_NEAR(capacity, us_capacity, 1e-4 * us_capacity) << what;
        }
    }
}

// Under 10 kips of shear and 50 kips of thrust every type bends with its nonlinear stiffness, and the solution
// balances the soil reactions.
TEST_F(PrestressedPiles, EveryTypeRunsALateralAnalysisInEquilibrium) {
    for (const Prestressed_Type& p : Prestressed_Types) {
        for (const Units* u : {&US, &SI}) {
            const std::string what = std::string(p.what) + (u == &US ? " US" : " SI");
            std::string input = Replace_Line(Prestressed_Pile(p, *u), "ComputePileBuckling NO",
                                             "ComputePileBuckling NO\nComputeEIOnly NO");
            input = Replace_Block(input, "LOADING", "END",
                                  "LOADING\n1\n1  1  " + Number(10000.0 * u->force) + "  0.0  " +
                                      Number(50000.0 * u->force) + "  1\n");
            const auto run = test_support::Run_Input(input);
            ASSERT_EQ(run.status, 0) << what << "\n" << run.messages;
            const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
            EXPECT_GT(solved.head_deflection, 0.0) << what;
            case_test::Expect_Equilibrium(solved, 1, what);
        }
    }
}

// A hollow round pile whose void is as wide as the pile holds its strands in the void: the reader refuses it with
// Input Data Error 45, naming the first strand, before any slice is cut (the slices would hold no concrete).
TEST_F(PrestressedPiles, PileWhoseVoidHoldsItsStrandsIsAnInputError) {
    Prestressed_Type hollow = Prestressed_Types[1];
    hollow.void_diameter = hollow.width;
    const auto run = test_support::Run_Input(Replace_Line(Prestressed_Pile(hollow, US), "ComputePileBuckling NO",
                                                          "ComputePileBuckling NO\nComputeEIOnly NO"));
    EXPECT_EQ(run.status, 145);
    EXPECT_TRUE(Contains(run.report, "Problem:  Strand 1 of section 1 (diameter 0.500 in) lies in the void of the "
                                     "pile, of diameter 36.000 in:\n"));
    EXPECT_FALSE(Contains(run.report, "Runtime Error No. 14"));
}

// ---------------------------------------------------------------------------------------------------------
// The laws of deformed high-strength bars (strand type 5) and composite cables (type 6) in a curve

// The square piles of deformed-bars-us.inp (14 in, four 1.0 in bars of size code 1, whose catalogue row gives
// 0.85 sq. in. and fpu = 150 ksi, Es = 29,000 ksi, 160 kips after losses) and composite-cables-si.inp (355.6 mm,
// eight 12.5 mm cables of size code 3: 76 mm2, fpu = 2,421,053 kPa, E = 155,000,000 kPa, 480 kN after losses),
// analysed for bending properties at zero thrust. At every point of the curve the steel stress of greatest
// magnitude is the law of the strand type at a total strain of the steel: the slice strain, curvature x
// (neutral-axis depth - depth of the slice centre), plus the prestrain -Pe / (As Es). A bar's area is spread
// over the 100 equal slices that its circle crosses.
struct Strand_Law_Case {
    const char* file;
    double depth;                  // D, in or m
    std::vector<double> bar_rows;  // depths of the rows of bars below the compression face
    double radius;                 // of a bar
    double prestrain;              // -Pe / (As Es)
    double modulus;                // ksi or kPa
    double strength;               // fpu of the catalogue row, ksi or kPa
    bool yields;  // the deformed bar yields at fpu; the cable is linear to rupture and then carries nothing
};
const Strand_Law_Case Strand_Law_Cases[] = {
    {"deformed-bars-us.inp", 14.0, {7.0 - 4.5, 7.0 + 4.5}, 0.5, -160.0 / (3.4 * 29000.0), 29000.0, 150.0, true},
    {"composite-cables-si.inp", 0.3556, {0.1778 - 0.12075, 0.1778, 0.1778 + 0.12075}, 0.00625,
     -480.0 / (8 * 0.000076 * 155.0e6), 155.0e6, 2421053.0, false},
};

double Strand_Law_Stress(const Strand_Law_Case& c, double total_strain) {
    const double elastic = c.modulus * total_strain;
    if (c.yields) return std::max(-c.strength, std::min(c.strength, elastic));
    return std::fabs(total_strain) <= c.strength / c.modulus ? elastic : 0.0;
}

TEST_F(PrestressedPiles, DeformedBarsAndCompositeCablesFollowTheirLawsAlongTheCurve) {
    for (const Strand_Law_Case& c : Strand_Law_Cases) {
        const auto run = test_support::Run_Input(Case_Input(Folder, c.file));
        ASSERT_EQ(run.status, 0) << c.file << "\n" << run.messages;
        const double slice = c.depth / 100.0;
        const M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
        double largest_strain = 0.0;
        for (int k = 1; k <= t.MC_Point_Count(1); ++k) {
            double greatest = 0.0;
            for (double row : c.bar_rows) {
                for (double s = std::floor((row - c.radius) / slice); s <= std::floor((row + c.radius) / slice); ++s) {
                    const double strain = t.MC_Curvature(k, 1) * (t.MC_Neutral_Axis(k, 1) - (s + 0.5) * slice) +
                                          c.prestrain;
                    largest_strain = std::max(largest_strain, std::fabs(strain));
                    const double stress = Strand_Law_Stress(c, strain);
                    if (std::fabs(stress) > std::fabs(greatest)) greatest = stress;
                }
            }
            ASSERT_NEAR(t.MC_Bar_Stress(k, 1), greatest, 1e-6 * c.strength) << c.file << " point " << k;
        }
        // The curve runs through the law: the bars past their yield strain, the cables to their rupture.
        EXPECT_GT(largest_strain * c.modulus, c.strength) << c.file;
    }
}

}  // namespace
