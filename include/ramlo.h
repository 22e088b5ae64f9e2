#pragma once
// Ramlo: lateral analysis of a single pile or drilled shaft by the p-y method.
//
// One call of LGO runs one complete analysis. It reads "NAMES.DAT" in the current working folder, whose first
// four lines name the input data file, then the output report, plot output and runtime message files that
// the run writes (up to 256 characters each), and returns the run status.

#include <cstdint>

// The version of the engine, as the header of every report prints it.
constexpr const char* Ramlo_Version = "2019-11.001";

// The interface number LGO accepts; any other value returns Wrong_Interface_Status and does nothing else.
constexpr int32_t LGO_Interface_Number = 11001;

// The decimal mode: a decimal comma or point in the report and the runtime message file (the plot output
// file always has points). Any mode other than Decimal_Comma_Mode writes points.
constexpr int32_t Decimal_Point_Mode = 1;
constexpr int32_t Decimal_Comma_Mode = 2;

// The run status, in this order of precedence once the interface number is accepted: an output file not
// written completely (below), else an error (input data error n is 100 + n, runtime error n is 200 + n, an
// internal error 999), else Unsolved_Load_Case_Status, else Several_Warnings_Status, else the negative code
// of the one kind of warning counted, else Normal_End_Status.
constexpr int32_t Wrong_Interface_Status = 99;
constexpr int32_t First_Input_Error_Status = 101;
constexpr int32_t Last_Input_Error_Status = 199;
constexpr int32_t First_Runtime_Error_Status = 201;
constexpr int32_t Last_Runtime_Error_Status = 299;
constexpr int32_t Internal_Error_Status = 999;
// Runtime errors 53 to 55: an output file could not be written completely (a full disk, a file size limit, an
// I/O error), so it is empty or cut short. When several could not, the status names the first of report,
// plot output and runtime messages; that status comes before any other.
constexpr int32_t Report_Not_Written_Status = 253;
constexpr int32_t Plot_Not_Written_Status = 254;
constexpr int32_t Messages_Not_Written_Status = 255;
constexpr int32_t Unsolved_Load_Case_Status = -500;  // at least one load case ended without a solution
constexpr int32_t Several_Warnings_Status = -300;    // warnings of more than one code were counted
constexpr int32_t Normal_End_Status = 0;

extern "C" __attribute__((visibility("default"))) int32_t LGO(int32_t interface_number, int32_t decimal_mode);
