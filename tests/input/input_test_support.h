#pragma once
// Helpers of the input reader tests: an input data file opened on a text, the three output files captured,
// and the records the readers use set back to a fresh state around each test.

#include <gtest/gtest.h>

#include <string>

#include "support/test_support.h"

namespace input_test {

// Opens Input_Data_File on `text` (written to a temporary file) and the output files on temporary paths;
// closes them all at the end.
class Input_Text {
public:
    explicit Input_Text(const std::string& text);
    ~Input_Text();
    Input_Text(const Input_Text&) = delete;
    Input_Text& operator=(const Input_Text&) = delete;

    // The output files' contents; they close the outputs.
    std::string Report() { return output_.Report(); }
    std::string Messages() { return output_.Messages(); }
    // The next line the input file would give, or "(end of file)".
    std::string Next_Line();

private:
    test_support::Temp_Dir dir_;
    test_support::Captured_Output output_;
};

// Sets the run control fields and every record that input reading fills back to a fresh process's state.
void Clear_Input_Records();

// Every reader test starts with fresh records, no error and US customary units, and leaves fresh records.
class Input_Reader_Test : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

// The error number recorded by the run so far.
int Error_Number();

// One run of LGO on an input text, noting whether the reading of the input ended without an error (the
// phases after it may still stop the run).
struct Reading_Run {
    test_support::Run_Result run;
    bool reading_completed = false;
};
Reading_Run Run_Reading(const std::string& input_text);

}  // namespace input_test
