#include "output/messages.h"

#include <gtest/gtest.h>

#include <vector>

#include "output/run_files.h"
#include "state/run_control.h"
#include "state/warning_log.h"
#include "support/test_support.h"

namespace {

using test_support::Captured_Output;
using test_support::Contains;

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Clear_Warning_Log();
        Run_Control.Error_Number = 0;
    }
    void TearDown() override {
        Clear_Warning_Log();
        Run_Control.Error_Number = 0;
    }
};

TEST(ErrorStopCode, FiveDigitsAfterTheFamily) {
    EXPECT_EQ(Error_Stop_Code("INP", 25), "INP00025");
    EXPECT_EQ(Error_Stop_Code("RUN", 11), "RUN00011");
    EXPECT_EQ(Error_Stop_Code("RUN", 999), "RUN00999");
}

TEST(ErrorTitle, EveryFormOfTheBlocks) {
    struct Case {
        Error_Family family;
        int number;
        Error_Title title;
        const char* expected;
    };
    const Case cases[] = {
        {Error_Family::Input, 8, Error_Title::Standard, "**** Input Data Error No. 8 ****"},
        {Error_Family::Runtime, 11, Error_Title::Standard, "**** Runtime Error No. 11 ****"},
        {Error_Family::Internal, 0, Error_Title::Standard, "**** Internal Error ****"},
        {Error_Family::Input, 96, Error_Title::Wide, "***** Input Data Error No. 96 *****"},
        {Error_Family::Input, 99, Error_Title::Short, "***** Input Error No. 99 *****"},
        {Error_Family::Input, 23, Error_Title::Non_Fatal,
         "**** Input Data Error No. 23 (This error is non-fatal) ****"},
        {Error_Family::Runtime, 30, Error_Title::Indented_Wide, " ***** Runtime Error No. 30 *****"},
        {Error_Family::Runtime, 10, Error_Title::Boxed, "  ****  Runtime Error No. 10  ****  "},
        {Error_Family::Runtime, 36, Error_Title::Period_After_Number, "**** Runtime Error No 36. ****"},
    };
    for (const Case& c : cases) EXPECT_EQ(Error_Title_Text(c.family, c.number, c.title), c.expected);
}

TEST_F(MessagesTest, InputErrorWritesItsBlockAndTheEndedPrematurelyLine) {
    Captured_Output output;
    Record_Input_Error(25, {"", "Size of the input data file is 0 bytes."}, {.blank_lines = 2});
    EXPECT_EQ(Run_Control.Error_Number, 125);
    const std::vector<std::string> block = {"", "", "**** Input Data Error No. 25 ****", "",
                                            "Size of the input data file is 0 bytes."};
    std::vector<std::string> report = block;
    report.insert(report.end(), {"", "", "Ramlo ended prematurely due to input error number INP00025"});
    EXPECT_EQ(output.Report_Lines(), report);
    EXPECT_EQ(output.Message_Lines(), block);
}

TEST_F(MessagesTest, RuntimeAndInternalErrorsWriteTheirBlockAndNoLineOfTheirOwn) {
    {
        Captured_Output output;
        Record_Runtime_Error(11, {"", "Problem:  Solution failed."});
        EXPECT_EQ(Run_Control.Error_Number, 211);
        const std::vector<std::string> block = {"**** Runtime Error No. 11 ****", "", "Problem:  Solution failed."};
        EXPECT_EQ(output.Report_Lines(), block);
        EXPECT_EQ(output.Message_Lines(), block);
    }
    Captured_Output output;
    Record_Internal_Error({"", "Problem:  a failure"}, {.files = Error_Files::Report});
    EXPECT_EQ(Run_Control.Error_Number, Internal_Error_Number);
    EXPECT_EQ(output.Report_Lines(), (std::vector<std::string>{"**** Internal Error ****", "", "Problem:  a failure"}));
    EXPECT_EQ(output.Messages(), "");
}

TEST_F(MessagesTest, ErrorRecordedWithoutItsCodeOrWithoutABlock) {
    {
        Captured_Output output;
        Record_Input_Error(23, {"", "A depth above the ground."},
                           {.title = Error_Title::Non_Fatal, .record_code = false});
        EXPECT_EQ(Run_Control.Error_Number, 123);
        EXPECT_FALSE(Contains(output.Report(), "ended prematurely"));
    }
    Captured_Output output;
    Record_Runtime_Error(37, {}, {.record_code = false});
    EXPECT_EQ(Run_Control.Error_Number, 237);
    EXPECT_EQ(output.Report(), "");
    EXPECT_EQ(output.Messages(), "");
    Clear_Run_Error();
    EXPECT_FALSE(Run_Has_Error());
}

TEST_F(MessagesTest, BlockWhoseLinesDifferBetweenTheFiles) {
    Captured_Output output;
    Record_Runtime_Error(
        9, [](Text_Output& file) { file.Line(&file == &Report_File ? "to the report" : "to the messages"); },
        {.blank_lines = 1, .title = Error_Title::Boxed});
    const std::string rule(36, '-');
    EXPECT_EQ(output.Report_Lines(),
              (std::vector<std::string>{"", rule, "  ****  Runtime Error No. 9  ****  ", rule, "to the report"}));
    EXPECT_EQ(output.Message_Lines(),
              (std::vector<std::string>{"", rule, "  ****  Runtime Error No. 9  ****  ", rule, "to the messages"}));
    EXPECT_EQ(Run_Control.Error_Number, 209);
}

TEST_F(MessagesTest, WarningsAreCountedByCodeAndSummarisedInCodeOrder) {
    Captured_Output output;
    for (int i = 0; i < 3; ++i) Record_Warning(-3020);
    EXPECT_EQ(Warning_Log.Warning_Kinds, 3);
    Record_Warning(-302);
    EXPECT_EQ(Warning_Log.Warning_Kinds, 1);
    EXPECT_EQ(Warning_Log.Warning_List(1), -302);
    EXPECT_EQ(Warning_Log.Warning_List(3), -3020);
    Write_Warning_Summary();
    EXPECT_EQ(Warning_Log.Warning_Kinds, 2);
    EXPECT_EQ(Warning_Status(), -300);
    const std::string report = output.Report();
    const auto first = report.find("The following warning was reported 1 times");
    const auto second = report.find("The following warning was reported 3 times");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    EXPECT_TRUE(Contains(report, "Summary of Warning Messages"));
    EXPECT_TRUE(Contains(report, "for a soil layer defined using the sand criteria. The input value is"));
    EXPECT_TRUE(Contains(report, "defined using the sand criteria. Program will assume an internal default value, "));
}

TEST_F(MessagesTest, CountStopsAtTenThousand) {
    Captured_Output output;
    for (int i = 0; i < 15000; ++i) Record_Warning(-330);
    EXPECT_EQ(Warning_Log.Warning_Count(330), 10000);
    EXPECT_EQ(Warning_Log.Warning_Kinds, 10000);
    Write_Warning_Summary();
    EXPECT_EQ(Warning_Status(), -330);
    EXPECT_TRUE(Contains(output.Report(), "The following warning was reported 10000 times"));
}

// Warnings recorded again leave the log as recording them that many times over would: counts, the list of
// the code that last reached each count, and the count reached, up to and past the limit.
TEST_F(MessagesTest, WarningsRecordedAgainLeaveTheLogOfTheRepeatedRecording) {
    const std::vector<int32_t> run = {-308, -330, -308, -331, -308};
    struct Case {
        int times;
        int32_t count_308, count_330;
    };
    for (const Case& c : {Case{0, 3, 1}, Case{1, 6, 2}, Case{40, 123, 41}, Case{4000, 10000, 4001},
                          Case{9999, 10000, 10000}}) {
        Clear_Warning_Log();
        std::vector<int32_t> recorded;
        {
            Warning_Recording outer;
            {
                Warning_Recording recording;
                for (const int32_t code : run) Record_Warning(code);
                recorded = recording.Codes();
            }
            EXPECT_TRUE(outer.Codes().empty()) << "the innermost recording keeps the codes";
        }
        EXPECT_EQ(recorded, run);
        Record_Warnings_Again(recorded, c.times);
        const Warning_Log_Record replayed = Warning_Log;

        Clear_Warning_Log();
        for (int i = 0; i <= c.times; ++i)
            for (const int32_t code : run) Record_Warning(code);
        EXPECT_EQ(replayed.Warning_Count(308), c.count_308) << c.times;
        EXPECT_EQ(replayed.Warning_Count(330), c.count_330) << c.times;
        EXPECT_EQ(replayed.Warning_Count(308), Warning_Log.Warning_Count(308)) << c.times;
        EXPECT_EQ(replayed.Warning_Count(330), Warning_Log.Warning_Count(330)) << c.times;
        EXPECT_EQ(replayed.Warning_Count(331), Warning_Log.Warning_Count(331)) << c.times;
        EXPECT_EQ(replayed.Warning_Kinds, Warning_Log.Warning_Kinds) << c.times;
        for (int j = 1; j <= Max_Warning_Count; ++j)
            ASSERT_EQ(replayed.Warning_List(j), Warning_Log.Warning_List(j)) << c.times << " entry " << j;
    }
}

// A recording that holds its warnings back keeps them, in order, and counts none of them; a counting recording
// inside it counts its own.
TEST_F(MessagesTest, RecordingThatHoldsWarningsBackCountsNone) {
    Clear_Warning_Log();
    std::vector<int32_t> held, counted;
    {
        Warning_Recording holding(Warning_Counting::Held_Back);
        Record_Warning(-308);
        {
            Warning_Recording counting;
            Record_Warning(-330);
            counted = counting.Codes();
        }
        Record_Warning(-308);
        held = holding.Codes();
    }
    EXPECT_EQ(held, (std::vector<int32_t>{-308, -308}));
    EXPECT_EQ(counted, (std::vector<int32_t>{-330}));
    EXPECT_EQ(Warning_Log.Warning_Count(308), 0);
    EXPECT_EQ(Warning_Log.Warning_Count(330), 1);
    EXPECT_EQ(Warning_Log.Warning_Kinds, 1);
}

TEST_F(MessagesTest, CodeWithoutTextGetsOnlyItsCountLine) {
    Captured_Output output;
    Record_Warning(-9999);
    Write_Warning_Summary();
    const auto lines = output.Report_Lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "The following warning was reported 1 times");
    EXPECT_EQ(lines.back(), "");
}

TEST_F(MessagesTest, EmptyLogSaysSo) {
    Captured_Output output;
    Write_Warning_Summary();
    EXPECT_EQ(Warning_Status(), 0);
    EXPECT_TRUE(Contains(output.Report(), "No error or warning messages were generated by this analysis."));
}

TEST_F(MessagesTest, OutOfRangeCodeIsIgnoredNotWrittenAnywhere) {
    Record_Warning(0);
    Record_Warning(-10001);
    EXPECT_EQ(Warning_Status(), 0);
}

// The summary of a code with a text shows the text after the count line; a code without one the count alone.
TEST_F(MessagesTest, EveryTextedCodeHasItsTextInTheSummary) {
    auto summary_lines = [](int32_t code) {
        Clear_Warning_Log();
        Captured_Output output;
        Record_Warning(code);
        Write_Warning_Summary();
        return output.Report_Lines().size();
    };
    const std::size_t without_text = summary_lines(-1);
    for (int code : {302, 303, 305, 308, 316, 317, 330, 331, 354, 355, 356, 400, 3020, 3030, 3041, 3042, 3051, 3052,
                     3053, 3054, 3061, 3062, 3063, 3064, 3071, 3072, 3073, 3074, 3261, 3262, 3263, 3264})
        EXPECT_GT(summary_lines(-code), without_text) << code;
}

}  // namespace
