/*
 * Turns the path of a plan file into checked RunInputs, or into one message saying what is wrong.
 * load_plan reads the plan first, then the settings file and the image it names. The helpers throw
 * a Refusal at the first problem and load_plan turns that into the string alternative of its
 * result, so one problem is reported at a time. The gateway check needs the settings already
 * loaded, so it comes after them.
 */
#include "firmware/image_file.h"
#include "commission/plan_inputs.h"

#include <zlib.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

#include "modbus/baud_rates.h"
#include "serial/net_address.h"
#include "settings/setting_rows.h"

namespace commission {

namespace {

// Not derived from std::exception, so a handler for that type would miss it. The helpers that
// throw it have to run inside load_plan's try block.
struct Refusal {
    std::string message;
};

// Here `what` is the file's role in the message, such as "plan file". A folder or a path that
// cannot be examined is refused like a missing file, since is_regular_file is false for both.
std::string file_text(const std::string& path, const char* what) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        throw Refusal{fmt::format("Cannot find the {} {}. Check the path; nothing was sent.", what, path)};
    // Binary mode keeps line ends as they are on disk, which the image's size and CRC depend on.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Refusal{fmt::format("Cannot read the {} {}. Check its permissions; nothing was sent.", what, path)};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ImageInfo image_of(const std::string& path) {
    // The same check as every other way in, before a byte of it is read.
    const firmware::ImageCheck check = firmware::check_image(path);
    if (check.problem != firmware::ImageProblem::none)
        throw Refusal{fmt::format("{} Nothing was sent.", firmware::image_problem_text(check.problem, path))};
    // Size, CRC and manifest are all taken from this one copy in memory, so they describe the same
    // bytes.
    const std::string bytes = file_text(path, "image");
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    ImageInfo image{path, std::filesystem::path(path).filename().string(), bytes.size(),
                    static_cast<std::uint32_t>(::crc32(0L, data, static_cast<uInt>(bytes.size()))),
                    firmware::_parse_manifest(std::span<const std::uint8_t>(data, bytes.size()))};
    return image;
}

// Several inverters given one slave address would collide on their line.
void check_per_device_rows(const Plan& plan) {
    // Exactly one line with exactly one slave passes. A line whose slave list is empty at this
    // point, before any scan, is refused as well.
    if (!plan.all_rows) return;
    const bool one = plan.lines.size() == 1 && plan.lines.front().slaves.size() == 1;
    if (!one)
        throw Refusal{"The plan asks for \"all_rows\" on more than one inverter: they would all get the same slave "
                      "address. Leave \"all_rows\" out; nothing was sent."};
}

// A raw TCP gateway keeps the rate set on it: an inverter the settings move
// to another rate would not answer through it again.
void check_gateway_rates(const RunInputs& inputs) {
    if (!inputs.settings || !inputs.plan.all_rows) return;
    for (const settings::WriteText& text : settings::write_texts(*inputs.settings, true)) {
        const settings::SettingRow* row = settings::row_at(text.address);
        // The register holds an index into BAUDRATES, not a rate. The count is tested before
        // front() and the range before the lookup below, so keep this order.
        if (row == nullptr || row->kind != settings::RowKind::baud_rate || text.text.empty() ||
            text.registers.size() != 1 || text.registers.front() >= BAUDRATES.size())
            continue;
        const auto baud = static_cast<unsigned>(BAUDRATES[text.registers.front()]);
        for (const PlanLine& line : inputs.plan.lines) {
            // If the file's rate comes out as 19200, a raw TCP line at 9600 is refused, while one
            // already at 19200 passes.
            if (!serial::is_raw_network_port(line.port) || line.baud == baud) continue;
            throw Refusal{fmt::format(
                "The settings file moves the inverter on {} to {} baud, but that raw TCP gateway stays at {} baud "
                "and would lose it. Nothing was sent. Name the gateway's rfc2217:// port for this line, which the "
                "tool moves with the inverter; or leave \"all_rows\" out and change the rate with lintaro-cli "
                "write --gateway-set once you have set the gateway.",
                line.port, baud, line.baud)};
        }
    }
}

}  // namespace

std::variant<RunInputs, std::string> load_plan(const std::string& plan_path) {
    try {
        const std::string text = file_text(plan_path, "plan file");
        // Made absolute first, because a bare file name has no parent path; read_plan gets this
        // folder along with the text.
        const std::string folder = std::filesystem::absolute(plan_path).parent_path().string();
        auto plan = read_plan(text, folder);
        if (const auto* message = std::get_if<std::string>(&plan)) return *message;
        RunInputs inputs;
        inputs.plan = std::get<Plan>(std::move(plan));
        check_per_device_rows(inputs.plan);
        if (inputs.plan.settings_file) {
            auto file = settings::read_settings_file(file_text(*inputs.plan.settings_file, "settings file"));
            if (const auto* message = std::get_if<std::string>(&file))
                return fmt::format("{}: {} Nothing was sent.", *inputs.plan.settings_file, *message);
            inputs.settings = std::get<settings::SettingsFile>(std::move(file));
        }
        check_gateway_rates(inputs);
        if (inputs.plan.image) inputs.image = image_of(*inputs.plan.image);
        return inputs;
    } catch (const Refusal& refusal) {
        return refusal.message;
    }
}

}  // namespace commission
