/*
 * Writes event payloads as compact JSON text and reads them back. The writers end in text_of, so
 * that stored payloads have one form; the readers take an object that payload_object has parsed.
 * The keys are the contract between the two halves: rows, address, label, after, outcome and
 * versions are read here under the names used in stored events, so renaming one cuts off the
 * history already recorded. A missing key or a value of the wrong type reads as empty and raises
 * no error.
 */
#include "history/payload.h"

#include <QJsonDocument>

#include <cmath>

namespace history {

namespace {

std::string text(const QJsonValue& value) { return value.toString().toStdString(); }

RowValue value_of(const QJsonObject& row, const std::string& label) {
    // Compact text makes equal registers equal strings, "[1,2]", so changes can be found by
    // comparing text.
    const QJsonDocument registers(row.value("registers").toArray());
    return {label, registers.toJson(QJsonDocument::Compact).toStdString(), text(row.value("display"))};
}

QString q(const std::string& text) { return QString::fromStdString(text); }

std::string text_of(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact).toStdString();
}

}  // namespace

std::string identification_payload(const QJsonObject& identification) { return text_of(identification); }

std::string read_payload(const QJsonArray& rows) { return text_of(QJsonObject{{"rows", rows}}); }

std::string write_payload(const std::string& address, const std::string& label, const QJsonValue& before,
                          const QJsonObject& after, const std::string& outcome) {
    return text_of(QJsonObject{
        {"address", q(address)}, {"label", q(label)}, {"before", before}, {"after", after}, {"outcome", q(outcome)}});
}

std::string clock_payload(const std::optional<long long>& difference_s) {
    // An unknown difference is stored as null, which keeps it apart from a difference of 0
    // seconds.
    return text_of(QJsonObject{
        {"difference_s", difference_s ? QJsonValue(static_cast<double>(*difference_s)) : QJsonValue()}});
}

std::string generation_payload(int from, int to) { return text_of(QJsonObject{{"from", from}, {"to", to}}); }

std::string update_payload(const UpdatePayload& u) {
    // An unknown checksum becomes null, and the seconds keep one decimal: 75.26 * 10 rounds to 753
    // and is stored as 75.3.
    return text_of(QJsonObject{{"image", q(u.image)},
                               {"sha256", u.sha256.empty() ? QJsonValue() : QJsonValue(q(u.sha256))},
                               {"versions_before", u.versions_before},
                               {"versions_after", u.versions_after},
                               {"mode", q(u.mode)},
                               {"seconds", std::round(u.seconds * 10) / 10},
                               {"outcome", q(u.outcome)},
                               {"advice", q(u.advice)}});
}

std::string commissioning_payload(const std::string& plant, int line, int slave, const std::string& run_folder,
                                  const std::string& outcome) {
    return text_of(QJsonObject{{"plant", q(plant)},
                               {"line", line},
                               {"slave", slave},
                               {"run_folder", q(run_folder)},
                               {"outcome", q(outcome)}});
}

QJsonObject payload_object(const std::string& payload) {
    // Text that does not parse as a JSON object gives an empty object, and the readers below then
    // find no rows and no versions.
    return QJsonDocument::fromJson(QByteArray::fromStdString(payload)).object();
}

std::string versions_text(const QJsonObject& identification) {
    std::string result;
    const QJsonObject versions = identification.value("versions").toObject();
    // QJsonObject iterates in key order, so the same versions give the same text however the
    // identification listed them.
    for (auto it = versions.begin(); it != versions.end(); ++it)
        result += (result.empty() ? "" : ", ") + it.key().toStdString() + " " + text(it.value());
    return result;
}

std::map<std::string, RowValue> rows_of_read(const QJsonObject& read) {
    std::map<std::string, RowValue> rows;
    for (const QJsonValue& row : read.value("rows").toArray()) {
        const QJsonObject object = row.toObject();
        // Keyed by the address text as stored; where an address occurs twice, the later row
        // replaces the earlier.
        rows[text(object.value("address"))] = value_of(object, text(object.value("label")));
    }
    return rows;
}

std::optional<std::pair<std::string, RowValue>> row_of_write(const QJsonObject& write) {
    // A write with another outcome says nothing certain about the inverter's value, so it yields
    // no row. "written" must match the outcome given to write_payload.
    if (text(write.value("outcome")) != "written") return std::nullopt;
    return std::make_pair(text(write.value("address")),
                          value_of(write.value("after").toObject(), text(write.value("label"))));
}

}  // namespace history
