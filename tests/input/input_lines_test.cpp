#include "input/input_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "state/run_control.h"

namespace {

using input_test::Error_Number;
using input_test::Input_Text;
using test_support::Contains;

class ValueLines : public input_test::Input_Reader_Test {};

// Reads three reals with one free-form read.
std::vector<double> Read_Three_Reals(bool& ok) {
    std::vector<double> values(3, -1.0);
    Value_Line_Reader line("a test line");
    ok = line.Real(values[0]) && line.Real(values[1]) && line.Real(values[2]);
    return values;
}

TEST_F(ValueLines, SeparatorsLineEndsAndNumberForms) {
    struct Case {
        const char* text;
        std::vector<double> expected;
        const char* next_line;  // what the file gives after the read
    };
    const Case cases[] = {
        {"1 2 3\nnext\n", {1, 2, 3}, "next"},
        {"1,2,3\nnext\n", {1, 2, 3}, "next"},
        {"1 , 2 ,3\nnext\n", {1, 2, 3}, "next"},
        {"  1,\t2\t\t3  \nnext\n", {1, 2, 3}, "next"},
        {"1 2 3\r\nnext\r\n", {1, 2, 3}, "next"},
        {"1.0E-05 2.5d2 -3e+2\nnext\n", {1.0e-5, 250.0, -300.0}, "next"},
        {"1.0D-05, +4, .5\nnext\n", {1.0e-5, 4.0, 0.5}, "next"},
        // Too few values: the read goes on with the next line, passing over blank lines.
        {"1 2\n\n   \n3 4\nnext\n", {1, 2, 3}, "next"},
        {"1,\n2,\n3\nnext\n", {1, 2, 3}, "next"},
        // More values than the read needs: the rest of the line is ignored.
        {"1 2 3 4 words here\nnext\n", {1, 2, 3}, "next"},
        {"\n\n1 2 3\nnext\n", {1, 2, 3}, "next"},
    };
    for (const Case& c : cases) {
        Input_Text input(c.text);
        bool ok = false;
        EXPECT_EQ(Read_Three_Reals(ok), c.expected) << c.text;
        EXPECT_TRUE(ok) << c.text;
        EXPECT_EQ(input.Next_Line(), c.next_line) << c.text;
        EXPECT_EQ(Error_Number(), 0) << c.text;
    }
}

TEST_F(ValueLines, IntegerItemsNeedAnIntegerLiteral) {
    struct Case {
        const char* text;
        bool readable;
        int32_t expected;
    };
    const Case cases[] = {{"42\n", true, 42},     {"+7\n", true, 7},       {"-3, 9\n", true, -3},
                          {"1.0\n", false, 0},   {"1E2\n", false, 0},     {"seven\n", false, 0},
                          {"12/\n", false, 0},   {"2*5\n", false, 0},     {"99999999999\n", false, 0}};
    for (const Case& c : cases) {
        Input_Text input(c.text);
        int32_t value = 0;
        EXPECT_EQ(Read_Int(value, "a test line"), c.readable) << c.text;
        if (c.readable) {
            EXPECT_EQ(value, c.expected) << c.text;
        } else {
            EXPECT_EQ(value, 0) << "an unreadable item leaves the value as it was: " << c.text;
            EXPECT_EQ(Error_Number(), 100 + Input_Error_Unreadable_Value) << c.text;
        }
        Run_Control.Error_Number = 0;
    }
}

TEST_F(ValueLines, AnUnreadableValueIsAnInputErrorShowingTheLine) {
    Input_Text input("3 , , 5\n");
    double a = 0.0, b = 0.0;
    Value_Line_Reader line("the soil layers");
    EXPECT_TRUE(line.Real(a));
    EXPECT_FALSE(line.Real(b)) << "an empty item between two commas is no value";
    EXPECT_EQ(Error_Number(), 191);
    const std::string report = input.Report();
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 91 ****"));
    EXPECT_TRUE(Contains(report, "while the soil layers was being read, in the line"));
    EXPECT_TRUE(Contains(report, "3 , , 5"));
    EXPECT_TRUE(Contains(report, "Ramlo ended prematurely due to input error number INP00091"));
}

TEST_F(ValueLines, EndOfFileIsAnInputErrorNamingWhatWasRead) {
    Input_Text input("1 2\n\n");
    bool ok = true;
    Read_Three_Reals(ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(Error_Number(), 190);
    const std::string messages = input.Messages();
    EXPECT_TRUE(Contains(messages, "**** Input Data Error No. 90 ****"));
    EXPECT_TRUE(Contains(messages, "The input data file ended while a test line was being read."));
}

TEST_F(ValueLines, WordItems) {
    struct Case {
        const char* text;
        std::size_t length;
        const char* expected;
    };
    const Case cases[] = {
        {"ACI318 and more words\n", 20, "ACI318              "},
        {"  AASHTO,Eurocode2\n", 6, "AASHTO"},
        {"Eurocode2/comment\n", 9, "Eurocode2"},
        {"'two words' next\n", 10, "two words "},
        {"RAMLOP11XYZ\n", 8, "RAMLOP11"},
        {"\n\nlate\n", 4, "late"},
    };
    for (const Case& c : cases) {
        Input_Text input(c.text);
        std::string word;
        EXPECT_TRUE(Value_Line_Reader("a word").Word(word, c.length)) << c.text;
        EXPECT_EQ(word, c.expected) << c.text;
    }
}

TEST_F(ValueLines, TextLinesAreCutOrPaddedTo256) {
    const std::string long_line(300, 'x');
    Input_Text input("  Title with leading blanks\r\n" + long_line + "\n");
    std::string line;
    ASSERT_TRUE(Read_Text_Line(line, "a title"));
    EXPECT_EQ(line.size(), 256u);
    EXPECT_EQ(line.substr(0, 28), "  Title with leading blanks ");
    EXPECT_EQ(line.find('\r'), std::string::npos);
    ASSERT_TRUE(Read_Text_Line(line, "a title"));
    EXPECT_EQ(line, std::string(256, 'x'));
    EXPECT_FALSE(Read_Text_Line(line, "a title"));
    EXPECT_EQ(Error_Number(), 190);
}

TEST(ParseReal, RejectsWhatIsNoFiniteNumber) {
    for (const char* text : {"inf", "nan", "0x10", "1e999", "1.2.3", "E5", "", "-", "1,5"}) {
        double value = 7.0;
        EXPECT_FALSE(Parse_Real(text, value)) << text;
        EXPECT_EQ(value, 7.0) << text;
    }
}

TEST_F(ValueLines, CountsAboveTheirTableAreInputErrorsNamingTheLimit) {
    Input_Text input("");
    EXPECT_TRUE(Check_Count(0, 20, "pile sections"));
    EXPECT_TRUE(Check_Count(20, 20, "pile sections"));
    EXPECT_EQ(Error_Number(), 0);
    EXPECT_FALSE(Check_Count(21, 20, "pile sections"));
    EXPECT_EQ(Error_Number(), 192);
    const std::string report = input.Report();
    EXPECT_TRUE(Contains(report, "**** Input Data Error No. 92 ****"));
    EXPECT_TRUE(Contains(report, "The number of pile sections is 21, which is more than the limit of 20."));
}

}  // namespace
