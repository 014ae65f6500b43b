// Which inverter the link reaches: asked once per connection, behind the
// connect's reads, and shown above the separator.

#include <QCoreApplication>
#include <QLabel>

#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/settings_files/connection_record.h"
#include "settings/identification.h"

namespace {

int panel_number(const NumberVariable& var) {
    try {
        return static_cast<int>(var.get());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void LinkController::with_identification(std::function<void()> then) {
    if (record_.identification || !link_exists()) return then();
    const session::Ticket ticket = link_->identify(panel_number(panel_.slave()));
    identifications_out_[ticket] = {std::move(then), link_.get()};
}

void LinkController::on_identified(session::Ticket ticket, const std::optional<firmware::DeviceInfo>& found) {
    const auto it = identifications_out_.find(ticket);
    if (it == identifications_out_.end()) return;
    const IdentificationOut out = std::move(it->second);
    identifications_out_.erase(it);
    // An answer from a link closed meanwhile is another connection's.
    if (found && link_.get() == out.asked_on) record_.identification = *found;
    show_identity();
    out.then();
}

void LinkController::show_identity() {
    if (!isconnected_ || !record_.identification) return;
    const i18n::Sentence identity = settings::identification_sentence(*record_.identification);
    if (identity.empty()) return;
    QString text = QCoreApplication::translate("MainWindow", "Connected to %1").arg(sentence_text(identity));
    if (const auto& serial = record_.identification->serial) {
        if (last_visit_.serial != *serial) look_up_last_visit(*serial);
        if (last_visit_.text) text += "\n" + *last_visit_.text;
    }
    label_identity_->setText(text);
    // The name "Inverter" would hide the text from a screen reader.
    label_identity_->setAccessibleDescription(label_identity_->text());
}
