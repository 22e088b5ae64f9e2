#pragma once
// Test isolation: every mutable variable of the engine (the shared records of src/state, and the variables that
// name themselves in base/engine_variables.h: kept values, work arrays, buffers, the run's files, test hooks) is
// kept once, as the first test of the process starts, and put back as each later test starts, so that no test
// sees what an earlier one left. The records come from one list, which a test compares with the records that
// src/state declares; another test compares every variable the engine's libraries hold with the names the
// snapshot keeps.

#include <string>
#include <vector>

namespace test_support {

// The names of the records that the snapshot keeps.
std::vector<std::string> Snapshot_Record_Names();

// The names of every variable that the snapshot keeps: the records and the engine's other variables.
std::vector<std::string> Snapshot_Variable_Names();

}  // namespace test_support
