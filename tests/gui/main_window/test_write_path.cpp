// The write path against the simulated inverter: every pending row checked
// before anything goes out, and what reaches the line (or nothing).

#include <QDateTime>

#include "edits/row_rules.h"
#include "main_window_fixture.h"

namespace window_test {
namespace {

using WritePath = GuiTest;

// In refused cases the keys also serve as the text expected in the field afterwards, so such a
// case must edit a row only once and use keys that the field keeps.
struct Edit {
    std::uint16_t address;
    const char* keys;     // typed key by key; "" clears the field
    bool pasted = false;  // set in one piece, as a paste of any text would
};

// One write frame reduced to what the cases compare. The defaulted comparison goes member by
// member, so whole lists of writes can be compared, order included.
struct Sent {
    int function;
    int address;
    std::vector<int> values;
    bool operator==(const Sent&) const = default;
};

struct Case {
    const char* name;
    std::vector<Edit> edits;
    std::vector<Sent> sent;      // the writes on the line, in order; none when refused
    // Decides which half of the loop below runs: a value means that the Write must send nothing,
    // and no value means that it must send exactly the frames listed.
    std::optional<std::uint16_t> refused_row;  // the row named and framed in red, if any
    // Null leaves the exact wording unchecked. A refused case is then still tested for a line that
    // starts with the row's label.
    const char* status;          // the status line after the edits, or null
};

TEST_F(WritePath, CheckFirstThenSendAllOrNone) {
    connect_and_read();
    // The six mended rows make five frames, because date and time share the block at 0x1004, yet
    // the status counts six rows. The country code 049-001 is packed as 49 * 256 + 1 = 12545. In
    // "date typed and erased" the impossible date is gone before the Write, so it must not block
    // the other row. The last case shows a line break in its escaped form, so that the message
    // stays on one line.
    const Case cases[] = {
        {"impossible date", {{0x1004, "2024-13-45"}}, {}, 0x1004,
         "Date: the month 13 is outside 1 to 12. Nothing was sent."},
        {"year outside the century", {{0x1004, "1999-12-31"}}, {}, 0x1004,
         "Date: the year 1999 is outside 2000 to 2099. Nothing was sent."},
        {"no such day", {{0x1004, "2023-02-29"}}, {}, 0x1004, nullptr},
        {"time past midnight", {{0x1007, "24:00:00"}}, {}, 0x1007, nullptr},
        {"bad row among good ones",
         {{0x1004, "2025-01-02"}, {0x1007, "10:20:30"}, {0x2005, "12.5"}, {0x1105, "100"},
          {0x1107, "50"}, {0x1109, "0.29"}},
         {}, 0x2005, nullptr},
        {"the same rows, mended",
         {{0x1004, "2025-01-02"}, {0x1007, "10:20:30"}, {0x2005, "12"}, {0x1105, "100"},
          {0x1107, "50"}, {0x1109, "0.29"}},
         {{16, 0x1004, {25, 1, 2, 10, 20, 30, 1}},
          {6, 0x2005, {12}},
          {16, 0x1105, {100}},
          {16, 0x1107, {500}},
          {16, 0x1109, {29}}},
         std::nullopt, "Wrote 6 rows."},
        {"date typed and erased", {{0x1004, "2024-13-45"}, {0x1004, ""}, {0x1106, "55.5"}},
         {{16, 0x1106, {555}}}, std::nullopt, "Wrote 1 row."},
        {"power factor as typed", {{0x1109, "-0.01"}}, {{16, 0x1109, {65535}}}, std::nullopt, nullptr},
        {"out of range is refused", {{0x1105, "400"}}, {}, 0x1105,
         "Power control: '400' is out of range; type one from 0–319. Nothing was sent."},
        {"typed country code", {{0x2004, "049-001"}}, {{16, 0x2004, {12545}}}, std::nullopt, nullptr},
        {"control characters stay on one line", {{0x2005, "1\r\n2", true}}, {}, 0x2005,
         "Safety regulation version: '1\\r\\n2' is no whole number; type 0 to 65535. "
         "Nothing was sent."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Edit& e : c.edits) {
            // Emptying first makes the keys replace the earlier text. For an edit with empty keys,
            // this is the whole edit.
            clear_entry(e.address);
            // Keys typed one by one pass the field's own filter, which could drop the line break.
            // Setting the text in one piece brings it as far as the check at the Write.
            if (e.pasted)
                put_text(e.address, e.keys);
            else
                type(e.address, e.keys);
        }
        device->clear_frames();
        click(button("Write"));
        if (c.refused_row) {
            // A fixed wait, since there is no event to wait for when nothing should be sent.
            QTest::qWait(300);
            EXPECT_EQ(device->frames_received(), 0u);
            EXPECT_EQ(field(*c.refused_row)->property("edit_state").toString(), "refused");
            EXPECT_TRUE(field(*c.refused_row)->hasFocus());
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(status().rfind(row_label(*c.refused_row) + ": ", 0), 0u) << status();
            if (c.status != nullptr) {
                EXPECT_EQ(status(), c.status);
            }
            // Nothing was cleared: every typed text is still there.
            for (const Edit& e : c.edits) EXPECT_EQ(text(e.address), e.keys) << e.address;
            // Escape takes back each edit, so the next case starts with no pending rows.
            for (const Edit& e : c.edits) QTest::keyClick(field(e.address), Qt::Key_Escape);
            continue;
        }
        // The number of writes plus one read pass. For the mended rows that is 5 frames and the
        // pass.
        ASSERT_TRUE(device->wait_for_frames(c.sent.size() + read_pass_frames(), std::chrono::seconds(8)));
        std::vector<Sent> sent;
        // The read requests are left out here, so the comparison below covers the writes alone and
        // their order.
        for (const auto& r : writes()) sent.push_back({r.function, r.address, r.values});
        EXPECT_EQ(sent, c.sent);
        if (c.status != nullptr) {
            EXPECT_TRUE(wait_until([&] { return status() == c.status; }, 3000)) << status();
        }
        // The next case clears the frame list and expects exact counts, so this case's reads must
        // be over first.
        wait_for_read_pass();
        QTest::qWait(50);
    }
}

// A paste of thousands of digits once crashed the window's check of the field.
TEST_F(WritePath, APastedHugeNumberIsCutToTheLongestValue) {
    connect_and_read();
    // 32767 characters is the longest text that a QLineEdit takes by default, so this is the
    // largest paste that could reach the check without a limit of the field's own.
    put_text(0x1106, std::string(32767, '5'));
    EXPECT_EQ(text(0x1106), std::string(edits::LONGEST_ROW_TEXT, '5'));
    device->clear_frames();
    click(button("Write"));
    QTest::qWait(300);
    EXPECT_EQ(device->frames_received(), 0u);
    // What is left after the cut is still a number far above 100, so the Write refuses it in the
    // usual way.
    EXPECT_EQ(field(0x1106)->property("edit_state").toString(), "refused");
    // The limit is set on each row's field, not just on the one tested above.
    for (const settings::SettingRow& row : settings::setting_rows())
        EXPECT_EQ(line_of(row.address)->maxLength(), static_cast<int>(edits::LONGEST_ROW_TEXT)) << row.address;
}

TEST_F(WritePath, DateAloneTakesTheTimeFromTheRunningClock) {
    connect_and_read();
    // The inverter showed 09:05:00; two seconds later the date alone is written.
    QTest::qWait(2100);
    type(0x1004, "2025-01-02");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(device->wait_for_frames(1 + read_pass_frames(), std::chrono::seconds(5)));
    const auto sent = writes();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].values.size(), 7u);
    const int seconds = sent[0].values[3] * 3600 + sent[0].values[4] * 60 + sent[0].values[5];
    // Two seconds above the displayed 09:05:00, so sending the time as it was read would fail: at
    // least 32702 seconds of the day, where 09:05:00 is 32700.
    EXPECT_GE(seconds, 9 * 3600 + 5 * 60 + 2);
    EXPECT_LE(seconds, 9 * 3600 + 5 * 60 + 30);
}

TEST_F(WritePath, ADisconnectForgetsTheClockOfTheInverterBefore) {
    connect_and_read();
    click(connect_button());
    // The link must really be down before the exception is added and the second connect begins.
    ASSERT_TRUE(wait_until([this] { return !connected(); }));
    // The next connect cannot read the clock, so a time alone has no date to go with.
    device->add_exception({3, 0x1004, sim::ILLEGAL_DATA_ADDRESS});
    connect_and_read();
    type(0x1007, "10:00:00");
    device->clear_frames();
    click(button("Write"));
    // A date kept from the first connection would have completed the time and let the write out.
    // The message names the Date row, as that is the half that is missing, although the Time row
    // was edited.
    EXPECT_EQ(status(), "Date: the inverter's clock has not been read; type the date and the "
                        "time, or press Read first. Nothing was sent.");
    QTest::qWait(200);
    EXPECT_TRUE(writes().empty());
}

// The clock goes out as it is at the Write, not as it was at the click.
TEST_F(WritePath, SetToPcClockWritesTheClockOfTheMomentOfTheWrite) {
    connect_and_read();
    click(button("Set to PC clock"));
    // The fields hold a marker instead of a time, which leaves the value open until the Write.
    // Both rows count as pending.
    EXPECT_EQ(text(0x1004), "PC clock");
    EXPECT_EQ(text(0x1007), "PC clock");
    EXPECT_EQ(button("Write")->text(), "Write (2)");
    // Long enough for the clock's second to change between the click and the Write.
    QTest::qWait(1500);
    QDateTime before_write = QDateTime::currentDateTime();
    // The registers carry whole seconds, so the milliseconds are removed here to compare both
    // times on the same scale.
    before_write.setTime(QTime(before_write.time().hour(), before_write.time().minute(), before_write.time().second()));
    const auto sent = click_write();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].address, 0x1004);
    ASSERT_EQ(sent[0].values.size(), 7u);
    const QDateTime written(QDate(2000 + sent[0].values[0], sent[0].values[1], sent[0].values[2]),
                            QTime(sent[0].values[3], sent[0].values[4], sent[0].values[5]));
    // The wait of 1.5 seconds puts the time of the first click at least one whole second before
    // this mark, so a value fixed at that click would give a negative difference.
    EXPECT_GE(before_write.secsTo(written), 0) << written.toString().toStdString();
    EXPECT_LE(before_write.secsTo(written), 60) << written.toString().toStdString();
}

TEST_F(WritePath, PendingRowsAreMarkedCountedAndRevertedByEscape) {
    connect_and_read();
    // A field without a mark gives an empty string, which is how the checks below tell an
    // untouched row.
    auto state = [this](std::uint16_t address) {
        return field(address)->property("edit_state").toString().toStdString();
    };
    EXPECT_EQ(button("Write")->text(), "Write");
    type(0x1106, "55.5");
    type(0x1007, "10:20:30");
    type(0x2004, "258");
    EXPECT_EQ(state(0x1106), "pending");
    EXPECT_EQ(state(0x1007), "pending");
    EXPECT_EQ(state(0x1105), "");
    EXPECT_EQ(button("Write")->text(), "Write (3)");
    // "-" writes nothing, so it is not counted.
    type(0x1108, "-");
    EXPECT_EQ(button("Write")->text(), "Write (3)");

    // Escape in one field takes back that row alone, and the count falls from 3 to 2.
    QTest::keyClick(write_entry(0x1106), Qt::Key_Escape);
    EXPECT_EQ(text(0x1106), "");
    EXPECT_EQ(state(0x1106), "");
    EXPECT_EQ(button("Write")->text(), "Write (2)");

    device->clear_frames();
    click(button("Write"));
    // The marks go as soon as the Write is taken on, before any answer. The "-" left in 0x1108
    // must not keep a mark either.
    for (const settings::SettingRow& row : settings::setting_rows()) EXPECT_EQ(state(row.address), "") << row.label;
    EXPECT_EQ(button("Write")->text(), "Write");
    ASSERT_TRUE(device->wait_for_frames(2 + read_pass_frames(), std::chrono::seconds(5)));
    std::vector<int> addresses;
    for (const auto& r : writes()) addresses.push_back(r.address);
    // The time was typed at 0x1007 but goes out in the clock block at 0x1004, and therefore before
    // 0x2004.
    EXPECT_EQ(addresses, (std::vector<int>{0x1004, 0x2004}));
    EXPECT_TRUE(wait_until([this] { return status() == "Wrote 2 rows."; }, 3000)) << status();
}

TEST_F(WritePath, FieldsCarryUnitRangeAndAddress) {
    const std::pair<std::uint16_t, const char*> placeholders[] = {
        {0x1106, "0–100%"}, {0x1109, "-1.00–1.00"}, {0x1105, "0–319"},
        {0x1004, "YYYY-MM-DD"}, {0x1007, "hh:mm:ss"},
    };
    // The ranges contain an en dash, so the expected text must be decoded as UTF-8 to compare
    // equal.
    for (const auto& [address, placeholder] : placeholders)
        EXPECT_EQ(write_entry(address)->placeholderText(), QString::fromUtf8(placeholder));
    EXPECT_EQ(write_entry(0x1106)->toolTip(), "Register 0x1106 (4358)");
}

TEST_F(WritePath, RS485SettingsAskFirstAndSendNothingWhenDeclined) {
    connect_and_read();
    // Set before the click, because the question is asked while the Write is handled.
    write_questions.answer = false;
    type(0x100B, "7");
    type(0x100C, "9600");
    type(0x1106, "20");
    device->clear_frames();
    click(button("Write"));
    EXPECT_EQ(write_questions.questions,
              std::vector<std::string>{"The inverter will switch to 9600 baud, slave 7. The tool "
                                       "will reconnect with these settings."});
    QTest::qWait(300);
    // Declining stops the whole Write, including the 0x1106 row, which has nothing to do with the
    // link.
    EXPECT_EQ(device->frames_received(), 0u);
    EXPECT_EQ(text(0x100B), "7");
    EXPECT_EQ(text(0x1106), "20");
    EXPECT_EQ(status(), "Write cancelled: nothing was sent.");
    EXPECT_TRUE(connected());
}

TEST_F(WritePath, AWriteTheInverterRefusesIsNamed) {
    connect_and_read();
    // The exception is tied to function 6 at 0x2005, so the write of 0x1104 still succeeds: one
    // failed row does not hold back the other.
    device->add_exception({6, 0x2005, sim::ILLEGAL_DATA_VALUE});
    type(0x2005, "7");
    type(0x1104, "1");
    click(button("Write"));
    // Waits for the start of the line only, so that a difference in the rest shows up as a
    // readable mismatch in the full comparison below.
    EXPECT_TRUE(wait_until([this] { return status().rfind("Wrote 1 of 2 rows.", 0) == 0; }, 5000))
        << status();
    // The refusal in the diagnosis's words, as the command line prints it.
    EXPECT_EQ(status(), "Wrote 1 of 2 rows. Not written: Safety regulation version (Exception 3 (illegal data "
                        "value) from slave 1 at 0x2005). Check the values and write again.");
}

// Changing the link after a failed row would leave that row to be repaired over a connection that
// has just moved. The RS-485 block is therefore held back, and its row is reported as not sent.
TEST_F(WritePath, NewLinkSettingsWaitUntilEveryOtherRowIsWritten) {
    connect_and_read();
    device->add_exception({6, 0x2005, sim::ILLEGAL_DATA_VALUE});
    type(0x2005, "7");
    type(0x100B, "7");
    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(wait_until([this] { return status().rfind("Wrote 0 of 2 rows.", 0) == 0; }, 5000)) << status();
    EXPECT_EQ(status(), "Wrote 0 of 2 rows. Not written: Safety regulation version (Exception 3 (illegal data "
                        "value) from slave 1 at 0x2005), Slave Address (not sent). Check the values and write again.");
    ASSERT_TRUE(wait_until([this] { return display(0x100B) == "1"; })) << "the rows are read again";
    const auto sent = requests();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].function, 6);
    EXPECT_EQ(sent[0].address, 0x2005);
    // Starts at 1 because sent[0] is the refused write. A block write to 0x100B would show here as
    // function 16.
    for (std::size_t i = 1; i < sent.size(); ++i) EXPECT_EQ(sent[i].function, 3) << "only reads after the refusal";
    EXPECT_EQ(device->slave_address(), 1);
    EXPECT_TRUE(connected());
}

TEST_F(WritePath, DisplaysFitTheirText) {
    // Ten characters of "0" fit a date of ten characters.
    auto* date = root->findChild<QLabel*>("read_0x1004");
    ASSERT_NE(date, nullptr);
    // The contents rectangle leaves out the label's margins, so this is the room that the text
    // really has.
    EXPECT_GE(date->contentsRect().width(), date->fontMetrics().horizontalAdvance("2026-12-23"));
}

// Edits not yet written outlive the update window opened and closed without
// an update: the fields, their marks and Write's count are as before.
TEST_F(WritePath, PendingEditsOutliveTheUpdateWindow) {
    const std::vector<std::pair<std::uint16_t, const char*>> edits = {
        {0x1106, "55.5"}, {0x2004, "049-001"}, {0x1004, "2024-01-02"}, {0x1109, "0.95"}};
    connect_and_read();
    for (const auto& [address, keys] : edits) type(address, keys);
    ASSERT_EQ(button("Write")->text(), "Write (4)");
    click(button("Update Firmware"));
    QWidget* update = nullptr;
    // The lambda captures by reference because it also stores the window it finds. Failing here
    // stops the test before a null pointer is used. A title match alone is not enough: the window
    // must already hold a button.
    ASSERT_TRUE(wait_until([&] {
        for (QWidget* w : popups())
            if (w->findChild<QPushButton*>() && w->windowTitle() == "Firmware Update") update = w;
        return update != nullptr;
    }));
    update->close();
    ASSERT_TRUE(wait_until([this] { return popups().empty(); }));
    for (const auto& [address, keys] : edits) {
        EXPECT_EQ(text(address), keys) << address;
        EXPECT_TRUE(pending(address)) << address;
    }
    EXPECT_EQ(button("Write")->text(), "Write (4)");
    // Connected again, the Write sends them.
    click(connect_button());
    // The link had to be opened again after the update window, so the edits have outlived a
    // disconnect too.
    ASSERT_TRUE(wait_until([this] { return connected(); }));
    wait_for_read_pass();
    // Checked after a new read pass: fresh values go to the displays and must not overwrite text
    // that is still pending.
    for (const auto& [address, keys] : edits) EXPECT_EQ(text(address), keys) << address;
}

}  // namespace
}  // namespace window_test
