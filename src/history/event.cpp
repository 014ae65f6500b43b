/*
 * Fills in a fresh id and the current UTC time for a new event, and takes the other fields from
 * the context and the caller.
 */
#include "history/event.h"

#include <QDateTime>
#include <QSysInfo>

#include "history/uuid7.h"

namespace history {

std::string utc_now() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}

std::string laptop_name() {
    const std::string name = QSysInfo::machineHostName().toStdString();
    return name.empty() ? "unknown" : name;
}

Event make_event(const Context& context, const std::string& serial, const std::string& kind,
                 const std::string& payload) {
    // Aggregate initialisation: the values stand in the order of Event's fields.
    return Event{new_uuid7(), serial,       kind,   utc_now(), context.technician, context.site,
                 context.laptop, context.tool_version, payload};
}

}  // namespace history
