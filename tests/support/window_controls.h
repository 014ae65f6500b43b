#pragma once
// The main window's controls found as a user finds them: by the name a
// screen reader says (a row's label, a button's text) or by the question a
// popup asks. For the fixture and for the programs that take snapshots.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <string>

#include "settings/setting_rows.h"

namespace window_test {

// The control of window (not of its popups) named name; null when none.
template <typename T = QWidget>
T* control(const QWidget* window, const std::string& name) {
    if (window == nullptr) return nullptr;
    for (T* widget : window->findChildren<T*>())
        if (widget->window() == window && widget->accessibleName() == QString::fromStdString(name)) return widget;
    return nullptr;
}

inline std::string row_label(std::uint16_t address) {
    const settings::SettingRow* row = settings::row_at(address);
    return row != nullptr ? row->label : std::string();
}

// The write field of the row at address, and the display of its value as read.
inline QWidget* row_field(const QWidget* window, std::uint16_t address) {
    return control(window, row_label(address));
}
inline QLabel* row_display(const QWidget* window, std::uint16_t address) {
    return control<QLabel>(window, row_label(address) + " as read");
}
inline std::string shown_as_read(const QWidget* window, std::uint16_t address) {
    const QLabel* label = row_display(window, address);
    return label != nullptr ? label->text().toStdString() : std::string();
}

// The line a user types into: the field itself, or an editable box's line.
inline QLineEdit* typing_line(QWidget* field) {
    if (auto* box = qobject_cast<QComboBox*>(field)) return box->lineEdit();
    return qobject_cast<QLineEdit*>(field);
}

// Replaces a field's text by a paste, as a user puts a whole value in.
inline void paste_into(QWidget* field, const std::string& text) {
    QLineEdit* line = typing_line(field);
    line->selectAll();
    if (text.empty()) return QTest::keyClick(line, Qt::Key_Backspace);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
}

// The newest visible "Warning" window whose question starts with question.
inline QWidget* popup_asking(const std::string& question) {
    QWidget* newest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || w->windowTitle() != "Warning") continue;
        for (const QLabel* label : w->findChildren<QLabel*>())
            if (label->text().startsWith(QString::fromStdString(question))) newest = w;
    }
    return newest;
}
inline QWidget* g3_popup() { return popup_asking("This application only works with Modbus G3"); }
inline QWidget* g4_popup() { return popup_asking("This application cannot be used in G4"); }

}  // namespace window_test
