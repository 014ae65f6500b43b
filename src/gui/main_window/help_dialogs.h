#pragma once
// The Help menu's windows: the guide (pages per language, with pictures of
// the windows, shown in a browser) and the About box. Both are non-modal and
// delete themselves when closed.

#include <QString>

class QWidget;

// The guide's page in the window's language (English where there is none).
QString guide_page(const QString& language);

// Opens the guide over parent, or raises the one already open.
void show_guide(QWidget* parent);
void show_about(QWidget* parent);
