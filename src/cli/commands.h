#pragma once
// One function per subcommand; each returns an ExitStatus and throws
// UsageError for bad usage.

#include "cli/options.h"

namespace cli {

int run_ports(const Options& options);
int run_identify(const Options& options);
int run_read(const Options& options);
int run_update(const Options& options);
int run_write(const Options& options);
int run_save(const Options& options);
int run_apply(const Options& options);
int run_scan(const Options& options);
int run_commission(const Options& options);
int run_clock(const Options& options);
int run_report(const Options& options);
int run_history(const Options& options);

// Whether the command draws PDF pages, and so needs a QGuiApplication.
bool draws_pages(const std::string& command);

// The --help text.
const char* help_text();

}  // namespace cli
