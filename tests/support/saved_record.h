#pragma once
// Keeps a copy of a shared record and puts it back when the guard ends, for a test that must restore a record
// before it ends (every test already finds the records as the test before it found them: shared_records.h).
// The copy lives on the heap: some records are large.

#include <memory>

namespace test_support {

template <typename Record>
class Saved_Record {
public:
    explicit Saved_Record(Record& record) : record_(record), copy_(std::make_unique<Record>(record)) {}
    ~Saved_Record() { record_ = *copy_; }
    Saved_Record(const Saved_Record&) = delete;
    Saved_Record& operator=(const Saved_Record&) = delete;

private:
    Record& record_;
    std::unique_ptr<Record> copy_;
};

}  // namespace test_support
