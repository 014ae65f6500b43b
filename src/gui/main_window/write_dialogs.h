#pragma once
// The questions the Write action asks, behind an interface that tests answer.

#include <QString>

class QWidget;

// What to do with edits not yet written when the window is closed.
enum class UnwrittenChoice { write, discard, cancel };

class WriteDialogs {
public:
    virtual ~WriteDialogs() = default;
    // True when the user agrees to send new RS-485 settings.
    virtual bool confirm_rs485(QWidget* parent, const QString& text);
    // Asked when the window closes with edits not written; write is offered
    // only when can_write.
    virtual UnwrittenChoice ask_unwritten(QWidget* parent, const QString& text, bool can_write);
};

// The dialogs in use: Qt's own unless a test installed others.
WriteDialogs& write_dialogs();
// Installs dialogs (the caller keeps ownership); null restores Qt's.
void set_write_dialogs(WriteDialogs* dialogs);
