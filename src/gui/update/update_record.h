#pragma once
// The record of this session's last firmware update run, for the service
// report. The update window fills it; GUI thread only.

#include <optional>
#include <string>

#include "settings/service_report.h"

// The last run, or null when no update started in this session.
const std::optional<settings::UpdateRun>& last_update_run();

// A new run of the image at path: its name, size and checksum. An image that
// cannot be read is recorded with size 0; the run's log says why.
void begin_update_record(const std::string& path);
void add_update_log(const std::string& line);
void end_update_record(bool ok);
// The run succeeded, but the inverter does not report the image's versions.
void note_update_versions_differ();
// Forgets the record (tests).
void clear_update_record();
