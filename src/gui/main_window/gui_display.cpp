// Reading every row and turning each answer into its display text.

#include <charconv>
#include <cstdio>
#include <stdexcept>

#include "data/gl.h"
#include "gui/main_window/display_format.h"
#include "gui/main_window/gui.h"
#include "utils/utils.h"

namespace {

// The first register value of a result; none for an exception response.
std::optional<long long> first_value(const modbus::Response& response) {
    if (response.registers.empty()) return std::nullopt;
    return response.registers.front();
}

}  // namespace

void GUI::populate_fields() {
    _dirty.clear();
    if (!link_exists()) return;
    modbus::flush(*client);
    try {
        for (const auto& [address, entry] : registers)
            modbus_read(address, entry.reg.size, entry.reg.rx_callback);
    } catch (const std::exception&) {
        // A slave address that is no number: the reads queued so far stand.
    }
}

void GUI::set_display(const std::string& address, const std::string& text) {
    auto it = reg_read.find(address);
    if (it != reg_read.end()) it->second.set(text);
}

// Every handler: a null response means the link failed. A result that comes
// back after the link is gone is not shown: the disconnected window shows N/A.
bool GUI::accept_result(const modbus::ResultPair& result) {
    if (!result.response) {
        if (link_exists()) {
            if (auto diagnosis = modbus::diagnose_failure(result.failure, link_settings()))
                show_diagnosis(*diagnosis);
        }
        modbus_disconnect();
        return false;
    }
    if (!link_exists()) return false;
    if (result.response->is_error)
        show_diagnosis(modbus::diagnose_exception(result.response->exception_code, result.address, link_settings()));
    return true;
}

void GUI::update_read_single_register(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    if (auto value = first_value(*result.response)) set_display(result.address, std::to_string(*value));
}

void GUI::update_read_register_baudrate(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    auto code = first_value(*result.response);
    if (!code || *code < 0 || *code >= static_cast<long long>(BAUDRATES.size())) return;
    set_display(result.address, std::to_string(BAUDRATES[static_cast<std::size_t>(*code)]));
}

void GUI::update_read_register_datetime(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    const auto& regs = result.response->registers;
    std::vector<long long> date(regs.begin(), regs.begin() + std::min<std::size_t>(3, regs.size()));
    std::vector<long long> time;
    if (regs.size() > 3) time.assign(regs.begin() + 3, regs.begin() + std::min<std::size_t>(6, regs.size()));
    try {
        set_display(result.address, convert_date_to_str(date));
        set_display(address_plus(result.address, 3), convert_time_to_str(time));
    } catch (const std::exception&) {
        // Too few values: what was set stays.
    }
}

void GUI::update_read_register_country_code(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    if (auto value = first_value(*result.response))
        set_display(result.address, convert_country_code_to_str(*value));
}

void GUI::update_read_register_power_control(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    if (auto value = first_value(*result.response))
        set_display(result.address, format_scaled(*value, 10) + "%");
}

void GUI::update_read_register_power_factor(const modbus::ResultPair& result) {
    if (!accept_result(result)) return;
    if (auto value = first_value(*result.response))
        set_display(result.address, format_scaled(*value, 100) + "p.u.");
}

void GUI::clear_fields() {
    for (const auto& [address, pair] : reg_write) set_display(address, "N/A");
}
