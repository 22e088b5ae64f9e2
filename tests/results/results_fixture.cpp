#include "results/results_fixture.h"

#include <cmath>
#include <cstdlib>

#include "engine/pile_trial.h"
#include "pile/pile_head_condition.h"

namespace results_test {

double Beta() { return std::pow(Soil_Modulus / (4.0 * Pile_EI), 0.25); }

void Solved_Pile_Test::SetUp() {
    // I = 2.5e4 in4 and E = 4e6 psi give the EI above.
    test_support::Set_Up_Elastic_Pile({Pile_Length, Pile_Increments, 4.0e6, 2.5e4});
    test_support::Set_Load_Case(1, Loading_Shear_And_Moment, 1.0e4, 0.0);
}

bool Solved_Pile_Test::Solve(int32_t load_case) {
    Pile_Trial trial;
    trial.kind = Trial_Kind::Load_Case;
    trial.load_case = load_case;
    trial.head = Load_Case_Head(load_case);
    test_support::Captured_Output discarded;  // the iteration lines
    return Run_Pile_Trial(trial).ending == Trial_Ending::Converged;
}

std::vector<std::string> Lines_Starting_With(const std::vector<std::string>& lines, const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(start, 0) == 0) found.push_back(line);
    return found;
}

double Value_After(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.rfind(label, 0) != 0) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) break;
        return std::strtod(line.c_str() + equals + 1, nullptr);
    }
    return std::nan("");
}

}  // namespace results_test
