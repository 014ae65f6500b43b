/*
 * Turns saved commissioning records back into history events and adds them to a store.
 * import_records collects the files, and for each one RecordEvents rebuilds what happened from the
 * JSON: identification, readings, update, writes, clock and a closing commissioning event. A
 * record holds only a start and an end time, so each event carries one of these two. The events of
 * all files go to the store in a single call at the end.
 */
#include "commission/record_import.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>

#include "commission/record_files.h"
#include "history/payload.h"
#include "history/uuid7.h"

namespace commission {

namespace {

namespace fs = std::filesystem;

// A missing key or a value that is not a string gives an empty string, which the callers test for.
std::string text(const QJsonValue& value) { return value.toString().toStdString(); }

// "2026-03-07T10:00:00+01:00" as the history's UTC time; its Unix milliseconds.
std::optional<std::pair<std::string, std::int64_t>> utc_of(const QJsonValue& value) {
    // The example above becomes 09:00 UTC. The text goes into the event and the milliseconds into
    // its id; a missing or malformed time gives nullopt.
    const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODate);
    if (!time.isValid()) return std::nullopt;
    const QDateTime utc = time.toUTC();
    return std::make_pair(utc.toString(Qt::ISODateWithMs).toStdString(), utc.toMSecsSinceEpoch());
}

// Returns the first row with exactly this label, or an empty object that callers recognise with
// isEmpty().
QJsonObject row_by_label(const QJsonArray& rows, const std::string& label) {
    for (const QJsonValue& row : rows)
        if (text(row.toObject().value("label")) == label) return row.toObject();
    return {};
}

QJsonObject value_of(const QJsonObject& row) {
    return QJsonObject{{"registers", row.value("registers")}, {"display", row.value("display")}};
}

// Builds the events of one record. It keeps a reference to the JSON object, which must outlive it,
// and events() moves the list out, so call that once per object.
class RecordEvents {
public:
    RecordEvents(const QJsonObject& record, const std::string& json_text) : record_(record) {
        const QByteArray digest =
            QCryptographicHash::hash(QByteArray::fromStdString(json_text), QCryptographicHash::Sha256);
        // The first 16 of the digest's 32 bytes. The seed depends on the file's text alone, so
        // importing the same text again starts from the same seed, while a changed byte gives
        // another.
        std::copy(digest.begin(), digest.begin() + 16, seed_.begin());
    }

    std::vector<history::Event> events() {
        const QJsonObject before = record_.value("identification_before").toObject();
        const QJsonObject after = record_.value("identification_after").toObject();
        // Has to be set before the first add(), which copies it into each event.
        serial_ = text(before.value("serial"));
        if (serial_.empty()) serial_ = text(after.value("serial"));
        const auto started = utc_of(record_.value("started_at"));
        const auto ended = utc_of(record_.value("ended_at"));
        // An event needs a serial number and a time. Without them the list stays empty, and
        // import_records reports the file as skipped.
        if (serial_.empty() || !started || !ended) return {};

        // The order of the add() calls from here on fixes each event's sequence number, and with
        // it the id. Moving a step would give the same record different ids.
        if (!before.isEmpty()) add(*started, history::kind::identification, history::identification_payload(before));
        // Matches a text like "switched from G4 to G3"; a plain "G3" adds no event.
        if (text(record_.value("generation")).find("G4") != std::string::npos)
            add(*started, history::kind::generation, history::generation_payload(4, 3));
        const QJsonArray rows_before = record_.value("settings_before").toArray();
        const QJsonArray rows_after = record_.value("settings_after").toArray();
        if (!rows_before.isEmpty()) add(*started, history::kind::read, history::read_payload(rows_before));
        update(*ended, before, after);
        writes(*ended, rows_before, rows_after);
        const QJsonObject clock = record_.value("clock").toObject();
        if (clock.value("done").toBool()) {
            // record_json writes null when the difference is unknown, which is not a double and so
            // becomes nullopt.
            const QJsonValue difference = clock.value("difference_s");
            add(*ended, history::kind::clock,
                history::clock_payload(difference.isDouble()
                                           ? std::optional<long long>(static_cast<long long>(difference.toDouble()))
                                           : std::nullopt));
        }
        if (!rows_after.isEmpty()) add(*ended, history::kind::read, history::read_payload(rows_after));
        // A second identification is added only if it differs from the first, so an unchanged
        // inverter gets one.
        if (!after.isEmpty() && after != before)
            add(*ended, history::kind::identification, history::identification_payload(after));
        const QJsonObject connection = record_.value("connection").toObject();
        add(*ended, history::kind::commissioning,
            history::commissioning_payload(text(record_.value("site")), connection.value("line").toInt(),
                                           connection.value("slave").toInt(), folder_, text(record_.value("result"))));
        return std::move(events_);
    }

    // Goes into the commissioning event, so import_records sets it before calling events().
    std::string folder_;

private:
    // No event for a step that was not asked, left no result or was skipped. Otherwise the done
    // flag decides first, then the exact word "stopped"; any other result counts as failed.
    void update(const std::pair<std::string, std::int64_t>& at, const QJsonObject& before, const QJsonObject& after) {
        const QJsonObject update = record_.value("update").toObject();
        if (!update.value("asked").toBool() || text(update.value("result")).empty()) return;
        const std::string result = text(update.value("result"));
        if (result.find("skipped") != std::string::npos) return;
        const std::string outcome = update.value("done").toBool() ? "done" : result == "stopped" ? "stopped" : "failed";
        add(at, history::kind::update,
            history::update_payload({text(update.value("image")), {}, before.value("versions"),
                                     after.value("versions"), "", 0, outcome, ""}));
    }

    // A record names each row written as "Label: text"; the values come from
    // the rows read before and after.
    void writes(const std::pair<std::string, std::int64_t>& at, const QJsonArray& before, const QJsonArray& after) {
        for (const QJsonValue& written : record_.value("settings").toObject().value("written").toArray()) {
            const std::string line = text(written);
            // Takes the part before the first ": ", or the whole text when there is none.
            const std::string label = line.substr(0, line.find(": "));
            const QJsonObject old_row = row_by_label(before, label);
            const QJsonObject new_row = row_by_label(after, label);
            // Without a reading after the run there is no new value to record, so the row is
            // passed over. A missing old row is no obstacle and is stored as null.
            if (new_row.isEmpty()) continue;
            add(at, history::kind::write,
                history::write_payload(text(new_row.value("address")), label,
                                       old_row.isEmpty() ? QJsonValue() : QJsonValue(value_of(old_row)),
                                       value_of(new_row), "written"));
        }
    }

    void add(const std::pair<std::string, std::int64_t>& at, const char* kind, const std::string& payload) {
        // Taken before the push, so the first event gets 0. It tells apart events that share the
        // same millisecond and seed.
        const auto sequence = static_cast<unsigned>(events_.size());
        events_.push_back({history::uuid7_from(static_cast<std::uint64_t>(at.second), seed_, sequence), serial_, kind,
                           at.first,
                           text(record_.value("technician")), text(record_.value("site")), "imported",
                           text(record_.value("tool_version")), payload});
    }

    const QJsonObject& record_;
    std::array<std::uint8_t, 16> seed_{};
    std::string serial_;
    std::vector<history::Event> events_;
};

}  // namespace

// Text that is not valid JSON parses to an empty object, fails the format test and yields no
// events, like a file of another kind.
std::vector<history::Event> record_events(const std::string& json_text) {
    const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(json_text)).object();
    if (text(record.value("format")) != RECORD_FILE_KIND) return {};
    return RecordEvents(record, json_text).events();
}

std::variant<Imported, std::string> import_records(history::Store& store, const std::string& path) {
    std::error_code error;
    std::vector<fs::path> files;
    // A file named directly is tried whatever its extension; in a folder only .json files are
    // picked, at any depth.
    if (fs::is_regular_file(path, error)) {
        files.push_back(path);
    } else if (fs::is_directory(path, error)) {
        for (auto it = fs::recursive_directory_iterator(path, fs::directory_options::skip_permission_denied, error);
             !error && it != fs::recursive_directory_iterator(); it.increment(error))
            if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
    } else {
        return fmt::format("{} is no folder or record file. Give a plan's report folder, a run folder or a record.",
                           path);
    }
    Imported imported;
    std::vector<history::Event> events;
    for (const fs::path& name : files) {
        QFile file(QString::fromStdString(name.string()));
        if (!file.open(QIODevice::ReadOnly)) {
            imported.skipped.push_back(fmt::format("{} could not be read; it was left out.", name.string()));
            continue;
        }
        const std::string content = file.readAll().toStdString();
        const QJsonObject record = QJsonDocument::fromJson(QByteArray::fromStdString(content)).object();
        // Other JSON files may lie in the same folder, so they are passed over without an entry in
        // skipped.
        if (text(record.value("format")) != RECORD_FILE_KIND) continue;
        RecordEvents made(record, content);
        made.folder_ = name.parent_path().string();
        auto found = made.events();
        if (found.empty()) {
            imported.skipped.push_back(
                fmt::format("{} names no serial number or no times; it was left out.", name.string()));
            continue;
        }
        // Counts only the files that gave events.
        ++imported.files;
        events.insert(events.end(), found.begin(), found.end());
    }
    auto added = store.add_all(events);
    // On failure the message replaces the whole result, including the list of skipped files.
    if (auto* failed = std::get_if<std::string>(&added)) return "Nothing was imported, since " + *failed;
    imported.events = std::get<std::size_t>(added);
    return imported;
}

}  // namespace commission
