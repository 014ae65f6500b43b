/*
 * Gives the text forms of a record's kind and time. Both functions work from their argument alone,
 * apart from the local time zone that time_text applies.
 */
#include "log/record.h"

#include <ctime>

#include <fmt/format.h>

#include "log/translatable.h"

namespace msglog {

// English in files and copies; the monitor shows it in the user's language.
std::string_view kind_name(Kind kind) {
    switch (kind) {
        case Kind::info: return TRANSLATABLE("LogKind", "info");
        case Kind::warning: return TRANSLATABLE("LogKind", "warning");
        case Kind::error: return TRANSLATABLE("LogKind", "error");
        case Kind::frame_out: return TRANSLATABLE("LogKind", "frame out");
        case Kind::frame_in: return TRANSLATABLE("LogKind", "frame in");
        case Kind::echo: return TRANSLATABLE("LogKind", "echo");
        case Kind::trace: return TRANSLATABLE("LogKind", "trace");
    }
    // Reached only by a value outside the enum, since the switch names each kind.
    return "info";
}

std::string time_text(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(time);
    std::tm local{};
#ifdef _WIN32
    // The variants that fill a caller's tm, as localtime's shared result could be overwritten by
    // another thread; the two take their arguments in opposite order.
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count() % 1000;
    // Before 1970 the remainder is negative: -250 is shown as 750.
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                       ms < 0 ? ms + 1000 : ms);
}

}  // namespace msglog
