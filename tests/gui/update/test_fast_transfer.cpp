// The "Fast transfer" check box: remembered between windows, and handed to
// the updater as its transfer mode.

#include <QCheckBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "firmware/transfer_pacing.h"
#include "gui/main_window/gui.h"
#include "inverter_sim.h"
#include "support.h"
#include "utils/app_settings.h"

namespace fwwin {
namespace {

class FastTransferBox : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        app_settings()->remove("update/fast_transfer");
    }

    void TearDown() override {
        if (window) window->close();
        wait_until([this] { return window.isNull(); }, 5s);
        EXPECT_TRUE(stop_and_join_threads(30s));
        app_settings()->remove("update/fast_transfer");
    }

    // A click on the box itself, at its left end.
    void click_box() {
        QCheckBox* box = fast_check(window);
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }

    FirmwareUpdateWindow* open(const std::string& port = "/dev/null") {
        window = new FirmwareUpdateWindow(nullptr, port, 115200, 1, std::nullopt, {}, clock);
        return window;
    }

    void close_window() {
        window->close();
        ASSERT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
    }

    QTemporaryDir dir;
    RecordingDialogs dialogs;
    std::shared_ptr<firmware::Clock> clock = std::make_shared<firmware::ScaledClock>(10.0);
    QPointer<FirmwareUpdateWindow> window;
};

TEST_F(FastTransferBox, OffAtFirstThenRemembered) {
    EXPECT_FALSE(fast_check(open())->isChecked());
    EXPECT_EQ(fast_check(window)->text(), "Fast transfer");
    // What it changes and when to leave it alone, where the user points.
    EXPECT_TRUE(fast_check(window)->toolTip().contains("as soon as the inverter confirms"));
    EXPECT_TRUE(fast_check(window)->toolTip().contains("Leave it off"));
    click_box();
    EXPECT_TRUE(fast_check(window)->isChecked());
    close_window();

    EXPECT_TRUE(fast_check(open())->isChecked());
    click_box();
    close_window();

    EXPECT_FALSE(fast_check(open())->isChecked());
}

// A device that acknowledges before storing drops a block sent right after
// the acknowledgement: only a fast run notices. With the clock ten times
// fast, standard pacing listens 5 ms, less than the device's 20 ms, so the
// gap fast pacing learns passes standard's own and the run falls back.
TEST_F(FastTransferBox, TheRunUsesTheChosenMode) {
    for (const bool fast : {true, false}) {
        SCOPED_TRACE(fast ? "fast" : "standard");
        sim::SimConfig config;
        config.generation = 4;
        config.block_time = 20ms;
        config.ack_before_store = true;
        sim::InverterSim sim(config);
        sim.start();

        open(sim.port_path());
        fast_check(window)->setChecked(fast);
        type_image_path(window, write_file(dir, "fw.vexa", make_image(1000)));
        QTest::mouseClick(start_button(window), Qt::LeftButton);
        // The run's end: after the question before the start, its outcome (after a
        // success once the inverter answered again, the question about G3).
        ASSERT_TRUE(wait_until([this] { return dialogs.calls.size() >= 2; }, 60s));
        dialogs.calls.clear();
        EXPECT_EQ(window->log_text().contains(QString::fromUtf8(firmware::TransferPacing::FALLBACK_LINE)), fast);
        close_window();
        ASSERT_TRUE(wait_until([&] { return port_free(sim.port_path()); }, 60s));
    }
}

}  // namespace
}  // namespace fwwin
