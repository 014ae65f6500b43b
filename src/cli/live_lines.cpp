/*
 * Keeps one status per line behind a mutex and repaints them all by moving the cursor up over the
 * previous drawing.
 */
#include "cli/live_lines.h"

#include <fmt/format.h>

#include <iostream>

#include "utils/utils.h"

namespace cli {

namespace {
// Long statuses are cut so that a line never wraps and breaks the redraw.
constexpr std::size_t WIDTH = 118;
}  // namespace

LiveLines::LiveLines(std::vector<std::string> names, bool enabled)
    : names_(std::move(names)), enabled_(enabled), statuses_(names_.size(), "waiting") {}

void LiveLines::set(std::size_t line, const std::string& status) {
    std::lock_guard lock(mutex_);
    if (line < statuses_.size()) statuses_[line] = status;
}

void LiveLines::redraw() {
    if (!enabled_) return;
    std::vector<std::string> statuses;
    {
        // Copied under the lock, so that set() does not wait for the terminal.
        std::lock_guard lock(mutex_);
        statuses = statuses_;
    }
    // Moves the cursor up one row per line, 3 rows for 3 lines; the first drawing has nothing to
    // go back over.
    std::string out = drawn_ ? fmt::format("\x1b[{}A", statuses.size()) : "";
    for (std::size_t i = 0; i < statuses.size(); ++i)
        out += "\r\x1b[2K" + escape_control(fmt::format("{}: {}", names_[i], statuses[i])).substr(0, WIDTH) + "\n";
    std::cerr << out << std::flush;
    drawn_ = true;
}

void LiveLines::finish() { redraw(); }

}  // namespace cli
