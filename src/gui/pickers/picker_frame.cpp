/*
 * Provides the window the pickers share, with its buttons and keys. A picker calls
 * make_picker_frame, adds its content and make_picker_buttons, and calls show_picker_frame last,
 * because the size is settled from the finished layout. Submit's action is left to the picker;
 * Close and Escape are connected here.
 */
#include "gui/pickers/picker_frame.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "gui/common/screen_fit.h"
#include "modbus/console.h"

QWidget* make_picker_frame(QWidget* root, const QString& title, int width, int height) {
    Qt::WindowFlags flags = Qt::Window;
#ifdef _WIN32
    flags = Qt::Tool;
#endif
    auto* frame = new QWidget(root, flags);
    // Closing destroys the frame and its widgets, so pointers to them must not be kept beyond
    // that.
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWindowTitle(title);
    frame->resize(width, height);
    // Height follows the user; width stays as requested.
    frame->setMinimumWidth(width);
    frame->setMaximumWidth(width);
#ifdef _WIN32
    frame->setWindowModality(Qt::ApplicationModal);
#elif defined(__linux__)
    frame->setWindowOpacity(1.0);
#endif
    return frame;
}

void show_picker_frame(QWidget* frame) {
    // Wider fonts than the requested width allows: widen rather than clip.
    const int width = std::max(frame->minimumWidth(), frame->minimumSizeHint().width());
    // A frame made 300 px wide whose content needs 340 is fixed at 340; one that needs 250 stays
    // at 300.
    frame->setMinimumWidth(width);
    frame->setMaximumWidth(width);
    frame->resize(width, std::max(frame->height(), frame->minimumSizeHint().height()));
    show_over_parent(frame);
}

namespace {

QPushButton* named_button(const QString& text, const QString& name) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(text);
    return button;
}

void add_picker_keys(QWidget* frame, QPushButton* submit) {
    // Return and the keypad's Enter are separate keys in Qt. Both go through click, so they run
    // the same handler as the mouse and do nothing while the button is disabled.
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), frame);
        QObject::connect(enter, &QShortcut::activated, submit, &QPushButton::click);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), frame);
    QObject::connect(escape, &QShortcut::activated, frame, &QWidget::close);
}

}  // namespace

PickerButtons make_picker_buttons(QWidget* frame) {
    const PickerButtons buttons{
        named_button(QCoreApplication::translate("Pickers", "Submit"), QStringLiteral("submit")),
        named_button(QCoreApplication::translate("Pickers", "Close"), QStringLiteral("close"))};
    QObject::connect(buttons.close, &QPushButton::clicked, frame, &QWidget::close);
    add_picker_keys(frame, buttons.submit);
    return buttons;
}

void picker_print(const std::string& line) {
    modbus::print_line(line);
}
