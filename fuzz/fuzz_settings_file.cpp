// The settings file reader on any bytes: either a refusal with a message,
// or a file that, saved again, reads back the same and saves again to the
// very same bytes.

#include <string>
#include <variant>

#include "fuzz_input.h"
#include "settings/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const settings::ReadOutcome outcome = settings::read_settings_file(text);
    if (const auto* refusal = std::get_if<std::string>(&outcome)) {
        FUZZ_CHECK(!refusal->empty());
        return 0;
    }
    const settings::SettingsFile& file = std::get<settings::SettingsFile>(outcome);
    const std::string saved = settings::write_settings_file(file);
    const settings::ReadOutcome again = settings::read_settings_file(saved);
    const auto* reread = std::get_if<settings::SettingsFile>(&again);
    FUZZ_CHECK(reread != nullptr);
    FUZZ_CHECK(*reread == file);
    FUZZ_CHECK(settings::write_settings_file(*reread) == saved);
    return 0;
}
