#include "gui/common/shown_number.h"

#include <QRegularExpression>

#include "gui/common/language.h"

QString shown_number(const QString& text) { return shown_number(text, QLocale(language::in_use())); }

QString shown_number(const QString& text, const QLocale& locale) {
    const QString separator = locale.decimalPoint();
    if (separator == ".") return text;
    // A sign, digits, the point, digits, then perhaps a unit: " %", "%", " V", "p.u.".
    static const QRegularExpression decimal(R"(^(\s*[-+]?\d+)\.(\d+(?:\s*(?:%|\p{L}[\p{L}.]*))?\s*)$)");
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch()) return text;
    return match.captured(1) + separator + match.captured(2);
}
