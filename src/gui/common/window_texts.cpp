#include "gui/common/window_texts.h"

#include <QCoreApplication>

i18n::Translate window_language() {
    return [](const char* context, const char* english) {
        return QCoreApplication::translate(context, english).toStdString();
    };
}

QString row_label(const settings::SettingRow& row) { return row_label(row.label); }

QString row_label(const std::string& english_label) {
    return QCoreApplication::translate(settings::ROW_LABELS_CONTEXT, english_label.c_str());
}

QString sentence_text(const i18n::Sentence& sentence) {
    return QString::fromStdString(sentence.in(window_language()));
}

QString diagnosis_text(const modbus::Diagnosis& diagnosis) {
    if (diagnosis.sentence.empty()) return QString::fromStdString(diagnosis.text);
    return sentence_text(diagnosis.sentence);
}
