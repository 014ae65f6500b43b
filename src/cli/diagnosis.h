#pragma once
// One plain sentence for a failed exchange with a slave: what went wrong and
// what to check. Pure functions; the subcommands only print the result.

#include <cstdint>
#include <exception>
#include <string>

namespace cli {

struct LinkContext {
    std::string port;
    unsigned baud = 0;
    int slave = 0;
};

// For a slave that stayed silent.
std::string no_answer_text(const LinkContext& link);

// For an exception a request threw (silence, a damaged answer, the port).
std::string describe_failure(std::exception_ptr failure, const LinkContext& link);

// A few words for a slave's summary line: "no answer", "damaged answer", "link failed".
std::string failure_summary(std::exception_ptr failure);

// For a Modbus exception response to a request about `what`.
std::string describe_exception_response(std::uint8_t code, const std::string& what, const LinkContext& link);

// For a port that would not open.
std::string describe_open_failure(const std::string& error, const std::string& port);

}  // namespace cli
