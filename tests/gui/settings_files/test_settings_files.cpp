// Settings files and the service report from the File menu, against the
// simulated inverter: save from one inverter, open against another, write,
// read back; bad files refused whole; the report's text in the PDF.

#include <QAction>
#include <QLabel>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QMenu>
#include <QProcess>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QPlainTextEdit>

#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include <fmt/format.h>

#include "gui/settings_files/open_settings_dialog.h"
#include "gui/settings_files/settings_dialogs.h"
#include "gui/update/update_record.h"
#include "main_window_fixture.h"
#include "window_language.h"
#include "settings/setting_rows.h"
#include "utils/version.h"

namespace window_test {
namespace {

// Answers the dialogs as a technician would and keeps what they showed.
struct TestDialogs : SettingsDialogs {
    QString open_path;
    QString save_path;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    // What the rows dialog showed: address -> {in the file, on the device, ticked}.
    std::map<std::uint16_t, std::tuple<std::string, std::string, bool>> shown;
    bool take = true;
    std::set<std::uint16_t> tick;  // rows the technician ticks as well
    QString suggested_name;
    // What the report dialog showed filled in, and what the technician answers.
    settings::ReportHeader last_header;
    std::optional<settings::ReportHeader> header = settings::ReportHeader{"Solar park Nord", "A. Example", "Roof B"};

    void warning(QWidget*, const QString&, const QString& text) override { warnings.push_back(text.toStdString()); }
    void error(QWidget*, const QString&, const QString& text) override { errors.push_back(text.toStdString()); }
    QString open_file(QWidget*, const QString&, const QString&) override { return open_path; }
    QString save_file(QWidget*, const QString&, const QString& suggested, const QString&) override {
        suggested_name = suggested;
        return save_path;
    }
    void open_folder(const QString& folder) override { opened_folders.push_back(folder); }
    std::vector<QString> opened_folders;
    std::optional<settings::ReportHeader> report_header(QWidget*, const settings::ReportHeader& last) override {
        last_header = last;
        return header;
    }
    // How the dialog's summary showed the file's source.
    QString summary;
    Qt::TextFormat summary_format = Qt::AutoText;
    bool confirm_rows(OpenSettingsDialog& dialog) override {
        shown.clear();
        if (auto* label = dialog.findChild<QLabel*>("open_settings_summary")) {
            summary = label->text();
            summary_format = label->textFormat();
        }
        const std::set<std::uint16_t> ticked = dialog.included();
        QTableWidget* table = dialog.table();
        for (int i = 0; i < table->rowCount(); ++i) {
            const std::string label = table->item(i, 0)->text().toStdString();
            const settings::SettingRow* row = settings::find_row(label);
            shown[row->address] = {table->item(i, 1)->text().toStdString(),
                                   table->item(i, 2)->text().toStdString(), ticked.contains(row->address)};
        }
        for (std::uint16_t address : tick) dialog.set_included(address, true);
        return take;
    }
};

// The plant settings of the first inverter, none of them the simulator's defaults.
const std::map<std::uint16_t, std::uint16_t> PLANT_A = {
    {0x2004, 513}, {0x2005, 107}, {0x1104, 0},     {0x1105, 5},
    {0x1106, 505}, {0x1107, 333}, {0x1108, 65036}, {0x1109, 29},
};

class SettingsFilesTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        set_settings_dialogs(&dialogs);
        clear_update_record();
    }
    void TearDown() override {
        GuiTest::TearDown();
        set_settings_dialogs(nullptr);
        clear_update_record();
    }

    void trigger(const char* action) {
        QAction* found = root->findChild<QAction*>(action);
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
    }
    QString path(const char* name) const { return dir.filePath(name); }

    // Saves the connected inverter's settings to name and waits for the file.
    void save_to(const char* name) {
        dialogs.save_path = path(name);
        trigger("action_save_settings");
        ASSERT_TRUE(wait_until([&] { return QFile::exists(path(name)); })) << status();
    }

    // Disconnects, replaces the simulator by a fresh one and connects to it.
    void switch_to_second_inverter() {
        click(connect_button());
        ASSERT_TRUE(wait_until([this] { return !connected(); }));
        device->stop();
        device = std::make_unique<sim::InverterSim>();
        device->start();
        ports = {device->port_path()};
        click(button("Refresh"));
        connect_and_read();
    }

    bool nothing_pending() {
        for (const settings::SettingRow& row : settings::setting_rows())
            if (!text(row.address).empty()) return false;
        return true;
    }

    std::vector<Request> writes() const {
        std::vector<Request> out;
        for (const Request& r : requests())
            if (r.function == 6 || r.function == 16) out.push_back(r);
        return out;
    }

    TestDialogs dialogs;
    QTemporaryDir dir;
};

TEST_F(SettingsFilesTest, SavedSettingsGoToASecondInverterThroughWrite) {
    for (const auto& [address, value] : PLANT_A) device->set_register(address, value);
    connect_and_read();
    save_to("plant.json");
    EXPECT_EQ(status(), "Settings saved to plant.json.");
    QFile saved(path("plant.json"));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const std::string saved_text = saved.readAll().toStdString();
    for (const char* part : {"\"model\": \"VX-5000TL\"", "\"label\": \"Power factor\"", "\"display\": \"0.29p.u.\""})
        EXPECT_NE(saved_text.find(part), std::string::npos) << part;

    switch_to_second_inverter();
    const std::uint16_t date_before = device->get_register(0x1004);
    dialogs.open_path = path("plant.json");
    trigger("action_open_settings");

    // The dialog: both values per row; the per-device rows left out.
    ASSERT_EQ(dialogs.shown.size(), settings::setting_rows().size());
    EXPECT_EQ(dialogs.shown[0x1106], std::make_tuple(std::string("50.5%"), std::string("100.0%"), true));
    EXPECT_EQ(dialogs.shown[0x1109], std::make_tuple(std::string("0.29p.u."), std::string("1.0p.u."), true));
    for (std::uint16_t per_device : {0x100C, 0x100B, 0x1004, 0x1007})
        EXPECT_FALSE(std::get<2>(dialogs.shown[per_device])) << per_device;

    // Pending as typed edits, each in its field's own format: the scaled rows
    // at the file's exact register, the country code as the picker puts it.
    EXPECT_EQ(text(0x1106), "50.5");
    EXPECT_EQ(text(0x1109), "0.29");
    EXPECT_EQ(text(0x2004), "002-001");
    EXPECT_TRUE(text(0x1004).empty());
    const auto& rows = settings::setting_rows();
    const auto plant_rows = std::count_if(rows.begin(), rows.end(), [](const auto& row) { return !row.per_device; });
    EXPECT_EQ(status(), std::to_string(plant_rows) +
                            " settings from plant.json are in the write fields. Press Write to send them.");

    device->clear_frames();
    click(button("Write"));
    ASSERT_TRUE(wait_until([&] { return display(0x1109) == "0.29p.u."; })) << console->text();
    for (const auto& [address, value] : PLANT_A) {
        // A read of 0x1107 fetches two registers; only the first is the row's own.
        EXPECT_EQ(device->get_register(address), value) << std::hex << address;
    }
    for (const Request& w : writes()) EXPECT_TRUE(w.address >= 0x1104 && w.address <= 0x2005) << std::hex << w.address;
    EXPECT_EQ(device->get_register(0x1004), date_before);
    EXPECT_EQ(display(0x1106), "50.5%");
}

TEST_F(SettingsFilesTest, PerDeviceRowsGoOnlyWhenTicked) {
    connect_and_read();
    save_to("one.json");
    const std::string date = display(0x1004);
    const std::string time = display(0x1007);
    dialogs.open_path = path("one.json");
    dialogs.take = false;
    trigger("action_open_settings");
    EXPECT_TRUE(nothing_pending()) << "a cancelled dialog leaves the fields alone";

    dialogs.take = true;
    dialogs.tick = {0x1004, 0x1007};
    trigger("action_open_settings");
    EXPECT_EQ(text(0x1004), date);
    EXPECT_EQ(text(0x1007), time);
    // Date and time are pending and planned together when Write runs.
    EXPECT_TRUE(pending(0x1004));
    EXPECT_TRUE(pending(0x1007));
    EXPECT_FALSE(pending(0x100B));
    EXPECT_TRUE(text(0x100B).empty());
    EXPECT_TRUE(text(0x100C).empty());
}

struct BadFile {
    const char* name;
    std::string (*damage)(const std::string&);
    const char* message;
};

std::string replace_once(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The reader's refusal as the window says it, in each of its languages.
TEST_F(SettingsFilesTest, ARefusedFileIsToldInTheWindowsLanguage) {
    connect_and_read();
    save_to("good.json");
    QFile good(path("good.json"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const std::string damaged = replace_once(good.readAll().toStdString(), "\"registers\": [\n                1000\n",
                                             "\"registers\": [\n                1001\n");
    QFile bad(path("bad.json"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bad.write(damaged.data(), static_cast<qint64>(damaged.size()));
    bad.close();
    const std::pair<const char*, const char*> languages[] = {
        {"en", "Active power export limit (0x1106) in the file: register value 1001 is out of range 0 to 1000. "
               "Nothing was changed. Correct the file or save it again."},
        {"de", "Einspeisebegrenzung (Wirkleistung) (0x1106) in der Datei: Registerwert 1001 liegt außerhalb des "
               "Bereichs 0 bis 1000. Es wurde nichts geändert. Korrigieren Sie die Datei oder speichern Sie sie "
               "erneut."},
        {"fr", "Limitation d'injection (puissance active) (0x1106) dans le fichier : la valeur de registre 1001 est "
               "hors de la plage 0 à 1000. Rien n'a été modifié. Corrigez le fichier ou enregistrez-le à nouveau."},
        {"it", "Limitazione di immissione (potenza attiva) (0x1106) nel file: il valore di registro 1001 è fuori "
               "dall'intervallo da 0 a 1000. Non è stato modificato nulla. Correggere il file o salvarlo di nuovo."},
        {"es", "Limitación de inyección (potencia activa) (0x1106) en el archivo: el valor de registro 1001 está "
               "fuera del rango de 0 a 1000. No se ha cambiado nada. Corrija el archivo o guárdelo de nuevo."},
    };
    struct SystemLanguageAtTheEnd {
        ~SystemLanguageAtTheEnd() { back_to_system_language(); }
    } restore;
    for (const auto& [code, message] : languages) {
        use_window_language(code);
        dialogs.errors.clear();
        dialogs.open_path = path("bad.json");
        trigger("action_open_settings");
        ASSERT_EQ(dialogs.errors.size(), 1u) << code;
        EXPECT_EQ(dialogs.errors.front(), message) << code;
        EXPECT_TRUE(nothing_pending()) << code;
    }
}

TEST_F(SettingsFilesTest, AFilesIdentificationIsShownAsPlainText) {
    connect_and_read();
    save_to("good.json");
    QFile good(path("good.json"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const std::string marked = replace_once(good.readAll().toStdString(), "SN20240307001", "<b>SN</b><img src=x>");
    QFile file(path("marked.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(marked.data(), static_cast<qint64>(marked.size()));
    file.close();
    dialogs.take = false;
    dialogs.open_path = path("marked.json");
    trigger("action_open_settings");
    EXPECT_TRUE(dialogs.errors.empty());
    EXPECT_TRUE(dialogs.summary.contains("<b>SN</b><img src=x>")) << dialogs.summary.toStdString();
    EXPECT_EQ(dialogs.summary_format, Qt::PlainText);
}

TEST_F(SettingsFilesTest, BadFilesAreRefusedWithTheirMessageAndNothingBecomesPending) {
    connect_and_read();
    save_to("good.json");
    QFile good(path("good.json"));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const std::string text = good.readAll().toStdString();
    const BadFile cases[] = {
        {"other format version",
         [](const std::string& t) { return replace_once(t, "\"format_version\": 1", "\"format_version\": 7"); },
         "This settings file has format version 7"},
        {"JSON of another kind", [](const std::string&) { return std::string(R"({"rows": []})"); },
         "This JSON file is not a Lintaro settings file."},
        {"value out of range",
         [](const std::string& t) { return replace_once(t, "\"registers\": [\n                1000\n", "\"registers\": [\n                1001\n"); },
         "Active power export limit (0x1106) in the file: register value 1001 is out of range 0 to 1000."},
        {"truncated", [](const std::string& t) { return t.substr(0, t.size() * 2 / 3); },
         "The settings file ends too early: it was cut short."},
    };
    for (const BadFile& c : cases) {
        const std::string damaged = c.damage(text);
        ASSERT_NE(damaged, text) << c.name;
        QFile bad(path("bad.json"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(damaged.data(), static_cast<qint64>(damaged.size()));
        bad.close();
        dialogs.errors.clear();
        dialogs.shown.clear();
        dialogs.open_path = path("bad.json");
        trigger("action_open_settings");
        ASSERT_EQ(dialogs.errors.size(), 1u) << c.name;
        EXPECT_NE(dialogs.errors.front().find(c.message), std::string::npos) << c.name << ": " << dialogs.errors.front();
        EXPECT_EQ(status(), dialogs.errors.front());
        EXPECT_TRUE(dialogs.shown.empty()) << c.name;
        EXPECT_TRUE(nothing_pending()) << c.name;
    }
    device->clear_frames();
    click(button("Write"));
    wait_for_read_pass();
    ASSERT_TRUE(wait_until([&] {
        for (const Request& r : requests())
            if (r.function == 3 && r.address == 0x1109) return true;
        return false;
    }));
    EXPECT_TRUE(writes().empty());
}

TEST_F(SettingsFilesTest, AWrittenFileOffersItsFolderUntilTheNextMessage) {
    QPushButton* open_folder = button("Open folder");
    ASSERT_NE(open_folder, nullptr);
    EXPECT_FALSE(open_folder->isVisible());
    connect_and_read();
    save_to("kept.json");
    ASSERT_TRUE(open_folder->isVisible()) << status();
    click(open_folder);
    ASSERT_EQ(dialogs.opened_folders.size(), 1u);
    EXPECT_EQ(dialogs.opened_folders.front(), QFileInfo(path("kept.json")).absolutePath());

    // The next message is not about the file: the button goes with the old one.
    dialogs.open_path = path("missing.json");
    trigger("action_open_settings");
    EXPECT_FALSE(open_folder->isVisible()) << status();

    dialogs.save_path = path("report.pdf");
    trigger("action_service_report");
    ASSERT_TRUE(wait_until([&] { return status() == "Service report saved to report.pdf."; })) << status();
    EXPECT_TRUE(open_folder->isVisible());
}

// The report's questions: the fields hold a site or a name without
// scrolling, and the note takes several lines as typed.
TEST(ReportHeaderDialogTest, NoteTakesSeveralLinesAndFieldsFitTheirText) {
    ReportHeaderDialog dialog(nullptr, {"Solar park Nord, roof B", "A. Example", "not offered again"});
    EXPECT_EQ(dialog.entry_site->text(), "Solar park Nord, roof B");
    EXPECT_TRUE(dialog.edit_note->toPlainText().isEmpty());
    dialog.show();
    QTest::keyClicks(dialog.edit_note, "Inverter 3 replaced");
    QTest::keyClick(dialog.edit_note, Qt::Key_Return);
    QTest::keyClicks(dialog.edit_note, "String B rewired");
    EXPECT_EQ(dialog.header(),
              (settings::ReportHeader{"Solar park Nord, roof B", "A. Example", "Inverter 3 replaced\nString B rewired"}));
    const QFontMetrics metrics(dialog.edit_note->font());
    EXPECT_GE(dialog.edit_note->height(), 3 * metrics.lineSpacing());
    EXPECT_GE(dialog.entry_site->width(), metrics.horizontalAdvance("Solar park Nord, roof B, room2"));
}

TEST_F(SettingsFilesTest, ActionsNeedAConnectedInverter) {
    dialogs.open_path = path("none.json");
    dialogs.save_path = path("none.json");
    trigger("action_open_settings");
    trigger("action_save_settings");
    EXPECT_EQ(dialogs.warnings.size(), 2u);
    EXPECT_FALSE(QFile::exists(path("none.json")));
}

// pdftotext's text of the PDF at path, its layout kept.
std::string pdf_text(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    if (!process.waitForFinished(30000)) return "<pdftotext did not finish>";
    return process.readAllStandardOutput().toStdString();
}

bool has_line_matching(const std::string& text, const std::string& pattern) {
    return std::regex_search(text, std::regex(pattern));
}

// A serial number with path characters and of 240 characters names no other folder and no overlong file.
TEST_F(SettingsFilesTest, TheReportsSuggestedNameTakesASafePartOfTheSerial) {
    device->stop();
    sim::SimConfig config;
    config.identification = {"1=VX;6=1;5=../../x/" + std::string(230, 'S')};
    device = std::make_unique<sim::InverterSim>(config);
    device->start();
    ports = {device->port_path()};
    click(button("Refresh"));
    connect_and_read();
    ASSERT_TRUE(wait_until([&] { return shown("Inverter").find("VX") != std::string::npos; })) << shown("Inverter");
    dialogs.save_path = path("report.pdf");
    trigger("action_service_report");
    ASSERT_TRUE(wait_until([&] { return QFile::exists(path("report.pdf")); })) << status();
    EXPECT_TRUE(dialogs.suggested_name.startsWith("service-report-______x_SSS"))
        << dialogs.suggested_name.toStdString();
    EXPECT_LE(dialogs.suggested_name.size(), 100) << dialogs.suggested_name.toStdString();
}

TEST_F(SettingsFilesTest, ServiceReportHoldsTheSessionAndTheUpdate) {
    connect_and_read();
    type(0x1106, "60");
    click(button("Write"));
    ASSERT_TRUE(wait_until([&] { return display(0x1106) == "60.0%"; })) << console->text();

    // An update run as the update window records it, of an image whose
    // CRC-32 is the check value of the CRC catalogue.
    QFile image(path("inverter-fw.vexa"));
    ASSERT_TRUE(image.open(QIODevice::WriteOnly));
    image.write("123456789");
    image.close();
    begin_update_record(path("inverter-fw.vexa").toStdString());
    add_update_log("Connecting to the inverter");
    // A log long enough to run over a page, every line of it kept.
    for (int block = 1; block <= 150; ++block) add_update_log(fmt::format("Block {:03d} acknowledged", block));
    add_update_log("Update finished");
    end_update_record(true);

    dialogs.save_path = path("report.pdf");
    trigger("action_service_report");
    ASSERT_TRUE(wait_until([&] { return status() == "Service report saved to report.pdf."; })) << status();
    if (qEnvironmentVariableIsSet("LINTARO_KEEP_REPORT"))
        QFile::copy(path("report.pdf"), qEnvironmentVariable("LINTARO_KEEP_REPORT"));

    const std::string text = pdf_text(path("report.pdf"));
    for (const std::string& part :
         {std::string("Lintaro service report"), "Tool version: Lintaro " + std::string(TOOL_VERSION),
          "Port: " + device->port_path() + ", 115200 baud, slave address 1", std::string("model VX-5000TL"),
          std::string("Image: inverter-fw.vexa"), std::string("Size: 9 bytes"), std::string("CRC-32: CBF43926"),
          std::string("Result: Succeeded"), std::string("Connecting to the inverter"), std::string("Update finished"),
          std::string("1 setting changed in this session."), std::string("Site: Solar park Nord"),
          std::string("Technician: A. Example"), std::string("Note: Roof B")})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    EXPECT_TRUE(dialogs.suggested_name.startsWith("service-report-SN20240307001-" +
                                                  QDate::currentDate().toString("yyyyMMdd")))
        << dialogs.suggested_name.toStdString();
    // Who the window talks to, under the connection settings, once it has asked; the
    // line below it names the last visit the history knows.
    EXPECT_EQ(shown("Inverter").substr(0, shown("Inverter").find('\n')),
              "Connected to model VX-5000TL, serial SN20240307001, safety S-1.05, ARM V1.04.07, DSP-C V3.02.01, "
              "DSP-Sub V2.11.00");

    // The next report offers the site and technician again, not the note.
    dialogs.save_path = path("second.pdf");
    dialogs.header = std::nullopt;
    trigger("action_service_report");
    ASSERT_TRUE(wait_until([&] { return dialogs.last_header.site == "Solar park Nord"; }));
    EXPECT_EQ(dialogs.last_header, (settings::ReportHeader{"Solar park Nord", "A. Example", ""}));
    EXPECT_FALSE(QFile::exists(path("second.pdf")));
    EXPECT_TRUE(has_line_matching(text, R"(Active power export limit +100\.0% +60\.0% +changed)")) << text;
    EXPECT_TRUE(has_line_matching(text, R"(Power factor +1\.0p\.u\. +1\.0p\.u\. *\n)")) << text;
    EXPECT_TRUE(has_line_matching(text, R"(Date: \d{4}-\d\d-\d\d \d\d:\d\d)")) << text;
    for (int block = 1; block <= 150; ++block)
        EXPECT_NE(text.find(fmt::format("Block {:03d} acknowledged\n", block)), std::string::npos) << block;
    EXPECT_NE(text.find("Update finished"), std::string::npos);
    EXPECT_NE(text.find('\f'), std::string::npos) << "the log runs onto a second page";
}

}  // namespace
}  // namespace window_test
