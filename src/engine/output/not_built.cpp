#include "engine/output/not_built.h"

#include <string>

#include "engine/output/messages.h"
#include "state/run_control.h"

void Report_Phase_Not_Built(std::string_view phase) {
    const std::string problem = "Problem:  " + std::string(phase) + " is not available in this build of Ramlo.";
    Write_Lines_To_Report_And_Messages({"", "", "**** Internal Error ****", "", problem,
                                        "Solution: Run this input with a build that includes it.", ""});
    Record_Error_Stop(Error_Stop_Code("RUN", Internal_Error_Number), Internal_Error_Number);
}
