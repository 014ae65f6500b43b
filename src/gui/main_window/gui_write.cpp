// Pending writes: the edit rules that turn a row's text into its values,
// and the Write action that sends them.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>

#include "data/gl.h"
#include "gui/main_window/gui.h"
#include "utils/utils.h"

namespace {

// A decimal floating-point text as a user may type it: optional sign, digits
// with an optional fraction and exponent, blanks around; also inf and nan.
std::optional<double> parse_decimal(const std::string& text) {
    static const std::regex pattern(
        R"(([+-]?)((\d+\.?\d*|\.\d+)([eE][+-]?\d+)?|inf|infinity|nan))", std::regex::icase);
    const auto first = text.find_first_not_of(" \t\n\r\f\v");
    if (first == std::string::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\n\r\f\v");
    const std::string trimmed = text.substr(first, last - first + 1);
    std::smatch match;
    if (!std::regex_match(trimmed, match, pattern)) return std::nullopt;
    const bool negative = match[1].str() == "-";
    const std::string body = match[2].str();
    double value = 0.0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec == std::errc::result_out_of_range) {
        const bool tiny = std::regex_search(body, std::regex("[eE]-"));
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (ec != std::errc() || end != body.data() + body.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

// The write-field text, or the display text when the field is empty.
const std::string& text_or_display(GUI& gui, const std::string& address) {
    const std::string& text = gui.reg_write.at(address).text.get();
    return text.empty() ? gui.reg_read.at(address).get() : text;
}

}  // namespace

void GUI::on_reg_slave_address_write(const std::string& address) {
    if (_clearing) return;
    long long slave = 0;
    long long code = 0;
    std::string baud_text;
    try {
        slave = std::clamp(parse_whole_number(text_or_display(*this, address)), 1LL, 247LL);
        baud_text = text_or_display(*this, "0x100C");
        const long long rate = parse_whole_number(baud_text);
        auto it = std::find(BAUDRATES.begin(), BAUDRATES.end(), rate);
        if (it == BAUDRATES.end()) return;
        code = it - BAUDRATES.begin();
    } catch (const ConversionError&) {
        return;
    }
    reg_write.at(address).pending = modbus::ValueList{false, {slave, code, 0, 0, 1}};
    new_slave_addr = slave;
    new_baudrate = baud_text;
    _dirty.insert(address);
}

void GUI::on_reg_baudrate_write(const std::string& address) {
    if (_clearing) return;
    reg_write.at(address).pending = NothingToWrite{};
    on_reg_slave_address_write("0x100B");
}

void GUI::on_reg_datetime_write(const std::string& address) {
    if (_clearing) return;
    const std::string date_row = "0x1004";
    const std::string time_row = "0x1007";
    std::vector<long long> date;
    std::vector<long long> time;
    try {
        if (address == date_row) {
            date = convert_str_to_date(reg_write.at(date_row).text.get());
            if (date.size() != 3) return;
            time = convert_str_to_time(text_or_display(*this, time_row));
        } else {
            time = convert_str_to_time(reg_write.at(time_row).text.get());
            if (time.size() != 3) return;
            date = convert_str_to_date(text_or_display(*this, date_row));
        }
    } catch (const ConversionError&) {
        return;
    }
    if (date.size() != 3 || time.size() != 3) return;
    reg_write.at(date_row).pending =
        modbus::ValueList{false, {date[0], date[1], date[2], time[0], time[1], time[2], 1}};
    reg_write.at(time_row).pending = NothingToWrite{};
    _dirty.insert(date_row);
}

void GUI::on_reg_remote_control_write(const std::string& address, int min, int max, int mult) {
    if (_clearing) return;
    RegWritePair& pair = reg_write.at(address);
    const std::string text = pair.text.get();
    if (text.empty() || text == "-") {
        pair.pending = NothingToWrite{};
        return;
    }
    const std::optional<double> x = parse_decimal(text);
    if (!x) {
        // Setting the shorter text runs this rule again on it.
        pair.pending = NothingToWrite{};
        pair.text.set(text.substr(0, text.size() - 1));
        return;
    }
    if (std::isnan(*x)) {
        pair.pending = NothingToWrite{};
        return;
    }
    long long value = 0;
    if (*x < min) {
        pair.text.set(std::to_string(min));
        value = static_cast<long long>(min) * mult;
    } else if (*x > max) {
        pair.text.set(std::to_string(max));
        value = static_cast<long long>(max) * mult;
    } else {
        value = static_cast<long long>(std::trunc(*x * mult));
    }
    pair.pending = modbus::ValueList{true, {int_to_signed(value)}};
    _dirty.insert(address);
}

void GUI::modbus_write_all() {
    if (!link_exists()) return;
    if (worker) worker->clear_queue();
    try {
        for (const auto& [address, entry] : registers) {
            RegWritePair& pair = reg_write.at(address);
            if (std::holds_alternative<NothingToWrite>(pair.pending)) continue;
            if (pair.text.get().empty() && !_dirty.contains(address)) continue;
            if (std::holds_alternative<NotComputed>(pair.pending))
                pair.pending = modbus::ValueList{false, {parse_whole_number(pair.text.get())}};
            modbus_write(address, std::get<modbus::ValueList>(pair.pending), entry.reg.tx_callback);
        }
    } catch (const std::exception&) {
        // A text that is no whole number ends the Write here; what is queued stands.
        return;
    }
    const bool rs485_written = _dirty.contains("0x100B");

    struct ClearingGuard {
        bool& flag;
        explicit ClearingGuard(bool& f) : flag(f) { flag = true; }
        ~ClearingGuard() { flag = false; }
    };
    {
        ClearingGuard guard(_clearing);
        for (auto& [address, pair] : reg_write) {
            pair.pending = NotComputed{};
            pair.text.set("");
        }
    }
    if (link_exists()) modbus::flush(*client);
    if (rs485_written) {
        _dirty.clear();
        return;
    }
    populate_fields();
}
