#include "pile/node_response_from_deflections.h"
#include "pile/solver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

#include "pile/pile_head_condition.h"
#include "state/load_cases.h"
#include "support/equilibrium.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;
using test_support::Equilibrium_Text;
using test_support::Is_Balanced;
using test_support::Pile_Equilibrium_Of_Solution;
using test_support::Set_Up_Winkler_Pile;
using test_support::Winkler_Pile;

constexpr double Pi = std::numbers::pi;

// ---------------------------------------------------------------------------------------------------------
// Closed forms of a long elastic pile on a Winkler foundation, EI y'''' + Q y'' + k y = 0, with Q below
// sqrt(k EI): y = exp(-lambda x) (A cos mu x + B sin mu x), lambda = sqrt(beta^2 - Q/(4EI)),
// mu = sqrt(beta^2 + Q/(4EI)), beta = (k / (4 EI))^(1/4). With r = -lambda + i mu the n-th derivative at the
// head is A Re(r^n) + B Im(r^n).

struct Head_Response {
    double y = 0.0, slope = 0.0, moment = 0.0, shear = 0.0;
};

double Beta(double k, double EI) { return std::pow(k / (4.0 * EI), 0.25); }

Head_Response Winkler_Head_Response(int loading_type, double c1, double c2, double k, double EI, double Q) {
    const double beta = Beta(k, EI);
    const double lambda = std::sqrt(beta * beta - Q / (4.0 * EI));
    const double mu = std::sqrt(beta * beta + Q / (4.0 * EI));
    const std::complex<double> r(-lambda, mu);
    // Each head quantity as a row (coefficient of A, coefficient of B).
    struct Row {
        double a, b;
    };
    const std::complex<double> r2 = r * r, r3 = r2 * r;
    const Row y{1.0, 0.0};
    const Row slope{r.real(), r.imag()};
    const Row moment{EI * r2.real(), EI * r2.imag()};
    const Row shear{EI * r3.real() + Q * r.real(), EI * r3.imag() + Q * r.imag()};
    Row first{}, second{};
    double rhs1 = c1, rhs2 = c2;
    switch (loading_type) {
        case 1: first = shear; second = moment; break;
        case 2: first = shear; second = slope; break;
        case 3:  // moment = Kr x slope
            first = shear;
            second = {moment.a - c2 * slope.a, moment.b - c2 * slope.b};
            rhs2 = 0.0;
            break;
        case 4: first = y; second = moment; break;
        default: first = y; second = slope; break;
    }
    const double det = first.a * second.b - first.b * second.a;
    const double A = (rhs1 * second.b - first.b * rhs2) / det;
    const double B = (first.a * rhs2 - rhs1 * second.a) / det;
    return {A * y.a + B * y.b, A * slope.a + B * slope.b, A * moment.a + B * moment.b, A * shear.a + B * shear.b};
}

// The published head responses of a long pile without axial load.
Head_Response Hetenyi_Head_Response(int loading_type, double c1, double c2, double k, double EI) {
    const double b = Beta(k, EI);
    switch (loading_type) {
        case 1: return {2 * c1 * b / k + 2 * c2 * b * b / k, -2 * c1 * b * b / k - 4 * c2 * b * b * b / k, c2, c1};
        case 2: return {c1 * b / k, 0.0, -c1 / (2 * b), c1};  // with a slope of 0
        case 3: {
            const double m = -2 * c2 * c1 * b * b / (k + 4 * c2 * b * b * b);
            return {2 * c1 * b / k + 2 * m * b * b / k, m / c2, m, c1};
        }
        case 4: return {c1, -b * c1, 0.0, k * c1 / (2 * b)};  // with a moment of 0
        default: return {c1, 0.0, -k * c1 / (2 * b * b), k * c1 / b};  // with a slope of 0
    }
}

// ---------------------------------------------------------------------------------------------------------

class SolverTest : public ::testing::Test {
protected:

    // Solves one pass and evaluates every node; returns the head response.
    Head_Response Solve(int loading_type, double c1, double c2) {
        Apply_Pile_Head_Condition({loading_type, c1, c2, Solver_State.Q});
        Solve_Pile_Deflections(1);
        Evaluate_Nodes();
        return {Pile_Nodes.Y(1), Pile_Nodes.S(1), Pile_Nodes.M(1), Pile_Nodes.V(1)};
    }
    void Evaluate_Nodes() {
        for (int i = 1; i <= Solver_State.Num_Nodes; ++i) Node_Response_From_Deflections(i);
    }
};

// beta = 0.01 /in, beta L = 12, beta h = 0.05 (240 increments); R / (K h^4) = 4e5.
constexpr double Test_EI = 1.0e10;
constexpr double Test_K = 400.0;
constexpr double Test_Length = 1200.0;

struct Winkler_Case {
    int loading_type;
    double c1, c2;
    double Q;
};

// Each quantity within 0.3 % of the closed form; a prescribed zero within a millionth of its natural size.
void Expect_Head_Matches(const Head_Response& fd, const Head_Response& exact, double k, double EI, const char* what) {
    const double beta = Beta(k, EI);
    const double y_scale = std::max({std::fabs(exact.y), std::fabs(exact.slope) / beta,
                                     std::fabs(exact.moment) * beta * beta / k, std::fabs(exact.shear) * beta / k});
    EXPECT_NEAR(fd.y, exact.y, 0.003 * std::fabs(exact.y) + 1e-6 * y_scale) << what;
    EXPECT_NEAR(fd.slope, exact.slope, 0.003 * std::fabs(exact.slope) + 1e-6 * y_scale * beta) << what;
    EXPECT_NEAR(fd.moment, exact.moment, 0.003 * std::fabs(exact.moment) + 1e-6 * y_scale * k / (beta * beta)) << what;
    EXPECT_NEAR(fd.shear, exact.shear, 0.003 * std::fabs(exact.shear) + 1e-6 * y_scale * k / beta) << what;
}

TEST_F(SolverTest, EveryLoadingTypeMatchesTheLongPileClosedForm) {
    const double q = 0.5 * std::sqrt(Test_K * Test_EI);  // half of the axial load the closed form allows
    const Winkler_Case cases[] = {
        {1, 1.0e4, 1.0e6, 0.0},   {1, 1.0e4, 0.0, 0.0},  {2, 1.0e4, 0.0, 0.0},  {2, 1.0e4, -0.002, 0.0},
        {3, 1.0e4, 1.0e8, 0.0},   {4, 0.5, 0.0, 0.0},    {4, 0.5, 5.0e5, 0.0},  {5, 0.5, 0.0, 0.0},
        {5, 0.5, 0.002, 0.0},     {1, 1.0e4, 1.0e6, q},  {2, 1.0e4, -0.002, q}, {3, 1.0e4, 1.0e8, q},
        {4, 0.5, 1.0e6, q},       {5, 0.5, 0.002, q},
    };
    for (const Winkler_Case& c : cases) {
        Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, c.Q});
        const Head_Response fd = Solve(c.loading_type, c.c1, c.c2);
        const Head_Response exact = Winkler_Head_Response(c.loading_type, c.c1, c.c2, Test_K, Test_EI, c.Q);
        const std::string what = "type " + std::to_string(c.loading_type) + " c1 " + std::to_string(c.c1) + " c2 " +
                                 std::to_string(c.c2) + " Q " + std::to_string(c.Q);
        Expect_Head_Matches(fd, exact, Test_K, Test_EI, what.c_str());
        // A fixed head reports its shear from a one-sided difference of second order, within the 0.3 % above.
        const test_support::Pile_Equilibrium e = Pile_Equilibrium_Of_Solution(fd.shear, fd.moment);
        const double head_margin = c.loading_type == Loading_Deflection_And_Slope ? 0.003 : 0.0;
        EXPECT_TRUE(Is_Balanced(e, head_margin)) << what << ": " << Equilibrium_Text(e);
    }
}

TEST_F(SolverTest, ClosedFormWithoutAxialLoadIsThePublishedOne) {
    // The general closed form used above reduces to the published formulas when Q = 0.
    const Winkler_Case cases[] = {{1, 1.0e4, 1.0e6, 0}, {2, 1.0e4, 0.0, 0}, {3, 1.0e4, 1.0e8, 0},
                                  {4, 0.5, 0.0, 0},     {5, 0.5, 0.0, 0}};
    for (const Winkler_Case& c : cases) {
        const Head_Response general = Winkler_Head_Response(c.loading_type, c.c1, c.c2, Test_K, Test_EI, 0.0);
        const Head_Response published = Hetenyi_Head_Response(c.loading_type, c.c1, c.c2, Test_K, Test_EI);
        Expect_Head_Matches(general, published, Test_K, Test_EI, "closed forms");
    }
}

TEST_F(SolverTest, LargestMomentOfAFreeHeadPileUnderShear) {
    const double shear = 1.0e4;
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    Solve(1, shear, 0.0);
    int largest = 1;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i)
        if (std::fabs(Pile_Nodes.M(i)) > std::fabs(Pile_Nodes.M(largest))) largest = i;
    const double beta = Beta(Test_K, Test_EI);
    EXPECT_NEAR(Pile_Nodes.M(largest), 0.322397 * shear / beta, 0.003 * 0.322397 * shear / beta);
    EXPECT_NEAR(Pile_Nodes.X(largest), Pi / (4.0 * beta), Solver_State.h);
}

TEST_F(SolverTest, ErrorFallsAsTheSquareOfTheIncrement) {
    struct Case {
        int loading_type;
        double c1, c2, Q;
    };
    const double q = 0.5 * std::sqrt(Test_K * Test_EI);
    for (const Case& c : {Case{1, 1.0e4, 1.0e6, 0.0}, Case{4, 0.5, 1.0e6, q}, Case{3, 1.0e4, 1.0e8, q}}) {
        const Head_Response exact = Winkler_Head_Response(c.loading_type, c.c1, c.c2, Test_K, Test_EI, c.Q);
        const double reference = c.loading_type == 4 ? exact.shear : exact.y;
        std::vector<double> errors;
        for (int increments : {120, 240, 480}) {  // beta h = 0.1, 0.05, 0.025
            Set_Up_Winkler_Pile({Test_Length, increments, Test_EI, Test_K, c.Q});
            const Head_Response fd = Solve(c.loading_type, c.c1, c.c2);
            errors.push_back(std::fabs((c.loading_type == 4 ? fd.shear : fd.y) - reference));
        }
        for (int i = 0; i + 1 < 3; ++i) {
            const double ratio = errors[i] / errors[i + 1];
            EXPECT_GT(ratio, 3.5) << "type " << c.loading_type;
            EXPECT_LT(ratio, 4.5) << "type " << c.loading_type;
        }
    }
}

TEST_F(SolverTest, SolvedPileIsInEquilibrium) {
    const double q = 0.5 * std::sqrt(Test_K * Test_EI);
    const Winkler_Case cases[] = {{1, 1.0e4, 1.0e6, 0.0}, {2, 1.0e4, -0.002, q}, {3, 1.0e4, 1.0e8, 0.0},
                                  {4, 0.5, 1.0e6, q},     {5, 0.5, 0.002, 0.0}};
    for (const Winkler_Case& c : cases) {
        Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, c.Q});
        const Head_Response head = Solve(c.loading_type, c.c1, c.c2);
        const test_support::Pile_Equilibrium e = Pile_Equilibrium_Of_Solution(head.shear, head.moment);
        // The scheme balances every segment to round-off; the head shear of a fixed head is reported from a
        // one-sided difference of second order.
        const double head_margin = c.loading_type == Loading_Deflection_And_Slope ? 1e-3 : 0.0;
        EXPECT_TRUE(Is_Balanced(e, head_margin)) << "type " << c.loading_type << ": " << Equilibrium_Text(e);
    }
}

TEST_F(SolverTest, UniformLoadWithoutHeadLoadDeflectsEveryNodeByWOverK) {
    for (double q : {0.0, 0.5 * std::sqrt(Test_K * Test_EI)}) {
        Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, q});
        const double w = 25.0;
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.W(k) = w;
        Solve(1, 0.0, 0.0);
        for (int k = 1; k <= Solver_State.Num_Nodes + 1; ++k)
            ASSERT_NEAR(Pile_Nodes.Y(k), w / Test_K, 1e-10 * w / Test_K) << "node " << k << " Q " << q;
        EXPECT_NEAR(Solver_State.Y_Phantom_0, w / Test_K, 1e-10 * w / Test_K);
    }
}

// A cantilever fixed at the head without soil, loaded by a moment at its tip: y = Mt x^2 / (2 EI), which the
// scheme represents exactly.
TEST_F(SolverTest, CantileverUnderTipMomentIsExact) {
    const double EI = 2.0e9, tip_moment = -5.0e5;
    Set_Up_Winkler_Pile({600.0, 60, EI, 0.0, 0.0});
    Program_Options.UseTipMoment = true;
    Tip_Resistance_Curves.Num_Tip_Moment_Points = 1;
    Tip_Resistance_Curves.Tip_Moment_Rotation(1) = 0.0;
    Tip_Resistance_Curves.Tip_Moment_Resistance(1) = tip_moment;
    Solve(5, 0.0, 0.0);
    EXPECT_EQ(Solver_State.Tip_Moment, tip_moment);
    const double exact_tip = tip_moment * 600.0 * 600.0 / (2.0 * EI);
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        const double x = Pile_Nodes.X(k);
        ASSERT_NEAR(Pile_Nodes.Y(k), tip_moment * x * x / (2.0 * EI), 1e-9 * std::fabs(exact_tip)) << "node " << k;
    }
    // The moment is the tip moment all along, up to the node above the tip.
    for (int k = 1; k < Solver_State.Num_Nodes; ++k)
        ASSERT_NEAR(Pile_Nodes.M(k), tip_moment, 1e-6 * std::fabs(tip_moment)) << "node " << k;
    const test_support::Pile_Equilibrium e = Pile_Equilibrium_Of_Solution(Pile_Nodes.V(1), Pile_Nodes.M(1));
    EXPECT_TRUE(Is_Balanced(e)) << Equilibrium_Text(e);
}

TEST_F(SolverTest, ShearHeadWithRotationalStiffnessZeroIsAFreeHead) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    const Head_Response free_head = Solve(1, 1.0e4, 0.0);
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    const Head_Response no_restraint = Solve(3, 1.0e4, 0.0);
    EXPECT_NEAR(no_restraint.y, free_head.y, 1e-12 * std::fabs(free_head.y));
    EXPECT_NEAR(no_restraint.slope, free_head.slope, 1e-12 * std::fabs(free_head.slope));
}

TEST_F(SolverTest, FixedHeadWithoutDeflectionHasSymmetricPhantom) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.W(k) = 10.0 * std::exp(-Pile_Nodes.X(k) / 100.0);
    Solve(5, 0.0, 0.0);
    EXPECT_EQ(Pile_Nodes.Y(1), 0.0);
    EXPECT_NE(Pile_Nodes.Y(2), 0.0);
    EXPECT_EQ(Solver_State.Y_Phantom_0, Pile_Nodes.Y(2));
}

TEST_F(SolverTest, ChangeMeasuresOfThePasses) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    Apply_Pile_Head_Condition({1, 1.0e4, 0.0, 0.0});
    Solve_Pile_Deflections(1);
    // In the first pass the change of the largest change is the largest change itself; the head moves most.
    EXPECT_EQ(Solver_State.Change_Of_Max_Change, Solver_State.Max_Change);
    EXPECT_EQ(Solver_State.Max_Change, std::fabs(Pile_Nodes.Y(1)));
    EXPECT_EQ(Solver_State.Node_Max_Change, 2);
    // When only the head deflection differs from the pass before, the head pair counts as node 2.
    const double first = Solver_State.Max_Change;
    Pile_Nodes.Y(1) += 0.25;
    Solve_Pile_Deflections(2);
    EXPECT_NEAR(Solver_State.Max_Change, 0.25, 1e-12);
    EXPECT_EQ(Solver_State.Node_Max_Change, 2);
    EXPECT_NEAR(Solver_State.Change_Of_Max_Change, std::fabs(0.25 - first), 1e-12);
    EXPECT_EQ(Solver_State.Prev_Max_Change, Solver_State.Max_Change);
    // A change deep in the pile names its node.
    Pile_Nodes.Y(100) -= 1.0;
    Solve_Pile_Deflections(3);
    EXPECT_EQ(Solver_State.Node_Max_Change, 100);
    EXPECT_NEAR(Solver_State.Max_Change, 1.0, 1e-9);
}

TEST_F(SolverTest, NotANumberInTheSoilReachesTheChangeOfDeflection) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    Pile_Nodes.Es(200) = std::nan("");
    Apply_Pile_Head_Condition({1, 1.0e4, 0.0, 0.0});
    Solve_Pile_Deflections(1);
    EXPECT_TRUE(std::isnan(Solver_State.Max_Change));
}

TEST_F(SolverTest, HeadShearOfAFixedHeadUsesTheOneSidedMomentDifference) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 0.0});
    const Head_Response head = Solve(5, 0.5, 0.002);
    Solver_State.Y_Phantom_M1 = 1.0e6;  // not read for Loading Type 5
    Node_Response_From_Deflections(1);
    EXPECT_EQ(Pile_Nodes.V(1), head.shear);
    EXPECT_EQ(Pile_Nodes.S(1), 0.002);
    EXPECT_EQ(Node_Response.Head_Rotation, 0.002);
    EXPECT_EQ(Solver_State.Head_Shear, head.shear);
    EXPECT_EQ(Solver_State.Head_Moment, head.moment);
}

TEST_F(SolverTest, StressAtTheExtremeFibre) {
    Set_Up_Winkler_Pile({Test_Length, 240, Test_EI, Test_K, 2.0e5});
    Pile_Sections.Number_Of_Sections = 1;
    Pile_Section& section = Pile_Sections.Section(1);
    section.Section_Type = Section_Type_Elastic;
    section.Elastic_Shape_Code = Elastic_Shape_Embedded_Pole;
    Node_Sections.Node_Section.Fill(1);
    Section_End_Points.Number_Of_Section_End_Points = 2;
    Section_End_Points.End_Point_Depth(1) = 0.0;
    Section_End_Points.End_Point_Depth(2) = Test_Length;
    for (int j = 1; j <= 2; ++j) {
        Section_End_Points.End_Point_Width(j) = 36.0;             // drilled hole
        Section_End_Points.End_Point_Second_Dimension(j) = 24.0;  // pole
        Section_End_Points.End_Point_Area(j) = 400.0;
        Section_End_Points.End_Point_Inertia(j) = 16000.0;
        Section_End_Points.End_Point_Modulus(j) = 0.0;
    }
    section.Width_Top = section.Width_Bottom = 24.0;
    section.Section_Diameter = 36.0;
    section.Inertia_Top = section.Inertia_Bottom = 16000.0;
    Solve(1, 1.0e4, 1.0e6);
    Node_Response.Max_Stress = 0.0;
    double largest = 0.0;
    for (int i = 1; i <= Solver_State.Num_Nodes; ++i) {
        Node_Response_From_Deflections(i);
        const double expected = 2.0e5 / 400.0 + std::fabs(Pile_Nodes.M(i)) * 12.0 / 16000.0;  // c: half the pole
        ASSERT_NEAR(Node_Response.Stress_At_Node, expected, 1e-9 * expected) << "node " << i;
        largest = std::max(largest, expected);
    }
    EXPECT_NEAR(Node_Response.Max_Stress, largest, 1e-9 * largest);
}

TEST(TipCurve, ValueOfTheCurveAtAMotion) {
    Tip_Curve_Column d{}, f{};
    d(1) = 0.0, f(1) = 0.0;
    d(2) = 1.0, f(2) = 100.0;
    d(3) = 1.0, f(3) = 150.0;  // a vertical step
    d(4) = 3.0, f(4) = 250.0;
    struct Case {
        double motion;
        int points;
        double expected;
    };
    const Case cases[] = {
        {0.5, 0, 0.0},     // no points: no resistance
        {0.5, 1, 0.0},     // one point: its value
        {-0.5, 4, 50.0},   // the magnitude of the motion
        {1.0, 4, 100.0},   // at the step: the value before it
        {2.0, 4, 200.0},   // within the last segment
        {7.0, 4, 250.0},   // beyond the last point: the last value
        {7.0, 2, 100.0},
    };
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(Tip_Curve_Value(c.motion, c.points, d, f), c.expected) << c.motion;
    f(1) = 40.0;
    EXPECT_EQ(Tip_Curve_Value(9.0, 1, d, f), 40.0);
}

TEST_F(SolverTest, TipShearBeyondTheCurveHasTheSignOfTheTipDeflection) {
    Set_Up_Winkler_Pile({100.0, 40, 1.0e12, 1000.0, 0.0});
    test_support::Set_Tip_Shear_Curve(0.01, 500.0);
    for (double y_tip : {0.5, -0.5}) {
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.Y(k) = y_tip;
        Apply_Pile_Head_Condition({1, 0.0, 0.0, 0.0});
        Solve_Pile_Deflections(1);
        EXPECT_EQ(Solver_State.Tip_Shear, y_tip > 0 ? 500.0 : -500.0);
    }
}

TEST_F(SolverTest, SingularHeadSystemRecordsRuntimeError11) {
    test_support::Captured_Output output;
    // A pile without soil and free at the head has no stiffness against moving as a whole: the pivot of the
    // head system vanishes exactly.
    Set_Up_Winkler_Pile({100.0, 40, 1024.0, 0.0, 0.0});
    Pile_Nodes.Y(1) = 0.125;
    Solver_State.Y_Phantom_0 = 0.5;
    Apply_Pile_Head_Condition({1, 100.0, 0.0, 0.0});
    Solve_Pile_Deflections(1);
    EXPECT_EQ(Run_Control.Error_Number, 211);
    EXPECT_EQ(Pile_Nodes.Y(1), 0.125);
    EXPECT_EQ(Solver_State.Y_Phantom_0, 0.5);
    output.Close();
    const std::vector<std::string> report = output.Report_Lines();
    const std::vector<std::string> expected_start = {
        "", "", "**** Runtime Error No. 11 ****", "",
        "Problem:  Solution failed due to small pivot value in Gauss solver.",
        "          Node number = 2",
        "          Pivot value =  0.00000E+00",
        "",
        "Solution: This error usually occurs when a lateral bearing capacity failure occurs. ",
        "          Reduce the load on the pile and repeat the analysis.",
        "          You may also consider increasing pile diameter or pile length.", "", "", "[A] matrix ", ""};
    ASSERT_GE(report.size(), expected_start.size() + 5);
    for (std::size_t i = 0; i < expected_start.size(); ++i) EXPECT_EQ(report[i], expected_start[i]) << i;
    EXPECT_EQ(report[expected_start.size()].substr(0, 47), "A[1,1] =   1.0000E+00     A[1,2] =  -2.0000E+00");
    EXPECT_TRUE(Contains(output.Report(), "{b} vector "));
    EXPECT_TRUE(Contains(output.Report(), "x{5} =   0.0000E+00"));
    EXPECT_TRUE(Contains(output.Messages(), "Problem:  Solution failed due to small pivot value.\n"));
}

TEST(GaussSolve, SolvesWithoutRowExchange) {
    Head_Matrix A{};
    Head_Vector b{}, x{};
    // A diagonally dominant system of four unknowns with the solution (1, -2, 3, 0.5).
    const double rows[4][4] = {{4, 1, 0, 1}, {1, 5, 1, 0}, {0, 1, 6, 2}, {1, 0, 2, 7}};
    const double solution[4] = {1, -2, 3, 0.5};
    for (int i = 1; i <= 4; ++i) {
        b(i) = 0.0;
        for (int j = 1; j <= 4; ++j) {
            A(i, j) = rows[i - 1][j - 1];
            b(i) += A(i, j) * solution[j - 1];
        }
    }
    ASSERT_TRUE(Gauss_Solve(A, b, x, 4));
    for (int i = 1; i <= 4; ++i) EXPECT_NEAR(x(i), solution[i - 1], 1e-12);
}

}  // namespace
