#include "modbus/console.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace modbus {

namespace {
// Guards std::cout's buffer and keeps each line whole.
std::mutex& console_mutex() {
    static std::mutex mutex;
    return mutex;
}
}  // namespace

void print_line(const std::string& line) {
    std::lock_guard lock(console_mutex());
    std::cout << line << std::endl;
}

std::streambuf* swap_console_buffer(std::streambuf* buffer) {
    std::lock_guard lock(console_mutex());
    return std::cout.rdbuf(buffer);
}

void flush_console_and_exit(int status) {
    console_mutex().lock();  // never unlocked: the process ends here
    std::cout.flush();
    std::_Exit(status);
}

}  // namespace modbus
