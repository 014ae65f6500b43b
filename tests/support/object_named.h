#pragma once
// A window's control found by its object name, for windows whose controls
// have no accessible names of their own.

#include <QString>
#include <QWidget>

namespace window_test {

// The child of window with that object name; null when none.
template <typename T = QWidget>
T* object_named(const QWidget* window, const char* name) {
    return window != nullptr ? window->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}

}  // namespace window_test
