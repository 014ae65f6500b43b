/*
 * Shows the stored history as a chain of views. The search text fills the inverter list, the
 * inverter picked there fills the timeline and the two visit boxes, and the two visits picked fill
 * the table of changes. Each stage empties its own view first and then calls the next, so a reload
 * at the top carries down to the bottom. A sync runs beside this on another thread with its own
 * connection, and its end reloads the list on the GUI thread. When the store cannot be opened, the
 * store pointer stays null and the window only shows why.
 */
#include "gui/history/history_window.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "gui/common/gui_thread_calls.h"
#include "gui/common/window_texts.h"
#include "gui/history/background_sync.h"
#include "history/export.h"
#include "history/queries.h"
#include "history/store_path.h"
#include "utils/app_settings.h"
#include "utils/whole_file.h"

namespace {

// Reads the bytes as UTF-8, as QString::fromStdString does, so accented names of sites and
// technicians come through whole.
QString qs(const std::string& text) { return QString::fromStdString(text); }

// "2026-12-18T07:45:00.123Z" as "2026-12-18 07:45:00".
QString shown_time(const std::string& time) { return qs(time.substr(0, 19)).replace('T', ' '); }

// Its slots are lambdas and it declares no signals, so it does without Q_OBJECT.
class HistoryWindow : public QWidget {
    // Gives the class a tr() with its own translation context; without it the texts would be
    // looked up under QWidget.
    Q_DECLARE_TR_FUNCTIONS(HistoryWindow)

public:
    // Qt::Window makes it a window of its own although it has a parent; the parent still owns it
    // and deletes it when it goes first.
    explicit HistoryWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
        setObjectName("history_window");
        setWindowTitle(tr("History"));
        // Comes before the store is opened, because the failure branch below already writes to
        // these widgets.
        build();
        auto opened = history::Store::open(history::default_store_path());
        if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
            message_->setText(tr("The history cannot be read: %1").arg(sentence_text(*why)));
            search_->setEnabled(false);
            // export_to uses the store without a check of its own, so the disabled button is what
            // keeps it from a null one. sync() and list_inverters() test for null themselves.
            export_->setEnabled(false);
            return;
        }
        store_ = std::move(std::get<0>(opened));
        list_inverters();
    }
    // stop() only raises a flag that is looked at between batches, so closing the window does not
    // wait for a batch under way.
    ~HistoryWindow() override {
        sync_run_.stop();
        sync_run_.join_if_ended();
    }

    // Syncs with the server in the address field; nothing is sent to an address the checks refuse.
    void sync() {
        // One sync at a time: under_way() holds until sync_ended has run, which also covers a call
        // that does not come from the button.
        if (!store_ || sync_run_.under_way()) return;
        const std::string given = server_->text().trimmed().toStdString();
        if (given.empty()) {
            message_->setText(tr("Type the server's address, e.g. postgresql://anna@db.example.com/lintaro, then Sync."));
            server_->setFocus();
            return;
        }
        auto checked = history::check_server_address(given, false);
        if (auto* why = std::get_if<std::string>(&checked)) {
            message_->setText(qs(*why));
            return;
        }
        sync_->setEnabled(false);
        // A range of 0 to 0 makes Qt show a busy bar, used until the first progress report brings
        // a total.
        progress_->setRange(0, 0);
        progress_->show();
        message_->setText(tr("Syncing with %1…").arg(qs(std::get<0>(checked).shown)));
        // Both callbacks run after this method has returned, so the address and its shown form are
        // captured by value. The plain this pointer relies on calls being dropped once the window
        // is gone.
        SyncCalls calls{[this](const history::SyncProgress& p) { show_progress(p); },
                        [this, given, shown = std::get<0>(checked).shown](const auto& result) {
                            sync_ended(given, shown, result);
                        }};
        // A sync that ended earlier has left its thread object behind; it is joined before the
        // assignment below replaces it.
        sync_run_.join_if_ended();
        // The worker gets the store's path and not the store, so store_ stays in use by the GUI
        // thread alone.
        sync_run_ = start_background_sync(store_->path(), std::get<0>(checked), gui_calls_->poster(), calls);
    }

private:
    // Builds a flat, read-by-row table: no expander arrows, and columns that follow their
    // contents. The window owns the view.
    QTreeWidget* tree(const char* name, const QString& accessible, const QStringList& columns) {
        auto* view = new QTreeWidget(this);
        view->setObjectName(name);
        view->setAccessibleName(accessible);
        view->setHeaderLabels(columns);
        view->setRootIsDecorated(false);
        view->setAlternatingRowColors(true);
        view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
        return view;
    }

    QComboBox* visit_box(const char* name, const QString& accessible) {
        auto* box = new QComboBox(this);
        box->setObjectName(name);
        box->setAccessibleName(accessible);
        // Fires on changes made by code as well as by the user, which is why show_inverter blocks
        // it while it refills the boxes.
        connect(box, &QComboBox::currentIndexChanged, this, [this] { list_changes(); });
        return box;
    }

    void build() {
        message_ = new QLabel(this);
        message_->setObjectName("history_message");
        message_->setAccessibleName(tr("History message"));
        message_->setWordWrap(true);
        search_ = new QLineEdit(this);
        search_->setObjectName("history_search");
        search_->setAccessibleName(tr("Search the history"));
        search_->setPlaceholderText(tr("Serial number, model or site"));
        // Runs a new query on each change of the text, not only on Enter.
        connect(search_, &QLineEdit::textChanged, this, [this] { list_inverters(); });
        inverters_ = tree("history_inverters", tr("Inverters"),
                          {tr("Serial number"), tr("Model"), tr("Site"), tr("Last visit")});
        connect(inverters_, &QTreeWidget::currentItemChanged, this, [this] { show_inverter(); });
        timeline_ = tree("history_timeline", tr("Timeline"), {tr("Time (UTC)"), tr("Event"), tr("Technician"), tr("Site")});
        earlier_ = visit_box("history_earlier", tr("Earlier visit"));
        later_ = visit_box("history_later", tr("Later visit"));
        changes_ = tree("history_changes", tr("Changes between the visits"),
                        {tr("Address"), tr("Setting"), tr("Before"), tr("After")});
        export_ = new QPushButton(tr("Export to CSV\u2026"), this);
        export_->setObjectName("history_export");
        export_->setAccessibleName(tr("Export to CSV"));
        connect(export_, &QPushButton::clicked, this, [this] { ask_where_to_export(); });
        // Empty when no sync has succeeded yet; sync() then asks for an address instead of
        // starting.
        server_ = new QLineEdit(app_settings()->value(REMEMBERED_HISTORY_SERVER_KEY).toString(), this);
        server_->setObjectName("history_server");
        server_->setAccessibleName(tr("Server address"));
        server_->setPlaceholderText(tr("postgresql://user@host/database"));
        sync_ = new QPushButton(tr("Sync"), this);
        sync_->setObjectName("history_sync");
        sync_->setAccessibleName(tr("Sync with the server"));
        connect(sync_, &QPushButton::clicked, this, [this] { sync(); });
        progress_ = new QProgressBar(this);
        progress_->setObjectName("history_sync_progress");
        progress_->setAccessibleName(tr("Sync progress"));
        progress_->hide();
        // A child of the window, so it is destroyed with it.
        gui_calls_ = new GuiThreadCalls(this);

        auto* visits = new QHBoxLayout;
        visits->addWidget(new QLabel(tr("Changes from the visit of"), this));
        visits->addWidget(earlier_);
        visits->addWidget(new QLabel(tr("to that of"), this));
        visits->addWidget(later_);
        visits->addStretch();
        auto* server = new QHBoxLayout;
        server->addWidget(new QLabel(tr("Server"), this));
        server->addWidget(server_, 1);
        server->addWidget(sync_);
        server->addWidget(progress_);
        auto* box = new QVBoxLayout(this);
        box->addWidget(search_);
        // The three tables share the height by their stretch factors, 2 to 3 to 2, with the
        // timeline getting the most.
        box->addWidget(inverters_, 2);
        box->addWidget(new QLabel(tr("Timeline of the inverter chosen"), this));
        box->addWidget(timeline_, 3);
        box->addLayout(visits);
        box->addWidget(changes_, 2);
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(message_, 1);
        bottom->addWidget(export_);
        box->addLayout(bottom);
        box->addLayout(server);
        resize(760, 640);
    }

    // Reads the serial number back from the first column, so that column must stay the serial
    // number. An empty string means that no inverter is chosen.
    std::string chosen_serial() const {
        const QTreeWidgetItem* item = inverters_->currentItem();
        return item ? item->text(0).toStdString() : std::string();
    }

    void list_inverters() {
        if (!store_) return;
        // Drops the chosen inverter too, so the call to show_inverter at the end empties the
        // timeline, the boxes and the changes.
        inverters_->clear();
        const auto entries = history::inverters(*store_, search_->text().toStdString());
        for (const history::InverterEntry& entry : entries)
            inverters_->addTopLevelItem(new QTreeWidgetItem(
                QStringList{qs(entry.serial), qs(entry.model), qs(entry.site), shown_time(entry.last_visit)}));
        message_->setText(entries.empty() ? tr("No inverter in the history matches. Change the search.")
                                          : tr("%1 inverters").arg(entries.size()));
        show_inverter();
    }

    // A kind not named here is shown as it is stored, so its event still appears in the timeline,
    // untranslated.
    static QString kind_text(const std::string& kind) {
        if (kind == history::kind::identification) return tr("identification");
        if (kind == history::kind::read) return tr("settings read");
        if (kind == history::kind::write) return tr("setting written");
        if (kind == history::kind::clock) return tr("clock set");
        if (kind == history::kind::generation) return tr("generation switched");
        if (kind == history::kind::update) return tr("firmware update");
        if (kind == history::kind::commissioning) return tr("commissioning");
        return qs(kind);
    }

    void show_inverter() {
        timeline_->clear();
        const std::string serial = chosen_serial();
        // Clearing, filling and selecting would each fire list_changes on half-filled boxes;
        // blocked, the changes are listed once, by the call at the end.
        const QSignalBlocker block_earlier(earlier_), block_later(later_);
        earlier_->clear();
        later_->clear();
        if (!serial.empty()) {
            for (const history::Event& e : history::timeline(*store_, serial))
                timeline_->addTopLevelItem(new QTreeWidgetItem(
                    QStringList{shown_time(e.time), kind_text(e.kind), qs(e.technician), qs(e.site)}));
            for (const history::VisitSummary& visit : history::visits(*store_, serial)) {
                const QString text = tr("%1 by %2").arg(qs(visit.day), qs(visit.technician));
                // The day travels as the item's data, and list_changes queries with that, so the
                // wording of the text can change freely.
                earlier_->addItem(text, qs(visit.day));
                later_->addItem(text, qs(visit.day));
            }
            // Preselects the last two visits: with three, indexes 1 and 2. With one, max(0, -1)
            // gives 0 and both boxes show the same visit. With none, both stay at -1 and
            // list_changes stops early.
            earlier_->setCurrentIndex(std::max(0, earlier_->count() - 2));
            later_->setCurrentIndex(later_->count() - 1);
        }
        list_changes();
    }

    // Called by show_inverter and by either box. The table is cleared before the early return, so
    // no rows of a former inverter stay behind.
    void list_changes() {
        changes_->clear();
        const std::string serial = chosen_serial();
        if (serial.empty() || earlier_->currentIndex() < 0 || later_->currentIndex() < 0) return;
        for (const history::RowChange& change :
             history::changes_between(*store_, serial, earlier_->currentData().toString().toStdString(),
                                      later_->currentData().toString().toStdString()))
            changes_->addTopLevelItem(new QTreeWidgetItem(
                QStringList{qs(change.address), row_label(change.label), qs(change.before), qs(change.after)}));
    }

    // A dialog of Qt's own, not the system's, so that it is a widget like the others.
    void ask_where_to_export() {
        auto* dialog = new QFileDialog(this, tr("Export to CSV"), QDir::homePath(), tr("CSV files (*.csv)"));
        dialog->setObjectName("history_export_dialog");
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // Added when the name is typed without a suffix: "visits" is saved as "visits.csv".
        dialog->setDefaultSuffix("csv");
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QFileDialog::fileSelected, this, [this](const QString& path) { export_to(path); });
        // Returns at once; the path arrives later through fileSelected, and a cancelled dialog
        // writes nothing.
        dialog->open();
    }

    // The chosen inverter's events, or every event when none is chosen.
    void export_to(const QString& path) {
        // The choice is read when the file has been picked, not when the dialog was opened.
        const std::string serial = chosen_serial();
        const auto events = serial.empty() ? history::events(*store_, {}) : history::timeline(*store_, serial);
        if (auto why = write_whole_file(path.toStdString(), history::events_csv(events))) {
            // Both values go into one arg call, so a "%2" inside the path is taken as text and not
            // as a place to fill.
            message_->setText(tr("%1 cannot be written: %2. Choose another folder.").arg(path, qs(*why)));
            return;
        }
        message_->setText(tr("%1 events written to %2").arg(QString::number(events.size()), path));
    }

    void show_progress(const history::SyncProgress& p) {
        // Set on each report, since fetching and sending each count towards a total of their own.
        // A total of 0 gives the busy bar again.
        progress_->setRange(0, static_cast<int>(p.total));
        progress_->setValue(static_cast<int>(p.done));
        const QString done = QString::number(p.done), total = QString::number(p.total);
        if (p.step == history::SyncProgress::Step::pulling)
            message_->setText(tr("Fetching events: %1 of %2").arg(done, total));
        else if (p.step == history::SyncProgress::Step::pushing)
            message_->setText(tr("Sending events: %1 of %2").arg(done, total));
    }

    // Runs for success and failure alike, so the button and the bar are put back before the result
    // is looked at. A failure leaves the remembered address and the list as they were.
    void sync_ended(const std::string& given, const std::string& shown,
                    const std::variant<history::Synced, std::string>& result) {
        // Makes under_way() false, without which the next sync() would return at once.
        sync_run_.ended();
        sync_->setEnabled(true);
        progress_->hide();
        if (auto* why = std::get_if<std::string>(&result)) {
            message_->setText(tr("The sync did not finish: %1").arg(qs(*why)));
            return;
        }
        // Remembered only once it worked; the address holds no password.
        app_settings()->setValue(REMEMBERED_HISTORY_SERVER_KEY, qs(given));
        const auto& synced = std::get<history::Synced>(result);
        // Comes before the closing message, because list_inverters writes its own count into the
        // same label.
        list_inverters();
        message_->setText(tr("Synced with %1: %2 events fetched, %3 sent.")
                              .arg(qs(shown), QString::number(synced.pulled), QString::number(synced.pushed)));
    }

    // Null when the history could not be opened.
    std::unique_ptr<history::Store> store_;
    // The widgets are owned by the window as Qt children; these pointers only refer to them and
    // are null until build() has run.
    QLineEdit* server_ = nullptr;
    QPushButton* sync_ = nullptr;
    QProgressBar* progress_ = nullptr;
    GuiThreadCalls* gui_calls_ = nullptr;
    BackgroundSync sync_run_;  // its stop flag set while a sync runs
    QLabel* message_ = nullptr;
    QLineEdit* search_ = nullptr;
    QTreeWidget* inverters_ = nullptr;
    QTreeWidget* timeline_ = nullptr;
    QComboBox* earlier_ = nullptr;
    QComboBox* later_ = nullptr;
    QTreeWidget* changes_ = nullptr;
    QPushButton* export_ = nullptr;
};

}  // namespace

// Nobody keeps the pointer: closing the window deletes it, and each call opens another one. It is
// shown before the sync starts, so a refused address is explained in a visible window.
void open_history_window(QWidget* parent, bool sync) {
    auto* window = new HistoryWindow(parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    if (sync) window->sync();
}
