#include "output/run_files.h"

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
    if (handle_) path_ = path;
    return handle_ != nullptr;
}

void Text_Output::Close() {
    if (handle_) {
        if (line_open_) std::fputc('\n', handle_);
        std::fclose(handle_);
    }
    handle_ = nullptr;
    line_open_ = false;
}

bool Text_Output::Rewind() {
    if (!handle_) return false;
    line_open_ = false;
    handle_ = std::freopen(path_.c_str(), "w", handle_);
    return handle_ != nullptr;
}

void Text_Output::Write(std::string_view text) {
    if (text.empty()) {
        line_open_ = true;
        return;
    }
    std::FILE* target = Target();
    if (!handle_ && !line_open_) std::fprintf(stderr, "[%s] ", channel_name_);
    std::fwrite(text.data(), 1, text.size(), target);
    line_open_ = true;
}

void Text_Output::End_Line() {
    if (!handle_ && !line_open_) std::fprintf(stderr, "[%s] ", channel_name_);
    std::fputc('\n', Target());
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

void Close_Run_Files() {
    Input_Data_File.Close();
    Report_File.Close();
    Plot_File.Close();
    Run_Message_File.Close();
}
