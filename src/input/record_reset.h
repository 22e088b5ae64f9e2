#pragma once
// Clearing of a shared record: by LGO at the start of every call, and by a block reader before it reads, so
// that nothing of an earlier block of the same file leaks into the values the block gives.

// Sets a record back to its fresh state in place. The blank copy lives in static storage: some records are
// too large for a temporary on the stack.
template <typename Record>
void Clear_Record(Record& record) {
    static const Record blank{};
    record = blank;
}
