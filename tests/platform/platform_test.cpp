#include "platform/platform.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

TEST(SplitPath, PosixAndWindowsPaths) {
    struct Case {
        const char* path;
        const char* drive;
        const char* folder;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/home/user/piles/shaft.lp12", "", "/home/user/piles/", "shaft", ".lp12"},
        {"C:\\Users\\Eng\\Pile Jobs\\job.1.inp", "C:", "\\Users\\Eng\\Pile Jobs\\", "job.1", ".inp"},
        {"d:/mixed\\style/run.out", "d:", "/mixed\\style/", "run", ".out"},
        {"report", "", "", "report", ""},
        {"./.hidden", "", "./", ".hidden", ""},
    };
    for (const Case& c : cases) {
        const Path_Parts parts = Split_Path(c.path);
        EXPECT_EQ(parts.Drive, c.drive) << c.path;
        EXPECT_EQ(parts.Folder, c.folder) << c.path;
        EXPECT_EQ(parts.Name, c.name) << c.path;
        EXPECT_EQ(parts.Extension, c.extension) << c.path;
    }
}

TEST(Platform, FileSizeAndClock) {
    test_support::Temp_Dir dir;
    test_support::Write_File(dir / "five", "12345");
    EXPECT_EQ(File_Size((dir / "five").string()).value_or(0), 5u);
    EXPECT_FALSE(File_Size((dir / "missing").string()).has_value());
    const double t0 = Wall_Clock_Seconds();
    EXPECT_GE(Wall_Clock_Seconds(), t0);
}

TEST(Platform, LocalDateTimeCanBeFixedForTests) {
    Local_Date_Time fixed;
    fixed.Year = 2026;
    fixed.Month = 12;
    fixed.Day = 12;
    fixed.Hour = 9;
    Set_Local_Date_Time_Override(fixed);
    EXPECT_EQ(Current_Local_Date_Time().Year, 2026);
    EXPECT_EQ(Current_Local_Date_Time().Hour, 9);
    Set_Local_Date_Time_Override(std::nullopt);
    EXPECT_GE(Current_Local_Date_Time().Year, 2024);
}

}  // namespace
