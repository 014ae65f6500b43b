#pragma once
// Marks an English sentence of a library below the windows that a window
// shows in the user's language. Here it stays English (the command line and
// the records print it as is); the window looks it up in its catalogue under
// `context` (QCoreApplication::translate), and lupdate collects it as it
// collects QT_TRANSLATE_NOOP (docs/translations.md).
#define TRANSLATABLE(context, text) text

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace i18n {

// Looks a marked sentence up in the reader's language. The libraries take
// one where a front end may want its own language; the command line keeps
// the default, which leaves English as it is.
using Translate = std::function<std::string(const char* context, const char* english)>;

std::string as_written(const char* context, const char* english);

// Puts values into a sentence's %1 to %9 in one pass, as QString::arg with
// all values at once does: a value that holds "%2" is left alone.
std::string fill_in(std::string_view pattern, const std::vector<std::string>& values);

// The context of a value that is a number, or a range of numbers parted by
// an en dash ("-1.00–1.00"): a window writes it with its language's decimal
// separator; the command line keeps it as it is.
inline constexpr const char* NUMBER_CONTEXT = "Number";

// A marked sentence and the values for its %1, %2, so that a window can
// translate the sentence before it puts the values in. A value is plain text
// (a port, a number), or a marked sentence of its own, as in "slave %1: %2"
// with "setting the clock". Empty: no sentence.
class Sentence {
public:
    Sentence() = default;
    // Plain text, the same in every language. Implicit, for values.
    Sentence(std::string text) : pattern_(std::move(text)) {}
    Sentence(const char* context, std::string pattern, std::vector<Sentence> values = {})
        : context_(context), pattern_(std::move(pattern)), values_(std::move(values)) {}

    // A number value (NUMBER_CONTEXT), the same digits in every language.
    static Sentence number(std::string text) { return Sentence(NUMBER_CONTEXT, std::move(text)); }

    // As the command line and the records print it.
    std::string english() const { return in(as_written); }
    // Each marked part looked up, then the values put in.
    std::string in(const Translate& translate) const;
    bool empty() const { return pattern_.empty(); }

private:
    const char* context_ = nullptr;  // null for plain text
    std::string pattern_;
    std::vector<Sentence> values_;
};

}  // namespace i18n
