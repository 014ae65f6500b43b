#pragma once
// Country-code picker: lists the catalogue's countries and, for the chosen
// one, its grid norms; Submit puts "ccc-nnn" into the row's text, which the
// Write plans like a typed one.

#include <memory>
#include <string>
#include <vector>

#include "gui/common/variable.h"
#include "settings/country_catalogue.h"

class QWidget;
class QListWidget;
class QLabel;

namespace countrycodes {

// The state of one opened dialog; it lives as long as the dialog.
struct Popup {
    TextVariable& write_countrycode;
    Catalogue catalogue;
    QWidget* window = nullptr;
    QListWidget* country_list = nullptr;
    QListWidget* norms_list = nullptr;
    QLabel* status = nullptr;
};

// Refills the norms list for the selected country.
void update_norm(Popup& popup);
// Selects the country and norm of a "ccc-nnn" text, when the catalogue lists them.
void preselect(Popup& popup, const std::string& shown);
// Puts the chosen country and norm into the row, then closes the dialog.
void on_submit(Popup& popup);

}  // namespace countrycodes

// Opens the dialog and returns it at once (object names: "country_list",
// "norms_list", "status", "submit", "close"). shown is the code the row
// shows ("ccc-nnn"); its country and norm start selected when listed.
QWidget* show_countrycode_popup(QWidget* root, TextVariable& write_countrycode,
                                const std::string& shown = {});
