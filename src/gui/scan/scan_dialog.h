#pragma once
// The "Find..." dialog: scans ports, baud rates and slave addresses for
// inverters and lists what answered. "Use" (or a double-click, which also
// connects) hands the chosen result to the main window.

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "gui/common/gui_thread_calls.h"
#include "scan/bus_scan.h"
#include "serial/serial_port.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTableWidget;

struct ScanChoice {
    std::string port;
    unsigned baudrate = 0;
    int slave = 0;
};

class ScanDialog : public QDialog {
public:
    // ports: what the main window lists; chosen: its selected port name.
    ScanDialog(QWidget* parent, const std::vector<serial::PortInfo>& ports, const std::string& chosen);
    ~ScanDialog() override;  // cancels a running scan and waits for it

    // Called with the chosen result; connect_now for a double-click.
    std::function<void(const ScanChoice&, bool connect_now)> on_use;

    void start_scan();
    void cancel_scan();
    bool scanning() const;

    QComboBox* box_ports = nullptr;
    QLineEdit* entry_baudrates = nullptr;
    QSpinBox* spin_first = nullptr;
    QSpinBox* spin_last = nullptr;
    QPushButton* btn_start = nullptr;
    QPushButton* btn_cancel = nullptr;
    QPushButton* btn_use = nullptr;
    QProgressBar* progress = nullptr;
    QTableWidget* results = nullptr;
    QLabel* message = nullptr;

    // Close: ends a running scan first.
    void reject() override;

private:
    void build_layout();
    void show_progress(const scan::ScanProgress& p);
    void add_hit(const scan::ScanHit& hit);
    void add_garbled(const std::string& port, unsigned baudrate);
    void add_row(const std::vector<std::string>& cells, int slave);
    void show_notice(const std::string& text);
    void finish(const scan::ScanEnd& end);
    void set_running(bool running);
    void use_row(int row, bool connect_now);

    std::vector<serial::PortInfo> ports_;
    std::vector<std::string> notices_;
    scan::BusScan scan_;
    // The scan thread's calls to this dialog; dropped with it.
    GuiThreadCalls* calls_ = new GuiThreadCalls(this);
};
