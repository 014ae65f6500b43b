// Value conversions between register words and the texts the window shows.
#include "utils/utils.h"

#include <fmt/format.h>


namespace {

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

// Remainder that takes the sign of the divisor, as a modulo on a clock does.
long long floor_mod(long long value, long long divisor) {
    long long r = value % divisor;
    return (r != 0 && ((r < 0) != (divisor < 0))) ? r + divisor : r;
}

long long floor_div(long long value, long long divisor) {
    return (value - floor_mod(value, divisor)) / divisor;
}

void require_three(const std::vector<long long>& values, const char* what) {
    if (values.size() < 3)
        throw std::invalid_argument(
            fmt::format("{} needs three values, got {}", what, values.size()));
}

// The length of the well-formed UTF-8 sequence of more than one byte that
// starts at text[at]; 1 for any other byte.
std::size_t utf8_length(const std::string& text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    unsigned char low = 0x80, high = 0xbf;  // the second byte's range
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        if (lead == 0xe0) low = 0xa0;   // no overlong forms
        if (lead == 0xed) high = 0x9f;  // no surrogates
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        if (lead == 0xf0) low = 0x90;
        if (lead == 0xf4) high = 0x8f;
    }
    if (length == 1 || at + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xbf)) return 1;
    }
    return length;
}

}  // namespace

std::string escape_control(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = utf8_length(text, i);
        if (length > 1) {
            // U+0080 to U+009F: C1 controls, which a terminal may obey (CSI).
            const auto second = static_cast<unsigned char>(text[i + 1]);
            if (c == 0xc2 && second <= 0x9f)
                out += fmt::format("\\u{:04x}", second);
            else
                out.append(text, i, length);
            i += length;
            continue;
        }
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                // A byte 0x80 to 0x9F of no UTF-8 sequence is a C1 control to a Latin-1 terminal.
                if (c < 0x20 || c == 0x7f || (c >= 0x80 && c <= 0x9f))
                    out += fmt::format("\\x{:02x}", c);
                else
                    out += static_cast<char>(c);
        }
        ++i;
    }
    return out;
}

long long parse_whole_number(const std::string& text) {
    auto invalid = [&] {
        return ConversionError(
            fmt::format("invalid literal for int() with base 10: '{}'", escape_control(text)));
    };
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '+' || text[begin] == '-')) {
        negative = text[begin] == '-';
        ++begin;
    }
    if (begin == end) throw invalid();
    // Accumulate towards the negative side, which holds one value more.
    long long value = 0;
    for (std::size_t i = begin; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') throw invalid();
        if (__builtin_mul_overflow(value, 10LL, &value) ||
            __builtin_sub_overflow(value, static_cast<long long>(c - '0'), &value))
            throw ConversionError(fmt::format("number out of range: '{}'", escape_control(text)));
    }
    if (!negative) {
        if (__builtin_mul_overflow(value, -1LL, &value))
            throw ConversionError(fmt::format("number out of range: '{}'", escape_control(text)));
    }
    return value;
}

std::string convert_date_to_str(const std::vector<long long>& values) {
    require_three(values, "a date");
    // A year value near the top of the range would overflow 2000 + value;
    // unsigned arithmetic holds every year from 2000 up.
    const long long v = values[0];
    const std::string year = v >= 0 ? fmt::format("{}", 2000ULL + static_cast<unsigned long long>(v))
                                    : fmt::format("{}", 2000 + v);
    return fmt::format("{}-{}-{}", year, values[1], values[2]);
}

std::string convert_time_to_str(const std::vector<long long>& values) {
    require_three(values, "a time");
    return fmt::format("{:02d}:{:02d}:{:02d}", values[0], values[1], values[2]);
}

std::string convert_country_code_to_str(long long value) {
    return fmt::format("{:03d}-{:03d}", floor_div(value, 256), floor_mod(value, 256));
}

long long int_to_signed(long long value, int bits) {
    if (bits < 1 || bits > 62)
        throw std::invalid_argument(fmt::format("bit size must lie in 1..62, got {}", bits));
    const long long half = 1LL << (bits - 1);
    const long long modulus = 1LL << bits;
    const long long r = floor_mod(value, modulus);
    return value < half ? r : r - modulus;
}

long long bytes_to_signed(long long high, long long low) {
    const long long u = (high << 8) | low;
    return u < 32768 ? u : u - 65536;
}
