#pragma once
// Why a typed text was not taken: the English reason the command line
// prints, and the same sentence for a window to show in its language.

#include <string>

#include "log/translatable.h"

namespace edits {

// Marked sentences of the edit rules are looked up under this context.
inline constexpr const char* EDITS_CONTEXT = "EditRules";

struct Problem {
    std::string reason;
    i18n::Sentence sentence = {};
};

// Both texts from one sentence, so that they cannot say different things.
inline Problem problem_of(const i18n::Sentence& sentence) { return Problem{sentence.english(), sentence}; }

}  // namespace edits
