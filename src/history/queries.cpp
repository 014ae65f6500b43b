/*
 * Answers questions about the history with SQL run by the store, the caller's values going in as
 * numbered parameters and not as part of the SQL. Times are compared as text, which gives time
 * order as long as they have the form utc_now() makes. Whole events come through select(); other
 * shapes come through rows() as strings read by column position. Comparing two visits takes one
 * step more: the payloads of each day are folded into a map of rows, and the two maps are
 * compared.
 */
#include "history/queries.h"

#include <map>

#include "history/payload.h"

namespace history {

namespace {

// SQL LIKE pattern for "contains", with the search's own wildcards taken literally.
std::string contains_pattern(const std::string& search) {
    // The backslash is the escape character that inverters() names in its ESCAPE clauses. A search
    // for 50%_a gives %50\%\_a%, which matches that text and not any text between 50 and a.
    std::string pattern = "%";
    for (char c : search) {
        if (c == '%' || c == '_' || c == '\\') pattern += '\\';
        pattern += c;
    }
    return pattern + "%";
}

std::optional<Event> last_of_kind(const Store& store, const std::string& serial, const char* kind,
                                  const std::string& before) {
    // An empty ?3 switches the time limit off, so one statement serves both cases. The id settles
    // which of two events with the same time counts as last.
    auto found = store.select("serial = ?1 AND kind = ?2 AND (?3 = '' OR time < ?3)", {serial, kind, before},
                              "time DESC, id DESC LIMIT 1");
    if (found.empty()) return std::nullopt;
    return found.front();
}

// The rows as known at the end of one day's events.
std::map<std::string, RowValue> rows_at_end_of(const std::vector<Event>& day) {
    // Relies on the events coming oldest first, since a later value overwrites an earlier one. A
    // read does not clear the map: a row it lacks keeps the value of the last event that named it.
    std::map<std::string, RowValue> rows;
    for (const Event& event : day) {
        if (event.kind == kind::read) {
            for (auto& [address, value] : rows_of_read(payload_object(event.payload))) rows[address] = value;
        } else if (event.kind == kind::write) {
            if (auto written = row_of_write(payload_object(event.payload))) rows[written->first] = written->second;
        }
    }
    return rows;
}

std::vector<Event> day_of(const Store& store, const std::string& serial, const std::string& day) {
    // The upper bound works on text: after "2026-12-18T" comes a digit of the hour, and digits
    // sort below 'U', so "2026-12-18T23:59:59.999Z" is still less than "2026-12-18TU". No date
    // arithmetic is needed.
    return store.select("serial = ?1 AND time >= ?2 AND time < ?2 || 'U'", {serial, day + "T"});
}

}  // namespace

// The firmware comes from the last identification, which may belong to an earlier visit than the
// last event. The same time limit applies to both.
std::optional<LastVisit> last_visit(const Store& store, const std::string& serial, const std::string& before) {
    auto last = store.select("serial = ?1 AND (?2 = '' OR time < ?2)", {serial, before}, "time DESC, id DESC LIMIT 1");
    if (last.empty()) return std::nullopt;
    LastVisit visit{last.front().time, last.front().technician, last.front().site, {}};
    if (auto identification = last_of_kind(store, serial, kind::identification, before))
        visit.firmware = versions_text(payload_object(identification->payload));
    return visit;
}

// Relies on SQLite taking a plain column beside a single max() from the row that holds the
// maximum; that is how model is the one of the last identification. Two events of a serial with
// the same last time both pass the join in latest, and the outer GROUP BY folds them into one
// entry.
std::vector<InverterEntry> inverters(const Store& store, const std::string& search) {
    // The last event of each serial, and the model of its last identification.
    const std::string sql = R"sql(
        WITH last AS (
            SELECT serial, max(time) AS time FROM events GROUP BY serial),
        latest AS (
            SELECT e.serial, e.time, e.site, e.technician FROM events e JOIN last l
                ON e.serial = l.serial AND e.time = l.time),
        model AS (
            SELECT serial, json_extract(payload, '$.model') AS model, max(time) FROM events
                WHERE kind = 'identification' GROUP BY serial)
        SELECT latest.serial, coalesce(model.model, ''), latest.site, latest.time, latest.technician
            FROM latest LEFT JOIN model ON model.serial = latest.serial
            WHERE latest.serial LIKE ?1 ESCAPE '\' OR coalesce(model.model, '') LIKE ?1 ESCAPE '\'
                  OR latest.site LIKE ?1 ESCAPE '\'
            GROUP BY latest.serial
            ORDER BY latest.time DESC, latest.serial)sql";
    std::vector<InverterEntry> entries;
    for (auto& row : store.rows(sql, {contains_pattern(search)}))
        entries.push_back({row[0], row[1], row[2], row[3], row[4]});
    return entries;
}

std::vector<Event> timeline(const Store& store, const std::string& serial) {
    return store.select("serial = ?1", {serial});
}

std::vector<VisitSummary> visits(const Store& store, const std::string& serial) {
    // min(time) is not read below, but it must stay: it makes SQLite take technician and site from
    // the day's first event. The first ten characters of a time are its UTC day.
    const std::string sql = R"sql(
        SELECT substr(time, 1, 10) AS day, technician, site, count(*), min(time) FROM events
            WHERE serial = ?1 GROUP BY day ORDER BY day)sql";
    std::vector<VisitSummary> result;
    for (auto& row : store.rows(sql, {serial})) result.push_back({row[0], row[1], row[2], std::stoul(row[3])});
    return result;
}

std::vector<RowChange> changes_between(const Store& store, const std::string& serial, const std::string& earlier,
                                       const std::string& later) {
    const auto before = rows_at_end_of(day_of(store, serial, earlier));
    const auto after = rows_at_end_of(day_of(store, serial, later));
    std::vector<RowChange> changes;
    // Registers decide whether a row changed, not the display, so a value merely worded
    // differently is not reported. A row missing on the earlier day counts as changed, with an
    // empty before.
    for (const auto& [address, value] : after) {
        const auto old = before.find(address);
        if (old != before.end() && old->second.registers == value.registers) continue;
        changes.push_back({address, value.label, old != before.end() ? old->second.display : "", value.display});
    }
    // Rows known on the earlier day alone are reported too, with an empty after.
    for (const auto& [address, value] : before)
        if (!after.count(address)) changes.push_back({address, value.label, value.display, ""});
    return changes;
}

std::vector<Event> events(const Store& store, const Filter& filter) {
    // A bare date works as a lower bound because a prefix sorts before the longer text:
    // "2026-12-01" is less than "2026-12-01T00:00:00.000Z", so that whole day is included.
    return store.select("(?1 = '' OR serial = ?1) AND (?2 = '' OR site = ?2) AND (?3 = '' OR time >= ?3)",
                        {filter.serial, filter.site, filter.since});
}

}  // namespace history
