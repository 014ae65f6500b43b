/*
 * Passes messages and link diagnoses to the status strip, with both going through set_status so
 * that the hook runs for each.
 */
#include "gui/main_window/window_status.h"

#include "gui/common/window_texts.h"

void WindowStatus::set_status(StatusKind kind, const QString& text) {
    // The text is set before the hook runs, so a widget belonging to this message must be shown
    // after set_status returns.
    line_->show_message(kind, text);
    if (on_new_line_) on_new_line_();
}

void WindowStatus::show_diagnosis(const modbus::Diagnosis& diagnosis) {
    StatusKind kind = StatusKind::info;
    switch (diagnosis.severity) {
        case modbus::Severity::info: kind = StatusKind::info; break;
        case modbus::Severity::success: kind = StatusKind::success; break;
        case modbus::Severity::warning: kind = StatusKind::warning; break;
        case modbus::Severity::error: kind = StatusKind::error; break;
    }
    set_status(kind, diagnosis_text(diagnosis));
}
