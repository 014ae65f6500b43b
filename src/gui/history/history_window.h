#pragma once
// The History window: the inverters the laptop's history knows, with a
// search; one inverter's timeline; the rows that changed between two of its
// visits; the events exported to CSV; and a sync with the company's server
// in the background. It deletes itself when closed.

class QWidget;

// sync: start a sync with the remembered server at once.
void open_history_window(QWidget* parent, bool sync = false);
