#pragma once
// The main window started as the program starts it, with the simulated
// inverter on a pseudo-terminal as the only serial port, and what went over
// the line and to standard output. Shared by every suite that drives the
// main window.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "gui/main_window/gui.h"
#include "gui/main_window/status_line.h"
#include "gui/main_window/write_dialogs.h"
#include "settings/setting_rows.h"
#include "utils/app_settings.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "console_capture.h"
#include "window_controls.h"

namespace window_test {

using test_support::ConsoleCapture;

// Runs the event loop (deferred deletes included) until pred holds; false
// when `timeout` passed first. Every window suite waits through this one.
inline bool wait_until(const std::function<bool()>& pred, std::chrono::milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() > end) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline bool wait_until(const std::function<bool()>& pred, int timeout_ms = 8000) {
    return wait_until(pred, std::chrono::milliseconds(timeout_ms));
}

// One request as the simulator received it.
struct Request {
    int slave = 0;
    int function = 0;
    int address = 0;
    int count = 0;                // function 3 and 16
    std::vector<int> values;      // function 6: one value; function 16: the values
};

inline Request decode(const std::vector<std::uint8_t>& b) {
    Request r;
    if (b.size() < 6) return r;
    auto be16 = [&](std::size_t i) { return (b[i] << 8) | b[i + 1]; };
    r.slave = b[0];
    r.function = b[1];
    r.address = be16(2);
    if (r.function == 3) r.count = be16(4);
    if (r.function == 6) r.values = {be16(4)};
    if (r.function == 16) {
        r.count = be16(4);
        for (int i = 0; i < r.count && 7 + 2 * i + 1 < static_cast<int>(b.size()); ++i)
            r.values.push_back(be16(7 + 2 * i));
    }
    return r;
}

// Answers the Write's questions as the test says, and keeps them.
class ScriptedWriteDialogs : public WriteDialogs {
public:
    bool confirm_rs485(QWidget*, const QString& text) override {
        questions.push_back(text.toStdString());
        return answer;
    }
    UnwrittenChoice ask_unwritten(QWidget*, const QString& text, bool can_write) override {
        questions.push_back(text.toStdString());
        offered_write.push_back(can_write);
        return close_choice;
    }
    bool answer = true;
    UnwrittenChoice close_choice = UnwrittenChoice::cancel;
    std::vector<std::string> questions;
    std::vector<bool> offered_write;
};

class GuiTest : public ::testing::Test {
protected:
    virtual sim::SimConfig sim_config() { return {}; }

    void SetUp() override {
        device = std::make_unique<sim::InverterSim>(sim_config());
        device->start();
        ports = {device->port_path()};
        set_serial_ports_provider([this] { return ports; });
        console = std::make_unique<ConsoleCapture>();
        set_write_dialogs(&write_questions);
        // Each test starts as a first run: nothing remembered from the one before.
        app_settings()->clear();
        start_window();
    }

    void TearDown() override {
        close_window();
        // As at quit: no link worker or update run of this test outlives it.
        EXPECT_TRUE(stop_and_join_threads(std::chrono::seconds(30)));
        set_serial_ports_provider({});
        set_write_dialogs(nullptr);
        device->stop();
        console.reset();
    }

    void start_window() {
        gui = create_application_window();
        root = gui->root();
        root->show();
    }

    void close_window() {
        if (root) {
            // As a user ends a link before quitting.
            if (connected()) click(connect_button());
            delete root.data();
        }
        // Results still posted by ending workers find no window.
        QTest::qWait(20);
    }

    std::vector<Request> requests() const {
        std::vector<Request> out;
        for (const auto& frame : device->frames()) out.push_back(decode(frame.bytes));
        return out;
    }

    // A control of the main window by its accessible name, as a screen
    // reader finds it: a write field by its row's label, a button by its
    // text; null when the window has none.
    template <typename T = QWidget>
    T* find_named(const std::string& name) const {
        return control<T>(root.data(), name);
    }
    template <typename T = QWidget>
    T* named(const std::string& name) const {
        T* widget = find_named<T>(name);
        if (widget == nullptr) ADD_FAILURE() << "no control named " << name;
        return widget;
    }
    QPushButton* button(const std::string& text) const { return named<QPushButton>(text); }
    // Types into the write field of the row labelled label, key by key.
    void type_into(const std::string& label, const std::string& keys) {
        QWidget* field = named(label);
        if (auto* box = qobject_cast<QComboBox*>(field)) field = box->lineEdit();
        QTest::keyClicks(field, QString::fromStdString(keys));
    }
    std::string shown(const std::string& name) const {
        QWidget* widget = named(name);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
        if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) return label->text().toStdString();
        return {};
    }

    // The connection panel and the Connect button, which reads Disconnect
    // while a link is confirmed.
    QComboBox* port_box() const { return named<QComboBox>("Serial Port"); }
    QComboBox* baud_box() const { return named<QComboBox>("Connection baud rate"); }
    QLineEdit* slave_entry() const { return named<QLineEdit>("Connection slave address"); }
    QPushButton* connect_button() const {
        if (auto* connect = find_named<QPushButton>("Connect")) return connect;
        return named<QPushButton>("Disconnect");
    }
    // The port chosen: the bare name the box keeps behind its description.
    std::string chosen_port() const { return port_box()->currentData().toString().toStdString(); }
    std::string slave_text() const { return slave_entry()->text().toStdString(); }
    std::string baud_text() const { return baud_box()->currentText().toStdString(); }
    void choose_port(const std::string& port) {
        QComboBox* box = port_box();
        const int index = box->findData(QString::fromStdString(port));
        ASSERT_GE(index, 0) << "the port box does not list " << port;
        box->setCurrentIndex(index);
    }
    void choose_baud(int baudrate) {
        QComboBox* box = baud_box();
        const int index = box->findText(QString::number(baudrate));
        ASSERT_GE(index, 0) << "the baud box does not list " << baudrate;
        box->setCurrentIndex(index);
    }
    void set_slave(const std::string& text) {
        QLineEdit* entry = slave_entry();
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
        QTest::keyClicks(entry, QString::fromStdString(text));
    }
    // Connected as the window shows it: the Connect button reads Disconnect.
    bool connected() const { return find_named<QPushButton>("Disconnect") != nullptr; }
    // A link is open (being confirmed or confirmed): the panel takes no
    // input. Only meaningful while a port is listed.
    bool link_open() const { return !named<QPushButton>("Refresh")->isEnabled(); }

    // The rows by the labels a user reads: a write field, its text, and the
    // display of the value as read.
    QWidget* field(std::uint16_t address) const { return named(row_label(address)); }
    QLineEdit* write_entry(std::uint16_t address) const { return qobject_cast<QLineEdit*>(field(address)); }
    QLabel* display_label(std::uint16_t address) const { return named<QLabel>(row_label(address) + " as read"); }
    std::string display(std::uint16_t address) const { return display_label(address)->text().toStdString(); }
    std::string text(std::uint16_t address) const {
        QWidget* widget = field(address);
        if (auto* box = qobject_cast<QComboBox*>(widget)) return box->currentText().toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text().toStdString();
        return {};
    }
    // The row shows the pending mark: its tooltip says it is written with the next Write.
    bool pending(std::uint16_t address) const { return field(address)->toolTip().contains("Changed:"); }
    QLineEdit* line_of(std::uint16_t address) const { return typing_line(field(address)); }
    // Types into a write field key by key, as a user would.
    void type(std::uint16_t address, const std::string& keys) {
        QTest::keyClicks(line_of(address), QString::fromStdString(keys));
    }
    // Pastes text into a write field through the clipboard.
    void paste(std::uint16_t address, const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(line_of(address), Qt::Key_V, Qt::ControlModifier);
    }
    // The field's text replaced by a paste, as a user puts a whole value in.
    void put_text(std::uint16_t address, const std::string& text) { paste_into(field(address), text); }
    void clear_entry(std::uint16_t address) {
        auto* entry = line_of(address);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::string status() const { return named<QLabel>("Status")->text().toStdString(); }
    // The kind the status strip shows its line in (its colour).
    StatusKind status_kind() const {
        // StatusLine has no meta-object of its own: found by its name.
        return static_cast<const StatusLine*>(root->findChild<QWidget*>("status_line"))->kind();
    }
    // The writes among the frames the device received (no reads).
    std::vector<Request> writes() const {
        std::vector<Request> out;
        for (const auto& r : requests())
            if (r.function != 3) out.push_back(r);
        return out;
    }

    // Clicks Write and returns the writes it sent once each was answered
    // (none when the Write refused or found nothing to write).
    std::vector<Request> click_write() {
        device->clear_frames();
        click(button("Write"));
        EXPECT_TRUE(wait_until([this] { return status().rfind("Writing", 0) != 0; })) << status();
        return writes();
    }

    // Connect and wait for the whole first read pass to be shown, and for
    // the identification that follows it, so the link is idle.
    void connect_and_read() {
        click(connect_button());
        ASSERT_TRUE(wait_until([this] { return connected(); })) << console->text();
        wait_for_read_pass();
        ASSERT_TRUE(wait_until([this] { return identity_shown(); })) << console->text();
    }
    // The inverter's identification, once known, above the separator.
    bool identity_shown() const { return !shown("Inverter").empty(); }
    bool asked_identification() const {
        for (const Request& r : requests())
            if (r.function == IDENTIFICATION_FUNCTION) return true;
        return false;
    }
    static constexpr int IDENTIFICATION_FUNCTION = 0x2B;
    // Frames of one read pass: one read per row.
    static std::size_t read_pass_frames() { return settings::setting_rows().size(); }
    void wait_for_read_pass() {
        const std::uint16_t last = settings::setting_rows().back().address;
        ASSERT_TRUE(wait_until([this, last] { return display(last) != "N/A"; })) << console->text();
        // The last read's frame is in; wait for its result to settle.
        QTest::qWait(30);
    }

    // What the window shows without a link: N/A in every display, the
    // panel open to changes, the rows and their buttons disabled.
    void expect_disconnected_state() {
        EXPECT_FALSE(connected());
        EXPECT_FALSE(link_open());
        EXPECT_EQ(connect_button()->text(), "Connect");
        EXPECT_TRUE(connect_button()->isEnabled());
        EXPECT_TRUE(button("Refresh")->isEnabled());
        EXPECT_TRUE(slave_entry()->isEnabled());
        EXPECT_TRUE(port_box()->isEnabled());
        EXPECT_TRUE(port_box()->isEditable());  // a gateway address can be typed
        EXPECT_FALSE(button("Write")->isEnabled());
        EXPECT_FALSE(button("Read")->isEnabled());
        EXPECT_FALSE(button("Change to G4")->isEnabled());
        for (const settings::SettingRow& row : settings::setting_rows()) {
            EXPECT_FALSE(field(row.address)->isEnabled()) << row.label;
            EXPECT_EQ(display(row.address), "N/A") << row.label;
        }
    }

    // Top-level windows that are visible, other than the main window.
    std::vector<QWidget*> popups() const {
        std::vector<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != root && w->isVisible()) out.push_back(w);
        return out;
    }

    std::unique_ptr<sim::InverterSim> device;
    std::vector<std::string> ports;
    std::unique_ptr<ConsoleCapture> console;
    ScriptedWriteDialogs write_questions;
    GUI* gui = nullptr;
    QPointer<QWidget> root;
};

}  // namespace window_test
