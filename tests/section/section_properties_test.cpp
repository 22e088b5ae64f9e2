#include "section/section_properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "input/record_reset.h"
#include "section/section_kinds.h"
#include "section/steel_section_fixture.h"
#include "state/active_section.h"
#include "state/ei_unit_label.h"
#include "state/hinge_curves_present.h"
#include "state/lrfd_axial_thrust_list.h"
#include "state/section_model_kind.h"
#include "state/section_shape_kind.h"
#include "state/section_thrusts.h"
#include "state/section_unit_code.h"
#include "state/section_unit_labels.h"
#include "state/slice_model.h"
#include "state/steel_start_data.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace {

using test_support::Contains;

// The records the section driver reads, set for a one-section pile of US customary units, thrust 0.
class SectionDriver : public section_test::One_Section_Test {
protected:
    void SetUp() override {
        One_Section_Test::SetUp();
        Set_Thrusts({0.0});
    }
};

TEST(SectionKinds, ModelAndShapeKindByTypeAndVariant) {
    struct Case {
        int32_t type;
        bool confined;
        double chamfer;
        bool core_pipe;
        int32_t core_kind;
        int32_t aisc_family;
        int32_t model_kind, shape_kind;
    };
    const Case cases[] = {
        {0, false, 0, false, 0, 0, Model_Kind_Square_Pile, 1},
        {0, true, 0, false, 0, 0, Model_Kind_Rectangular_Confined, 1},
        {1, false, 0, false, 0, 0, Model_Kind_Drilled_Shaft, 2},
        {1, true, 0, false, 0, 0, Model_Kind_Drilled_Shaft_Confined, 2},
        {2, false, 0, false, 0, 0, Model_Kind_Shaft_With_Casing, 3},
        {3, false, 0, true, 0, 0, Model_Kind_Shaft_With_Casing_And_Core, 4},
        {3, false, 0, true, 4, 12, Model_Kind_Shaft_With_Casing_And_Core, 4},  // an AISC pipe core
        {3, false, 0, false, 1, 0, Model_Kind_Casing_And_H_Strong_Core, 4},
        {3, false, 0, false, 3, 0, Model_Kind_Casing_And_H_Strong_Core, 4},
        {3, false, 0, false, 2, 0, Model_Kind_Casing_And_H_Weak_Core, 4},
        {3, false, 0, false, 4, 0, Model_Kind_Casing_And_H_Weak_Core, 4},
        {4, false, 0, false, 0, 0, Model_Kind_Steel_Pipe, 5},
        {5, false, 0, false, 0, 0, Model_Kind_Drilled_Shaft, 6},
        {6, false, 0, false, 0, 0, Model_Kind_Shaft_With_Pipe_Insert, 7},
        {7, false, 0, false, 0, 0, Model_Kind_Square_Pile, 8},
        {7, false, 0.75, false, 0, 0, Model_Kind_Noncircular_Pile, 8},
        {8, false, 0, false, 0, 0, Model_Kind_Square_Pile_With_Core, 9},
        {8, false, 0.75, false, 0, 0, Model_Kind_Composite_Pile, 9},
        {9, false, 0, false, 0, 0, Model_Kind_Noncircular_Pile, 8},
        {10, false, 0, false, 0, 0, Model_Kind_Composite_Pile, 9},
        {11, false, 0, false, 0, 0, 0, 11},
        {12, false, 0, false, 0, 0, 0, 12},
        {13, false, 0, false, 0, 0, 0, 13},
        {14, false, 0, false, 0, 0, 0, 14},
        {15, false, 0, false, 0, 0, Model_Kind_Steel_H_Strong, 15},
        {16, false, 0, false, 0, 0, Model_Kind_Steel_H_Weak, 16},
        {17, false, 0, false, 0, 5, Model_Kind_Steel_H_Strong, 15},
        {17, false, 0, false, 0, 12, Model_Kind_Steel_Pipe, 5},
        {18, false, 0, false, 0, 5, Model_Kind_Steel_H_Weak, 16},
        {18, false, 0, false, 0, 12, Model_Kind_Steel_Pipe, 5},
    };
    for (const Case& c : cases) {
        Pile_Section s;
        s.Section_Type = c.type;
        s.Confined = c.confined;
        s.Corner_Chamfer = c.chamfer;
        s.Core_Flag = c.core_pipe;
        s.Core_Kind = c.core_kind;
        s.AISC_Family_Code = c.aisc_family;
        EXPECT_EQ(Model_Kind_Of(s), c.model_kind) << "type " << c.type << " chamfer " << c.chamfer;
        EXPECT_EQ(Shape_Kind_Of(s), c.shape_kind) << "type " << c.type;
    }
}

TEST_F(SectionDriver, SteelStartDataOfPipesAndHShapes) {
    struct Case {
        int32_t type;
        int32_t family;
        double area, fibre_distance;
    };
    // Pipe 24 x 0.5: pi/4 (24^2 - 23^2) = 36.914; H 13.61 deep, 14.585 wide, 0.505 thick:
    // 2 (14.585)(0.505) + (13.61 - 1.01)(0.505) = 14.73085 + 6.363 = 21.09385.
    const Case cases[] = {
        {4, 0, 36.9137, 12.0},   {17, 12, 36.9137, 12.0}, {15, 0, 21.09385, 7.2925},
        {17, 5, 21.09385, 7.2925}, {16, 0, 21.09385, 6.805},  {18, 5, 21.09385, 6.805},
    };
    for (const Case& c : cases) {
        Pile_Section s;
        s.Section_Type = c.type;
        s.AISC_Family_Code = c.family;
        s.Section_Diameter = 24.0;
        s.Wall_Thickness = 0.5;
        s.Section_Width = 14.585;
        s.Section_Depth = 13.61;
        s.Flange_Thickness = 0.505;
        s.Web_Thickness = 0.505;
        s.Steel_Modulus = 29.0e6;
        s.Steel_Yield_Stress = 50000.0;
        Steel_Start_Data = {};
        Set_Steel_Start_Data(s);
        EXPECT_NEAR(Steel_Start_Data.Steel_Area, c.area, 5e-5) << c.type;
        EXPECT_DOUBLE_EQ(Steel_Start_Data.Fibre_Distance, c.fibre_distance) << c.type;
        EXPECT_EQ(Steel_Start_Data.Modulus, 29.0e6) << c.type;
        EXPECT_EQ(Steel_Start_Data.Yield_Stress, 50000.0) << c.type;
    }
    Pile_Section elastic;
    elastic.Section_Type = Section_Type_Elastic;
    Set_Steel_Start_Data(elastic);
    EXPECT_EQ(Steel_Start_Data.Yield_Stress, 50000.0) << "other types leave it";
}

// A type-11 section of E = 29e6 psi and I = 2549.35 in^4 (EI = 7.3931e10 lb-in2).
void Make_Elastic_Section(Pile_Section& s, int32_t type, int32_t shape) {
    s.Section_Type = type;
    s.Elastic_Shape_Code = shape;
    s.Elastic_Modulus = 29.0e6;
    s.Inertia_Top = 2549.35;
    s.Inertia_Bottom = 2549.35;
    s.Width_Top = 24.0;
    s.Width_Bottom = 24.0;
    s.Second_Dimension_Top = 0.5;
    s.Second_Dimension_Bottom = 0.5;
    s.Plastic_Moment_Top = 9.942e6;
    s.Plastic_Moment_Bottom = 9.942e6;
    s.Section_Length = 360.0;
    s.Section_Bottom_Depth = 360.0;
}

TEST_F(SectionDriver, UnitWordsOfTheSectionReports) {
    struct Case {
        int32_t units;
        std::vector<std::string> words;  // length, stress, force, curvature, area, inertia, EI
        std::string force, stress, moment;
    };
    const Case cases[] = {
        {Units_Code_USCS,
         {"in      ", "ksi     ", "kips    ", "rad/in  ", "sq. in. ", "in^4    ", "kip-in^2"},
         "lbs", "psi ", "in-kip  "},
        {Units_Code_SI, {"m       ", "kPa     ", "kN      ", "rad/m   ", "sq. m   ", "m^4     ", "kN-m^2  "},
         "kN ", "kPa ", "kN-m    "},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.IUNITS = c.units;
        Make_Elastic_Section(Section(), Section_Type_Elastic, Elastic_Shape_H_Strong_Axis);
        test_support::Captured_Output output;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Control.Error_Number, 0);
        EXPECT_EQ(Section_Unit_Code, c.units);
        const Section_Unit_Labels_Record& l = Section_Unit_Labels;
        const std::vector<std::string> words = {l.Length_Label, l.Stress_Label, l.Force_Label, l.Curvature_Label,
                                                l.Area_Label,   l.Inertia_Label, EI_Unit_Label};
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(Report_Unit_Labels.Force_Unit, c.force);
        EXPECT_EQ(Report_Unit_Labels.Stress_Unit, c.stress);
        EXPECT_EQ(Report_Unit_Labels.Moment_Unit_Wide, c.moment);
    }
}

TEST_F(SectionDriver, TypesWithoutAModelKindKeepThePreviousOneAndPreparationIsCommon) {
    Section_Model_Kind = Model_Kind_Steel_H_Weak;
    Active_Section.Active_Station_Count = 5;
    Active_Section.Concrete_Law = Concrete_Law_None;
    Active_Section.Active_Depth(1) = 33.0;
    Make_Elastic_Section(Section(), Section_Type_Elastic, Elastic_Shape_H_Strong_Axis);
    Section().Concrete_Strength = 4000.0;
    Section().Cage_Offset = 2e-6;
    Section().Nominal_Axial_Compression = 99.0;
    Slice_Model.Number_Of_Slices = 7;
    test_support::Captured_Output output;
    Compute_Section_Properties();
    EXPECT_EQ(Slice_Model.Number_Of_Slices, 100);
    EXPECT_EQ(Section_Model_Kind, Model_Kind_Steel_H_Weak);
    EXPECT_EQ(Section_Shape_Kind, Shape_Kind_Elastic);
    EXPECT_EQ(Active_Section.Active_Station_Count, 1);
    EXPECT_EQ(Active_Section.Concrete_Law, Concrete_Law_Concrete);
    EXPECT_EQ(Active_Section.Active_Concrete_Strength, 4000.0);
    EXPECT_TRUE(Active_Section.Cage_Offset_Present);
    EXPECT_EQ(Active_Section.Active_Depth(1), 33.0) << "the dimensions are the section before's";
    EXPECT_EQ(Section().Nominal_Axial_Compression, 0.0);
    EXPECT_FALSE(Active_Section.Elastoplastic_Requested);
    EXPECT_TRUE(Active_Section.Softening_Adjusted);
}

TEST_F(SectionDriver, MicropilesAreRefusedWithTheNotAvailableError) {
    Section().Section_Type = Section_Type_Micropile;
    test_support::Captured_Output output;
    Compute_Section_Properties();
    EXPECT_EQ(Run_Control.Error_Number, Internal_Error_Number);
    EXPECT_TRUE(Contains(output.Report(),
                         "Problem:  Section analysis of micropile sections (type 14) is not available"));
}

TEST_F(SectionDriver, ThrustsComeFromTheLRFDListInLRFDRuns) {
    Set_Thrusts({10.0, 20.0});
    LRFD_Axial_Thrust_List.Num_LRFD_Thrusts = 3;
    for (int i = 1; i <= 3; ++i) LRFD_Axial_Thrust_List.LRFD_Thrust(i) = 100.0 * i;
    for (bool lrfd : {false, true}) {
        Program_Options.UseLRFD = lrfd;
        Run_Control.Error_Number = 0;
        Make_Elastic_Section(Section(), Section_Type_Elastic, Elastic_Shape_H_Strong_Axis);
        test_support::Captured_Output output;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Control.Error_Number, 0);
        const int n = lrfd ? 3 : 2;
        EXPECT_EQ(Section_Thrusts.Num_Section_Thrusts, n);
        EXPECT_EQ(Section_EI_Tables.Curve_Thrust_Count(1), n);
        EXPECT_EQ(Section_EI_Tables.Curve_Thrust(2, 1), lrfd ? 200.0 : 20.0);
        // "Line 3e" counts the run's thrust list, the curves follow the LRFD list.
        const std::vector<std::string> plot = output.Plot_Lines();
        EXPECT_EQ(plot[0].substr(0, 5), "    2");
        EXPECT_EQ(test_support::Count_Occurrences(output.Plot(), "Line 4e"), n);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Elastic sections

TEST_F(SectionDriver, ElasticSectionIsAStraightLineOfStiffnessEI) {
    Make_Elastic_Section(Section(), Section_Type_Elastic, Elastic_Shape_H_Strong_Axis);
    Set_Thrusts({0.0, 50.0});
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    const double EI = 29.0e6 * 2549.35 / 1000.0;  // kip-in2
    for (int thrust : {1, 2}) {
        EXPECT_EQ(t.Curve_Point_Count(thrust, 1), 150);
        for (int p : {1, 75, 150}) {
            EXPECT_EQ(t.Curvature_Table(p, thrust, 1), 10.0 * p);
            EXPECT_DOUBLE_EQ(t.EI_Table(p, thrust, 1), EI);
            EXPECT_DOUBLE_EQ(t.Moment_Table(p, thrust, 1), 10.0 * p * EI);
        }
        EXPECT_DOUBLE_EQ(t.Nominal_Moment_Capacity(thrust, 1), 1500.0 * EI * 1000.0) << "held in lb-in";
    }
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 1u + 2u * 151u) << "no bottom tables for an H shape";
    const std::string pad(119 - 5, ' ');
    EXPECT_EQ(plot[0], "    2" + pad + "Line 3e : Number of axial thrusts for elastic section");
    EXPECT_EQ(plot[152],
              "  150" + std::string(10, ' ') + "  5.0000000E+01  1.1089673E+11" + std::string(119 - 45, ' ') +
                  "Line 4e : Num. Elas. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. (in-kips) for "
                  "linear EI pile at top of section");
    EXPECT_EQ(plot[153], "  7.3931150E+08  7.3931150E+07  1.0000000E+01" + std::string(119 - 45, ' ') +
                             "Line 5e : Elastic Moment (in-kips), EI (kip-in^2), Curvature (rad/in) for Sect#=1, "
                             "AxLd#=2, CurvPnt#=1");
    EXPECT_TRUE(Contains(output.Report(),
                         "Moment-curvature properties were derived from elastic section properties\n\n\n"));
}

TEST_F(SectionDriver, TaperedElasticShapesGetBottomTables) {
    for (bool si : {false, true}) {
        SetUp();
        Program_Options.IUNITS = si ? Units_Code_SI : Units_Code_USCS;
        Make_Elastic_Section(Section(), Section_Type_Elastic, Elastic_Shape_Circular_Pipe);
        Section().Inertia_Bottom = 1000.0;
        test_support::Captured_Output output;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Control.Error_Number, 0);
        const double unit = si ? 1.0 : 1000.0;
        EXPECT_DOUBLE_EQ(Section_EI_Tables.EI_Table_Bottom(1, 1, 1), 29.0e6 * 1000.0 / unit);
        EXPECT_EQ(Section_EI_Tables.Curve_Point_Count_Bottom(1, 1), 150);
        EXPECT_DOUBLE_EQ(Section_EI_Tables.Nominal_Moment_Capacity_Bottom(1, 1), 1500.0 * 29.0e6 * 1000.0);
        const std::string plot = output.Plot();
        EXPECT_EQ(test_support::Count_Occurrences(plot, si ? "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust "
                                                             "Load (kN) , Nom. Moment Cap. (kN-m) for linear EI "
                                                             "pile at bottom of section"
                                                           : "Line 4eb : Num. Elas. M-EI-Crv Points, Axial Thrust "
                                                             "Load (kips), Nom. Moment Cap. (in-kips) for linear EI "
                                                             "pile at bottom of section"),
                  1);
        // SI runs label the bottom rows as the top rows.
        EXPECT_EQ(test_support::Count_Occurrences(plot, si ? "Line 5e : Elastic Moment (kN-m)" : "Line 5eb : "),
                  si ? 300 : 150);
    }
}

TEST_F(SectionDriver, ElasticPlasticCurveBendsAtThePlasticMoment) {
    Make_Elastic_Section(Section(), Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_H_Strong_Axis);
    Section().Section_Length = 0.0;  // no node of this section is used
    Node_Sections.Section_First_Node(1) = 1;
    Node_Sections.Section_Last_Node(1) = 0;
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    // EI = 7.3931e7 kip-in2, Mp = 9942 in-kip: the step is Mp / (100 EI).
    const double step = 9942.0 / (29.0e6 * 2549.35 / 1000.0) / 100.0;
    EXPECT_NEAR(step, 1.3448e-6, 5e-11);
    EXPECT_NEAR(t.Curvature_Table(100, 1, 1), 1.3448e-4, 5e-9);
    EXPECT_NEAR(t.Moment_Table(100, 1, 1), 9942.0, 1e-9);
    EXPECT_NEAR(t.Curvature_Table(150, 1, 1), 1.4792e-3, 5e-8);
    EXPECT_NEAR(t.Curvature_Table(150, 1, 1), 1100.0 * step, 1e-15);
    EXPECT_NEAR(t.Moment_Table(150, 1, 1), 9942.01, 0.0005);
    EXPECT_NEAR(t.EI_Table(150, 1, 1), 6.721e6, 500.0);
    for (int p = 2; p <= 150; ++p) EXPECT_GT(t.Moment_Table(p, 1, 1), t.Moment_Table(p - 1, 1, 1)) << p;
    EXPECT_NEAR(t.Nominal_Moment_Capacity(1, 1), 9942.01e3, 0.5);
    const std::string plot = output.Plot();
    EXPECT_TRUE(Contains(plot, "Line 3f : Number of axial thrusts for elastic-plastic section"));
    EXPECT_TRUE(Contains(plot, "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                               "(in-kip) at top of section"));
    EXPECT_TRUE(Contains(plot, "Line 5f : Elas-Plas Moment (in-kip), EI (kip-in^2), Curvature (rad/in) for "
                               "Sect#=1, AxLd#=1, Pnt#=150\n"));
    EXPECT_TRUE(Contains(output.Report(),
                         "Moment-curvature properties were derived from elastic-plastic section properties\n\n\n"));
    const std::string messages = output.Messages();
    EXPECT_TRUE(Contains(messages, "Start of computing elastic-plastic stiffness and moment capacity of Section 1\n"));
    EXPECT_TRUE(Contains(messages, "Completed computing elastic-plastic stiffness of Section 1\n"));
}

TEST_F(SectionDriver, TaperedElasticPlasticRecordsInSIUnits) {
    // A concrete rectangle 0.3 m wide, 0.6 m deep at the top and 0.9 m at the bottom, E = 2.5e7 kPa:
    // EI = 135000 and 455625 kN-m2, Mp = 500 and 900 kN-m.
    Program_Options.IUNITS = Units_Code_SI;
    Pile_Section& s = Section();
    s.Section_Type = Section_Type_Elastic_With_Moment_Capacity;
    s.Elastic_Shape_Code = Elastic_Shape_Rectangular;
    s.Elastic_Modulus = 2.5e7;
    s.Inertia_Top = 0.0054;
    s.Inertia_Bottom = 0.018225;
    s.Plastic_Moment_Top = 500.0;
    s.Plastic_Moment_Bottom = 900.0;
    Node_Sections.Section_First_Node(1) = 1;
    Node_Sections.Section_Last_Node(1) = 0;
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 1u + 2u * 151u);
    const std::string values_pad(119 - 45, ' ');
    EXPECT_EQ(plot[1], "  150" + std::string(10, ' ') + "  0.0000000E+00  5.0000050E+02" + values_pad +
                           "Line 4f : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at top of "
                           "section");
    EXPECT_EQ(plot[152], "  150" + std::string(10, ' ') + "  0.0000000E+00  9.0000090E+02" + values_pad +
                             "Line 4fb : Num. Elas-Plas Points, Axial Thrust Load (kN), Nom. Moment Cap. (kN-m) at "
                             "bottom of section");
    EXPECT_EQ(plot[153], "  9.0000000E+00  4.5562500E+05  1.9753086E-05" + values_pad +
                             "Line 5fb: Elas-Plas Moment (kN-m), EI (kN-m^2), Curvature (rad/m) for Sect#=1, AxLd#=1, "
                             "Pnt#=1");
    EXPECT_DOUBLE_EQ(Section_EI_Tables.Nominal_Moment_Capacity_Bottom(1, 1), 900.0009) << "kN-m, no factor";
}

TEST_F(SectionDriver, ElasticPlasticNodesTakeTheirCapacitiesAlongTheSection) {
    // Section 2 from 120 to 240 in, nodes every 30 in: nodes 5 (at the top, the section above's) to 9.
    Pile_Sections.Number_Of_Sections = 2;
    Run_Control.Current_Section_Number = 2;
    for (int n = 1; n <= 9; ++n) Pile_Nodes.X(n) = 30.0 * (n - 1);
    Node_Sections.Section_First_Node(2) = 5;
    Node_Sections.Section_Last_Node(2) = 9;
    struct Case {
        int32_t shape;
        double width_bottom, depth_bottom, mp_bottom;
        bool tapered;
    };
    const Case cases[] = {
        {Elastic_Shape_Rectangular, 24.0, 36.0, 2.0e6, false},    // constant: the top capacity everywhere
        {Elastic_Shape_Rectangular, 24.0, 48.0, 2.0e6, true},     // deepening: Mp grows with b h^2
        {Elastic_Shape_AISC_Strong_Axis, 24.0, 36.0, 2.0e6, false},  // tabulated: Mp interpolated
        {Elastic_Shape_H_Weak_Axis, 24.0, 36.0, 2.0e6, false},
    };
    for (const Case& c : cases) {
        Pile_Section& s = Section(2);
        s = Pile_Section{};
        s.Section_Type = Section_Type_Elastic_With_Moment_Capacity;
        s.Elastic_Shape_Code = c.shape;
        s.Elastic_Modulus = 3.6e6;
        s.Width_Top = 24.0;
        s.Width_Bottom = c.width_bottom;
        s.Second_Dimension_Top = 36.0;
        s.Second_Dimension_Bottom = c.depth_bottom;
        s.Inertia_Top = 24.0 * 36.0 * 36.0 * 36.0 / 12.0;
        s.Inertia_Bottom = 24.0 * std::pow(c.depth_bottom, 3) / 12.0;
        s.Plastic_Moment_Top = 1.0e6;
        s.Plastic_Moment_Bottom = c.mp_bottom;
        s.Shear_Capacity_Top = 100.0;
        s.Shear_Capacity_Bottom = 300.0;
        s.Is_Tapered = c.tapered;
        s.Section_Length = 120.0;
        s.Section_Top_Depth = 120.0;
        s.Section_Bottom_Depth = 240.0;
        Pile_Nodes.Mp_Node(5) = -1.0;
        Run_Control.Error_Number = 0;
        test_support::Captured_Output output;
        Compute_Section_Properties();
        ASSERT_EQ(Run_Control.Error_Number, 0) << c.shape;
        EXPECT_EQ(Pile_Nodes.Mp_Node(5), -1.0) << "a node at the section's top belongs to the section above";
        for (int n = 6; n <= 9; ++n) {
            const double x = Pile_Nodes.X(n), f = (x - 120.0) / 120.0;
            double expected = 1.0e6;
            if (c.shape == Elastic_Shape_AISC_Strong_Axis) expected = 1.0e6 + f * (c.mp_bottom - 1.0e6);
            if (c.shape == Elastic_Shape_Rectangular && c.tapered) {
                const double h = 36.0 + f * (c.depth_bottom - 36.0);
                expected = 1.0e6 * (h / 36.0) * (h / 36.0);  // the same fibre stress on b h^2 / 6
            }
            EXPECT_NEAR(Pile_Nodes.Mp_Node(n), expected, 1e-6 * expected) << c.shape << " node " << n;
            EXPECT_DOUBLE_EQ(Pile_Nodes.Vn_Node(n), c.tapered ? 100.0 + 200.0 * f : 100.0) << c.shape;
        }
        EXPECT_TRUE(Contains(output.Messages(), "Node   9   Mom. Cap. = ")) << c.shape;
    }
}

TEST_F(SectionDriver, ElasticPlasticSectionInABendingOnlyRunTouchesNoNode) {
    Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
    Make_Elastic_Section(Section(), Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_H_Strong_Axis);
    Node_Sections.Section_First_Node(1) = 1;
    Node_Sections.Section_Last_Node(1) = 41;  // of an earlier call
    Pile_Nodes.Mp_Node(1) = 5.0;
    test_support::Captured_Output output;
    Compute_Section_Properties();
    EXPECT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(Pile_Nodes.Mp_Node(1), 5.0);
    EXPECT_FALSE(Contains(output.Messages(), "Node "));
}

TEST_F(SectionDriver, ElasticPlasticSectionWithoutCapacityIsAnInputError) {
    for (double mp : {0.0, -1.0}) {
        SetUp();
        Make_Elastic_Section(Section(), Section_Type_Elastic_With_Moment_Capacity, Elastic_Shape_Rectangular);
        Section().Plastic_Moment_Bottom = mp;
        test_support::Captured_Output output;
        Compute_Section_Properties();
        EXPECT_EQ(Run_Control.Error_Number, 137) << mp;
        EXPECT_TRUE(Contains(output.Report(), "**** Input Data Error No. 37 ****")) << mp;
        EXPECT_EQ(output.Plot(), "") << mp;
    }
}

// ---------------------------------------------------------------------------------------------------------
// User moment curves

// A curve of the given (moment, stiffness) points at a thrust, in input units (lb-in and lb-in2 or kN).
void Add_Curve(Pile_Section& s, double thrust, const std::vector<std::pair<double, double>>& points) {
    const int i = ++s.User_Curve_Count;
    s.User_Thrusts(i) = thrust;
    s.User_Curve_Points(i) = static_cast<int32_t>(points.size());
    int j = 0;
    for (const auto& [moment, stiffness] : points) {
        ++j;
        s.User_Moment(j, i) = moment;
        s.User_EI(j, i) = stiffness;
        s.User_Curvature(j, i) = moment / stiffness;
    }
}

TEST_F(SectionDriver, UserCurveIsResampledEquallyInMomentAndStiffness) {
    Pile_Section& s = Section();
    s.Section_Type = Section_Type_User_Curves;
    s.User_Curves_As_EI = true;
    // Five points from 1000 kip-in; a leading zero point makes five intervals of 29 steps: 146 points.
    Add_Curve(s, 100000.0, {{1.0e6, 8.0e10}, {2.0e6, 7.0e10}, {3.0e6, 6.0e10}, {4.0e6, 5.0e10}, {5.0e6, 4.0e10}});
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    EXPECT_EQ(t.Curve_Point_Count(1, 1), 146);
    EXPECT_EQ(t.Moment_Table(1, 1, 1), 0.0);
    EXPECT_EQ(t.Curvature_Table(1, 1, 1), 0.0);
    EXPECT_EQ(t.EI_Table(1, 1, 1), 8.0e7) << "the first stiffness, in kip-in2";
    EXPECT_DOUBLE_EQ(t.Moment_Table(30, 1, 1), 1000.0) << "point 30 is the first input point";
    EXPECT_DOUBLE_EQ(t.Moment_Table(146, 1, 1), 5000.0);
    EXPECT_DOUBLE_EQ(t.EI_Table(146, 1, 1), 4.0e7);
    // Halfway between input points 2 and 3 neither moment nor stiffness is a point of the curve: both are
    // interpolated linearly and the curvature is their ratio.
    const int p = 30 + 29 + 14;
    EXPECT_DOUBLE_EQ(t.Moment_Table(p, 1, 1), 2000.0 + 1000.0 * 14.0 / 29.0);
    EXPECT_DOUBLE_EQ(t.EI_Table(p, 1, 1), 7.0e7 - 1.0e7 * 14.0 / 29.0);
    for (int q = 1; q <= 146; q += 15)
        EXPECT_DOUBLE_EQ(t.Curvature_Table(q, 1, 1), t.Moment_Table(q, 1, 1) / t.EI_Table(q, 1, 1)) << q;
    EXPECT_DOUBLE_EQ(t.Nominal_Moment_Capacity(1, 1), 5.0e6);
    EXPECT_EQ(t.Hinge_Check(1, 1), 0);
    EXPECT_EQ(t.Curve_Thrust(1, 1), 100.0);
    EXPECT_EQ(t.Curve_Thrust_Count(1), 1);
    EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 1) << "the run's thrust list stays";
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(1), 0.0);

    const std::vector<std::string> plot = output.Plot_Lines();
    ASSERT_EQ(plot.size(), 1u + 1u + 146u);
    EXPECT_EQ(plot[0], "    1" + std::string(114, ' ') + "Line 3b : Number of axial thrusts for input M-EI section");
    EXPECT_EQ(plot[1], "  146" + std::string(10, ' ') + "  1.0000000E+02  5.0000000E+03" + std::string(74, ' ') +
                           "Line 4b : Input M-EI Num. M-EI-Crv Points, Axial Thrust Load (kips), Nom. Moment Cap. "
                           "(in-kips), Section 1");
    EXPECT_EQ(plot[2], "  0.0000000E+00  8.0000000E+07  0.0000000E+00" + std::string(74, ' ') +
                           "Line 5b : Input M-EI Moment(in-lbs), EI (lb-in2), Curvature (rad/in) for Sect#=1, "
                           "AxLd#=1, CurvPnt#=1");
    EXPECT_TRUE(Contains(output.Report(),
                         "Moment-Curvature properties for Section 1 were determined from input nonlinear \n"
                         "M-EI properties. Bending stiffness values for computations will be determined by \n"
                         "interpolation along and in between curves using curvature and axial thrust values. \n\n"));
}

TEST_F(SectionDriver, UserCurveOfManyPointsKeepsItsPoints) {
    Program_Options.IUNITS = Units_Code_SI;
    Pile_Section& s = Section();
    s.Section_Type = Section_Type_User_Curves;
    s.User_Curves_As_EI = true;
    std::vector<std::pair<double, double>> points;
    for (int j = 1; j <= 100; ++j) points.emplace_back(10.0 * j, 5.0e4 - 100.0 * j);
    Add_Curve(s, 500.0, points);
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    EXPECT_EQ(t.Curve_Point_Count(1, 1), 100);
    EXPECT_EQ(t.Moment_Table(1, 1, 1), 10.0) << "no leading point, no division in SI runs";
    EXPECT_EQ(t.EI_Table(100, 1, 1), 4.0e4);
    EXPECT_EQ(t.Nominal_Moment_Capacity(1, 1), 1000.0);
    EXPECT_EQ(t.Curve_Thrust(1, 1), 500.0);
    EXPECT_TRUE(Contains(output.Plot(), "Line 5b : Input M-EI Moment (kN-m),  EI A(kN-m2), Curvature (rad/m)  for "
                                        "Sect#=1, AxLd#=1, CurvPnt#=100\n"));
    EXPECT_TRUE(Contains(output.Plot(), "Axial Thrust Load (kN), Nom. Moment Cap. (kN-m), Section 1\n"));
}

TEST_F(SectionDriver, BilinearUserCurvesMarkAPlasticHinge) {
    Hinge_Curves_Present = false;
    Pile_Section& s = Section();
    s.Section_Type = Section_Type_User_Curves;
    s.User_Curves_As_Curvature = true;
    s.User_Curves_Bilinear = true;
    for (double thrust : {0.0, 200000.0}) {
        const int i = ++s.User_Curve_Count;
        s.User_Thrusts(i) = thrust;
        s.User_Curve_Points(i) = 3;
        const double moment[] = {0.0, 4.0e6, 4.0e6}, curvature[] = {0.0, 1.0e-4, 1.0e-3};
        for (int j = 1; j <= 3; ++j) {
            s.User_Moment(j, i) = moment[j - 1];
            s.User_Curvature(j, i) = curvature[j - 1];
            s.User_EI(j, i) = j == 1 ? 4.0e10 : moment[j - 1] / curvature[j - 1];
        }
    }
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    const Section_EI_Tables_Record& t = Section_EI_Tables;
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(t.Curve_Point_Count(i, 1), 3);
        EXPECT_EQ(t.Hinge_Check(i, 1), 1);
        EXPECT_EQ(t.Hinge_Point(i, 1), 2);
        EXPECT_EQ(t.Curvature_Table(3, i, 1), 1.0e-3);
        EXPECT_EQ(t.Moment_Table(3, i, 1), 4000.0);
        EXPECT_EQ(t.EI_Table(2, i, 1), 4.0e7);
        EXPECT_EQ(t.Nominal_Moment_Capacity(i, 1), 4.0e6);
    }
    EXPECT_TRUE(Hinge_Curves_Present);
    EXPECT_EQ(t.Curve_Thrust(2, 1), 200.0);
    const std::string plot = output.Plot();
    EXPECT_EQ(test_support::Count_Occurrences(plot, "Line 5b"), 6);
    EXPECT_TRUE(Contains(plot, "AxLd#=2, CurvPnt#=3\n"));
    EXPECT_FALSE(Contains(plot, "CurvPnt#=4\n"));
    Hinge_Curves_Present = false;
}

TEST_F(SectionDriver, OriginWithoutStiffnessTakesTheInitialStiffness) {
    Pile_Section& s = Section();
    s.Section_Type = Section_Type_User_Curves;
    s.User_Curves_As_EI = true;
    Add_Curve(s, 0.0, {{0.0, 1.0e10}, {1.0e6, 1.0e10}});
    s.User_EI(1, 1) = 0.0;  // allowed at zero moment
    test_support::Captured_Output output;
    Compute_Section_Properties();
    ASSERT_EQ(Run_Control.Error_Number, 0);
    EXPECT_EQ(Section_EI_Tables.EI_Table(1, 1, 1), 1.0e7);
    EXPECT_EQ(Section_EI_Tables.Curvature_Table(1, 1, 1), 0.0);
    for (int p = 1; p <= Section_EI_Tables.Curve_Point_Count(1, 1); ++p)
        EXPECT_TRUE(std::isfinite(Section_EI_Tables.Curvature_Table(p, 1, 1))) << p;
}

}  // namespace
