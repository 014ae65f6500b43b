/*
 * Builds the guide and About windows as non-modal children of the window passed in, so the calls
 * return at once and the main window stays usable. The guide is recognised by its object name,
 * which lets a second request raise the open one. Its page comes from the program's Qt resources,
 * chosen by the language in use.
 */
#include "gui/main_window/help_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "gui/common/language.h"
#include "gui/common/screen_fit.h"

#include "utils/version.h"

namespace {

// The box is allocated with new and has no owner to free it but its parent; WA_DeleteOnClose frees
// it earlier, when the user closes it.
void show_box(QWidget* parent, const char* object_name, const QString& title, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Close, parent);
    box->setObjectName(object_name);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

}  // namespace

QString guide_page(const QString& language) {
    const QString page = QStringLiteral(":/guide/%1.html").arg(language);
    return QFile::exists(page) ? page : QStringLiteral(":/guide/en.html");
}

void show_guide(QWidget* parent) {
    // Searches direct children only, by the same object name set below; the two strings must stay
    // equal. The parent must not be null.
    if (auto* open = parent->findChild<QDialog*>("guide_dialog", Qt::FindDirectChildrenOnly)) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* guide = new QDialog(parent);
    guide->setObjectName("guide_dialog");
    guide->setAttribute(Qt::WA_DeleteOnClose);
    guide->setWindowTitle(QCoreApplication::translate("MainMenu", "Lintaro guide"));
    auto* layout = new QVBoxLayout(guide);
    auto* page = new QTextBrowser(guide);
    page->setObjectName("guide_page");
    // guide_page returns a path such as ":/guide/en.html"; the prefix turns it into the URL
    // "qrc:/guide/en.html", the form QUrl needs for a resource.
    page->setSource(QUrl(QStringLiteral("qrc") + guide_page(language::in_use())));
    layout->addWidget(page);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, guide);
    // A Close button has the reject role, so its click arrives as rejected.
    QObject::connect(buttons, &QDialogButtonBox::rejected, guide, &QDialog::close);
    layout->addWidget(buttons);
    guide->resize(880, 680);
    show_over_parent(guide);
}

// The version is filled in after translation, so a translated text must keep the %1.
void show_about(QWidget* parent) {
    show_box(parent, "about_dialog", QCoreApplication::translate("MainMenu", "About Lintaro"),
             QCoreApplication::translate("MainMenu",
                                         "Lintaro %1\nConfigures grid-connected solar inverters over RS-485 "
                                         "(Modbus RTU) and updates their firmware.")
                 .arg(QString::fromLatin1(TOOL_VERSION)));
}
