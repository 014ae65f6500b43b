/*
 * Turns identifications and read rows into Qt JSON values, converting each std::string through q
 * and leaving the writing of text to the caller.
 */
#include "settings/settings_json.h"

#include <QJsonObject>

#include "modbus/register_address.h"

namespace settings {

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

QJsonValue identification_json(const std::optional<firmware::DeviceInfo>& info) {
    if (!info) return QJsonValue::Null;
    QJsonObject object;
    // An unknown model, serial or safety version leaves its key out instead of writing null, while
    // "versions" is written even when empty.
    if (info->model) object["model"] = q(*info->model);
    if (info->serial) object["serial"] = q(*info->serial);
    if (info->safety_version) object["safety_version"] = q(*info->safety_version);
    QJsonObject versions;
    for (const auto& [component, version] : info->versions) versions[q(component)] = q(version);
    object["versions"] = versions;
    return object;
}

QJsonArray rows_json(const std::vector<RowValues>& rows) {
    QJsonArray array;
    for (const RowValues& row : rows) {
        QJsonArray registers;
        // JSON numbers hold a 16-bit word exactly, so 65535 stays 65535.
        for (std::uint16_t word : row.registers) registers.append(word);
        array.append(QJsonObject{{"address", q(modbus::address_text(row.address))},
                                 {"label", q(row.label)},
                                 {"registers", registers},
                                 {"display", q(row.display)}});
    }
    return array;
}

}  // namespace settings
