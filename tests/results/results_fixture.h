#pragma once
// A long elastic pile on a Winkler foundation solved as a load case, for the tests of the results writers, and
// readers of their report lines and plot records.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "results/output_verification.h"
#include "support/pile_fixture.h"
#include "support/test_support.h"

namespace results_test {

// EI = 1e11 lb-in2 on the initial soil modulus k = 50000 lb/in2 of the load-case set-up: beta = 0.0188 /in,
// beta L = 11.3, 200 increments of 3 in (beta h = 0.056), width 12 in, area 144 in2.
constexpr double Pile_Length = 600.0;
constexpr int Pile_Increments = 200;
constexpr int Pile_Node_Count = Pile_Increments + 1;
constexpr double Pile_EI = 1.0e11;
constexpr double Soil_Modulus = 50000.0;
double Beta();

class Solved_Pile_Test : public ::testing::Test {
protected:

    void SetUp() override;
    // Solves load case `load_case` as the load-case loop does, writing nothing; false when it did not converge.
    bool Solve(int32_t load_case);
};

// The lines that start with `start`.
std::vector<std::string> Lines_Starting_With(const std::vector<std::string>& lines, const std::string& start);
// The number after the "=" of the first line that starts with `label`; NaN when there is none.
double Value_After(const std::vector<std::string>& lines, const std::string& label);

}  // namespace results_test
