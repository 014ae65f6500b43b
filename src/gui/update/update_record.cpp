/*
 * Holds one run in a static optional that starts empty. begin_update_record replaces whatever is
 * there, log included; the later calls edit it in place and do nothing while it is empty.
 */
#include "gui/update/update_record.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "firmware/frames.h"

namespace {

std::optional<settings::UpdateRun>& record() {
    static std::optional<settings::UpdateRun> run;
    return run;
}

}  // namespace

const std::optional<settings::UpdateRun>& last_update_run() { return record(); }

void begin_update_record(const std::string& path) {
    settings::UpdateRun run;
    run.image_name = std::filesystem::path(path).filename().string();
    std::ifstream in(path, std::ios::binary);
    // A file that did not open yields no bytes, so image is empty without an exception. The extra
    // parentheses keep this from parsing as a function declaration.
    const std::vector<std::uint8_t> image((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    run.size = image.size();
    run.crc32 = firmware::image_crc32(image);
    run.result = TRANSLATABLE("ServiceReport", "Did not finish: the update window was closed while it ran");
    record() = std::move(run);
}

void add_update_log(const std::string& line) {
    if (!record()) return;
    record()->log += line;
    record()->log += '\n';
}

void end_update_record(bool ok) {
    if (record()) record()->result = ok ? TRANSLATABLE("ServiceReport", "Succeeded") : TRANSLATABLE("ServiceReport", "Failed");
}

// Call after end_update_record(true), which would otherwise overwrite this result.
void note_update_versions_differ() {
    if (record())
        record()->result =
            TRANSLATABLE("ServiceReport", "Succeeded, but the inverter does not report the image's versions");
}

void clear_update_record() { record().reset(); }
