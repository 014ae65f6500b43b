#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "cli/commands.h"
#include "firmware/update_advice.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/history_visit.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "cli/progress_bar.h"
#include "firmware/image_file.h"
#include "firmware/version_match.h"
#include "procedure/identify.h"
#include "procedure/update.h"

namespace cli {

namespace {

// Size of a readable, non-empty .vexa image; throws UsageError otherwise, so
// nothing goes to the device for a file the run would refuse.
std::size_t checked_image(const std::string& path) {
    const firmware::ImageCheck check = firmware::check_image(path);
    if (check.problem != firmware::ImageProblem::none) throw UsageError(firmware::image_problem_text(check.problem, path));
    return check.size;
}

// The updater goes on through every phase when nobody answers, so without a
// device it would send the whole image and then wait minutes for progress.
// Any answer to the generation read (an exception too) or to the
// identification request shows someone is there. The link is closed again
// before the updater opens the port for itself.
// The identification is asked for in any case: the update is kept in the
// history under the serial number, with the versions it replaces.
bool slave_answers(const Options& options, int slave, history::Visit& visit) {
    auto client = open_link(options);
    if (!client) return false;
    const bool generation = procedure::read_generation(*client, slave).ok();
    const bool answered = procedure::identify(*client, slave, &visit).has_value() || generation;
    client->close();
    if (!answered) {
        print_error(modbus::diagnose_no_confirmation(link_settings(options, slave)).text + " Nothing of the image was sent.");
    }
    return answered;
}

// After a run that succeeded: the inverter restarts; its versions are then
// compared with the image's, and a difference is told as a warning.
SlaveOutcome check_after_update(const Options& options, int slave, const std::string& image,
                                const firmware::StopFlag& stop, history::Visit& visit) {
    print_result(fmt::format("Waiting for slave {} to answer after the update...", slave));
    auto client = open_link(options);
    const auto after = client ? procedure::identify_after_update(*client, slave, stop, std::chrono::seconds(30), &visit)
                              : std::nullopt;
    if (client) client->close();
    if (!after) {
        print_error(fmt::format("Slave {} did not answer after the update, so its versions were not checked. "
                                "Check its power and the line, then run identify.",
                                slave));
        return {EXIT_DEVICE_FAILURE, "updated, not checked"};
    }
    print_result(firmware::describe(*after));
    const firmware::VersionCheck check = firmware::check_versions(after, firmware::image_versions(image));
    if (const i18n::Sentence note = firmware::not_compared_sentence(check); !note.empty()) print_result(note.english());
    if (const i18n::Sentence mismatch = firmware::mismatch_sentence(check); !mismatch.empty()) {
        print_error("Warning: " + mismatch.english());
        return {EXIT_DEVICE_FAILURE, "updated, versions differ"};
    }
    return {EXIT_OK, "updated"};
}

// One run of the updater on its own thread; its log lines are printed as they come.
SlaveOutcome update_slave(const Options& options, int slave, const std::string& image, std::size_t image_bytes,
                          history::Visit& visit) {
    auto stop = std::make_shared<firmware::StopFlag>(false);
    InterruptGuard guard(stop);
    ProgressBar bar(image_bytes, !options.json && stderr_is_terminal());
    procedure::UpdateListener listener;
    listener.message = [&](const firmware::UpdaterMessage& message) {
        if (message.kind == firmware::UpdaterMessage::Kind::progress) {
            bar.update(message.value);
            return;
        }
        bar.clear();
        print_result(message.text);
        bar.redraw();
    };
    listener.idle = [&] { bar.redraw(); };
    auto run =
        procedure::run_update({{options.port, options.baud, slave}, image, options.fast}, stop, listener, &visit);
    bar.clear();
    if (run) return check_after_update(options, slave, image, *stop, visit);
    const bool stopped = run.failure().cause == procedure::Cause::stopped;
    // A lost gateway connection is the network's to check, not the line's.
    const std::string next = run.failure().kind == modbus::FailureKind::gateway_dropped
                                 ? firmware::update_advice(firmware::UpdateFailure::network_lost)
                                 : "Read the log above for the phase that failed, then check the line and run it again.";
    print_failure(run.failure(), stopped ? "" : next);
    return SlaveOutcome{EXIT_DEVICE_FAILURE, procedure::summary_of(run.failure())};
}

}  // namespace

int run_update(const Options& options) {
    require_port(options);
    if (options.arguments.size() != 1)
        throw UsageError("update needs one image, e.g. lintaro-cli update --port /dev/ttyUSB0 fw.vexa.");
    const std::string& image = options.arguments.front();
    const std::size_t image_bytes = checked_image(image);

    return for_each_slave(options, [&](int slave) {
        if (interrupted()) return SlaveOutcome{EXIT_DEVICE_FAILURE, "not started (stopped)"};
        if (options.slaves.size() > 1) print_result(fmt::format("Updating slave {}", slave));
        history::Visit visit(history_recorder());
        if (!slave_answers(options, slave, visit)) return SlaveOutcome{EXIT_DEVICE_FAILURE, "no answer"};
        const SlaveOutcome outcome = update_slave(options, slave, image, image_bytes, visit);
        tell_not_recorded(visit);
        return outcome;
    });
}

}  // namespace cli
