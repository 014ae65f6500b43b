/*
 * Reads the settings rows of each chosen slave and shows them as a table or as JSON. For each
 * slave, read_slave asks for the protocol generation, reads the rows, builds one RowReading per
 * known row and passes them to print_readings or readings_json. run_read owns the link and the
 * JSON array, which is printed once after the last slave.
 */
#include <fmt/format.h>

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

#include "cli/commands.h"
#include "cli/exit_status.h"
#include "cli/history_visit.h"
#include "cli/output.h"
#include "cli/per_slave.h"
#include "modbus/register_address.h"
#include "settings/display_rules.h"
#include "settings/setting_rows.h"

namespace cli {

namespace {

// One row of the output. The pointer refers to the entry in the table of setting rows and owns
// nothing, so that table must outlive the readings. A row without a usable reading keeps empty
// registers and the NOTHING_READ text.
struct RowReading {
    const settings::SettingRow* row = nullptr;
    std::vector<std::uint16_t> registers;
    std::string display = settings::NOTHING_READ;
};

// Wraps the function of the same name in settings and replaces an empty text, so that the display
// column is not left blank.
std::string display_of(const settings::SettingRow& row, const std::vector<std::uint16_t>& registers) {
    const std::string text = settings::display_of(row.address, registers);
    return text.empty() ? settings::NOTHING_READ : text;
}

// The time row's registers also come with the date row's read; a refused
// row still shows nothing, as it did on the line.
bool refused_row(const procedure::SettingsRead& read, std::uint16_t address) {
    return std::any_of(read.refused.begin(), read.refused.end(),
                       [address](const procedure::Refusal& refusal) { return refusal.address == address; });
}

void warn_of_g4(int slave) {
    print_error(fmt::format(
        "Slave {} speaks Modbus G4; these settings need G3. Switch it to G3 in the Lintaro window.", slave));
}

QJsonObject readings_json(const modbus::LinkSettings& link, const std::vector<RowReading>& readings) {
    QJsonArray rows;
    for (const RowReading& reading : readings) {
        QJsonArray registers;
        for (std::uint16_t value : reading.registers) registers.append(value);
        rows.append(QJsonObject{{"label", QString::fromStdString(reading.row->label)},
                                {"address", QString::fromStdString(modbus::address_text(reading.row->address))},
                                {"registers", registers},
                                {"display", QString::fromStdString(reading.display)}});
    }
    // The link settings hold the slave as text; stoi makes it a JSON number and would throw for a
    // text that does not start with one.
    return QJsonObject{{"port", QString::fromStdString(link.port)},
                       {"baud", static_cast<int>(link.baudrate)},
                       {"slave", std::stoi(link.slave)},
                       {"rows", rows}};
}

void print_readings(const modbus::LinkSettings& link, const std::vector<RowReading>& readings) {
    print_result(fmt::format("Slave {} on {} at {} baud", link.slave, link.port, link.baudrate));
    // The longest label sets the column width, which the nested braces in the format take as an
    // argument: labels of 5 and 12 characters both fill 12 columns, and the addresses line up.
    std::size_t width = 0;
    for (const RowReading& reading : readings) width = std::max(width, reading.row->label.size());
    for (const RowReading& reading : readings) {
        print_result(fmt::format("  {:<{}}  {:<6}  {}", reading.row->label, width,
                                 modbus::address_text(reading.row->address), reading.display));
    }
}

// The protocol generation first, as the window does: it tells at once whether
// the slave answers, and a G4 inverter shows other values in these registers.
// Then all twelve rows; an exception response marks its row and the read goes
// on, silence or a broken link ends it.
SlaveOutcome read_slave(procedure::Client& client, const Options& options, int slave, QJsonArray& documents) {
    const modbus::LinkSettings link = link_settings(options, slave);
    const procedure::Result<int> generation = procedure::read_generation(client, slave);
    if (!generation) {
        print_failure(generation.failure());
        return {EXIT_DEVICE_FAILURE, procedure::summary_of(generation.failure())};
    }
    // This is only a warning: the read goes on, and a G4 slave can still end with EXIT_OK.
    if (generation.value() == 4) warn_of_g4(slave);
    // Created only after the generation read succeeded, so a silent slave returns above without a
    // visit.
    history::Visit visit = visit_slave(client, slave);
    const procedure::Result<procedure::SettingsRead> read = procedure::read_settings(client, slave, {}, &visit);
    tell_not_recorded(visit);
    if (!read) {
        print_failure(read.failure());
        return {EXIT_DEVICE_FAILURE, procedure::summary_of(read.failure())};
    }
    // Refused rows do not make the read a failure. Each is told as an error here, and the rows
    // that did answer are still shown below.
    for (const procedure::Refusal& refusal : read->refused) print_error(refusal.diagnosis.text);
    const std::size_t refused = read->refused.size();
    std::vector<RowReading> readings;
    // Goes through the table of known rows and not through the readings, so a refused or absent
    // row keeps its place in the output.
    for (const settings::SettingRow& row : settings::setting_rows()) {
        RowReading reading{&row, {}, settings::NOTHING_READ};
        const auto it = read->readings.find(row.address);
        // A reading alone is not enough: a refused address may still have registers in the map,
        // and those must not be shown.
        if (it != read->readings.end() && !refused_row(read.value(), row.address)) {
            reading.registers = it->second;
            reading.display = display_of(row, it->second);
        }
        readings.push_back(std::move(reading));
    }
    if (options.json) {
        documents.append(readings_json(link, readings));
    } else {
        print_readings(link, readings);
    }
    // A partial read prints its table but counts as a device failure: one refused row gives "read,
    // 1 row(s) refused".
    if (refused > 0) return {EXIT_DEVICE_FAILURE, fmt::format("read, {} row(s) refused", refused)};
    return {EXIT_OK, "read"};
}

}  // namespace

int run_read(const Options& options) {
    require_port(options);
    if (!options.arguments.empty()) throw UsageError("read takes no arguments. See lintaro-cli --help.");
    if (options.json) enter_json_mode();
    auto client = open_link(options);
    if (!client) return EXIT_DEVICE_FAILURE;

    QJsonArray documents;
    const int status = for_each_slave(options, [&](int slave) {
        return read_slave(*client, options, slave, documents);
    });
    // Runs even if some slaves failed; the array then holds only the slaves whose rows were read.
    if (options.json) print_json_documents(documents, options.slaves.size() == 1);
    return status;
}

}  // namespace cli
