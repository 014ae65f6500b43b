// A plan's whole run as both front ends start it, on simulated lines through
// the real serial layer: the order the observer hears, the files, the
// history, and the plans refused before anything is sent.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include <unistd.h>

#include "commission/plan_file.h"
#include "commission/record_files.h"
#include "commission/run_plan.h"
#include "history/queries.h"
#include "history/store_path.h"
#include "inverter_sim.h"
#include "plant_line.h"
#include "modbus/client.h"

namespace {

namespace fs = std::filesystem;

using sim_test::plant_line;

// Opens a line through the real serial client. A port that does not connect gives a sentence
// instead of a client, and the client made for it is destroyed on return. The third argument is
// not used.
commission::LinkOpener serial_links() {
    return [](const std::string& port, unsigned baud, int)
               -> std::variant<std::unique_ptr<modbus::InspectorModbusSerialClient>, i18n::Sentence> {
        auto client = std::make_unique<modbus::InspectorModbusSerialClient>(port, baud);
        if (client->connect()) return client;
        return i18n::Sentence("cannot open " + port);
    };
}

// What the observer heard, in order; the lines' threads add to it too.
struct Heard {
    // Guards calls while the lines run. The tests read calls without it, but only after run_plan
    // has returned.
    std::mutex mutex;
    std::vector<std::string> calls;

    void add(const std::string& call) {
        std::lock_guard lock(mutex);
        calls.push_back(call);
    }
};

class RunPlan : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("lintaro_run_plan_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Always writes plan.json, so a second call in the same test replaces the first plan.
    std::string write(const commission::Plan& plan) {
        const fs::path path = dir / "plan.json";
        std::ofstream(path) << commission::write_plan(plan, dir.string());
        return path.string();
    }

    // A plan of one line at 115200 baud that also sets the clock, which is why a clock event is
    // expected in the history.
    commission::Plan plan_of(const std::string& port, const std::vector<int>& slaves) const {
        commission::Plan plan;
        plan.lines.push_back({port, 115200, slaves, {}});
        plan.set_clock = true;
        plan.report_folder = (dir / "records").string();
        // A site of this run's own, so its events are told from other tests'.
        plan.header = {"Run plan " + std::to_string(::getpid()) + " " + std::to_string(std::time(nullptr)),
                       "A. Example", ""};
        return plan;
    }

    // The stop flag is made new for each run and never set, so a run ends by itself. Without an
    // observer argument no callback is set.
    commission::PlanRun run(const std::string& plan_path, commission::PlanObserver observer = {}) {
        return commission::run_plan(plan_path, serial_links(), std::make_shared<firmware::StopFlag>(false), observer);
    }

    fs::path dir;
};

TEST_F(RunPlan, RecordsAsInvertersFinishThenPagesOnceTheLinesHaveEnded) {
    // The simulated line has to outlive the run, as the plan refers to it only by its port path.
    auto line = plant_line({1, 2});
    const commission::Plan plan = plan_of(line->port_path(), {1, 2});
    Heard heard;
    // Filled by started and read by finished and lines_ended, so those two checks only work
    // because started comes first.
    std::string folder;
    commission::PlanObserver observer;
    observer.started = [&](const commission::RunInputs& inputs, const commission::RunFolder& run) {
        folder = run.path;
        heard.add(fs::is_directory(run.path) && inputs.history ? "started" : "started without folder or history");
    };
    observer.finished = [&](const commission::InverterRecord& record) {
        // Looks for the JSON record at the very moment the observer is told, so a record written
        // afterwards changes the text that is noted.
        const bool written = fs::exists(fs::path(folder) / (commission::record_name(record) + ".json"));
        heard.add("finished " + std::to_string(record.slave) + (written ? "" : " before its record"));
    };
    observer.lines_ended = [&] {
        // summary.csv must not exist yet at this point; the pages and the summary follow once all
        // lines have ended.
        heard.add(fs::exists(fs::path(folder) / "summary.csv") ? "lines ended after the pages" : "lines ended");
    };
    observer.not_written = [&](const std::string& why) { heard.add("not written: " + why); };

    const commission::PlanRun ran = run(write(plan), observer);

    ASSERT_FALSE(ran.refused()) << ran.refusal;
    // Order and file checks in one comparison: each callback notes a different text when its
    // condition fails, and an unexpected not_written call adds an entry of its own.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"started", "finished 1", "finished 2", "lines ended"}));
    EXPECT_EQ(ran.folder.path, folder);
    ASSERT_EQ(ran.records.size(), 2u);
    for (const auto& record : ran.records) {
        EXPECT_EQ(record.outcome, commission::Outcome::done) << record.failure;
        // Unlike the JSON record, the PDF is looked for only after the run.
        EXPECT_TRUE(fs::exists(fs::path(folder) / (commission::record_name(record) + ".pdf")));
    }
    EXPECT_TRUE(fs::exists(fs::path(folder) / "summary.csv"));
    EXPECT_TRUE(fs::exists(commission::summary_pdf_path(folder)));
    EXPECT_TRUE(ran.not_written.empty());
    EXPECT_TRUE(ran.not_recorded.empty());
    EXPECT_EQ(ran.summary.english(), "2 of 2 inverters commissioned. Records in " + folder + ".");
}

TEST_F(RunPlan, EveryInverterIsRecordedInTheHistoryUnderThePlansSite) {
    auto line = plant_line({1});
    const commission::Plan plan = plan_of(line->port_path(), {1});
    const commission::PlanRun ran = run(write(plan));
    ASSERT_FALSE(ran.refused()) << ran.refusal;

    // The run records into the store at the default path, which outlasts this test, so the events
    // are filtered by the site that plan_of made unique.
    auto opened = history::Store::open(history::default_store_path());
    ASSERT_TRUE(std::holds_alternative<std::unique_ptr<history::Store>>(opened));
    std::vector<std::string> kinds;
    for (const auto& e : history::events(*std::get<0>(opened), {"", plan.header.site, ""})) {
        EXPECT_EQ(e.technician, "A. Example");
        kinds.push_back(e.kind);
    }
    // The order of the work on one inverter: it is identified, read, has its clock set, is read
    // again, and the commissioning closes the list.
    EXPECT_EQ(kinds, (std::vector<std::string>{"identification", "read", "clock", "read", "commissioning"}));
}

// The run's folder turned into a file once the lines start: nothing of the run can be written there.
TEST_F(RunPlan, FilesThatCannotBeWrittenAreToldAndCounted) {
    auto line = plant_line({1});
    const commission::Plan plan = plan_of(line->port_path(), {1});
    Heard heard;
    commission::PlanObserver observer;
    observer.started = [](const commission::RunInputs&, const commission::RunFolder& run) {
        // remove deletes a directory only when it is empty, so this relies on started being called
        // before the run writes its first file. A plain file then takes the name, and no path
        // below it can be created.
        fs::remove(run.path);
        std::ofstream(run.path) << "in the way";
    };
    observer.finished = [&](const commission::InverterRecord&) { heard.add("finished"); };
    observer.lines_ended = [&] { heard.add("lines ended"); };
    observer.not_written = [&](const std::string& why) {
        // Expected messages are shortened to a fixed text; any other is kept whole, so the
        // comparison below shows it.
        heard.add(why.find("could not be written") != std::string::npos ? "not written" : "not written: " + why);
    };

    const commission::PlanRun ran = run(write(plan), observer);

    ASSERT_FALSE(ran.refused()) << ran.refusal;
    // The record fails while the line still runs, before finished is called. The three after lines
    // ended are the service report and the two summaries, and each failure is told separately.
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"not written", "finished", "lines ended", "not written",
                                                     "not written", "not written"}));
    EXPECT_EQ(ran.not_written.size(), 4u);  // the record, its service report, summary.csv, summary.pdf
    // rfind with position 0 finds the text only at the very start. The inverter still counts as
    // commissioned, since files that cannot be written do not undo the work on it.
    EXPECT_EQ(ran.summary.english().rfind("1 of 1 inverters commissioned, but 4 of the run's files could not be "
                                          "written",
                                          0),
              0u)
        << ran.summary.english();
}

TEST_F(RunPlan, PlansThatCannotRunAreRefusedBeforeAnyLineStarts) {
    std::ofstream(dir / "a file") << "not a folder";
    commission::Plan blocked = plan_of("/dev/null", {1});
    // A path below a plain file, so the report folder can never be created.
    blocked.report_folder = (dir / "a file" / "records").string();
    // One plan that does not exist and one that loads but has nowhere to put its records.
    // write(blocked) runs while this array is built, so plan.json is there before the loop.
    const struct {
        std::string plan_path;
        std::string refusal_part;
    } cases[] = {
        {(dir / "missing.json").string(), "missing.json"},
        {write(blocked), "The report folder"},
    };
    for (const auto& c : cases) {
        bool started = false;
        commission::PlanObserver observer;
        observer.started = [&](const commission::RunInputs&, const commission::RunFolder&) { started = true; };
        const commission::PlanRun ran = run(c.plan_path, observer);
        EXPECT_TRUE(ran.refused()) << c.plan_path;
        EXPECT_NE(ran.refusal.find(c.refusal_part), std::string::npos) << ran.refusal;
        EXPECT_FALSE(started) << c.plan_path;
        // A refused run leaves nothing behind in the result: no records and no folder path, only
        // the refusal text.
        EXPECT_TRUE(ran.records.empty());
        EXPECT_TRUE(ran.folder.path.empty());
    }
}

}  // namespace
