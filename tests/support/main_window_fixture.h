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
#include "gui/main_window/write_dialogs.h"
#include "utils/app_settings.h"
#include "utils/utils.h"
#include "inverter_sim.h"
#include "console_capture.h"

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
        root = gui->root;
        root->show();
    }

    void close_window() {
        if (root) {
            gui->modbus_disconnect();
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
    // reader finds it: a write field by its row's label, a button by its text.
    template <typename T = QWidget>
    T* named(const std::string& name) const {
        for (T* widget : root->findChildren<T*>())
            if (widget->accessibleName() == QString::fromStdString(name)) return widget;
        ADD_FAILURE() << "no control named " << name;
        return nullptr;
    }
    QPushButton* button(const std::string& text) const { return named<QPushButton>(text); }
    // Types into the write field of the row labelled label, key by key.
    void type_into(const std::string& label, const std::string& keys) {
        QWidget* field = named(label);
        if (auto* box = qobject_cast<QComboBox*>(field)) field = box->lineEdit();
        QTest::keyClicks(field, QString::fromStdString(keys));
    }
    std::string shown(const std::string& name) const {
        if (auto* edit = qobject_cast<QLineEdit*>(named(name))) return edit->text().toStdString();
        if (auto* label = qobject_cast<QLabel*>(named(name))) return label->text().toStdString();
        return {};
    }

    QLineEdit* write_entry(std::uint16_t address) {
        return qobject_cast<QLineEdit*>(gui->reg_widgets.at(address));
    }
    std::string display(std::uint16_t address) { return gui->reg_read.at(address).get(); }
    std::string text(std::uint16_t address) { return gui->reg_write.at(address).get(); }

    // Types into a write field key by key, as a user would.
    void type(std::uint16_t address, const std::string& keys) {
        QWidget* field = gui->reg_widgets.at(address);
        if (auto* box = qobject_cast<QComboBox*>(field)) field = box->lineEdit();
        QTest::keyClicks(field, QString::fromStdString(keys));
    }
    // Pastes text into a write field through the clipboard.
    void paste(std::uint16_t address, const std::string& text) {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        QTest::keyClick(write_entry(address), Qt::Key_V, Qt::ControlModifier);
    }
    void clear_entry(std::uint16_t address) {
        auto* entry = write_entry(address);
        entry->selectAll();
        QTest::keyClick(entry, Qt::Key_Backspace);
    }

    void click(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::string status() const { return gui->status_line->text().toStdString(); }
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
        click(gui->btn_write);
        EXPECT_TRUE(wait_until([this] { return status().rfind("Writing", 0) != 0; })) << status();
        return writes();
    }

    // Connect and wait for the whole first read pass to be shown, and for
    // the identification that follows it, so the link is idle.
    void connect_and_read() {
        click(gui->btn_conn);
        ASSERT_TRUE(wait_until([this] { return gui->isconnected; })) << console->text();
        wait_for_read_pass();
        ASSERT_TRUE(wait_until([this] { return gui->connection_record.identification.has_value(); }))
            << console->text();
    }
    bool asked_identification() const {
        for (const Request& r : requests())
            if (r.function == IDENTIFICATION_FUNCTION) return true;
        return false;
    }
    static constexpr int IDENTIFICATION_FUNCTION = 0x2B;
    void wait_for_read_pass() {
        ASSERT_TRUE(wait_until([this] { return display(0x1109) != "N/A"; })) << console->text();
        // The last read's frame is in; wait for its result to settle.
        QTest::qWait(30);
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
