#pragma once
// The strip under the main window's rows: the last significant event in
// plain words, coloured by its kind, and room for a few buttons at its right
// (the log, the folder of a file just written).

#include <QString>
#include <QWidget>

class QHBoxLayout;
class QLabel;

enum class StatusKind { info, success, warning, error };

class StatusLine : public QWidget {
public:
    // Least height the strip adds to the main window; a font whose two
    // small lines need more (a wider stand-in font) gets more.
    static constexpr int HEIGHT = 28;

    explicit StatusLine(QWidget* parent);

    void show_message(StatusKind kind, const QString& text);
    void clear_message();
    QString text() const;
    StatusKind kind() const { return kind_; }

    // Puts a widget at the strip's right end, after those already there.
    void add_widget(QWidget* widget);

protected:
    void changeEvent(QEvent* event) override;

private:
    // Room for two lines of the smaller font a long message takes.
    void fit_height();

    QLabel* label_;
    QHBoxLayout* box_;
    StatusKind kind_ = StatusKind::info;
};
