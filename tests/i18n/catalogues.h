#pragma once
// Loads the catalogues of a language as the program does at start, and
// takes them out again (back to English) at the end of the test.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include "gui/common/language.h"

class Catalogues {
public:
    explicit Catalogues(const QString& choice) {
        language::remember_choice(choice);
        install_translations(*QCoreApplication::instance());
    }
    ~Catalogues() {
        for (auto* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) delete translator;
        language::remember_choice("en");
        install_translations(*QCoreApplication::instance());
        language::remember_choice({});
    }
    static int loaded() { return static_cast<int>(QCoreApplication::instance()->findChildren<QTranslator*>().size()); }
};
