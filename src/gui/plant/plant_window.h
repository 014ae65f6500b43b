#pragma once
// The plant window: sets up a plant (its lines, the settings file, the clock,
// the image, the report folder and who did it where), keeps it as the plan
// file lintaro-cli commission takes, runs it with one row per inverter and
// opens the run's folder and summary at the end. The work is PlantModel's,
// on a thread of its own.

#include <QCoreApplication>
#include <QWidget>

#include <string>
#include <vector>

#include "commission/plan_file.h"
#include "gui/plant/plant_lines.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QTableWidget;
class QVBoxLayout;
class PlantModel;

class PlantWindow : public QWidget {
    Q_DECLARE_TR_FUNCTIONS(PlantWindow)

public:
    explicit PlantWindow(QWidget* parent);
    // A plant of what "Find..." found: one line per port with the slaves that answered.
    PlantWindow(QWidget* parent, const std::vector<PlantHit>& hits);

    // The plan of the form, checked as the plan file's reader checks it; or the sentence that says what to correct.
    std::variant<commission::Plan, std::string> plan_of_form(const std::string& plan_folder) const;
    void show_plan(const commission::Plan& plan);
    // "Save plan…" and "Open plan…" without their file dialogs; false after showing why.
    bool save_plan(const QString& path);
    bool open_plan(const QString& path);
    // Saves the plan (asking where when it has no file yet), then runs it.
    void run();

    PlantModel* model() const { return model_; }

private:
    void build_layout();
    QWidget* build_setup();
    void add_line(const commission::PlanLine& line);
    void set_running(bool running);
    void show_line_status(int line);
    void show_end();
    void show_message(const std::string& text);
    void show_message(const QString& text);

    // Found by tests through their object names ("plant_lines", "plant_run", ..., "results").
    QTableWidget* lines_ = nullptr;  // port, baud rate, "slaves" or "scan", the addresses
    QPushButton* btn_add_line_ = nullptr;
    QPushButton* btn_remove_line_ = nullptr;
    QLineEdit* entry_settings_ = nullptr;
    QCheckBox* check_clock_ = nullptr;
    QLineEdit* entry_image_ = nullptr;
    QCheckBox* check_fast_ = nullptr;
    QLineEdit* entry_report_folder_ = nullptr;
    QLineEdit* entry_site_ = nullptr;
    QLineEdit* entry_technician_ = nullptr;
    QLineEdit* entry_note_ = nullptr;
    QPushButton* btn_open_ = nullptr;
    QPushButton* btn_save_ = nullptr;
    QPushButton* btn_run_ = nullptr;
    QPushButton* btn_stop_ = nullptr;
    QTableView* results_ = nullptr;
    QLabel* message_ = nullptr;  // what to do next, the plan's file, the summary
    QPushButton* btn_open_folder_ = nullptr;
    QPushButton* btn_open_summary_ = nullptr;

    PlantModel* model_ = nullptr;
    QVBoxLayout* line_status_box_ = nullptr;
    std::vector<QLabel*> line_labels_;
    std::vector<std::string> run_ports_;  // the lines of the run under way, by position
    QString plan_path_;
    bool all_rows_ = false;  // kept from an opened plan; one inverter only, so not offered here
};

// Opens a plant window, empty or with what "Find..." found; it deletes itself when closed.
void open_plant_window(QWidget* parent);
void open_plant_window(QWidget* parent, const std::vector<PlantHit>& hits);
