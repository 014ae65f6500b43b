#pragma once
// What the terminal shows while a plan's lines run: a live line per RS-485
// line, redrawn on a thread of its own, the link's console lines swallowed
// meanwhile; and Ctrl-C asking the run to stop while this lives.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

#include "cli/interrupt.h"
#include "cli/live_lines.h"

namespace cli {

class CommissionScreen {
public:
    // Draws only on a terminal.
    CommissionScreen(std::vector<std::string> line_names, bool terminal, std::shared_ptr<firmware::StopFlag> stop);
    ~CommissionScreen();
    CommissionScreen(const CommissionScreen&) = delete;
    CommissionScreen& operator=(const CommissionScreen&) = delete;

    // From any thread.
    void set(std::size_t line, const std::string& status);
    // Leaves the last drawing on the screen and gives the terminal back; Ctrl-C still stops.
    void close();

private:
    // Swallows the link's own console lines while the live lines own the terminal.
    class Discard : public std::streambuf {
    protected:
        int overflow(int c) override { return traits_type::not_eof(c); }
    };
    void redraw_until_closed();

    InterruptGuard guard_;
    LiveLines live_;
    Discard discard_;
    std::streambuf* console_ = nullptr;
    std::mutex mutex_;  // guards closed_
    std::condition_variable closed_changed_;
    bool closed_ = false;
    std::thread redraws_;
};

}  // namespace cli
