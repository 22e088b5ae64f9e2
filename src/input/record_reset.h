#pragma once
// Clearing of the shared records that a block fills, before the block is read, so that nothing of an
// earlier call or an earlier block leaks into the values the block gives.

// Sets a record back to its fresh state in place. The blank copy lives in static storage: some records are
// too large for a temporary on the stack.
template <typename Record>
void Clear_Record(Record& record) {
    static const Record blank{};
    record = blank;
}
