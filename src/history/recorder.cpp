/*
 * Turns a record request into an event and commits it to the store, or says why it could not. A
 * recorder is in one of three states: it has a store, it has a reason for having none, or it has a
 * path still to open. The first call of store() settles the third into one of the other two, and
 * record() goes through store() each time.
 */
#include "history/recorder.h"

#include <utility>
#include <variant>

namespace history {

Recorder::Recorder(std::shared_ptr<Store> store, Context context)
    : store_(std::move(store)), context_(std::move(context)) {}

Recorder::Recorder(i18n::Sentence unusable, Context context)
    : unusable_(std::move(unusable)), context_(std::move(context)) {}

std::shared_ptr<Recorder> Recorder::open(const std::string& path, Context context) {
    auto opened = Store::open(path);
    if (auto* why = std::get_if<i18n::Sentence>(&opened))
        return std::make_shared<Recorder>(*why, std::move(context));
    return std::make_shared<Recorder>(std::shared_ptr<Store>(std::move(std::get<0>(opened))), std::move(context));
}

std::shared_ptr<Recorder> Recorder::open_at_first_record(const std::string& path, Context context) {
    auto recorder = std::make_shared<Recorder>(std::shared_ptr<Store>(), std::move(context));
    recorder->to_open_ = path;
    return recorder;
}

std::shared_ptr<Store> Recorder::store() {
    std::lock_guard lock(mutex_);
    if (!to_open_.empty()) {
        // Emptying the path first means the opening is tried once: after a failure, later records
        // get the reason kept in unusable_ without another attempt.
        auto opened = Store::open(std::exchange(to_open_, {}));
        if (auto* why = std::get_if<i18n::Sentence>(&opened))
            unusable_ = *why;
        else
            store_ = std::move(std::get<0>(opened));
    }
    return store_;
}

std::optional<i18n::Sentence> Recorder::record(const std::string& serial, const std::string& kind,
                                               const std::string& payload, const std::string& time) {
    auto not_recorded = [](i18n::Sentence why) {
        return i18n::Sentence("History", TRANSLATABLE("History", "The history was not recorded, since %1"),
                              {std::move(why)});
    };
    // The mutex is released when store() returns, so add() runs outside it. Reading unusable_
    // unlocked relies on its not changing once the opening has been tried.
    const std::shared_ptr<Store> store = this->store();
    if (!store) return not_recorded(unusable_);
    Event event = make_event(context_, serial, kind, payload);
    // A given time replaces the current one, while the id is still a fresh one.
    if (!time.empty()) event.time = time;
    if (auto failure = store->add(event)) return not_recorded(*failure);
    return std::nullopt;
}

}  // namespace history
