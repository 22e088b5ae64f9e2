#pragma once
// Test isolation: every shared record of the engine (the records of src/state) is kept once, as the first test
// of the process starts, and put back as each later test starts, so that no test sees what an earlier one left.
// The records come from one list, which a test compares with the records that src/state declares.

#include <string>
#include <vector>

namespace test_support {

// The names of the records that the snapshot keeps.
std::vector<std::string> Snapshot_Record_Names();

}  // namespace test_support
