#include "output/not_built.h"

#include <string>

#include "output/messages.h"

void Report_Phase_Not_Built(std::string_view phase) {
    const std::string problem = "Problem:  " + std::string(phase) + " is not available in this build of Ramlo.";
    Record_Internal_Error({"", problem, "Solution: Run this input with a build that includes it.", ""},
                          {.blank_lines = 2});
}
