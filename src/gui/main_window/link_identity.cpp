// Which inverter the link reaches: asked once per connection, behind the
// connect's reads, and shown above the separator.

#include <QCoreApplication>
#include <QLabel>

#include "gui/common/window_texts.h"
#include "gui/main_window/connection_panel.h"
#include "gui/main_window/link_controller.h"
#include "gui/settings_files/connection_record.h"
#include "procedure/identify.h"
#include "utils/utils.h"
#include "settings/identification.h"

void LinkController::with_identification(std::function<void()> then) {
    if (record_.identification || !link_exists()) return then();
    using Found = std::optional<firmware::DeviceInfo>;
    auto step = [](procedure::Client& client, int slave, history::Visit* visit) {
        return procedure::Result<Found>(procedure::identify(client, slave, visit));
    };
    auto done = [this, asked_on = link_.get(), then](procedure::Result<Found> found) {
        // An answer from a link closed meanwhile is another connection's.
        if (found.value() && link_.get() == asked_on) record_.identification = *found.value();
        show_identity();
        then();
    };
    try {
        run_step<Found>(std::move(step), std::move(done));
    } catch (const ConversionError&) {
        then();  // a slave address that is no number asks nobody
    }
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
