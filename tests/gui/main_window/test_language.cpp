// The main window in the language chosen at start: its buttons, the rows'
// labels, the link's diagnoses and the Write's lines, on the line to the
// simulated inverter. Controls are found by object name here: their
// accessible names are German too.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>

#include "gui/common/language.h"
#include "gui/main_window/link_controller.h"
#include "main_window_fixture.h"
#include "modbus/generation_registers.h"
#include "window_language.h"

namespace window_test {
namespace {

// Runs the window in German against the simulated device and checks what the user sees and what
// goes out on the line. The language is set before the window is built and given back after it is
// torn down. The tests find controls by object name, click or type, and wait for the label that
// shows a step is finished before they take the next. Where a value is written or refused, the
// recorded requests are checked as well as the sentence in the status line.
class GermanWindow : public GuiTest {
protected:
    void SetUp() override {
        // As at start: the language first, then the window.
        use_window_language("de");
        GuiTest::SetUp();
    }

    // The link is closed while the window still exists, then the window goes, then the language.
    // The checks on gui and root cover a set-up that stopped early and a window already gone.
    void TearDown() override {
        if (gui != nullptr && root) gui->link().on_disconnect_click();
        GuiTest::TearDown();
        back_to_system_language();
    }

    // Looks through all descendants of the window. A missing control is recorded as a failure but
    // null is still returned, so a caller that uses the result at once relies on the control being
    // there.
    template <typename T>
    T* object(const char* name) const {
        T* widget = root->findChild<T*>(name);
        if (widget == nullptr) ADD_FAILURE() << "no control " << name;
        return widget;
    }
    QString status_text() const { return object<QLabel>("status_text")->text(); }
    // Compares the whole text of each label, so a label that merely contains the words does not
    // count.
    bool shows_label(const QString& text) const {
        const auto labels = root->findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](const QLabel* l) { return l->text() == text; });
    }
};

TEST_F(GermanWindow, ButtonsAndRowLabelsAreGermanAndSaidAsShown) {
    const std::pair<const char*, const char*> buttons[] = {
        {"btn_conn", "Verbinden"},       {"btn_fw_update", "Firmware aktualisieren"},
        {"btn_refresh", "Aktualisieren"}, {"btn_write", "Schreiben"},
        {"btn_read", "Lesen"},            {"btn_log", "Protokoll"},
    };
    for (const auto& [name, text] : buttons) {
        auto* button = object<QPushButton>(name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(text)) << name;
        // A screen reader must say the same words the button shows, so a translation that reaches
        // only one of the two fails here.
        EXPECT_EQ(button->accessibleName(), button->text()) << name;
    }
    for (const char* label : {"Leistungsfaktor", "Slave-Adresse", "Serielle Schnittstelle"})
        EXPECT_TRUE(shows_label(QString::fromUtf8(label))) << label;
    // The German label being present would not rule out an English one left beside it.
    EXPECT_FALSE(shows_label("Power factor"));
    EXPECT_EQ(object<QLabel>("read_0x1109")->accessibleName(), QString::fromUtf8("Leistungsfaktor, gelesen"));
}

TEST_F(GermanWindow, TheLinkAndTheWriteAreToldInGerman) {
    auto* connect = object<QPushButton>("btn_conn");
    click(connect);
    ASSERT_TRUE(wait_until([this] { return gui->link().connected(); })) << console->text();
    EXPECT_EQ(connect->text(), "Trennen");
    EXPECT_TRUE(status_text().startsWith("Verbunden mit ")) << status_text().toStdString();
    auto* read = object<QLabel>("read_0x1109");
    // The label leaves "k. A." once the row has been read, so the typing below is compared with a
    // value from the device.
    ASSERT_TRUE(wait_until([&] { return read->text() != "k. A."; })) << console->text();

    auto* power_factor = object<QLineEdit>("write_0x1109");
    // Typed with the German decimal comma; the row is in hundredths, so 0,95 must go out as 95.
    QTest::keyClicks(power_factor, "0,95");
    EXPECT_EQ(object<QPushButton>("btn_write")->text(), "Schreiben (1)");
    EXPECT_TRUE(power_factor->toolTip().contains(QString::fromUtf8("Geändert:"))) << power_factor->toolTip().toStdString();

    click(object<QPushButton>("btn_write"));
    ASSERT_TRUE(wait_until([this] { return status_text() == "1 Zeile geschrieben."; })) << status_text().toStdString();
    const auto sent = requests();
    // The list also holds the read requests, so the write is searched for among them. It is
    // expected as function 16 although only one register is written.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const Request& r) {
        return r.function == 16 && r.address == 0x1109 && r.values == std::vector<int>{95};
    }));
}

TEST_F(GermanWindow, ARefusedValueIsToldInGermanAndNothingIsSent) {
    click(object<QPushButton>("btn_conn"));
    ASSERT_TRUE(wait_until([this] { return gui->link().connected(); })) << console->text();
    auto* read = object<QLabel>("read_0x1106");
    ASSERT_TRUE(wait_until([&] { return read->text() != "k. A."; })) << console->text();

    // Above the row's limit of 100 %, so the write must be turned down before it reaches the line.
    QTest::keyClicks(object<QLineEdit>("write_0x1106"), "150");
    click(object<QPushButton>("btn_write"));
    EXPECT_EQ(status_text(), QString::fromUtf8("Einspeisebegrenzung (Wirkleistung): „150“ liegt außerhalb des "
                                               "Bereichs; geben Sie einen Wert von 0–100 % ein. Es wurde nichts "
                                               "gesendet."));
    const auto sent = requests();
    // Reads from connecting are allowed in the list; only the two write functions, 6 for one
    // register and 16 for several, must be absent.
    EXPECT_TRUE(std::none_of(sent.begin(), sent.end(), [](const Request& r) {
        return r.function == 6 || r.function == 16;
    }));
}

TEST_F(GermanWindow, RangesInverterWordsAndARefusedSwitchAreGerman) {
    const std::pair<const char*, const char*> placeholders[] = {{"write_0x1109", "-1,00–1,00"},
                                                                {"write_0x1106", "0–100 %"},
                                                                {"write_0x1004", "JJJJ-MM-TT"},
                                                                {"write_0x1007", "Std:Min:Sek"}};
    for (const auto& [name, text] : placeholders)
        EXPECT_EQ(object<QLineEdit>(name)->placeholderText(), QString::fromUtf8(text)) << name;
    // Nothing read yet, in German.
    EXPECT_EQ(object<QLabel>("read_0x1106")->text(), "k. A.");

    click(object<QPushButton>("btn_conn"));
    ASSERT_TRUE(wait_until([this] { return gui->link().connected(); })) << console->text();
    auto* identity = object<QLabel>("label_identity");
    // The identity line is filled in some time after the link is up, so being connected is not
    // enough to read it.
    ASSERT_TRUE(wait_until([&] { return !identity->text().isEmpty(); })) << console->text();
    EXPECT_TRUE(identity->text().startsWith("Verbunden mit Modell VX-5000TL, Seriennummer SN20240307001, "))
        << identity->text().toStdString();

    // Set before the click so that the switch request itself is refused. The Modbus code for an
    // illegal data value is 3, the number the status line has to name.
    device->add_exception({16, generation_switch_reg, sim::ILLEGAL_DATA_VALUE});
    click(object<QPushButton>("btn_g4set"));
    auto* popup = root->findChild<QWidget*>("popup_g4");
    ASSERT_NE(popup, nullptr);
    click(popup->findChild<QPushButton*>("switch"));
    // A refused switch also ends the link, so the wait is for the disconnect and the sentence is
    // read afterwards.
    ASSERT_TRUE(wait_until([this] { return !gui->link().connected(); })) << console->text();
    EXPECT_EQ(status_text(), QString::fromUtf8("Slave 1 hat nicht auf G4 umgeschaltet (Ausnahme 3: ungültiger "
                                               "Datenwert). Verbindung getrennt."));
}

}  // namespace
}  // namespace window_test
