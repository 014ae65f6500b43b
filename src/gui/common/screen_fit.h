#pragma once
// A window that starts within its screen's free room, its frame included:
// at 200 % display scaling a laptop's screen is 960 by 516. Where the window
// is larger, it is made smaller (not below what its layout needs, and its
// least size gives way down to that) and moved to lie inside the room.

class QWidget;

// Fits window when it is first shown, once its frame is known.
void fit_within_screen_at_show(QWidget* window);

// Fits window now.
void fit_within_screen(QWidget* window);

// Shows a window of its own (a question, a picker) centred over the window
// of its parent, within the screen, raised and active.
void show_over_parent(QWidget* window);
