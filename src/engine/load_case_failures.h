#pragma once
// What the report and the runtime message file show for a load case that ends without a solution: the last
// passes, Runtime Errors 9, 10, 18 and 28, the convergence recommendations and the line that names the error.

#include <cstdint>

#include "engine/pile_trial.h"

// The "failed to converge" header and the iteration lines of the kept last passes (report only); nothing when
// no pass of the last five was completed.
void Write_Last_Passes(int32_t load_case, const Trial_Result& result);

// Runtime Error 9: the pile-head deflection reached the deflection limit. Records 209.
void Write_Deflection_Limit_Error(int32_t load_case);

// Runtime Error 18: the axial thrust of the case is above the buckling load of the pile in its soil. Records 218.
void Write_Thrust_Above_Buckling_Error(int32_t load_case);

// Runtime Error 10 (report only, no number recorded) with the convergence recommendations.
void Write_Convergence_Failure(int32_t load_case);

// The recommendations on the iterations limit and the convergence tolerance after Runtime Error 10.
void Write_Convergence_Recommendations();

// Runtime Error 28: the pile-head deflection or the largest change is not a number after pass `it`; the nodes
// whose deflection, soil modulus or bending stiffness is not a number are listed. Sets 228.
void Write_Not_A_Number_Error(int32_t load_case, int32_t it);

// The runtime message lines for every node whose Y, Es or EI is not a number after pass `it`.
void Check_Nan_Results(int32_t it);

