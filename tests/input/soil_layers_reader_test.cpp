#include "input/soil_layers_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "state/soil_layers.h"
#include "state/soil_model_keys.h"
#include "state/soil_property_profile.h"
#include "state/solver_state.h"
#include "state/user_py_curves.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class SoilLayersBlock : public input_test::Input_Reader_Test {
protected:
    void SetUp() override {
        Input_Reader_Test::SetUp();
        Set_Soil_Model_Keys();
    }
};

const Soil_Property_Profile_Record& Profile() { return Soil_Property_Profile; }

// A value of profile point p, or of the layer's k at its top or bottom.
using Getter = double (*)(int point);
double Unit_Weight(int p) { return Profile().Effective_Unit_Weight(p); }
double Cohesion(int p) { return Profile().Undrained_Cohesion(p); }
double Friction(int p) { return Profile().Friction_Angle(p); }
double E50(int p) { return Profile().Epsilon_50(p); }
double J(int p) { return Profile().J_Factor(p); }
double K(int p) { return p % 2 == 1 ? Soil_Layers.Layer_K_Top((p + 1) / 2) : Soil_Layers.Layer_K_Bottom(p / 2); }
double SPT(int p) { return Profile().SPT_Blowcount(p); }
double Residual(int p) { return Profile().Residual_Strength(p); }
double RQD(int p) { return Profile().RQD(p); }
double Krm(int p) { return Profile().k_rm(p); }
double Cone(int p) { return Profile().Cone_Tip_Resistance(p); }
double Field_Test(int p) { return Profile().Field_Test_Type(p); }
double Dilatometer(int p) { return Profile().Dilatometer_Modulus(p); }
double Pressuremeter(int p) { return Profile().Pressuremeter_Modulus(p); }
double Subgrade(int p) { return Profile().Elastic_Subgrade_Modulus(p); }
double Intact(int p) { return Profile().Intact_Strength(p); }
double Rock_Type(int p) { return Profile().Rock_Type_Code(p); }
double Poisson(int p) { return Profile().Poissons_Ratio(p); }
double GSI(int p) { return Profile().GSI(p); }
double Intact_Modulus(int p) { return Profile().Intact_Rock_Modulus(p); }
double Mass_Modulus(int p) { return Profile().Rock_Mass_Modulus(p); }

// Every column a reader can fill, to show that the columns a model does not use stay zero.
const std::vector<Getter> All_Columns = {Unit_Weight, Cohesion, Friction, E50,         J,         K,
                                         SPT,         Residual, RQD,      Krm,         Cone,      Field_Test,
                                         Dilatometer, Pressuremeter, Subgrade, Intact, Rock_Type, Poisson,
                                         GSI,         Intact_Modulus, Mass_Modulus};

// Each model's top and bottom lines go into its own columns, in order, at points 1 and 2.
TEST_F(SoilLayersBlock, EveryModelReadsItsColumns) {
    struct Case {
        int code;
        const char* top_line;
        const char* bottom_line;
        std::vector<Getter> columns;
        std::vector<double> top, bottom;
    };
    const Case cases[] = {
        {1, "115 500 0.02", "120 800 0", {Unit_Weight, Cohesion, E50}, {115, 500, 0.02}, {120, 800, 0}},
        {2, "110 400 0.02 0.25", "111 450 0.01 0.5", {Unit_Weight, Cohesion, E50, J}, {110, 400, 0.02, 0.25},
         {111, 450, 0.01, 0.5}},
        {3, "120 2000 0.005 500", "121 2500 0.004 600", {Unit_Weight, Cohesion, E50, K}, {120, 2000, 0.005, 500},
         {121, 2500, 0.004, 600}},
        {4, "125 3000 0.005", "126 3100 0.004", {Unit_Weight, Cohesion, E50}, {125, 3000, 0.005}, {126, 3100, 0.004}},
        {5, "125 3000 0.005 1000", "126 3100 0.004 1100", {Unit_Weight, Cohesion, E50, K},
         {125, 3000, 0.005, 1000}, {126, 3100, 0.004, 1100}},
        {6, "62 34 60", "63 35 90", {Unit_Weight, Friction, K}, {62, 34, 60}, {63, 35, 90}},
        {7, "64 36 0", "65 37 0", {Unit_Weight, Friction, K}, {64, 36, 0}, {65, 37, 0}},
        // Only the first value counts; the rest of the line is ignored.
        {8, "125 0.3 2", "126", {Unit_Weight}, {125}, {126}},
        {9, "60 12 200 0.01", "61 14 250 0.02", {Unit_Weight, SPT, Residual, E50}, {60, 12, 200, 0.01},
         {61, 14, 250, 0.02}},
        {10, "140 1000 50000 40 0.0005", "141 1100 60000 45 0.0004", {Unit_Weight, Cohesion, K, RQD, Krm},
         {140, 1000, 50000, 40, 0.0005}, {141, 1100, 60000, 45, 0.0004}},
        {11, "145 1500", "146 1600", {Unit_Weight, Cohesion}, {145, 1500}, {146, 1600}},
        {12, "120 1 20 300 1500 1200", "121 1 25 350 1600 1300",
         {Unit_Weight, Field_Test, SPT, Cone, Dilatometer, Pressuremeter}, {120, 1, 20, 300, 1500, 1200},
         {121, 1, 25, 350, 1600, 1300}},
        {13, "160 5000 10 0.25 60 2000000 800000", "161 6000 7 0.3 80 2100000 900000",
         {Unit_Weight, Intact, Rock_Type, Poisson, GSI, Intact_Modulus, Mass_Modulus},
         {160, 5000, 10, 0.25, 60, 2000000, 800000},
         // The bottom takes the rock type and GSI of the top.
         {161, 6000, 10, 0.3, 60, 2100000, 900000}},
        {14, "100 200", "101 250", {Unit_Weight, Cone}, {100, 200}, {101, 250}},
        {15, "110 300 30 0.005 100", "111 350 32 0.004 150", {Unit_Weight, Cohesion, Friction, E50, K},
         {110, 300, 30, 0.005, 100}, {111, 350, 32, 0.004, 150}},
        {16, "120 500", "121 600", {Unit_Weight, Subgrade}, {120, 500}, {121, 600}},
    };
    for (const Case& c : cases) {
        SetUp();
        // An earlier call left values in columns this model does not use.
        Soil_Property_Profile.Friction_Angle(1) = 99.0;
        Soil_Property_Profile.Epsilon_50(2) = 99.0;
        Soil_Layers.Layer_K_Top(1) = 99.0;
        Input_Text input("1\n" + std::to_string(c.code) + " 2.0 30.0\n" + c.top_line + "\n" + c.bottom_line +
                         "\nnext\n");
        Read_Soil_Layers();
        ASSERT_EQ(Error_Number(), 0) << c.code;
        EXPECT_EQ(input.Next_Line(), "next") << c.code;
        for (Getter column : All_Columns) {
            double top = 0.0, bottom = 0.0;
            for (std::size_t i = 0; i < c.columns.size(); ++i)
                if (c.columns[i] == column) top = c.top[i], bottom = c.bottom[i];
            EXPECT_EQ(column(1), top) << "model " << c.code;
            EXPECT_EQ(column(2), bottom) << "model " << c.code;
        }
        EXPECT_EQ(Soil_Layers.i_SoilLayer_py_Type(1), c.code);
        EXPECT_EQ(Soil_Layers.i_Number_of_Layers, 1);
        EXPECT_EQ(Profile().Num_Profile_Points, 2);
        EXPECT_EQ(Profile().Profile_Depth(1), 2.0);
        EXPECT_EQ(Profile().Unit_Weight_Depth(2), 30.0);
        EXPECT_EQ(Solver_State.Ground_Surface_Depth, 2.0);
    }
}

TEST_F(SoilLayersBlock, FrozenSoilAndUserCurvesInALayeredProfile) {
    Input_Text input("3\n"
                     "18 0 5\n"
                     "17 5 12\n"
                     "110 3\n0 0\n0.5 100\n1.0 150\n"
                     "112 4\n0 0\n0.4 120\n0.8 180\n2.0 200\n"
                     "1 12 40\n"
                     "50 300 0.02\n55 400 0.01\n"
                     "next\n");
    Read_Soil_Layers();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    EXPECT_EQ(Soil_Layers.i_Number_of_Layers, 3);
    EXPECT_EQ(Profile().Num_Profile_Points, 6);
    const double depths[] = {0, 5, 5, 12, 12, 40};
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(Profile().Profile_Depth(p), depths[p - 1]) << p;
    EXPECT_EQ(Profile().Effective_Unit_Weight(1), 0.0) << "a frozen-soil layer has depths only";
    EXPECT_EQ(User_Py_Curves.User_Py_Count(3), 3);
    EXPECT_EQ(User_Py_Curves.User_Py_Count(4), 4);
    EXPECT_EQ(User_Py_Curves.User_Py_Depth(3), 5.0);
    EXPECT_EQ(User_Py_Curves.User_Py_Depth(4), 12.0);
    EXPECT_EQ(User_Py_Curves.User_Py_P(3, 3), 150.0);
    EXPECT_EQ(User_Py_Curves.User_Py_Y(4, 4), 2.0);
    EXPECT_EQ(Profile().Effective_Unit_Weight(3), 110.0);
    EXPECT_EQ(Profile().Effective_Unit_Weight(4), 112.0);
    EXPECT_EQ(Profile().Undrained_Cohesion(6), 400.0);
}

TEST_F(SoilLayersBlock, UnknownSoilModelCodesAreInputErrors) {
    for (int code : {19, 20, 0, 21, -3}) {
        SetUp();
        Input_Text input("2\n1 0 10\n50 300 0.02\n55 400 0.01\n" + std::to_string(code) + " 10 20\n1 2 3\n4 5 6\n");
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), 193) << code;
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "The soil model code " + std::to_string(code) + " is not known")) << code;
        // Nothing of the refused layer reaches the profile or the layer before it.
        EXPECT_EQ(Profile().Profile_Depth(2), 10.0);
        EXPECT_EQ(Soil_Layers.XLayerTop(2), 0.0);
    }
}

TEST_F(SoilLayersBlock, CountsAboveTheTables) {
    struct Case {
        std::string text;
        const char* named;
    };
    std::string too_many_points = "1\n17 0 10\n100 51\n";
    for (int i = 0; i < 51; ++i) too_many_points += "1 1\n";
    const Case cases[] = {{"41\n", "The number of soil layers is 41, which is more than the limit of 40."},
                          {too_many_points, "The number of points on a user p-y curve is 51"}};
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(c.text);
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), 192);
        EXPECT_TRUE(Contains(input.Report(), c.named)) << c.named;
        EXPECT_EQ(User_Py_Curves.User_Py_Count(1), 0);
    }
}

// A user curve is a polyline of p against deflections that increase from y = 0 or more: fewer than two points,
// a repeated deflection or a negative first one would give segments and initial slopes that divide by zero.
TEST_F(SoilLayersBlock, UserCurvesMustRiseInDeflectionFromZeroOrMore) {
    struct Case {
        const char* top_curve;
        const char* bottom_curve;
        const char* problem;  // nullptr: accepted
    };
    const Case cases[] = {
        {"100 1\n0 0\n", "100 2\n0 0\n1 10\n",
         "Problem:  The user p-y curve at the top of layer 1 has 1 point.\n"},
        {"100 2\n0 0\n1 10\n", "100 0\n", "Problem:  The user p-y curve at the bottom of layer 1 has 0 points.\n"},
        {"100 3\n0 0\n0.5 10\n0.5 20\n", "100 2\n0 0\n1 10\n",
         "Problem:  The deflection y of point 3 of the user p-y curve at the top of layer 1 is not greater than "
         "that of the point before.\n"},
        {"100 2\n0 0\n1 10\n", "100 3\n0 0\n1 10\n0.5 20\n",
         "Problem:  The deflection y of point 3 of the user p-y curve at the bottom of layer 1 is not greater than "
         "that of the point before.\n"},
        {"100 2\n0 0\n0 10\n", "100 2\n0 0\n1 10\n",
         "Problem:  The deflection y of point 2 of the user p-y curve at the top of layer 1 is not greater than "
         "that of the point before.\n"},
        {"100 2\n-0.1 0\n1 10\n", "100 2\n0 0\n1 10\n",
         "Problem:  The deflection y of point 1 of the user p-y curve at the top of layer 1 is negative.\n"},
        {"100 2\n0.1 5\n1 10\n", "100 2\n0 0\n1 10\n", nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(std::string("1\n17 0 10\n") + c.top_curve + c.bottom_curve + "next\n");
        Read_Soil_Layers();
        if (!c.problem) {
            EXPECT_EQ(Error_Number(), 0);
            EXPECT_EQ(input.Next_Line(), "next");
            continue;
        }
        EXPECT_EQ(Error_Number(), 176) << c.problem;
        for (const std::string& text : {input.Report(), input.Messages()}) {
            EXPECT_TRUE(Contains(text, "\n**** Input Data Error No. 76 ****\n\n" + std::string(c.problem) +
                                           "Solution: Enter at least two points in order of strictly increasing "
                                           "deflection, the first at y = 0 or more.\n"))
                << text;
        }
    }
}

TEST_F(SoilLayersBlock, ColumnsAModelDoesNotUseStartAtZeroOnTheNextReading) {
    {
        Input_Text input("1\n15 0 10\n110 300 30 0.005 100\n111 350 32 0.004 150\n");
        Read_Soil_Layers();
        ASSERT_EQ(Error_Number(), 0);
    }
    Input_Text input("1\n6 0 10\n62 34 0\n63 35 0\n");
    Read_Soil_Layers();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(Profile().Undrained_Cohesion(1), 0.0);
    EXPECT_EQ(Profile().Epsilon_50(2), 0.0);
    EXPECT_EQ(Profile().Friction_Angle(1), 34.0);
}

// The Geological Strength Index of a massive-rock layer lies on its scale of 0 to 100 (Input Data Error 58).
TEST_F(SoilLayersBlock, GeologicalStrengthIndexOutsideItsScaleIsAnInputError) {
    struct Case {
        const char* gsi;
        int error;
    };
    for (const Case& c : {Case{"-10", 158}, Case{"100.5", 158}, Case{"0", 0}, Case{"100", 0}}) {
        SetUp();
        const std::string line = std::string("160 5000 10 0.25 ") + c.gsi + " 2000000 800000\n";
        Input_Text input("1\n13 0.0 30.0\n" + line + line + "next\n");
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), c.error) << c.gsi;
        if (c.error == 0) continue;
        EXPECT_TRUE(Contains(input.Report(), "**** Input Data Error No. 58 ****")) << c.gsi;
        EXPECT_TRUE(Contains(input.Report(), std::string("Problem:  The Geological Strength Index GSI of massive-rock "
                                                         "layer 1 is ") +
                                                 (c.gsi[0] == '-' ? "-10.000." : "100.500.")))
            << input.Report();
    }
}

}  // namespace
