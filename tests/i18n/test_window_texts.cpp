// The libraries' sentences in the window's language, and numbers with the
// language's decimal separator; English stays as the command line prints it.

#include <gtest/gtest.h>

#include <QTableWidget>

#include <algorithm>

#include "catalogues.h"
#include "qstring_print.h"

#include "gui/common/shown_number.h"
#include "gui/common/window_texts.h"
#include "gui/settings_files/open_settings_dialog.h"
#include "log/translatable.h"
#include "modbus/diagnosis.h"
#include "settings/service_report.h"

namespace {

TEST(FillIn, PutsEachValueIntoItsPlaceholderInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    const Case cases[] = {
        {"Slave %1 at %2 baud", {"9", "115200"}, "Slave 9 at 115200 baud"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"group %1 (usermod -aG %1)", {"dialout"}, "group dialout (usermod -aG dialout)"},
        {"a value holding %2: %1, %2", {"50%2", "x"}, "a value holding x: 50%2, x"},
        {"no value for %3, 100 %", {"a"}, "no value for %3, 100 %"},
        {"G%1", {"3"}, "G3"},
    };
    for (const Case& c : cases) EXPECT_EQ(i18n::fill_in(c.pattern, c.values), c.filled) << c.pattern;
}

TEST(ShownNumber, TheLanguagesWithADecimalCommaWriteReadValuesWithIt) {
    struct Case {
        const char* read;
        const char* comma;  // as de, fr, it and es show it
    };
    const Case cases[] = {
        {"55.5 %", "55,5 %"},
        {"50.0%", "50,0%"},
        {"-0.95", "-0,95"},
        {"1.00", "1,00"},
        {"230.4 V", "230,4 V"},
        {"1.0p.u.", "1,0p.u."},
        {"-0.95 p.u.", "-0,95 p.u."},
        {"9600", "9600"},
        {"1.2.3", "1.2.3"},
        {"V1.02", "V1.02"},
        {"2026-12-16 14:05:00", "2026-12-16 14:05:00"},
        {"14:05:00", "14:05:00"},
        {"044-002", "044-002"},
        {"N/A", "N/A"},
        {"0.5 or 0.6", "0.5 or 0.6"},
        {"", ""},
    };
    for (const char* code : {"de", "fr", "it", "es"}) {
        for (const Case& c : cases) {
            EXPECT_EQ(shown_number(c.read, QLocale(code)), QString::fromUtf8(c.comma)) << code << " " << c.read;
            EXPECT_EQ(shown_number(c.read, QLocale("en")), c.read) << c.read;
        }
    }
}

TEST(ShownNumber, FollowsTheLanguageTheWindowSpeaks) {
    EXPECT_EQ(shown_number("55.5 %"), "55.5 %");
    Catalogues french("fr");
    EXPECT_EQ(shown_number("55.5 %"), "55,5 %");
}

const modbus::LinkSettings SLAVE9{"/dev/ttyUSB0", 115200, "9"};

TEST(WindowTexts, ADiagnosisIsShownInTheWindowsLanguageWithItsValues) {
    const auto silent = modbus::diagnose_failure({modbus::FailureKind::no_answer, ""}, SLAVE9);
    ASSERT_TRUE(silent.has_value());
    const auto odd_port = modbus::diagnose_open_failure({modbus::FailureKind::port_busy, ""},
                                                        {"/dev/odd%2", 9600, "1"});
    const modbus::Diagnosis plain{modbus::Severity::error, "A sentence of its own."};
    // Without a catalogue the window shows what the command line prints.
    EXPECT_EQ(diagnosis_text(*silent), QString::fromStdString(silent->text));
    EXPECT_EQ(diagnosis_text(odd_port), "/dev/odd%2 is in use by another program");

    Catalogues german("de");
    EXPECT_EQ(diagnosis_text(*silent), QString::fromUtf8("Keine Antwort von Slave 9 bei 115200 Baud. Prüfen Sie die "
                                                         "Slave-Adresse, die Baudrate und die A/B-Verdrahtung."));
    EXPECT_EQ(diagnosis_text(odd_port), "/dev/odd%2 wird von einem anderen Programm benutzt");
    EXPECT_EQ(diagnosis_text(plain), "A sentence of its own.");
    EXPECT_EQ(silent->text,
              "No answer from slave 9 at 115200 baud. Check the slave address, the baud rate and the A/B wiring.");
}

TEST(WindowTexts, ASentenceInsideASentenceIsTranslatedToo) {
    const i18n::Sentence doing("PlantRun", "writing %1 settings", {std::string("3")});
    const i18n::Sentence line("PlantRun", "inverter %1 of %2, slave %3: %4",
                              {std::string("2"), std::string("5"), std::string("/dev/x%4"), doing});
    EXPECT_EQ(line.english(), "inverter 2 of 5, slave /dev/x%4: writing 3 settings");
    Catalogues spanish("es");
    EXPECT_EQ(sentence_text(line), QString::fromUtf8("inversor 2 de 5, esclavo /dev/x%4: escribiendo 3 ajustes"));
    EXPECT_EQ(line.english(), "inverter 2 of 5, slave /dev/x%4: writing 3 settings");
}

TEST(WindowTexts, RowLabelsInEachLanguage) {
    const settings::SettingRow& row = settings::row_of_kind(settings::RowKind::baud_rate);
    EXPECT_EQ(row_label(row), "Baud Rate");
    const struct {
        const char* code;
        const char* label;
    } cases[] = {{"de", "Baudrate"}, {"fr", "Débit (bauds)"}, {"it", "Baud rate"}, {"es", "Velocidad en baudios"}};
    for (const auto& c : cases) {
        Catalogues language(c.code);
        EXPECT_EQ(row_label(row), QString::fromUtf8(c.label)) << c.code;
        EXPECT_EQ(row.label, "Baud Rate");
    }
}

settings::ReportData report_data() {
    settings::ReportData d;
    d.date = "2026-12-16 14:05";
    d.tool_version = "9.8.7";
    d.port = "/dev/ttyUSB0";
    d.baudrate = 9600;
    d.slave = 3;
    d.at_connect = {{0x1106, {500}}};
    d.last = {{0x1106, {600}}, {0x1105, {0}}};
    d.update = settings::UpdateRun{"v2.vexa", 10, 0xAB, "Succeeded", "[INFO] sent"};
    return d;
}

std::vector<std::vector<std::string>> cells(const std::vector<settings::ReportBlock>& blocks) {
    std::vector<std::vector<std::string>> out;
    for (const auto& block : blocks) out.push_back(block.cells);
    return out;
}

TEST(WindowTexts, TheWindowsReportSpeaksGermanAndTheCommandLinesStaysEnglish) {
    const auto english = cells(settings::service_report(report_data()));
    EXPECT_EQ(cells(settings::service_report(report_data(), window_language())), english);

    Catalogues german("de");
    const auto window = cells(settings::service_report(report_data(), window_language()));
    auto holds = [&](const std::vector<std::string>& wanted) {
        return std::find(window.begin(), window.end(), wanted) != window.end();
    };
    EXPECT_TRUE(holds({"Lintaro-Servicebericht"}));
    EXPECT_TRUE(holds({"Wechselrichter"}));
    EXPECT_TRUE(holds({"Einstellungen"}));
    EXPECT_TRUE(holds({"Port: /dev/ttyUSB0, 9600 Baud, Slave-Adresse 3"}));
    EXPECT_TRUE(holds({"Ergebnis: Erfolgreich"}));
    EXPECT_TRUE(holds({"Einspeisebegrenzung (Wirkleistung)", "50.0%", "60.0%", "geändert"}));
    EXPECT_TRUE(holds({"[INFO] sent"}));
    // The command line's report in the same process is untouched by the catalogue.
    EXPECT_EQ(cells(settings::service_report(report_data())), english);
}

TEST(WindowTexts, OpenedSettingsShowTheRowsLabelAndADecimalComma) {
    Catalogues italian("it");
    OpenSettingsDialog dialog(nullptr, "", {{0x1106, "Active power export limit", "55.5 %", "60.0 %", false}});
    EXPECT_EQ(dialog.table()->item(0, 0)->text(), "Limitazione di immissione (potenza attiva)");
    EXPECT_EQ(dialog.table()->item(0, 1)->text(), "55,5 %");
    EXPECT_EQ(dialog.table()->item(0, 2)->text(), "60,0 %");
    EXPECT_EQ(dialog.windowTitle(), "Aprire impostazioni");
}

}  // namespace
