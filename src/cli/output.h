#pragma once
// Where the command line's lines go. Results and summaries use the program's
// one console (standard output); errors go to standard error. With --json the
// console moves to standard error, so standard output holds the JSON document alone.

#include <string>

class QJsonArray;
class QJsonValue;

namespace cli {

// The text with every control character but the line break written as an
// escape: what a device reports never moves the cursor or colours the terminal.
std::string terminal_text(const std::string& text);

void print_result(const std::string& line);
void print_error(const std::string& line);
// Whether standard error is a terminal, where live lines and bars may redraw.
bool stderr_is_terminal();

// Sends the console's lines to standard error from here on.
void enter_json_mode();
// The document, on standard output, indented.
void print_json(const QJsonValue& document);

// One document per slave: with a single slave its object alone (nothing
// when it failed), with several the array of them.
void print_json_documents(const QJsonArray& documents, bool single_slave);

}  // namespace cli
