/*
 * Writes the command line's results, errors and JSON documents, escaping control characters in the
 * text lines on their way out. enter_json_mode and print_json share one saved buffer: the first
 * moves the console to standard error, the second still reaches standard output through it.
 * enter_json_mode has to run before the first result line, or that line lands in front of the
 * JSON.
 */
#include "cli/output.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include <iostream>

#include "modbus/console.h"
#include "utils/utils.h"

namespace cli {

namespace {
// Standard output's own buffer while the console points at standard error.
std::streambuf* json_stdout = nullptr;
}  // namespace

std::string terminal_text(const std::string& text) {
    std::string out;
    std::size_t start = 0;
    // Each line is escaped alone and the break put back, so a break at the end of the text
    // survives.
    for (std::size_t cut = text.find('\n'); ; cut = text.find('\n', start)) {
        out += escape_control(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) return out;
        out += '\n';
        start = cut + 1;
    }
}

void print_result(const std::string& line) { modbus::print_line(terminal_text(line)); }

void print_error(const std::string& line) { std::cerr << terminal_text(line) << std::endl; }

void enter_json_mode() {
    // A second call must not swap again: the buffer handed back would be standard error's, and the
    // JSON would follow it.
    if (json_stdout == nullptr) json_stdout = modbus::swap_console_buffer(std::cerr.rdbuf());
}

void print_json(const QJsonValue& document) {
    // A value that is neither array nor object prints as an empty object.
    const QJsonDocument doc = document.isArray() ? QJsonDocument(document.toArray())
                                                 : QJsonDocument(document.toObject());
    std::ostream out(json_stdout != nullptr ? json_stdout : std::cout.rdbuf());
    out << doc.toJson(QJsonDocument::Indented).toStdString() << std::flush;
}

void print_json_documents(const QJsonArray& documents, bool single_slave) {
    // With several slaves an empty array is still printed, as [].
    if (!single_slave) {
        print_json(documents);
    } else if (!documents.isEmpty()) {
        print_json(documents.first());
    }
}

bool stderr_is_terminal() {
#ifdef _WIN32
    return _isatty(2) != 0;
#else
    return isatty(STDERR_FILENO) != 0;
#endif
}

}  // namespace cli
