#pragma once
// The event payloads: JSON objects, made here for the recording and the
// import, and read here for the queries. Identifications and read rows
// take the form the settings files and commissioning records use.

#include <map>
#include <optional>
#include <string>
#include <utility>

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

namespace history {

// Payloads as stored.
std::string identification_payload(const QJsonObject& identification);
std::string read_payload(const QJsonArray& rows);
// before and after: {"registers": [...], "display"}; before may be null.
std::string write_payload(const std::string& address, const std::string& label, const QJsonValue& before,
                          const QJsonObject& after, const std::string& outcome);
std::string clock_payload(const std::optional<long long>& difference_s);
std::string generation_payload(int from, int to);

struct UpdatePayload {
    std::string image;   // file name
    std::string sha256;  // empty when not known
    QJsonValue versions_before;  // {component: version} or null
    QJsonValue versions_after;
    std::string mode;    // "standard" or "fast"
    double seconds = 0;
    std::string outcome;  // "done", "failed", "stopped"
    std::string advice;
};
std::string update_payload(const UpdatePayload& update);
std::string commissioning_payload(const std::string& plant, int line, int slave, const std::string& run_folder,
                                  const std::string& outcome);

QJsonObject payload_object(const std::string& payload);

// An identification payload's versions, "ARM V1.0, DSP V2.1".
std::string versions_text(const QJsonObject& identification);

// A row's value as the window shows it, and its registers.
struct RowValue {
    std::string label;
    std::string registers;  // "[1,2]": compared, not shown
    std::string display;
};

// Address text -> value, from a read payload {"rows": [...]}.
std::map<std::string, RowValue> rows_of_read(const QJsonObject& read);

// The row a write payload wrote, when it was written.
std::optional<std::pair<std::string, RowValue>> row_of_write(const QJsonObject& write);

}  // namespace history
