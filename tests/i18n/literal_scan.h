#pragma once
// Finds window texts that miss the translation. The rule, in one sentence:
// a string literal with a word in it (two letters in a row) that is an
// argument of a call putting text before the user (SHOWING_CALLS below),
// directly or through other calls such as QString::fromUtf8 or fmt::format,
// must sit inside tr(), translate(), QT_TR_NOOP(), QT_TRANSLATE_NOOP() or
// TRANSLATABLE(). A text kept in a variable first is not seen; the review is.

#include <string>
#include <vector>

namespace i18n_check {

struct Finding {
    int line = 0;
    std::string call;     // the showing call, e.g. "setToolTip"
    std::string literal;  // the text as written, without its quotes
};

// The calls whose text arguments a user reads (or hears, for accessible names).
const std::vector<std::string>& showing_calls();

// The untranslated texts of one C++ source text.
std::vector<Finding> untranslated_literals(const std::string& source);

}  // namespace i18n_check
