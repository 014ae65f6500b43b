#pragma once
// What the front ends record through: the store and who records. Several
// threads of one run may record at once.

#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "history/event.h"
#include "history/store.h"
#include "log/translatable.h"

namespace history {

class Recorder {
public:
    Recorder(std::shared_ptr<Store> store, Context context);
    // A recorder whose store could not be opened: every record says why.
    Recorder(i18n::Sentence unusable, Context context);

    // Opens the store at path; a store that cannot be used gives a recorder
    // that says why at each record.
    static std::shared_ptr<Recorder> open(const std::string& path, Context context);
    // The same, opened at the first record on the thread that records: a
    // window's thread must not wait while the file is made or locked.
    static std::shared_ptr<Recorder> open_at_first_record(const std::string& path, Context context);

    // Makes the event and commits it; null once committed, else the
    // sentence "The history was not recorded, since …" with the reason.
    std::optional<i18n::Sentence> record(const std::string& serial, const std::string& kind,
                                         const std::string& payload, const std::string& time = {});

    const Context& context() const { return context_; }

private:
    // The store, opened now if it is still to open; null when it cannot be.
    std::shared_ptr<Store> store();

    std::mutex mutex_;  // guards the opening
    std::string to_open_;  // a path still to open at the first record
    std::shared_ptr<Store> store_;
    i18n::Sentence unusable_;
    Context context_;
};

}  // namespace history
