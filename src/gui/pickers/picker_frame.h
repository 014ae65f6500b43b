#pragma once
// The frame every picker dialog shares: a top-level window owned by the root
// window, resizable in height only, destroyed when it closes.

#include <string>

class QString;

class QPushButton;
class QWidget;

// Builds (does not show) the picker window with its title and starting size.
QWidget* make_picker_frame(QWidget* root, const QString& title, int width, int height);

// Shows a picker window built by make_picker_frame, centred over the
// window of its parent.
void show_picker_frame(QWidget* frame);

// Enter (either key) presses submit and Escape closes the picker, wherever
// its focus is.
void add_picker_keys(QWidget* frame, QPushButton* submit);

// One diagnostic line on standard output.
void picker_print(const std::string& line);
