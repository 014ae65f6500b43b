// Finding the program's installed files and reading the JSON catalogue.

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

#include "log/sink.h"
#include "utils/utils.h"
#include "utils/utils_resources.h"

namespace fs = std::filesystem;

namespace {

// Set by tests; empty means search.
fs::path& resource_dir_override() {
    static fs::path dir;
    return dir;
}

fs::path executable_dir() {
    // Qt knows the program's folder only once an application object exists; without one the system
    // is asked directly.
    if (QCoreApplication::instance() != nullptr) {
        return fs::path(QCoreApplication::applicationDirPath().toStdU16String());
    }
#ifdef __linux__
    std::error_code error;
    const fs::path exe = fs::read_symlink("/proc/self/exe", error);
    if (!error) return exe.parent_path();
#elif defined(_WIN32)
    wchar_t exe[MAX_PATH];
    const DWORD length = ::GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // A length equal to MAX_PATH means the path was cut off, so it counts as not found.
    if (length > 0 && length < MAX_PATH) return fs::path(exe).parent_path();
#endif
    return {};
}

bool holds_assets(const fs::path& dir) {
    // The error_code overload turns an unreadable folder into false instead of an exception. An
    // empty dir is refused first, because "assets" alone would be looked up in the working
    // directory.
    std::error_code error;
    return !dir.empty() && fs::is_directory(dir / "assets", error);
}

// The installed tree first (<prefix>/bin/../share/lintaro, or beside the
// program as Windows installs it), then the source tree the program was
// built from; empty when none is there.
fs::path resource_dir() {
    // A directory that was set wins without the assets check, so even an empty test folder is used
    // as given.
    if (!resource_dir_override().empty()) return resource_dir_override();
    const fs::path exe_dir = executable_dir();
    if (!exe_dir.empty()) {
#ifdef _WIN32
        if (holds_assets(exe_dir)) return exe_dir;
#endif
        const fs::path installed = exe_dir / ".." / "share" / "lintaro";
        // The check runs on the raw path and the result is tidied: a program in /opt/x/bin yields
        // /opt/x/share/lintaro.
        if (holds_assets(installed)) return installed.lexically_normal();
    }
#ifdef LINTARO_SOURCE_DIR
    const fs::path source(LINTARO_SOURCE_DIR);
    if (holds_assets(source)) return source;
#endif
    return {};
}

// Publishes the reason and hands back the empty result, so each failing step of load_json ends in
// a single return.
std::optional<QJsonDocument> fail(const std::string& error) {
    msglog::publish(msglog::Kind::error, "Error loading JSON file: " + error);
    return std::nullopt;
}

}  // namespace

void set_resource_dir(const std::string& dir) {
    resource_dir_override() = fs::path(dir);
}

std::string resource_path(const std::string& path) {
    const fs::path given(path);
    if (given.is_absolute()) return path;
    const fs::path base = resource_dir();
    // Without a resource directory the path stays relative to the working directory.
    if (base.empty()) return path;
    return (base / given).string();
}

std::optional<QJsonDocument> load_json(const std::string& path) {
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly)) {
        return fail(file.errorString().toStdString() + ": '" + path + "'");
    }
    const QByteArray data = file.readAll();
    // readAll returns whatever it got before a read error, so the file's own state tells a cut
    // read from a complete one.
    if (file.error() != QFileDevice::NoError) {
        return fail(file.errorString().toStdString() + ": '" + path + "'");
    }
    QJsonParseError parse_error{};
    QJsonDocument document = QJsonDocument::fromJson(data, &parse_error);
    if (parse_error.error != QJsonParseError::NoError) {
        return fail(parse_error.errorString().toStdString() + " at offset " +
                    std::to_string(parse_error.offset) + " in '" + path + "'");
    }
    return document;
}
