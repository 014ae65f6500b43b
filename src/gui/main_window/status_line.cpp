#include "gui/main_window/status_line.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace {

// A message wider than the strip wraps to two lines in this share of the font size.
constexpr double SMALL_FONT = 0.8;
constexpr int MARGIN_TOP = 2;
constexpr int MARGIN_BOTTOM = 2;

// Colours that read on light and dark backgrounds alike; info keeps the
// theme's own text colour.
QString colour_of(StatusKind kind) {
    switch (kind) {
        case StatusKind::success: return "#2e8b57";
        case StatusKind::warning: return "#d2691e";
        case StatusKind::error: return "#d03030";
        case StatusKind::info: break;
    }
    return {};
}

}  // namespace

StatusLine::StatusLine(QWidget* parent) : QWidget(parent) {
    setObjectName("status_line");
    box_ = new QHBoxLayout(this);
    box_->setContentsMargins(8, MARGIN_TOP, 4, MARGIN_BOTTOM);
    box_->setSpacing(4);
    label_ = new QLabel(this);
    label_->setAccessibleName(QCoreApplication::translate("MainWindow", "Status"));
    label_->setObjectName("status_text");
    label_->setTextFormat(Qt::PlainText);
    // A long diagnosis is elided by the window's width; its tooltip holds it whole.
    label_->setMinimumWidth(1);
    label_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_->setWordWrap(true);
    box_->addWidget(label_, 1);
    fit_height();
}

void StatusLine::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) fit_height();
    QWidget::changeEvent(event);
}

void StatusLine::fit_height() {
    QFont small = font();
    small.setPointSizeF(small.pointSizeF() * SMALL_FONT);
    const int two_lines = 2 * QFontMetrics(small).lineSpacing() + MARGIN_TOP + MARGIN_BOTTOM;
    setFixedHeight(std::max(HEIGHT, two_lines));
}

void StatusLine::show_message(StatusKind kind, const QString& text) {
    kind_ = kind;
    const QString colour = colour_of(kind);
    label_->setStyleSheet(colour.isEmpty() ? QString() : "color: " + colour + ";");
    // A diagnosis longer than one line wraps to two in a smaller font, so
    // that the advice at its end is not cut off; its tooltip holds it whole.
    QFont font = this->font();
    const int room = label_->width() > 1 ? label_->width() : width() - 80;
    if (QFontMetrics(font).horizontalAdvance(text) > room) font.setPointSizeF(font.pointSizeF() * SMALL_FONT);
    label_->setFont(font);
    label_->setText(text);
    label_->setToolTip(text);
    label_->setAccessibleDescription(text);  // the name "Status" would hide the text from a screen reader
}

void StatusLine::clear_message() { show_message(StatusKind::info, {}); }

QString StatusLine::text() const { return label_->text(); }

void StatusLine::add_widget(QWidget* widget) { box_->addWidget(widget, 0); }
