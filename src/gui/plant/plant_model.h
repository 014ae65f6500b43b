#pragma once
// A plant's commissioning as the plant window shows it: the plan file run on
// a thread of its own by commission::run_plan, one row per inverter, updated
// as the run reports. QtCore only, so it runs without a display.

#include <QAbstractTableModel>

#include <memory>
#include <string>
#include <vector>

#include "commission/record.h"
#include "firmware/updater.h"
#include "gui/common/gui_thread_calls.h"
#include "log/translatable.h"
#include "threads/tracked_thread.h"

struct PlantRow {
    std::size_t line = 0;  // position in the plan
    int slave = 0;
    std::string serial;
    std::string generation;
    i18n::Sentence firmware;  // "before → after"
    i18n::Sentence settings;
    i18n::Sentence clock;
    i18n::Sentence update;
    i18n::Sentence result;  // what the inverter's run does now, then how it ended
    i18n::Sentence why;     // the sentence of a failure
    bool ended = false;
    commission::Outcome outcome = commission::Outcome::not_started;
};

class PlantModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { line, slave, serial, generation, firmware, settings, clock, update, result, why, column_count };

    explicit PlantModel(QObject* parent = nullptr);
    // Asks a running plant to stop; the thread registry joins it.
    ~PlantModel() override;

    // Runs the plan file through commission::run_plan, as `lintaro-cli
    // commission` does; ignored while a run is under way.
    void start(const std::string& plan_path);
    // Every line stops at its next check point; the records of what was done are written.
    void stop();
    bool running() const { return running_; }

    const std::vector<PlantRow>& plant_rows() const { return rows_; }
    // What each line does now, by position in the plan.
    const std::vector<i18n::Sentence>& line_statuses() const { return line_statuses_; }
    // Set when a run has ended: one sentence, and the problems writing its files.
    const i18n::Sentence& summary() const { return summary_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // Empty when the plan was refused before anything was sent.
    const std::string& run_folder() const { return run_folder_; }
    const std::string& summary_pdf() const { return summary_pdf_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

signals:
    void running_changed(bool running);
    void line_status_changed(int line);
    // The run has ended, or its plan was refused; summary() says which.
    void finished();

private:
    struct Ended {
        i18n::Sentence summary;
        std::vector<std::string> problems;
        std::string folder;
        std::string pdf;
    };
    void begin_lines(std::size_t count);
    void add_line_rows(std::size_t line, const std::vector<int>& slaves);
    void show_doing(std::size_t line, int slave, const i18n::Sentence& doing);
    void show_record(const commission::InverterRecord& record);
    void set_line_status(std::size_t line, const i18n::Sentence& status);
    void end_run(Ended ended);
    int row_of(std::size_t line, int slave) const;
    void row_changed(int row);

    std::vector<PlantRow> rows_;
    std::vector<i18n::Sentence> line_statuses_;
    i18n::Sentence summary_;
    std::vector<std::string> problems_;
    std::string run_folder_;
    std::string summary_pdf_;
    bool running_ = false;
    std::shared_ptr<firmware::StopFlag> stop_;
    threads::TrackedThread thread_;
    // The run's calls to this model; dropped with it.
    GuiThreadCalls* calls_ = new GuiThreadCalls(this);
};
