/*
 * Orders port names for display and picks apart the text that describes a port, using nothing but
 * its string arguments. The ordering walks both names in step, cutting out digit runs and
 * comparing them by value, everything else character by character. The other two functions stand
 * alone and cut at fixed markers.
 */
#include "serial/platform_ports.h"

#include <cctype>

namespace serial::detail {

namespace {

// The cast matters: isdigit is undefined for a negative char, which a non-ASCII byte can be.
bool is_digit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string_view digits_at(std::string_view s, std::size_t from)
{
    std::size_t end = from;
    while (end < s.size() && is_digit(s[end])) ++end;
    return s.substr(from, end - from);
}

// Compares two runs of digits by value, without converting (no overflow).
int compare_numbers(std::string_view a, std::string_view b)
{
    while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
    while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
    // Without leading zeros the longer run is the larger number: 10 beats 9.
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

}  // namespace

bool natural_less(std::string_view a, std::string_view b)
{
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (is_digit(a[i]) && is_digit(b[j])) {
            const std::string_view x = digits_at(a, i), y = digits_at(b, j);
            if (const int c = compare_numbers(x, y); c != 0) return c < 0;
            // Equal values can differ in length, so each index skips its own run; "COM7" and
            // "COM007" end up equivalent.
            i += x.size();
            j += y.size();
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j];
        ++i;
        ++j;
    }
    return a.size() - i < b.size() - j;
}

std::string without_port_suffix(const std::string& description, const std::string& name)
{
    const std::string suffix = " (" + name + ")";
    // Strictly longer, so a description that is only the suffix stays whole.
    if (description.size() > suffix.size() &&
        description.compare(description.size() - suffix.size(), suffix.size(), suffix) == 0)
        return description.substr(0, description.size() - suffix.size());
    return description;
}

std::string serial_from_instance_id(const std::string& id)
{
    const auto first = id.find('\\');
    const auto last = id.rfind('\\');
    // Needs two separate backslashes.
    if (first == std::string::npos || first == last) return {};
    const std::string bus = id.substr(0, first);
    std::string serial;
    if (bus == "FTDIBUS") {
        // VID_0403+PID_6001+<serial><port letter>
        const std::string middle = id.substr(first + 1, last - first - 1);
        const auto plus = middle.rfind('+');
        if (plus == std::string::npos) return {};
        serial = middle.substr(plus + 1);
        // Drops the port letter, but never empties a one-character serial.
        if (serial.size() > 1) serial.pop_back();
    } else if (bus == "USB") {
        serial = id.substr(last + 1);
    }
    if (serial.find('&') != std::string::npos) return {};
    return serial;
}

}  // namespace serial::detail
