#include "input/sections_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "input/input_test_support.h"
#include "state/pile_sections.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "state/section_end_points.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

constexpr double Pi = 3.14159265358979323846;
const char* const No_Elastoplastic = "Do not Compute ElastoPlastic Moment Curvature\n";
// The material groups of concrete sections: concrete, bars (or strands), confinement, the two curve options.
const std::string Concrete_Group = "4000\n0.75\nUse default concrete tensile strength\n"
                                   "Use internal stress-strain curve for concrete\n";
const std::string Circle_Of_Bars = "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000\n29000000\n"
                                   "8\n1\n0\n1\n0.79\n3\n0\n";
const std::string Strand_Group = "Autoposition strands\n1\n3\n8\n200000\n0.2\n3\n0\n";
const std::string Curve_Options = std::string(No_Elastoplastic) + "Do not Adjust Softening of Moment Curvature\n";

class SectionsBlock : public input_test::Input_Reader_Test {};

const Pile_Section& Section(int k) { return Pile_Sections.Section(k); }
const Section_End_Points_Record& Ends() { return Section_End_Points; }

// The lines of one section after its number line.
std::string Steel_Pipe(double length, double D, double t) {
    return "4\n" + std::to_string(length) + "\n0\n" + std::to_string(D) + "\n" + std::to_string(t) +
           "\n36000\n29000000\n" + No_Elastoplastic;
}

std::string Block(std::initializer_list<std::string> sections) {
    std::string text = std::to_string(sections.size()) + "\n";
    int k = 0;
    for (const std::string& section : sections) text += std::to_string(++k) + "\n" + section;
    return text + "END\n";
}

TEST_F(SectionsBlock, SteelPipeAreaAndInertiaInUSAndSIUnits) {
    struct Case {
        int32_t units;
        double D, t;                  // as given: inches, or millimetres
        double stored_D, stored_t;    // inches, or metres
    };
    const Case cases[] = {{Units_Code_USCS, 24.0, 0.5, 24.0, 0.5}, {Units_Code_SI, 610.0, 12.7, 0.61, 0.0127}};
    for (const Case& c : cases) {
        SetUp();
        Program_Options.IUNITS = c.units;
        Input_Text input(Block({Steel_Pipe(60.0, c.D, c.t)}));
        Read_Sections();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_DOUBLE_EQ(Section(1).Section_Diameter, c.stored_D);
        EXPECT_DOUBLE_EQ(Section(1).Wall_Thickness, c.stored_t);
        const double D = c.stored_D, d = c.stored_D - 2.0 * c.stored_t;
        for (int end : {1, 2}) {
            EXPECT_NEAR(Ends().End_Point_Area(end), Pi * (D * D - d * d) / 4.0, 1e-12 * D * D);
            EXPECT_NEAR(Ends().End_Point_Inertia(end), Pi * (std::pow(D, 4) - std::pow(d, 4)) / 64.0,
                        1e-12 * std::pow(D, 4));
            EXPECT_EQ(Ends().End_Point_Width(end), D);
            EXPECT_EQ(Ends().End_Point_Modulus(end), 29000000.0);
        }
        EXPECT_EQ(Pile_Sections.Pile_Length, 60.0);
        EXPECT_EQ(input.Next_Line(), "END");
    }
}

TEST_F(SectionsBlock, EndPointDepthsFollowTheSectionLengths) {
    Input_Text input(Block({Steel_Pipe(10, 24, 0.5), Steel_Pipe(20, 24, 0.5), Steel_Pipe(30, 20, 0.5)}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(Pile_Sections.Number_Of_Sections, 3);
    EXPECT_EQ(Ends().Number_Of_Section_End_Points, 6);
    const double depths[] = {0, 10, 10, 30, 30, 60};
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(Ends().End_Point_Depth(i), depths[i - 1]) << i;
    EXPECT_EQ(Pile_Sections.Pile_Length, 60.0);
    EXPECT_EQ(Ends().End_Point_Width(6), 20.0);
    EXPECT_EQ(Run_Control.Current_Section_Number, 4);
}

TEST_F(SectionsBlock, SteelShapesFillTheirRecordsAndEndPoints) {
    const double bf = 14.585, d = 13.61, tf = 0.505, tw = 0.505;
    const std::string h_lines = "25\n0\n14.585\n13.61\n0.505\n0.505\n50000\n29000000\n";
    const double area = 2 * bf * tf + tw * (d - 2 * tf);
    const double strong = bf * d * d * d / 12 - (bf - tw) * std::pow(d - 2 * tf, 3) / 12;
    const double weak = 2 * tf * bf * bf * bf / 12 + (d - 2 * tf) * tw * tw * tw / 12;
    struct Case {
        std::string lines;
        double width, inertia, area;
        bool core_flag;
    };
    const Case cases[] = {
        {"15\n" + h_lines + No_Elastoplastic, bf, strong, area, false},
        {"16\n" + h_lines + No_Elastoplastic, bf, weak, area, false},
        // An AISC pipe (family 12) reads diameter and wall thickness; its width is the diameter.
        {"17\n25\n0\n12\n7\nPipe\nPipe 24 x 0.5\n24\n0.5\n36.9\n2549\n164\n35000\n29000000\n" +
             std::string(No_Elastoplastic),
         24.0, 2549.0, 36.9, true},
        {"18\n25\n0\n3\n7\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n362\n75.6\n50000\n29000000\n" +
             std::string(No_Elastoplastic),
         14.5, 362.0, 26.5, false},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({c.lines}));
        Read_Sections();
        ASSERT_EQ(Error_Number(), 0) << c.lines;
        for (int end : {1, 2}) {
            EXPECT_DOUBLE_EQ(Ends().End_Point_Width(end), c.width) << c.lines;
            EXPECT_DOUBLE_EQ(Ends().End_Point_Inertia(end), c.inertia) << c.lines;
            EXPECT_DOUBLE_EQ(Ends().End_Point_Area(end), c.area) << c.lines;
        }
        EXPECT_EQ(Section(1).Core_Flag, c.core_flag) << c.lines;
        EXPECT_EQ(Pile_Sections.Pile_Length, 25.0);
    }
    EXPECT_EQ(Section(1).AISC_Section_Name.substr(0, 7), "W14X90 ");
    EXPECT_EQ(Section(1).AISC_Section_Name.size(), 256u);
    EXPECT_EQ(Section(1).Plastic_Modulus, 75.6);
}

TEST_F(SectionsBlock, ShearCapacityIsKeptOnlyWhenPositive) {
    Pile_Sections.Section_Shear_Capacity(2) = 0.0;
    Input_Text input(Block({"4\n10\n150000\n24\n0.5\n36000\n29000000\n" + std::string(No_Elastoplastic),
                            "4\n10\n-5\n24\n0.5\n36000\n29000000\n" + std::string(No_Elastoplastic)}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_TRUE(Section(1).Has_Shear_Capacity);
    EXPECT_EQ(Pile_Sections.Section_Shear_Capacity(1), 150000.0);
    EXPECT_FALSE(Section(2).Has_Shear_Capacity);
    EXPECT_EQ(Pile_Sections.Section_Shear_Capacity(2), 0.0);
}

// Elastic sections of the nine shapes, as type 11 and as type 12 with moment capacities.
TEST_F(SectionsBlock, ElasticSectionsOfEveryShape) {
    struct Case {
        int shape;
        const char* lines;  // after the modulus (and, for type 12, the plastic moment lines)
        bool separate_bottom;
        double top_width, bottom_width, top_area, bottom_area_11, bottom_area_12, top_inertia, bottom_inertia;
        bool tapered;
    };
    const Case cases[] = {
        {1, "24\n20\n30\n28\n720\n560\n54000\n36587\n", true, 24, 20, 720, 560, 560, 54000, 36587, true},
        {2, "36\n30\n1017.9\n706.9\n82448\n39761\n", true, 36, 30, 1017.9, 706.9, 706.9, 82448, 39761, true},
        {3, "24\n24\n0.5\n0.5\n36.9\n36.9\n2549\n2549\n", true, 24, 24, 36.9, 36.9, 36.9, 2549, 2549, false},
        {4, "14.585\n13.61\n0.505\n0.505\n21.4\n729\n", false, 14.585, 14.585, 21.4, 21.4, 21.4, 729, 729, false},
        {5, "14.585\n13.61\n0.505\n0.505\n21.4\n261\n", false, 13.61, 13.61, 21.4, 21.4, 21.4, 261, 261, false},
        {6, "12\n10\n113.1\n78.5\n1017.9\n490.9\n30\n", true, 30, 30, 113.1, 78.5, 78.5, 1017.9, 490.9, true},
        {7, "12\n3\nPipe\nPipe 24\n24\n0.5\n36.9\n2549\n", false, 24, 24, 36.9, 36.9, 36.9, 2549, 2549, false},
        {8, "3\n5\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n362\n", false, 14.0, 14.0, 26.5, 26.5, 26.5, 362, 362,
         false},
        // The general section never counts as tapered, and as type 11 takes the top area at both ends.
        {9, "30\n25\n100\n80\n1000\n800\n", true, 30, 25, 100, 100, 80, 1000, 800, false},
    };
    for (const Case& c : cases) {
        for (int type : {11, 12}) {
            SetUp();
            const std::string head = type == 11 ? "11\n40\n" : "12\n40\n90000\n80000\n";
            const std::string moments = type == 11 ? "" : (c.separate_bottom ? "5000000\n4000000\n" : "5000000\n");
            Input_Text input(Block({head + std::to_string(c.shape) + "\n29000000\n" + moments + c.lines}));
            Read_Sections();
            ASSERT_EQ(Error_Number(), 0) << "shape " << c.shape << " type " << type;
            const Pile_Section& s = Section(1);
            EXPECT_EQ(s.Elastic_Shape_Code, c.shape);
            EXPECT_EQ(Ends().End_Point_Width(1), c.top_width) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Width(2), c.bottom_width) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Area(1), c.top_area) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Area(2), type == 11 ? c.bottom_area_11 : c.bottom_area_12)
                << "shape " << c.shape << " type " << type;
            EXPECT_EQ(Ends().End_Point_Inertia(1), c.top_inertia) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Inertia(2), c.bottom_inertia) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Modulus(2), 29000000.0);
            EXPECT_EQ(s.Is_Tapered, c.tapered) << "shape " << c.shape;
            EXPECT_EQ(Ends().End_Point_Depth(2), 40.0);
            if (type == 12) {
                EXPECT_EQ(s.Plastic_Moment_Top, 5000000.0);
                EXPECT_EQ(s.Plastic_Moment_Bottom, c.separate_bottom ? 4000000.0 : 5000000.0) << c.shape;
                EXPECT_EQ(s.Shear_Capacity_Bottom, 80000.0);
                EXPECT_EQ(s.Section_Top_Depth, 0.0);
                EXPECT_EQ(s.Section_Bottom_Depth, 40.0);
            }
            if (c.shape == 6) {
                EXPECT_EQ(Ends().End_Point_Second_Dimension(1), 12.0);
                EXPECT_EQ(Ends().End_Point_Second_Dimension(2), 10.0);
            }
            EXPECT_EQ(input.Next_Line(), "END") << "shape " << c.shape << " type " << type;
        }
    }
}

TEST_F(SectionsBlock, SIElasticDimensionsAreReadInMillimetres) {
    Program_Options.IUNITS = Units_Code_SI;
    Input_Text input(Block({"11\n12\n1\n25000000\n600\n600\n900\n900\n540000\n540000\n1.08E10\n1.08E10\n"}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_DOUBLE_EQ(Section(1).Width_Top, 0.6);
    EXPECT_DOUBLE_EQ(Section(1).Second_Dimension_Top, 0.9);
    EXPECT_DOUBLE_EQ(Section(1).Area_Top, 0.54);
    EXPECT_DOUBLE_EQ(Section(1).Inertia_Top, 0.0108);
    EXPECT_EQ(Section(1).Elastic_Modulus, 25000000.0);
    EXPECT_EQ(Section(1).Section_Length, 12.0);
}

TEST_F(SectionsBlock, UserMomentCurvesGivenWithStiffnessOrCurvature) {
    // Type 13: moment and bending stiffness; -13: moment and curvature, stored as 13.
    Input_Text input(Block({"13\n30\n0\n24\n2\n0\n3\n0\n0\n1000000\n1.0E10\n2000000\n5.0E9\n"
                            "100000\n3\n0\n1.0E10\n1000000\n1.0E10\n2000000\n5.0E9\n",
                            "-13\n30\n0\n24\n1\n0\n3\n0\n0\n1000000\n0.0001\n2000000\n0.0004\n"}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    const Pile_Section& by_stiffness = Section(1);
    EXPECT_EQ(by_stiffness.Section_Type, 13);
    EXPECT_TRUE(by_stiffness.User_Curves_As_EI);
    EXPECT_FALSE(by_stiffness.User_Curves_As_Curvature);
    EXPECT_EQ(by_stiffness.User_Curve_Count, 2);
    EXPECT_EQ(by_stiffness.User_Thrusts(2), 100000.0);
    EXPECT_EQ(by_stiffness.User_Curvature(1, 1), 0.0) << "no stiffness given at the origin: no curvature";
    EXPECT_DOUBLE_EQ(by_stiffness.User_Curvature(2, 1), 1.0e-4);
    EXPECT_DOUBLE_EQ(by_stiffness.User_Curvature(3, 1), 4.0e-4);
    EXPECT_EQ(by_stiffness.User_Curvature(1, 2), 0.0);

    const Pile_Section& by_curvature = Section(2);
    EXPECT_EQ(by_curvature.Section_Type, 13);
    EXPECT_TRUE(by_curvature.User_Curves_As_Curvature);
    EXPECT_FALSE(by_curvature.User_Curves_As_EI);
    EXPECT_DOUBLE_EQ(by_curvature.User_EI(2, 1), 1.0e10);
    EXPECT_DOUBLE_EQ(by_curvature.User_EI(3, 1), 5.0e9);
    EXPECT_DOUBLE_EQ(by_curvature.User_EI(1, 1), 1.0e10) << "the origin takes the next point's stiffness";
    EXPECT_FALSE(std::isnan(by_curvature.User_EI(1, 1)));
    EXPECT_EQ(Ends().End_Point_Width(4), 24.0);
    EXPECT_EQ(Pile_Sections.Pile_Length, 60.0);
}

TEST_F(SectionsBlock, UserCurvesAreSortedByThrustWithTheirPoints) {
    // Three curves in the order 200, 0, 100 kips; each curve's first moment names its thrust.
    std::string curves = "3\n";
    for (int thrust : {200000, 0, 100000})
        curves += std::to_string(thrust) + "\n2\n" + std::to_string(thrust + 1) + "\n1.0E10\n5000000\n1.0E10\n";
    Input_Text input(Block({"13\n30\n0\n24\n" + curves}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    const double thrusts[] = {0.0, 100000.0, 200000.0};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(Section(1).User_Thrusts(i), thrusts[i - 1]) << i;
        EXPECT_EQ(Section(1).User_Moment(1, i), thrusts[i - 1] + 1.0) << i;
        EXPECT_DOUBLE_EQ(Section(1).User_Curvature(1, i), (thrusts[i - 1] + 1.0) / 1.0e10) << i;
        EXPECT_EQ(Section(1).User_Curve_Points(i), 2) << i;
    }
}

TEST_F(SectionsBlock, UserCurvesNeedTwoPointsAndTheirOwnThrusts) {
    struct Case {
        std::string curves;
        int error;
        std::string problem;
    };
    const std::string curve = "2\n0\n1.0E10\n5000000\n1.0E10\n";
    const Case cases[] = {
        {"0\n", 134, "Problem:  Pile section 1 is described by moment curves but gives none."},
        {"1\n0\n1\n5000000\n1.0E10\n", 134,
         "Problem:  Moment curve 1 of pile section 1 has 1 point; a curve needs at least two."},
        {"2\n0\n" + curve + "0\n0\n", 134,
         "Problem:  Moment curve 2 of pile section 1 has 0 points; a curve needs at least two."},
        {"3\n0\n" + curve + "50\n" + curve + "50\n" + curve, 135,
         "Problem:  Moment curves 2 and 3 of pile section 1 are given for the same axial thrust."},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({"13\n30\n0\n24\n" + c.curves}));
        Read_Sections();
        EXPECT_EQ(Error_Number(), c.error) << c.problem;
        EXPECT_TRUE(Contains(input.Report(), c.problem)) << c.problem;
    }
}

TEST_F(SectionsBlock, SectionsWithoutElasticStiffnessNeedTheirTables) {
    struct Case {
        int32_t analysis_type;
        std::string section;
        int error;
    };
    const std::string user_curve = "13\n30\n0\n24\n1\n0\n2\n0\n1.0E10\n5000000\n1.0E10\n";
    const std::string shaft = "1\n30\n0\n36\n" + Concrete_Group + Circle_Of_Bars + "Unconfined Section\n" +
                              Curve_Options;
    const Case cases[] = {
        {0, user_curve, 136},
        {0, shaft, 136},
        {Analysis_Type_Lateral, user_curve, 0},
        {Analysis_Type_EI_Only, shaft, 0},
        {0, Steel_Pipe(30, 24, 0.5), 0},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.i_Analysis_Type = c.analysis_type;
        // Values an earlier call left in the end points.
        for (int end : {1, 2}) {
            Section_End_Points.End_Point_Inertia(end) = 99.0;
            Section_End_Points.End_Point_Area(end) = 99.0;
        }
        Input_Text input(Block({c.section}));
        Read_Sections();
        ASSERT_EQ(Error_Number(), 0);
        const bool steel = Section(1).Section_Type == Section_Type_Steel_Pipe;
        EXPECT_EQ(Ends().End_Point_Inertia(2) == 0.0, !steel) << c.section;
        EXPECT_EQ(Ends().End_Point_Area(1) == 0.0, !steel) << c.section;
        Check_Sections_Have_Elastic_Stiffness();
        EXPECT_EQ(Error_Number(), c.error) << c.section;
        if (c.error) {
            const std::string report = input.Report();
            EXPECT_TRUE(Contains(report, "Problem:  Pile section 1 (section type " +
                                             std::to_string(Section(1).Section_Type) +
                                             ") has no elastic bending stiffness of its own"))
                << c.section;
            EXPECT_TRUE(Contains(report, "Solution: Add the line \"ComputeEIOnly NO\" to the OPTIONS block"));
        }
    }
}

TEST_F(SectionsBlock, TwoUserCurvesOfThreePointsTakeSeventeenLines) {
    std::string curves = "2\n";
    for (int curve = 0; curve < 2; ++curve) curves += std::to_string(100 * curve) + "\n3\n1\n1\n2\n2\n3\n3\n";
    Input_Text input(Block({"13\n30\n0\n24\n" + curves}));
    Read_Sections();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "END");
}

TEST_F(SectionsBlock, CasedShaftCoresBeforeTheConcreteLines) {
    struct Case {
        std::string core_lines;
        int32_t kind;
        bool core_flag, filled;
    };
    const Case cases[] = {
        {"Steel Pipe Section Core\n12\n0.5\n36000\n29000000\nCore filled with concrete\n", 0, true, true},
        {"Steel Pipe Section Core\n12\n0.5\n36000\n29000000\nCore not filled\n", 0, true, false},
        {"Some other core\n12\n0.5\n36000\n29000000\nCore filled with concrete\n", 0, true, true},
        {"Steel H Strong Axis Section Core\n14.585\n13.61\n0.505\n0.505\n50000\n29000000\n", 1, false, false},
        {"Steel H Weak Axis Section Core\n14.585\n13.61\n0.505\n0.505\n50000\n29000000\n", 2, false, false},
        {"Steel AISC Strong Axis Section Core\n3\n5\nW\nW14X90\n14.5\n14\n0.71\n0.44\n26.5\n999\n157\n50000\n"
         "29000000\n",
         3, false, false},
        {"Steel AISC Weak Axis Section Core\n12\n5\nPipe\nPipe 12\n12.75\n0.5\n19.2\n362\n75\n35000\n29000000\n"
         "Core filled with concrete\n",
         4, true, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({"3\n50\n0\n48\n0.75\n36000\n29000000\n" + c.core_lines + Concrete_Group +
                                Circle_Of_Bars + Curve_Options}));
        Read_Sections();
        EXPECT_EQ(Error_Number(), 0) << c.core_lines;
        EXPECT_EQ(input.Next_Line(), "END") << c.core_lines;
        const Pile_Section& s = Section(1);
        EXPECT_EQ(s.Core_Kind, c.kind) << c.core_lines;
        EXPECT_EQ(s.Core_Flag, c.core_flag) << c.core_lines;
        EXPECT_EQ(s.b_FillCoreWithConcrete, c.filled) << c.core_lines;
        EXPECT_EQ(s.Core_Yield_Stress, c.kind == 0 ? 36000.0 : (c.kind == 4 ? 35000.0 : 50000.0));
        EXPECT_EQ(s.Section_Diameter, 48.0);
        EXPECT_EQ(s.Wall_Thickness, 0.75);
        EXPECT_EQ(s.Concrete_Strength, 4000.0) << c.core_lines;
        EXPECT_EQ(s.NumBars, 8) << c.core_lines;
        EXPECT_EQ(Ends().End_Point_Depth(2), 50.0) << c.core_lines;
        EXPECT_EQ(Pile_Sections.Pile_Length, 50.0);
    }
    EXPECT_EQ(Section(1).Core_Diameter, 12.75);
    EXPECT_EQ(Section(1).Core_Area, 19.2);
}

TEST_F(SectionsBlock, ConcreteAndPrestressedSectionsReadTheirOwnLinesThenTheirMaterialGroups) {
    struct Case {
        std::string lines;  // type and own lines
        std::string groups;  // the material groups of the type, in order
        double diameter, void_diameter, chamfer;
        int bars;           // bars or strands
    };
    const std::string unconfined = "Unconfined Section\n";
    const Case cases[] = {
        {"0\n30\n0\n24\n18\n", Concrete_Group + Circle_Of_Bars + unconfined, 18, 0, 0, 8},
        {"1\n30\n0\n36\n", Concrete_Group + Circle_Of_Bars + unconfined, 36, 0, 0, 8},
        {"1\n30\n0\n36\n", Concrete_Group + "No rebar\n" + unconfined, 36, 0, 0, 0},
        {"2\n30\n0\n36\n0.5\n36000\n29000000\n", Concrete_Group + Circle_Of_Bars, 36, 0, 0, 8},
        {"5\n30\n0\n24\n", Concrete_Group + Strand_Group, 24, 0, 0, 8},
        {"6\n30\n0\n24\n12\n", Concrete_Group + Strand_Group, 24, 12, 0, 8},
        {"7\n30\n0\n18\n0.75\n", Concrete_Group + Strand_Group, 18, 0, 0.75, 8},
        {"8\n30\n0\n18\n10\n0.75\n", Concrete_Group + Strand_Group, 18, 10, 0.75, 8},
        {"9\n30\n0\n20\n", Concrete_Group + Strand_Group, 20, 0, 0, 8},
        {"10\n30\n0\n20\n11\n", Concrete_Group + Strand_Group, 20, 11, 0, 8},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({c.lines + c.groups + Curve_Options}));
        Read_Sections();
        EXPECT_EQ(Error_Number(), 0) << c.lines;
        EXPECT_EQ(input.Next_Line(), "END") << c.lines;
        const Pile_Section& s = Section(1);
        EXPECT_EQ(s.Concrete_Strength, 4000.0) << c.lines;
        EXPECT_EQ(s.Section_Type >= 5 ? s.Number_Of_Strands : s.NumBars, c.bars) << c.lines;
        EXPECT_EQ(Section(1).Section_Diameter, c.diameter) << c.lines;
        EXPECT_EQ(Section(1).Void_Diameter, c.void_diameter) << c.lines;
        EXPECT_EQ(Section(1).Corner_Chamfer, c.chamfer) << c.lines;
        EXPECT_EQ(Section(1).Section_Length, 30.0) << c.lines;
    }
    EXPECT_EQ(Section(1).Section_Type, 10);
}

TEST_F(SectionsBlock, ElastoplasticOptionLine) {
    struct Case {
        const char* line;
        int error;
        bool compute;
    };
    const Case cases[] = {{"Compute ElastoPlastic Moment Curvature   ", 0, true},
                          {"Do not Compute ElastoPlastic Moment Curvature", 0, false},
                          {"compute ElastoPlastic Moment Curvature", 195, false},
                          {" Compute ElastoPlastic Moment Curvature", 195, false}};
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({"4\n10\n0\n24\n0.5\n36000\n29000000\n" + std::string(c.line) + "\n"}));
        Read_Sections();
        EXPECT_EQ(Error_Number(), c.error) << c.line;
        EXPECT_EQ(Section(1).Compute_Elastoplastic, c.compute) << c.line;
        if (c.error == 0) continue;
        EXPECT_TRUE(Contains(input.Report(), "\nINPUT ERROR - Unrecognized command for elastoplastic option\n"));
        EXPECT_FALSE(Contains(input.Messages(), "INPUT ERROR"));
        // The end points of a steel section come before its option line.
        EXPECT_EQ(Pile_Sections.Pile_Length, 10.0);
    }
}

TEST_F(SectionsBlock, SectionNumberOutOfOrder) {
    Input_Text input("2\n1\n" + Steel_Pipe(10, 24, 0.5) + "3\n4\n");
    Read_Sections();
    EXPECT_EQ(Error_Number(), 199);
    EXPECT_EQ(input.Next_Line(), "4") << "the reading ends before the type line";
    const std::string report = input.Report();
    EXPECT_TRUE(Contains(report, "SECTION DATA OUT-OF-ORDER\n\nExpecting section number 2, but section number 3 "
                                 "was found\n\n\n***** Input Error No. 99 *****\n\n"
                                 "The input line was unrecognized or is out-of-order\n"));
    EXPECT_TRUE(Contains(report, "Ramlo ended prematurely due to input error number INP00099"));
    const std::string messages = input.Messages();
    EXPECT_TRUE(Contains(messages, "The input line was unrecognized or is out-of-order"));
    EXPECT_FALSE(Contains(messages, "SECTION DATA OUT-OF-ORDER"));
}

TEST_F(SectionsBlock, UnknownAndUnsupportedCodesAreInputErrors) {
    struct Case {
        std::string section;
        const char* named;
    };
    const Case cases[] = {
        {"14\n10\n0\n", "The section type 14 is not known or is not supported. Micropile"},
        {"19\n", "The section type 19 is not known or is not supported."},
        {"-1\n", "The section type -1 is not known or is not supported."},
        {"11\n10\n0\n", "The elastic section shape code 0 is not known or is not supported."},
        {"12\n10\n0\n0\n10\n", "The elastic section shape code 10 is not known or is not supported."},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(Block({c.section}));
        Read_Sections();
        EXPECT_EQ(Error_Number(), 193) << c.section;
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "**** Input Data Error No. 93 ****")) << c.section;
        EXPECT_TRUE(Contains(report, c.named)) << report;
    }
}

TEST_F(SectionsBlock, CountsAboveTheTablesEndTheRunBeforeAnythingIsStored) {
    struct Case {
        std::string text;
        const char* named;
    };
    std::string too_many_points = "1\n1\n13\n30\n0\n24\n1\n0\n151\n";
    for (int j = 0; j < 151; ++j) too_many_points += "1\n1\n";
    const Case cases[] = {
        {"21\n1\n" + Steel_Pipe(10, 24, 0.5), "The number of pile sections is 21, which is more than the limit of 20."},
        {"1\n1\n13\n30\n0\n24\n101\n", "The number of user moment curves of a section is 101"},
        {too_many_points, "The number of points on a user moment curve is 151"},
        {"1\n1\n13\n30\n0\n24\n-1\n", "The number of user moment curves of a section is -1, which is less than zero."},
    };
    for (const Case& c : cases) {
        SetUp();
        Pile_Sections.Number_Of_Sections = 7;  // an earlier call's
        Input_Text input(c.text);
        Read_Sections();
        EXPECT_EQ(Error_Number(), 192) << c.named;
        EXPECT_TRUE(Contains(input.Report(), c.named)) << c.named;
        EXPECT_EQ(Section(1).User_Curve_Points(1), 0) << "a count is checked before it is stored";
    }
    EXPECT_EQ(Pile_Sections.Number_Of_Sections, 1);
}

TEST_F(SectionsBlock, NoSectionsOrANegativeCount) {
    for (const char* text : {"0\nEND\n", "-2\nEND\n"}) {
        SetUp();
        Pile_Sections.Pile_Length = 99.0;
        Input_Text input(text);
        Read_Sections();
        EXPECT_EQ(Error_Number(), 0);
        EXPECT_EQ(Pile_Sections.Number_Of_Sections, 0);
        EXPECT_EQ(Section_End_Points.Number_Of_Section_End_Points, 0);
        EXPECT_EQ(Pile_Sections.Pile_Length, 0.0);
        EXPECT_EQ(input.Next_Line(), "END");
    }
}

TEST_F(SectionsBlock, ASecondReadingStartsFromFreshRecords) {
    {
        Input_Text input(Block({"17\n25\n0\n3\n7\nW\nW14X90\n14.5\n14.0\n0.71\n0.44\n26.5\n362\n75.6\n50000\n"
                                "29000000\n" + std::string(No_Elastoplastic),
                                Steel_Pipe(10, 24, 0.5)}));
        Read_Sections();
        ASSERT_EQ(Error_Number(), 0);
    }
    Input_Text input(Block({Steel_Pipe(10, 24, 0.5)}));
    Read_Sections();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(Section(1).Flange_Thickness, 0.0);
    EXPECT_EQ(Section(1).AISC_Family_Code, 0);
    EXPECT_EQ(Section(2).Section_Length, 0.0);
    EXPECT_EQ(Section_End_Points.End_Point_Depth(4), 0.0);
    EXPECT_EQ(Pile_Sections.Pile_Length, 10.0);
}

}  // namespace
