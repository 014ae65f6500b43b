#include "history/store_path.h"

#include <cstdlib>
#include <filesystem>

namespace history {

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::filesystem::path data_folder() {
#ifdef _WIN32
    if (const std::string appdata = variable("APPDATA"); !appdata.empty()) return appdata;
    return std::filesystem::path(variable("USERPROFILE")) / "AppData" / "Roaming";
#else
    if (const std::string xdg = variable("XDG_DATA_HOME"); !xdg.empty()) return xdg;
    return std::filesystem::path(variable("HOME")) / ".local" / "share";
#endif
}

}  // namespace

std::string default_store_path() {
    if (const std::string chosen = variable(STORE_PATH_VARIABLE); !chosen.empty()) return chosen;
    return (data_folder() / "lintaro" / "history.sqlite").string();
}

}  // namespace history
