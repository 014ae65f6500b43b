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

namespace cli {

namespace {
// Standard output's own buffer while the console points at standard error.
std::streambuf* json_stdout = nullptr;
}  // namespace

void print_result(const std::string& line) { modbus::print_line(line); }

void print_error(const std::string& line) { std::cerr << line << std::endl; }

void enter_json_mode() {
    if (json_stdout == nullptr) json_stdout = modbus::swap_console_buffer(std::cerr.rdbuf());
}

void print_json(const QJsonValue& document) {
    const QJsonDocument doc = document.isArray() ? QJsonDocument(document.toArray())
                                                 : QJsonDocument(document.toObject());
    std::ostream out(json_stdout != nullptr ? json_stdout : std::cout.rdbuf());
    out << doc.toJson(QJsonDocument::Indented).toStdString() << std::flush;
}

void print_json_documents(const QJsonArray& documents, bool single_slave) {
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
