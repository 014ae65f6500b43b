#pragma once
// What a step of the procedure returns: its data, or a failure that carries
// the one sentence to show. Steps print nothing; the front end does.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "modbus/diagnosis.h"

namespace procedure {

enum class Cause {
    link,            // the port or the line failed; kind says how
    device_refused,  // the device answered with an exception response
    bad_input,       // a typed value or a setting was refused; nothing was sent
    stopped,         // the user asked to stop
    update_failed,   // the updater ended without success; its log says where
};

struct Failure {
    Cause cause = Cause::link;
    modbus::FailureKind kind = modbus::FailureKind::other;  // for Cause::link
    std::optional<std::uint8_t> exception_code;             // for Cause::device_refused
    modbus::Diagnosis diagnosis;                            // the sentence to show
    std::string log;  // what the step logged on its way (the updater's lines)
};

// A few words for a summary line: "no answer", "garbled answer", "link failed", ...
std::string summary_of(const Failure& failure);

// The data of a step that has none.
struct Done {};

template <class T>
class Result {
public:
    Result(T value) : state_(std::move(value)) {}
    Result(Failure failure) : state_(std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    T& value() { return std::get<0>(state_); }
    const T& value() const { return std::get<0>(state_); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    const Failure& failure() const { return std::get<1>(state_); }

private:
    std::variant<T, Failure> state_;
};

}  // namespace procedure
