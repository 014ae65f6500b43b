/*
 * Technician and site are read here, when the recorder is made, though the store is opened only
 * later.
 */
#include "gui/common/window_recorder.h"

#include "history/event.h"
#include "history/store_path.h"
#include "utils/app_settings.h"
#include "utils/version.h"

std::shared_ptr<history::Recorder> window_recorder() {
    return history::Recorder::open_at_first_record(
        history::default_store_path(),
        {remembered_technician(), remembered_site(), history::laptop_name(), TOOL_VERSION});
}
