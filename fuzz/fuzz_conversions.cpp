// The value conversions between register values and texts, in two modes
// chosen by the first byte:
//  0: the rest as a text, read as a whole number, a date, a time and a
//     country code: a reading that succeeds agrees with the standard
//     library's, and writing the values back and reading them again gives
//     the same values;
//  1: numbers from the input: each written as text and read back gives the
//     value (date, time, country code), and the signed-word conversions
//     agree with each other and fold modulo their width.

#include <charconv>
#include <iostream>

#include "fuzz_input.h"
#include "utils/utils.h"

namespace {

using Values = std::vector<long long>;

bool is_blank(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || (c >= '\x1c' && c <= '\x1f');
}

// The standard library's reading of an optional sign and digits with blanks around.
std::optional<long long> std_whole_number(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && is_blank(text[begin])) ++begin;
    while (end > begin && is_blank(text[end - 1])) --end;
    std::string core = text.substr(begin, end - begin);
    if (!core.empty() && core[0] == '+') {
        core.erase(0, 1);
        if (!core.empty() && core[0] == '-') return std::nullopt;
    }
    if (core.empty() || (core[0] == '-' && core.size() == 1)) return std::nullopt;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(core.data(), core.data() + core.size(), value);
    if (ec != std::errc() || ptr != core.data() + core.size()) return std::nullopt;
    return value;
}

template <class F>
auto conversion_or_null(F&& f) -> std::optional<decltype(f())> {
    try {
        return f();
    } catch (const ConversionError&) {
        return std::nullopt;
    }
}

std::size_t pieces(const std::string& text, char sep) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), sep)) + 1;
}

long long floor_mod(long long v, long long m) {
    long long r = v % m;
    return r < 0 ? r + m : r;
}

void text_mode(const std::string& text) {
    const auto number = conversion_or_null([&] { return parse_whole_number(text); });
    FUZZ_CHECK(number == std_whole_number(text));

    const auto date = conversion_or_null([&] { return convert_str_to_date(text); });
    if (date) {
        FUZZ_CHECK(date->size() == (text.empty() ? 0 : pieces(text, '-')));
        if (!date->empty()) FUZZ_CHECK((*date)[0] >= 0 && (*date)[0] <= 99);
        if (date->size() >= 3 && (*date)[1] >= 0 && (*date)[2] >= 0) {
            const Values again = convert_str_to_date(convert_date_to_str(*date));
            FUZZ_CHECK(again == Values(date->begin(), date->begin() + 3));
        }
    }
    const auto time = conversion_or_null([&] { return convert_str_to_time(text); });
    if (time) {
        FUZZ_CHECK(time->size() == (text.empty() ? 0 : pieces(text, ':')));
        if (time->size() >= 3) {
            const Values again = convert_str_to_time(convert_time_to_str(*time));
            FUZZ_CHECK(again == Values(time->begin(), time->begin() + 3));
        }
    }
    const auto code = convert_country_code_to_int(text);
    if (code && *code >= 0) FUZZ_CHECK(convert_country_code_to_int(convert_country_code_to_str(*code)) == code);
}

void number_mode(FuzzInput& in) {
    const auto a = static_cast<long long>(in.u64());
    const auto b = static_cast<long long>(in.u64());
    const auto c = static_cast<long long>(in.u64());

    // A time reads back whole, whatever the values.
    FUZZ_CHECK(convert_str_to_time(convert_time_to_str({a, b, c})) == (Values{a, b, c}));
    // A date reads back with its year folded to the century, for a year from 0
    // up to the largest whole number that reads back.
    const std::string date = convert_date_to_str({a, b, c});
    if (a >= -2000 && b >= 0 && c >= 0) {
        const auto back = conversion_or_null([&] { return convert_str_to_date(date); });
        if (a <= INT64_MAX - 2000)
            FUZZ_CHECK(back == (Values{floor_mod(a, 100), b, c}));
        else
            FUZZ_CHECK(!back && date.rfind("92233720368547", 0) == 0);  // a year past the range
    }
    // A country code from 0 on reads back.
    if (a >= 0) FUZZ_CHECK(convert_country_code_to_int(convert_country_code_to_str(a)) == a);

    // Signed words: the two conversions agree, and folding a word twice gives it back.
    const std::uint8_t high = in.byte(), low = in.byte();
    const long long word = (high << 8) | low;
    const long long signed_word = bytes_to_unsigned(high, low);
    FUZZ_CHECK(signed_word >= -32768 && signed_word <= 32767);
    FUZZ_CHECK(int_to_signed(word) == signed_word);
    FUZZ_CHECK(int_to_signed(signed_word) == word);
    // Any width: the result is congruent to the value and lies in [-2^bits, 2^bits).
    const int bits = 1 + in.byte() % 62;
    const long long r = int_to_signed(a, bits);
    const __int128 modulus = __int128{1} << bits;
    FUZZ_CHECK(r >= -modulus && r < modulus);
    FUZZ_CHECK(((__int128{a} - r) % modulus) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The country-code reading prints a line for every text it refuses.
    std::cout.setstate(std::ios::badbit);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    if (in.byte() % 2 == 0) {
        const auto rest = in.rest();
        text_mode(std::string(rest.begin(), rest.end()));
    } else {
        number_mode(in);
    }
    return 0;
}
