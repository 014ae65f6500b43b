// The libraries' sentences in the window's language, and numbers with the
// language's decimal separator; English stays as the command line prints it.

#include <gtest/gtest.h>

#include <array>

#include <QTableWidget>

#include <algorithm>
#include <iterator>
#include <variant>

#include "catalogues.h"
#include "qstring_print.h"

#include "gui/common/shown_number.h"
#include "edits/row_rules.h"
#include "gui/common/window_texts.h"
#include "gui/main_window/link_texts.h"
#include "gui/settings_files/open_settings_dialog.h"
#include "commission/clock_difference.h"
#include "commission/run_folder.h"
#include "firmware/device_info.h"
#include "log/translatable.h"
#include "modbus/diagnosis.h"
#include "settings/service_report.h"
#include "settings/settings_file.h"
#include "traffic/decode.h"

namespace {

// One pass means that text put in for a value is not searched for placeholders again. Placeholders
// may come out of order or repeat, one without a value stays as written, and so does a lone
// percent sign.
TEST(FillIn, PutsEachValueIntoItsPlaceholderInOnePass) {
    struct Case {
        const char* pattern;
        std::vector<std::string> values;
        const char* filled;
    };
    // In the fourth row the value "50%2" lands in %1 and keeps its own %2, while the pattern's two
    // %2 become x. Replacing %1 first and then %2 over the whole text would give "a value holding
    // x: 50x, x" instead.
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

// The point turns into a comma when the text is one number, alone or with a unit after it, and the
// points of the unit itself stay: "1.0p.u." becomes "1,0p.u.". Texts that merely contain digits
// and points come back as they were: versions such as "V1.02" and "1.2.3", and "0.5 or 0.6", which
// holds two numbers.
TEST(ShownNumber, TheLanguagesWithADecimalCommaWriteReadValuesWithIt) {
    struct Case {
        const char* read;
        const char* comma;  // as de, fr, it and es show it
    };
    const Case cases[] = {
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
    // The language is handed over as a QLocale here, so no catalogue has to be loaded. Beside the
    // comma form, the English one has to equal the text exactly as read.
    for (const char* code : {"de", "fr", "it", "es"}) {
        for (const Case& c : cases) {
            EXPECT_EQ(shown_number(c.read, QLocale(code)), QString::fromUtf8(c.comma)) << code << " " << c.read;
            EXPECT_EQ(shown_number(c.read, QLocale("en")), c.read) << c.read;
        }
    }
}

// Read values and hints write the percent sign alike, the language's way.
TEST(ShownNumber, ThePercentSignIsWrittenTheLanguagesWay) {
    struct Case {
        const char* read;
        // Pairs instead of one column per language let a row name just the languages it checks;
        // the "-3276.8%" row has no French or Spanish text.
        std::vector<std::pair<const char*, const char*>> shown;  // language, text
    };
    // The first two rows differ by the space in the text as read and still agree in what is shown:
    // the space is put in or taken out as the language wants it. That holds when the sign ends the
    // text; "100 % or so" goes on after it and stays untouched, even in English, where "100 %"
    // loses its space.
    const Case cases[] = {
        {"55.5%", {{"en", "55.5%"}, {"de", "55,5 %"}, {"fr", "55,5 %"}, {"it", "55,5%"}, {"es", "55,5 %"}}},
        {"55.5 %", {{"en", "55.5%"}, {"de", "55,5 %"}, {"fr", "55,5 %"}, {"it", "55,5%"}, {"es", "55,5 %"}}},
        {"100 %", {{"en", "100%"}, {"de", "100 %"}, {"fr", "100 %"}, {"it", "100%"}, {"es", "100 %"}}},
        {"-3276.8%", {{"en", "-3276.8%"}, {"de", "-3276,8 %"}, {"it", "-3276,8%"}}},
        {"100 % or so", {{"en", "100 % or so"}, {"de", "100 % or so"}}},
    };
    for (const Case& c : cases)
        for (const auto& [code, text] : c.shown)
            EXPECT_EQ(shown_number(c.read, QLocale(code)), QString::fromUtf8(text)) << code << " " << c.read;
}

// Without a QLocale the function goes by the window's current language. The English line has to
// come before the French catalogue is made, and it counts on earlier tests having left no
// catalogue behind.
TEST(ShownNumber, FollowsTheLanguageTheWindowSpeaks) {
    EXPECT_EQ(shown_number("55.5 %"), "55.5%");
    Catalogues french("fr");
    EXPECT_EQ(shown_number("55.5 %"), "55,5 %");
}

const modbus::LinkSettings SLAVE9{"/dev/ttyUSB0", 115200, "9"};

// Translation happens when diagnosis_text is called, not when the diagnosis is made: the first two
// diagnoses are built before the German catalogue exists and still come out in German after it is
// loaded.
TEST(WindowTexts, ADiagnosisIsShownInTheWindowsLanguageWithItsValues) {
    const auto silent = modbus::diagnose_failure({modbus::FailureKind::no_answer, ""}, SLAVE9);
    ASSERT_TRUE(silent.has_value());
    // The port name holds a %2 of its own, so the test notices if a value's text is taken for a
    // placeholder. It has to come through unchanged in English and in German.
    const auto odd_port = modbus::diagnose_open_failure({modbus::FailureKind::port_busy, ""},
                                                        {"/dev/odd%2", 9600, "1"});
    // Given just a severity and a text, with no sentence to look up. diagnosis_text then falls
    // back to the text itself, also while the German catalogue is loaded.
    const modbus::Diagnosis plain{modbus::Severity::error, "A sentence of its own."};
    // Without a catalogue the window shows what the command line prints.
    EXPECT_EQ(diagnosis_text(*silent), QString::fromStdString(silent->text));
    EXPECT_EQ(diagnosis_text(odd_port), "/dev/odd%2 is in use by another program");

    Catalogues german("de");
    EXPECT_EQ(diagnosis_text(*silent), QString::fromUtf8("Keine Antwort von Slave 9 bei 115200 Baud. Prüfen Sie die "
                                                         "Slave-Adresse, die Baudrate und die A/B-Verdrahtung."));
    EXPECT_EQ(diagnosis_text(odd_port), "/dev/odd%2 wird von einem anderen Programm benutzt");
    EXPECT_EQ(diagnosis_text(plain), "A sentence of its own.");
    // The stored text is what the command line prints, so it has to stay English while a catalogue
    // is loaded.
    EXPECT_EQ(silent->text,
              "No answer from slave 9 at 115200 baud. Check the slave address, the baud rate and the A/B wiring.");
}

TEST(WindowTexts, ASentenceInsideASentenceIsTranslatedToo) {
    // This sentence becomes a value of the next one. It is passed on as a Sentence, not as
    // finished text, because finished English text could no longer be translated inside the
    // Spanish line.
    const i18n::Sentence doing("PlantRun", "writing %1 settings", {std::string("3")});
    // The third value ends in %4, and %4 is also the place of the inner sentence. If filled-in
    // text were searched again, the slave's name would come out as "/dev/xwriting 3 settings".
    const i18n::Sentence line("PlantRun", "inverter %1 of %2, slave %3: %4",
                              {std::string("2"), std::string("5"), std::string("/dev/x%4"), doing});
    EXPECT_EQ(line.english(), "inverter 2 of 5, slave /dev/x%4: writing 3 settings");
    Catalogues spanish("es");
    // The outer and the inner sentence both change language here, while the plain string values 2,
    // 5 and "/dev/x%4" go in as they are.
    EXPECT_EQ(sentence_text(line), QString::fromUtf8("inversor 2 de 5, esclavo /dev/x%4: escribiendo 3 ajustes"));
    EXPECT_EQ(line.english(), "inverter 2 of 5, slave /dev/x%4: writing 3 settings");
}

// Hints write numbers, the percent sign and the date's letters as the
// window's language does.
TEST(WindowTexts, WriteFieldHintsAreWrittenAsTheLanguageWrites) {
    // Both ends of a range get the decimal comma, so "-1.00–1.00" becomes "-1,00–1,00", although
    // shown_number leaves a text with two numbers alone. Whole numbers get no thousands separator:
    // 115200 reads the same in the five languages. A format hint can change in one language and
    // not in another, as "hh:mm:ss" does in German alone.
    const struct {
        std::uint16_t address;
        const char* source;
        std::array<const char*, 5> shown;  // en, de, fr, it, es
    } cases[] = {
        {0x1109, "-1.00–1.00", {"-1.00–1.00", "-1,00–1,00", "-1,00–1,00", "-1,00–1,00", "-1,00–1,00"}},
        {0x1106, "0–100 %", {"0–100%", "0–100 %", "0–100 %", "0–100%", "0–100 %"}},
        {0x1108, "-100–100 %", {"-100–100%", "-100–100 %", "-100–100 %", "-100–100%", "-100–100 %"}},
        {0x100C, "4800–115200", {"4800–115200", "4800–115200", "4800–115200", "4800–115200", "4800–115200"}},
        {0x1004, "YYYY-MM-DD", {"YYYY-MM-DD", "JJJJ-MM-TT", "AAAA-MM-JJ", "AAAA-MM-GG", "AAAA-MM-DD"}},
        {0x1007, "hh:mm:ss", {"hh:mm:ss", "Std:Min:Sek", "hh:mm:ss", "hh:mm:ss", "hh:mm:ss"}},
        {0x2004, "ccc-nnn", {"ccc-nnn", "ccc-nnn", "ccc-nnn", "ccc-nnn", "ccc-nnn"}},
    };
    // Ties the table to the real rows: if a row's English hint changes, this fails first and
    // points at the source column rather than at a translation. The result of row_at is
    // dereferenced unchecked, so the addresses above must belong to existing rows.
    for (const auto& c : cases) EXPECT_EQ(settings::row_at(c.address)->placeholder, std::string(c.source));
    const std::array<const char*, 5> codes{"en", "de", "fr", "it", "es"};
    // The index picks the language code and the column of shown texts together, so both have to
    // keep the order en, de, fr, it, es. The catalogue lives for one round of the loop and is gone
    // before the next language is loaded.
    for (std::size_t i = 0; i < codes.size(); ++i) {
        Catalogues language(codes[i]);
        for (const auto& c : cases)
            EXPECT_EQ(placeholder_text(*settings::row_at(c.address)), QString::fromUtf8(c.shown[i])) << codes[i];
    }
}

// A read of the slave-address register, one register, from slave 1.
const std::vector<std::uint8_t> READ_SLAVE_ADDRESS{0x01, 0x03, 0x10, 0x0B, 0x00, 0x01, 0xF0, 0xC8};

// What the libraries below the windows say, as the window shows it in each
// language; the English is what the command line prints, byte for byte.
TEST(WindowTexts, TheLibrariesSentencesInEachLanguage) {
    // The points in "S-1.05" and "V1.0" belong to names the device reports, not to numbers, so
    // they stay points in the languages with a decimal comma too.
    const firmware::DeviceInfo info{"VX-1", "SN1", "S-1.05", {{"ARM", "V1.0"}}};
    // Reads the same file text twice, once for the sentence the window translates and once for the
    // command line's string, in the order Case::said wants them. Had a file been accepted,
    // std::get would throw std::bad_variant_access and the test would fail instead of comparing
    // nothing.
    const auto refusal = [](const std::string& file) {
        return std::pair(std::get<i18n::Sentence>(settings::read_settings_file_said(file)),
                         std::get<std::string>(settings::read_settings_file(file)));
    };
    // Ends right after the "rows" key, so whoever appends to it supplies the list and the closing
    // brace: "[]}" gives a well-formed file without settings, and the longer use gives one row
    // that lacks "registers".
    const std::string head = R"({"format": "lintaro-settings", "format_version": 1, "tool_version": "t",
        "saved_at": "s", "connection": {"port": "p", "baudrate": 9600, "slave": 1}, "rows": )";
    // Two records of which just the first is set to done, which makes the "1 of 2" in the summary.
    std::vector<commission::InverterRecord> records(2);
    records[0].outcome = commission::Outcome::done;
    // The 3 is the exception code and the 4 the generation asked for; they appear in the sentence
    // as "exception 3" and "G4".
    const auto switch_refused =
        link_texts::switch_refused({"/dev/ttyUSB0", 9600, "9"}, modbus::exception_sentence(3), 4);
    // The result is dereferenced unchecked, so the text must be one the rule refuses: 5 lies
    // outside the row's range of -1.00 to 1.00.
    const edits::Problem out_of_range = *edits::scaled_problem("5", *settings::row_at(0x1109));

    // Dereferenced unchecked as well: no_answer has to be a failure for which lost_link returns a
    // diagnosis.
    const modbus::Diagnosis stopped =
        *link_texts::lost_link({modbus::FailureKind::no_answer, ""}, {"/dev/ttyUSB0", 9600, "9"});
    const char* const languages[] = {"en", "de", "fr", "it", "es"};
    struct Case {
        std::pair<i18n::Sentence, std::string> said;  // the window's sentence, the command line's text
        // Sized by the list of languages, so a language added there needs a text in each row
        // below. A row that lacks one still compiles; the missing entry is a null pointer, which
        // turns into an empty QString and fails the comparison.
        const char* in[std::size(languages)];         // as each language shows it
    };
    // Values inside a sentence follow the language too: the row label "Power factor" becomes
    // "Leistungsfaktor" and the range in the out-of-range sentence gets its commas, whereas the
    // key "registers" stays as it is in the file. In the frame 01 03 10 0B 00 01, function 03
    // gives "read holding", 10 0B the address 0x100B with its row label, and 00 01 the count ×1.
    const Case cases[] = {
        {{switch_refused.sentence, switch_refused.text},
         "Slave 9 did not switch to G4 (exception 3: illegal data value). Disconnected.",
         "Slave 9 hat nicht auf G4 umgeschaltet (Ausnahme 3: ungültiger Datenwert). Verbindung getrennt.",
         "L'esclave 9 n'est pas passé en G4 (exception 3 : valeur de données non autorisée). Déconnecté.",
         "Lo slave 9 non è passato a G4 (eccezione 3: valore dati non valido). Disconnesso.",
         "El esclavo 9 no cambió a G4 (excepción 3: valor de datos no válido). Conexión cerrada."},
        {{firmware::identification_sentence(info), firmware::describe(info)},
         "model VX-1, serial SN1, safety S-1.05, ARM V1.0",
         "Modell VX-1, Seriennummer SN1, Sicherheitsnorm S-1.05, ARM V1.0",
         "modèle VX-1, n° de série SN1, norme de sécurité S-1.05, ARM V1.0",
         "modello VX-1, n. di serie SN1, norma di sicurezza S-1.05, ARM V1.0",
         "modelo VX-1, n.º de serie SN1, norma de seguridad S-1.05, ARM V1.0"},
        {refusal(head + R"([{"address": "0x1109", "label": "Power factor", "display": "1.00"}]})"),
         "The settings file is damaged: Power factor (0x1109) has no list \"registers\". Save the settings again "
         "from an inverter.",
         "Die Einstellungsdatei ist beschädigt: Leistungsfaktor (0x1109) hat keine Liste „registers“. Speichern Sie "
         "die Einstellungen erneut von einem Wechselrichter.",
         "Le fichier de réglages est endommagé : Facteur de puissance (0x1109) n'a pas de liste « registers ». "
         "Enregistrez à nouveau les réglages depuis un onduleur.",
         "Il file di impostazioni è danneggiato: Fattore di potenza (0x1109) non ha una lista «registers». Salvare "
         "di nuovo le impostazioni da un inverter.",
         "El archivo de ajustes está dañado: Factor de potencia (0x1109) no tiene una lista «registers». Guarde de "
         "nuevo los ajustes desde un inversor."},
        {refusal(head + "[]}"),
         "The settings file is damaged: it holds no settings. Save the settings again from an inverter.",
         "Die Einstellungsdatei ist beschädigt: Sie enthält keine Einstellungen. Speichern Sie die Einstellungen "
         "erneut von einem Wechselrichter.",
         "Le fichier de réglages est endommagé : il ne contient aucun réglage. Enregistrez à nouveau les réglages "
         "depuis un onduleur.",
         "Il file di impostazioni è danneggiato: non contiene impostazioni. Salvare di nuovo le impostazioni da un "
         "inverter.",
         "El archivo de ajustes está dañado: no contiene ajustes. Guarde de nuevo los ajustes desde un inversor."},
        {refusal(R"({"format": "lintaro-settings", "format_version": 2, "tool_version": "9.9"})"),
         "This settings file has format version 2 (saved by Lintaro 9.9); this Lintaro reads format version 1 only. "
         "Open it with the Lintaro that saved it, or save the settings again.",
         "Diese Einstellungsdatei hat Formatversion 2 (gespeichert von Lintaro 9.9); dieses Lintaro liest nur "
         "Formatversion 1. Öffnen Sie sie mit dem Lintaro, das sie gespeichert hat, oder speichern Sie die "
         "Einstellungen erneut.",
         "Ce fichier de réglages est au format version 2 (enregistré par Lintaro 9.9) ; ce Lintaro ne lit que le "
         "format version 1. Ouvrez-le avec le Lintaro qui l'a enregistré, ou enregistrez à nouveau les réglages.",
         "Questo file di impostazioni ha la versione di formato 2 (salvato da Lintaro 9.9); questo Lintaro legge "
         "solo la versione di formato 1. Aprirlo con il Lintaro che lo ha salvato, oppure salvare di nuovo le "
         "impostazioni.",
         "Este archivo de ajustes tiene la versión de formato 2 (guardado por Lintaro 9.9); este Lintaro solo lee la "
         "versión de formato 1. Ábralo con el Lintaro que lo guardó, o guarde de nuevo los ajustes."},
        {{commission::plant_summary_sentence(records, "/tmp/run-1"), commission::plant_summary(records, "/tmp/run-1")},
         "1 of 2 inverters commissioned. Records in /tmp/run-1.",
         "1 von 2 Wechselrichtern in Betrieb genommen. Datensätze in /tmp/run-1.",
         "1 onduleurs sur 2 mis en service. Enregistrements dans /tmp/run-1.",
         "1 inverter su 2 messi in servizio. Record in /tmp/run-1.",
         "1 de 2 inversores puestos en marcha. Registros en /tmp/run-1."},
        {{out_of_range.sentence, out_of_range.reason},
         "'5' is out of range; type one from -1.00–1.00.",
         "„5“ liegt außerhalb des Bereichs; geben Sie einen Wert von -1,00–1,00 ein.",
         "« 5 » est hors plage ; saisissez une valeur de -1,00–1,00.",
         "«5» è fuori intervallo; inserire un valore da -1,00–1,00.",
         "«5» está fuera de rango; escriba un valor de -1,00–1,00."},
        // The Log's Meaning column; a saved log keeps the English.
        {{traffic::frame_meaning(msglog::Kind::frame_out, msglog::Channel::link, READ_SLAVE_ADDRESS),
          traffic::describe_frame(msglog::Kind::frame_out, msglog::Channel::link, READ_SLAVE_ADDRESS)},
         "read holding 0x100B (Slave Address) ×1",
         "Holding-Register lesen 0x100B (Slave-Adresse) ×1",
         "lecture des registres 0x100B (Adresse esclave) ×1",
         "lettura registri 0x100B (Indirizzo slave) ×1",
         "lectura de registros 0x100B (Dirección de esclavo) ×1"},
        {{traffic::frame_meaning(msglog::Kind::echo, msglog::Channel::link, READ_SLAVE_ADDRESS),
          traffic::describe_frame(msglog::Kind::echo, msglog::Channel::link, READ_SLAVE_ADDRESS)},
         "adapter echo of our request", "Echo unserer Anfrage vom Adapter", "écho de notre requête par l'adaptateur",
         "eco della nostra richiesta dall'adattatore", "eco de nuestra petición por el adaptador"},
        // The identity line of the main window, as it puts the identification in.
        {{i18n::Sentence("MainWindow", "Connected to %1", {firmware::identification_sentence(info)}),
          "Connected to " + firmware::describe(info)},
         "Connected to model VX-1, serial SN1, safety S-1.05, ARM V1.0",
         "Verbunden mit Modell VX-1, Seriennummer SN1, Sicherheitsnorm S-1.05, ARM V1.0",
         "Connecté : modèle VX-1, n° de série SN1, norme de sécurité S-1.05, ARM V1.0",
         "Connesso: modello VX-1, n. di serie SN1, norma di sicurezza S-1.05, ARM V1.0",
         "Conectado: modelo VX-1, n.º de serie SN1, norma de seguridad S-1.05, ARM V1.0"},
        {{stopped.sentence, stopped.text},
         "Slave 9 stopped answering. Check that the inverter is on and the cable is plugged in, then press Connect.",
         "Slave 9 antwortet nicht mehr. Prüfen Sie, ob der Wechselrichter eingeschaltet und das Kabel eingesteckt "
         "ist, und klicken Sie dann auf Verbinden.",
         "L'esclave 9 ne répond plus. Vérifiez que l'onduleur est allumé et que le câble est branché, puis cliquez "
         "sur Connecter.",
         "Lo slave 9 non risponde più. Controllare che l'inverter sia acceso e il cavo collegato, poi premere "
         "Connetti.",
         "El esclavo 9 ha dejado de responder. Compruebe que el inversor está encendido y el cable conectado y "
         "pulse Conectar."},
        {{commission::difference_sentence(-65), commission::difference_text(-65)},
         "1 min 5 s behind", "1 min 5 s nach", "1 min 5 s de retard", "1 min 5 s indietro", "1 min 5 s de retraso"},
    };
    // The sentences above were made before a catalogue was loaded, so they must carry their
    // pattern and values along to be translated here. One catalogue per outer round serves the
    // whole table.
    for (std::size_t i = 0; i < std::size(languages); ++i) {
        Catalogues language(languages[i]);
        for (const Case& c : cases) {
            // The English text is streamed along with the language code because it identifies the
            // row when a translation differs.
            EXPECT_EQ(sentence_text(c.said.first), QString::fromUtf8(c.in[i])) << languages[i] << ": " << c.in[0];
            // Checked again under each catalogue, since english() must not depend on the language
            // loaded.
            EXPECT_EQ(c.said.first.english(), c.in[0]);
            // Compares the command line's own text with the same English, so the sentence and the
            // string cannot drift apart when one of them is reworded.
            EXPECT_EQ(c.said.second, c.in[0]);
        }
    }
}

// The device's refusal carries the same words as the traffic decoder's.
TEST(WindowTexts, AnExceptionSentenceIsTheDecodersTextInEnglish) {
    // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
    // never end.
    for (int code = 0; code <= 255; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        // Covers the whole byte range, so codes without a meaning of their own have to read alike
        // in both functions too.
        EXPECT_EQ(modbus::exception_sentence(byte).english(),
                  "exception " + std::to_string(code) + ": " + modbus::exception_text(byte));
    }
}

TEST(WindowTexts, RowLabelsInEachLanguage) {
    const settings::SettingRow& row = settings::row_of_kind(settings::RowKind::baud_rate);
    EXPECT_EQ(row_label(row), "Baud Rate");
    // The Italian label differs from the English one by a single letter's case, "Baud rate"
    // against "Baud Rate", which is enough to show that the catalogue was used.
    const struct {
        const char* code;
        const char* label;
    } cases[] = {{"de", "Baudrate"}, {"fr", "Débit (bauds)"}, {"it", "Baud rate"}, {"es", "Velocidad en baudios"}};
    for (const auto& c : cases) {
        Catalogues language(c.code);
        EXPECT_EQ(row_label(row), QString::fromUtf8(c.label)) << c.code;
        // row_label returns a translated copy; the label in the shared table of rows must stay
        // English for whatever else reads it.
        EXPECT_EQ(row.label, "Baud Rate");
    }
}

// Builds fresh data at each call, with a fixed date and version, so that reports made at different
// moments of a test can be compared cell by cell.
settings::ReportData report_data() {
    settings::ReportData d;
    d.date = "2026-12-16 14:05";
    d.tool_version = "9.8.7";
    d.port = "/dev/ttyUSB0";
    d.baudrate = 9600;
    d.slave = 3;
    // Registers hold tenths of a percent for this row: 500 here is shown as "50,0 %" in German and
    // the 600 below as "60,0 %". The two differ, so the row is marked as changed.
    d.at_connect = {{0x1106, {500}}};
    d.last = {{0x1106, {600}}, {0x1105, {0}}};
    // "Succeeded" is English data that the German report shows as "Erfolgreich", while the log
    // text "[INFO] sent" is passed through as it is.
    d.update = settings::UpdateRun{"v2.vexa", 10, 0xAB, "Succeeded", "[INFO] sent"};
    // There is no safety entry, so the identification line goes straight from the serial number to
    // ARM, without an empty "Sicherheitsnorm" part.
    d.identification = firmware::DeviceInfo{"VX-1", "SN1", std::nullopt, {{"ARM", "V1.0"}}};
    return d;
}

// Keeps the text of each block and drops whatever else it carries, so the comparisons below are
// about wording, not layout.
std::vector<std::vector<std::string>> cells(const std::vector<settings::ReportBlock>& blocks) {
    std::vector<std::vector<std::string>> out;
    for (const auto& block : blocks) out.push_back(block.cells);
    return out;
}

TEST(WindowTexts, TheWindowsReportSpeaksGermanAndTheCommandLinesStaysEnglish) {
    // Taken before the catalogue is loaded; it is the yardstick for the English report at the
    // start and again at the end of the test.
    const auto english = cells(settings::service_report(report_data()));
    // With no catalogue loaded, passing the window's language and numbers must make no difference
    // to the text.
    EXPECT_EQ(cells(settings::service_report(report_data(), window_language(), window_numbers())), english);

    Catalogues german("de");
    const auto window = cells(settings::service_report(report_data(), window_language(), window_numbers()));
    // Looks for a block whose cells equal the wanted ones exactly and in order, so a missing or
    // additional cell counts as not found. The place of the block in the report is not checked.
    auto holds = [&](const std::vector<std::string>& wanted) {
        return std::find(window.begin(), window.end(), wanted) != window.end();
    };
    EXPECT_TRUE(holds({"Lintaro-Servicebericht"}));
    EXPECT_TRUE(holds({"Wechselrichter"}));
    EXPECT_TRUE(holds({"Einstellungen"}));
    EXPECT_TRUE(holds({"Port: /dev/ttyUSB0, 9600 Baud, Slave-Adresse 3"}));
    EXPECT_TRUE(holds({"Ergebnis: Erfolgreich"}));
    EXPECT_TRUE(holds({"Einspeisebegrenzung (Wirkleistung)", "50,0 %", "60,0 %", "geändert"}));
    EXPECT_TRUE(holds({"Kennung: Modell VX-1, Seriennummer SN1, ARM V1.0"}));
    EXPECT_TRUE(holds({"[INFO] sent"}));
    // The command line's report in the same process is untouched by the catalogue.
    EXPECT_EQ(cells(settings::service_report(report_data())), english);
}

TEST(WindowTexts, OpenedSettingsShowTheRowsLabelAndADecimalComma) {
    // Loaded before the dialog is made, so that the texts set while it is built are already
    // Italian.
    Catalogues italian("it");
    OpenSettingsDialog dialog(nullptr, "", {{0x1106, "Active power export limit", "55.5 %", "60.0 %", false}});
    // The label is handed in as English and has to appear in Italian. item() returns null for a
    // cell without an item, so these lines need the dialog to have filled its first row by the end
    // of construction.
    EXPECT_EQ(dialog.table()->item(0, 0)->text(), "Limitazione di immissione (potenza attiva)");
    // Italian writes the percent sign against the number.
    EXPECT_EQ(dialog.table()->item(0, 1)->text(), "55,5%");
    EXPECT_EQ(dialog.table()->item(0, 2)->text(), "60,0%");
    EXPECT_EQ(dialog.windowTitle(), "Aprire impostazioni");
}

}  // namespace
