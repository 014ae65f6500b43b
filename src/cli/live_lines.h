#pragma once
// One live line per RS-485 line on a terminal: what each line does now,
// redrawn in place on standard error.

#include <mutex>
#include <string>
#include <vector>

namespace cli {

class LiveLines {
public:
    // Draws only when `enabled` (a terminal).
    LiveLines(std::vector<std::string> names, bool enabled);

    // From any thread.
    void set(std::size_t line, const std::string& status);
    // From the thread that owns the terminal: redraws every line in place.
    void redraw();
    // Leaves the last drawing on the screen and moves below it.
    void finish();

private:
    const std::vector<std::string> names_;
    const bool enabled_;
    std::mutex mutex_;  // guards statuses_
    std::vector<std::string> statuses_;
    bool drawn_ = false;  // owner thread only
};

}  // namespace cli
