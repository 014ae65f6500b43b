#pragma once
// A history store in a folder of its own, removed afterwards.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <memory>
#include <string>
#include <variant>

#include "history/store.h"

namespace history_test {

inline std::unique_ptr<history::Store> open_store(const std::string& path) {
    auto opened = history::Store::open(path);
    if (auto* why = std::get_if<i18n::Sentence>(&opened)) {
        ADD_FAILURE() << why->english();
        return nullptr;
    }
    return std::move(std::get<std::unique_ptr<history::Store>>(opened));
}

inline history::Event event(const std::string& id, const std::string& serial, const std::string& kind,
                            const std::string& time, const std::string& payload = "{}",
                            const std::string& technician = "Anna") {
    return {id, serial, kind, time, technician, "Solar park Nord", "laptop-1", "1.0", payload};
}

}  // namespace history_test
