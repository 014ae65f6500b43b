/*
 * Opens a calendar dialog and a clock dialog and writes the submitted value as text into the
 * caller's variable. Both are built by the same two templates, one for the frame and state, one
 * for the layout and buttons. A one-second timer refreshes the clock's boxes until the user takes
 * one of them; that sets a flag which holds for the rest of the dialog. The signal handlers share
 * ownership of the popup's state, so it outlives the function that opened the dialog.
 */
#include "gui/pickers/datetime.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>
#include <charconv>
#include <cmath>
#include <memory>

#include "gui/pickers/picker_frame.h"
#include "utils/utils.h"

namespace datetime {

// A clock's two digits; a number, not a text to translate.
constexpr const char* TWO_DIGITS = "%02lld";

// ---- FreeSpinBox ----------------------------------------------------------

FreeSpinBox::FreeSpinBox(int minimum, int maximum, QWidget* parent)
    : QAbstractSpinBox(parent), minimum_(minimum), maximum_(maximum) {
    // A press on the text part reaches the line edit, not the box.
    lineEdit()->installEventFilter(this);
}

std::optional<long long> FreeSpinBox::number() const {
    // The text is read at each call, so what was typed last counts, even outside the range.
    return read_box_number(text().toStdString());
}

void FreeSpinBox::set_number(long long value) {
    // 7 is written as "07". The value is not limited here; stepBy does that before it calls.
    lineEdit()->setText(QString::asprintf(TWO_DIGITS, value));
}

void FreeSpinBox::stepBy(int steps) {
    // A text that is no number steps from the minimum. In a box from 0 to 59, an empty text
    // stepped up gives 01, a typed 75 gives 59 in either direction, and 59 stepped up stays 59,
    // with no wrap to 0.
    const long long current = number().value_or(minimum_);
    long long next = current + steps;
    if (next < minimum_) next = minimum_;
    if (next > maximum_) next = maximum_;
    set_number(next);
}

QAbstractSpinBox::StepEnabled FreeSpinBox::stepEnabled() const {
    // Both directions stay enabled at the ends, because a typed number may lie outside the range;
    // stepBy does the limiting.
    return StepUpEnabled | StepDownEnabled;
}

void FreeSpinBox::mousePressEvent(QMouseEvent* event) {
    // Presses on the arrows and the frame arrive here, those on the text part in eventFilter.
    if (event->button() == Qt::LeftButton && press_handler_) press_handler_();
    QAbstractSpinBox::mousePressEvent(event);
}

void FreeSpinBox::focusInEvent(QFocusEvent* event) {
    if (press_handler_) press_handler_();
    QAbstractSpinBox::focusInEvent(event);
}

void FreeSpinBox::keyPressEvent(QKeyEvent* event) {
    // A key that changes no text, such as a cursor key, counts as taking the box too.
    if (press_handler_) press_handler_();
    QAbstractSpinBox::keyPressEvent(event);
}

bool FreeSpinBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && press_handler_) {
        press_handler_();
    }
    // The press is only noted, not consumed, so the line edit can still place its cursor.
    return QAbstractSpinBox::eventFilter(watched, event);
}

std::optional<long long> read_box_number(const std::string& text) {
    try {
        return parse_whole_number(text);
    } catch (const ConversionError&) {
    }
    // A decimal number counts with its whole part.
    const auto first = text.find_first_not_of(" \t\r\n\f\v");
    // Blanks alone are no number. For other texts the blanks at both ends are cut off, since
    // from_chars skips none.
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n\f\v");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // from_chars accepts no leading plus, so "+5.5" is read from the 5. In "+-5" the plus stays
    // and makes the reading fail, where skipping it would give -5.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
    double number = 0;
    const auto [stop, error] = std::from_chars(begin, end, number);
    // stop short of end means trailing characters, as in "12.5x". The finite check is needed
    // because from_chars also reads "inf" and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    // Converting a double beyond the range of long long is undefined; the limit lies just below
    // its maximum of about 9.22e18.
    if (std::fabs(number) >= 9.0e18) return std::nullopt;
    // trunc cuts towards zero: 12.7 gives 12 and -12.7 gives -12.
    return static_cast<long long>(std::trunc(number));
}

// ---- dialogs --------------------------------------------------------------

namespace {

struct DatePopup {
    TextVariable& write_date;
    QWidget* window = nullptr;
    QCalendarWidget* calendar = nullptr;
};

struct TimePopup {
    TextVariable& write_time;
    QWidget* window = nullptr;
    FreeSpinBox* hour = nullptr;
    FreeSpinBox* minute = nullptr;
    FreeSpinBox* second = nullptr;
    // Set at the first touch and not reset, so the clock does not start again in this dialog.
    bool editing = false;
};

void submit_action(DatePopup& popup) {
    const std::string text =
        popup.calendar->selectedDate().toString(QStringLiteral("yyyy-MM-dd")).toStdString();
    // An invalid date would give an empty text; returning here leaves the row as it is and the
    // dialog open.
    if (!popup.calendar->selectedDate().isValid()) return;
    picker_print("Selected Date-Time: " + text);
    popup.write_date.set(text);
    popup.window->close();
}

void on_spinbox_click(TimePopup& popup) {
    popup.editing = true;
}

void update_time(TimePopup& popup) {
    // Without this check the next tick would overwrite what the user is typing. The timer itself
    // keeps running.
    if (popup.editing) return;
    const QTime now = QTime::currentTime();
    popup.hour->set_number(now.hour());
    popup.minute->set_number(now.minute());
    popup.second->set_number(now.second());
}

void submit_action(TimePopup& popup) {
    const auto hour = popup.hour->number();
    const auto minute = popup.minute->number();
    const auto second = popup.second->number();
    // If a box holds no number, the row stays unchanged and the dialog open. Numbers outside a
    // box's range are passed on as typed.
    if (!hour || !minute || !second) return;
    const std::string text = convert_time_to_str({*hour, *minute, *second});
    picker_print("Selected Time: " + text);
    popup.write_time.set(text);
    popup.window->close();
}

// Three characters wide, as the clock's two digits need, with the frame and
// arrows the style draws (wider in some styles than in others).
int clock_box_width(const QAbstractSpinBox* box) {
    QStyleOptionSpinBox option;
    option.initFrom(box);
    option.frame = box->hasFrame();
    option.buttonSymbols = box->buttonSymbols();
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp |
                         QStyle::SC_SpinBoxDown;
    // The edit field keeps 2 pixels on each side of its text and 2 for the cursor.
    const QSize text(box->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 6, box->fontMetrics().height());
    // With digits 8 px wide the edit field asks for 3 * 8 + 6 = 30 px, and the style adds its
    // frame and arrows to that.
    return box->style()->sizeFromContents(QStyle::CT_SpinBox, &option, text, box).width();
}

FreeSpinBox* add_spin_box(QHBoxLayout* row, const QString& label, const char* name, int maximum,
                          const std::shared_ptr<TimePopup>& popup) {
    row->addWidget(new QLabel(label));
    auto* box = new FreeSpinBox(0, maximum);
    box->setObjectName(QString::fromUtf8(name));
    box->setAccessibleName(label);
    box->setFixedWidth(clock_box_width(box));
    // The box holds the popup through this handler, but the popup holds the box as a plain
    // pointer, so no ownership cycle arises.
    box->on_press([popup] { on_spinbox_click(*popup); });
    row->addWidget(box);
    return box;
}

// A popup that writes its choice into target, in a picker frame of its own.
template <typename Popup>
std::shared_ptr<Popup> make_popup(QWidget* root, const QString& title, int width, int height, TextVariable& target) {
    // Filled by position: a popup type must declare its variable first and its window second.
    return std::make_shared<Popup>(Popup{target, make_picker_frame(root, title, width, height)});
}

// The window's column, edge to edge: the content, and below it "Submit"
// and "Close" side by side.
template <typename Popup>
QPushButton* lay_out_popup(const std::shared_ptr<Popup>& popup, QLayout* content, int stretch) {
    auto* layout = new QVBoxLayout(popup->window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(content, stretch);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(10);
    const PickerButtons buttons = make_picker_buttons(popup->window);
    row->addStretch(1);
    row->addWidget(buttons.submit);
    row->addWidget(buttons.close);
    row->addStretch(1);
    layout->addLayout(row);
    // The popup's type selects the submit_action overload, so a new kind of popup needs one of its
    // own.
    QObject::connect(buttons.submit, &QPushButton::clicked, popup->window, [popup] { submit_action(*popup); });
    return buttons.submit;
}

}  // namespace
}  // namespace datetime

QWidget* show_date_popup(QWidget* root, TextVariable& write_date) {
    auto popup = datetime::make_popup<datetime::DatePopup>(root, QCoreApplication::translate("Pickers", "Date"), 300,
                                                           270, write_date);
    auto* calendar_box = new QVBoxLayout;
    calendar_box->setContentsMargins(10, 20, 10, 10);
    popup->calendar = new QCalendarWidget;
    popup->calendar->setObjectName(QStringLiteral("calendar"));
    popup->calendar->setAccessibleName(QCoreApplication::translate("Pickers", "Date"));
    popup->calendar->setSelectionMode(QCalendarWidget::SingleSelection);
    popup->calendar->setSelectedDate(QDate::currentDate());
    calendar_box->addWidget(popup->calendar);
    // The calendar is set by now, which the submit handler connected here depends on. Stretch 1
    // lets it take the spare height.
    datetime::lay_out_popup(popup, calendar_box, 1);
    show_picker_frame(popup->window);
    return popup->window;
}

QWidget* show_time_popup(QWidget* root, TextVariable& write_time) {
    auto popup = datetime::make_popup<datetime::TimePopup>(root, QCoreApplication::translate("Pickers", "Time"), 300,
                                                           110, write_time);
    auto* row = new QHBoxLayout;
    // Frame 10 px in from the sides, 20 px above and below; each cell 2 px on either side.
    row->setContentsMargins(12, 20, 12, 20);
    row->setSpacing(4);
    popup->hour = datetime::add_spin_box(row, QCoreApplication::translate("Pickers", "Hour:"), "hour", 23, popup);
    popup->minute = datetime::add_spin_box(row, QCoreApplication::translate("Pickers", "Minute:"), "minute", 59, popup);
    popup->second = datetime::add_spin_box(row, QCoreApplication::translate("Pickers", "Second:"), "second", 59, popup);
    row->addStretch(1);
    QPushButton* submit = datetime::lay_out_popup(popup, row, 0);

    // The focus starts on Submit: a spin box with the focus stops the clock.
    submit->setFocus(Qt::OtherFocusReason);
    // Fills the boxes at once; the timer's first tick comes only a second later.
    datetime::update_time(*popup);
    // As a child of the window the timer is destroyed with it, and the ticks end there.
    auto* clock = new QTimer(popup->window);
    clock->setObjectName(QStringLiteral("clock"));
    QObject::connect(clock, &QTimer::timeout, popup->window, [popup] { datetime::update_time(*popup); });
    // Each tick reads the current time afresh, so a late one adds no lasting error.
    clock->start(1000);
    show_picker_frame(popup->window);
    return popup->window;
}
