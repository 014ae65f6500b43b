#include "gui/common/screen_fit.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// Fits its window at the first show, then goes.
class FitAtShow : public QObject {
public:
    explicit FitAtShow(QWidget* window) : QObject(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            fit_within_screen(static_cast<QWidget*>(watched));
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The first coordinate at which a span of `length` lies within [first, last],
// or first when it is longer.
int within(int at, int length, int first, int last) { return std::max(first, std::min(at, last + 1 - length)); }

}  // namespace

void fit_within_screen_at_show(QWidget* window) { new FitAtShow(window); }

void fit_within_screen(QWidget* window) {
    const QScreen* screen = window->screen();
    if (screen == nullptr) return;
    const QRect room = screen->availableGeometry();
    // The frame (title bar, borders) as far as the platform tells it.
    const QSize frame = window->frameGeometry().size() - window->size();
    const QSize inside = room.size() - frame;
    if (window->minimumWidth() > inside.width() || window->minimumHeight() > inside.height())
        window->setMinimumSize(window->minimumSize().boundedTo(inside).expandedTo(window->minimumSizeHint()));
    window->resize(window->size().boundedTo(inside).expandedTo(window->minimumSize()));
    const QRect place = window->frameGeometry();
    const QPoint inside_room(within(place.x(), place.width(), room.left(), room.right()),
                             within(place.y(), place.height(), room.top(), room.bottom()));
    // Only then: a window moved by hand is no longer placed by the window manager.
    if (inside_room != place.topLeft()) window->move(inside_room);
}

void show_over_parent(QWidget* window) {
    window->resize(window->size().expandedTo(window->minimumSizeHint()));
    // Centred over the window the user looks at, not the screen's corner.
    if (QWidget* parent = window->parentWidget()) {
        const QRect over = parent->window()->frameGeometry();
        window->move(over.center() - QPoint(window->width() / 2, window->height() / 2));
    }
    // A parent near the screen's edge must not push the window past it.
    fit_within_screen_at_show(window);
    window->show();
    window->raise();
    window->activateWindow();
}
