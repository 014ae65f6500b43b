#pragma once
// The sentences and names of the libraries below the windows, in the
// window's language. They are written English there and marked with
// TRANSLATABLE; these look them up in the catalogue the window loaded.

#include <QString>

#include <functional>
#include <string>

#include "log/translatable.h"
#include "modbus/diagnosis.h"
#include "settings/setting_rows.h"

// The catalogue's lookup, for a library that takes an i18n::Translate (the
// service report: settings::service_report(data, window_language())).
i18n::Translate window_language();

// A setting row's label ("Power factor"), or the English label a file or a
// record carries for it.
QString row_label(const settings::SettingRow& row);
QString row_label(const std::string& english_label);

// A write field's hint, its range's numbers as the window writes them:
// "-1,00–1,00" and "0–100 %" in German, "0–100%" in English; the date's and
// time's letters translated ("JJJJ-MM-TT").
QString placeholder_text(const settings::SettingRow& row);

// Values as the window's language writes numbers, for a library that takes
// one (the service report).
std::function<std::string(const std::string&)> window_numbers();

// A marked sentence (and each marked value) looked up, its values put in.
QString sentence_text(const i18n::Sentence& sentence);

// The diagnosis's sentence with its values put in; one made of English text
// alone is shown as it is.
QString diagnosis_text(const modbus::Diagnosis& diagnosis);
