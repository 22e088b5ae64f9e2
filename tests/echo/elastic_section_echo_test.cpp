#include "echo/elastic_section_echo.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "echo_test_support.h"
#include "output/report_primitives.h"
#include "state/pile_sections.h"
#include "state/report_unit_labels.h"
#include "support/test_support.h"

namespace {

using echo_test::Value_Labels;
using echo_test::Value_Line;
using test_support::Captured_Output;

class ElasticSectionEcho : public ::testing::Test {
protected:
    void SetUp() override {
        echo_test::Reset_Record(Pile_Sections);
        Set_Unit_Labels(1);
    }

    // Section 2 of the given type and shape with distinct values in every field the echo reads.
    static Pile_Section& Prepare(int32_t type, int32_t shape) {
        Pile_Section& s = Pile_Sections.Section(2);
        s.Section_Type = type;
        s.Elastic_Shape_Code = shape;
        s.Section_Length = 40.0;
        s.Section_Diameter = 30.0;
        s.Width_Top = 24.0;
        s.Width_Bottom = 20.0;
        s.Second_Dimension_Top = 0.5;
        s.Second_Dimension_Bottom = 0.375;
        s.Flange_Thickness = 0.61;
        s.Web_Thickness = 0.505;
        s.Area_Top = 37.0;
        s.Area_Bottom = 23.1;
        s.Inertia_Top = 2500.0;
        s.Inertia_Bottom = 1100.0;
        s.Elastic_Modulus = 29.0e6;
        s.Plastic_Moment_Top = 5.0e6;
        s.Plastic_Moment_Bottom = 3.0e6;
        s.Shear_Capacity_Top = 120000.0;
        s.Shear_Capacity_Bottom = 80000.0;
        s.AISC_Family_Code = 1;
        s.AISC_Section_Type = "W";
        s.AISC_Section_Name = "W24X104";
        return s;
    }

    static std::vector<std::string> Echo(int32_t type, int32_t shape) {
        Prepare(type, shape);
        Captured_Output output;
        Echo_Elastic_Section(2);
        return output.Report_Lines();
    }

};

// The title, the shape line and the value labels of every shape, for both section types.
TEST_F(ElasticSectionEcho, LinesOfEachShape) {
    struct Case {
        int32_t shape;
        const char* shape_text_11;
        const char* shape_text_12;
        std::vector<std::string> labels;     // both types
        std::vector<std::string> labels_12;  // added for type 12, before the shear capacities
    };
    const std::vector<std::string> tapered_end = {"   Top Area", "   Bottom Area", "   Moment of Inertia at Top",
                                                  "   Moment of Inertia at Bottom", "   Elastic Modulus"};
    const std::vector<std::string> tapered_12 = {
        "   Plastic Moment Capacity at Top", "   Plastic Moment Capacity at Bottom", "   Top Elastic Bending Stiffness",
        "   Bot Elastic Bending Stiffness"};
    auto tapered = [&](std::vector<std::string> middle) {
        std::vector<std::string> labels = {"   Length of section", "   Width of top of section",
                                           "   Width of bottom of section"};
        labels.insert(labels.end(), middle.begin(), middle.end());
        labels.insert(labels.end(), tapered_end.begin(), tapered_end.end());
        return labels;
    };
    const std::vector<std::string> h_shape = {"   Length of section", "   Flange Width",   "   Section Depth",
                                              "   Flange Thickness",  "   Web Thickness",  "   Section Area",
                                              "   Moment of Inertia", "   Elastic Modulus"};
    const std::vector<std::string> h_12 = {"   Plastic Moment Capacity", "   Top Elastic Bending Stiffness",
                                           "   Bot Elastic Bending Stiffness"};
    const std::vector<std::string> aisc = {"   Length of section", "   AISC Section Type", "   AISC Section Name",
                                           "   Flange Width",      "   Section Depth",     "   Flange Thickness",
                                           "   Web Thickness",     "   Section Area",      "   Moment of Inertia",
                                           "   Elastic Modulus"};
    const std::vector<std::string> aisc_12 = {"   Plastic Moment Capacity", "   Elastic Bending Stiffness"};
    const Case cases[] = {
        {1, "=     rectangular", "=     rectangular", tapered({"   Top Section Depth", "   Bottom Section Depth"}),
         tapered_12},
        {2, "=   Circular Pile", "=        Circular", tapered({}), tapered_12},
        {3, "=   Circular Pipe", "=   Circular Pipe",
         tapered({"   Wall Thickness at Top", "   Wall Thickness at Bottom"}), tapered_12},
        {4, "= Strong H-Pile", "=   Strong H-Pile", h_shape, h_12},
        {5, "=   Weak H-Pile", "=     Weak H-Pile", h_shape, h_12},
        {6,
         "= Embedded Pole",
         "=   Embedded Pole",
         {"   Length of section", "   Diameter of drilled hole", "   Diameter of pole at top of section",
          "   Diameter of pole at bottom of section", "   Area of pole at top of section",
          "   Area of pole area at bottom of section", "   Moment of inertia of pole at top of section",
          "   Moment of inertia of pole at bottom of section", "   Elastic modulus of pole",
          "   Computed EI at top of section", "   Computed EI at bottom of section"},
         {"   Plastic moment capacity at top of section", "   Plastic moment capacity at bottom of section"}},
        {7, "= Strong AISC Section Pile", "= Strong AISC Section Pile", aisc, aisc_12},
        {8, "=   Weak AISC Section Pile", "=   Weak AISC Section Pile", aisc, aisc_12},
        {9, "=   General Section", "=        General Section", tapered({}), tapered_12},
    };
    for (const Case& c : cases) {
        for (int32_t type : {11, 12}) {
            const std::vector<std::string> lines = Echo(type, c.shape);
            ASSERT_GE(lines.size(), 2u);
            EXPECT_EQ(lines[0], type == 11 ? "   Section 2 is an elastic pile"
                                           : "   Section 2 is an elastic pile with a specified moment capacity");
            const std::string shape_label =
                type == 11 && c.shape == 1 ? "   Cross-sectional shape" : "   Cross-sectional Shape";
            EXPECT_EQ(lines[1], shape_label + std::string(55 - shape_label.size(), ' ') +
                                    (type == 11 ? c.shape_text_11 : c.shape_text_12))
                << "shape " << c.shape << " type " << type;
            std::vector<std::string> expected = c.labels;
            if (type == 12) {
                expected.insert(expected.end(), c.labels_12.begin(), c.labels_12.end());
                expected.push_back("   Shear Capacity at top of section");
                expected.push_back("   Shear Capacity at bottom of section");
            }
            EXPECT_EQ(Value_Labels(std::vector<std::string>(lines.begin() + 2, lines.end())), expected)
                << "shape " << c.shape << " type " << type;
            EXPECT_EQ(lines.size(), expected.size() + 2) << "shape " << c.shape << " type " << type;
        }
    }
}

TEST_F(ElasticSectionEcho, ValuesAndUnitsInUSCustomaryUnits) {
    const std::vector<std::string> lines = Echo(12, 1);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(Value_Line("   Length of section", 40.0, " ft")));
    EXPECT_TRUE(has(Value_Line("   Top Section Depth", 0.5, " in")));
    EXPECT_TRUE(has(Value_Line("   Bottom Area", 23.1, " sq. in")));
    EXPECT_TRUE(has(Value_Line("   Moment of Inertia at Top", 2500.0, " in^4")));
    EXPECT_TRUE(has(Value_Line("   Elastic Modulus", 29.0e6, " psi")));
    EXPECT_TRUE(has(Value_Line("   Plastic Moment Capacity at Bottom", 3.0e6, " in-lb")));
    // E I = 29.0E6 psi x 2500 in^4 = 7.25E10 lb-in^2; at the bottom 29.0E6 x 1100 = 3.19E10.
    EXPECT_TRUE(has("   Top Elastic Bending Stiffness" + std::string(23, ' ') + "=   7.2500E+10 lbs-in^2"));
    EXPECT_TRUE(has(Value_Line("   Bot Elastic Bending Stiffness", 3.19e10, " lbs-in^2")));
    EXPECT_TRUE(has(Value_Line("   Shear Capacity at top of section", 120000.0, " lbs")));
    EXPECT_TRUE(has(Value_Line("   Shear Capacity at bottom of section", 80000.0, " lbs")));
}

TEST_F(ElasticSectionEcho, ValuesAndUnitsInSIUnits) {
    Set_Unit_Labels(2);
    const std::vector<std::string> lines = Echo(12, 6);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has(Value_Line("   Length of section", 40.0, " m")));
    EXPECT_TRUE(has(Value_Line("   Area of pole at top of section", 37.0, " sq. m")));
    EXPECT_TRUE(has(Value_Line("   Moment of inertia of pole at bottom of section", 1100.0, " m^4")));
    EXPECT_TRUE(has(Value_Line("   Elastic modulus of pole", 29.0e6, " kPa")));
    EXPECT_TRUE(has(Value_Line("   Computed EI at bottom of section", 1100.0 * 29.0e6, " kN-m^2")));
    EXPECT_TRUE(has(Value_Line("   Plastic moment capacity at top of section", 5.0e6, " kN-m")));
    EXPECT_TRUE(has(Value_Line("   Shear Capacity at top of section", 120000.0, " kN")));
}

TEST_F(ElasticSectionEcho, AISCPipeShowsWidthAndWall) {
    Prepare(11, 7).AISC_Family_Code = AISC_Family_Pipe;
    Captured_Output output;
    Echo_Elastic_Section(2);
    const std::vector<std::string> lines = output.Report_Lines();
    EXPECT_EQ(Value_Labels(std::vector<std::string>(lines.begin() + 2, lines.end())),
              (std::vector<std::string>{"   Length of section", "   AISC Section Type", "   AISC Section Name",
                                        "   Width of section", "   Wall Thickness", "   Section Area",
                                        "   Moment of Inertia", "   Elastic Modulus"}));
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(lines[3], "   AISC Section Type" + std::string(35, ' ') + "= W" + std::string(255, ' '));
    EXPECT_EQ(lines[4], "   AISC Section Name" + std::string(35, ' ') + "= W24X104" + std::string(249, ' '));
    EXPECT_EQ(lines[5], Value_Line("   Width of section", 24.0, " in"));
    EXPECT_EQ(lines[6], Value_Line("   Wall Thickness", 0.5, " in"));
}

TEST_F(ElasticSectionEcho, ShearCapacitiesNeedOneAtTheTop) {
    struct Case {
        double top, bottom, shown_top, shown_bottom;
    };
    for (const Case& c : {Case{120000.0, 80000.0, 120000.0, 80000.0}, Case{0.0, 50.0, 0.0, 0.0},
                          Case{-1.0, 50.0, 0.0, 0.0}, Case{std::numeric_limits<double>::quiet_NaN(), 50.0, 0.0, 0.0}}) {
        Pile_Section& s = Prepare(12, 2);
        s.Shear_Capacity_Top = c.top;
        s.Shear_Capacity_Bottom = c.bottom;
        Captured_Output output;
        Echo_Elastic_Section(2);
        const std::vector<std::string> lines = output.Report_Lines();
        ASSERT_GE(lines.size(), 2u);
        EXPECT_EQ(lines[lines.size() - 2], Value_Line("   Shear Capacity at top of section", c.shown_top, " lbs"));
        EXPECT_EQ(lines.back(), Value_Line("   Shear Capacity at bottom of section", c.shown_bottom, " lbs"));
    }
}

TEST_F(ElasticSectionEcho, UnknownShapeWritesOnlyTitleAndShearCapacities) {
    EXPECT_EQ(Echo(11, 10), std::vector<std::string>{"   Section 2 is an elastic pile"});
    const std::vector<std::string> lines = Echo(12, 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"   Section 2 is an elastic pile with a specified moment capacity",
                                               Value_Line("   Shear Capacity at top of section", 120000.0, " lbs"),
                                               Value_Line("   Shear Capacity at bottom of section", 80000.0, " lbs")}));
}

}  // namespace
