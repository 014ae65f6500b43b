#pragma once
// The messages of a Qt Linguist .ts file, as lupdate writes them.

#include <QString>
#include <QStringList>

#include <vector>

namespace i18n_check {

struct TsMessage {
    QString context;
    QString source;
    QString translation;
    QString type;  // "unfinished", "vanished", "obsolete", or empty when done
};

struct TsFile {
    QString language;  // the TS element's language attribute, "de_DE"
    std::vector<TsMessage> messages;
    QString error;     // why the file could not be read; empty when it was
};

TsFile read_ts(const QString& path);

// What a translation must keep of its source: the %1..%99 and %n
// placeholders, the progress bar's %p%, fmt's {} and file patterns like (*.vexa).
QStringList kept_tokens(const QString& text);

// What is wrong with one message, in a sentence; empty when it is done.
QString message_problem(const TsMessage& message);

}  // namespace i18n_check
