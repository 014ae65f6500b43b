// The identification line names the inverter's last visit from the history.

#include <QLabel>
#include <QTemporaryDir>

#include <optional>

#include "history/event.h"
#include "history/store_path.h"
#include "history/visit.h"
#include "main_window_fixture.h"

namespace window_test {
namespace {

// Checks the second line of the identity label, which tells from the history store when the
// inverter was last visited and by whom. The simulated device reports this serial number and the
// recorded visit carries the same one, which is what ties the two together. Each case points the
// store variable at its file, connects, reads the line and disconnects again.
constexpr const char* SERIAL = "SN-LAST-VISIT-1";

class LastVisitTest : public GuiTest {
protected:
    sim::SimConfig sim_config() override {
        sim::SimConfig config;
        config.identification.front() = std::string("1=VX-5000TL;6=1;2=V1.04.07;5=") + SERIAL;
        return config;
    }

    // The line under the identity, once the inverter is identified and its
    // history looked up.
    std::string line_after_connect() {
        click(connect_button());
        // On a timeout the label and the console are returned as the line, so the comparison fails
        // and its message shows how far the window got.
        if (!wait_until([this] { return shown("Inverter").find('\n') != std::string::npos; }))
            return "(no second line) " + shown("Inverter") + console->text();
        const std::string text = shown("Inverter");
        const auto newline = text.find('\n');
        return newline == std::string::npos ? "(one line) " + text : text.substr(newline + 1);
    }
};

struct Case {
    const char* name;
    bool visited;
    std::string store;  // empty: the test run's store
    std::string expected;
};

TEST_F(LastVisitTest, IdentificationLineSaysWhenAndByWhomOrThatThereIsNone) {
    // A history of this test's own: the build's is shared by every run.
    const QTemporaryDir dir;
    const std::string own_store = (dir.path() + "/history.sqlite").toStdString();
    // Kept so that the variable can be put back after every connect.
    const QByteArray shared_store = qgetenv(history::STORE_PATH_VARIABLE);
    const std::string today = history::utc_now().substr(0, 10);
    // The order matters: the first two cases share one store, and "none yet" holds only until the
    // second records its visit.
    const std::vector<Case> cases = {
        {"none yet", false, "", "No earlier visit in the history"},
        {"visited", true, "", "Last visit " + today + " by A. Example; firmware ARM V1.0, DSP V2.1"},
        {"store unreadable", false, "/dev/null/history.sqlite", "The history cannot be read: /dev/null/history.sqlite"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.visited) {
            // The visit lives only in this block, so it is finished before the window opens the
            // store.
            history::Visit visit(history::Recorder::open(own_store, {"A. Example", "Solar park Nord", "laptop", "1"}));
            visit.identified({"VX-5000TL", SERIAL, std::nullopt, {{"ARM", "V1.0"}, {"DSP", "V2.1"}}});
            ASSERT_TRUE(visit.not_recorded().empty()) << visit.not_recorded().front().english();
        }
        qputenv(history::STORE_PATH_VARIABLE, QByteArray::fromStdString(c.store.empty() ? own_store : c.store));
        const std::string line = line_after_connect();
        qputenv(history::STORE_PATH_VARIABLE, shared_store);
        // Tests for a beginning, so the line may go on after the expected text.
        EXPECT_EQ(line.rfind(c.expected, 0), 0u) << line;
        click(connect_button());
        // Waits for the old identity to go, or the next case could read this one's line.
        ASSERT_TRUE(wait_until([this] { return !identity_shown(); }));
    }
}

}  // namespace
}  // namespace window_test
