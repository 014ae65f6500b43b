#pragma once
// Where the laptop's history lives: LINTARO_HISTORY when set (tests, or a
// store on another disk), else the user's application data folder
// ($XDG_DATA_HOME/lintaro or ~/.local/share/lintaro; %APPDATA%\lintaro).
// The path is UTF-8 text, as SQLite takes it, on Windows too.

#include <string>

namespace history {

inline constexpr const char* STORE_PATH_VARIABLE = "LINTARO_HISTORY";

std::string default_store_path();

}  // namespace history
