/*
 * Opens the history recorder for this run and ties each slave's visit to it by identifying the
 * slave first.
 */
#include "cli/history_visit.h"

#include "cli/output.h"
#include "history/store_path.h"
#include "procedure/identify.h"
#include "utils/app_settings.h"
#include "utils/version.h"

namespace cli {

std::shared_ptr<history::Recorder> history_recorder() {
    // The function-local static opens the store on the first call; later calls share that recorder
    // and its site and technician.
    static const auto recorder = history::Recorder::open(
        history::default_store_path(),
        {remembered_technician(), remembered_site(), history::laptop_name(), TOOL_VERSION});
    return recorder;
}

history::Visit visit_slave(procedure::Client& client, int slave) {
    history::Visit visit(history_recorder());
    procedure::identify(client, slave, &visit);
    return visit;
}

void tell_not_recorded(const history::Visit& visit) {
    for (const i18n::Sentence& why : visit.not_recorded()) print_error(why.english());
}

}  // namespace cli
