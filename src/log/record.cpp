#include "log/record.h"

#include <ctime>

#include <fmt/format.h>

namespace msglog {

std::string_view kind_name(Kind kind) {
    switch (kind) {
        case Kind::info: return "info";
        case Kind::warning: return "warning";
        case Kind::error: return "error";
        case Kind::frame_out: return "frame out";
        case Kind::frame_in: return "frame in";
        case Kind::echo: return "echo";
        case Kind::trace: return "trace";
    }
    return "info";
}

std::string time_text(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const std::time_t seconds = system_clock::to_time_t(time);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto ms = duration_cast<milliseconds>(time.time_since_epoch()).count() % 1000;
    return fmt::format("{:02}:{:02}:{:02}.{:03}", local.tm_hour, local.tm_min, local.tm_sec,
                       ms < 0 ? ms + 1000 : ms);
}

}  // namespace msglog
