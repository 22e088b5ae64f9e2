#pragma once
// A phase that this build does not contain yet ends the run with an internal error that names it, so that a
// requested analysis is never skipped silently and reported as a success.

#include <string_view>

void Report_Phase_Not_Built(std::string_view phase);
