#include "input/load_readers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "state/axial_thrust_list.h"
#include "state/buckling_control.h"
#include "state/distributed_load_profiles.h"
#include "state/load_cases.h"
#include "state/lrfd_load_groups.h"
#include "state/program_options.h"
#include "state/pushover_control.h"
#include "state/run_control.h"
#include "state/soil_movement_profiles.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class LoadBlocks : public input_test::Input_Reader_Test {};

TEST_F(LoadBlocks, LRFDLoadsWithDistributedLoads) {
    Input_Text input("2\n1 1 1000 2000 50000 0\n2 5 300 0 0 2\n1 0 10\n2 240 5\nnext\n");
    Read_LRFD_Loads();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    const LRFD_Load_Groups_Record& g = LRFD_Load_Groups;
    EXPECT_EQ(g.Num_LRFD_Load_Groups, 2);
    EXPECT_EQ(g.LRFD_Load_Type(1), 1);
    EXPECT_EQ(g.LRFD_Moment(1), 2000.0);
    EXPECT_EQ(g.LRFD_Axial_Force(1), 50000.0);
    EXPECT_EQ(g.Num_LRFD_Dist_Load_Points(1), 0);
    EXPECT_EQ(g.LRFD_Load_Type(2), 5);
    EXPECT_EQ(g.Num_LRFD_Dist_Load_Points(2), 2);
    EXPECT_EQ(g.LRFD_Dist_Load_Depth(2, 2), 240.0) << "LRFD depths are given in inches and kept";
    EXPECT_EQ(g.LRFD_Dist_Load(1, 2), 10.0);
    EXPECT_TRUE(Contains(input.Messages(), "Reading LRFD unfactored load data"));
}

TEST_F(LoadBlocks, LRFDLoadErrors) {
    std::string fifty_one = "1\n1 1 0 0 0 51\n";
    for (int i = 1; i <= 51; ++i) fifty_one += std::to_string(i) + " " + std::to_string(i) + " 1\n";
    struct Case {
        std::string text;
        int error;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"0\n",
         198,
         {"***** Input Data Error No. 98 *****", "Number of LRFD loads specified is 0",
          "This is outside of the valid range to 1 to 100"}},
        {"101\n", 198, {"Number of LRFD loads specified is 101"}},
        {"1\n2 1 0 0 0 0\n",
         197,
         {"***** Input Data Error No. 97 *****", "Input appears to be out-of-order for LRFD loading",
          "Input load number is 2 and the expected load number is 1"}},
        {"1\n1 1 0 0 0 2\n1 0 1\n3 10 1\n",
         196,
         {"***** Input Data Error No. 96 *****", "Input appears to be out-of-order for LRFD distributed load 1",
          "Input distributed load point is 3", " and the expected point number is 2"}},
        {"1\n1 1 0 0 0 1\n",
         195,
         {"***** Input Data Error No. 95 *****",
          "Number of distributed load points for LRFD load number 1 is outside of the valid "
          "range of 0 or 2 to 100.",
          "The input number of distributed load points is 1"}},
        {"1\n1 1 0 0 0 101\n", 195, {"The input number of distributed load points is 101"}},
        {"1\n1 1 0 0 0 -2\n", 195, {"The input number of distributed load points is -2"}},
        {fifty_one,
         192,
         {"Problem:  The number of distributed load points of an LRFD load is 51, which is more than the limit of "
          "50."}},
        {"1\n1 14 0 0 0 0\n",
         193,
         {"Problem:  The LRFD load type 14 is not known or is not supported. The LRFD load types are 1 to 13."}},
        {"1\n1 0 0 0 0 0\n",
         193,
         {"Problem:  The LRFD load type 0 is not known or is not supported. The LRFD load types are 1 to 13."}},
        {"1\n1 1 0 0 0 3\n1 0 1\n2 120 1\n3 60 1\n",
         179,
         {"**** Input Data Error No. 79 ****",
          "Problem:  Point 3 of the distributed load of LRFD load 1 lies above point 2.",
          "Solution: Enter the points of a distributed load in order of increasing depth."}},
    };
    for (const Case& c : cases) {
        SetUp();
        Input_Text input(c.text);
        Read_LRFD_Loads();
        EXPECT_EQ(Error_Number(), c.error) << c.text;
        const std::string report = input.Report();
        for (const std::string& line : c.lines) EXPECT_TRUE(Contains(report, "\n" + line + "\n")) << line << report;
    }
}

// Two points at one depth are a step of the profile, not a reversal.
TEST_F(LoadBlocks, LRFDDistributedLoadMayStepAtOneDepth) {
    Input_Text input("1\n1 1 0 0 0 3\n1 0 10\n2 60 10\n3 60 30\n");
    Read_LRFD_Loads();
    EXPECT_EQ(Error_Number(), 0) << input.Report();
    EXPECT_EQ(LRFD_Load_Groups.LRFD_Dist_Load(3, 1), 30.0);
}

TEST_F(LoadBlocks, LoadCasesAndTheirLengthStudyFlag) {
    Input_Text input("3\n1 1 10000 0 50000 1\n2 2 20000 0 0 0\n3 5 0.5 0 1000 2\nnext\n");
    Read_Pile_Head_Loading();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    const Load_Cases_Record& cases = Load_Cases;
    EXPECT_EQ(cases.Num_Load_Cases, 3);
    EXPECT_EQ(cases.Load_Type(2), 2);
    EXPECT_EQ(cases.Condition_1(2), 20000.0);
    EXPECT_EQ(cases.Axial_Thrust_Force(1), 50000.0);
    EXPECT_FALSE(cases.Compute_Top_Y_Vs_Pile_Length(1));
    EXPECT_TRUE(cases.Compute_Top_Y_Vs_Pile_Length(2));
    EXPECT_TRUE(cases.Compute_Top_Y_Vs_Pile_Length(3));
    EXPECT_EQ(cases.Condition_1(3), 0.5);
}

TEST_F(LoadBlocks, DistributedLoadsForOneOrEveryCase) {
    struct Case {
        bool one, all;
        int32_t units;
        std::string text;
        int profile;
        int points;
        double last_depth, last_load;
    };
    const Case cases[] = {
        {true, false, Units_Code_USCS, "1\n1 1 100 0 0 1\n2\n1 0 10\n2 10 20\n", 0, 2, 120.0, 20.0},
        {true, false, Units_Code_SI, "1\n1 1 100 0 0 1\n2\n1 0 10\n2 10 20\n", 0, 2, 10.0, 20.0},
        {false, true, Units_Code_USCS, "2\n1 1 100 0 0 1\n2 1 100 0 0 1\n0\n3\n1 0 1\n2 5 2\n3 8 4\n", 2, 3, 96.0, 4.0},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.IUNITS = c.units;
        Program_Options.Distributed_Loading_One = c.one;
        Program_Options.Distributed_Loading_All = c.all;
        Distributed_Load_Profiles.Dist_Load_Depth(1, 1) = 77.0;  // an earlier call's
        Input_Text input(c.text + "next\n");
        Read_Pile_Head_Loading();
        ASSERT_EQ(Error_Number(), 0) << c.text;
        EXPECT_EQ(input.Next_Line(), "next") << c.text;
        const Distributed_Load_Profiles_Record& loads = Distributed_Load_Profiles;
        EXPECT_EQ(loads.Num_Dist_Load_Points(c.profile), c.points);
        EXPECT_EQ(loads.Dist_Load_Depth(c.points, c.profile), c.last_depth) << c.text;
        EXPECT_EQ(loads.Dist_Load_Intensity(c.points, c.profile), c.last_load) << c.text;
        EXPECT_EQ(loads.Dist_Load_Depth(1, 1), 0.0) << "profiles start afresh";
    }
}

TEST_F(LoadBlocks, LoadingErrors) {
    std::string fifty_one = "1\n1 1 0 0 0 1\n51\n";
    struct Case {
        std::string text;
        int error;
        const char* named;
    };
    const Case cases[] = {
        {"101\n", 192, "The number of load cases is 101, which is more than the limit of 100."},
        {"-1\n", 192, "The number of load cases is -1, which is less than zero."},
        {"1\n1 6 0 0 0 1\n", 193, "The Loading Type 6 is not known"},
        {"1\n1 0 0 0 0 1\n", 193, "The Loading Type 0 is not known"},
        {fifty_one, 192, "The number of points of a distributed load profile is 51"},
    };
    for (const Case& c : cases) {
        SetUp();
        Program_Options.Distributed_Loading_One = true;
        Input_Text input(c.text);
        Read_Pile_Head_Loading();
        EXPECT_EQ(Error_Number(), c.error) << c.text;
        EXPECT_TRUE(Contains(input.Report(), c.named)) << c.text;
    }
}

TEST_F(LoadBlocks, SoilMovements) {
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.Soil_Movement_One = true;
    {
        Input_Text input("2\n1 0 25\n2 6 0\nnext\n");
        Read_Soil_Movements();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(input.Next_Line(), "next");
        EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement_Points(0), 2);
        EXPECT_DOUBLE_EQ(Soil_Movement_Profiles.Soil_Movement(1, 0), 0.025) << "millimetres to metres";
        EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement_Depth(2, 0), 6.0);
        EXPECT_TRUE(Contains(input.Messages(), "Reading soil movement data"));
    }
    Program_Options.IUNITS = Units_Code_USCS;
    Program_Options.Soil_Movement_One = false;
    Program_Options.Soil_Movement_All = true;
    Load_Cases.Num_Load_Cases = 2;
    Input_Text input("2\n1 0 1.5\n2 10 0\n3\n1 0 2\n2 5 1\n3 10 0\nnext\n");
    Read_Soil_Movements();
    ASSERT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
    EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement(1, 1), 1.5) << "inches are kept";
    EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement_Points(2), 3);
    EXPECT_EQ(Soil_Movement_Profiles.Soil_Movement_Points(0), 0) << "the earlier block's profile is gone";
    EXPECT_TRUE(Contains(input.Messages(), "Reading multiple soil movement profile data"));
}

TEST_F(LoadBlocks, SoilMovementCountsOutsideTwoToAHundred) {
    for (int count : {1, 101, 0}) {
        SetUp();
        Program_Options.Soil_Movement_One = true;
        Input_Text input(std::to_string(count) + "\n");
        Read_Soil_Movements();
        EXPECT_EQ(Error_Number(), 153) << count;
        const std::string messages = input.Messages();
        EXPECT_TRUE(Contains(messages, "**** Input Data Error No. 53 ****\n\nNumber of lines specified for soil "
                                       "movement data = " + std::to_string(count) + "\n"));
        EXPECT_TRUE(
            Contains(messages, "The number of lines of soil movement data cannot be less than 2 or exceed 100."));
        EXPECT_TRUE(Contains(input.Report(), "**** Input Data Error No. 53 ****"));
    }
}

TEST_F(LoadBlocks, WithNeitherSoilMovementOptionTheBlockIsTheHeaderAlone) {
    Input_Text input("next\n");
    Read_Soil_Movements();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(input.Next_Line(), "next");
}

std::vector<double> Thrust_List() {
    std::vector<double> list;
    for (int i = 1; i <= Axial_Thrust_List.Num_Axial_Thrusts; ++i) list.push_back(Axial_Thrust_List.Axial_Thrust(i));
    return list;
}

void Set_Case_Thrusts(const std::vector<double>& thrusts) {
    Load_Cases.Num_Load_Cases = static_cast<int32_t>(thrusts.size());
    for (std::size_t j = 0; j < thrusts.size(); ++j)
        Load_Cases.Axial_Thrust_Force(static_cast<int>(j) + 1) = thrusts[j];
}

TEST_F(LoadBlocks, ThrustListIsSortedDistinctAndInKips) {
    Set_Case_Thrusts({2000, 1000, 2000, 3000});
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(4), 0.0);

    Program_Options.ComputePushover = true;
    Pushover_Control.Pushover_Axial_Thrust = 1500;
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{1, 1.5, 2, 3}));

    Program_Options.IUNITS = Units_Code_SI;  // kN are never scaled
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{1000, 1500, 2000, 3000}));
}

TEST_F(LoadBlocks, ThrustsOfABendingOnlyRunInFractionsAreNotScaled) {
    Program_Options.i_Analysis_Type = Analysis_Type_EI_Only;
    Program_Options.Axial_Thrust_Loading_Mode = 1;
    Set_Case_Thrusts({200, 100});
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{100, 200}));
    Program_Options.Axial_Thrust_Loading_Mode = 2;
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0.1, 0.2}));
}

TEST_F(LoadBlocks, BucklingThrustsAreThinnedToTheRoomLeft) {
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.ComputePileBuckling = true;
    Buckling_Control.Num_Buckling_Loads = 100;
    Buckling_Control.Min_Buckling_Load = 1000;
    Buckling_Control.Max_Buckling_Load = 1990;  // evenly spaced values 1000, 1010, ..., 1990
    struct Case {
        bool pushover;
        int expected_buckling;
    };
    for (const Case& c : {Case{false, 50}, Case{true, 50}}) {
        Program_Options.ComputePushover = c.pushover;
        Pushover_Control.Pushover_Axial_Thrust = 5;
        Set_Case_Thrusts({1, 2, 3, 4, 6, 7, 8, 9, 10, 11});
        Build_Axial_Thrust_List();
        const std::vector<double> list = Thrust_List();
        ASSERT_EQ(list.size(), 10u + (c.pushover ? 1u : 0u) + c.expected_buckling);
        // The 1st, 3rd, 5th ... 99th of the hundred values.
        const std::size_t first = list.size() - c.expected_buckling;
        for (int i = 0; i < c.expected_buckling; ++i) EXPECT_DOUBLE_EQ(list[first + i], 1000.0 + 20.0 * i) << i;
    }
    // All fit: every value once.
    Program_Options.ComputePushover = false;
    Buckling_Control.Num_Buckling_Loads = 3;
    Buckling_Control.Max_Buckling_Load = 1020;
    Set_Case_Thrusts({0});
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0, 1000, 1010, 1020}));
    // A single buckling load is the smallest one.
    Buckling_Control.Num_Buckling_Loads = 1;
    Build_Axial_Thrust_List();
    EXPECT_EQ(Thrust_List(), (std::vector<double>{0, 1000}));
}

TEST_F(LoadBlocks, ThrustListNeverHoldsMoreThanItsRoom) {
    Program_Options.IUNITS = Units_Code_SI;
    Program_Options.ComputePushover = true;
    Program_Options.ComputePileBuckling = true;
    Buckling_Control.Num_Buckling_Loads = 101;
    Buckling_Control.Max_Buckling_Load = 100;
    std::vector<double> thrusts;
    for (int j = 1; j <= 100; ++j) thrusts.push_back(-j);
    Set_Case_Thrusts(thrusts);
    Build_Axial_Thrust_List();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 100);
    EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(1), -100.0);
}

}  // namespace
