// Edit rules and the Write action, typed key by key and checked on the line.

#include "main_window_fixture.h"

namespace window_test {
namespace {

using WriteTest = GuiTest;
using modbus::ValueList;

PendingValues marker(long long word) { return ValueList{true, {word}}; }

struct Typed {
    std::uint16_t address;
    const char* keys;
    const char* text;        // the write-field text afterwards
    PendingValues pending;   // the row's pending values afterwards
    bool dirty;
    bool paste = false;      // in one piece instead of key by key
};

TEST_F(WriteTest, NumericRulesExamples) {
    connect_and_read();
    const Typed cases[] = {
        {0x1104, "1", "1", marker(1), true},
        {0x1104, "0.9", "0.9", marker(0), true},
        {0x1104, "2", "1", marker(1), true},
        {0x1105, "300", "300", marker(300), true},
        {0x1105, "319", "318", marker(318), true},
        {0x1106, "55.5", "55.5", marker(555), true},
        {0x1106, "4.35", "4.35", marker(43), true},
        {0x1106, "150", "100", marker(1000), true},
        {0x1106, "100", "100", marker(1000), true},
        {0x1106, "-5", "0", marker(0), true},
        {0x1107, "150", "100", marker(1000), true},
        {0x1108, "-", "-", NothingToWrite{}, false},
        {0x1108, "-5", "-5", marker(65486), true},
        {0x1108, "-50", "-50", marker(65036), true},
        {0x1108, "-12.35", "-12.35", marker(65413), true},
        {0x1108, "-100.5", "-100", marker(64536), true},
        {0x1109, "0.95", "0.95", marker(95), true},
        {0x1109, "-0.95", "-0.95", marker(65441), true},
        {0x1109, "0.29", "0.29", marker(29), true},
        {0x1109, "0.57", "0.57", marker(57), true},
        {0x1109, "-0.01", "-0.01", marker(65535), true},
        {0x1106, "12a", "12", marker(120), true},
        {0x1106, "abc", "", NothingToWrite{}, false},
        {0x1106, "12a", "12", marker(120), true, true},
        {0x1106, "abc", "", NothingToWrite{}, false, true},
        {0x1106, "1e1", "1e1", marker(100), true, true},
        {0x1106, "1e", "1", marker(10), true},
        {0x1106, " 7 ", " 7 ", marker(70), true, true},
        {0x1106, "inf", "100", marker(1000), true, true},
        {0x1106, "-Infinity", "0", marker(0), true, true},
        {0x1106, "nan", "nan", NothingToWrite{}, false, true},
        {0x1106, "5.", "5.", marker(50), true},
        {0x1106, ".5", ".5", marker(5), true, true},
        {0x1106, ".5", "5", marker(50), true},
    };
    for (const Typed& c : cases) {
        clear_entry(c.address);
        gui->_dirty.clear();
        if (c.paste)
            paste(c.address, c.keys);
        else
            type(c.address, c.keys);
        EXPECT_EQ(text(c.address), c.text) << c.address << " " << c.keys;
        EXPECT_EQ(write_entry(c.address)->text().toStdString(), c.text) << c.keys;
        EXPECT_EQ(pending(c.address), c.pending) << c.address << " " << c.keys;
        EXPECT_EQ(gui->_dirty.contains(c.address), c.dirty) << c.address << " " << c.keys;
    }
}

TEST_F(WriteTest, WriteSendsFunction16AndReadsAllRows) {
    connect_and_read();
    type(0x1106, "55.5");
    device->clear_frames();
    click(gui->btn_write);
    for (const auto& [address, pair] : gui->reg_write) {
        EXPECT_EQ(pair.text.get(), "") << address;
        EXPECT_TRUE(std::holds_alternative<NotComputed>(pair.pending)) << address;
    }
    EXPECT_TRUE(gui->_dirty.empty());
    ASSERT_TRUE(device->wait_for_frames(13, std::chrono::seconds(5)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x1106);
    EXPECT_EQ(sent[0].values, std::vector<int>{555});
    EXPECT_EQ(sent[1].function, 3);
    EXPECT_EQ(sent[1].address, 0x100C);
    ASSERT_TRUE(wait_until([this] { return display(0x1106) == "55.5%"; }));
    EXPECT_TRUE(console->contains("modbus_write debug  ['0x10', 555]"));
}

TEST_F(WriteTest, TypedWholeNumbersGoWithFunction6) {
    connect_and_read();
    type(0x2004, "258");
    type(0x2005, "106");
    device->clear_frames();
    click(gui->btn_write);
    ASSERT_TRUE(device->wait_for_frames(2, std::chrono::seconds(3)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 6);
    EXPECT_EQ(sent[0].address, 0x2004);
    EXPECT_EQ(sent[0].values, std::vector<int>{258});
    EXPECT_EQ(sent[1].function, 6);
    EXPECT_EQ(sent[1].address, 0x2005);
    EXPECT_EQ(sent[1].values, std::vector<int>{106});
}

TEST_F(WriteTest, TextThatIsNoWholeNumberStopsTheWriteBeforeAnythingIsSent) {
    connect_and_read();
    type(0x2004, "258");    // before the bad row
    type(0x2005, "12.5");   // refused
    type(0x1104, "1");      // after it
    device->clear_frames();
    click(gui->btn_write);
    QTest::qWait(400);
    EXPECT_EQ(device->frames_received(), 0u);
    EXPECT_EQ(text(0x2004), "258");
    EXPECT_EQ(text(0x2005), "12.5");
    EXPECT_EQ(text(0x1104), "1");
    EXPECT_EQ(status(), "Safety regulation version: '12.5' is no whole number; type 0 to 65535. Nothing was sent.");
    EXPECT_EQ(gui->reg_widgets.at(0x2005)->property("edit_state").toString(), "refused");
    EXPECT_TRUE(gui->reg_widgets.at(0x2005)->hasFocus());
    EXPECT_TRUE(gui->isconnected);
}

TEST_F(WriteTest, NumberTooBigForARegisterIsRefusedBeforeSending) {
    connect_and_read();
    type(0x2005, "70000");
    type(0x1104, "0");
    device->clear_frames();
    click(gui->btn_write);
    QTest::qWait(400);
    EXPECT_EQ(device->frames_received(), 0u);
    EXPECT_EQ(status(), "Safety regulation version: 70000 does not fit a register; type 0 to 65535. Nothing was sent.");
    EXPECT_TRUE(gui->isconnected);
}

TEST_F(WriteTest, NothingEditedWritesNothingAndReads) {
    connect_and_read();
    device->clear_frames();
    click(gui->btn_write);
    ASSERT_TRUE(device->wait_for_frames(12, std::chrono::seconds(5)));
    for (const auto& r : requests()) EXPECT_EQ(r.function, 3);
}

TEST_F(WriteTest, DateIsConvertedAtWriteWithTheDisplayedTime) {
    connect_and_read();
    type(0x1004, "2024-3-1");
    EXPECT_EQ(pending(0x1004), PendingValues(NotComputed{}));
    EXPECT_EQ(pending(0x1007), PendingValues(NothingToWrite{}));
    EXPECT_TRUE(gui->_dirty.contains(0x1004));
    type(0x1004, "7");
    device->clear_frames();
    click(gui->btn_write);
    ASSERT_TRUE(device->wait_for_frames(13, std::chrono::seconds(5)));
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x1004);
    // The time is the displayed 09:05:00 carried forward by the seconds since it was read.
    ASSERT_EQ(sent[0].values.size(), 7u);
    EXPECT_EQ(std::vector<int>(sent[0].values.begin(), sent[0].values.begin() + 3),
              (std::vector<int>{24, 3, 17}));
    const int seconds = sent[0].values[3] * 3600 + sent[0].values[4] * 60 + sent[0].values[5];
    EXPECT_GE(seconds, 9 * 3600 + 5 * 60);
    EXPECT_LE(seconds, 9 * 3600 + 5 * 60 + 30);
    EXPECT_EQ(sent[0].values[6], 1);
    ASSERT_TRUE(wait_until([this] { return display(0x1004) == "2024-3-17"; }));
}

TEST_F(WriteTest, TimeEditWithAnEmptyDateFieldWritesTheDisplayedDate) {
    connect_and_read();
    type(0x1007, "12:3");
    type(0x1007, "0:15");
    EXPECT_EQ(pending(0x1004), PendingValues(NotComputed{}));
    EXPECT_EQ(pending(0x1007), PendingValues(NothingToWrite{}));
    device->clear_frames();
    click(gui->btn_write);
    ASSERT_TRUE(device->wait_for_frames(13, std::chrono::seconds(5)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].address, 0x1004);
    EXPECT_EQ(sent[0].values, (std::vector<int>{24, 3, 7, 12, 30, 15, 1}));
    for (const auto& r : sent) EXPECT_FALSE(r.function != 3 && r.address == 0x1007);
}

TEST_F(WriteTest, IncompleteTimeStopsTheWrite) {
    connect_and_read();
    type(0x1007, "12:3");
    type(0x1104, "1");
    device->clear_frames();
    click(gui->btn_write);
    QTest::qWait(400);
    EXPECT_EQ(device->frames_received(), 0u);
    EXPECT_EQ(text(0x1007), "12:3");
    EXPECT_EQ(status(), "Time: '12:3' is no time; type it as hh:mm:ss. Nothing was sent.");
}

TEST_F(WriteTest, SlaveAddressRuleClampsAndKeepsTheText) {
    connect_and_read();
    type(0x100B, "0");
    EXPECT_EQ(text(0x100B), "0");
    EXPECT_EQ(pending(0x100B), PendingValues(ValueList{false, {1, 5, 0, 0, 1}}));
    clear_entry(0x100B);
    type(0x100B, "300");
    EXPECT_EQ(text(0x100B), "300");
    EXPECT_EQ(pending(0x100B), PendingValues(ValueList{false, {247, 5, 0, 0, 1}}));
    EXPECT_EQ(gui->new_slave_addr, 247);
    EXPECT_EQ(gui->new_baudrate, "115200");
}

TEST_F(WriteTest, SlaveAddressRuleNeedsAKnownBaudRate) {
    // Disconnected: the baud-rate display still reads N/A.
    gui->reg_write.at(0x100B).text.set("5");
    EXPECT_TRUE(std::holds_alternative<NotComputed>(pending(0x100B)));
    EXPECT_TRUE(gui->_dirty.empty());
    EXPECT_FALSE(gui->new_slave_addr);
}

TEST_F(WriteTest, RS485WriteReconnectsWithTheNewSettings) {
    connect_and_read();
    type(0x100B, "7");
    type(0x100C, "9600");
    EXPECT_EQ(pending(0x100C), PendingValues(NothingToWrite{}));
    EXPECT_EQ(pending(0x100B), PendingValues(ValueList{false, {7, 1, 0, 0, 1}}));
    type(0x1106, "20");
    device->clear_frames();
    click(gui->btn_write);
    EXPECT_TRUE(gui->_dirty.empty());
    EXPECT_EQ(write_questions.questions,
              std::vector<std::string>{"The inverter will switch to 9600 baud, slave 7. The tool "
                                       "will reconnect with these settings."});
    // The other rows go first, at the settings in use; the RS-485 write last.
    ASSERT_TRUE(device->wait_for_frames(2, std::chrono::seconds(3)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x1106);
    EXPECT_EQ(sent[0].values, std::vector<int>{200});
    EXPECT_EQ(sent[1].function, 16);
    EXPECT_EQ(sent[1].address, 0x100B);
    EXPECT_EQ(sent[1].values, (std::vector<int>{7, 1, 0, 0, 1}));
    EXPECT_EQ(device->get_register(0x1106), 200);

    // Disconnected at once, connected again 2 s later at 9600 to slave 7.
    ASSERT_TRUE(wait_until([this] { return !gui->link; }, 4000));
    EXPECT_EQ(gui->slave_addr.get(), 7);
    EXPECT_EQ(gui->conn_baudrate.get(), 9600);
    EXPECT_EQ(gui->box_bdrates->currentText(), "9600");
    EXPECT_EQ(gui->entry_slave->text(), "7");
    ASSERT_TRUE(wait_until([this] { return gui->isconnected; }, 8000)) << console->text();
    wait_for_read_pass();
    EXPECT_EQ(device->slave_address(), 7);
    EXPECT_EQ(device->baudrate(), 9600u);
    EXPECT_EQ(display(0x100B), "7");
    EXPECT_EQ(display(0x100C), "9600");
}

TEST_F(WriteTest, RateChosenFromTheListWritesTheDisplayedSlaveAddress) {
    connect_and_read();
    auto* box = qobject_cast<QComboBox*>(gui->reg_widgets.at(0x100C));
    ASSERT_NE(box, nullptr);
    // 4800 is the list's first entry: choosing it must count as a change too.
    for (const auto& [index, code] : {std::pair{0, 0}, std::pair{1, 1}}) {
        box->setCurrentIndex(index);
        EXPECT_EQ(text(0x100C), box->itemText(index).toStdString());
        EXPECT_EQ(pending(0x100C), PendingValues(NothingToWrite{}));
        EXPECT_EQ(pending(0x100B), PendingValues(ValueList{false, {1, code, 0, 0, 1}}));
    }
    EXPECT_EQ(text(0x100B), "");
    device->clear_frames();
    click(gui->btn_write);
    EXPECT_TRUE(gui->_dirty.empty());
    ASSERT_TRUE(wait_until([this] { return !gui->link; }, 4000));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);  // no read follows an RS-485 write
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x100B);
    EXPECT_EQ(sent[0].values, (std::vector<int>{1, 1, 0, 0, 1}));
}

TEST_F(WriteTest, RejectedRS485WriteKeepsTheLinkAndReads) {
    connect_and_read();
    device->add_exception({16, 0x100B, sim::ILLEGAL_DATA_VALUE});
    type(0x100B, "9");
    device->clear_frames();
    click(gui->btn_write);
    ASSERT_TRUE(wait_until([this] {
        return console->contains("RS485 config write rejected by device, keeping current settings");
    }));
    ASSERT_TRUE(device->wait_for_frames(13, std::chrono::seconds(5)));
    EXPECT_TRUE(gui->isconnected);
    EXPECT_EQ(gui->slave_addr.get(), 1);
}

TEST_F(WriteTest, ClickOnDateFieldWhileConnectedOpensThePicker) {
    connect_and_read();
    QTest::mouseClick(gui->reg_widgets.at(0x1004), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return !popups().empty(); }, 2000));
    for (QWidget* w : popups()) w->close();
}

}  // namespace
}  // namespace window_test
