#include "gui/common/window_texts.h"

#include <QCoreApplication>
#include <QStringList>

#include "gui/common/shown_number.h"

i18n::Translate window_language() {
    return [](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    };
}

QString row_label(const settings::SettingRow& row) { return row_label(row.label); }

QString row_label(const std::string& english_label) {
    return QCoreApplication::translate(settings::ROW_LABELS_CONTEXT, english_label.c_str());
}

QString placeholder_text(const settings::SettingRow& row) {
    // The range's ends are numbers of their own, parted by an en dash.
    static const QString dash = QStringLiteral("\u2013");
    QStringList ends = QString::fromUtf8(row.placeholder).split(dash);
    for (QString& end : ends) end = shown_number(end);
    return ends.join(dash);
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
