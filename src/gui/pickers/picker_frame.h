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

// "Submit" and "Close", named "submit" and "close", for the picker to lay
// out and to connect Submit. Close closes the picker; Enter (either key)
// presses Submit and Escape closes the picker, wherever its focus is.
struct PickerButtons {
    QPushButton* submit;
    QPushButton* close;
};
PickerButtons make_picker_buttons(QWidget* frame);

// One diagnostic line on standard output.
void picker_print(const std::string& line);
