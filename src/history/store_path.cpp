#include "history/store_path.h"

#include <cstdlib>
#include <filesystem>

namespace history {

namespace {

// The store's path is UTF-8 text, as SQLite takes it. On Windows getenv and
// std::filesystem's narrow strings use the ANSI code page instead, which
// cannot name every user's folder ("C:\Users\Jürgen" is not UTF-8 there).
std::filesystem::path from_utf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

std::string to_utf8(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

std::string variable(const char* name) {
#ifdef _WIN32
    const std::wstring wide(name, name + std::char_traits<char>::length(name));
    const wchar_t* value = _wgetenv(wide.c_str());
    return value != nullptr ? to_utf8(value) : "";
#else
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
#endif
}

std::filesystem::path data_folder() {
#ifdef _WIN32
    if (const std::string appdata = variable("APPDATA"); !appdata.empty()) return from_utf8(appdata);
    return from_utf8(variable("USERPROFILE")) / "AppData" / "Roaming";
#else
    if (const std::string xdg = variable("XDG_DATA_HOME"); !xdg.empty()) return from_utf8(xdg);
    return from_utf8(variable("HOME")) / ".local" / "share";
#endif
}

}  // namespace

std::string default_store_path() {
    if (const std::string chosen = variable(STORE_PATH_VARIABLE); !chosen.empty()) return chosen;
    return to_utf8(data_folder() / "lintaro" / "history.sqlite");
}

}  // namespace history
