#include "history/recorder.h"

#include <utility>
#include <variant>

namespace history {

Recorder::Recorder(std::shared_ptr<Store> store, Context context)
    : store_(std::move(store)), context_(std::move(context)) {}

Recorder::Recorder(std::string unusable, Context context)
    : unusable_(std::move(unusable)), context_(std::move(context)) {}

std::shared_ptr<Recorder> Recorder::open(const std::string& path, Context context) {
    auto opened = Store::open(path);
    if (auto* why = std::get_if<std::string>(&opened)) return std::make_shared<Recorder>(*why, std::move(context));
    return std::make_shared<Recorder>(std::shared_ptr<Store>(std::move(std::get<0>(opened))), std::move(context));
}

std::optional<std::string> Recorder::record(const std::string& serial, const std::string& kind,
                                            const std::string& payload) {
    const std::string lost = "The history was not recorded, since ";
    if (!store_) return lost + unusable_;
    if (auto failure = store_->add(make_event(context_, serial, kind, payload))) return lost + *failure;
    return std::nullopt;
}

}  // namespace history
