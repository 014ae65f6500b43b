// Prints the setting rows' labels, one a line, in the window's order: the
// end-to-end checks expect a read field for each row the product has.
#include <iostream>

#include "settings/setting_rows.h"

int main() {
    for (const settings::SettingRow& row : settings::setting_rows()) std::cout << row.label << '\n';
    return 0;
}
