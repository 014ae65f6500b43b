#pragma once
// Who may open a port: the group that owns its device node, so that a
// refused open can name the group to join instead of guessing one.

#include <string>

namespace serial {

// The owning group's name, or its number when it has no name; empty when
// the node cannot be looked at, and always on Windows (no groups there).
std::string device_group(const std::string& path);

}  // namespace serial
