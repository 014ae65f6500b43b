/*
 * Turns what a front end did with one inverter into history events. The event methods build a
 * payload and pass it to record, which gives it to the recorder under the serial number, holds it
 * while that number is awaited, or notes why it was lost. identified, not_identified and continues
 * end the holding and work off the queue. Register values read or written are also kept in known_,
 * from which a later write can take its value before.
 */
#include "history/visit.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <utility>

#include "firmware/image_file.h"
#include "history/event.h"
#include "history/payload.h"
#include "modbus/register_address.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"
#include "settings/settings_json.h"

namespace history {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

QJsonObject value_json(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    QJsonArray words;
    for (std::uint16_t word : registers) words.append(word);
    return QJsonObject{{"registers", words}, {"display", q(settings::display_of(address, registers))}};
}

QJsonObject versions_json(const std::map<std::string, std::string>& versions) {
    QJsonObject object;
    for (const auto& [component, version] : versions) object[q(component)] = q(version);
    return object;
}

// Hex SHA-256 of a file; empty when it cannot be read.
std::string sha256_of(const std::string& path) {
    QFile file(q(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result().toHex().toStdString();
}

}  // namespace

Visit::Visit(std::shared_ptr<Recorder> recorder) : recorder_(std::move(recorder)) {}

// Compares the English text, so a reason that recurs for many events is listed once.
void Visit::lost(const i18n::Sentence& why) {
    const auto same = [&](const i18n::Sentence& told) { return told.english() == why.english(); };
    if (std::none_of(not_recorded_.begin(), not_recorded_.end(), same)) not_recorded_.push_back(why);
}

void Visit::record(const char* kind, const std::string& payload, const std::string& time) {
    if (!recorder_) return;
    if (serial_.empty() && holding_) {
        // A held event gets its time now; stamped only when recorded, it would carry the time of
        // the identification.
        held_.push_back({kind, payload, time.empty() ? utc_now() : time});
        return;
    }
    if (serial_.empty()) {
        lost({"History", TRANSLATABLE("History",
                                      "The history was not recorded, since the inverter did not give its serial "
                                      "number.")});
        return;
    }
    if (auto failure = recorder_->record(serial_, kind, payload, time)) lost(*failure);
}

void Visit::record_held() {
    // Cleared first: with the serial number still empty, record would otherwise put each event
    // back in the queue instead of noting the loss.
    holding_ = false;
    for (const Held& held : std::exchange(held_, {})) record(held.kind, held.payload, held.time);
}

void Visit::identified(const firmware::DeviceInfo& info) {
    identification_ = info;
    // Without a serial number this stays empty, and record_held then reports the held events as
    // lost.
    serial_ = info.serial.value_or("");
    // What was held came first, and keeps its place in the timeline.
    record_held();
    record(kind::identification, identification_payload(settings::identification_json(info).toObject()));
}

// Events are held only while serial_ is empty, so here each one ends in lost.
void Visit::not_identified() { record_held(); }

void Visit::continues(const firmware::DeviceInfo& info) {
    identification_ = info;
    serial_ = info.serial.value_or("");
    record_held();
}

void Visit::settings_read(const settings::Readings& readings) {
    for (const auto& [address, registers] : readings) keep(address, registers);
    record(kind::read, read_payload(settings::rows_json(settings::rows_from(readings))));
}

void Visit::keep(std::uint16_t address, const std::vector<std::uint16_t>& registers) {
    // One entry per register: three values from address 100 fill 100, 101 and 102, so known can
    // answer for a span pieced together from several reads.
    for (std::size_t i = 0; i < registers.size(); ++i) known_[static_cast<std::uint16_t>(address + i)] = registers[i];
}

// All or nothing: with only 100 and 101 kept, two registers from 100 give both values, three give
// null.
std::optional<std::vector<std::uint16_t>> Visit::known(std::uint16_t address, std::size_t count) const {
    std::vector<std::uint16_t> registers;
    for (std::size_t i = 0; i < count; ++i) {
        const auto it = known_.find(static_cast<std::uint16_t>(address + i));
        if (it == known_.end()) return std::nullopt;
        registers.push_back(it->second);
    }
    return registers;
}

void Visit::written(std::uint16_t address, const std::optional<std::vector<std::uint16_t>>& before,
                    const std::vector<std::uint16_t>& after, const std::string& outcome) {
    // After another outcome the new values are not confirmed, so known goes on giving those last
    // seen.
    if (outcome == "written") keep(address, after);
    const settings::SettingRow* row = settings::row_at(address);
    // An address without a row is passed with an empty label, and a missing value before as JSON
    // null.
    record(kind::write,
           write_payload(modbus::address_text(address), row != nullptr ? row->label : "",
                         before ? QJsonValue(value_json(address, *before)) : QJsonValue(),
                         value_json(address, after), outcome));
}

void Visit::clock_set(const std::optional<long long>& difference_s) { record(kind::clock, clock_payload(difference_s)); }

void Visit::generation_switched(int from, int to) { record(kind::generation, generation_payload(from, to)); }

void Visit::updated(const UpdateFacts& update) {
    // The versions before come from identification_, so call this before identifying the inverter
    // again, which would replace them. The hash is taken from the file as it is now, and is empty
    // when the file cannot be read.
    record(kind::update,
           update_payload({QFileInfo(q(update.image)).fileName().toStdString(), sha256_of(update.image),
                           identification_ ? QJsonValue(versions_json(identification_->versions)) : QJsonValue(),
                           versions_json(firmware::image_versions(update.image)), update.fast ? "fast" : "standard",
                           update.seconds, update.outcome, update.advice}));
}

void Visit::commissioned(const CommissioningFacts& c) {
    record(kind::commissioning, commissioning_payload(c.plant, c.line, c.slave, c.run_folder, c.outcome));
}

}  // namespace history
