// A decimal comma reads as a point; a separator that could mean two
// numbers is refused with the reason.

#include <gtest/gtest.h>

#include <optional>

#include "edits/decimal.h"
#include "edits/row_rules.h"
#include "settings/setting_rows.h"

namespace {

using edits::ScaledEdit;
using Kind = ScaledEdit::Kind;

// The address must be that of an existing row, as the result of the lookup is used unchecked.
const settings::Scale& scale_of(std::uint16_t address) { return settings::row_at(address)->scale; }

TEST(DecimalComma, ReadsAsAPointInTheEditRules) {
    struct Case {
        std::uint16_t address;
        const char* text;
        long long word;
        Kind kind = Kind::value;
    };
    // The row at 0x1106 counts in tenths and 0x1109 in hundredths. Digits beyond the scale are
    // cut, not rounded: 0,125 gives 12, and -12,35 gives -123. Negative words are in two's
    // complement, so -123 is 65413 and -0,01 is 65535.
    const Case cases[] = {
        {0x1106, "55,5", 555},
        {0x1106, " 7,0 ", 70},
        {0x1106, ",5", 5},
        {0x1106, "5,", 50},
        {0x1106, "5,5e1", 550},
        {0x1106, "1000,5", 0, Kind::out_of_range},
        {0x1108, "-12,35", 65413},
        {0x1109, "0,95", 95},
        {0x1109, "0,125", 12},
        {0x1109, "-0,01", 65535},
    };
    for (const Case& c : cases) {
        const ScaledEdit edit = edits::scaled_edit(c.text, scale_of(c.address));
        EXPECT_EQ(edit.kind, c.kind) << c.text;
        // The word is compared only for texts that give a value; the 0 in the out of range case is
        // never looked at.
        if (c.kind == Kind::value) {
            EXPECT_EQ(edit.word, c.word) << c.text;
        }
    }
}

TEST(DecimalComma, UnclearSeparatorsAreRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* reason;  // null: no separator problem
    };
    // A comma is unclear when exactly three digits follow it and one to three stand before it, as
    // in 1,500. 0,125 is clear because no thousands group starts from 0, and 1234,567 because four
    // digits stand before the comma. The message quotes the text without its outer spaces.
    const Case cases[] = {
        {"1,000.5", "'1,000.5' has both a comma and a point; type the number with one decimal separator, "
                    "e.g. 55.5 or 55,5."},
        {"1.000,5", "'1.000,5' has both a comma and a point; type the number with one decimal separator, "
                    "e.g. 55.5 or 55,5."},
        {"1,000,5", "'1,000,5' has more than one comma; type the number with one decimal separator, "
                    "e.g. 55.5 or 55,5."},
        {" 1,500 ", "'1,500' could be 1500 or 1.500; type it without the comma, or with a point."},
        {"-12,345", "'-12,345' could be -12345 or -12.345; type it without the comma, or with a point."},
        {"0,125", nullptr},
        {"1234,567", nullptr},
        {"12,34", nullptr},
        {"1.500", nullptr},
        {"12,3a", nullptr},  // no number at all, so no separator to speak of
        {"a,b.c", nullptr},
    };
    for (const Case& c : cases) {
        const auto problem = edits::separator_problem(c.text);
        // Both sides become optionals, so one comparison covers the wrong reason, a missing one,
        // and a reason given where none is due.
        EXPECT_EQ(problem ? std::optional(problem->reason) : std::nullopt,
                  c.reason ? std::optional<std::string>(c.reason) : std::nullopt)
            << c.text;
        if (c.reason) {
            // A refused text reads as no number, so the window cuts it back as any unreadable text.
            EXPECT_FALSE(edits::parse_decimal(c.text).has_value()) << c.text;
            // The kind is trim, not out_of_range: the text never became a number that could be
            // held against the limits.
            EXPECT_EQ(edits::scaled_edit(c.text, scale_of(0x1106)).kind, Kind::trim) << c.text;
        }
    }
}

}  // namespace
