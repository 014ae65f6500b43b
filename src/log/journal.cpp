/*
 * Keeps the latest records in a bounded queue that writers fill and a reader polls. append numbers
 * each record under the mutex and drops the oldest beyond the capacity; read_since copies out
 * shared pointers, so a record the reader holds outlives its removal here.
 */
#include "log/journal.h"

#include <algorithm>

namespace msglog {

Journal::Journal(std::size_t capacity) : capacity_(std::max<std::size_t>(1, capacity)) {}

void Journal::append(Record record) {
    const auto now = std::chrono::steady_clock::now();
    std::lock_guard lock(mutex_);
    record.seq = next_seq_++;
    if (record.is_frame()) {
        if (have_last_frame_)
            record.gap_ms = std::chrono::duration<double, std::milli>(now - last_frame_).count();
        last_frame_ = now;
        have_last_frame_ = true;
    }
    records_.push_back(std::make_shared<const Record>(std::move(record)));
    if (records_.size() > capacity_) {
        records_.pop_front();
        ++dropped_;
    }
}

std::uint64_t Journal::read_since(std::uint64_t after, std::vector<RecordPtr>& out) const {
    std::lock_guard lock(mutex_);
    if (records_.empty() || records_.back()->seq <= after) return after;
    // Numbers are consecutive, so the first new record is found by arithmetic.
    const std::uint64_t first = records_.front()->seq;
    // With records 5 to 9 kept, after 6 gives start 2, which is record 7; after 2 gives 0, since 3
    // and 4 are already gone.
    const std::size_t start = after < first ? 0 : static_cast<std::size_t>(after - first + 1);
    out.insert(out.end(), records_.begin() + static_cast<std::ptrdiff_t>(start), records_.end());
    return records_.back()->seq;
}

std::uint64_t Journal::dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

std::size_t Journal::size() const {
    std::lock_guard lock(mutex_);
    return records_.size();
}

// next_seq_ stays, so a reader's last number still works with read_since.
void Journal::clear() {
    std::lock_guard lock(mutex_);
    records_.clear();
    dropped_ = 0;
    have_last_frame_ = false;
}

}  // namespace msglog
