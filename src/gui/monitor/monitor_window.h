#pragma once
// The log and traffic monitor: every record of the message sink with its
// time and kind, frames in hex with their meaning, CRC verdict and the time
// since the frame before. It takes what is new from the journal on a timer,
// so a busy line costs the window at most 10 updates a second.

#include <QCoreApplication>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>

#include "log/journal.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class QTimer;
class RecordModel;

class MonitorWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(MonitorWindow)

public:
    // Ten updates a second read as live, and every update of a busy list
    // draws all its visible rows anew.
    static constexpr int POLL_MS = 100;

    MonitorWindow(QWidget* parent, msglog::Journal& journal);

    // Takes the new records into the list (the timer's work).
    void poll();
    void set_paused(bool paused);
    bool paused() const { return paused_; }
    void clear();
    // The selected rows, or every row when none is selected, as
    // tab-separated lines.
    QString copy_text() const;
    void copy();
    // Writes the listed records, one per line, tab-separated. False (with
    // why) when the file cannot be written; nothing else changes then.
    bool save_to(const QString& path, QString* error = nullptr) const;
    void save();

    RecordModel* model() const { return model_; }
    QString note() const;

    // Where "Save…" asks for a file name; tests put their own here. Empty
    // restores the file dialog.
    using SaveDialog = std::function<QString(QWidget* parent)>;
    static void set_save_dialog(SaveDialog dialog);

private:
    void rebuild();
    void update_note();

    msglog::Journal& journal_;
    RecordModel* model_;
    QTableView* view_;
    QLabel* note_;
    QPushButton* btn_pause_;
    QTimer* timer_;
    std::uint64_t last_seq_ = 0;
    bool paused_ = false;
};
