#pragma once
// One thing done to an inverter, as the history keeps it: immutable once
// made, keyed by the inverter's serial number, with a unique id so that
// events made on different laptops never collide.

#include <string>

namespace history {

// The kinds of event, as stored.
namespace kind {
inline constexpr const char* identification = "identification";
inline constexpr const char* read = "read";
inline constexpr const char* write = "write";
inline constexpr const char* clock = "clock";
inline constexpr const char* generation = "generation";
inline constexpr const char* update = "update";
inline constexpr const char* commissioning = "commissioning";
}  // namespace kind

// Who made the events, where and with what.
struct Context {
    std::string technician;
    std::string site;
    std::string laptop;        // the computer's host name
    std::string tool_version;
};

struct Event {
    std::string id;       // UUID v7 text
    std::string serial;   // the inverter's serial number
    std::string kind;     // one of history::kind
    std::string time;     // UTC, "2026-12-18T06:22:38.123Z"
    std::string technician;
    std::string site;
    std::string laptop;
    std::string tool_version;
    std::string payload;  // JSON object text

    bool operator==(const Event&) const = default;
};

// A new event made now, with a fresh id.
Event make_event(const Context& context, const std::string& serial, const std::string& kind,
                 const std::string& payload);

// The time now as events carry it.
std::string utc_now();

// This computer's host name, or "unknown".
std::string laptop_name();

}  // namespace history
