#pragma once
// The "Find..." dialog: scans ports, baud rates and slave addresses for
// inverters and lists what answered, by port, baud rate and slave address.
// "Use" (or a double-click) stops a running scan and hands the chosen result
// to the main window to connect; "Open in plant window…" hands on every hit.
// After the first baud rate with hits it offers to stop there.

#include <QCoreApplication>
#include <QDialog>

#include <functional>
#include <string>
#include <vector>

#include "gui/common/gui_thread_calls.h"
#include "scan/bus_scan.h"
#include "serial/serial_port.h"

class QComboBox;
class QLabel;
class QWidget;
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
    Q_DECLARE_TR_FUNCTIONS(ScanDialog)

public:
    // ports: what the main window lists; chosen: its selected port name.
    ScanDialog(QWidget* parent, const std::vector<serial::PortInfo>& ports, const std::string& chosen);
    ~ScanDialog() override;  // cancels a running scan and waits for it

    // Called with the chosen result; connect_now is always true: a
    // technician who picks a hit wants it connected.
    using Use = std::function<void(const ScanChoice&, bool connect_now)>;
    void set_on_use(Use use);

    // Takes every hit, as listed. The button that calls it shows only once
    // one is given.
    using OpenInPlant = std::function<void(const std::vector<ScanChoice>&)>;
    void set_open_in_plant(OpenInPlant open);

    void start_scan();
    void cancel_scan();
    bool scanning() const;

    // Close: ends a running scan first.
    void reject() override;

private:
    void build_layout();
    QWidget* build_offer();
    void show_progress(const scan::ScanProgress& p);
    void add_hit(const scan::ScanHit& hit);
    void add_garbled(const std::string& port, unsigned baudrate);
    // Inserts the row where listed_before puts it; key.slave 0 for a note.
    void add_row(const scan::ScanHit& key, const QStringList& cells);
    void show_notice(const QString& text);
    void finish(const scan::ScanEnd& end);
    void set_running(bool running);
    void show_offer(const std::string& port, unsigned baudrate);
    void answer_offer(bool go_on);
    void use_row(int row);
    void open_in_plant();
    // Cancels a running scan and waits until it has let go of the port.
    void end_scan();
    bool is_hit(int row) const;

    QComboBox* box_ports_ = nullptr;
    QLineEdit* entry_baudrates_ = nullptr;
    QSpinBox* spin_first_ = nullptr;
    QSpinBox* spin_last_ = nullptr;
    QPushButton* btn_start_ = nullptr;
    QPushButton* btn_cancel_ = nullptr;
    QPushButton* btn_use_ = nullptr;
    QPushButton* btn_plant_ = nullptr;
    // Shown while the scan waits after its first baud rate with hits.
    QWidget* offer_ = nullptr;
    QLabel* offer_text_ = nullptr;
    QPushButton* btn_stop_here_ = nullptr;
    QPushButton* btn_go_on_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QTableWidget* results_ = nullptr;
    QLabel* message_ = nullptr;

    std::vector<serial::PortInfo> ports_;
    Use on_use_;
    std::vector<scan::ScanHit> listed_;  // the rows' keys, in the rows' order
    OpenInPlant open_in_plant_;
    std::vector<QString> notices_;
    scan::BusScan scan_;
    // The scan thread's calls to this dialog; dropped with it.
    GuiThreadCalls* calls_ = new GuiThreadCalls(this);
};
