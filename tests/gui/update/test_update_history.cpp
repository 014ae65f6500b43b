// What the update window records in the history, in a store of the test's
// own (LINTARO_HISTORY): the identification before, the update and the
// identification after, under the inverter's serial number, committed before
// the window tells the run's end; and what it says when the store cannot be
// written.

#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

#include <fstream>

#include "firmware/update_advice.h"
#include "gui/common/window_texts.h"
#include "history/payload.h"
#include "history/queries.h"
#include "history/recorder.h"
#include "history/store.h"
#include "history/store_path.h"
#include "inverter_sim.h"
#include "support.h"

namespace fwwin {
namespace {

constexpr const char* SERIAL = "SN20240307001";

sim::SimConfig g4_device() {
    sim::SimConfig config;
    config.generation = 4;
    return config;
}

std::vector<std::string> kinds(const std::vector<history::Event>& events) {
    std::vector<std::string> out;
    for (const auto& e : events) out.push_back(e.kind);
    return out;
}

QJsonObject update_event(const std::vector<history::Event>& events) {
    for (const auto& e : events)
        if (e.kind == "update") return history::payload_object(e.payload);
    ADD_FAILURE() << "no update event among " << ::testing::PrintToString(kinds(events));
    return {};
}

std::string sha256_of(const std::string& path) {
    QFile file(QString::fromStdString(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString();
}

class UpdateHistory : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        shared_store = qgetenv(history::STORE_PATH_VARIABLE);
        small_image = write_file(dir, "small.vexa", make_image(1000));
        large_image = write_file(dir, "large.vexa", make_image(220 * 1000 + 17));
    }

    void TearDown() override {
        end_case();
        EXPECT_TRUE(stop_and_join_threads(30s));
        qputenv(history::STORE_PATH_VARIABLE, shared_store);
    }

    // A store and an inverter of the case's own.
    void new_case(const std::string& name) {
        store = (dir.path() + "/" + QString::fromStdString(name) + ".sqlite").toStdString();
        use_store(store);
        device = std::make_unique<sim::InverterSim>(g4_device());
        device->start();
        outcomes.clear();
        at_report.clear();
        dialogs.calls.clear();
    }
    void end_case() {
        if (window) window->close();
        EXPECT_TRUE(wait_until([this] { return window.isNull(); }, 5s));
        if (device) {
            EXPECT_TRUE(wait_until([this] { return port_free(device->port_path()); }, 60s));
        }
    }

    static void use_store(const std::string& path) {
        qputenv(history::STORE_PATH_VARIABLE, QByteArray::fromStdString(path));
    }

    // The store's events for the inverter, as they stand now.
    std::vector<history::Event> recorded() const {
        auto opened = history::Store::open(store);
        if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
            ADD_FAILURE() << why->english();
            return {};
        }
        return history::timeline(*std::get<0>(opened), SERIAL);
    }

    // The store is read at the moment the window tells the opener how the run ended.
    void open(std::optional<firmware::DeviceInfo> inverter) {
        window = new FirmwareUpdateWindow(
            nullptr, device->port_path(), 115200, 1, std::move(inverter),
            [this](const UpdateOutcome& o) {
                outcomes.push_back(o);
                if (readable_store) at_report = recorded();
            },
            clock);
    }

    void start_with(const std::string& path) {
        type_image_path(window, path);
        QTest::mouseClick(start_button(window), Qt::LeftButton);
    }

    QTemporaryDir dir;
    QByteArray shared_store;
    std::string store;
    std::unique_ptr<sim::InverterSim> device;
    RecordingDialogs dialogs;
    std::shared_ptr<firmware::Clock> clock = std::make_shared<firmware::ScaledClock>(10.0);
    QPointer<FirmwareUpdateWindow> window;
    std::string small_image;
    std::string large_image;
    std::vector<UpdateOutcome> outcomes;
    bool readable_store = true;
    std::vector<history::Event> at_report;
};

firmware::DeviceInfo known_inverter() {
    firmware::DeviceInfo known;
    known.model = "VX-5000TL";
    known.serial = SERIAL;
    known.versions = {{"ARM", "V1.04.07"}};
    return known;
}

// Opened from a connection the window knows the inverter, whose
// identification that connection recorded; opened without one it asks,
// as the command line does.
TEST_F(UpdateHistory, AnUpdateIsRecordedUnderTheSerialNumberBeforeTheWindowTellsItsEnd) {
    struct Case {
        std::string name;
        std::optional<firmware::DeviceInfo> inverter;
        std::vector<std::string> kinds;
        int first_function;  // of the first request on the line
    };
    // Known: the updater's read of the mode register comes first; not known: the identification.
    const std::vector<Case> cases = {
        {"inverter known", known_inverter(), {"update", "identification"}, 0x03},
        {"inverter not known", std::nullopt, {"identification", "update", "identification"}, 0x2B},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_case(c.name);
        open(c.inverter);
        start_with(small_image);
        ASSERT_TRUE(wait_until([this] { return !outcomes.empty(); })) << window->log_text().toStdString();
        EXPECT_EQ(outcomes[0].result, UpdateOutcome::Result::succeeded);

        EXPECT_EQ(kinds(at_report), c.kinds);
        const QJsonObject update = update_event(at_report);
        EXPECT_EQ(update["image"].toString(), "small.vexa");
        EXPECT_EQ(update["sha256"].toString().toStdString(), sha256_of(small_image));
        EXPECT_EQ(update["mode"].toString(), "standard");
        EXPECT_EQ(update["outcome"].toString(), "done");
        EXPECT_EQ(update["advice"].toString(), "");
        EXPECT_TRUE(update["versions_before"].isObject());
        EXPECT_TRUE(update["versions_after"].isObject());
        if (c.inverter) {
            EXPECT_EQ(update["versions_before"].toObject()["ARM"].toString(), "V1.04.07");
        }
        EXPECT_FALSE(has_line_starting(*window, "The history was not recorded"));
        const auto frames = device->frames();
        ASSERT_FALSE(frames.empty());
        ASSERT_GE(frames[0].bytes.size(), 2u);
        EXPECT_EQ(frames[0].bytes[1], c.first_function);
        end_case();
    }
}

// Recorded as it ended, with what to do next, before its box is shown.
TEST_F(UpdateHistory, AFailedUpdateIsRecordedAsFailed) {
    struct Case {
        std::string name;
        std::function<void()> before_start;
        std::function<void()> during_run;
        std::string outcome;
        firmware::UpdateFailure failure;
    };
    const auto nothing = [] {};
    const std::vector<Case> cases = {
        {"cancelled", nothing,
         [this] {
             ASSERT_TRUE(wait_until([this] { return window->progress() > 0.0 && window->progress() < 70.0; }));
             QTest::mouseClick(cancel_button(window), Qt::LeftButton);
         },
         "stopped", firmware::UpdateFailure::cancelled},
        {"not validated",
         [this] {
             sim::FirmwareFaults faults;
             faults.validate_code = 1;
             device->firmware().set_faults(faults);
         },
         nothing, "failed", firmware::UpdateFailure::not_validated},
    };
    std::vector<history::Event> at_box;
    dialogs.on_box = [&] { at_box = recorded(); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        new_case(c.name);
        at_box.clear();
        open(std::nullopt);
        c.before_start();
        start_with(large_image);
        c.during_run();
        ASSERT_TRUE(wait_until([this] {
            return !dialogs.calls.empty() && dialogs.calls.back().kind != DialogCall::Kind::question;
        })) << window->log_text().toStdString();

        EXPECT_EQ(kinds(at_box), (std::vector<std::string>{"identification", "update"}));
        const QJsonObject update = update_event(at_box);
        EXPECT_EQ(update["outcome"].toString().toStdString(), c.outcome);
        EXPECT_EQ(update["advice"].toString().toStdString(), firmware::update_advice(c.failure));
        end_case();
    }
}

// A folder that is a file: the store cannot be made. The update goes on to
// its end, and the log says once that the history was not recorded, and why.
TEST_F(UpdateHistory, AnUnwritableStoreIsToldAndTheUpdateStillCompletes) {
    new_case("unwritable");
    const std::string blocked = (dir.path() + "/file").toStdString();
    std::ofstream(blocked) << "a file, not a folder";
    const std::string unwritable = blocked + "/history.sqlite";
    use_store(unwritable);
    readable_store = false;
    const auto why = history::Recorder::open(unwritable, {})->record(SERIAL, "identification", "{}");
    ASSERT_TRUE(why.has_value());

    open(std::nullopt);
    start_with(small_image);
    ASSERT_TRUE(wait_until([this] { return !outcomes.empty(); })) << window->log_text().toStdString();
    EXPECT_EQ(outcomes[0].result, UpdateOutcome::Result::succeeded);
    EXPECT_TRUE(device->firmware().complete());
    const auto lines = log_lines(*window);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), sentence_text(*why).toStdString()), 1)
        << window->log_text().toStdString();
}

}  // namespace
}  // namespace fwwin
