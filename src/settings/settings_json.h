#pragma once
// The JSON forms of an identification and of read rows, shared by the
// settings file and the commissioning records so that both say the same.

#include <optional>
#include <vector>

#include <QJsonArray>
#include <QJsonValue>

#include "firmware/device_info.h"
#include "settings/settings_file.h"

namespace settings {

// {"model", "serial", "safety_version", "versions": {component: version}};
// null without identification.
QJsonValue identification_json(const std::optional<firmware::DeviceInfo>& info);

// [{"address": "0x1106", "label", "registers": [...], "display"}, ...]
QJsonArray rows_json(const std::vector<RowValues>& rows);

}  // namespace settings
