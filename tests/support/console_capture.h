#pragma once
// What the program prints through its console helper, collected while a
// capture lives. Threads may print while the test reads.

#include <mutex>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "modbus/console.h"

namespace test_support {

// A stream buffer that threads may write to while the test reads it.
class LockedBuffer : public std::streambuf {
public:
    std::string text() const {
        std::lock_guard lock(mutex_);
        return text_;
    }

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            std::lock_guard lock(mutex_);
            text_.push_back(static_cast<char>(c));
        }
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        std::lock_guard lock(mutex_);
        text_.append(s, static_cast<std::size_t>(n));
        return n;
    }

private:
    mutable std::mutex mutex_;  // guards text_
    std::string text_;
};

// Collects standard output while it lives.
class ConsoleCapture {
public:
    ConsoleCapture() : previous_(modbus::swap_console_buffer(&buffer_)) {}
    ~ConsoleCapture() { modbus::swap_console_buffer(previous_); }
    std::string text() const { return buffer_.text(); }
    bool contains(const std::string& line) const { return text().find(line) != std::string::npos; }
    // Lines in print order.
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::istringstream in(text());
        for (std::string line; std::getline(in, line);) result.push_back(line);
        return result;
    }

private:
    LockedBuffer buffer_;
    std::streambuf* previous_;
};

}  // namespace test_support
