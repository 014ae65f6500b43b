#include "gui/main_window/status_line.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

namespace {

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
    setFixedHeight(HEIGHT);
    box_ = new QHBoxLayout(this);
    box_->setContentsMargins(8, 2, 4, 2);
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
}

void StatusLine::show_message(StatusKind kind, const QString& text) {
    kind_ = kind;
    const QString colour = colour_of(kind);
    label_->setStyleSheet(colour.isEmpty() ? QString() : "color: " + colour + ";");
    // A diagnosis longer than one line wraps to two in a smaller font, so
    // that the advice at its end is not cut off; its tooltip holds it whole.
    QFont font = this->font();
    const int room = label_->width() > 1 ? label_->width() : width() - 80;
    if (QFontMetrics(font).horizontalAdvance(text) > room) font.setPointSizeF(font.pointSizeF() * 0.8);
    label_->setFont(font);
    label_->setText(text);
    label_->setToolTip(text);
    label_->setAccessibleDescription(text);  // the name "Status" would hide the text from a screen reader
}

void StatusLine::clear_message() { show_message(StatusKind::info, {}); }

QString StatusLine::text() const { return label_->text(); }

void StatusLine::add_widget(QWidget* widget) { box_->addWidget(widget, 0); }
