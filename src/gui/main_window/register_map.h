#pragma once
// The register map: the ordered rows from which the window builds its
// widgets, queues its reads and sends its writes.

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "modbus/register.h"

class QWidget;

// Builds a row's write field and its reg_write pair; returns the widget.
using WriteFieldFactory = std::function<QWidget*(const Register&)>;
// Input event ("<Button-1>") to the action it runs; empty when the row has none.
using ClickBindings = std::map<std::string, std::function<void()>>;

struct RegisterRow {
    Register reg;
    WriteFieldFactory factory;
    ClickBindings bindings;
};

// Keeps the order of insertion; looked up by address text.
class RegisterMap {
public:
    using Entry = std::pair<std::string, RegisterRow>;

    void insert(RegisterRow row);
    const RegisterRow& at(const std::string& address) const;
    bool contains(const std::string& address) const;
    std::size_t size() const { return rows_.size(); }
    std::vector<Entry>::const_iterator begin() const { return rows_.begin(); }
    std::vector<Entry>::const_iterator end() const { return rows_.end(); }

private:
    std::vector<Entry> rows_;
};

// The twelve rows. Needs app_gui: the write-field factories are its methods.
RegisterMap build_register_map();
