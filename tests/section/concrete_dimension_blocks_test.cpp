// The dimension blocks of reinforced concrete sections and their bar reports: a shaft's cage laid on the
// circle inside its casing, bars placed by hand with an offset cage, the lines an aggregate size of zero
// leaves out, the spacing of an SI section in millimetres, and a cage that does not fit its shaft.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "section/capacity_summary.h"
#include "section/concrete_section_fixture.h"
#include "state/active_section.h"
#include "state/m_ei_curvature_tables.h"

namespace {

using test_support::Contains;

class ConcreteDimensionBlock : public section_test::Concrete_Section_Test {};

// A cased shaft's cage lies on the circle of the concrete inside the casing: 36 in less two 0.5 in walls,
// less the bar diameter, less twice the 3 in cover, is a circle of 2 x 13.936 in.
TEST_F(ConcreteDimensionBlock, CasedShaftCageLiesInsideTheCasing) {
    Make_Shaft(36.0, 10, 1.128, 1.0, 3.0);
    Add_Casing(0.5);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    for (int i = 1; i <= 10; ++i)
        EXPECT_NEAR(std::hypot(Active_Section.Active_Bar_X(i), Active_Section.Active_Bar_Y(i)), 13.936, 1e-9) << i;
    EXPECT_TRUE(Contains(report, "Concrete Cover Thickness Inside Casing                 =     3.000000 in      \n"));
    // Neighbouring bars 36 degrees apart: 2 R sin 18 degrees less a bar diameter.
    const double spacing = 2.0 * 13.936 * std::sin(3.141592653589793 / 10.0) - 1.128;
    EXPECT_NEAR(spacing, 7.4849, 1e-4);
    EXPECT_TRUE(Contains(report, "Edge-to-Edge Bar Spacing                               =     7.484922 in"));
}

// Bars placed one by one with an offset cage: the block has no cover, spacing or ratio lines, the offset line
// shows the offset, and the positions stay as given (the input already placed them); the bar report says so.
TEST_F(ConcreteDimensionBlock, BarsPlacedByHandWithAnOffsetCage) {
    Make_Shaft(36.0, 0, 1.0, 0.79, 3.0);
    Pile_Section& s = Section();
    s.Rebar_Circular_Layout = false;
    s.Cage_Offset = 2.0;
    Add_Bar(-5.0, 12.0, 1.0, 0.79);
    Add_Bar(5.0, 12.0, 1.0, 0.79);
    Add_Bar(0.0, -10.0, 1.41, 1.56);
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    EXPECT_FALSE(Contains(report, "Concrete Cover Thickness")) << report;
    EXPECT_FALSE(Contains(report, "Edge-to-Edge Bar Spacing"));
    EXPECT_FALSE(Contains(report, "Ratio of Bar Spacing to Aggregate Size"));
    EXPECT_TRUE(Contains(report, "Offset of Center of Rebar Cage from Center of Pile     =     2.000000 in      \n"));
    EXPECT_TRUE(Contains(report, "Total Area of Reinforcing Steel                        =     3.140000 sq. in. \n"));
    EXPECT_TRUE(Contains(report, "      3            1.410000       1.560000        0.00000     -10.000000\n"));
    EXPECT_TRUE(Contains(report, "NOTE: The positions of the above rebars were input by the user and offset was "
                                 "applied\n"));
    // The clear spacing of bars 1 and 2 is 10 - 1 = 9 in, of 9 / 0.75 = 12 aggregate sizes.
    EXPECT_TRUE(Contains(report, "Minimum spacing between any two bars not equal to zero =  9.000 inches\n"
                                 "between bars 1 and 2.\n\n"
                                 "Ratio of bar spacing to maximum aggregate size = 12.00\n"));
}

// Without an aggregate size neither the block nor the bar report gives the ratio of spacing to aggregate.
TEST_F(ConcreteDimensionBlock, NoAggregateSizeNoRatio) {
    Make_Shaft(36.0, 12, 1.128, 1.0, 3.0);
    Section().Max_Aggregate_Size = 0.0;
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    EXPECT_TRUE(Contains(report, "Maximum Concrete Aggregate Size                        =       0.0000 in"));
    EXPECT_FALSE(Contains(report, "Ratio of Bar Spacing to Aggregate Size"));
    EXPECT_FALSE(Contains(report, "Ratio of bar spacing to maximum aggregate size"));
    EXPECT_TRUE(Contains(report, "Minimum spacing between any two bars not equal to zero =  6.345 inches\n"));
}

// In SI runs the bar report gives the spacing in millimetres; the ratio uses the spacing in metres.
TEST_F(ConcreteDimensionBlock, SpacingOfAnSISectionInMillimetres) {
    Program_Options.IUNITS = Units_Code_SI;
    Make_Shaft(0.9144, 12, 0.02865, 645.16e-6, 0.0762);
    Pile_Section& s = Section();
    s.Concrete_Strength = 27579.0;
    s.Max_Aggregate_Size = 0.01905;
    s.Rebar_Yield_Stress = 413685.0;
    s.Rebar_Modulus = 199948000.0;
    Set_Thrusts({0.0});
    Analyse();
    ASSERT_EQ(Run_Control.Error_Number, 0) << report;
    EXPECT_TRUE(Contains(report, "Minimum spacing between any two bars not equal to zero = 161.15 millimeters\n"));
    EXPECT_TRUE(Contains(report, "Ratio of bar spacing to maximum aggregate size = 8.46\n"));
    EXPECT_TRUE(Contains(report, "    Number         meters         sq. m.         meters         meters  \n"));
}

// A cage that does not fit its shaft ends the section with the layout's runtime error: no curve is computed.
TEST_F(ConcreteDimensionBlock, CageThatDoesNotFitEndsTheSection) {
    Make_Shaft(36.0, 12, 1.128, 1.0, 18.0);  // the cover leaves no circle for the bars
    Set_Thrusts({0.0});
    Analyse();
    EXPECT_EQ(Run_Control.Error_Number, 244) << report;
    EXPECT_FALSE(Contains(report, "Axial Thrust Force =")) << report;
    EXPECT_FALSE(Contains(report, "Dimensions and Properties"));
}

// The bending stiffness at a moment: along the segment around it, extended along the first segment below the
// first point, the last point's from the second-to-last point on; a level segment gives its first point's.
TEST(ConcreteCapacitySummary, StiffnessAtAFactoredMoment) {
    M_EI_Curvature_Tables_Record& t = M_EI_Curvature_Tables;
    const double moments[] = {100.0, 200.0, 200.0, 300.0, 400.0};
    const double stiffness[] = {1000.0, 800.0, 600.0, 500.0, 400.0};
    for (int k = 1; k <= 5; ++k) {
        t.MC_Moment(k, 2) = moments[k - 1];
        t.MC_EI(k, 2) = stiffness[k - 1];
    }
    struct Case {
        double moment;
        int points;
        double expected;
    };
    for (const Case& c : {Case{150.0, 5, 900.0}, Case{50.0, 5, 1100.0}, Case{250.0, 5, 550.0},
                          Case{310.0, 5, 400.0}, Case{1000.0, 5, 400.0}, Case{250.0, 2, 800.0},
                          Case{200.0, 5, 800.0}, Case{220.0, 3, 600.0}})
        EXPECT_DOUBLE_EQ(Interpolate_EI_At_Moment(2, c.moment, c.points), c.expected)
            << c.moment << " over " << c.points << " points";
    // Two first points of one moment (a curve held level) have no slope to extend.
    t.MC_Moment(1, 3) = t.MC_Moment(2, 3) = 100.0;
    t.MC_Moment(3, 3) = 300.0;
    t.MC_EI(1, 3) = 1000.0;
    t.MC_EI(2, 3) = 900.0;
    t.MC_EI(3, 3) = 500.0;
    EXPECT_DOUBLE_EQ(Interpolate_EI_At_Moment(3, 80.0, 3), 1000.0);
}

}  // namespace
