// The log and traffic monitor, opened from the status strip, against the
// simulated inverter.

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>

#include "gui/monitor/monitor_window.h"
#include "gui/monitor/record_model.h"
#include "log/sink.h"
#include "modbus/rtu.h"
#include "main_window_fixture.h"

namespace window_test {
namespace {

// The monitor fills its model when polled, so the tests call poll() before they look at rows
// instead of waiting for its own refresh.
class Monitor : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        // The journal is shared by the whole process, so records of earlier tests would otherwise
        // be listed and upset the row counts.
        msglog::journal().clear();
        click(button("Log"));
        monitor = root->findChild<MonitorWindow*>("monitor");
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use the pointer without checking it again.
        ASSERT_NE(monitor, nullptr);
    }
    void TearDown() override {
        // The save hook is static and would outlive the test. Resetting it keeps one test's path
        // out of the next.
        MonitorWindow::set_save_dialog({});
        GuiTest::TearDown();
    }

    // (kind, meaning) of every listed frame.
    std::vector<std::pair<std::string, std::string>> frames() {
        // Brings in whatever was published since the last look, so callers can use this method
        // inside a wait loop.
        monitor->poll();
        std::vector<std::pair<std::string, std::string>> out;
        RecordModel* m = monitor->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            if (!m->record(r)->is_frame()) continue;
            // Read through the model's cells and not from the record, so the tests compare the
            // text that the table shows.
            out.emplace_back(m->index(r, RecordModel::kind).data().toString().toStdString(),
                             m->index(r, RecordModel::meaning).data().toString().toStdString());
        }
        return out;
    }

    // Found below the main window, not created or deleted here.
    MonitorWindow* monitor = nullptr;
};

using Frame = std::pair<std::string, std::string>;

TEST_F(Monitor, DecodesAReadPass) {
    connect_and_read();
    const auto listed = frames();
    const std::vector<Frame> expected = {
        {"frame out", "read holding 0x4E20 (protocol generation) ×1"}, {"frame in", "→ 1 value"},
        {"frame out", "read holding 0x100C (Baud Rate) ×1"}, {"frame in", "→ 1 value"},
        {"frame out", "read holding 0x100B (Slave Address) ×1"}, {"frame in", "→ 1 value"},
        {"frame out", "read holding 0x1004 (Date) ×6"}, {"frame in", "→ 6 values"},
        {"frame out", "read holding 0x1007 (Time) ×3"}, {"frame in", "→ 3 values"},
    };
    // Fatal because the slice below takes ten entries from the start, which a shorter list does
    // not have.
    ASSERT_GE(listed.size(), expected.size());
    EXPECT_EQ(std::vector<Frame>(listed.begin(), listed.begin() + static_cast<long>(expected.size())), expected);
    // Two frames for each row, and two for the generation read.
    EXPECT_EQ(listed.size(), 2 * (read_pass_frames() + 1));
    RecordModel* m = monitor->model();
    for (int r = 0; r < m->rowCount(); ++r) {
        if (m->record(r)->is_frame()) {
            EXPECT_EQ(m->index(r, RecordModel::crc).data().toString(), "ok");
        }
    }
}

TEST_F(Monitor, DecodesAWrite) {
    connect_and_read();
    type(0x2005, "12");
    click(button("Write"));
    wait_for_read_pass();
    ASSERT_TRUE(wait_until([this] {
        // frames() returns a new list by value, so it is stored first: both iterators must come
        // from the same list.
        const auto f = frames();
        return std::find(f.begin(), f.end(), Frame{"frame in", "→ wrote 0x2005 (Safety regulation version) = 12"}) != f.end();
    }));
    const auto f = frames();
    const auto out = std::find(f.begin(), f.end(), Frame{"frame out", "write 0x2005 (Safety regulation version) = 12"});
    ASSERT_NE(out, f.end());
    // The request is followed directly by its answer. The wait above matters here, since without
    // the answer there might be no entry behind the request.
    EXPECT_EQ(*(out + 1), (Frame{"frame in", "→ wrote 0x2005 (Safety regulation version) = 12"}));
}

// The write's trace lines stay on standard output, and the monitor lists
// them under their own kind only when asked for.
TEST_F(Monitor, TraceLinesOnlyWhenAskedFor) {
    connect_and_read();
    type(0x2005, "12");
    click(button("Write"));
    ASSERT_TRUE(wait_until([this] { return console->contains("writing:  12"); })) << console->text();
    EXPECT_TRUE(console->contains("modbus_write debug  [12]")) << console->text();
    // Matches on the text and not on the kind, so a trace line filed under another kind would be
    // caught as well.
    const auto is_trace_text = [](const msglog::Record& r) {
        return r.text.rfind("writing:", 0) == 0 || r.text.rfind("modbus_write debug", 0) == 0;
    };
    auto* show_trace = monitor->findChild<QCheckBox*>("show_trace");
    ASSERT_NE(show_trace, nullptr);
    EXPECT_FALSE(show_trace->isChecked());
    monitor->poll();
    RecordModel* m = monitor->model();
    for (int r = 0; r < m->rowCount(); ++r) EXPECT_FALSE(is_trace_text(*m->record(r))) << m->record(r)->text;

    // There is no poll after this, so ticking the box must bring back records that had already
    // arrived and were hidden.
    show_trace->setChecked(true);
    int traces = 0;
    for (int r = 0; r < m->rowCount(); ++r) {
        if (!is_trace_text(*m->record(r))) continue;
        ++traces;
        EXPECT_EQ(m->index(r, RecordModel::kind).data().toString(), "trace");
    }
    // One "writing:" line and one "modbus_write debug" line for the single row written.
    EXPECT_EQ(traces, 2);
}

// Behind an echoing adapter every echo the monitor lists is one whole
// request of ours, the write's included, though the identification's echo
// went before it unshown.
class EchoingMonitor : public Monitor {
protected:
    sim::SimConfig sim_config() override {
        sim::SimConfig config;
        // With this set the line returns our own bytes ahead of the inverter's reply. The other
        // settings keep the simulator's defaults.
        config.echo = true;
        return config;
    }
};

TEST_F(EchoingMonitor, EveryEchoIsOneRequestWithItsCrc) {
    connect_and_read();
    // The premise of the test: without the identification request there would be no unshown echo
    // ahead of the listed ones.
    ASSERT_TRUE(asked_identification());
    type(0x2005, "12");
    click(button("Write"));
    RecordModel* m = monitor->model();
    // Gives the row numbers of the echoes after a fresh poll. The numbers are good only until the
    // next poll, and the checking loop below makes none.
    const auto echo_rows = [&] {
        monitor->poll();
        std::vector<int> rows;
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->record(r)->kind == msglog::Kind::echo) rows.push_back(r);
        return rows;
    };
    // The generation read, the rows, the write and the rows again.
    const std::size_t requests = 2 + 2 * read_pass_frames();
    ASSERT_TRUE(wait_until([&] { return echo_rows().size() >= requests; })) << echo_rows().size();
    for (int r : echo_rows()) {
        const msglog::Record& echo = *m->record(r);
        EXPECT_EQ(m->index(r, RecordModel::crc).data().toString(), "ok") << modbus::to_hex(echo.bytes);
        // An echo is the frame sent just before it.
        ASSERT_GT(r, 0);
        EXPECT_EQ(m->record(r - 1)->kind, msglog::Kind::frame_out);
        // Comparing the bytes catches an echo that was split, joined with a neighbour or shifted
        // by leftover bytes.
        EXPECT_EQ(modbus::to_hex(m->record(r - 1)->bytes), modbus::to_hex(echo.bytes));
    }
}

TEST_F(Monitor, ShowsTheLinesOfAFailure) {
    // Set before connecting, so that not even the first request gets an answer. connect_and_read()
    // is of no use here, as the connection never comes about.
    device->set_silent(true);
    set_slave("1");
    click(connect_button());
    ASSERT_TRUE(wait_until([this] { return console->contains("Could not receive response from Slave Address 1"); }));
    monitor->poll();
    // Listed as an error, so the Errors filter alone still shows it.
    bool found = false;
    RecordModel* m = monitor->model();
    // Text and kind must match in the same record. The loop gathers over all rows because the
    // place of the line is not fixed.
    for (int r = 0; r < m->rowCount(); ++r)
        found |= m->record(r)->text == "Could not receive response from Slave Address 1" &&
                 m->record(r)->kind == msglog::Kind::error;
    EXPECT_TRUE(found);
}

TEST_F(Monitor, SaveWritesOneTabSeparatedLinePerRecord) {
    connect_and_read();
    monitor->poll();
    QTemporaryDir dir;
    const QString path = dir.filePath("log.tsv");
    // Stands in for the file dialog, which would otherwise wait for a user. The path is captured
    // by value, so the hook does not depend on this local variable.
    MonitorWindow::set_save_dialog([path](QWidget*) { return path; });
    click(monitor->findChild<QPushButton*>("btn_save"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    // The line break at the end of the file would give one empty part more, which is skipped to
    // keep the count exact.
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // Two lines come before the records: the format line and the column names.
    ASSERT_EQ(lines.size(), monitor->model()->rowCount() + 2);
    EXPECT_EQ(lines[0], "# Lintaro log, format 1");
    EXPECT_EQ(lines[1], "time\tkind\ttext\tmeaning\tcrc\tgap ms");
    // Six columns need five tabs. A tab or a line break left inside a record's text would change
    // this count.
    for (int i = 2; i < lines.size(); ++i) EXPECT_EQ(lines[i].count('\t'), 5) << lines[i].toStdString();
    EXPECT_TRUE(lines.filter("read holding 0x100B (Slave Address) ×1").size() == 1);
}

TEST_F(Monitor, KeepsTheLast100000AndSaysSo) {
    // Five more than the limit, so records 0 to 4 fall out and "5" becomes the first. The numbers
    // hold only because SetUp emptied the journal.
    for (int i = 0; i < 100'005; ++i) msglog::publish(msglog::Kind::info, std::to_string(i), msglog::Route::window_only);
    monitor->poll();
    RecordModel* m = monitor->model();
    ASSERT_EQ(m->rowCount(), 100'000);
    EXPECT_EQ(m->record(0)->text, "5");
    EXPECT_TRUE(monitor->note().contains("5 older records dropped")) << monitor->note().toStdString();
}

TEST_F(Monitor, FilterPauseAndClear) {
    connect_and_read();
    monitor->findChild<QCheckBox*>("show_frame_out")->setChecked(false);
    for (const auto& [kind, meaning] : frames()) EXPECT_NE(kind, "frame out");
    // Without this, an empty list would pass the loop above without checking anything.
    EXPECT_FALSE(frames().empty());

    monitor->set_paused(true);
    // The count at the pause is also the index that the next record gets once the monitor runs
    // again.
    const int rows = monitor->model()->rowCount();
    msglog::publish(msglog::Kind::warning, "while paused", msglog::Route::window_only);
    monitor->poll();
    EXPECT_EQ(monitor->model()->rowCount(), rows);
    monitor->set_paused(false);
    // Nothing published during the pause is lost: it is listed on resuming, without a further
    // poll.
    EXPECT_EQ(monitor->model()->record(rows)->text, "while paused");

    click(monitor->findChild<QPushButton*>("btn_clear"));
    EXPECT_EQ(monitor->model()->rowCount(), 0);
}

}  // namespace
}  // namespace window_test
