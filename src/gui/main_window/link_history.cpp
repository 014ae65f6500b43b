// What the window records in the history: one visit per connection, handed
// to the link session, which records on its worker the identification, the
// read passes, the writes and the generation switches; and the status
// line's word when the history could not be written.

#include "gui/common/window_recorder.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/last_visit_text.h"
#include "gui/main_window/link_controller.h"
#include "gui/main_window/window_status.h"
#include "gui/settings_files/connection_record.h"
#include "history/event.h"
#include "history/store_path.h"

std::shared_ptr<history::Visit> LinkController::new_visit() {
    // Its recorder opens the store on the worker, at the first event.
    auto visit = std::make_shared<history::Visit>(window_recorder());
    // The window's exchanges stay as they were without a history.
    visit->never_read_before_writes();
    // Reached again at new bus settings: the same inverter, identified already.
    if (record_.keep_at_next_connect && record_.identification) {
        // Its last visit stays the one before the first connection.
        visit->continues(*record_.identification);
        return visit;
    }
    // The connect reads the rows before it asks who the inverter is.
    visit->hold_until_identified();
    last_visit_.before = history::utc_now();
    last_visit_.serial.clear();
    last_visit_.text.reset();
    return visit;
}

void LinkController::look_up_last_visit(const std::string& serial) {
    last_visit_.serial = serial;
    last_visit_.text.reset();
    last_visit_.lookup.join_if_ended();
    auto found_on_worker = [post = link_signals_->poster(), this, path = history::default_store_path(), serial,
                            before = last_visit_.before] {
        auto found = std::make_shared<LastVisitFound>(find_last_visit(path, serial, before));
        post([this, serial, before, found] {
            // A later connection or inverter asks for its own.
            if (last_visit_.serial != serial || last_visit_.before != before) return;
            last_visit_.text = last_visit_text(*found);
            show_identity();
        });
    };
    // The look-up ends within its busy wait; nothing to stop.
    last_visit_.lookup = threads::TrackedThread::start(std::move(found_on_worker), [] {});
}

void LinkController::on_history_not_recorded(const i18n::Sentence& why) {
    // The job went on: its own line stays, and the history's problem follows it.
    const QString told = sentence_text(why);
    const QString line = status_.text();
    const StatusKind kind = status_.kind() == StatusKind::error ? StatusKind::error : StatusKind::warning;
    status_.set_status(kind, line.isEmpty() ? told : line + ' ' + told);
}
