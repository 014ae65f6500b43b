#include "utils/whole_file.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

QString q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

fs::path native(const QString& path) { return fs::path(path.toStdU16String()); }

// Created exclusively, so a name someone else made (a symlink too) is never opened.
bool open_new_beside(const QString& target, QFile& file) {
    const QString folder = QFileInfo(target).path();
    for (int attempt = 0; attempt < 3; ++attempt) {
        file.setFileName(folder + "/.lintaro-" +
                         QString::number(QRandomGenerator::system()->generate64(), 36) + ".tmp");
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return true;
    }
    return false;
}

std::string system_reason(int error) { return std::error_code(error, std::generic_category()).message(); }

// Straight to the descriptor: a short write must say why, which Qt's write does not.
std::optional<std::string> write_all(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const unsigned chunk = static_cast<unsigned>(std::min<std::size_t>(bytes.size(), 1u << 30));
#ifdef _WIN32
        const auto written = ::_write(fd, bytes.data(), chunk);
#else
        const auto written = ::write(fd, bytes.data(), chunk);
#endif
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return system_reason(written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return std::nullopt;
}

// The bytes on the disk before the rename, so a power cut leaves the old file or the new one.
bool sync_to_disk(QFile& file) {
#ifdef _WIN32
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

}  // namespace

std::optional<std::string> write_whole_file(const std::string& path, std::string_view bytes) {
    const QString target = q(path);
    QFile file;
    if (!open_new_beside(target, file)) return file.errorString().toStdString();
    std::optional<std::string> failure = write_all(file.handle(), bytes);
    if (!failure && !sync_to_disk(file)) failure = system_reason(errno);
    file.close();
    if (!failure && file.error() != QFileDevice::NoError) failure = file.errorString().toStdString();
    std::error_code error;
    if (!failure) fs::rename(native(file.fileName()), native(target), error);
    if (!failure && error) failure = error.message();
    if (failure) file.remove();
    return failure;
}
