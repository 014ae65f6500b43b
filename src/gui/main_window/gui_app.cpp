// Start-up: root window, the one GUI object and its parts, the widgets
// and the icon; then the event loop.

#include <QApplication>
#include <QByteArray>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "gui/common/language.h"
#include "gui/main_window/gui.h"
#include "gui/main_window/icon.h"
#include "log/sink.h"
#include "modbus/console.h"

namespace {

void set_icon(QWidget* root) {
    const auto decoded = QByteArray::fromBase64Encoding(QByteArray(ICON_PNG_BASE64),
                                                        QByteArray::AbortOnBase64DecodingErrors);
    QPixmap pixmap;
    if (!decoded || !pixmap.loadFromData(*decoded, "PNG")) {
        modbus::print_line("Error loading icon", msglog::Kind::warning);
        return;
    }
    const QIcon icon(pixmap);
    QApplication::setWindowIcon(icon);
    root->setWindowIcon(icon);
}

}  // namespace

GUI* create_application_window() {
    // The window keeps a journal of what the program says from the start,
    // so the monitor shows what happened before it was opened.
    msglog::journal().set_enabled(true);
    auto* root = new QWidget;
    auto* gui = new GUI(root);
    gui->create_gui();
    set_icon(root);
    return gui;
}

int init(int argc, char* argv[]) {
    QApplication app(argc, argv);
    install_translations(app);
    QPointer<QWidget> root = create_application_window()->root();
    root->show();
    const int status = QApplication::exec();
    return end_program(root.data(), status);
}
