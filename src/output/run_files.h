#pragma once
// The four files of a run. LGO opens them after reading "NAMES.DAT" and closes them at the end of every run,
// also after an error. Text addressed to an output file that is not open goes to standard error, so that
// messages of a run that failed before its files were open are never lost and never fail. An output file
// remembers the first write, flush, rewind or close that failed (a full disk, a file size limit, an I/O
// error), so that the run can say that the file is incomplete instead of ending as if it were whole.

#include <cstdio>
#include <string>
#include <string_view>

#include "output/number_format.h"

class Text_Output {
public:
    explicit Text_Output(const char* channel_name) : channel_name_(channel_name) {}
    Text_Output(const Text_Output&) = delete;
    Text_Output& operator=(const Text_Output&) = delete;
    ~Text_Output() { Close(); }

    bool Open(const std::string& path);  // create or replace; false when it cannot be created
    // Closes the file; false when anything written since it was opened (or last rewound) did not reach it, for
    // the reason Failure_Reason() gives until the file is opened again.
    bool Close();
    bool Is_Open() const { return handle_ != nullptr; }
    // Discard everything written so far and start again at the first line.
    bool Rewind();
    // Hands what is buffered to the system; false when anything written since the file was opened (or last
    // rewound) did not reach it, for the reason Failure_Reason() gives.
    bool Flush();
    // The system's reason for the first write to the file that failed ("No space left on device").
    std::string Failure_Reason() const;

    void Write(std::string_view text);     // appends to the open line
    void End_Line();                       // ends the open line, or writes an empty line
    void Line(std::string_view text) {     // a whole line (completing an open one)
        Write(text);
        End_Line();
    }
    void Blank_Lines(int count) {
        for (int i = 0; i < count; ++i) End_Line();
    }
    bool Line_Open() const { return line_open_; }

    void Set_Decimal_Mark(Decimal_Mark mark) { mark_ = mark; }
    Decimal_Mark Mark() const { return mark_; }

private:
    std::FILE* Target() const { return handle_ ? handle_ : stderr; }
    // Keeps the reason of the first failure of a write to the open file.
    void Note_Failure_If(bool failed);

    const char* channel_name_;
    std::string path_;
    std::FILE* handle_ = nullptr;
    bool line_open_ = false;
    int failure_ = 0;         // errno of the first failed write since the file was opened, 0 when none
    int closed_failure_ = 0;  // that of the file as it was closed
    Decimal_Mark mark_ = Decimal_Mark::Point;
};

class Text_Input {
public:
    Text_Input() = default;
    Text_Input(const Text_Input&) = delete;
    Text_Input& operator=(const Text_Input&) = delete;
    ~Text_Input() { Close(); }

    bool Open(const std::string& path);
    void Close();
    bool Is_Open() const { return handle_ != nullptr; }
    // The next line without its line end (LF or CRLF), the first without a UTF-8 byte-order mark; false at
    // the end of the file.
    bool Read_Line(std::string& line);
    int Lines_Read() const { return lines_read_; }

private:
    std::FILE* handle_ = nullptr;
    int lines_read_ = 0;
};

extern Text_Input Input_Data_File;
extern Text_Output Report_File;
extern Text_Output Plot_File;
extern Text_Output Run_Message_File;

