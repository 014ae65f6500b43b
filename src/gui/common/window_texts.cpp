/*
 * Brings texts from the libraries into the window's language: words go through the catalogue,
 * numbers through shown_number(). The libraries deal in UTF-8 std::string and the widgets in
 * QString, so the conversion happens here.
 */
#include "gui/common/window_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include <string_view>

#include "gui/common/shown_number.h"

namespace {

// The range's ends are numbers of their own, parted by an en dash.
QString numbers_shown(const QString& text) {
    static const QString dash = QStringLiteral("\u2013");
    QStringList ends = text.split(dash);
    // shown_number() changes only a text that is a single number, so "-1.00–1.00" whole would stay
    // as it is; its two ends become "-1,00" and "1,00" in German.
    for (QString& end : ends) end = shown_number(end);
    return ends.join(dash);
}

}  // namespace

i18n::Translate window_language() {
    return [](const char* context, const char* english) {
        // Compared as text, because two equal literals need not share an address.
        if (std::string_view(context) == i18n::NUMBER_CONTEXT)
            return numbers_shown(QString::fromUtf8(english)).toStdString();
        return QCoreApplication::translate(context, english).toStdString();
    };
}

QString row_label(const settings::SettingRow& row) { return row_label(row.label); }

QString row_label(const std::string& english_label) {
    // A label the catalogue lacks comes back in English, as translate() then returns its source
    // text.
    return QCoreApplication::translate(settings::ROW_LABELS_CONTEXT, english_label.c_str());
}

QString placeholder_text(const settings::SettingRow& row) {
    // The date's and time's letters are words of the language; a range is numbers alone.
    return numbers_shown(QCoreApplication::translate(settings::ROW_LABELS_CONTEXT, row.placeholder));
}

std::function<std::string(const std::string&)> window_numbers() {
    return [](const std::string& value) { return shown_number(QString::fromStdString(value)).toStdString(); };
}

QString sentence_text(const i18n::Sentence& sentence) {
    return QString::fromStdString(sentence.in(window_language()));
}

QString diagnosis_text(const modbus::Diagnosis& diagnosis) {
    if (diagnosis.sentence.empty()) return QString::fromStdString(diagnosis.text);
    return sentence_text(diagnosis.sentence);
}
