#pragma once
// The Help menu's windows: a short guide to the main window's flows and
// the About box. Both are non-modal and delete themselves when closed.

class QWidget;

void show_guide(QWidget* parent);
void show_about(QWidget* parent);
