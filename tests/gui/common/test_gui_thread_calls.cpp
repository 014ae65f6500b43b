// Calls from another thread reach the owner's thread in order, and calls
// still queued when the owner goes, or posted after it went, are dropped,
// not run on a dead window.

#include <QThread>

#include <optional>
#include <thread>
#include <vector>

#include "gui/common/gui_thread_calls.h"
#include "main_window_fixture.h"

namespace window_test {
namespace {

TEST(GuiThreadCalls, RunOnTheOwnersThreadInPostingOrder) {
    QObject owner;
    auto* calls = new GuiThreadCalls(&owner);
    std::vector<int> seen;
    bool all_on_gui_thread = true;
    std::thread poster([&] {
        for (int i = 0; i < 200; ++i)
            calls->post([&, i] {
                all_on_gui_thread = all_on_gui_thread && QThread::currentThread() == owner.thread();
                seen.push_back(i);
            });
    });
    poster.join();
    ASSERT_TRUE(wait_until([&] { return seen.size() == 200; }));
    std::vector<int> expected(200);
    for (int i = 0; i < 200; ++i) expected[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(all_on_gui_thread);
}

TEST(GuiThreadCalls, QueuedCallsGoWithTheirOwner) {
    bool ran = false;
    {
        QObject owner;
        auto* calls = new GuiThreadCalls(&owner);
        std::thread poster([&] { calls->post([&] { ran = true; }); });
        poster.join();
    }
    QTest::qWait(100);
    EXPECT_FALSE(ran);
}

TEST(GuiThreadCalls, APosterThatOutlivesItsOwnerDropsItsCalls) {
    bool ran = false;
    std::optional<GuiThreadCalls::Poster> post;
    {
        QObject owner;
        post = (new GuiThreadCalls(&owner))->poster();
        std::thread before([&] { (*post)([] {}); });
        before.join();
    }
    std::thread after([&] { (*post)([&] { ran = true; }); });
    after.join();
    QTest::qWait(100);
    EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace window_test
