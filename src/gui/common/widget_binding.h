#pragma once
// Two-way bindings between widgets and observable text variables: a user's
// edit sets the variable (its listeners run inside), a set() from code
// updates the widget without echoing back.

#include <functional>
#include <string>

#include <QString>

#include "gui/common/variable.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QObject;
class QWidget;

void bind_line_edit(QLineEdit* edit, TextVariable& variable, QObject* context);
// A read-only box whose items carry data binds the variable to the chosen
// item's data (the port box shows a description, its value is the bare name).
void bind_combo(QComboBox* box, TextVariable& variable, QObject* context);
void bind_label(QLabel* label, TextVariable& variable);
// The label shows shown(text) of the variable's text.
void bind_label(QLabel* label, TextVariable& variable, std::function<QString(const std::string&)> shown);

// Re-shows the variable after the box's list or editability changed.
void sync_combo(QComboBox* box, const TextVariable& variable);

// Width of n characters "0" of the widget's font, plus extra pixels.
int char_width(const QWidget* widget, int chars, int extra = 0);

// Runs action on every left mouse-button press on widget, also while the
// widget is disabled. The widget owns the binding.
void bind_left_click(QWidget* widget, std::function<void()> action);

// Runs action instead of the widget's own handling when key is pressed in it.
// The widget owns the binding.
void bind_key(QWidget* widget, int key, std::function<void()> action);
