#pragma once

#include <QLabel>

// One line that never grows its row: text wider than the label ends in "…",
// and the whole text is in the tooltip.
class ElidedLabel : public QLabel {
public:
    explicit ElidedLabel(QWidget* parent = nullptr);

    void set_full_text(const QString& text);
    void clear_text();
    const QString& full_text() const { return full_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void elide();

    QString full_;
};
