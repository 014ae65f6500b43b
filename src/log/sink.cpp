#include "log/sink.h"

#include <cstdlib>
#include <iostream>
#include <mutex>

namespace msglog {

namespace {

// Guards std::cout's buffer and keeps each line whole.
std::mutex& console_mutex() {
    static std::mutex mutex;
    return mutex;
}

void to_console(const std::string& text) {
    std::lock_guard lock(console_mutex());
    std::cout << text << std::endl;
}

void to_journal(Kind kind, const std::string& text, std::span<const std::uint8_t> bytes, Channel channel) {
    Journal& j = journal();
    if (!j.enabled()) return;
    Record record;
    record.time = std::chrono::system_clock::now();
    record.kind = kind;
    // A frame keeps its bytes only: its hex text is made again when shown,
    // which keeps a journal full of data blocks to a third of the memory.
    if (bytes.empty()) record.text = text;
    record.bytes.assign(bytes.begin(), bytes.end());
    record.channel = channel;
    j.append(std::move(record));
}

}  // namespace

void publish(Kind kind, const std::string& text, Route route) {
    publish_frame(kind, text, {}, Channel::link, route);
}

void publish_frame(Kind kind, const std::string& text, std::span<const std::uint8_t> bytes, Channel channel,
                   Route route) {
    if (route != Route::window_only) to_console(text);
    if (route != Route::console_only) to_journal(kind, text, bytes, channel);
}

Journal& journal() {
    // Never destroyed: worker and updater threads may publish while the
    // program exits.
    static Journal* j = new Journal();
    return *j;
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

}  // namespace msglog
