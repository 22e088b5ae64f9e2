#include "input/analysis_control_readers.h"

#include <gtest/gtest.h>

#include <string>

#include "input/input_test_support.h"
#include "state/buckling_control.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/stiffness_control.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class AnalysisControlBlocks : public input_test::Input_Reader_Test {};

TEST_F(AnalysisControlBlocks, StiffnessMatrixControl) {
    struct Case {
        const char* text;
        int32_t method;
        double displacement, rotation;
    };
    const Case cases[] = {{"0\n10\n1\nnext\n", 0, 0, 0},
                          {"1\n10\n1\nnext\n", 1, 0, 0},
                          {"2\n10\n0\n0.5\n0.01\nnext\n", 2, 0.5, 0.01}};
    for (const Case& c : cases) {
        SetUp();
        Stiffness_Control.Max_Head_Displacement = 9.0;  // an earlier call's
        Input_Text input(c.text);
        Read_Stiffness_Control();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next") << c.text;
        EXPECT_EQ(Stiffness_Control.Kmatrix_Computation_Method, c.method);
        EXPECT_EQ(Stiffness_Control.Num_Kmatrix_Points, 10);
        EXPECT_EQ(Stiffness_Control.Max_Head_Displacement, c.displacement);
        EXPECT_EQ(Stiffness_Control.Max_Head_Rotation, c.rotation);
    }
}

TEST_F(AnalysisControlBlocks, PushoverControl) {
    Program_Options.ComputePushover = true;
    {
        Input_Text input("2\n2\n4\n0.1\n0.2\n0.5\n1.0\n50000\nnext\n");
        Read_Pushover_Control();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next") << "3 + 4 + 1 lines";
        EXPECT_EQ(Pushover_Control.Pushover_Head_Fixity, 2);
        EXPECT_EQ(Pushover_Control.Pushover_Displacement(4), 1.0);
        EXPECT_EQ(Pushover_Control.Pushover_Axial_Thrust, 50000.0);
    }
    {
        Input_Text input("0\n1\n20\n5.0\n0.01\n1000\nnext\n");
        Read_Pushover_Control();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next") << "6 lines";
        EXPECT_EQ(Pushover_Control.Max_Pushover_Deflection, 5.0);
        EXPECT_EQ(Pushover_Control.Min_Pushover_Deflection, 0.01);
        EXPECT_EQ(Pushover_Control.Pushover_Displacement(4), 0.0) << "the earlier list is gone";
    }
    Program_Options.ComputePushover = false;
    Input_Text input("next\n");
    Read_Pushover_Control();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next") << "with the option off the block is the header alone";
}

// A method, fixity or distribution outside its list would leave the analysis without steps: the reading ends
// with Input Data Error 93 on the line of the code.
TEST_F(AnalysisControlBlocks, CodesOutsideTheirListsAreRefused) {
    struct Case {
        bool pushover;
        const char* text;
        const char* code_text;
        const char* next_line;
    };
    const Case cases[] = {
        {false, "3\n10\n1\n", "The stiffness matrix method 3 is not known", "10"},
        {false, "-1\n10\n1\n", "The stiffness matrix method -1 is not known", "10"},
        {false, "0\n10\n2\n", "The stiffness matrix point distribution 2 is not known", "(end of file)"},
        {true, "3\n0\n10\n", "The pushover head fixity 3 is not known", "0"},
        {true, "2\n3\n10\n", "The pushover point distribution 3 is not known", "10"},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.ComputePushover = c.pushover;
        Input_Text input(c.text);
        if (c.pushover) Read_Pushover_Control();
        else Read_Stiffness_Control();
        EXPECT_EQ(Error_Number(), 193) << c.text;
        EXPECT_EQ(input.Next_Line(), c.next_line) << c.text;
        EXPECT_TRUE(Contains(input.Report(), c.code_text)) << c.text;
    }
}

TEST_F(AnalysisControlBlocks, BucklingControlAlwaysHasEightLines) {
    Program_Options.ComputePileBuckling = true;
    Input_Text input("1\n20\n1000\n0\n0\n0\n10000\n500000\nnext\n");
    Read_Buckling_Control();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    EXPECT_EQ(Buckling_Control.Buckling_Head_Fixity, 1);
    EXPECT_EQ(Buckling_Control.Num_Buckling_Loads, 20);
    EXPECT_EQ(Buckling_Control.Buckling_Head_Shear, 1000.0);
    EXPECT_EQ(Buckling_Control.Min_Buckling_Load, 10000.0);
    EXPECT_EQ(Buckling_Control.Max_Buckling_Load, 500000.0);
}

TEST_F(AnalysisControlBlocks, CountsAbove101EndTheRunWithTheirMessage) {
    struct Case {
        void (*read)();
        std::string text_101, text_102;
        const char* message;
    };
    std::string list_101 = "2\n2\n101\n", list_102 = "2\n2\n102\n";
    for (int i = 0; i < 101; ++i) list_101 += "0.1\n";
    for (int i = 0; i < 102; ++i) list_102 += "0.1\n";
    const Case cases[] = {
        {Read_Stiffness_Control, "0\n101\n0\n", "0\n102\n0\n",
         "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"},
        {Read_Pushover_Control, list_101 + "0\n", list_102 + "0\n",
         "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"},
        {Read_Buckling_Control, "0\n101\n0\n0\n0\n0\n0\n0\n", "0\n102\n0\n0\n0\n0\n0\n0\n",
         "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101"},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.ComputePushover = true;
        Program_Options.ComputePileBuckling = true;
        {
            Input_Text input(c.text_101 + "next\n");
            c.read();
            EXPECT_EQ(Error_Number(), 0) << c.message;
            EXPECT_EQ(input.Next_Line(), "next") << c.message;
        }
        Input_Text input(c.text_102);
        c.read();
        EXPECT_EQ(Error_Number(), 192) << c.message;
        const std::string report = input.Report();
        EXPECT_TRUE(Contains(report, "**** INPUT ERROR ****\n\n" + std::string(c.message) + "\n")) << report;
        EXPECT_TRUE(Contains(report, "Ramlo ended prematurely due to input error number INP00092"));
    }
    EXPECT_EQ(Pushover_Control.Pushover_Displacement(102), 0.0) << "nothing beyond the count's check is stored";
}

// A count of 0 or less leaves its analysis nothing to do: Input Data Error 92 naming the count. The stiffness
// matrix block is read also when the matrix is not asked for, and then its count does not matter.
TEST_F(AnalysisControlBlocks, CountsThatLeaveAnAnalysisNothingToDoAreRefused) {
    struct Case {
        void (*read)();
        bool kmatrix;
        std::string text;
        const char* problem;  // nullptr: accepted
    };
    const Case cases[] = {
        {Read_Pushover_Control, false, "0\n0\n0\n0.1\n0.005\n220\n",
         "Problem:  The number of pushover points is 0, which is less than 1."},
        {Read_Pushover_Control, false, "1\n2\n-5\n220\n",
         "Problem:  The number of pushover points is -5, which is less than 1."},
        {Read_Stiffness_Control, true, "0\n0\n1\n",
         "Problem:  The number of points of each stiffness matrix series is 0, which is less than 1."},
        {Read_Stiffness_Control, true, "2\n-5\n1\n0.5\n0.01\n",
         "Problem:  The number of points of each stiffness matrix series is -5, which is less than 1."},
        {Read_Stiffness_Control, false, "0\n0\n1\n", nullptr},
        {Read_Buckling_Control, false, "0\n0\n1000\n0\n0\n0\n0\n100000\n",
         "Problem:  The number of axial loads of the buckling analysis is 0, which is less than 1."},
        {Read_Buckling_Control, false, "0\n1\n1000\n0\n0\n0\n0\n100000\n", nullptr},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.ComputePushover = true;
        Program_Options.ComputePileBuckling = true;
        Program_Options.ib_ComputeKmatrix = c.kmatrix;
        Input_Text input(c.text + "next\n");
        c.read();
        if (!c.problem) {
            EXPECT_EQ(Error_Number(), 0) << c.text;
            EXPECT_EQ(input.Next_Line(), "next") << c.text;
            continue;
        }
        EXPECT_EQ(Error_Number(), 192) << c.problem;
        for (const std::string& text : {input.Report(), input.Messages()})
            EXPECT_TRUE(Contains(text, "\n**** Input Data Error No. 92 ****\n\n" + std::string(c.problem) +
                                           "\nSolution: Enter a number from 1 to 101.\n"))
                << text;
    }
}

}  // namespace
