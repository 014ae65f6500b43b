/*
 * Runs the command-line program to its end or to a time limit and gathers its exit code and both
 * output streams; two helpers then search that output by line prefix or by JSON address. Text a
 * caller drains while the child runs is kept and put ahead of the rest, so the result still holds
 * it all.
 */
#include "cli_process.h"

#include <QProcess>

#include <sstream>

namespace cli_test {

CliResult run_cli(const QStringList& args, std::chrono::seconds bound,
                  const std::function<void(qint64, const std::function<std::string()>&)>& on_started) {
    QProcess process;
    process.setProgram(QStringLiteral(LINTARO_CLI_PATH));
    process.setArguments(args);
    process.start();
    CliResult result;
    // A child that never started leaves the defaults: not finished, exit code -1.
    if (!process.waitForStarted(10000)) return result;
    std::string out;
    if (on_started) {
        on_started(process.processId(), [&] {
            process.waitForReadyRead(100);
            out += process.readAllStandardOutput().toStdString();
            return out;
        });
    }
    // The bound starts counting only after on_started has returned.
    result.finished = process.waitForFinished(static_cast<int>(bound.count() * 1000));
    if (!result.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    result.exit_code = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = out + process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

int count_lines_starting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) ++count;
    return count;
}

QJsonObject json_row(const QJsonArray& rows, const QString& address) {
    for (const QJsonValue& row : rows)
        if (row.toObject()["address"].toString() == address) return row.toObject();
    return {};
}

}  // namespace cli_test
