#include "state/output_verification.h"

Output_Verification_Record Output_Verification;
