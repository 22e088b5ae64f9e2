#include "input/input_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "input/input_test_support.h"
#include "platform/platform.h"
#include "state/axial_thrust_list.h"
#include "state/load_cases.h"
#include "state/pile_sections.h"
#include "state/problem_title.h"
#include "state/program_options.h"
#include "state/soil_layers.h"
#include "state/soil_property_profile.h"

namespace {

namespace fs = std::filesystem;

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;
using test_support::Run_Input;

class InputFile : public input_test::Input_Reader_Test {};

const std::string Title_Block = "TITLE\nSteel pipe in clay\n\n  third line\nfourth\nfifth\n";
const std::string Options_Block =
    "OPTIONS\nUnits USCS\nNumberPileIncrements\n100\nIterationsLimit\n100\nMaxDeflectionLimit\n100\n"
    "ConvergenceTolerance\n0.00001\nEND OPTIONS\n";
const std::string Sections_Block =
    "SECTIONS\n1\n1\n4\n60\n0\n24\n0.5\n36000\n29000000\nDo not Compute ElastoPlastic Moment Curvature\n";

std::string File(const std::string& blocks) { return "RAMLOP11\n" + blocks; }

const std::string Loading_Block = "LOADING\n1\n1 1 1000 0 0 1\n";

TEST_F(InputFile, TitleOptionsAndSectionsReadThroughTheRun) {
    const auto reading =
        input_test::Run_Reading(File(Title_Block + Options_Block + Sections_Block + Loading_Block + "END\n"));
    EXPECT_TRUE(reading.reading_completed) << reading.run.report;
    const auto& run = reading.run;
    EXPECT_TRUE(Contains(run.messages, "Input of data begun\n\nReading title data\nReading analysis options\n"
                                       "Reading section properties for Section 1\n"
                                       "Reading elastoplastic property data for Section 1\n"
                                       "Reading pile head loading data\n"
                                       "Reading of input data completed\n"));
    EXPECT_EQ(run.Plot_Lines().at(0), "    0    1    0");
    EXPECT_EQ(Problem_Title.Title_Line(1).substr(0, 19), "Steel pipe in clay ");
    EXPECT_EQ(Problem_Title.Title_Line(2), std::string(256, ' '));
    EXPECT_EQ(Problem_Title.Title_Line(3).substr(0, 12), "  third line");
}

TEST_F(InputFile, LinesOutOfPlaceAreInputError99InReportAndMessages) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const Case cases[] = {
        {File(" TITLE\n"), " TITLE"},
        {File("Title\n"), "Title"},
        {File("SOIL LAYERS and more\n"), "SOIL LAYERS and more"},
        {File(Options_Block + "\nEND\n"), ""},
        {File(Options_Block + "SOIL LAYRS\n1\n"), "SOIL LAYRS"},
        // A GROUPEFF block whose rows are absent while the option is off: the first row is out of place.
        {File(Options_Block + "GROUPEFF\n1\n1 0 1 1\nEND\n"), "1 0 1 1"},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto run = Run_Input(c.text);
        EXPECT_EQ(run.status, 199) << c.text;
        const std::string block = "\n\n***** Input Error No. 99 *****\n\nThe following line is unrecognized or is "
                                  "out-of-order\n\n" + c.shown + std::string(256 - c.shown.size(), ' ') + "\n\n\n";
        EXPECT_TRUE(Contains(run.report, block)) << c.text << run.report;
        EXPECT_TRUE(Contains(run.messages, block)) << c.text;
        EXPECT_TRUE(Contains(run.report, "The analysis ended due to input error No. 99."));
    }
}

TEST_F(InputFile, HeadersMayCarryTrailingBlanksAndLinesAfterEndAreNeverRead) {
    const auto reading =
        input_test::Run_Reading(File("TITLE   \n1\n2\n3\n4\n5\n" + Options_Block + Loading_Block + "END  \nthis is never read\n"));
    EXPECT_TRUE(reading.reading_completed) << reading.run.report;
}

// Some editors begin a file with a UTF-8 byte-order mark; the file runs as it would without it.
TEST_F(InputFile, AByteOrderMarkBeforeTheIdentifierChangesNothing) {
    Set_Local_Date_Time_Override(Local_Date_Time{2024, 5, 6, 7, 8, 9, 1});
    const std::string text = test_support::Read_File(fs::path(RAMLO_EXAMPLES_DIR) / "pipe-pile-layered-us.inp");
    const auto plain = Run_Input(text);
    SetUp();
    const auto marked = Run_Input("\xEF\xBB\xBF" + text);
    Set_Local_Date_Time_Override(std::nullopt);
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(marked.status, plain.status);
    EXPECT_EQ(marked.report, plain.report);
    EXPECT_EQ(marked.plot, plain.plot);
}

TEST_F(InputFile, EndOfFileBeforeEndIsAnInputError) {
    const auto run = Run_Input(File(Options_Block));
    EXPECT_EQ(run.status, 190);
    EXPECT_TRUE(Contains(run.report, "The input data file ended while the next block header (or END) was being read."));
}

TEST_F(InputFile, ASecondTitleBlockReplacesAllFiveLines) {
    Input_Text input(Options_Block + Title_Block + "TITLE\nA\nB\nC\nD\nE\n" + Loading_Block + "END\n");
    Read_Input_File();
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_EQ(Problem_Title.Title_Line(1).substr(0, 2), "A ");
    EXPECT_EQ(Problem_Title.Title_Line(5).substr(0, 2), "E ");
}

TEST_F(InputFile, MissingOptionsEndTheRunNamingTheKeyword) {
    Program_Options.IUNITS = 0;
    const std::string options = "OPTIONS\nUnits SI\nIterationsLimit\n100\nMaxDeflectionLimit\n2.54\n"
                                "ConvergenceTolerance\n0.00001\nEND OPTIONS\n";
    const auto run = Run_Input(File(options + Sections_Block + "END\n"));
    EXPECT_EQ(run.status, 188);
    EXPECT_TRUE(Contains(run.report, "No valid value has been given for NumberPileIncrements"));
    EXPECT_TRUE(Contains(run.messages, "No valid value has been given for NumberPileIncrements"));
}

TEST_F(InputFile, CountsOverATableEndTheRunWithTheirBlockInTheFinishedReport) {
    struct Case {
        std::string blocks;
        const char* shown;
    };
    const Case cases[] = {
        {"SECTIONS\n21\n", "The number of pile sections is 21, which is more than the limit of 20."},
        {"FOUNDATION STIFFNESS\n0\n102\n0\n",
         "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"},
        {"AXIAL THRUST LOADS\n101\n", "The number of axial thrust loads is 101, which is more than the limit of 100."},
    };
    for (const Case& c : cases) {
        SetUp();
        const auto run = Run_Input(File(Options_Block + c.blocks));
        EXPECT_EQ(run.status, 192) << c.blocks;
        EXPECT_TRUE(Contains(run.report, c.shown)) << run.report;
        EXPECT_TRUE(Contains(run.report, "The analysis ended due to input error No. 92."));
    }
}

TEST_F(InputFile, ThrustListIsBuiltAfterEndInConventionalRuns) {
    const std::string loading = "LOADING\n2\n1 1 1000 0 20000 1\n2 1 1000 0 10000 1\n";
    {
        Input_Text input(Options_Block + Sections_Block + loading + "END\n");
        Read_Input_File();
        ASSERT_EQ(Error_Number(), 0);
        EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 2);
        EXPECT_EQ(Axial_Thrust_List.Axial_Thrust(1), 10.0);
    }
    struct Case {
        std::string options;
        std::string sections;
    };
    const Case unbuilt[] = {{"ComputeInteraction YES\nAASHTO\n", Sections_Block}, {"", ""}};
    for (const Case& c : unbuilt) {
        SetUp();
        Axial_Thrust_List.Num_Axial_Thrusts = 5;  // left as it stands
        Input_Text input("OPTIONS\n" + c.options + Options_Block.substr(8) + c.sections + loading + "END\n");
        Read_Input_File();
        ASSERT_EQ(Error_Number(), 0) << c.options;
        EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 5) << c.options;
    }
}

TEST_F(InputFile, NothingOfAnEarlierCallLeaksIntoTheBlocksOfTheNext) {
    const std::string first = "SOIL LAYERS\n2\n15 0 10\n110 300 30 0.005 100\n111 350 32 0.004 150\n"
                              "6 10 60\n62 34 60\n63 35 90\n"
                              "LOADING\n2\n1 1 1000 0 20000 1\n2 1 1000 0 30000 1\n";
    const auto first_run = input_test::Run_Reading(File(Options_Block + Sections_Block + first + "END\n"));
    ASSERT_TRUE(first_run.reading_completed) << first_run.run.report;

    // The second file, for the bending properties of its section, names no other option: each has its default,
    // whatever the first call's file said.
    const std::string second = "SOIL LAYERS\n1\n6 0 60\n62 34 0\n63 35 0\n"
                               "AXIAL THRUST LOADS\n0\n";
    const auto second_run = input_test::Run_Reading(
        File("OPTIONS\nUnits USCS\nComputeEIOnly YES\nEND OPTIONS\n" + Sections_Block + second + "END\n"));
    ASSERT_TRUE(second_run.reading_completed) << second_run.run.report;
    EXPECT_EQ(Soil_Layers.i_Number_of_Layers, 1);
    EXPECT_EQ(Soil_Property_Profile.Undrained_Cohesion(1), 0.0);
    EXPECT_EQ(Soil_Property_Profile.Epsilon_50(2), 0.0);
    EXPECT_EQ(Soil_Property_Profile.Friction_Angle(3), 0.0);
    EXPECT_EQ(Soil_Layers.Layer_K_Top(2), 0.0);
    EXPECT_EQ(Load_Cases.Num_Load_Cases, 0);
    EXPECT_EQ(Load_Cases.Axial_Thrust_Force(1), 0.0);
    EXPECT_EQ(Axial_Thrust_List.Num_Axial_Thrusts, 0) << "no thrust of the earlier call";
    EXPECT_EQ(Program_Options.NumberPileIncrements, 0);
    EXPECT_EQ(Program_Options.IterationsLimit, 0);
}

}  // namespace
