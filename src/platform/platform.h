#pragma once
// The only place that knows about the operating system: file sizes, path splitting, clocks.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Size in bytes of the file at `path`, or nothing when it cannot be read.
std::optional<std::uintmax_t> File_Size(const std::string& path);

// A text that two paths share exactly when they name one file: the device and file number of a file that
// exists (reached through any link), else the absolute, normal path of a file still to be made.
std::string File_Identity(const std::string& path);

// True when the path names a folder.
bool Names_A_Folder(const std::string& path);

// A full path split into its drive ("C:", or empty), folder (up to and including the last separator), file
// name without extension, and extension with its period. Both "\" and "/" separate folders, since the
// control file may come from a Windows front end.
struct Path_Parts {
    std::string Drive;
    std::string Folder;
    std::string Name;
    std::string Extension;
};
Path_Parts Split_Path(std::string_view path);

// Seconds of wall-clock time from an arbitrary fixed origin; only differences are meaningful.
double Wall_Clock_Seconds();

struct Local_Date_Time {
    int Year = 0;
    int Month = 0;   // 1..12
    int Day = 0;     // 1..31
    int Hour = 0;    // 0..23
    int Minute = 0;
    int Second = 0;
    int Weekday = 0; // 0 Sunday .. 6 Saturday
};
Local_Date_Time Current_Local_Date_Time();

// Test seam: a fixed date and time for report text that tests compare; nothing restores the real clock.
void Set_Local_Date_Time_Override(std::optional<Local_Date_Time> fixed);
// The fixed date and time set last, or nothing while the real clock counts.
std::optional<Local_Date_Time> Local_Date_Time_Override();
