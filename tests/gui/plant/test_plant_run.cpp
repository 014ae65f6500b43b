// Plants of simulated lines run from the plant model and the plant window,
// through the real serial layer; a plan the window saved, run by lintaro-cli.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include <unistd.h>

#include "commission/plan_file.h"
#include "gui/common/window_texts.h"
#include "gui/plant/plant_model.h"
#include "gui/plant/plant_window.h"
#include "history/queries.h"
#include "history/store_path.h"
#include "inverter_sim.h"
#include "object_named.h"
#include "plant_line.h"
#include "settings/settings_file.h"
#include "window_language.h"

namespace {

namespace fs = std::filesystem;
constexpr int BOUND_MS = 120000;  // a hang, not a speed goal

using sim_test::plant_line;

// A few blocks without version marks, then a manifest of newer versions than the simulator reports.
std::string image_bytes() {
    // 660 filler bytes with values from 0 to 30, none of them printable, so the texts added below
    // are the only readable ones.
    std::string bytes(3 * 220, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 7) % 31);
    for (const char* text : {"ARM_APP", "V2.00.00", "X_DS_T", "V2.20.00", "DSPC", "V3.30.00", "SAFETY", "V1.10"})
        bytes += std::string(1, '\0') + text;
    return bytes + std::string(1, '\0');
}

bool sent_update_frames(const sim::InverterSim& line) {
    // Looks for function codes 0x50 and 0x51 among the frames the line received. The size check
    // comes first, because a one-byte frame has no function code to read.
    for (const auto& frame : line.frames())
        if (frame.bytes.size() > 1 && (frame.bytes[1] == 0x50 || frame.bytes[1] == 0x51)) return true;
    return false;
}

// Reads the file unchanged in binary mode. A file that cannot be opened gives an empty string, so
// the caller's comparison fails instead of throwing.
std::string file_text(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Gives each test a new folder holding a settings file and an update image. A test describes its
// plant with plan_of(), adds what it needs, stores the plan with write() and starts a model on the
// returned path. Reports go below the same folder, so removing it at the end clears them as well.
class PlantRun : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running at the same time apart. A folder left by
        // an earlier process with the same number is removed first.
        dir = fs::temp_directory_path() / ("lintaro_plant_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        settings::SettingsFile file;
        file.tool_version = "test";
        file.rows = settings::rows_from({{0x1106, {555}}});  // export limit 55.5 %
        std::ofstream(dir / "settings.json") << settings::write_settings_file(file);
        std::ofstream(dir / "fw.vexa", std::ios::binary) << image_bytes();
    }
    void TearDown() override { fs::remove_all(dir); }

    // The path is the same on each call, so a second plan in one test replaces the first.
    std::string write(const commission::Plan& plan) {
        const fs::path path = dir / "plan.json";
        std::ofstream(path) << commission::write_plan(plan, dir.string());
        return path.string();
    }

    // Each line gets the rate 115200 and no scan range. A test that wants a scan passes an empty
    // slave list and sets the range itself.
    commission::Plan plan_of(const std::vector<std::pair<std::string, std::vector<int>>>& lines) const {
        commission::Plan plan;
        for (const auto& [port, slaves] : lines) plan.lines.push_back({port, 115200, slaves, {}});
        plan.report_folder = (dir / "records").string();
        return plan;
    }

    fs::path dir;
};

// Finds the first row with this address, or null if there is none. The pointer leads into the
// model's own rows, so it is used after the run, when they no longer change.
const PlantRow* row_of(const PlantModel& model, int slave) {
    for (const PlantRow& row : model.plant_rows())
        if (row.slave == slave) return &row;
    return nullptr;
}

TEST_F(PlantRun, RowsFillLiveAndASilentInverterFailsWhileTheRestGoesOn) {
    auto a = plant_line({1, 3});
    auto b = plant_line({5});
    // The first line's simulator has slaves 1 and 3, so 9 gets no answer. It stands between the
    // two to show that the slave after a failure still gets its turn.
    commission::Plan plan = plan_of({{a->port_path(), {1, 9, 3}}, {b->port_path(), {5}}});
    plan.settings_file = (dir / "settings.json").string();
    plan.set_clock = true;
    PlantModel model;
    // What each slave's result cell showed while its run was under way.
    std::map<int, std::vector<std::string>> seen;
    // Connected before start(), so the first steps are not missed. Results of ended rows are
    // skipped, which leaves the texts shown during the work.
    QObject::connect(&model, &QAbstractItemModel::dataChanged, [&](const QModelIndex& from, const QModelIndex&) {
        const PlantRow& row = model.plant_rows()[static_cast<std::size_t>(from.row())];
        if (!row.ended) seen[row.slave].push_back(row.result.english());
    });
    model.start(write(plan));
    // qWaitFor() keeps the event loop running, which the model needs to deliver its changes. The
    // limit turns a hang into a failure.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));

    ASSERT_EQ(model.rowCount(), 4);
    const int order[] = {1, 9, 3, 5};  // by line, then in the line's order
    for (int i = 0; i < 4; ++i) EXPECT_EQ(model.plant_rows()[static_cast<std::size_t>(i)].slave, order[i]);
    const PlantRow* silent = row_of(model, 9);
    EXPECT_EQ(silent->result.english(), "failed");
    EXPECT_NE(silent->why.english().find("No answer from slave 9 at 115200 baud"), std::string::npos)
        << silent->why.english();
    for (int slave : {1, 3, 5}) {
        const PlantRow* row = row_of(model, slave);
        EXPECT_EQ(row->result.english(), "done") << slave << ": " << row->why.english();
        EXPECT_EQ(row->settings.english(), "1 row");
        EXPECT_EQ(row->clock.english().rfind("set", 0), 0u) << row->clock.english();
        // Slave 3 gives SN20240307003, the serial that also appears in the name of its record file
        // below.
        EXPECT_EQ(row->serial, "SN2024030700" + std::to_string(slave));
        EXPECT_EQ(row->generation, "G3");
        // The steps are searched for one by one and their order is not compared, so other texts
        // may lie between them.
        for (const char* step : {"reading the protocol generation", "writing 1 settings", "setting the clock"})
            EXPECT_NE(std::find(seen[slave].begin(), seen[slave].end(), step), seen[slave].end()) << slave << step;
    }
    // The registers are read from the simulators themselves, so the value has arrived at the
    // device and not just in the table.
    EXPECT_EQ(a->get_register(0x1106), 555);
    EXPECT_EQ(b->get_register(0x1106), 555);
    ASSERT_EQ(model.line_statuses().size(), 2u);
    // A line with a failed inverter is not told as finished.
    EXPECT_EQ(model.line_statuses()[0].english(), "ended: 2 done, 1 failed");
    EXPECT_EQ(model.line_statuses()[1].english(), "finished, 1 inverter");
    EXPECT_EQ(model.summary().english().rfind("3 of 4 inverters commissioned.", 0), 0u) << model.summary().english();
    EXPECT_TRUE(model.problems().empty());
    // A PDF file begins with these four characters, which tells a real document from an empty or
    // missing file.
    EXPECT_EQ(file_text(model.summary_pdf()).rfind("%PDF", 0), 0u);
    EXPECT_TRUE(fs::exists(fs::path(model.run_folder()) / "line1-slave3-SN20240307003.json"));
    // The cells and the summary as the window shows them in each language.
    struct {
        const char* code;
        const char* settings;
        const char* unknown;  // the versions of an inverter that never answered
        const char* clock;    // how it begins
        const char* why;      // how it begins
        const char* summary;  // how it begins
    } const languages[] = {
        {"en", "1 row", "unknown", "set", "No answer from slave 9 at 115200 baud.", "3 of 4 inverters commissioned."},
        {"de", "1 Zeile", "unbekannt", "gestellt", "Keine Antwort von Slave 9 bei 115200 Baud.",
         "3 von 4 Wechselrichtern in Betrieb genommen."},
        {"fr", "1 ligne", "inconnues", "réglée", "Pas de réponse de l'esclave 9 à 115200 bauds.",
         "3 onduleurs sur 4 mis en service."},
        {"it", "1 riga", "sconosciute", "impostato", "Nessuna risposta dallo slave 9 a 115200 baud.",
         "3 inverter su 4 messi in servizio."},
        {"es", "1 fila", "desconocidas", "ajustado", "El esclavo 9 no responde a 115200 baudios.",
         "3 de 4 inversores puestos en marcha."},
    };
    // Reads a cell the way the table does, through the display role. Rows are found by slave
    // because their position depends on the plan, and the slave has to have a row.
    auto shown = [&](int slave, PlantModel::Column column) {
        const auto at = std::find_if(model.plant_rows().begin(), model.plant_rows().end(),
                                     [&](const PlantRow& row) { return row.slave == slave; });
        return model.data(model.index(static_cast<int>(at - model.plant_rows().begin()), column), Qt::DisplayRole)
            .toString();
    };
    // The destructor puts the language back when the test is left, so the tests after this one do
    // not run in Spanish.
    struct SystemLanguageAtTheEnd {
        ~SystemLanguageAtTheEnd() { window_test::back_to_system_language(); }
    } restore;
    for (const auto& language : languages) {
        // The run is not repeated for each language. The model is asked again after the switch, so
        // its cells have to be put into words when they are read.
        window_test::use_window_language(language.code);
        EXPECT_EQ(shown(1, PlantModel::settings), QString::fromUtf8(language.settings)) << language.code;
        EXPECT_EQ(shown(9, PlantModel::firmware), QString::fromUtf8(language.unknown)) << language.code;
        EXPECT_TRUE(shown(3, PlantModel::clock).startsWith(QString::fromUtf8(language.clock))) << language.code;
        EXPECT_TRUE(shown(9, PlantModel::why).startsWith(QString::fromUtf8(language.why))) << language.code;
        EXPECT_TRUE(sentence_text(model.summary()).startsWith(QString::fromUtf8(language.summary))) << language.code;
    }
}

// The window's run records each inverter's steps under the plan's names.
TEST_F(PlantRun, TheRunIsRecordedInTheHistory) {
    auto opened = history::Store::open(history::default_store_path());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<history::Store>>(opened));
    const history::Store& store = *std::get<0>(opened);
    // The store may already hold events of earlier runs, so the test counts from here and does not
    // expect an empty history.
    const std::size_t before = store.count();
    auto a = plant_line({1});
    commission::Plan plan = plan_of({{a->port_path(), {1}}});
    plan.set_clock = true;
    plan.header = {"Solar park Nord", "A. Example", ""};
    PlantModel model;
    model.start(write(plan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));
    ASSERT_EQ(row_of(model, 1)->result.english(), "done");
    EXPECT_TRUE(model.problems().empty());

    std::vector<std::string> kinds;
    for (const auto& e : history::events(store, {"SN20240307001", "", ""})) kinds.push_back(e.kind);
    ASSERT_EQ(store.count(), before + 5);
    // Earlier runs use the same serial, so just the last five kinds are compared. They follow the
    // work: identify, read, set the clock, read again, then the closing record of the visit.
    const std::vector<std::string> last(kinds.end() - 5, kinds.end());
    EXPECT_EQ(last, (std::vector<std::string>{"identification", "read", "clock", "read", "commissioning"}));
    const auto visit = history::last_visit(store, "SN20240307001");
    ASSERT_TRUE(visit);
    // Technician and site come from the plan's header, which is how a later visit can tell who was
    // there.
    EXPECT_EQ(visit->technician, "A. Example");
    EXPECT_EQ(visit->site, "Solar park Nord");
}

TEST_F(PlantRun, StopEndsEveryLineAtItsNextCheckPoint) {
    auto a = plant_line({1, 2});
    commission::Plan plan = plan_of({{a->port_path(), {1, 2}}});
    plan.image = (dir / "fw.vexa").string();
    plan.set_clock = true;
    PlantModel model;
    model.start(write(plan));
    // Waits until the update is really being sent, so that the stop falls in the middle of slave
    // 1's work and slave 2 is still waiting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return sent_update_frames(*a); }, BOUND_MS));
    model.stop();
    // stop() is a request and the line ends at its next check point, so the end has to be waited
    // for before the rows are read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));
    EXPECT_EQ(row_of(model, 1)->result.english(), "stopped");
    EXPECT_EQ(row_of(model, 2)->result.english(), "not started");
    EXPECT_EQ(model.line_statuses().front().english(), "stopped");
    // Stopped from the window, not by a key of the command line.
    EXPECT_EQ(row_of(model, 1)->why.english(), "Stopped as asked, before the next step. Run the plan again to finish.");
    // The simulator never got the command to start flashing, so the stop came before that step.
    EXPECT_FALSE(a->firmware().start_flash_received());
    EXPECT_EQ(model.summary().english().rfind("0 of 2 inverters commissioned.", 0), 0u) << model.summary().english();
}

// The window has no Refresh button: its advice names none, and a line whose
// every inverter failed is not told as finished.
TEST_F(PlantRun, AMissingPortIsToldInTheWindowsOwnWords) {
    // The folder is made new for this test, so nothing can exist under this name.
    const std::string missing = (dir / "no-such-adapter").string();
    PlantModel model;
    model.start(write(plan_of({{missing, {1, 2}}})));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));
    ASSERT_EQ(model.rowCount(), 2);
    // The port is missing for the whole line, so both slaves fail, each with the same advice in
    // its own row.
    for (const PlantRow& row : model.plant_rows()) {
        EXPECT_EQ(row.result.english(), "failed");
        EXPECT_EQ(row.why.english(), missing + " is not there. Plug the adapter in, check the line's port, then run "
                                               "the plan again.");
    }
    EXPECT_EQ(model.line_statuses().front().english(), "ended, every inverter failed");
}

TEST_F(PlantRun, ScannedLineGetsARowPerInverterFound) {
    auto a = plant_line({2, 4});
    // No slaves are named: the scan from 1 to 5 decides which rows there are.
    commission::Plan plan = plan_of({{a->port_path(), {}}});
    plan.lines[0].scan = commission::ScanRange{1, 5};
    PlantModel model;
    model.start(write(plan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));
    // Addresses 1, 3 and 5 do not answer. During a scan that is no failure, so they get no row.
    ASSERT_EQ(model.rowCount(), 2);
    EXPECT_EQ(model.plant_rows()[0].slave, 2);
    EXPECT_EQ(model.plant_rows()[1].slave, 4);
    EXPECT_EQ(model.plant_rows()[1].result.english(), "done");
}

TEST_F(PlantRun, RefusedPlanSendsNothing) {
    auto a = plant_line({1});
    commission::Plan plan = plan_of({{a->port_path(), {1}}});
    // This file is never written, so the plan is refused when it is checked, before the line is
    // opened for work.
    plan.settings_file = (dir / "missing.json").string();
    PlantModel model;
    model.start(write(plan));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.running(); }, BOUND_MS));
    EXPECT_NE(model.summary().english().find("Cannot find the settings file"), std::string::npos)
        << model.summary().english();
    // No folder, no rows and no frames: a refused plan leaves nothing behind, and the reason is
    // told in the summary.
    EXPECT_TRUE(model.run_folder().empty());
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(a->frames().empty());
}

// The cells of summary.csv by slave: settings, result and why.
std::map<int, std::vector<std::string>> summary_results(const fs::path& csv) {
    std::map<int, std::vector<std::string>> results;
    std::istringstream lines(file_text(csv));
    std::string line;
    std::getline(lines, line);  // the header
    while (std::getline(lines, line)) {
        // Starts with one empty cell, so the first character already has a cell to go into.
        std::vector<std::string> cells(1);
        bool quoted = false;
        for (char c : line) {
            // Quotation marks switch the quoted state and are not kept, and a comma inside them
            // belongs to the cell. So "a, b",c gives the two cells a, b and c.
            if (c == '"') quoted = !quoted;
            else if (c == ',' && !quoted) cells.emplace_back();
            else cells.back() += c;
        }
        // Cell 11 is the last one used, so a shorter line is skipped. Cell 2 holds the slave,
        // which becomes the key.
        if (cells.size() >= 12) results[std::stoi(cells[2])] = {cells[6], cells[9], cells[11]};
    }
    return results;
}

TEST_F(PlantRun, PlanSavedByTheWindowRunsTheSameInTheCommandLine) {
    // One answering inverter per line, so the simulator's first-inverter registers can be set back before the second run.
    auto a = plant_line({1});
    auto b = plant_line({5});
    // The first two entries share a port, so the form shows two lines: row 0 with slaves 1 and 9,
    // row 1 with slave 5.
    PlantWindow window(nullptr, {{a->port_path(), 115200, 1}, {a->port_path(), 115200, 9}, {b->port_path(), 115200, 5}});
    auto* entry_settings = window_test::object_named<QLineEdit>(&window, "plant_settings");
    auto* entry_report_folder = window_test::object_named<QLineEdit>(&window, "plant_report_folder");
    auto* entry_site = window_test::object_named<QLineEdit>(&window, "plant_site");
    auto* lines = window_test::object_named<QTableWidget>(&window, "plant_lines");
    auto* message = window_test::object_named<QLabel>(&window, "plant_message");
    auto* btn_run = window_test::object_named<QPushButton>(&window, "plant_run");
    auto* btn_open_summary = window_test::object_named<QPushButton>(&window, "plant_open_summary");
    auto* btn_open_folder = window_test::object_named<QPushButton>(&window, "plant_open_folder");
    entry_settings->setText(QString::fromStdString((dir / "settings.json").string()));
    // A relative folder is taken from the plan's own folder, so the records appear in dir.
    entry_report_folder->setText("records");
    entry_site->setText("Solar park Nord");

    // A bad slave list is refused and nothing is saved.
    lines->item(1, 3)->setText("5,x");
    EXPECT_FALSE(window.save_plan(QString::fromStdString((dir / "plan.json").string())));
    EXPECT_NE(message->text().toStdString().find("Line 2: \"x\""), std::string::npos)
        << message->text().toStdString();
    // The refused attempt must not leave a file, or a half-valid plan could be opened later.
    EXPECT_FALSE(fs::exists(dir / "plan.json"));
    lines->item(1, 3)->setText("5");

    ASSERT_TRUE(window.save_plan(QString::fromStdString((dir / "plan.json").string())));
    PlantWindow reopened(nullptr);
    ASSERT_TRUE(reopened.open_plan(QString::fromStdString((dir / "plan.json").string())));
    // A second window filled from the saved file has to give the same plan as the one that wrote
    // it, so nothing in the form is lost by saving.
    EXPECT_EQ(std::get<commission::Plan>(reopened.plan_of_form(dir.string())),
              std::get<commission::Plan>(window.plan_of_form(dir.string())));
    QTest::mouseClick(btn_run, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.model()->running(); }, BOUND_MS));
    EXPECT_TRUE(btn_open_summary->isEnabled());
    EXPECT_TRUE(btn_open_folder->isEnabled());
    EXPECT_EQ(message->text().toStdString().rfind("2 of 3 inverters commissioned.", 0), 0u);
    std::map<int, std::vector<std::string>> in_window;
    // The three cells are put in the order that summary_results() uses, so the two maps can be
    // compared directly, here and again after the command line's run.
    for (const PlantRow& row : window.model()->plant_rows())
        in_window[row.slave] = {row.settings.english(), row.result.english(), row.why.english()};
    EXPECT_EQ(in_window[1], (std::vector<std::string>{"1 row", "done", ""}));
    EXPECT_EQ(in_window[9][1], "failed");
    // What the table shows and what the run wrote to its summary have to be the same texts, the
    // reason for slave 9 included.
    EXPECT_EQ(in_window, summary_results(fs::path(window.model()->run_folder()) / "summary.csv"));
    // The offscreen platform opens nothing, as a machine without a viewer: the window says where the files are.
    QTest::mouseClick(btn_open_summary, Qt::LeftButton);
    EXPECT_EQ(message->text().toStdString(), "No PDF viewer is installed. Install one, or copy the summary from " +
                                                        window.model()->summary_pdf() + ".");
    QTest::mouseClick(btn_open_folder, Qt::LeftButton);
    EXPECT_EQ(message->text().toStdString(),
              "No program here opens folders. The run's files are in " + window.model()->run_folder() + ".");

    // The same plant as before the window's run, commissioned by the command line from the saved plan.
    a->set_register(0x1106, 1000);
    // With the register away from 555, finding 555 at the end proves that the second run wrote it.
    b->set_register(0x1106, 1000);
    // Moves the window's records aside, so the new records folder holds the command line's run
    // alone and its first entry can be taken below.
    fs::rename(dir / "records", dir / "window-records");
    QProcess cli;
    cli.start(LINTARO_CLI_PATH, {"commission", QString::fromStdString((dir / "plan.json").string())});
    ASSERT_TRUE(cli.waitForFinished(BOUND_MS));
    // One failed inverter is enough for exit code 1, although the other two were commissioned.
    EXPECT_EQ(cli.exitCode(), 1) << cli.readAllStandardError().toStdString();  // slave 9 failed
    const fs::path cli_run = fs::directory_iterator(dir / "records")->path();
    // The same plan has to give the same settings, result and reason for each slave, whichever
    // program ran it.
    EXPECT_EQ(summary_results(cli_run / "summary.csv"), in_window);
    EXPECT_EQ(b->get_register(0x1106), 555);
}

}  // namespace
