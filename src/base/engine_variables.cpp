#include "base/engine_variables.h"

namespace {

// Filled during static initialisation, from every file that names a variable, in whatever order they come.
std::vector<Engine_Variable>& Named_Variables() {
    static std::vector<Engine_Variable> variables;
    return variables;
}

}  // namespace

const std::vector<Engine_Variable>& Engine_Variables() { return Named_Variables(); }

bool Name_Engine_Variable_Kept_By(std::string_view name, Keep_Variable keep) {
    Named_Variables().push_back({name, std::move(keep)});
    return true;
}
