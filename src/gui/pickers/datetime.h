#pragma once
// Date and time pickers. Each sets the row's text; the Write plans the
// date and time from the texts.

#include <functional>
#include <optional>
#include <string>

#include <QAbstractSpinBox>

#include "gui/common/variable.h"

class QWidget;

// Opens the date dialog and returns it at once (object names: "calendar",
// "submit", "close").
QWidget* show_date_popup(QWidget* root, TextVariable& write_date);

// Opens the time dialog and returns it at once (object names: "hour",
// "minute", "second", "submit", "close"). It follows the wall clock until the
// user takes one of its spin boxes: a press, the focus or a key.
QWidget* show_time_popup(QWidget* root, TextVariable& write_time);

namespace datetime {

// A spin box that steps through [minimum, maximum] but lets any text be typed:
// what is typed is submitted as typed, only stepping keeps to the range.
class FreeSpinBox : public QAbstractSpinBox {
public:
    FreeSpinBox(int minimum, int maximum, QWidget* parent = nullptr);

    // Runs when the user takes the box: a left mouse press (its arrows
    // included), the focus, or a key typed in it.
    void on_press(std::function<void()> handler) { press_handler_ = std::move(handler); }

    // The box's number: a whole number, or a decimal one cut to its whole
    // part; nothing when the text is no number.
    std::optional<long long> number() const;
    void set_number(long long value);

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int minimum_;
    int maximum_;
    std::function<void()> press_handler_;
};

// A text read the way the time dialog reads its boxes.
std::optional<long long> read_box_number(const std::string& text);

}  // namespace datetime
