// A link session's results reach the GUI thread as signals: by row, in
// queue order, a row without an answer as a lost link, a write under its
// ticket.

#include <QThread>

#include <memory>
#include <vector>

#include "gui/common/link_signals.h"
#include "main_window_fixture.h"
#include "modbus/register_address.h"
#include "session/link_session.h"
#include "threads/tracked_thread.h"

namespace window_test {
namespace {

TEST(LinkSignals, ResultsArriveOnTheGuiThreadInQueueOrder) {
    sim::InverterSim device;
    device.start();
    ConsoleCapture console;
    QObject owner;
    auto* results = new LinkSignals(&owner);
    std::vector<std::string> seen;
    bool all_on_gui_thread = true;
    auto note = [&](const std::string& line) {
        all_on_gui_thread = all_on_gui_thread && QThread::currentThread() == owner.thread();
        seen.push_back(line);
    };
    QObject::connect(results, &LinkSignals::row_read, [&](const settings::SettingRow& row, const modbus::LinkResult& r) {
        note("row " + modbus::address_text(row.address) + " " + std::to_string(r.response->registers.front()));
    });
    QObject::connect(results, &LinkSignals::link_lost, [&](const settings::SettingRow& row, const modbus::LinkResult&) {
        note("lost " + modbus::address_text(row.address));
    });
    session::Ticket written = 0;
    QObject::connect(results, &LinkSignals::write_done, [&](session::Ticket ticket, const modbus::LinkResult& r) {
        note(std::string("write ") + (ticket == written ? "own ticket " : "other ticket ") +
             modbus::address_text(r.address));
    });

    session::LinkSession link(std::make_shared<modbus::InspectorModbusSerialClient>(device.port_path(), 115200, 2.0),
                              results->events());
    ASSERT_TRUE(link.open());
    const settings::SettingRow& baud = settings::row_of_kind(settings::RowKind::baud_rate);
    const settings::SettingRow& country = settings::row_of_kind(settings::RowKind::country_code);
    link.read_row(baud, 1);
    written = link.write(0x1104, modbus::ValueList{false, {0}}, 1);
    link.read_row(country, 1);
    ASSERT_TRUE(wait_until([&] { return seen.size() == 3; }));
    device.set_silent(true);
    link.read_row(baud, 1);
    ASSERT_TRUE(wait_until([&] { return seen.size() == 4; }));
    link.close();
    EXPECT_TRUE(threads::join_all(std::chrono::steady_clock::now() + std::chrono::seconds(5)));

    EXPECT_EQ(seen, (std::vector<std::string>{
                        "row 0x100C " + std::to_string(device.get_register(baud.address)),
                        "write own ticket 0x1104",
                        "row 0x2004 " + std::to_string(device.get_register(country.address)),
                        "lost 0x100C"}));
    EXPECT_TRUE(all_on_gui_thread);
}

}  // namespace
}  // namespace window_test
