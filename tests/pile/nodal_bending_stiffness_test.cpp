#include "pile/nodal_bending_stiffness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "input/record_reset.h"
#include "support/pile_fixture.h"

namespace {

using test_support::Set_Up_Winkler_Pile;

// Two moment-curvature curves of section 1 in kip-in units: thrust 100 kips and 200 kips.
constexpr double Curvatures[3] = {1e-5, 1e-4, 1e-3};
constexpr double Moments[2][3] = {{100.0, 500.0, 800.0}, {200.0, 800.0, 1000.0}};

// The curve's secant stiffness at a curvature, in lb-in2: what the tables should give.
double Secant_Stiffness(int curve, double phi) {
    const double* m = Moments[curve - 1];
    if (phi <= Curvatures[0]) return m[0] / Curvatures[0] * 1000.0;
    if (phi >= Curvatures[2]) return m[2] / phi * 1000.0;
    const int p = phi <= Curvatures[1] ? 0 : 1;
    const double moment = m[p] + (m[p + 1] - m[p]) * (phi - Curvatures[p]) / (Curvatures[p + 1] - Curvatures[p]);
    return moment / phi * 1000.0;
}

class NodalBendingStiffnessTest : public ::testing::Test {
protected:
    static constexpr double Initial_EI = 1.0e10;  // lb-in2: the moments of the bent shape below use it

    void SetUp() override {
        Set_Up_Winkler_Pile({400.0, 40, Initial_EI, 0.0, 0.0});
        Program_Options.IUNITS = Units_Code_USCS;
        // A fresh section: an earlier run's elastic section values would give the elastic stiffness.
        Clear_Record(Pile_Sections);
        Pile_Sections.Number_Of_Sections = 1;
        Pile_Sections.Section(1).Section_Type = Section_Type_Drilled_Shaft;
        Node_Sections.Node_Section.Fill(1);
        Section_End_Points_Record& p = Section_End_Points;
        p.Number_Of_Section_End_Points = 2;
        p.End_Point_Depth(1) = 0.0, p.End_Point_Depth(2) = 400.0;
        for (int j = 1; j <= 2; ++j) {
            p.End_Point_Width(j) = 36.0, p.End_Point_Area(j) = 1000.0;
            p.End_Point_Inertia(j) = 7.0e9, p.End_Point_Modulus(j) = 1.0;
        }
        Set_Curves(1, 1.0, 100.0, 200.0);
    }
    // The two curves of section s, their moments scaled, for the thrusts given.
    static void Set_Curves(int s, double scale, double thrust_1, double thrust_2) {
        Section_EI_Tables_Record& t = Section_EI_Tables;
        t.Curve_Thrust_Count(s) = 2;
        t.Curve_Thrust(1, s) = thrust_1;
        t.Curve_Thrust(2, s) = thrust_2;
        for (int curve = 1; curve <= 2; ++curve) {
            t.Curve_Point_Count(curve, s) = 3;
            t.Hinge_Check(curve, s) = 0;
            for (int p = 1; p <= 3; ++p) {
                t.Curvature_Table(p, curve, s) = Curvatures[p - 1];
                t.Moment_Table(p, curve, s) = scale * Moments[curve - 1][p - 1];
                t.EI_Table(p, curve, s) = scale * Moments[curve - 1][p - 1] / Curvatures[p - 1];
            }
        }
    }
    // A pile bent to a constant curvature: y = phi x^2 / 2, the phantom above the head included.
    static void Bend(double phi) {
        const double h = Solver_State.h;
        for (int k = 1; k <= Solver_State.Num_Nodes + 1; ++k) Pile_Nodes.Y(k) = phi * (k - 1) * (k - 1) * h * h / 2.0;
        Solver_State.Y_Phantom_0 = phi * h * h / 2.0;
    }
    static void Reset_Stiffness() {
        for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.EI(k) = Initial_EI;
    }
};

TEST_F(NodalBendingStiffnessTest, ThrustIndexBracketsTheThrustFromBelow) {
    Section_EI_Tables.Curve_Thrust_Count(1) = 3;
    Section_EI_Tables.Curve_Thrust(3, 1) = 300.0;
    struct Case {
        double thrust;
        int index;
    };
    for (const Case& c : {Case{50.0, 1}, Case{100.0, 1}, Case{150.0, 1}, Case{200.0, 2}, Case{299.0, 2},
                          Case{300.0, 3}, Case{400.0, 3}, Case{std::nan(""), 1}})
        EXPECT_EQ(Axial_Thrust_Index(1, c.thrust), c.index) << c.thrust;
    Section_EI_Tables.Curve_Thrust_Count(1) = 0;
    EXPECT_EQ(Axial_Thrust_Index(1, 150.0), 0);
    EXPECT_EQ(Table_Thrust(150000.0), 150.0);
    Program_Options.IUNITS = Units_Code_SI;
    EXPECT_EQ(Table_Thrust(150.0), 150.0);
}

TEST_F(NodalBendingStiffnessTest, UnbentNodesKeepTheInitialStiffness) {
    Update_Node_EI(100.0);
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) {
        ASSERT_DOUBLE_EQ(Pile_Nodes.EI(k), 1.0e7 * 1000.0) << k;
        ASSERT_DOUBLE_EQ(Pile_Nodes.EI_Elastic(k), 1.0e7 * 1000.0) << k;
    }
    EXPECT_FALSE(Node_Plastic_Hinges.Any_Plastic_Hinge);
}

TEST_F(NodalBendingStiffnessTest, BentNodesTakeTheSecantStiffnessOfTheirCurve) {
    const double phi = 5e-4;  // moment 5e6 lb-in = 5000 kip-in, beyond the first point
    struct Case {
        double thrust;
        double expected;
        double tip;  // the tip has no curvature: the initial stiffness of the curves
    };
    const Case cases[] = {
        {100.0, Secant_Stiffness(1, phi), 1.0e10},
        {50.0, Secant_Stiffness(1, phi), 1.0e10},   // at or below the first thrust: no interpolation
        {250.0, Secant_Stiffness(2, phi), 2.0e10},  // at or above the last
        {150.0, (Secant_Stiffness(1, phi) + Secant_Stiffness(2, phi)) / 2.0, 1.5e10},
        {175.0, 0.25 * Secant_Stiffness(1, phi) + 0.75 * Secant_Stiffness(2, phi), 1.75e10},
    };
    for (const Case& c : cases) {
        Reset_Stiffness();
        Bend(phi);
        Update_Node_EI(c.thrust);
        for (int k = 1; k < Solver_State.Num_Nodes; ++k)
            ASSERT_NEAR(Pile_Nodes.EI(k), c.expected, 1e-9 * c.expected) << "node " << k << " thrust " << c.thrust;
        EXPECT_NEAR(Pile_Nodes.EI(Solver_State.Num_Nodes), c.tip, 1e-6 * c.tip) << c.thrust;
    }
}

// A curve of the most points the tables hold, on a bilinear law M = Ke phi up to phi_y, then My + Kp (phi - phi_y),
// with phi_y at a point: the interpolation between points is the law itself. On a pile bent to y = a x^3, whose
// curvature 6 a x grows along the pile past the curve's last point, every node takes the secant stiffness of
// the law at its curvature (that of the last point beyond it), whatever segment holds it.
TEST_F(NodalBendingStiffnessTest, LongCurvesGiveTheSecantStiffnessOfTheirLawAlongTheWholePile) {
    constexpr int Points = Max_Curve_Points;
    constexpr double Spacing = 1e-5;                  // rad/in between points
    constexpr double Ke = 1.0e7, Kp = 1.0e6;          // kip-in2, Ke that of the pile's initial stiffness
    constexpr double Yield_Curvature = 40 * Spacing;  // at point 40
    const auto law = [&](double phi) {
        return phi <= Yield_Curvature ? Ke * phi : Ke * Yield_Curvature + Kp * (phi - Yield_Curvature);
    };
    Section_EI_Tables_Record& t = Section_EI_Tables;
    t.Curve_Thrust_Count(1) = 1;
    t.Curve_Point_Count(1, 1) = Points;
    for (int p = 1; p <= Points; ++p) {
        t.Curvature_Table(p, 1, 1) = p * Spacing;
        t.Moment_Table(p, 1, 1) = law(p * Spacing);
        t.EI_Table(p, 1, 1) = law(p * Spacing) / (p * Spacing);
    }
    // 6 a x reaches 1.2 times the last point's curvature at the node above the tip.
    const double h = Solver_State.h;
    const int n = Solver_State.Num_Nodes;
    const double a = 1.2 * Points * Spacing / (6.0 * (n - 2) * h);
    for (int k = 1; k <= n + 1; ++k) Pile_Nodes.Y(k) = a * std::pow((k - 1) * h, 3);
    Solver_State.Y_Phantom_0 = -a * h * h * h;
    Update_Node_EI(100.0);
    for (int k = 2; k < n; ++k) {
        const double phi = 6.0 * a * Pile_Nodes.X(k);
        const double expected = law(std::min(phi, Points * Spacing)) / phi * 1000.0;
        ASSERT_NEAR(Pile_Nodes.EI(k), expected, 1e-9 * expected) << "node " << k << " at " << phi;
    }
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI(1), Ke * 1000.0);  // no curvature at the head
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI(n), Ke * 1000.0);  // nor at the tip
}

// The segment of a curvature is the first whose upper point reaches it while its lower point lies below it: at a
// curvature repeated by two points it ends at the first of them; and a curve whose curvature falls somewhere (a
// user's curve may) is read point by point, so that an earlier segment that holds the curvature wins.
TEST_F(NodalBendingStiffnessTest, TheSegmentOfACurvatureIsTheFirstThatHoldsIt) {
    struct Case {
        const char* what;
        std::vector<double> curvatures, moments;
        double phi;     // exact in binary, as the bent pile then gives it
        double moment;  // of the curve at phi
    };
    const double phi = 0x1p-13;  // 1.22e-4 rad/in
    const Case cases[] = {
        {"repeated curvature", {1e-5, phi, phi, 1e-3}, {100.0, 500.0, 600.0, 800.0}, phi, 500.0},
        {"falling curvature",
         {1e-5, 3e-4, 1e-4, 1.1e-4, 4e-4},
         {100.0, 700.0, 300.0, 400.0, 800.0},
         phi,
         100.0 + 600.0 * (phi - 1e-5) / (3e-4 - 1e-5)},
    };
    for (const Case& c : cases) {
        Section_EI_Tables_Record& t = Section_EI_Tables;
        t.Curve_Thrust_Count(1) = 1;
        const int points = static_cast<int>(c.curvatures.size());
        t.Curve_Point_Count(1, 1) = points;
        for (int p = 1; p <= points; ++p) {
            t.Curvature_Table(p, 1, 1) = c.curvatures[static_cast<std::size_t>(p - 1)];
            t.Moment_Table(p, 1, 1) = c.moments[static_cast<std::size_t>(p - 1)];
            t.EI_Table(p, 1, 1) = c.moments[0] / c.curvatures[0];
        }
        Reset_Stiffness();
        Bend(c.phi);
        Update_Node_EI(100.0);
        EXPECT_DOUBLE_EQ(Pile_Nodes.EI(10), c.moment / c.phi * 1000.0) << c.what;
    }
}

TEST_F(NodalBendingStiffnessTest, EachSectionLooksUpItsOwnThrusts) {
    // A second section below 200 in whose curves, twice as strong as those of section 1, are for 0 and 150
    // kips: at 150 kips section 1 lies halfway between its curves and section 2 on its second curve.
    Pile_Sections.Number_Of_Sections = 2;
    Pile_Sections.Section(2).Section_Type = Section_Type_Drilled_Shaft;
    Section_End_Points_Record& p = Section_End_Points;
    p.Number_Of_Section_End_Points = 4;
    p.End_Point_Depth(2) = 200.0, p.End_Point_Depth(3) = 200.0, p.End_Point_Depth(4) = 400.0;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Node_Sections.Node_Section(k) = Pile_Nodes.X(k) <= 200.0 ? 1 : 2;
    Set_Curves(2, 2.0, 0.0, 150.0);
    EXPECT_EQ(Axial_Thrust_Index(1, 150.0), 1);
    EXPECT_EQ(Axial_Thrust_Index(2, 150.0), 2);
    const double phi = 5e-4;
    Bend(phi);
    Update_Node_EI(150.0);
    const double section_1 = (Secant_Stiffness(1, phi) + Secant_Stiffness(2, phi)) / 2.0;
    const double section_2 = 2.0 * Secant_Stiffness(2, phi);
    EXPECT_NEAR(Pile_Nodes.EI(10), section_1, 1e-9 * section_1);  // 90 in
    EXPECT_NEAR(Pile_Nodes.EI(30), section_2, 1e-9 * section_2);  // 290 in
}

TEST_F(NodalBendingStiffnessTest, MomentsStayInNodalUnits) {
    Bend(5e-4);
    Update_Node_EI(100.0);
    // The moments the update evaluated are lb-in, as the initial stiffness times the curvature gives them.
    EXPECT_NEAR(Pile_Nodes.M(10), Initial_EI * 5e-4, 1e-6 * Initial_EI * 5e-4);
    EXPECT_NEAR(Pile_Nodes.M_Copy(10), Initial_EI * 5e-4, 1e-6 * Initial_EI * 5e-4);
}

TEST_F(NodalBendingStiffnessTest, CurvatureBeyondTheHingePointMarksAPlasticHinge) {
    Section_EI_Tables.Hinge_Check(1, 1) = 1;
    Section_EI_Tables.Hinge_Point(1, 1) = 3;
    Bend(2e-3);
    Update_Node_EI(100.0);
    EXPECT_TRUE(Node_Plastic_Hinges.Any_Plastic_Hinge);
    EXPECT_TRUE(Node_Plastic_Hinges.Node_Hinge_Flag(10));
    EXPECT_FALSE(Node_Plastic_Hinges.Node_Hinge_Flag(Solver_State.Num_Nodes));
    EXPECT_NEAR(Pile_Nodes.EI(10), 800.0 / 2e-3 * 1000.0, 1e-3);
    // A pass below the hinge curvature clears the marks.
    Reset_Stiffness();
    Bend(5e-4);
    Update_Node_EI(100.0);
    EXPECT_FALSE(Node_Plastic_Hinges.Any_Plastic_Hinge);
    EXPECT_FALSE(Node_Plastic_Hinges.Node_Hinge_Flag(10));
}

TEST_F(NodalBendingStiffnessTest, ElasticSectionWithMomentCapacity) {
    Pile_Sections.Section(1).Section_Type = Section_Type_Elastic_With_Moment_Capacity;
    for (int k = 1; k <= Solver_State.Num_Nodes; ++k) Pile_Nodes.Mp_Node(k) = 6.0e6;  // lb-in
    Bend(5e-4);  // moments of 5e6 lb-in: elastic
    Update_Node_EI(100.0);
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI(10), 7.0e9);
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI_Elastic(10), 7.0e9);
    EXPECT_FALSE(Node_Plastic_Hinges.Any_Plastic_Hinge);

    Reset_Stiffness();
    Bend(8e-4);  // moments of 8e6 lb-in reach the plastic moment
    Update_Node_EI(100.0);
    EXPECT_TRUE(Node_Plastic_Hinges.Node_Hinge_Flag(10));
    EXPECT_NEAR(Pile_Nodes.EI(10), 6.0e6 / 8e-4, 1e-3);
    // The tip has no curvature: elastic stiffness, though flagged.
    EXPECT_DOUBLE_EQ(Pile_Nodes.EI(Solver_State.Num_Nodes), 7.0e9);
}

TEST_F(NodalBendingStiffnessTest, ElasticSectionsAndEmptyThrustListsAreLeftAlone) {
    Bend(5e-4);
    Pile_Sections.Section(1).Section_Type = Section_Type_Elastic;
    Update_Node_EI(100.0);
    EXPECT_EQ(Pile_Nodes.EI(10), Initial_EI);
    Pile_Sections.Section(1).Section_Type = Section_Type_Drilled_Shaft;
    Section_EI_Tables.Curve_Thrust_Count(1) = 0;
    Solver_State.Q = 150000.0;
    Update_Node_EI_At_Axial_Load();
    EXPECT_EQ(Pile_Nodes.EI(10), Initial_EI);
}

TEST_F(NodalBendingStiffnessTest, UpdateAtTheAxialLoadOfTheSolver) {
    Bend(5e-4);
    Solver_State.Q = 150000.0;  // lb: 150 kips
    Update_Node_EI_At_Axial_Load();
    const double expected = (Secant_Stiffness(1, 5e-4) + Secant_Stiffness(2, 5e-4)) / 2.0;
    EXPECT_NEAR(Pile_Nodes.EI(10), expected, 1e-9 * expected);
}

}  // namespace
