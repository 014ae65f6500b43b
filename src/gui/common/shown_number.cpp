#include "gui/common/shown_number.h"

#include <QRegularExpression>

#include "gui/common/language.h"

QString shown_number(const QString& text) { return shown_number(text, QLocale(language::in_use())); }

namespace {

// German, French and Spanish put a space before the percent sign; English
// and Italian write it against the number.
QString percent_sign(const QLocale& locale) {
    switch (locale.language()) {
        case QLocale::German:
        case QLocale::French:
        case QLocale::Spanish:
            return QStringLiteral(" %");
        default:
            return QStringLiteral("%");
    }
}

QString with_decimal_separator(const QString& text, const QString& separator) {
    if (separator == ".") return text;
    // A sign, digits, the point, digits, then perhaps a unit: " %", "%", " V", "p.u.".
    static const QRegularExpression decimal(R"(^(\s*[-+]?\d+)\.(\d+(?:\s*(?:%|\p{L}[\p{L}.]*))?\s*)$)");
    const QRegularExpressionMatch match = decimal.match(text);
    if (!match.hasMatch()) return text;
    return match.captured(1) + separator + match.captured(2);
}

}  // namespace

QString shown_number(const QString& text, const QLocale& locale) {
    const QString shown = with_decimal_separator(text, locale.decimalPoint());
    // A number with a percent sign, written as the language writes it.
    static const QRegularExpression percent(R"(^(\s*[-+]?\d+(?:[.,]\d+)?)\s*%(\s*)$)");
    const QRegularExpressionMatch match = percent.match(shown);
    if (!match.hasMatch()) return shown;
    return match.captured(1) + percent_sign(locale) + match.captured(2);
}
