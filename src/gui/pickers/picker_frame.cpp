#include "gui/pickers/picker_frame.h"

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
    frame->setMinimumWidth(width);
    frame->setMaximumWidth(width);
    frame->resize(width, std::max(frame->height(), frame->minimumSizeHint().height()));
    show_over_parent(frame);
}

void add_picker_keys(QWidget* frame, QPushButton* submit) {
    for (const auto key : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* enter = new QShortcut(QKeySequence(key), frame);
        QObject::connect(enter, &QShortcut::activated, submit, &QPushButton::click);
    }
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), frame);
    QObject::connect(escape, &QShortcut::activated, frame, &QWidget::close);
}

void picker_print(const std::string& line) {
    modbus::print_line(line);
}
