#pragma once
// What the front ends record through: the store and who records. Several
// threads of one run may record at once.

#include <memory>
#include <optional>
#include <string>

#include "history/event.h"
#include "history/store.h"

namespace history {

class Recorder {
public:
    Recorder(std::shared_ptr<Store> store, Context context);
    // A recorder whose store could not be opened: every record says why.
    Recorder(std::string unusable, Context context);

    // Opens the store at path; a store that cannot be used gives a recorder
    // that says why at each record.
    static std::shared_ptr<Recorder> open(const std::string& path, Context context);

    // Makes the event and commits it; null once committed, else the
    // sentence that says the history was not recorded and why.
    std::optional<std::string> record(const std::string& serial, const std::string& kind,
                                      const std::string& payload);

    const Context& context() const { return context_; }

private:
    std::shared_ptr<Store> store_;
    std::string unusable_;
    Context context_;
};

}  // namespace history
