#pragma once
// Runs the built lintaro-cli as a child process and collects what it printed.

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <chrono>
#include <functional>
#include <string>

namespace cli_test {

struct CliResult {
    int exit_code = -1;
    bool finished = false;  // ended on its own within the bound
    std::string out;
    std::string err;
};

// `on_started` gets the child's process id once it runs.
CliResult run_cli(const QStringList& args, std::chrono::seconds bound = std::chrono::seconds(60),
                  const std::function<void(qint64 pid, const std::function<std::string()>& out_so_far)>&
                      on_started = {});

int count_lines_starting(const std::string& text, const std::string& prefix);

// The row of a `read --json` document with that address text; empty when none.
QJsonObject json_row(const QJsonArray& rows, const QString& address);

}  // namespace cli_test
