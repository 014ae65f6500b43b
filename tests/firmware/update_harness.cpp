#include "update_harness.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>
#include <zlib.h>

#include "firmware/live_runs.h"
#include "threads/tracked_thread.h"
#include "serial/serial_port.h"

namespace fwtest {

using namespace std::chrono_literals;

RunResult run_update(const std::string& port, const std::string& image_path, RunOptions options)
{
    auto queue = std::make_shared<firmware::MessageQueue>();
    auto stop = options.stop ? options.stop : std::make_shared<firmware::StopFlag>(false);
    std::shared_ptr<firmware::Clock> clock;
    if (options.speedup > 1.0)
        clock = std::make_shared<firmware::ScaledClock>(options.speedup);
    auto thread = firmware::UpdaterThread::start(std::make_unique<firmware::FirmwareUpdater>(
        port, options.baud, options.uid, image_path, queue, stop, clock, options.mode));

    RunResult r;
    std::vector<bool> fired(options.triggers.size(), false);
    // Generous bound that only catches a hang.
    const auto deadline = std::chrono::steady_clock::now() + 240s;
    while (r.done_count == 0 && std::chrono::steady_clock::now() < deadline) {
        auto msg = queue->get_for(200ms);
        if (!msg) continue;
        switch (msg->kind) {
        case firmware::UpdaterMessage::Kind::log:
            r.logs.push_back(msg->text);
            r.levels.push_back(msg->level);
            for (std::size_t i = 0; i < options.triggers.size(); ++i) {
                if (fired[i] || !line_matches(options.triggers[i].line, msg->text)) continue;
                fired[i] = true;
                options.triggers[i].action();
            }
            break;
        case firmware::UpdaterMessage::Kind::progress:
            r.progress.push_back(msg->value);
            break;
        case firmware::UpdaterMessage::Kind::done:
            ++r.done_count;
            r.ok = msg->ok;
            r.failure = msg->failure;
            r.done_time = std::chrono::steady_clock::now();
            break;
        }
    }
    r.finished = thread.wait_for(60s);
    // A finished run is joined here, not left for the end of the program.
    if (r.finished) threads::join_all(std::chrono::steady_clock::now() + 5s);
    r.done_last = r.done_count == 1;
    while (auto extra = queue->try_get()) {
        r.done_last = false;
        if (extra->kind == firmware::UpdaterMessage::Kind::done) ++r.done_count;
    }
    return r;
}

bool line_matches(const std::string& pattern, const std::string& line)
{
    if (!pattern.empty() && pattern.back() == '*')
        return line.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
    return line == pattern;
}

::testing::AssertionResult contains_in_order(const std::vector<std::string>& logs,
                                             const std::vector<std::string>& patterns)
{
    std::size_t at = 0;
    for (const std::string& pattern : patterns) {
        while (at < logs.size() && !line_matches(pattern, logs[at])) ++at;
        if (at == logs.size()) {
            std::string all;
            for (const auto& l : logs) all += "\n    |" + l;
            return ::testing::AssertionFailure() << "no line \"" << pattern << "\" in order; log:" << all;
        }
        ++at;
    }
    return ::testing::AssertionSuccess();
}

bool contains(const std::vector<std::string>& logs, const std::string& pattern)
{
    for (const auto& l : logs)
        if (line_matches(pattern, l)) return true;
    return false;
}

Bytes make_image(std::size_t size, bool manifest)
{
    Bytes image(size);
    std::uint32_t x = 0x12345678u;
    for (auto& b : image) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<std::uint8_t>((x >> 24) | 0x80);
    }
    if (manifest) {
        const std::string tail = std::string("\0XX_DM_T01\0V2.10\0ARM_APP\0V1.04.08\0", 35);
        if (size < tail.size() + 16) throw std::logic_error("image too small for a manifest");
        std::copy(tail.begin(), tail.end(), image.end() - 16 - static_cast<std::ptrdiff_t>(tail.size()));
    }
    return image;
}

std::string session_hex(const Bytes& image)
{
    const auto crc = static_cast<std::uint32_t>(::crc32(0L, image.data(), static_cast<uInt>(image.size())));
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", crc & 0xFF, (crc >> 8) & 0xFF, (crc >> 16) & 0xFF, crc >> 24);
}

TempDir::TempDir()
{
    std::string templ = (std::filesystem::temp_directory_path() / "fwtest-XXXXXX").string();
    if (!::mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
    path_ = templ;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::write(const std::string& name, const Bytes& data) const
{
    const auto p = path_ / std::filesystem::path(std::u8string(name.begin(), name.end()));
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    return p.string();
}

std::vector<sim::ReceivedFrame> frames_of(const sim::InverterSim& s, std::uint8_t function, std::uint8_t sub)
{
    std::vector<sim::ReceivedFrame> out;
    for (auto& f : s.frames())
        if (f.bytes.size() >= 3 && f.bytes[1] == function && f.bytes[2] == sub) out.push_back(f);
    return out;
}

std::vector<sim::ReceivedFrame> frames_of(const sim::InverterSim& s, std::uint8_t function)
{
    std::vector<sim::ReceivedFrame> out;
    for (auto& f : s.frames())
        if (f.bytes.size() >= 2 && f.bytes[1] == function) out.push_back(f);
    return out;
}

bool port_free(const std::string& port, int baud)
{
    try {
        serial::SerialPort p;
        p.open(port, static_cast<unsigned>(baud), 50ms);
        p.close();
        return true;
    } catch (const serial::SerialError&) {
        return false;
    }
}

}  // namespace fwtest
