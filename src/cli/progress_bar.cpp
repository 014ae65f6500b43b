/*
 * Draws an update's progress on one line of standard error and estimates rate and time left from
 * the average since the start. update() stores the percentage and redraws; clear() and redraw() go
 * around a log line. Nothing is drawn before the first value above zero, which also starts the
 * clock.
 */
#include "cli/progress_bar.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace cli {

std::string progress_line(double percent, std::optional<double> bytes_per_second,
                          std::optional<double> seconds_left, int bar_width) {
    percent = std::clamp(percent, 0.0, 100.0);
    // 50 percent of a bar 30 wide fills 15; the clamp above keeps both string lengths from going
    // negative.
    const int filled = static_cast<int>(std::lround(percent / 100.0 * bar_width));
    std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                       std::string(static_cast<std::size_t>(bar_width - filled), '.') + "]";
    line += fmt::format(" {:3.0f}%", percent);
    if (bytes_per_second) line += fmt::format("  {:.1f} kB/s", *bytes_per_second / 1000.0);
    if (seconds_left) {
        const long total = std::lround(std::max(0.0, *seconds_left));
        line += fmt::format("  {}:{:02d} left", total / 60, total % 60);
    }
    return line;
}

ProgressBar::ProgressBar(std::size_t image_bytes, bool enabled)
    : image_bytes_(image_bytes), enabled_(enabled) {}

void ProgressBar::update(double percent) {
    if (!start_ && percent > 0.0) start_ = std::chrono::steady_clock::now();
    percent_ = percent;
    redraw();
}

void ProgressBar::clear() {
    if (!enabled_ || !shown_) return;
    // Carriage return, then the escape that erases to the end of the line, so a shorter text
    // leaves no remains behind it.
    std::cerr << "\r\033[K" << std::flush;
    shown_ = false;
}

void ProgressBar::redraw() {
    if (!enabled_ || !start_) return;
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - *start_).count();
    std::optional<double> rate;
    std::optional<double> left;
    // At 35 percent of 100000 bytes, half the transfer or 50000 bytes are sent; after 10 s that is
    // 5.0 kB/s and 0:10 left.
    if (percent_ < TRANSFER_END_PERCENT && elapsed > 0.5) {
        const double sent = static_cast<double>(image_bytes_) * percent_ / TRANSFER_END_PERCENT;
        rate = sent / elapsed;
        if (*rate > 0.0) left = (static_cast<double>(image_bytes_) - sent) / *rate;
    }
    std::cerr << "\r\033[K" << progress_line(percent_, rate, left) << std::flush;
    shown_ = true;
}

}  // namespace cli
