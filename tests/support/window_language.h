#pragma once
// The window's language for a test, as at start: the choice is remembered,
// then the catalogues load. Every suite of a binary shares the process, so
// a test that changes the language must bring back the system's own,
// decimal separator included.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "gui/common/language.h"

namespace window_test {

inline void use_window_language(const QString& code) {
    language::remember_choice(code);
    install_translations(*QCoreApplication::instance());
}

inline void back_to_system_language() {
    for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) delete translator;
    use_window_language({});
}

}  // namespace window_test
