// Edit rules and the Write action, typed key by key and checked on the line.

#include "main_window_fixture.h"

namespace window_test {
namespace {

using WriteTest = GuiTest;
using modbus::ValueList;

// A row's text as typed and what the Write then sends for it.
struct Typed {
    // The row's first register, which also picks its field in the fixture's helpers.
    std::uint16_t address;
    const char* keys;
    const char* text;   // the write-field text afterwards
    // The raw word as the line carries it, so a negative value appears in 16-bit two's complement:
    // -50 in tenths is -500, and 65536 - 500 = 65036.
    int sent;           // the register word written with function 16; -1: no write
    bool paste = false; // in one piece instead of key by key
};

// What is shown is what is sent: every Write is planned from the texts.
TEST_F(WriteTest, ScaledRowsSendTheTextShown) {
    connect_and_read();
    // The scale is per row: 0x1106 and 0x1108 count in tenths, 0x1109 in hundredths. Digits beyond
    // the scale are cut toward zero, not rounded: 4.35 gives 43, and -12.35 gives -123, sent as
    // 65413. 0.29 and 0.57 guard against binary floating point, where 0.29 * 100 comes out just
    // below 29 and would be cut to 28. Keys that cannot start or continue a number are dropped
    // while typing, so a typed ".5" leaves "5" (50), whereas the pasted one stays ".5" (5).
    const Typed cases[] = {
        {0x1104, "1", "1", 1},
        {0x1104, "0.9", "0.9", 0},
        {0x1105, "300", "300", 300},
        {0x1105, "318", "318", 318},
        {0x1105, "319", "319", 319},
        {0x1106, "55.5", "55.5", 555},
        {0x1106, "4.35", "4.35", 43},
        {0x1106, "100", "100", 1000},
        {0x1108, "-", "-", -1},
        {0x1108, "-5", "-5", 65486},
        {0x1108, "-50", "-50", 65036},
        {0x1108, "-12.35", "-12.35", 65413},
        {0x1109, "0.95", "0.95", 95},
        {0x1109, "-0.95", "-0.95", 65441},
        {0x1109, "0.29", "0.29", 29},
        {0x1109, "0.57", "0.57", 57},
        {0x1109, "-0.01", "-0.01", 65535},
        {0x1106, "12a", "12", 120},
        {0x1106, "abc", "", -1},
        {0x1106, "12a", "12", 120, true},
        {0x1106, "abc", "", -1, true},
        {0x1106, "1e1", "1e1", 100, true},
        {0x1106, "1e", "1", 10},
        {0x1106, " 7 ", " 7 ", 70, true},
        {0x1106, "nan", "nan", -1, true},
        {0x1106, "5.", "5.", 50},
        {0x1106, ".5", ".5", 5, true},
        {0x1106, ".5", "5", 50},
    };
    for (const Typed& c : cases) {
        // Several cases use the same row and typing adds to what the field holds, so each case has
        // to start from an empty field.
        clear_entry(c.address);
        if (c.paste)
            paste(c.address, c.keys);
        else
            type(c.address, c.keys);
        EXPECT_EQ(text(c.address), c.text) << c.address << " " << c.keys;
        EXPECT_EQ(write_entry(c.address)->text().toStdString(), c.text) << c.keys;
        const auto sent = click_write();
        // Texts such as "-", "nan" or an empty field are no value yet. They must cause no write
        // and no refusal, and there is no sent[0] to look at.
        if (c.sent < 0) {
            EXPECT_TRUE(sent.empty()) << c.address << " " << c.keys;
            continue;
        }
        // Fatal on purpose, because the lines below index sent[0]. A failure here also ends the
        // remaining cases.
        ASSERT_EQ(sent.size(), 1u) << c.address << " " << c.keys;
        EXPECT_EQ(sent[0].function, 16);
        EXPECT_EQ(sent[0].address, c.address);
        // The braces make a vector of one word. Parentheses would make a vector of that many
        // zeros.
        EXPECT_EQ(sent[0].values, std::vector<int>{c.sent}) << c.address << " " << c.keys;
    }
}

// A value outside its row's range is refused as the command line refuses it:
// the text stays, the field is marked, the reason and range are told, and
// nothing of that Write goes out.
TEST_F(WriteTest, RefusedTextStopsTheWholeWrite) {
    struct Refused {
        std::uint16_t address;
        const char* keys;
        const char* status;
    };
    // The bad texts fail at different stages: a scaled value outside its range, a whole number
    // above or below its limits, a fraction where only whole numbers go, a number too large for 16
    // bits (70000 > 65535), and an unfinished time. The messages differ in wording and are
    // compared to the last character.
    const Refused cases[] = {
        {0x1106, "150", "Active power export limit: '150' is out of range; type one from 0–100%. Nothing was sent."},
        {0x1106, "-5", "Active power export limit: '-5' is out of range; type one from 0–100%. Nothing was sent."},
        {0x1107, "100.5", "Active power import limit: '100.5' is out of range; type one from 0–100%. Nothing was sent."},
        {0x1108, "-100.5", "Reactive power: '-100.5' is out of range; type one from -100–100%. Nothing was sent."},
        {0x1104, "2", "Remote on/off: '2' is out of range; type one from 0–1. Nothing was sent."},
        {0x1105, "320", "Power control: '320' is out of range; type one from 0–319. Nothing was sent."},
        {0x100B, "300", "Slave Address: 300 is above the highest address 247; type one from 1 to 247. Nothing was sent."},
        {0x100B, "0", "Slave Address: 0 is below the lowest address 1; type one from 1 to 247. Nothing was sent."},
        {0x2005, "12.5", "Safety regulation version: '12.5' is no whole number; type 0 to 65535. Nothing was sent."},
        {0x2005, "70000", "Safety regulation version: 70000 does not fit a register; type 0 to 65535. Nothing was sent."},
        {0x1007, "12:3", "Time: '12:3' is no time; type it as hh:mm:ss. Nothing was sent."},
    };
    connect_and_read();
    for (const Refused& c : cases) {
        // With valid rows on both sides of the bad one, sending row by row until the first failure
        // would let 0x2004 out and fail the test.
        type(0x2004, "258");  // a good row before the bad one
        type(c.address, c.keys);
        type(0x1109, "1");    // and one after it
        EXPECT_TRUE(click_write().empty()) << c.keys;
        // Silence cannot be waited for, so the line gets a fixed time in which a late frame would
        // still be counted.
        QTest::qWait(100);
        // This counts reads as well as writes: unlike a Write with nothing edited, a refused one
        // starts no read pass either.
        EXPECT_EQ(device->frames_received(), 0u) << c.keys;
        EXPECT_EQ(text(c.address), c.keys);
        EXPECT_EQ(text(0x2004), "258");
        EXPECT_EQ(status(), c.status);
        EXPECT_EQ(field(c.address)->property("edit_state").toString(), "refused") << c.keys;
        // The last keys went to 0x1109, so focus on the refused field shows that the Write moved
        // it there.
        EXPECT_TRUE(field(c.address)->hasFocus()) << c.keys;
        EXPECT_TRUE(connected());
        // All three fields are emptied, or the next round would add its keys to these texts. The
        // explicit uint16_t values give the braced list one element type, without which the loop
        // would not compile.
        for (std::uint16_t address : {std::uint16_t{0x2004}, c.address, std::uint16_t{0x1109}}) clear_entry(address);
    }
}

// A refusal's red frame and line stay while the row is still wrong and go
// once it is mended or undone.
TEST_F(WriteTest, RefusalGoesOnceTheRowIsMended) {
    // One refused text and what is done to it next. An empty "typed" means that the key alone
    // makes the change.
    struct Mend {
        std::uint16_t address;
        const char* refused;  // typed before the Write
        Qt::Key key;          // pressed in the field afterwards
        const char* typed;    // then typed
        bool mended;
    };
    // Backspace turns 150 into 15 and 300 into 30, both within range, while End and "0" make 1500,
    // which is still too large. Escape drops the edit altogether. "12:3" with "4:5" becomes
    // 12:34:5, which passes as a time although the seconds have one digit; a letter does not
    // complete it.
    const Mend cases[] = {
        {0x1106, "150", Qt::Key_Backspace, "", true},
        {0x1106, "150", Qt::Key_End, "0", false},
        {0x1105, "400", Qt::Key_Escape, "", true},
        {0x100B, "300", Qt::Key_Backspace, "", true},
        {0x1007, "12:3", Qt::Key_End, "4:5", true},
        {0x1007, "12:3", Qt::Key_End, "a", false},
    };
    connect_and_read();
    for (const Mend& c : cases) {
        SCOPED_TRACE(std::string(c.refused) + " then " + c.typed);
        type(c.address, c.refused);
        EXPECT_TRUE(click_write().empty());
        // Kept word for word, so that the unmended cases can show that the line was left as it was
        // and not replaced by another message.
        const std::string refusal = status();
        ASSERT_EQ(status_kind(), StatusKind::error) << refusal;
        // End puts the cursor behind the text, so the keys typed next are added there. Backspace
        // and Escape are themselves the change.
        QTest::keyClick(line_of(c.address), c.key);
        type(c.address, c.typed);
        if (c.mended) {
            // The error kind has to go along with the words, since a mended row must not leave its
            // good news shown as an error.
            EXPECT_NE(status_kind(), StatusKind::error) << status();
            EXPECT_EQ(status(), row_label(c.address) + " can be written now. Press Write to send the changes.");
            EXPECT_NE(field(c.address)->property("edit_state").toString(), "refused");
        } else {
            EXPECT_EQ(status(), refusal);
            EXPECT_EQ(field(c.address)->property("edit_state").toString(), "refused");
        }
        clear_entry(c.address);
    }
}

TEST_F(WriteTest, WriteSendsFunction16AndReadsAllRows) {
    connect_and_read();
    type(0x1106, "55.5");
    // Drops the frames of the first read pass, so that sent[0] below is the write itself.
    device->clear_frames();
    click(button("Write"));
    // Checked straight after the click, before waiting for frames: the fields empty when the Write
    // is taken on, not when the inverter answers.
    for (const settings::SettingRow& row : settings::setting_rows()) EXPECT_EQ(text(row.address), "") << row.label;
    EXPECT_EQ(button("Write")->text(), "Write");
    // One write frame and then a full read pass, which starts with the baud rate register 0x100C.
    ASSERT_TRUE(device->wait_for_frames(1 + read_pass_frames(), std::chrono::seconds(5)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x1106);
    EXPECT_EQ(sent[0].values, std::vector<int>{555});
    EXPECT_EQ(sent[1].function, 3);
    EXPECT_EQ(sent[1].address, 0x100C);
    // The 55.5 shown here has made the whole round trip: 555 was stored by the simulated inverter,
    // read back and scaled again.
    ASSERT_TRUE(wait_until([this] { return display(0x1106) == "55.5%"; })) << display(0x1106) << "\n" << console->text();
    EXPECT_TRUE(console->contains("modbus_write debug  ['0x10', 555]"));
}

// These two rows hold plain whole numbers and go out as single-register writes, one frame each in
// address order, where the scaled rows use function 16 even for one register.
TEST_F(WriteTest, TypedWholeNumbersGoWithFunction6) {
    connect_and_read();
    type(0x2004, "258");
    type(0x2005, "106");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(device->wait_for_frames(2, std::chrono::seconds(3)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].function, 6);
    EXPECT_EQ(sent[0].address, 0x2004);
    EXPECT_EQ(sent[0].values, std::vector<int>{258});
    EXPECT_EQ(sent[1].function, 6);
    EXPECT_EQ(sent[1].address, 0x2005);
    EXPECT_EQ(sent[1].values, std::vector<int>{106});
}

// With no pending row the button serves as a refresh: one read pass and not a single write.
TEST_F(WriteTest, NothingEditedWritesNothingAndReads) {
    connect_and_read();
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(device->wait_for_frames(read_pass_frames(), std::chrono::seconds(5)));
    for (const auto& r : requests()) EXPECT_EQ(r.function, 3);
}

TEST_F(WriteTest, DateIsConvertedAtWriteWithTheDisplayedTime) {
    connect_and_read();
    type(0x1004, "2024-3-1");
    // Added to the text already there, making 2024-3-17. "2024-3-1" was a valid date by itself, so
    // converting at the first valid text would have sent day 1.
    type(0x1004, "7");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(device->wait_for_frames(1 + read_pass_frames(), std::chrono::seconds(5)));
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x1004);
    // The time is the displayed 09:05:00 carried forward by the seconds since it was read.
    ASSERT_EQ(sent[0].values.size(), 7u);
    // The year goes out as its distance from 2000, so 2024 becomes 24.
    EXPECT_EQ(std::vector<int>(sent[0].values.begin(), sent[0].values.begin() + 3),
              (std::vector<int>{24, 3, 17}));
    // Turned into seconds of the day, so one range covers a change of minute: 09:05:00 is 32700,
    // and up to 32730 is accepted for a slow test run.
    const int seconds = sent[0].values[3] * 3600 + sent[0].values[4] * 60 + sent[0].values[5];
    EXPECT_GE(seconds, 9 * 3600 + 5 * 60);
    EXPECT_LE(seconds, 9 * 3600 + 5 * 60 + 30);
    EXPECT_EQ(sent[0].values[6], 1);
    ASSERT_TRUE(wait_until([this] { return display(0x1004) == "2024-3-17"; }));
}

// Date and time share one write at 0x1004. The time typed here is complete (12:30:15), so the
// words can be compared exactly, and the date comes from the 2024-3-7 on display.
TEST_F(WriteTest, TimeEditWithAnEmptyDateFieldWritesTheDisplayedDate) {
    connect_and_read();
    type(0x1007, "12:3");
    type(0x1007, "0:15");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(device->wait_for_frames(1 + read_pass_frames(), std::chrono::seconds(5)));
    const auto sent = requests();
    EXPECT_EQ(sent[0].address, 0x1004);
    EXPECT_EQ(sent[0].values, (std::vector<int>{24, 3, 7, 12, 30, 15, 1}));
    // Reads of 0x1007 belong to the read pass and are allowed. Only a separate write of the time
    // would be wrong.
    for (const auto& r : sent) EXPECT_FALSE(r.function != 3 && r.address == 0x1007);
}

TEST_F(WriteTest, RS485WriteReconnectsWithTheNewSettings) {
    connect_and_read();
    type(0x100B, "7");
    type(0x100C, "9600");
    type(0x1106, "20");
    device->clear_frames();
    click(button("Write"));
    // One question names both new settings, although they were typed in two rows.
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
    // Slave address and baud rate go in one block from 0x100B: 7 is the slave, and the 1 after it
    // selects 9600.
    EXPECT_EQ(sent[1].values, (std::vector<int>{7, 1, 0, 0, 1}));
    EXPECT_EQ(device->get_register(0x1106), 200);

    // Disconnected at once, connected again 2 s later at 9600 to slave 7.
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 4000));
    // Checked while the link is down: the window has taken over the new settings before it
    // connects again.
    EXPECT_EQ(slave_text(), "7");
    EXPECT_EQ(baud_text(), "9600");
    EXPECT_EQ(baud_box()->currentText(), "9600");
    EXPECT_EQ(slave_entry()->text(), "7");
    ASSERT_TRUE(wait_until([this] { return connected(); }, 8000)) << console->text();
    wait_for_read_pass();
    // The simulated inverter has switched too, so the second read pass could only be answered at
    // the new address and rate.
    EXPECT_EQ(device->slave_address(), 7);
    EXPECT_EQ(device->baudrate(), 9600u);
    EXPECT_EQ(display(0x100B), "7");
    EXPECT_EQ(display(0x100C), "9600");
}

TEST_F(WriteTest, RateChosenFromTheListWritesTheDisplayedSlaveAddress) {
    connect_and_read();
    auto* box = qobject_cast<QComboBox*>(field(0x100C));
    // The cast gives null if the row's field is not a list, and the loop below would then use a
    // null pointer.
    ASSERT_NE(box, nullptr);
    // 4800 is the list's first entry: choosing it must count as a change too.
    for (int index : {0, 1}) {
        box->setCurrentIndex(index);
        EXPECT_EQ(text(0x100C), box->itemText(index).toStdString());
    }
    EXPECT_EQ(text(0x100B), "");
    device->clear_frames();
    click(button("Write"));
    // Waiting for the link to close means that no further frame can follow, so the exact count of
    // requests below is settled.
    ASSERT_TRUE(wait_until([this] { return !link_open(); }, 4000));
    const auto sent = requests();
    ASSERT_EQ(sent.size(), 1u);  // no read follows an RS-485 write
    EXPECT_EQ(sent[0].function, 16);
    EXPECT_EQ(sent[0].address, 0x100B);
    // The address field was left empty, so the block carries the displayed slave 1. The second
    // word belongs to list index 1, the last one chosen.
    EXPECT_EQ(sent[0].values, (std::vector<int>{1, 1, 0, 0, 1}));
}

TEST_F(WriteTest, RejectedRS485WriteKeepsTheLinkAndReads) {
    connect_and_read();
    // Only function 16 at 0x100B is answered with an exception, so the reads that follow still
    // succeed.
    device->add_exception({16, 0x100B, sim::ILLEGAL_DATA_VALUE});
    type(0x100B, "9");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(wait_until([this] {
        return console->contains("RS485 config write rejected by device, keeping current settings");
    }));
    // After a rejection the link stays open at the old settings, so the usual read pass follows,
    // unlike after an accepted RS-485 write.
    ASSERT_TRUE(device->wait_for_frames(1 + read_pass_frames(), std::chrono::seconds(5)));
    EXPECT_TRUE(connected());
    EXPECT_EQ(slave_text(), "1");
}

TEST_F(WriteTest, ClickOnDateFieldWhileConnectedOpensThePicker) {
    connect_and_read();
    QTest::mouseClick(field(0x1004), Qt::LeftButton);
    ASSERT_TRUE(wait_until([this] { return !popups().empty(); }, 2000));
    // Closed here so that no popup stays open into the fixture's teardown.
    for (QWidget* w : popups()) w->close();
}

}  // namespace
}  // namespace window_test
