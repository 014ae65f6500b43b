/*
 * Builds a four-column table of settings and reads the user's choice back from its checkboxes. The
 * constructor fills addresses_ in the order of the table's rows, and included() and set_included()
 * use the row number as the index into it. Sorting, adding or removing table rows afterwards would
 * therefore pair ticks with the wrong addresses.
 */
#include "gui/settings_files/open_settings_dialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "gui/common/shown_number.h"
#include "gui/common/window_texts.h"

OpenSettingsDialog::OpenSettingsDialog(QWidget* parent, const QString& summary,
                                       const std::vector<OpenSettingsRow>& rows)
    : QDialog(parent) {
    setObjectName("open_settings_dialog");
    setWindowTitle(tr("Open settings"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(summary, this);
    label->setObjectName("open_settings_summary");
    // The file's identification came from a device: shown as it is, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout->addWidget(label);

    table_ = new QTableWidget(static_cast<int>(rows.size()), 4, this);
    table_->setHorizontalHeaderLabels({tr("Setting"), tr("In the file"), tr("On the device"), tr("Include")});
    table_->verticalHeader()->hide();
    // Compact rows, so all twelve show without scrolling.
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 8);
    table_->setFocusPolicy(Qt::NoFocus);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const OpenSettingsRow& row = rows[static_cast<std::size_t>(i)];
        addresses_.push_back(row.address);
        table_->setItem(i, 0, new QTableWidgetItem(row_label(row.label)));
        table_->setItem(i, 1, new QTableWidgetItem(shown_number(QString::fromStdString(row.in_file))));
        table_->setItem(i, 2, new QTableWidgetItem(shown_number(QString::fromStdString(row.on_device))));
        auto* include = new QTableWidgetItem();
        // Without the editable and selectable flags the cell reacts to nothing but its checkbox.
        include->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        include->setCheckState(row.per_device ? Qt::Unchecked : Qt::Checked);
        table_->setItem(i, INCLUDE_COLUMN, include);
    }
    // Has to follow the fill, because the widths are measured from the cells' contents.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // The button keeps its accept role under the new text, so accepted still fires for it.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Put into write fields"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 440);
}

// Reads the ticks as they are at the time of the call, so it can be asked after the dialog has
// closed, as long as the object lives.
std::set<std::uint16_t> OpenSettingsDialog::included() const {
    std::set<std::uint16_t> out;
    for (int i = 0; i < table_->rowCount(); ++i)
        if (table_->item(i, INCLUDE_COLUMN)->checkState() == Qt::Checked)
            out.insert(addresses_[static_cast<std::size_t>(i)]);
    return out;
}

// Sets the tick of each row with this address; an address that is not in the table changes
// nothing.
void OpenSettingsDialog::set_included(std::uint16_t address, bool include) {
    for (int i = 0; i < table_->rowCount(); ++i)
        if (addresses_[static_cast<std::size_t>(i)] == address)
            table_->item(i, INCLUDE_COLUMN)->setCheckState(include ? Qt::Checked : Qt::Unchecked);
}
