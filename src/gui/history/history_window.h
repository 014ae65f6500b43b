#pragma once
// The History window: the inverters the laptop's history knows, with a
// search; one inverter's timeline; the rows that changed between two of its
// visits; and the events exported to CSV. It deletes itself when closed.

class QWidget;

void open_history_window(QWidget* parent);
