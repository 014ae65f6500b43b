#pragma once
// Country-code picker: lists the catalogue's countries and, for the chosen
// one, its grid norms; Submit puts "ccc-nnn" into the row's text, which the
// Write plans like a typed one.

#include <string>

#include "gui/common/variable.h"

class QWidget;

// Opens the dialog and returns it at once (object names: "country_list",
// "norms_list", "status", "submit", "close"). shown is the code the row
// shows ("ccc-nnn"); its country and norm start selected when listed.
QWidget* show_countrycode_popup(QWidget* root, TextVariable& write_countrycode,
                                const std::string& shown = {});
