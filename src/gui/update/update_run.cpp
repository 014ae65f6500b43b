#include "gui/update/update_run.h"

#include <fmt/format.h>

#include <exception>

#include "procedure/connect.h"
#include "procedure/identify.h"
#include "procedure/update.h"

namespace {

// As the command line does: the inverter's serial number and versions
// before anything of the image goes out. The link is closed again before
// the updater opens the port for itself.
void identify_first(const UpdateRunSetup& setup, history::Visit& visit) {
    const procedure::Target target{setup.port, static_cast<unsigned>(setup.baudrate), setup.unit_id};
    auto opened = procedure::open_link(target, [](const std::string& port, unsigned baud) {
        return std::make_unique<procedure::Client>(port, baud);
    });
    if (!opened) return visit.not_identified();
    procedure::identify(*opened.value(), setup.unit_id, &visit);
    opened.value()->close();
}

void run(const UpdateRunSetup& setup, firmware::MessageQueue& queue, const std::shared_ptr<firmware::StopFlag>& stop,
         history::Visit& visit) {
    if (setup.inverter)
        visit.continues(*setup.inverter);
    else
        identify_first(setup, visit);
    procedure::UpdateListener listener;
    listener.message = [&queue](const firmware::UpdaterMessage& message) { queue.put(message); };
    listener.done = [&queue, &visit](const firmware::UpdaterMessage& done) {
        for (const i18n::Sentence& why : visit.not_recorded())
            queue.put(firmware::UpdaterMessage::log(why, firmware::UpdaterMessage::Level::warning));
        queue.put(done);
    };
    procedure::run_update({{setup.port, static_cast<unsigned>(setup.baudrate), setup.unit_id},
                           setup.image,
                           setup.fast,
                           setup.clock},
                          stop, listener, &visit);
}

}  // namespace

threads::TrackedThread start_update_run(UpdateRunSetup setup, std::shared_ptr<firmware::MessageQueue> queue,
                                        std::shared_ptr<firmware::StopFlag> stop,
                                        std::shared_ptr<history::Visit> visit) {
    auto body = [setup = std::move(setup), queue, stop, visit] {
        try {
            run(setup, *queue, stop, *visit);
        } catch (const std::exception& e) {
            // The updater could not start: told as a failed run, as the window reports one.
            queue->put(firmware::UpdaterMessage::log(fmt::format("[ERROR] {}", e.what())));
            queue->put(firmware::UpdaterMessage::done(false));
        }
    };
    // The updater's own thread is tracked too, and aborted at once at a quit.
    return threads::TrackedThread::start(std::move(body), [stop] { stop->store(true); });
}
