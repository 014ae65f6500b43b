// The value conversions between register values and texts, in two modes
// chosen by the first byte:
//  0: the rest as a text, read as a whole number: a reading that succeeds
//     agrees with the standard library's;
//  1: numbers from the input: the signed-word conversions agree with each
//     other and fold modulo their width.

#include <charconv>

#include "fuzz_input.h"
#include "utils/utils.h"

namespace {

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

void text_mode(const std::string& text) {
    const auto number = conversion_or_null([&] { return parse_whole_number(text); });
    FUZZ_CHECK(number == std_whole_number(text));
}

void number_mode(FuzzInput& in) {
    const auto a = static_cast<long long>(in.u64());

    // Signed words: the two conversions agree, and folding a word twice gives it back.
    const std::uint8_t high = in.byte(), low = in.byte();
    const long long word = (high << 8) | low;
    const long long signed_word = bytes_to_signed(high, low);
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
