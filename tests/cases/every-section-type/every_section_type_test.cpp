// Every section type of the input (0 to 13 and 15 to 18, with the confined forms of 0 and 1) end to end, in US
// customary and SI units: a run for bending properties only, and a lateral run with nonlinear bending stiffness
// whose solution balances the soil reactions and whose head deflection is the same in both unit systems. Then a
// confined drilled shaft against the same shaft unconfined.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "cases/case_support.h"
#include "state/section_ei_tables.h"

namespace {

using case_test::Case_Input;
using case_test::Replace_Block;
using case_test::Replace_Line;
using test_support::Contains;

class EverySectionType : public case_test::Case_Run_Test {};

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// The unit factors of the input from the US customary values: per inch of section dimensions (in or mm), per
// psi, per pound, per sq. in. of section areas, per in^4, per in-lb of moment and per lb-in^2 of stiffness.
struct Units {
    const char* file;  // the steel pipe in sand of the soil cases, in these units
    const char* length;  // the 60 ft section length
    double dimension, stress, force, area, inertia, moment, stiffness;
};
const Units US = {"steel-pipe-api-sand-us.inp", "60.0", 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
const Units SI = {"steel-pipe-api-sand-si.inp", "18.288", 25.4, 6.894757293168361, 4.4482216152605e-3, 645.16,
                  416231.4256, 1.129848290276167e-4, 2.869815e-6};

// The lines of the sections: each value of a line converted by its factor.
struct Lines {
    const Units& u;
    std::string text;
    Lines& operator()(const char* line) { return text += std::string(line) + "\n", *this; }
    Lines& dimension(double inches) { return (*this)(Number(inches * u.dimension).c_str()); }
    Lines& stress(double psi) { return (*this)(Number(psi * u.stress).c_str()); }
    Lines& force(double pounds) { return (*this)(Number(pounds * u.force).c_str()); }
    Lines& area(double in2) { return (*this)(Number(in2 * u.area).c_str()); }
    Lines& inertia(double in4) { return (*this)(Number(in4 * u.inertia).c_str()); }
    Lines& moment(double in_lb) { return (*this)(Number(in_lb * u.moment).c_str()); }
    Lines& stiffness(double lb_in2) { return (*this)(Number(lb_in2 * u.stiffness).c_str()); }
};

// Concrete of f'c = 5000 psi and 0.75 in aggregate.
void Concrete(Lines& l) {
    l.stress(5000.0).dimension(0.75)("Use default concrete tensile strength")(
        "Use internal stress-strain curve for concrete");
}
// Bars of 60 ksi on a circle: `bundles` single #9 bars (1.128 in, 1.0 sq. in.) at `cover`.
void Bars_On_A_Circle(Lines& l, int bundles, double cover) {
    l("Rebar Arrangement Not Same As Section Above")("Rebar in circle").stress(60000.0).stress(29.0e6)(
        std::to_string(bundles).c_str())("1")("0");
    l.dimension(1.128).area(1.0).dimension(cover).dimension(0.0);
}
// A #4 spiral (0.5 in, 0.2 sq. in.) at 3 in, 60 ksi, with the legs of a rectangular layout when asked; the
// longitudinal bars strain-harden (fu / fy = 1.5 from a strain of 0.008 to 0.09) when asked.
void Spiral(Lines& l, bool rectangular, bool hardening = false) {
    l("Confined Section")(rectangular ? "2" : "1")("0")("1");
    if (rectangular) l("3")("3");
    l.stress(60000.0).dimension(0.5).area(0.2).dimension(3.0);
    if (hardening) l("Strain Hardening for Longitudinal Reinforcement")("1.5")("0.008")("0.09");
    else l("No strain hardening");
}
void Options(Lines& l) { l("Do not Compute ElastoPlastic Moment Curvature")("Adjust Softening of Moment Curvature"); }

void Strands(Lines& l, int count, double cover, int layout, double gross_area) {
    l("Autoposition strands")("1")("3")(std::to_string(count).c_str()).force(875.0 * gross_area)("0.2");
    l.dimension(cover)(std::to_string(layout).c_str());
}

struct Section_Case {
    const char* what;
    void (*lines)(Lines&);
};

const Section_Case Section_Cases[] = {
    {"0 rectangular pile", [](Lines& l) {
         l("0").dimension(18.0).dimension(18.0);
         Concrete(l);
         l("Rebar Arrangement Not Same As Section Above")("Rebar in Rectangular Layout").stress(60000.0).stress(
             29.0e6)("8")("1")("3")("3")("0");
         l.dimension(1.0).area(0.79).dimension(2.0).dimension(0.0)("Unconfined Section");
         Options(l);
     }},
    {"0 rectangular pile, confined", [](Lines& l) {
         l("0").dimension(18.0).dimension(18.0);
         Concrete(l);
         l("Rebar Arrangement Not Same As Section Above")("Rebar in Rectangular Layout").stress(60000.0).stress(
             29.0e6)("8")("1")("3")("3")("0");
         l.dimension(1.0).area(0.79).dimension(2.0).dimension(0.0);
         Spiral(l, true);
         Options(l);
     }},
    {"1 drilled shaft", [](Lines& l) {
         l("1").dimension(36.0);
         Concrete(l);
         Bars_On_A_Circle(l, 12, 3.0);
         l("Unconfined Section");
         Options(l);
     }},
    {"1 drilled shaft, confined", [](Lines& l) {
         l("1").dimension(36.0);
         Concrete(l);
         Bars_On_A_Circle(l, 12, 3.0);
         Spiral(l, false);
         Options(l);
     }},
    {"1 drilled shaft, confined, strain-hardening bars", [](Lines& l) {
         l("1").dimension(36.0);
         Concrete(l);
         Bars_On_A_Circle(l, 12, 3.0);
         Spiral(l, false, true);
         Options(l);
     }},
    {"2 cased shaft", [](Lines& l) {
         l("2").dimension(36.0).dimension(0.5).stress(36000.0).stress(29.0e6);
         Concrete(l);
         Bars_On_A_Circle(l, 12, 3.0);
         Options(l);
     }},
    {"3 cased shaft with a pipe core", [](Lines& l) {
         l("3").dimension(36.0).dimension(0.5).stress(36000.0).stress(29.0e6);
         l("Steel Pipe Core").dimension(12.0).dimension(0.5).stress(36000.0).stress(29.0e6)(
             "Core filled with concrete");
         Concrete(l);
         Bars_On_A_Circle(l, 12, 3.0);
         Options(l);
     }},
    {"4 steel pipe", [](Lines& l) {
         l("4").dimension(24.0).dimension(0.5).stress(36000.0).stress(29.0e6)(
             "Do not Compute ElastoPlastic Moment Curvature");
     }},
    {"5 round prestressed", [](Lines& l) {
         l("5").dimension(18.0);
         Concrete(l);
         Strands(l, 8, 2.5, 0, 254.47);
         Options(l);
     }},
    {"6 hollow round prestressed", [](Lines& l) {
         l("6").dimension(36.0).dimension(26.0);
         Concrete(l);
         Strands(l, 16, 2.5, 0, 486.95);
         Options(l);
     }},
    {"7 square prestressed, chamfered", [](Lines& l) {
         l("7").dimension(14.0).dimension(1.0);
         Concrete(l);
         Strands(l, 8, 2.0, 1, 194.0);
         Options(l);
     }},
    {"8 hollow square prestressed", [](Lines& l) {
         l("8").dimension(24.0).dimension(11.0).dimension(0.0);
         Concrete(l);
         Strands(l, 12, 2.0, 2, 481.0);
         Options(l);
     }},
    {"9 octagonal prestressed", [](Lines& l) {
         l("9").dimension(18.0);
         Concrete(l);
         Strands(l, 8, 2.5, 0, 268.4);
         Options(l);
     }},
    {"10 hollow octagonal prestressed", [](Lines& l) {
         l("10").dimension(24.0).dimension(11.0);
         Concrete(l);
         Strands(l, 12, 2.5, 0, 382.1);
         Options(l);
     }},
    // The 24 x 0.5 in pipe as an elastic section, and with its plastic moment Fy Z = 36 ksi x 276.2 in^3.
    {"11 elastic section", [](Lines& l) {
         l("11")("3").stress(29.0e6).dimension(24.0).dimension(24.0).dimension(0.5).dimension(0.5);
         l.area(36.914).area(36.914).inertia(2549.35).inertia(2549.35);
     }},
    {"12 elastic section with a moment capacity", [](Lines& l) {
         l("12")("0.0")("3").stress(29.0e6).moment(9.943e6).moment(9.943e6);
         l.dimension(24.0).dimension(24.0).dimension(0.5).dimension(0.5);
         l.area(36.914).area(36.914).inertia(2549.35).inertia(2549.35);
     }},
    // Two curves of the cracking shaft, at 0 and 200 kips.
    {"13 user curves", [](Lines& l) {
         l("13").dimension(36.0)("2");
         for (double thrust : {0.0, 200000.0}) {
             l.force(thrust)("4");
             const double moments[] = {2.0e6, 6.0e6, 2.0e7, 3.0e7};
             const double stiffnesses[] = {3.0e11, 1.5e11, 8.0e10, 4.0e10};
             for (int i = 0; i < 4; ++i) l.moment(moments[i] * (1.0 + thrust / 1.0e6)).stiffness(stiffnesses[i]);
         }
     }},
    {"15 H pile, strong axis", [](Lines& l) {
         l("15").dimension(14.585).dimension(13.61).dimension(0.505).dimension(0.505).stress(50000.0).stress(29.0e6)(
             "Do not Compute ElastoPlastic Moment Curvature");
     }},
    {"16 H pile, weak axis", [](Lines& l) {
         l("16").dimension(14.585).dimension(13.61).dimension(0.505).dimension(0.505).stress(50000.0).stress(29.0e6)(
             "Do not Compute ElastoPlastic Moment Curvature");
     }},
    {"17 AISC shape, strong axis", [](Lines& l) {
         l("17")("1")("10")("HP")("HP14X73").dimension(14.585).dimension(13.61).dimension(0.505).dimension(0.505);
         l.area(21.4).inertia(716.97)(Number(118.0 * std::pow(l.u.dimension, 3)).c_str()).stress(50000.0).stress(
             29.0e6)("Do not Compute ElastoPlastic Moment Curvature");
     }},
    {"18 AISC shape, weak axis", [](Lines& l) {
         l("18")("1")("10")("HP")("HP14X73").dimension(14.585).dimension(13.61).dimension(0.505).dimension(0.505);
         l.area(21.4).inertia(261.27)(Number(54.6 * std::pow(l.u.dimension, 3)).c_str()).stress(50000.0).stress(
             29.0e6)("Do not Compute ElastoPlastic Moment Curvature");
     }},
};

std::string Pile_Of(const Section_Case& c, const Units& u) {
    Lines lines{u, ""};
    lines("SECTIONS")("1")("1");
    const std::size_t type_line = lines.text.size();
    c.lines(lines);
    // The length (and, but for type 11, the shear capacity) follow the type line.
    const std::size_t after_type = lines.text.find('\n', type_line) + 1;
    const bool elastic = lines.text.compare(type_line, 3, "11\n") == 0;
    lines.text.insert(after_type, std::string(u.length) + "\n" + (elastic ? "" : "0.0\n"));
    return Replace_Block(Case_Input("steel-pipe-soils", u.file), "SECTIONS", "SOIL LAYERS", lines.text);
}

std::string Bending_Only(const std::string& pile, const Units& u) {
    const std::string input =
        Replace_Line(pile, "ComputePileBuckling NO", "ComputePileBuckling NO\nComputeEIOnly YES");
    return Replace_Block(input, "LOADING", "END",
                         "AXIAL THRUST LOADING\n2\n2\n0.0\n0.0\n0.0\n1  0.0\n2  " + Number(100000.0 * u.force) + "\n");
}

// 20 kips of shear and 100 kips of thrust at a free head.
std::string Lateral(const std::string& pile, const Units& u) {
    const std::string input = Replace_Line(pile, "ComputePileBuckling NO", "ComputePileBuckling NO\nComputeEIOnly NO");
    return Replace_Block(input, "LOADING", "END",
                         "LOADING\n1\n1  1  " + Number(20000.0 * u.force) + "  0.0  " + Number(100000.0 * u.force) +
                             "  1\n");
}

TEST_F(EverySectionType, BendingPropertiesAndALateralRunInEquilibriumInBothUnitSystems) {
    for (const Section_Case& c : Section_Cases) {
        double us_deflection = 0.0;
        for (const Units* u : {&US, &SI}) {
            const std::string what = std::string(c.what) + (u == &US ? " US" : " SI");
            const std::string pile = Pile_Of(c, *u);
            const auto bending = test_support::Run_Input(Bending_Only(pile, *u));
            ASSERT_EQ(bending.status, 0) << what << " bending only\n" << bending.messages << bending.report;
            EXPECT_GE(Section_EI_Tables.Curve_Point_Count(1, 1), 3) << what;
            EXPECT_GT(Section_EI_Tables.EI_Table(1, 1, 1), 0.0) << what;

            const auto lateral = test_support::Run_Input(Lateral(pile, *u));
            ASSERT_EQ(lateral.status, 0) << what << " lateral\n" << lateral.messages;
            const case_test::Solved_Pile solved = case_test::Evaluate_Solution();
            case_test::Expect_Equilibrium(solved, 1, what);
            const double deflection = solved.head_deflection / (u == &US ? 1.0 : 0.0254);  // inches
            EXPECT_GT(deflection, 0.0) << what;
            if (u == &US) us_deflection = deflection;
            else EXPECT_NEAR(deflection, us_deflection, 2e-3 * us_deflection) << what;
        }
    }
}

// The spiral (rho_s = 4 x 0.2 / (30.5 x 3) = 0.0087) confines the core of the 36 in shaft: its concrete is
// stronger and crushes later. Under 2000 kips (0.4 of the squash load, where the concrete governs) the confined
// shaft carries a moment larger by some 4 %, and at zero thrust its curve goes on to the ultimate strain of the confined
// concrete, well past the crushing strain 0.0038 that ends the plain shaft's.
TEST_F(EverySectionType, ConfinedShaftHasALargerCapacityThanTheSameShaftUnconfined) {
    double largest_moment[2] = {};
    double capacity[2] = {};
    double last_curvature[2] = {};
    for (int confined = 0; confined < 2; ++confined) {
        const Section_Case& c = Section_Cases[2 + confined];
        const std::string input = Replace_Line(Bending_Only(Pile_Of(c, US), US), "2  100000", "2  2000000.0");
        const auto run = test_support::Run_Input(input);
        ASSERT_EQ(run.status, 0) << c.what << "\n" << run.messages;
        const Section_EI_Tables_Record& t = Section_EI_Tables;
        last_curvature[confined] = t.Curvature_Table(t.Curve_Point_Count(1, 1), 1, 1);
        capacity[confined] = t.Nominal_Moment_Capacity(2, 1);
        for (int k = 1; k <= t.Curve_Point_Count(2, 1); ++k)
            largest_moment[confined] = std::max(largest_moment[confined], t.Moment_Table(k, 2, 1));
        if (confined == 1) {
            EXPECT_TRUE(Contains(run.report, "Type: Spiral"));
            EXPECT_TRUE(Contains(run.report, "Epsilon cu"));
        }
    }
    EXPECT_GT(capacity[1], capacity[0]);
    EXPECT_GT(largest_moment[1], 1.03 * largest_moment[0]) << largest_moment[1] << " " << largest_moment[0];
    EXPECT_GT(last_curvature[1], 2.0 * last_curvature[0]);
}

// The examples of a prestressed square pile and of a confined drilled shaft run to their end; the solution of
// each one's last load case (fixed head) balances the soil reactions.
TEST_F(EverySectionType, PrestressedAndConfinedExamplesRunEndToEnd) {
    struct Case {
        const char* file;
        const char* shows;
    };
    const Case cases[] = {
        {"prestressed-square-pile-us.inp", "Nom. Moment Capacity, Mn = 0.37 D As fpu"},
        {"confined-drilled-shaft-us.inp", "Type: Spiral"},
    };
    for (const Case& c : cases) {
        const auto run = test_support::Run_Input_File(std::string(RAMLO_EXAMPLES_DIR) + "/" + c.file);
        ASSERT_EQ(run.status, 0) << c.file << "\n" << run.messages;
        EXPECT_TRUE(Contains(run.report, c.shows)) << c.file;
        EXPECT_TRUE(Contains(run.report, "Summary of Results for Nominal (Unfactored) Moment Capacity")) << c.file;
        case_test::Expect_Equilibrium(case_test::Evaluate_Solution(), 2, c.file);
    }
}

}  // namespace
