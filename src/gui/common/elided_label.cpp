/*
 * Keeps the whole text apart from the shown one and cuts it afresh from that copy after each new
 * text and each resize, so a wider label brings back what was cut.
 */
#include "gui/common/elided_label.h"

#include <QFontMetrics>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void ElidedLabel::set_full_text(const QString& text) {
    full_ = text;
    setToolTip(text);
    elide();
}

void ElidedLabel::clear_text() { set_full_text({}); }

void ElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    elide();
}

void ElidedLabel::elide() {
    setText(QFontMetrics(font()).elidedText(full_, Qt::ElideRight, width()));
}
