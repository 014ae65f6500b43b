#pragma once
// A number shown in an editable widget: the variable keeps the text as typed
// and reads it as a whole decimal number only when asked.

#include <string>

#include "gui/common/variable.h"

class NumberVariable {
public:
    explicit NumberVariable(long long initial = 0) : text_(std::to_string(initial)) {}

    // Throws ConversionError when the text is no whole decimal number.
    long long get() const;
    // The number as an int; 0 when the text is no whole decimal number.
    int int_or_zero() const;
    void set(long long value) { text_.set(std::to_string(value)); }

    // The text the widget shows and edits.
    TextVariable& text() { return text_; }
    const TextVariable& text() const { return text_; }

private:
    TextVariable text_;
};
