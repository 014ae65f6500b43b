#pragma once
// What every part of the main window says on the status strip: a line of
// its own or a diagnosis of the link, in plain words.

#include <QString>

#include <functional>

#include "gui/main_window/status_line.h"
#include "modbus/diagnosis.h"

class WindowStatus {
public:
    explicit WindowStatus(StatusLine* line) : line_(line) {}

    StatusLine* line() const { return line_; }
    // text in the window's language.
    void set_status(StatusKind kind, const QString& text);
    void show_diagnosis(const modbus::Diagnosis& diagnosis);
    void clear_message() { line_->clear_message(); }
    QString text() const { return line_->text(); }
    StatusKind kind() const { return line_->kind(); }
    // Runs on every new line, before it shows (the folder button hides).
    void on_new_line(std::function<void()> hook) { on_new_line_ = std::move(hook); }

private:
    StatusLine* line_;
    std::function<void()> on_new_line_;
};
