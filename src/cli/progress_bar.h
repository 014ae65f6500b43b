#pragma once
// The one-line progress bar of an update on a terminal, with the transfer's
// rate and the time it has left.

#include <chrono>
#include <cstddef>
#include <optional>
#include <string>

namespace cli {

// Progress values below this are the data transfer; above it the device checks and programs.
inline constexpr double TRANSFER_END_PERCENT = 70.0;

// "[##########..........]  50%  2.1 kB/s  0:12 left"; without a rate (not
// known yet) or without time left (past the transfer) those parts are left out.
std::string progress_line(double percent, std::optional<double> bytes_per_second,
                          std::optional<double> seconds_left, int bar_width = 30);

class ProgressBar {
public:
    // Draws on standard error when `enabled` (a terminal); otherwise does nothing.
    ProgressBar(std::size_t image_bytes, bool enabled);

    void update(double percent);
    // Takes the bar off its line, so that a log line can take it; redraw() puts it back.
    void clear();
    void redraw();

private:
    std::size_t image_bytes_;
    bool enabled_;
    bool shown_ = false;
    double percent_ = 0.0;
    // When the first progress value came: the transfer's start.
    std::optional<std::chrono::steady_clock::time_point> start_;
};

}  // namespace cli
