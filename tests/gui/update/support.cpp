/*
 * Plays the user's part in the update window tests and reads back what the window did. The dialog
 * overrides record each call and return at once, so code that would stop at a box runs on, with
 * answers taken from queues that a test fills beforehand. The other helpers process events, make
 * and write images, probe the port, type a path and search the log text.
 */
#include "support.h"

#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <thread>

#include "serial/serial_port.h"

namespace fwwin {

// The call is recorded before on_box runs, so the hook finds it at calls.back().
void RecordingDialogs::warning(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::warning, parent, title, text});
    if (on_box) on_box();
}

void RecordingDialogs::information(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::information, parent, title, text});
    if (on_box) on_box();
}

void RecordingDialogs::error(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::error, parent, title, text});
    if (on_box) on_box();
}

bool RecordingDialogs::question(QWidget* parent, const QString& title, const QString& text) {
    calls.push_back({DialogCall::Kind::question, parent, title, text});
    if (question_answers.empty()) return true;
    // Each queued answer serves once: with {false} queued, the first question gets No and the
    // second gets Yes.
    const bool answer = question_answers.front();
    question_answers.pop_front();
    return answer;
}

QString RecordingDialogs::open_file(QWidget* parent, const QString& title, const QString& filter) {
    calls.push_back({DialogCall::Kind::open_file, parent, title, filter});
    if (file_answers.empty()) return {};
    QString answer = file_answers.front();
    file_answers.pop_front();
    return answer;
}

// The condition never holds, so the wait runs for its full duration, and its false result is
// dropped.
void pump_events(std::chrono::milliseconds duration) {
    wait_until([] { return false; }, duration);
}

std::vector<std::uint8_t> make_image(std::size_t size) {
    std::vector<std::uint8_t> data(size);
    // The fixed seed makes the bytes repeatable, and a shorter image equals the start of a longer
    // one.
    std::uint32_t x = 0x12345678;
    for (auto& b : data) {
        x = x * 1103515245u + 12345u;
        // Takes the top byte, since the low bits of such a generator repeat after short periods.
        // The unsigned product simply wraps at 32 bits.
        b = static_cast<std::uint8_t>(x >> 24);
    }
    return data;
}

std::string write_file(const QTemporaryDir& dir, const std::string& name,
                       const std::vector<std::uint8_t>& data) {
    const QString path = dir.filePath(QString::fromStdString(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(reinterpret_cast<const char*>(data.data()), static_cast<qint64>(data.size()));
    return path.toStdString();
}

// Opens the port for a moment itself, so it must not be called while something else is about to
// need the port. Only a SerialError counts as not free; other exceptions pass through.
bool port_free(const std::string& port, unsigned baud) {
    try {
        serial::SerialPort p;
        p.open(port, baud, 50ms);
        p.close();
        return true;
    } catch (const serial::SerialError&) {
        return false;
    }
}

void type_image_path(QWidget* w, const std::string& path) {
    QLineEdit* entry = path_entry(w);
    // Key presses go in at the cursor, so the old text is cleared first. Unlike setText(), they
    // also emit textEdited, as real typing does.
    entry->clear();
    QTest::keyClicks(entry, QString::fromStdString(path));
}

std::vector<std::string> log_lines(const FirmwareUpdateWindow& w) {
    std::vector<std::string> lines;
    for (const QString& line : w.log_text().split('\n')) lines.push_back(line.toStdString());
    return lines;
}

bool has_line(const FirmwareUpdateWindow& w, const std::string& line) {
    for (const auto& l : log_lines(w))
        if (l == line) return true;
    return false;
}

bool has_line_starting(const FirmwareUpdateWindow& w, const std::string& prefix) {
    for (const auto& l : log_lines(w))
        if (l.rfind(prefix, 0) == 0) return true;
    return false;
}

}  // namespace fwwin
