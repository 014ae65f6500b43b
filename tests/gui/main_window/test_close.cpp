// Closing the window with edits not yet written asks first.

#include "main_window_fixture.h"

namespace window_test {
namespace {

using CloseTest = GuiTest;

// Holds the cases for closing a window with or without an unwritten edit: the scripted answer,
// whether the question comes, whether the window goes and what reaches the inverter. The first
// test runs them on a connected window, with write_questions giving the answer and recording the
// question. The second closes after a disconnect, when writing is not offered.
struct Closing {
    const char* name;
    bool edited;
    UnwrittenChoice choice;
    bool asked;
    bool closes;
    std::vector<int> written;  // registers at 0x1106 written before closing
};

TEST_F(CloseTest, UnwrittenEditsAreWrittenDiscardedOrKept) {
    const Closing cases[] = {
        {"nothing edited", false, UnwrittenChoice::cancel, false, true, {}},
        {"keep the window open", true, UnwrittenChoice::cancel, true, false, {}},
        {"close without writing", true, UnwrittenChoice::discard, true, true, {}},
        {"write, then close", true, UnwrittenChoice::write, true, true, {555}},
    };
    for (const Closing& c : cases) {
        SCOPED_TRACE(c.name);
        // A case that closed the window left root null, so the next one needs a new window.
        if (!root) start_window();
        connect_and_read();
        write_questions.questions.clear();
        write_questions.close_choice = c.choice;
        if (c.edited) type_into("Active power export limit", "55.5");
        device->clear_frames();
        root->close();
        EXPECT_EQ(write_questions.questions.empty(), !c.asked);
        if (c.asked) {
            EXPECT_EQ(write_questions.questions.front(),
                      "1 changed row is not written to the inverter yet. Write them before closing?");
        }
        // A closing window gets 8 s, as a write may come first; for one that must stay, 300 ms
        // without closing is the expected timeout.
        EXPECT_EQ(wait_until([this] { return root.isNull(); }, c.closes ? 8000 : 300), c.closes);
        std::vector<int> written;
        for (const Request& r : writes()) written.insert(written.end(), r.values.begin(), r.values.end());
        // The register counts tenths of a percent: 55.5 is written as 555.
        EXPECT_EQ(written, c.written);
        if (!c.closes) {
            EXPECT_TRUE(root->isVisible());
            EXPECT_EQ(shown("Active power export limit"), "55.5");
            // The kept edit must not leak into the next case.
            close_window();
        }
        EXPECT_TRUE(stop_and_join_threads(std::chrono::seconds(30)));
    }
}

TEST_F(CloseTest, DisconnectedWindowOffersNoWrite) {
    connect_and_read();
    type_into("Active power export limit", "55.5");
    click(button("Disconnect"));
    ASSERT_TRUE(wait_until([this] { return button("Connect") != nullptr; }));
    write_questions.close_choice = UnwrittenChoice::discard;
    root->close();
    // One entry, false: asked once, without the choice to write.
    ASSERT_EQ(write_questions.offered_write, std::vector<bool>{false});
    EXPECT_EQ(write_questions.questions.front(),
              "1 changed row is not written to the inverter yet. Connect and write them, or close without writing.");
    EXPECT_TRUE(wait_until([this] { return root.isNull(); }));
}

}  // namespace
}  // namespace window_test
