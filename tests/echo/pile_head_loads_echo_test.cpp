// The pile-head load cases and the buckling control data.

#include "echo/pile_head_loads_echo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "echo/echo_test_records.h"
#include "state/buckling_control.h"
#include "state/load_cases.h"
#include "state/program_options.h"
#include "state/run_control.h"
#include "support/test_support.h"

namespace {

using echo_test::Section_Body;
using test_support::Captured_Output;
using Lines = std::vector<std::string>;

const Lines Load_Notes = {"",
                          "V = shear force applied normal to pile axis",
                          "M = bending moment applied to pile head",
                          "y = lateral deflection normal to pile axis",
                          "S = pile slope relative to original pile batter angle",
                          "R = rotational stiffness applied to pile head",
                          "Values of top y vs. pile lengths can be computed only for load types with",
                          "specified shear loading (Load Types 1, 2, and 3).",
                          "Thrust force is assumed to be acting axially for all pile batter angles.",
                          "",
                          ""};

void Set_Case(int k, int type, double c1, double c2, double thrust, bool length_study) {
    Load_Cases.Load_Type(k) = type;
    Load_Cases.Condition_1(k) = c1;
    Load_Cases.Condition_2(k) = c2;
    Load_Cases.Axial_Thrust_Force(k) = thrust;
    Load_Cases.Compute_Top_Y_Vs_Pile_Length(k) = length_study;
}

class PileHeadLoadsEcho : public ::testing::Test {
protected:
    void SetUp() override { echo_test::Set_Up_Typical_Problem(Units_Code_USCS); }
    echo_test::Clock_Guard clock_;
};

// Every Loading Type with its symbols and units; a type outside 1 to 5 is counted but shows no row.
TEST_F(PileHeadLoadsEcho, WideTableOfEveryLoadingType) {
    Load_Cases.Num_Load_Cases = 6;
    Set_Case(1, 1, 20000.0, 0.0, 100000.0, true);
    Set_Case(2, 2, 20000.0, 0.0, 0.0, false);
    Set_Case(3, 3, 15000.0, 2.5e9, 0.0, true);
    Set_Case(4, 4, 0.5, 1.2e6, 50000.0, true);
    Set_Case(5, 5, 0.25, 0.001, 0.0, false);
    Set_Case(6, 6, 1.0, 1.0, 1.0, true);
    Captured_Output output;
    Echo_Pile_Head_Loads();
    Lines expected = {
        "Number of loads specified = 6",
        "",
        "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
        " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
        "-----   ----   --------------------   -----------------------   ----------------   ---------------",
        "   1     1     V =       20000. lbs   M =       0.0000 in-lbs           100000.          Yes",
        "   2     2     V =       20000. lbs   S =       0.0000 in/in          0.0000000          No",
        "   3     3     V =       15000. lbs   R =   2.5000E+09 in-lbs         0.0000000          Yes",
        "   4     4     y =     0.500000 in    M =     1200000. in-lbs            50000.          N.A.",
        "   5     5     y =     0.250000 in    S =    0.0010000 in/in          0.0000000          N.A.",
    };
    expected.insert(expected.end(), Load_Notes.begin(), Load_Notes.end());
    EXPECT_EQ(Section_Body(output.Report_Lines(), "Pile-head Loading and Pile-head Fixity Conditions"), expected);
}

TEST_F(PileHeadLoadsEcho, NarrowSITable) {
    echo_test::Set_Up_Typical_Problem(Units_Code_SI);
    Program_Options.PrintNarrowReport = true;
    Load_Cases.Num_Load_Cases = 1;
    Set_Case(1, 1, 90.0, -15.5, 450.0, true);
    Captured_Output output;
    Echo_Pile_Head_Loads();
    Lines expected = {
        "Number of loads specified = 1",
        "",
        "Load    Load         Condition               Condition            Axial Thrust  ",
        " No.    Type             1                       2                 Force, kN    ",
        "-----   ----   --------------------   -----------------------   ----------------",
        "   1     1     V =    90.000000 kN    M =   -15.500000 m-kN       450.000000000",
    };
    expected.insert(expected.end(), Load_Notes.begin(), Load_Notes.end());
    EXPECT_EQ(Section_Body(output.Report_Lines(), "Pile-head Loading and Pile-head Fixity Conditions"), expected);
}

TEST_F(PileHeadLoadsEcho, BucklingControlByFixity) {
    Buckling_Control.Num_Buckling_Loads = 20;
    Buckling_Control.Buckling_Head_Shear = 1000.0;
    Buckling_Control.Buckling_Head_Moment = 0.0;
    Buckling_Control.Buckling_Head_Slope = 0.002;
    Buckling_Control.Buckling_Head_Rot_Stiffness = 1.0e9;
    Buckling_Control.Min_Buckling_Load = 10000.0;
    Buckling_Control.Max_Buckling_Load = 2.0e6;
    struct Case {
        int fixity;
        const char* fixity_line;
        const char* head_line;
    };
    const Case cases[] = {
        {0, "Pile-head fixity condition for pile buckling analysis  = shear and moment",
         "Pile-head moment for buckling analysis                 =       0.0000 in-lb"},
        {1, "Pile-head fixity condition for pile buckling analysis  = shear and slope",
         "Pile-head slope for buckling analysis                  =     0.002000 radians"},
        {2, "Pile-head fixity condition for pile buckling analysis  = shear and rotational stiffness",
         "Pile-head rotational stiffness for buckling analysis   =   1.0000E+09 in-lb/radian"},
        {3, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        Buckling_Control.Buckling_Head_Fixity = c.fixity;
        Captured_Output output;
        Echo_Buckling_Control();
        Lines expected;
        if (c.fixity_line)
            expected = {c.fixity_line,
                        "Number of axial loads for buckling analysis            =           20",
                        "Pile-head shear force for buckling analysis            =  1000.000000 lbs",
                        c.head_line,
                        "Minimum compression load for buckling analysis         =       10000. lbs",
                        "Maximum compression load for buckling analysis         =     2000000. lbs"};
        expected.insert(expected.end(), {"", "", ""});
        EXPECT_EQ(Section_Body(output.Report_Lines(), "Control Data for Pile Buckling Analysis"), expected) << c.fixity;
    }
}

}  // namespace
