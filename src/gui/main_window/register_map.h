#pragma once
// The register map: the ordered rows from which the window builds its
// widgets, queues its reads and sends its writes.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace settings {
struct SettingRow;
}

class RowsEditor;
class QWidget;

// One row of the register map.
struct Register {
    std::uint16_t address = 0;
    std::string name;
    int size = 1;         // registers fetched by the row's read
};

// Builds a row's write field and the text it edits; returns the widget.
using WriteFieldFactory = std::function<QWidget*(const Register&)>;
// Input event ("<Button-1>") to the action it runs; empty when the row has none.
using ClickBindings = std::map<std::string, std::function<void()>>;

struct RegisterRow {
    Register reg;
    WriteFieldFactory factory;
    ClickBindings bindings;
};

// Keeps the order of insertion; looked up by register address.
class RegisterMap {
public:
    using Entry = std::pair<std::uint16_t, RegisterRow>;

    void insert(RegisterRow row);
    const RegisterRow& at(std::uint16_t address) const;
    bool contains(std::uint16_t address) const;
    std::size_t size() const { return rows_.size(); }
    std::vector<Entry>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Entry>::const_iterator end() const { return rows_.end(); }

private:
    std::vector<Entry> rows_;
};

// The twelve rows; the write-field factories and click actions are the rows editor's.
RegisterMap build_register_map(RowsEditor& rows);

// Whether the window shows a row's own read: the date row's read shows the time row too.
bool shows_own_read(const settings::SettingRow& row);
// Whether writing the row moves the link: a new slave address takes the
// baud rate with it, and the window reconnects.
bool write_moves_link(const settings::SettingRow& row);
