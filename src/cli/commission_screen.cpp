/*
 * Runs a background thread that redraws the live lines every 250 ms until close() wakes it, joins
 * it, draws once more and restores the console buffer.
 */
#include "cli/commission_screen.h"

#include <chrono>

#include "modbus/console.h"

namespace cli {

CommissionScreen::CommissionScreen(std::vector<std::string> line_names, bool terminal,
                                   std::shared_ptr<firmware::StopFlag> stop)
    : guard_(std::move(stop)), live_(std::move(line_names), terminal) {
    if (terminal) console_ = modbus::swap_console_buffer(&discard_);
    // Started last, because the thread uses the other members at once.
    redraws_ = std::thread([this] { redraw_until_closed(); });
}

CommissionScreen::~CommissionScreen() { close(); }

void CommissionScreen::set(std::size_t line, const std::string& status) { live_.set(line, status); }

void CommissionScreen::close() {
    {
        std::lock_guard lock(mutex_);
        if (closed_) return;
        closed_ = true;
    }
    closed_changed_.notify_all();
    // Joined before finish(), which draws from this thread: LiveLines keeps drawn_ without a lock,
    // so two redraws must not overlap.
    redraws_.join();
    live_.finish();
    if (console_ != nullptr) modbus::swap_console_buffer(console_);
}

void CommissionScreen::redraw_until_closed() {
    std::unique_lock lock(mutex_);
    while (!closed_changed_.wait_for(lock, std::chrono::milliseconds(250), [this] { return closed_; })) live_.redraw();
}

}  // namespace cli
