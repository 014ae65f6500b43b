#pragma once
// The window's side of the message sink: the latest records, bounded, safe
// to append to from any thread. Appending takes one short lock and never
// waits for the GUI; the window takes what is new from a timer of its own.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

#include "log/record.h"

namespace msglog {

using RecordPtr = std::shared_ptr<const Record>;

class Journal {
public:
    static constexpr std::size_t DEFAULT_CAPACITY = 100'000;

    explicit Journal(std::size_t capacity = DEFAULT_CAPACITY);

    // Off until a window wants records: then nothing is kept or copied.
    void set_enabled(bool enabled) { enabled_.store(enabled, std::memory_order_relaxed); }
    bool enabled() const { return enabled_.load(std::memory_order_relaxed); }

    // Numbers the record, notes the time since the previous frame and keeps
    // it; the oldest goes when the journal is full.
    void append(Record record);

    // Appends to out the records numbered after `after`, oldest first, and
    // gives the number of the last one kept (or `after` when none is new).
    std::uint64_t read_since(std::uint64_t after, std::vector<RecordPtr>& out) const;

    // Records dropped for room since the start or the last clear.
    std::uint64_t dropped() const;
    std::size_t size() const;
    std::size_t capacity() const { return capacity_; }
    // Forgets every record; numbering goes on.
    void clear();

private:
    const std::size_t capacity_;
    std::atomic<bool> enabled_{false};

    mutable std::mutex mutex_;  // guards records_, next_seq_, dropped_, last_frame_
    std::deque<RecordPtr> records_;
    std::uint64_t next_seq_ = 1;
    std::uint64_t dropped_ = 0;
    std::chrono::steady_clock::time_point last_frame_{};
    bool have_last_frame_ = false;
};

}  // namespace msglog
