/*
 * Builds a dialog with two lists, where the choice in the first fills the second, and writes the
 * chosen pair as one text into the caller's variable. A Popup, held by the signal handlers through
 * shared pointers, carries the widgets and the loaded catalogue from opening to Submit. List rows
 * serve as positions in the catalogue, so the lists must stay unsorted and unfiltered. The
 * selection handler has to be connected before the preselection, which relies on it to fill the
 * norms.
 */
#include "gui/pickers/countrycodes.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <fmt/format.h>

#include "gui/pickers/picker_frame.h"
#include "settings/country_catalogue.h"
#include "utils/utils.h"

namespace countrycodes {
namespace {

// The state of one opened dialog; it lives as long as the dialog.
struct Popup {
    // A reference, not a copy: the variable must outlive the dialog.
    TextVariable& write_countrycode;
    Catalogue catalogue;
    QWidget* window = nullptr;
    QListWidget* country_list = nullptr;
    QListWidget* norms_list = nullptr;
    QLabel* status = nullptr;
};

// Problem lines shown in the dialog; the rest are only printed.
constexpr std::size_t SHOWN_PROBLEMS = 3;

QString list_line(const std::string& name, int number) {
    // The number is padded to three digits: a name with number 8 ends in "(008)".
    return QString::fromStdString(fmt::format("{} ({:03d})", name, number));
}

QString status_text(const std::vector<std::string>& problems) {
    std::string text;
    for (std::size_t i = 0; i < problems.size() && i < SHOWN_PROBLEMS; ++i) {
        if (!text.empty()) text += '\n';
        text += problems[i];
    }
    // Five problems give three lines and then "(2 more problems, see the console)".
    if (problems.size() > SHOWN_PROBLEMS) {
        return QString::fromStdString(text) + '\n' +
               QCoreApplication::translate("Pickers", "(%1 more problems, see the console)")
                   .arg(problems.size() - SHOWN_PROBLEMS);
    }
    return QString::fromStdString(text);
}

// Position of the single selected line, or -1.
int selected_row(const QListWidget* list) {
    // The selection is asked, not the current row: a list can have a current row with nothing
    // selected.
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->row(selected.front());
}

// Refills the norms list for the selected country.
void update_norm(Popup& popup) {
    // Cleared before the row is checked, so that losing the selection also empties the norms.
    popup.norms_list->clear();
    const int row = selected_row(popup.country_list);
    if (row < 0) return;
    const Country& country = popup.catalogue.countries.at(static_cast<std::size_t>(row));
    for (const Norm& norm : country.codes) popup.norms_list->addItem(list_line(norm.norm, norm.code));
}

// Selects the country and norm of a "ccc-nnn" text, when the catalogue lists them.
void preselect(Popup& popup, const std::string& shown) {
    const auto cut = shown.find('-');
    if (cut == std::string::npos) return;
    long long id = 0, code = 0;
    try {
        // "276-001" is cut at position 3 and gives id 276 and code 1.
        id = parse_whole_number(shown.substr(0, cut));
        code = parse_whole_number(shown.substr(cut + 1));
    } catch (const ConversionError&) {
        return;  // "N/A": nothing read yet
    }
    const auto place = find_code(popup.catalogue.countries, id, code);
    if (!place) return;
    popup.country_list->setCurrentRow(static_cast<int>(place->country));  // fills the norms
    popup.country_list->scrollToItem(popup.country_list->currentItem());
    // A listed country with an unlisted norm stays selected, with its norms shown and none chosen.
    if (!place->norm) return;
    // This works because setCurrentRow above also selects the country, and the selection signal
    // runs update_norm before that call returns.
    popup.norms_list->setCurrentRow(static_cast<int>(*place->norm));
    popup.norms_list->scrollToItem(popup.norms_list->currentItem());
}

// What Submit still needs, said in the dialog; nothing changes.
void say_missing(Popup& popup, const std::string& printed, const QString& shown) {
    picker_print(printed);
    popup.status->setText(shown);
    // The label is hidden while the catalogue has no problems to report, so it must be shown along
    // with the new text.
    popup.status->show();
}

// Puts the chosen country and norm into the row, then closes the dialog.
void on_submit(Popup& popup) {
    const int country_row = selected_row(popup.country_list);
    if (country_row < 0) {
        say_missing(popup, "No country selected.",
                    QCoreApplication::translate("Pickers", "Choose a country on the left, then its norm."));
        return;
    }
    const Country& country = popup.catalogue.countries.at(static_cast<std::size_t>(country_row));
    const int norm_row = selected_row(popup.norms_list);
    // Tested before the norm's row: with an empty norms list the advice to choose on the right
    // could not be followed.
    if (country.codes.empty()) {
        say_missing(popup, "No norm selected.",
                    QCoreApplication::translate("Pickers", "The catalogue lists no norm for %1; choose another "
                                                           "country.")
                        .arg(QString::fromStdString(country.name)));
        return;
    }
    // The bound is checked as well as the -1, because the index below is unchecked.
    if (norm_row < 0 || static_cast<std::size_t>(norm_row) >= country.codes.size()) {
        say_missing(popup, "No norm selected.",
                    QCoreApplication::translate("Pickers", "Choose a norm of %1 on the right, then Submit.")
                        .arg(QString::fromStdString(country.name)));
        return;
    }
    const Norm& norm = country.codes[static_cast<std::size_t>(norm_row)];
    // Id 276 and code 1 give "276-001", the form preselect takes apart again.
    const std::string text = fmt::format("{:03d}-{:03d}", country.id, norm.code);
    popup.write_countrycode.set(text);
    // The frame is deleted on close, so the widgets in popup must not be used after the handler
    // returns.
    popup.window->close();
}

}  // namespace
}  // namespace countrycodes

namespace {

using countrycodes::Popup;

QListWidget* add_list_column(QHBoxLayout* columns, const QString& title, const char* object_name) {
    // The column and its widgets are made without a parent; they come to belong to the window once
    // the columns are added to its layout.
    auto* column = new QVBoxLayout;
    column->setContentsMargins(10, 10, 10, 10);
    column->addWidget(new QLabel(title), 0, Qt::AlignLeft);
    auto* list = new QListWidget;
    list->setObjectName(QString::fromUtf8(object_name));
    list->setAccessibleName(title);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    column->addWidget(list, 1);
    // Equal stretch shares the width evenly between the two columns.
    columns->addLayout(column, 1);
    return list;
}

void add_buttons(QVBoxLayout* layout, QWidget* window, const std::shared_ptr<Popup>& popup) {
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 0, 20, 10);
    buttons->setSpacing(0);  // the 10 px after Submit is the only gap
    const PickerButtons made = make_picker_buttons(window);
    buttons->addWidget(made.submit);
    buttons->addSpacing(10);
    buttons->addWidget(made.close);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The handler's copy of the shared pointer keeps the Popup alive after show_countrycode_popup
    // returns. With window as the context, the connection ends when the window is destroyed.
    QObject::connect(made.submit, &QPushButton::clicked, window, [popup] { countrycodes::on_submit(*popup); });
}

}  // namespace

QWidget* show_countrycode_popup(QWidget* root, TextVariable& write_countrycode,
                                const std::string& shown) {
    QWidget* window = make_picker_frame(root, QCoreApplication::translate("Pickers", "Country Code"), 500, 400);
    // The values follow the order of Popup's members: the variable, an empty catalogue, the
    // window. The lists and the label are filled in below, before a handler can use them.
    auto popup = std::make_shared<Popup>(Popup{write_countrycode, {}, window});

    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QHBoxLayout;
    columns->setContentsMargins(10, 10, 10, 0);
    columns->setSpacing(0);  // the columns' own 10 px margins make the gap
    popup->country_list = add_list_column(columns, QCoreApplication::translate("Pickers", "Country codes"),
                                          "country_list");
    popup->norms_list = add_list_column(columns, QCoreApplication::translate("Pickers", "Norms"), "norms_list");
    layout->addLayout(columns, 1);

    popup->status = new QLabel;
    popup->status->setObjectName(QStringLiteral("status"));
    popup->status->setWordWrap(true);
    popup->status->setContentsMargins(20, 0, 20, 10);
    layout->addWidget(popup->status);

    popup->catalogue = countrycodes::load_installed_catalogue();
    // Only a loaded catalogue has its problems printed here; the label below shows them in either
    // case.
    if (popup->catalogue.loaded) {
        for (const auto& problem : popup->catalogue.problems) picker_print(problem);
    }
    popup->status->setText(countrycodes::status_text(popup->catalogue.problems));
    popup->status->setVisible(!popup->catalogue.problems.empty());
    for (const auto& country : popup->catalogue.countries) {
        // Added in the catalogue's order, since update_norm and on_submit use the row as the
        // country's index.
        popup->country_list->addItem(countrycodes::list_line(country.name, country.id));
    }
    QObject::connect(popup->country_list, &QListWidget::itemSelectionChanged, window,
                     [popup] { countrycodes::update_norm(*popup); });

    countrycodes::preselect(*popup, shown);
    add_buttons(layout, window, popup);
    show_picker_frame(window);
    return window;
}
