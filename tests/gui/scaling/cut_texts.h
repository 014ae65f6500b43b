#pragma once
// Finds the texts a window shows cut: a label, button, check box, group box
// title, combo or spin box text, tab or header text wider than the room its widget
// gives it, a label or button lower than its text, a widget that reaches
// past its window's (or parent's) edge, a scroll area's content past its
// view where it cannot scroll, and a window that reaches past its screen's
// free room.

#include <QString>

#include <string>
#include <vector>

class QWidget;

namespace scaling {

struct CutText {
    QString widget;  // window title, class and name, e.g. Lintaro: QLabel "Baud Rate"
    QString text;    // the text as the widget holds it; empty for a widget past its parent's edge
    QString what;    // "text width", "text height", "bottom edge", "screen's bottom edge", ...
    int needed = 0;  // pixels the text (or the widget) takes
    int shown = 0;   // pixels it is given
};

// Every cut text among the visible widgets of window, the window included.
std::vector<CutText> cut_texts(QWidget* window);

// One line per finding: widget, text and both widths.
std::string describe(const std::vector<CutText>& found);

}  // namespace scaling
