#include "gui/pickers/powercontrol.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <string>

#include "gui/pickers/picker_frame.h"
#include "utils/utils.h"

namespace powercontrol {
namespace {

// The state of one opened dialog; it lives as long as the dialog.
struct Popup {
    TextVariable& write_powercontrol;
    QWidget* window = nullptr;
    std::array<int, 9> bits{};          // 0 or 1 per bit, "Reserve" ones too
    std::array<QCheckBox*, 9> boxes{};  // null for the "Reserve" bits
};

// Sets each bit's variable (and box) to that bit of value.
void update_checkboxes_from_value(Popup& popup, long long value) {
    for (std::size_t i = 0; i < popup.bits.size(); ++i) {
        popup.bits[i] = static_cast<int>((value >> i) & 1);
        if (popup.boxes[i] != nullptr) popup.boxes[i]->setChecked(popup.bits[i] == 1);
    }
}

// The flag word the bits make.
int flag_word(const Popup& popup) {
    int word = 0;
    for (std::size_t i = 0; i < popup.bits.size(); ++i) {
        if (popup.bits[i] == 1) word += 1 << i;
    }
    return word;
}

// Sets the row's text to the flag word, then closes the dialog.
void on_submit(Popup& popup) {
    popup.write_powercontrol.set(std::to_string(flag_word(popup)));
    popup.window->close();
}

bool is_reserve(std::size_t bit) {
    return std::string(FLAG_NAMES[bit]) == "Reserve";
}

void add_check_boxes(QVBoxLayout* frame, const std::shared_ptr<Popup>& popup) {
    // A check box ignores its own contents margins: its 10 px left and right
    // and 2 px above and below come from a layout of their own.
    auto* boxes = new QVBoxLayout;
    boxes->setContentsMargins(10, 2, 10, 2);
    boxes->setSpacing(4);
    frame->addLayout(boxes);
    for (std::size_t i = 0; i < FLAG_NAMES.size(); ++i) {
        if (is_reserve(i)) continue;
        auto* box = new QCheckBox(QCoreApplication::translate("PowerControlFlags", FLAG_NAMES[i]));
        box->setObjectName(QStringLiteral("bit%1").arg(i));
        box->setAccessibleName(box->text());
        QObject::connect(box, &QCheckBox::toggled, popup->window,
                         [popup, i](bool checked) { popup->bits[i] = checked ? 1 : 0; });
        popup->boxes[i] = box;
        boxes->addWidget(box, 0, Qt::AlignLeft);
    }
}

// Presets the boxes from the row's text; a text that is no whole number
// (nothing read yet) leaves every flag clear and says so.
void preset(const std::shared_ptr<Popup>& popup, const std::string& display, QLabel* status) {
    try {
        update_checkboxes_from_value(*popup, parse_whole_number(display));
        status->hide();
    } catch (const ConversionError&) {
        update_checkboxes_from_value(*popup, 0);
        status->setText(QCoreApplication::translate("Pickers", "No value read yet (%1): all flags start clear.")
                            .arg(QString::fromStdString(display)));
    }
}

void add_buttons(QVBoxLayout* frame, const std::shared_ptr<Popup>& popup) {
    auto* row = new QHBoxLayout;
    row->setContentsMargins(12, 0, 0, 0);
    row->setSpacing(10);
    const PickerButtons buttons = make_picker_buttons(popup->window);
    row->addWidget(buttons.submit);
    row->addWidget(buttons.close);
    row->addStretch(1);
    frame->addLayout(row);
    QObject::connect(buttons.submit, &QPushButton::clicked, popup->window, [popup] { on_submit(*popup); });
}

}  // namespace
}  // namespace powercontrol

QWidget* show_powercontrol_popup(QWidget* root, TextVariable& write_powercontrol, const std::string& shown) {
    using powercontrol::Popup;
    QWidget* window = make_picker_frame(root, QCoreApplication::translate("Pickers", "Power control"), 280, 260);
    auto popup = std::make_shared<Popup>(Popup{write_powercontrol, window});

    auto* frame = new QVBoxLayout(window);
    frame->setContentsMargins(10, 10, 10, 0);
    frame->setSpacing(4);
    powercontrol::add_check_boxes(frame, popup);

    auto* status = new QLabel;
    status->setObjectName(QStringLiteral("status"));
    status->setWordWrap(true);
    frame->addWidget(status);
    powercontrol::preset(popup, shown, status);

    powercontrol::add_buttons(frame, popup);
    frame->addStretch(1);
    show_picker_frame(window);
    return window;
}
