/*
 * Puts a sentence into the reader's language: Sentence::in translates the nested values first,
 * then the pattern, and fill_in joins them.
 */
#include "log/translatable.h"

namespace i18n {

std::string as_written(const char*, const char* english) { return english; }

std::string fill_in(std::string_view pattern, const std::vector<std::string>& values) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        const std::size_t index = static_cast<std::size_t>(next - '1');
        // Values are never scanned again: "%1 of %2" with "%2" and "5" gives "%2 of 5". A
        // placeholder without a value stays as written.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < values.size()) {
            out += values[index];
            ++i;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

std::string Sentence::in(const Translate& translate) const {
    // Plain text is neither looked up nor filled in, so a "%1" in it survives.
    if (!context_) return pattern_;
    std::vector<std::string> values;
    values.reserve(values_.size());
    for (const Sentence& value : values_) values.push_back(value.in(translate));
    return fill_in(translate(context_, pattern_.c_str()), values);
}

}  // namespace i18n
