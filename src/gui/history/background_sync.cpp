#include "gui/history/background_sync.h"

BackgroundSync start_background_sync(const std::string& store_path,
                                                         const history::ServerAddress& server,
                                                         GuiThreadCalls::Poster gui, SyncCalls calls) {
    auto stop = std::make_shared<std::atomic<bool>>(false);
    // Not waited for by the window: a server slow to answer must not hold up
    // closing it; what the thread posts afterwards is dropped.
    auto body = [store_path, server, gui, calls, stop] {
        auto opened = history::Store::open(store_path);
        if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
            gui([calls, why = why->english()] { calls.done(why); });
            return;
        }
        history::SyncOptions options;
        options.progress = [&](const history::SyncProgress& progress) {
            gui([calls, progress] { calls.progress(progress); });
            return !stop->load();
        };
        auto result = history::sync_with_server(*std::get<0>(opened), server, options);
        gui([calls, result = std::move(result)] { calls.done(result); });
    };
    return {stop, threads::TrackedThread::start(std::move(body), [stop] { stop->store(true); })};
}
