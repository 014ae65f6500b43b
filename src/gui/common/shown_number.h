#pragma once
// A read value as the window's language writes numbers: "55.5" becomes
// "55,5" in German, French, Italian and Spanish. Only a text that is one
// decimal number, with or without a unit after it, changes; versions
// ("1.2.3"), dates, times, country codes ("044-002") and words stay as they
// are. The percent sign follows the language too: "55.5%" in English and
// Italian, "55,5 %" in German, French and Spanish, in values and in hints
// alike. Typing takes both separators.

#include <QLocale>
#include <QString>

// In the language the window speaks (language::in_use()).
QString shown_number(const QString& text);
QString shown_number(const QString& text, const QLocale& locale);
