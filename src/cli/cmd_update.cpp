#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/interrupt.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "cli/progress_bar.h"
#include "modbus/generation.h"
#include "firmware/image_file.h"
#include "firmware/live_runs.h"
#include "firmware/updater.h"
#include "settings/identification.h"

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
bool slave_answers(const Options& options, int slave) {
    auto client = open_link(options);
    if (!client) return false;
    bool answered = false;
    try {
        client->read_holding_registers(generation_reg, 1, static_cast<std::uint8_t>(slave));
        answered = true;
    } catch (const std::exception&) {
        answered = settings::read_identification(*client, slave).has_value();
    }
    client->close();
    if (!answered) {
        print_error(modbus::diagnose_no_confirmation(link_settings(options, slave)).text + " Nothing of the image was sent.");
    }
    return answered;
}

// One run of the updater on its own thread; its log lines are printed as they come.
bool update_slave(const Options& options, int slave, const std::string& image, std::size_t image_bytes) {
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = std::make_shared<firmware::StopFlag>(false);
    InterruptGuard guard(stop);
    ProgressBar bar(image_bytes, !options.json && stderr_is_terminal());

    auto updater = std::make_unique<firmware::FirmwareUpdater>(
        options.port, static_cast<int>(options.baud), slave, image, queue, stop, nullptr,
        options.fast ? firmware::TransferMode::fast : firmware::TransferMode::standard);
    auto run = firmware::UpdaterThread::start(std::move(updater));

    bool ok = false;
    for (bool done = false; !done;) {
        // run() always ends with exactly one done message.
        const auto message = queue->get_for(std::chrono::milliseconds(500));
        if (!message) {
            bar.redraw();
            continue;
        }
        switch (message->kind) {
            case firmware::UpdaterMessage::Kind::log:
                bar.clear();
                print_result(message->text);
                bar.redraw();
                break;
            case firmware::UpdaterMessage::Kind::progress:
                bar.update(message->value);
                break;
            case firmware::UpdaterMessage::Kind::done:
                ok = message->ok;
                done = true;
                break;
        }
    }
    bar.clear();
    run.join();
    return ok;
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
        if (!slave_answers(options, slave)) return SlaveOutcome{EXIT_DEVICE_FAILURE, "no answer"};
        if (update_slave(options, slave, image, image_bytes)) return SlaveOutcome{EXIT_OK, "updated"};
        print_error(interrupted()
                        ? fmt::format("The update of slave {} was stopped. Run it again to finish.", slave)
                        : fmt::format("The update of slave {} failed. Read the log above for the phase "
                                      "that failed, then check the line and run it again.",
                                      slave));
        return SlaveOutcome{EXIT_DEVICE_FAILURE, interrupted() ? "stopped" : "update failed"};
    });
}

}  // namespace cli
