/*
 * Ties widgets to text variables and adds small event filters for clicks and keys. A user's edit
 * goes from the widget's signal into set(), whose listeners include the binding's own, so a value
 * changed by an edit rule comes back to the widget. The bindings hold the variable by reference:
 * it must outlive the widget and the context it was bound with.
 */
#include "gui/common/widget_binding.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <memory>

namespace {

QString qt(const std::string& text) { return QString::fromStdString(text); }

// A read-only box whose items carry data (the port box: a label shown, the
// bare name as value) binds its variable to the data, any other to the text.
int find_value(const QComboBox* box, const QString& value) {
    const int by_data = box->findData(value);
    return by_data >= 0 ? by_data : box->findText(value);
}

// An editable box shows a chosen item's label; what it holds is the item's value.
QString current_value(const QComboBox* box) {
    const QVariant data = box->currentData();
    if (!data.isValid()) return box->currentText();
    // Typing in an editable box can leave the current item as it was, so the item's data counts
    // only while the text is still that item's label.
    if (!box->isEditable() || box->currentText() == box->itemText(box->currentIndex())) return data.toString();
    return box->currentText();
}

void show_in_combo(QComboBox* box, const QString& text) {
    // Setting the index or the text would emit currentTextChanged, and bind_combo's handler would
    // write to the variable from inside its own listener.
    const QSignalBlocker blocker(box);
    // An editable box is written only when it shows something else: each keystroke comes back here
    // through the variable, and setting the same text again would move the cursor.
    if (box->isEditable()) {
        const int listed = find_value(box, text);
        if (listed >= 0 && box->itemData(listed).isValid()) {
            if (box->currentIndex() != listed || box->currentText() != box->itemText(listed))
                box->setCurrentIndex(listed);
        } else if (box->currentText() != text) {
            box->setEditText(text);
        }
    } else {
        box->setCurrentIndex(find_value(box, text));  // -1 shows nothing
    }
}

class ClickFilter : public QObject {
public:
    ClickFilter(QObject* parent, std::function<void()> action)
        : QObject(parent), action_(std::move(action)) {}

protected:
    // A filter sees the press before the widget does, which is why a disabled widget, which
    // discards it in its own event(), still runs the action. False lets the press go on to the
    // widget.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress &&
            static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            action_();
        return false;
    }

private:
    std::function<void()> action_;
};

class KeyFilter : public QObject {
public:
    KeyFilter(QObject* parent, int key, std::function<void()> action)
        : QObject(parent), key_(key), action_(std::move(action)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        // Modifiers are not looked at: bound to Return, the action runs for Shift+Return too.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == key_) {
            action_();
            return true;
        }
        return false;
    }

private:
    int key_;
    std::function<void()> action_;
};

}  // namespace

void bind_line_edit(QLineEdit* edit, TextVariable& variable, QObject* context) {
    edit->setText(qt(variable.get()));
    // textEdited comes only from the user, not from setText(), so the listener below can write to
    // the field without starting another round.
    QObject::connect(edit, &QLineEdit::textEdited, context, [&variable](const QString& text) {
        variable.set(text.toStdString());
    });
    // A variable has no way to remove a listener, so this one may run after the field is deleted;
    // the guard is null by then.
    QPointer<QLineEdit> guard(edit);
    variable.on_change([guard, &variable] {
        // When a rule clamps a typed "120" to "100", its nested set() runs this listener again and
        // the field shows "100". Equal text is left alone, as setText() would move the cursor to
        // the end.
        if (guard && guard->text() != qt(variable.get())) guard->setText(qt(variable.get()));
    });
}

void bind_combo(QComboBox* box, TextVariable& variable, QObject* context) {
    show_in_combo(box, qt(variable.get()));
    QObject::connect(box, &QComboBox::currentTextChanged, context, [box, &variable] {
        // The signal's own text would be the label; the variable needs the item's value.
        const std::string value = current_value(box).toStdString();
        if (value != variable.get()) variable.set(value);
    });
    QPointer<QComboBox> guard(box);
    variable.on_change([guard, &variable] {
        if (guard) show_in_combo(guard, qt(variable.get()));
    });
}

namespace {

// A label named for what it shows ("Power factor as read") would hide its
// value from a screen reader; the description carries the value.
void show_in_label(QLabel* label, const QString& text) {
    label->setText(text);
    if (!label->accessibleName().isEmpty()) label->setAccessibleDescription(text);
}

}  // namespace

void bind_label(QLabel* label, TextVariable& variable) { bind_label(label, variable, qt); }

void bind_label(QLabel* label, TextVariable& variable, std::function<QString(const std::string&)> shown) {
    show_in_label(label, shown(variable.get()));
    QPointer<QLabel> guard(label);
    variable.on_change([guard, &variable, shown] {
        if (guard) show_in_label(guard, shown(variable.get()));
    });
}

// If the new list of a read-only box lacks the value, the box shows nothing while the variable
// keeps it, since the change sends no signal.
void sync_combo(QComboBox* box, const TextVariable& variable) {
    show_in_combo(box, qt(variable.get()));
}

// With a "0" 7 pixels wide, 6 characters and 10 extra make 52.
int char_width(const QWidget* widget, int chars, int extra) {
    // The toolkit's character unit is the width of "0", not the average.
    return widget->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + extra;
}

void bind_left_click(QWidget* widget, std::function<void()> action) {
    widget->installEventFilter(new ClickFilter(widget, std::move(action)));
}

void bind_key(QWidget* widget, int key, std::function<void()> action) {
    widget->installEventFilter(new KeyFilter(widget, key, std::move(action)));
}
