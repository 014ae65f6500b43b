#pragma once
// Helpers shared by the picker tests: captured standard output, a catalogue
// of the test's own, widget lookup and real mouse input.

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <filesystem>
#include <fstream>
#include <string>

#include "utils/utils_resources.h"
#include "console_capture.h"

namespace pickers_test {

using test_support::ConsoleCapture;

// A resource directory of the test's own holding the given catalogue text
// (none when the text is null).
class TempResources {
public:
    TempResources() {
        dir_ = std::filesystem::temp_directory_path() /
               ("lintaro-pickers-" + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(counter()++));
        std::filesystem::create_directories(dir_ / "assets" / "json");
        set_resource_dir(dir_.string());
    }
    ~TempResources() {
        set_resource_dir("");
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
    }
    std::filesystem::path catalogue_path() const {
        return dir_ / "assets" / "json" / "country_codes_1.json";
    }
    void write_catalogue(const std::string& text) const {
        std::ofstream(catalogue_path(), std::ios::binary | std::ios::trunc) << text;
    }

private:
    static int& counter() {
        static int value = 0;
        return value;
    }
    std::filesystem::path dir_;
};

template <typename T>
T* child(QWidget* window, const char* name) {
    return window->findChild<T*>(QString::fromUtf8(name));
}

inline void click(QWidget* window, const char* button) {
    auto* widget = child<QPushButton>(window, button);
    if (widget != nullptr) QTest::mouseClick(widget, Qt::LeftButton);
}

// A real click on the list's row.
inline void click_row(QListWidget* list, int row) {
    QListWidgetItem* item = list->item(row);
    if (item == nullptr) return;
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// True once the dialog has been destroyed.
inline bool destroyed(const QPointer<QWidget>& window) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return window.isNull();
}

}  // namespace pickers_test
