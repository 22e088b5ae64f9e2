#include "input/soil_layers_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/text.h"
#include "input/input_test_support.h"
#include "state/program_options.h"
#include "state/run_control.h"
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

// Each line of a layer holds its own values: taking a missing one from the next line would read the rest of the
// block out of step and blame a later layer. Every error names the layer and the line being read.
TEST_F(SoilLayersBlock, ErrorsNameTheLayerAndTheLineBeingRead) {
    struct Case {
        const char* what;
        std::string text;
        int error_number;
        const char* shown;
    };
    const std::string sand_layer = "6 12 70\n60 34 60\n60 34 60\n";
    const Case cases[] = {
        {"a value missing from layer 1's top line", "2\n1 0 12\n55 300\n55 600 0.02\n" + sand_layer, 180,
         "Problem:  Too few values for the top line of soil layer 1 (SoftClay): the line holds 2 where 3 are due:\n"
         "          \"55 300\"\n"},
        {"a depth missing from a code line", "2\n1 0 12\n55 300 0.02\n55 600 0.02\n6 12\n60 34 60\n60 34 60\n", 180,
         "Problem:  Too few values for the line of soil layer 2 with its model code, top and bottom: the line holds 2 "
         "where 3 are due:\n          \"6 12\"\n"},
        {"a value missing from a point of a user curve", "1\n17 0 10\n100 2\n0 0\n1\n100 2\n0 0\n1 10\n", 180,
         "Too few values for point 2 of the user p-y curve at the top of soil layer 1: the line holds 1 where 2 are "
         "due:\n"},
        {"a word in layer 2's bottom line", "2\n1 0 12\n55 300 0.02\n55 600 0.02\n6 12 70\n60 34 60\n60 thirty 60\n",
         191, "cannot be read as a number while the bottom line of soil layer 2 (Sand) was being read, in the line\n"
              "60 thirty 60\n"},
        {"the end of the file", "1\n1 0 12\n55 300 0.02\n", 190,
         "The input data file ended while the bottom line of soil layer 1 (SoftClay) was being read."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Input_Text input(c.text);
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), c.error_number);
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, c.shown)) << report;
    }
}

TEST_F(SoilLayersBlock, BlankLinesBetweenTheLinesOfALayerArePassedOver) {
    Input_Text input("1\n\n1 0 10\n\n50 300 0.02\n\n55 400 0.01\nnext\n");
    Read_Soil_Layers();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    EXPECT_EQ(Profile().Undrained_Cohesion(2), 400.0);
}

// The layers are contiguous: each begins where the layer above it ends, whatever top its line gives (a gap or an
// overlap), and the profile points and user curves of its top lie there too.
TEST_F(SoilLayersBlock, EachLayerBeginsWhereTheLayerAboveEnds) {
    Input_Text input("3\n"
                     "1 2 10\n50 300 0.02\n55 400 0.01\n"
                     "6 12 20\n60 34 60\n60 35 90\n"
                     "17 18 30\n110 2\n0 0\n1 100\n112 2\n0 0\n1 150\n"
                     "next\n");
    Read_Soil_Layers();
    ASSERT_EQ(Error_Number(), 0) << input.Report();
    EXPECT_EQ(input.Next_Line(), "next");
    const double tops[] = {2, 10, 20}, bottoms[] = {10, 20, 30};
    for (int a = 1; a <= 3; ++a) {
        EXPECT_EQ(Soil_Layers.XLayerTop(a), tops[a - 1]) << a;
        EXPECT_EQ(Soil_Layers.XLayerBottom(a), bottoms[a - 1]) << a;
        EXPECT_EQ(Profile().Profile_Depth(2 * a - 1), tops[a - 1]) << a;
        EXPECT_EQ(Profile().Unit_Weight_Depth(2 * a - 1), tops[a - 1]) << a;
        EXPECT_EQ(Profile().Profile_Depth(2 * a), bottoms[a - 1]) << a;
    }
    EXPECT_EQ(User_Py_Curves.User_Py_Depth(5), 20.0);
    EXPECT_EQ(Solver_State.Ground_Surface_Depth, 2.0);
}

// What contiguity cannot mend: a layer that does not end below the layer above it (the first: below its top).
// Input Data Error 39 names both layers and their depths.
TEST_F(SoilLayersBlock, ALayerThatDoesNotEndBelowTheLayerAboveIsRefused) {
    struct Case {
        const char* layers;
        const char* problem;
        const char* detail;
    };
    const Case cases[] = {
        {"1 0 10\n50 300 0.02\n55 400 0.01\n6 0 10\n60 34 60\n60 35 90\n",
         "Problem:  Soil layer 2 does not end below soil layer 1.",
         "          Layer 1 ends at a depth of 10.000 ft below the pile head and layer 2 ends at 10.000 ft."},
        {"1 0 80\n50 300 0.02\n55 400 0.01\n6 12 70\n60 34 60\n60 35 90\n",
         "Problem:  Soil layer 2 does not end below soil layer 1.",
         "          Layer 1 ends at a depth of 80.000 ft below the pile head and layer 2 ends at 70.000 ft."},
        {"1 5 5\n50 300 0.02\n55 400 0.01\n", "Problem:  Soil layer 1 has no thickness.",
         "          Layer 1 begins at a depth of 5.000 ft below the pile head and ends at 5.000 ft."},
        {"1 12 0\n50 300 0.02\n55 400 0.01\n", "Problem:  Soil layer 1 has no thickness.",
         "          Layer 1 begins at a depth of 12.000 ft below the pile head and ends at 0.000 ft."},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.IUNITS = Units_Code_USCS;
        const std::string text = c.layers;
        Input_Text input((text.find("\n6 ") != std::string::npos ? "2\n" : "1\n") + text);
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), 139) << c.problem;
        for (const std::string& out : {input.Report(), input.Messages()})
            EXPECT_TRUE(Contains(out, "\n**** Input Data Error No. 39 ****\n\n" + std::string(c.problem) + "\n" +
                                          c.detail + "\n"))
                << out;
    }
}

// A unit weight is never negative; zero only where the model's curves are not defined without the weight of the
// soil (the two sands, whose resistance is the weight of a wedge). The error names the layer and its model.
TEST_F(SoilLayersBlock, UnitWeightsNeverNegativeAndAboveZeroForTheSands) {
    struct Case {
        int code;
        const char* values;  // the rest of a top or bottom line after the unit weight
    };
    const Case cases[] = {{1, "300 0.02"},       {2, "300 0.02 0.5"},         {3, "2000 0.005 500"},
                          {4, "3000 0.005"},     {5, "3000 0.005 1000"},      {6, "34 60"},
                          {7, "36 0"},           {8, ""},                     {9, "12 200 0.01"},
                          {10, "1000 50000 40 0.0005"}, {11, "1500"},          {12, "1 20 300 1500 1200"},
                          {13, "5000 10 0.25 60 2000000 800000"}, {14, "200"}, {15, "300 30 0.005 100"},
                          {16, "500"},           {17, "2\n0 0\n1 100"}};
    for (const Case& c : cases) {
        const std::string key(Trim_Right(Soil_Model_Key_Texts[c.code - 1]));
        const bool sand = c.code == Reese_Sand_Code || c.code == API_Sand_Code;
        for (const double gamma : {0.0, -1.0}) {
            SetUp();
            Program_Options.IUNITS = Units_Code_USCS;
            const std::string line = (gamma == 0.0 ? "0 " : "-1 ") + std::string(c.values) + "\n";
            Input_Text input("1\n" + std::to_string(c.code) + " 0 10\n" + line + line + "next\n");
            Read_Soil_Layers();
            if (gamma == 0.0 && !sand) {
                EXPECT_EQ(Error_Number(), 0) << key;
                EXPECT_EQ(input.Next_Line(), "next") << key;
                continue;
            }
            EXPECT_EQ(Error_Number(), 141) << key << " " << gamma;
            const std::string problem = "Problem:  The effective unit weight at the top of soil layer 1 (" + key +
                                        ") is " + (gamma == 0.0 ? "0.000" : "-1.000") + " pcf.\n";
            const std::string why = gamma == 0.0 ? "          The p-y curves of this model are not defined without "
                                                   "the weight of the soil.\n"
                                                 : "          A unit weight cannot be negative.\n";
            EXPECT_TRUE(Contains(input.Report(), problem + why)) << input.Report();
        }
    }
}

// Rock and residual-soil values that the layer's curves cannot work with: a weak-rock modulus or a vuggy limestone
// strength not above zero (their curves divide by them), a Piedmont field test outside 1 to 4 (no initial modulus).
TEST_F(SoilLayersBlock, RockValuesTheCurvesDivideByAndUnknownFieldTestsAreRefused) {
    struct Case {
        int code;
        const char* top;
        const char* bottom;
        int status;  // 0: accepted
        const char* problem;
    };
    const Case cases[] = {
        {10, "140 1000 0 40 0.0005", "141 1100 0 45 0.0004", 159,
         "Problem:  The initial rock modulus at the top of soil layer 1 (WeakRock) is 0.000 psi.\n"},
        {10, "140 1000 50000 40 0.0005", "141 1100 -1 45 0.0004", 159,
         "Problem:  The initial rock modulus at the bottom of soil layer 1 (WeakRock) is -1.000 psi.\n"},
        {10, "140 1000 50000 40 0.0005", "141 1100 60000 45 0.0004", 0, nullptr},
        {11, "145 0", "146 1600", 161,
         "Problem:  The uniaxial compressive strength at the top of soil layer 1 (Vuggy LS) is 0.000 psi.\n"},
        {11, "145 1500", "146 -5", 161,
         "Problem:  The uniaxial compressive strength at the bottom of soil layer 1 (Vuggy LS) is -5.000 psi.\n"},
        {12, "120 5 20 300 1500 1200", "121 5 25 350 1600 1300", 193,
         "Problem:  The field test type 5 is not known or is not supported. Soil layer 1 (Piedmont) needs one of "
         "1 (SPT), 2 (CPT), 3 (dilatometer) and 4 (pressuremeter).\n"},
        {12, "120 0 20 300 1500 1200", "121 0 25 350 1600 1300", 193, "Problem:  The field test type 0 is not known"},
        {12, "120 4 20 300 1500 1200", "121 4 25 350 1600 1300", 0, nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.IUNITS = Units_Code_USCS;
        Input_Text input("1\n" + std::to_string(c.code) + " 0 10\n" + c.top + "\n" + c.bottom + "\nnext\n");
        Read_Soil_Layers();
        EXPECT_EQ(Error_Number(), c.status) << c.top;
        if (!c.problem) {
            EXPECT_EQ(input.Next_Line(), "next");
            continue;
        }
        for (const std::string& out : {input.Report(), input.Messages()})
            EXPECT_TRUE(Contains(out, c.problem)) << out;
    }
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
