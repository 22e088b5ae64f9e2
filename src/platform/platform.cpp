#include "platform/platform.h"

#include <sys/stat.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace {
std::optional<Local_Date_Time> Fixed_Date_Time;
}

std::optional<std::uintmax_t> File_Size(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    return size;
}

std::string File_Identity(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0)
        return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    std::error_code error;
    std::filesystem::path normal = std::filesystem::weakly_canonical(path, error);
    if (error) normal = std::filesystem::absolute(path, error).lexically_normal();
    return normal.string();
}

bool Names_A_Folder(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_directory(path, error);
}

Path_Parts Split_Path(std::string_view path) {
    Path_Parts parts;
    if (path.size() >= 2 && path[1] == ':' &&
        ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) {
        parts.Drive = std::string(path.substr(0, 2));
        path.remove_prefix(2);
    }
    const std::size_t last_separator = path.find_last_of("/\\");
    std::string_view file = path;
    if (last_separator != std::string_view::npos) {
        parts.Folder = std::string(path.substr(0, last_separator + 1));
        file = path.substr(last_separator + 1);
    }
    const std::size_t period = file.find_last_of('.');
    if (period == std::string_view::npos || period == 0) {
        parts.Name = std::string(file);
    } else {
        parts.Name = std::string(file.substr(0, period));
        parts.Extension = std::string(file.substr(period));
    }
    return parts;
}

double Wall_Clock_Seconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

Local_Date_Time Current_Local_Date_Time() {
    if (Fixed_Date_Time) return *Fixed_Date_Time;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Local_Date_Time result;
    result.Year = local.tm_year + 1900;
    result.Month = local.tm_mon + 1;
    result.Day = local.tm_mday;
    result.Hour = local.tm_hour;
    result.Minute = local.tm_min;
    result.Second = local.tm_sec;
    result.Weekday = local.tm_wday;
    return result;
}

void Set_Local_Date_Time_Override(std::optional<Local_Date_Time> fixed) { Fixed_Date_Time = fixed; }

std::optional<Local_Date_Time> Local_Date_Time_Override() { return Fixed_Date_Time; }
