#include "output/run_files.h"

#include <cerrno>
#include <cstring>

#include "base/engine_variables.h"
#include "platform/platform.h"

namespace {
constexpr std::string_view Utf8_Byte_Order_Mark = "\xEF\xBB\xBF";
}

Text_Input Input_Data_File;
Text_Output Report_File("report");
Text_Output Plot_File("plot");
Text_Output Run_Message_File("runtime message");

namespace {

// A test opens the files it writes and closes them; putting a file back closes one that a test left open and
// gives it back its decimal mark.
Keep_Variable Keep_Output_File(Text_Output& file) {
    return [&file]() -> std::function<void()> {
        const bool was_open = file.Is_Open();
        const Decimal_Mark mark = file.Mark();
        return [&file, was_open, mark] {
            if (!was_open) file.Close();
            file.Set_Decimal_Mark(mark);
        };
    };
}

[[maybe_unused]] const bool Run_Files_Variables_Named =
    Name_Engine_Variable_Kept_By("Input_Data_File",
                                 []() -> std::function<void()> {
                                     const bool was_open = Input_Data_File.Is_Open();
                                     return [was_open] {
                                         if (!was_open) Input_Data_File.Close();
                                     };
                                 }) &&
    Name_Engine_Variable_Kept_By("Report_File", Keep_Output_File(Report_File)) &&
    Name_Engine_Variable_Kept_By("Plot_File", Keep_Output_File(Plot_File)) &&
    Name_Engine_Variable_Kept_By("Run_Message_File", Keep_Output_File(Run_Message_File));

}  // namespace

bool Text_Output::Open(const std::string& path) {
    Close();
    handle_ = std::fopen(path.c_str(), "w");
    line_open_ = false;
    failure_ = 0;
    closed_failure_ = 0;
    if (handle_) path_ = path;
    return handle_ != nullptr;
}

void Text_Output::Note_Failure_If(bool failed) {
    // errno says why; a failure that left none is still a failure.
    if (failed && failure_ == 0) failure_ = errno != 0 ? errno : EIO;
}

bool Text_Output::Close() {
    if (handle_) {
        if (line_open_) Note_Failure_If(std::fputc('\n', handle_) == EOF);
        Note_Failure_If(std::ferror(handle_) != 0);
        Note_Failure_If(std::fclose(handle_) != 0);
    }
    handle_ = nullptr;
    line_open_ = false;
    // The reason stays for Failure_Reason(); a later Close() of the closed file has lost nothing more.
    const bool whole = failure_ == 0;
    if (!whole) closed_failure_ = failure_;
    failure_ = 0;
    return whole;
}

bool Text_Output::Rewind() {
    if (!handle_) return false;
    line_open_ = false;
    handle_ = std::freopen(path_.c_str(), "w", handle_);
    // What failed to reach the file before is discarded with it; a file that cannot be started again holds
    // neither the old text nor the new.
    failure_ = 0;
    Note_Failure_If(handle_ == nullptr);
    return handle_ != nullptr;
}

bool Text_Output::Flush() {
    if (handle_) Note_Failure_If(std::fflush(handle_) != 0 || std::ferror(handle_) != 0);
    return failure_ == 0;
}

std::string Text_Output::Failure_Reason() const {
    const int failure = failure_ != 0 ? failure_ : closed_failure_;
    return failure != 0 ? std::strerror(failure) : "";
}

void Text_Output::Write(std::string_view text) {
    if (text.empty()) {
        line_open_ = true;
        return;
    }
    std::FILE* target = Target();
    if (!handle_ && !line_open_) std::fprintf(stderr, "[%s] ", channel_name_);
    const std::size_t written = std::fwrite(text.data(), 1, text.size(), target);
    if (handle_) Note_Failure_If(written != text.size());
    line_open_ = true;
}

void Text_Output::End_Line() {
    if (!handle_ && !line_open_) std::fprintf(stderr, "[%s] ", channel_name_);
    const int written = std::fputc('\n', Target());
    if (handle_) Note_Failure_If(written == EOF);
    line_open_ = false;
}

bool Text_Input::Open(const std::string& path) {
    Close();
    lines_read_ = 0;
    // A folder opens for reading on some systems but holds no lines.
    if (Names_A_Folder(path)) return false;
    handle_ = std::fopen(path.c_str(), "rb");
    return handle_ != nullptr;
}

void Text_Input::Close() {
    if (handle_) std::fclose(handle_);
    handle_ = nullptr;
}

bool Text_Input::Read_Line(std::string& line) {
    line.clear();
    if (!handle_) return false;
    int c = std::fgetc(handle_);
    if (c == EOF) return false;
    while (c != EOF && c != '\n') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(handle_);
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Some editors begin a file with a UTF-8 byte-order mark: it is no part of the first line.
    if (lines_read_ == 0 && line.starts_with(Utf8_Byte_Order_Mark)) line.erase(0, Utf8_Byte_Order_Mark.size());
    ++lines_read_;
    return true;
}
