/*
 * Takes one inverter through its part of a plan: identify, update the firmware, apply the
 * settings, set the clock, and read back what was changed. Each step returns false to end the run,
 * after fail() or check_point() has put the outcome and the reason in the shared record. The link
 * is also shared: the update closes it and opens a new one, so later steps must go through link_
 * again. Status and event texts reach the caller through the reporter while the run goes on, and
 * the finished record is handed back at the end.
 */
#include "commission/inverter_run.h"

#include <chrono>
#include <optional>

#include <fmt/format.h>

#include "commission/apply_settings.h"
#include "commission/clock_difference.h"
#include "commission/local_time.h"
#include "firmware/version_match.h"
#include "modbus/client.h"
#include "procedure/clock.h"
#include "procedure/connect.h"
#include "procedure/identify.h"
#include "procedure/settings_steps.h"
#include "procedure/update.h"
#include "settings/identification.h"

namespace commission {

namespace {

using Link = std::unique_ptr<modbus::InspectorModbusSerialClient>;

// A diagnosis as the window shows it: its sentence, or its text when it has none.
i18n::Sentence said_of(const modbus::Diagnosis& diagnosis) {
    return diagnosis.sentence.empty() ? i18n::Sentence(diagnosis.text) : diagnosis.sentence;
}

// A step's few words, written for the files and kept for the window.
void tell(StepResult& step, const i18n::Sentence& words) {
    step.text = words.english();
    step.said = words;
}

// One object serves one run: run() moves the record out, so it must not be called twice. The
// inputs are held by reference and have to outlive the object.
class InverterRun {
public:
    InverterRun(const InverterTask& task, const RunInputs& inputs, const LinkOpener& open,
                const std::shared_ptr<firmware::StopFlag>& stop, const Reporter& reporter)
        : task_(task), inputs_(inputs), open_(open), stop_(stop), reporter_(reporter), visit_(inputs.history) {
        // The asked flags are settled here, so even a run that fails at the port shows which steps
        // were wanted.
        record_.line = task.line;
        record_.port = task.port;
        record_.baud = task.baud;
        record_.slave = task.slave;
        record_.settings.asked = inputs.settings.has_value();
        record_.clock.asked = inputs.plan.set_clock;
        record_.update.asked = inputs.image.has_value();
    }

    InverterRecord run() {
        const auto start = std::chrono::steady_clock::now();
        record_.started_at = timestamp_now();
        // steps() is evaluated first, so on false the outcome read here is the one that fail() or
        // check_point() has just set.
        record_.outcome = steps() ? Outcome::done : record_.outcome;
        record_.ended_at = timestamp_now();
        record_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (record_.identification_before)
            visit_.commissioned({inputs_.plan.header.site, static_cast<int>(task_.line + 1), task_.slave,
                                 inputs_.run_folder, outcome_text(record_.outcome)});
        // Collected after the commissioning entry, so that a problem in keeping that entry can be
        // listed too.
        for (const i18n::Sentence& why : visit_.not_recorded()) record_.history_not_recorded.push_back(why.english());
        return std::move(record_);
    }

private:
    // False when the inverter failed or the run was stopped; record_ says which.
    // The update goes first, so that settings and clock are written to the
    // firmware that stays. The settings answer in G3 only and the updater
    // needs G4: an inverter found in G4 with an update due is updated before
    // its settings are read, which spares it two switches and their waits.
    bool steps() {
        // A stop asked for while the port was being opened is seen here, before the first register
        // is read.
        if (!open_link() || !look(run_status(TRANSLATABLE("PlantRun", "reading")))) return false;
        const std::optional<int> found = read_generation();
        if (!found) return false;
        // Identification comes before the choice of order below, because update_due() compares
        // these versions with the image's. Both fields start equal; only an update replaces the
        // second.
        record_.identification_before = procedure::identify(*link_, task_.slave, &visit_);
        record_.identification_after = record_.identification_before;
        // With found == 4 and differing versions the settings read is put off until after the
        // update. With equal versions or no image, a G4 inverter is switched to G3 at once and
        // read.
        const bool update_first = *found == 4 && update_due();
        if (!update_first && (!ensure_g3(*found) || !read_settings(record_.settings_before))) return false;
        if (record_.update.asked && (!check_point() || !update())) return false;

        settings::Readings now = record_.settings_before;
        // After an update the earlier readings no longer count and the inverter may be in G4, so
        // generation and settings are read again. An update skipped for equal versions leaves the
        // first readings in use.
        if (update_first || record_.update.done) {
            const std::optional<int> after_update = read_generation();
            if (!after_update || !ensure_g3(*after_update) || !read_settings(now)) return false;
            if (update_first) record_.settings_before_read = SETTINGS_READ_AFTER_UPDATE;
        }
        // Here the rows read after the update are the first ones there are, so they also stand as
        // the state before the settings step.
        if (update_first) record_.settings_before = now;
        // Set by apply() and clock() only when they wrote something; it decides whether the
        // settings are read once more at the end.
        bool changed = false;
        if (record_.settings.asked && (!check_point() || !apply(now, changed))) return false;
        if (record_.clock.asked && (!check_point() || !clock(changed))) return false;
        record_.settings_after = now;
        // With nothing written the last readings already are the final state, and the extra read
        // is spared.
        return !changed || read_settings(record_.settings_after);
    }

    // False without an image, so the image may be used freely wherever this returned true.
    bool update_due() const {
        return inputs_.image &&
               !firmware::check_versions(record_.identification_before, inputs_.image->manifest).up_to_date();
    }

    // The record says which of the image's components could not be compared,
    // and after an update which still differ from the image.
    void note_versions(const std::optional<firmware::DeviceInfo>& info) {
        // The image is dereferenced without a test: only update() calls this, and it runs only
        // when an image was given.
        const firmware::VersionCheck check = firmware::check_versions(info, inputs_.image->manifest);
        record_.versions_not_compared = firmware::not_compared_sentence(check).english();
        // update.done tells the two callers apart: on the skip path it is still false, and only
        // the components not compared are noted.
        if (!record_.update.done || check.differ.empty()) return;
        record_.warned = firmware::mismatch_sentence(check);
        record_.warning = record_.warned.english();
        // Replaces the "updated" that update() put there just before; the step still counts as
        // done.
        tell(record_.update, run_status(TRANSLATABLE("PlantRun", "updated, versions differ")));
        event("warning: " + record_.warning);
    }

    // Asked between steps, so a stop lets the current write finish instead of cutting it in the
    // middle. It leaves the steps already done in the record.
    bool check_point() {
        if (!stop_->load()) return true;
        record_.outcome = Outcome::stopped;
        set_failure(run_status(
            TRANSLATABLE("PlantRun", "Stopped as asked, before the next step. Run the plan again to finish.")));
        return false;
    }

    bool look(const i18n::Sentence& doing) {
        status(doing);
        return check_point();
    }

    void status(const i18n::Sentence& doing) {
        if (reporter_.status) reporter_.status(doing);
    }

    void event(const std::string& text) {
        if (reporter_.event) reporter_.event(fmt::format("{} slave {}: {}", task_.port, task_.slave, text));
    }

    // Returns false in every case, so that a step can end with "return fail(...)". The step is
    // left null where the failure belongs to no single one, such as a port that does not open.
    bool fail(const std::string& summary, const i18n::Sentence& sentence, StepResult* step = nullptr) {
        if (step) tell(*step, run_status(TRANSLATABLE("PlantRun", "failed")));
        record_.outcome = Outcome::failed;
        // Has to come before the event, which takes its text from record_.failure.
        set_failure(sentence);
        event(summary + ". " + record_.failure);
        return false;
    }

    void set_failure(const i18n::Sentence& sentence) {
        record_.failure = sentence.english();
        record_.why = sentence;
    }

    bool open_link() {
        // The opener gives either a link or the sentence that says why not. The old link_ is
        // replaced only after the new one is open, so a caller that reopens the same port closes
        // it first.
        auto opened = open_(task_.port, task_.baud, task_.slave);
        if (auto* message = std::get_if<i18n::Sentence>(&opened)) return fail("port not opened", *message);
        link_ = std::move(std::get<Link>(opened));
        return true;
    }

    bool read_settings(settings::Readings& into) {
        // On failure `into` keeps what it held, since it is assigned only after a successful read.
        procedure::Result<procedure::SettingsRead> read = procedure::read_settings(*link_, task_.slave, {}, &visit_);
        if (!read) return fail("no answer", said_of(read.failure().diagnosis));
        into = std::move(read->readings);
        return true;
    }

    // The protocol generation the inverter is in: 3 or 4; nothing when it did not answer.
    std::optional<int> read_generation() {
        status(run_status(TRANSLATABLE("PlantRun", "reading the protocol generation")));
        const procedure::Result<int> generation = procedure::read_generation(*link_, task_.slave);
        if (!generation) {
            // fail() fills the record; its false cannot be returned here, so the empty optional
            // carries the failure and steps() turns it back into false.
            fail("no answer", said_of(generation.failure().diagnosis));
            return std::nullopt;
        }
        return generation.value();
    }

    // The settings registers answer in G3 only, and the updater leaves the inverter in G4.
    bool ensure_g3(int generation) {
        if (generation == 3) {
            // Kept only if nothing is there yet: a second look after the update must not overwrite
            // an earlier note of a switch.
            if (record_.generation.empty()) record_.generation = "G3";
            return true;
        }
        status(run_status(TRANSLATABLE("PlantRun", "switching to G3")));
        const procedure::Result<procedure::Done> switched = procedure::switch_generation(*link_, task_.slave, 3, &visit_);
        if (!switched) return fail("not switched to G3", said_of(switched.failure().diagnosis));
        // Overwrites an earlier "G3": an inverter found in G3 that the update left in G4 ends up
        // with the note of the switch.
        record_.generation = TRANSLATABLE("PlantRun", "switched from G4 to G3");
        event("inverter was in G4, switched to G3");
        return check_point();
    }

    bool apply(const settings::Readings& now, bool& changed) {
        status(run_status(TRANSLATABLE("PlantRun", "comparing settings")));
        // The comparison uses the readings passed in, which after an update are the new
        // firmware's, so values the update reset are written again.
        const auto rows = rows_to_write(*inputs_.settings, inputs_.plan.all_rows, now);
        if (rows.empty()) {
            tell(record_.settings, run_status(TRANSLATABLE("PlantRun", "equal, skipped")));
            // `changed` stays as it was: skipping writes nothing and calls for no closing read.
            event("settings already equal, skipped");
            return true;
        }
        status(run_status(TRANSLATABLE("PlantRun", "writing %1 settings"), {std::to_string(rows.size())}));
        // No clock reading is needed, because rows_to_write has left the date and time rows out.
        const procedure::Result<edits::Plan> plan = procedure::plan_writes(rows, task_.baud, task_.slave, std::nullopt);
        if (!plan) return fail("settings not written", said_of(plan.failure().diagnosis), &record_.settings);
        const procedure::PlanWritten written = procedure::write_plan(*link_, task_.slave, plan.value(), {}, &visit_);
        // One failed write fails the whole step, and the written rows are then not listed, though
        // some of them may have reached the inverter.
        if (const procedure::Failure* failure = written.first_failure())
            return fail("settings not written", said_of(failure->diagnosis), &record_.settings);
        record_.written = written_rows(rows);
        record_.settings.done = changed = true;
        tell(record_.settings, rows.size() == 1 ? run_status(TRANSLATABLE("PlantRun", "1 row"))
                                                : run_status(TRANSLATABLE("PlantRun", "%1 rows"),
                                                             {std::to_string(rows.size())}));
        event(fmt::format("settings applied ({})", record_.settings.text));
        return true;
    }

    bool clock(bool& changed) {
        status(run_status(TRANSLATABLE("PlantRun", "setting the clock")));
        const procedure::Result<procedure::ClockSet> set = procedure::set_clock(*link_, task_.slave, computer_time(), &visit_);
        if (!set) return fail("clock not set", said_of(set.failure().diagnosis), &record_.clock);
        record_.clock_difference_s = set->difference_s;
        record_.clock.done = changed = true;
        // Tests whether a difference is known, not whether it is zero: a known 0 gives "set, was
        // right", an unknown one just "set".
        tell(record_.clock, set->difference_s ? run_status(TRANSLATABLE("PlantRun", "set, was %1"),
                                                           {difference_sentence(*set->difference_s)})
                                              : run_status(TRANSLATABLE("PlantRun", "set")));
        event("clock " + record_.clock.text);
        return true;
    }

    bool update() {
        const ImageInfo& image = *inputs_.image;
        // Asked again here because steps() gets this far for each run with an image, also when the
        // versions turn out equal.
        if (!update_due()) {
            tell(record_.update, run_status(TRANSLATABLE("PlantRun", "versions equal, skipped")));
            event("firmware versions equal the image's, update skipped");
            note_versions(record_.identification_before);
            return true;
        }
        // The updater opens the port for itself.
        link_->close();
        // Taken before the updater starts, so the time left is worked out from the whole run, its
        // opening phase included.
        const auto start = std::chrono::steady_clock::now();
        procedure::UpdateListener listener;
        listener.message = [&](const firmware::UpdaterMessage& message) {
            // Only progress changes the status line; the updater's other messages are found in the
            // log kept below.
            if (message.kind == firmware::UpdaterMessage::Kind::progress)
                status(update_status(message.value, std::chrono::steady_clock::now() - start));
        };
        const procedure::Result<procedure::UpdateRun> outcome = procedure::run_update(
            {{task_.port, task_.baud, task_.slave}, image.path, inputs_.plan.fast}, stop_, listener, &visit_);
        // The log is kept on success and on failure alike, before the branches below can return.
        record_.update_log = outcome ? outcome->log : outcome.failure().log;
        if (!outcome) {
            // A stop during the update is no failure of the inverter: check_point() sees the
            // raised flag and records the run as stopped.
            if (outcome.failure().cause == procedure::Cause::stopped) {
                tell(record_.update, run_status(TRANSLATABLE("PlantRun", "stopped")));
                return check_point();
            }
            return fail("update failed",
                        run_status(TRANSLATABLE("PlantRun", "The firmware update failed; its log is in the record. "
                                                            "Check the line and run the plan again.")),
                        &record_.update);
        }
        // Set before the port is reopened, so the record shows the update as done even if
        // reopening then fails. note_versions() depends on it as well.
        record_.update.done = true;
        tell(record_.update, run_status(TRANSLATABLE("PlantRun", "updated")));
        event("firmware updated");
        if (!reopen_and_identify()) return false;
        note_versions(record_.identification_after);
        return true;
    }

    static i18n::Sentence update_status(double percent, std::chrono::steady_clock::duration elapsed) {
        const double seconds = std::chrono::duration<double>(elapsed).count();
        const std::string done = fmt::format("{:.0f}", percent);
        // Below one percent the estimate would swing wildly, and at zero it would divide by zero.
        if (percent < 1.0) return run_status(TRANSLATABLE("PlantRun", "updating %1%"), {done});
        // Assumes the rest goes at the average pace so far: 25 percent after 30 s gives 30 * 75 /
        // 25 = 90 s, shown as 1:30.
        const auto left = static_cast<long>(seconds * (100.0 - percent) / percent);
        return run_status(TRANSLATABLE("PlantRun", "updating %1%, %2 left"),
                          {done, fmt::format("{}:{:02d}", left / 60, left % 60)});
    }

    // The inverter restarts after an update; ask until it answers again.
    bool reopen_and_identify() {
        status(run_status(TRANSLATABLE("PlantRun", "identifying after the update")));
        if (!open_link()) return false;
        // The result is not tested: an inverter that stays silent leaves this empty and the run
        // goes on to note_versions(). Only a port that does not open fails here.
        record_.identification_after =
            procedure::identify_after_update(*link_, task_.slave, *stop_, std::chrono::seconds(30), &visit_);
        return true;
    }

    const InverterTask& task_;
    const RunInputs& inputs_;
    const LinkOpener& open_;
    const std::shared_ptr<firmware::StopFlag>& stop_;
    const Reporter& reporter_;
    // Null until open_link() has succeeded; steps() ends at once when it does not.
    Link link_;
    InverterRecord record_;
    // Passed to each procedure call that reads or writes, so the whole run is kept as one visit.
    history::Visit visit_;
};

}  // namespace

InverterRecord commission_inverter(const InverterTask& task, const RunInputs& inputs, const LinkOpener& open,
                                   const std::shared_ptr<firmware::StopFlag>& stop, const Reporter& reporter) {
    // The object lives only for this expression, which is why it can hold references to the
    // arguments.
    return InverterRun(task, inputs, open, stop, reporter).run();
}

}  // namespace commission
