// Country-code picker against catalogues of the test's own and the shipped one.

#include <QLabel>
#include <gtest/gtest.h>
#include <memory>

#include "gui/pickers/countrycodes.h"
#include "support.h"

using namespace pickers_test;

namespace {

// The three entries differ in their norms: Germany has two, Italy has one and Nowhere has no
// "codes" member at all. The ids 49 and 39 need padding to three digits, while 200 does not.
const char* const CATALOGUE = R"([
  {"name": "Germany", "id": 49, "codes": [
    {"norm": "VDE-AR-N 4105", "code": 1},
    {"norm": "VDE 0126-1-1", "code": 2}]},
  {"name": "Italy", "id": 39, "codes": [
    {"norm": "CEI 0-21", "code": 7}]},
  {"name": "Nowhere", "id": 200}
])";

// Returns the row texts from top to bottom, so that one comparison checks number, order and
// wording.
QStringList lines(const QListWidget* list) {
    QStringList result;
    for (int i = 0; i < list->count(); ++i) result << list->item(i)->text();
    return result;
}

// Gives each test a resource directory with CATALOGUE in it, written before any dialog opens, and
// a text variable whose changes are counted. Tests that need other catalogue text overwrite the
// file before they call open().
class CountryCodePicker : public ::testing::Test {
protected:
    void SetUp() override {
        resources.write_catalogue(CATALOGUE);
        pair.on_change([this] { ++text_changes; });
    }

    // Points window, countries and norms at the newest dialog. A test that works with two dialogs
    // must copy the pointers of the first before it opens the second.
    QWidget* open() {
        window = show_countrycode_popup(root.get(), pair);
        countries = child<QListWidget>(window, "country_list");
        norms = child<QListWidget>(window, "norms_list");
        return window;
    }

    std::unique_ptr<QWidget> root = std::make_unique<QWidget>();
    TempResources resources;
    TextVariable pair;
    int text_changes = 0;
    // Turns null when the dialog is deleted, which is what destroyed() checks. The two list
    // pointers below do not: once the dialog is gone they must not be used until the next open().
    QPointer<QWidget> window;
    QListWidget* countries = nullptr;
    QListWidget* norms = nullptr;
};

TEST_F(CountryCodePicker, ListsCountriesWithPaddedIdsAndNothingSelected) {
    open();
    ASSERT_NE(countries, nullptr);
    ASSERT_NE(norms, nullptr);
    EXPECT_EQ(window->windowTitle(), "Country Code");
    EXPECT_TRUE(window->isWindow());
    EXPECT_EQ(window->parentWidget(), root.get());
    EXPECT_EQ(lines(countries), QStringList({"Germany (049)", "Italy (039)", "Nowhere (200)"}));
    EXPECT_TRUE(countries->selectedItems().isEmpty());
    EXPECT_EQ(norms->count(), 0);
    // isVisibleTo asks whether the label itself is hidden inside the dialog, whatever the state of
    // the dialog on the screen.
    EXPECT_FALSE(child<QLabel>(window, "status")->isVisibleTo(window));
}

TEST_F(CountryCodePicker, ListsAndButtonsKeepTheirMargins) {
    open();
    // 10 px outer margin plus each column's 10 px on every side.
    EXPECT_EQ(countries->x(), 20);
    // The right margin of one column and the left margin of the other, 10 px each, add up to 20.
    EXPECT_EQ(norms->x() - (countries->x() + countries->width()), 20);
    EXPECT_EQ(window->width() - (norms->x() + norms->width()), 20);
    EXPECT_EQ(countries->width(), norms->width());
    auto* submit = child<QPushButton>(window, "submit");
    auto* close = child<QPushButton>(window, "close");
    EXPECT_EQ(submit->x(), 20);
    EXPECT_EQ(close->x() - (submit->x() + submit->width()), 10);
    EXPECT_EQ(window->height() - (submit->y() + submit->height()), 10);
}

// The submitted text is the country id and the norm code, each padded to three digits and joined
// by a hyphen: id 49 and code 1 give "049-001".
TEST_F(CountryCodePicker, SubmitOfCountry049Norm001SetsTextAndMarkedValue) {
    open();
    click_row(countries, 0);
    EXPECT_EQ(lines(norms), QStringList({"VDE-AR-N 4105 (001)", "VDE 0126-1-1 (002)"}));
    click_row(norms, 0);
    // Choosing a norm keeps the country chosen.
    ASSERT_EQ(countries->selectedItems().size(), 1);
    EXPECT_EQ(countries->selectedItems().front()->text(), "Germany (049)");

    // The capture starts after the rows were clicked, so the empty text below speaks for the
    // submit alone.
    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(pair.get(), "049-001");
    // Exactly one notification: the text is set in one go, not country first and norm after.
    EXPECT_EQ(text_changes, 1);
    EXPECT_EQ(console.text(), "");
    EXPECT_TRUE(destroyed(window));
}

// Submit with a choice missing says in the dialog what is missing, changes
// nothing and stays open.
TEST_F(CountryCodePicker, SubmitWithoutChoiceSaysWhatIsMissing) {
    struct Case {
        int country;  // the row clicked first; -1: none
        const char* printed;
        const char* shown;
    };
    // Row 1 is Italy, which has a norm that was not chosen; row 2 is Nowhere, which has none to
    // choose. Both print the same line, but the dialog gives different advice.
    const Case cases[] = {
        {-1, "No country selected.\n", "Choose a country on the left, then its norm."},
        {1, "No norm selected.\n", "Choose a norm of Italy on the right, then Submit."},
        {2, "No norm selected.\n", "The catalogue lists no norm for Nowhere; choose another country."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        open();
        if (c.country >= 0) click_row(countries, c.country);
        ConsoleCapture console;
        click(window, "submit");
        EXPECT_EQ(console.text(), c.printed);
        auto* status = child<QLabel>(window, "status");
        EXPECT_TRUE(status->isVisibleTo(window));
        EXPECT_EQ(status->text().toStdString(), c.shown);
        EXPECT_EQ(pair.get(), "");
        EXPECT_EQ(text_changes, 0);
        // This check also delivers pending deferred deletions. A dialog that had closed itself
        // would be gone by now, so the visibility check after it reads a live window.
        EXPECT_FALSE(destroyed(window));
        EXPECT_TRUE(window->isVisible());
        click(window, "close");
    }
}

// Takes norm row 1 of Germany, then switches to Italy. The norm list must be refilled with nothing
// selected, or the submit could pair Italy with a choice made for Germany. The refused submit
// leaves the dialog usable, so choosing the norm afterwards still gives "039-007".
TEST_F(CountryCodePicker, ChoosingAnotherCountryClearsTheNorm) {
    open();
    click_row(countries, 0);
    click_row(norms, 1);
    click_row(countries, 1);
    EXPECT_EQ(lines(norms), QStringList({"CEI 0-21 (007)"}));
    EXPECT_TRUE(norms->selectedItems().isEmpty());

    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(console.text(), "No norm selected.\n");
    EXPECT_EQ(pair.get(), "");

    click_row(norms, 0);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "039-007");
}

// A country without "codes" counts as one with an empty list. The printed text is compared whole,
// so the submit may print nothing besides this one line.
TEST_F(CountryCodePicker, CountryWithoutCodesHasNoNorms) {
    open();
    click_row(countries, 2);
    EXPECT_EQ(norms->count(), 0);
    ConsoleCapture console;
    click(window, "submit");
    EXPECT_EQ(console.text(), "No norm selected.\n");
}

TEST_F(CountryCodePicker, CloseChangesNothing) {
    pair.set("001-002");
    // Setting the starting text can itself count as a change, so the counter starts again from
    // here.
    text_changes = 0;
    open();
    click_row(countries, 0);
    click_row(norms, 1);
    click(window, "close");
    EXPECT_TRUE(destroyed(window));
    EXPECT_EQ(pair.get(), "001-002");
    EXPECT_EQ(text_changes, 0);
}

// The file is replaced between two openings. A catalogue kept in memory from the first one would
// still list three countries instead of Chile.
TEST_F(CountryCodePicker, ReadsTheCatalogueAtEveryOpening) {
    open();
    EXPECT_EQ(countries->count(), 3);
    click(window, "close");
    resources.write_catalogue(R"([{"name": "Chile", "id": 56, "codes": []}])");
    open();
    EXPECT_EQ(lines(countries), QStringList({"Chile (056)"}));
}

TEST_F(CountryCodePicker, EachOpeningIsIndependent) {
    QPointer<QWidget> first = open();
    // The second open() moves the members to the new dialog, so the lists of the first are kept
    // here.
    QListWidget* first_countries = countries;
    QListWidget* first_norms = norms;
    QPointer<QWidget> second = open();
    click_row(first_countries, 0);
    click_row(first_norms, 1);
    click(first, "submit");
    EXPECT_EQ(pair.get(), "049-002");
    // From here on countries and norms belong to the second dialog, which had no selection of its
    // own while the first was used. Its submit replaces the "049-002" of the first.
    click_row(countries, 1);
    click_row(norms, 0);
    click(second, "submit");
    EXPECT_EQ(pair.get(), "039-007");
    EXPECT_TRUE(destroyed(first));
    EXPECT_TRUE(destroyed(second));
}

// Catalogues that do not follow the format: the dialog opens, says why in its
// status line, lists what is usable and still answers its buttons.
struct BadCatalogue {
    const char* label;
    const char* text;  // null: no file
    // The rows still expected in the country list, despite the fault.
    QStringList listed;
    // Parts of the messages only: the status line and the standard output are searched for them,
    // not compared whole.
    const char* status_part;
    const char* console_part;
};

// GoogleTest finds this by its name and argument type and uses it to print the parameter, which
// would otherwise appear as raw bytes.
void PrintTo(const BadCatalogue& c, std::ostream* out) {
    *out << c.label;
}

// The fixture already derives from Test, so only the parameter interface is added here;
// TestWithParam would bring in a second Test base. SetUp of the fixture still runs first and
// writes the good catalogue.
class BadCatalogueTest : public CountryCodePicker, public ::testing::WithParamInterface<BadCatalogue> {};

TEST_P(BadCatalogueTest, ExplainsAndStaysUsable) {
    const BadCatalogue& bad = GetParam();
    if (bad.text == nullptr) {
        // SetUp has written a catalogue, so the case without a file has to remove it.
        std::filesystem::remove(resources.catalogue_path());
    } else {
        resources.write_catalogue(bad.text);
    }
    // Must exist before the dialog opens, because the complaints are printed during the opening.
    ConsoleCapture console;
    open();
    EXPECT_EQ(lines(countries), bad.listed);
    auto* status = child<QLabel>(window, "status");
    EXPECT_TRUE(status->isVisibleTo(window));
    EXPECT_TRUE(status->text().contains(QString::fromUtf8(bad.status_part))) << status->text().toStdString();
    EXPECT_NE(console.text().find(bad.console_part), std::string::npos) << console.text();

    click(window, "submit");
    EXPECT_NE(console.text().find("No country selected.\n"), std::string::npos);
    EXPECT_EQ(pair.get(), "");
    click(window, "close");
    EXPECT_TRUE(destroyed(window));
}

// Entries count from 1, so "France" is entry 3 and the id "7" is entry 4. Several cases look for
// the first fault in the status line and a later one in the printed text. The ids 256, -1, 1.5 and
// "7" are refused while 255 is listed. Bad norms do not remove their country: Peru and Chile both
// stay in the list.
INSTANTIATE_TEST_SUITE_P(
    Catalogues, BadCatalogueTest,
    ::testing::Values(
        BadCatalogue{"Missing", nullptr, {}, "Could not load", "Error loading JSON file: "},
        BadCatalogue{"Unparsable", "[{\"name\": \"Germany\", ", {}, "Could not load",
                     "Error loading JSON file: "},
        BadCatalogue{"NotAList", R"({"name": "Germany", "id": 49})", {}, "not a list of countries",
                     "not a list of countries"},
        BadCatalogue{"Empty", "[]", {}, "lists no countries", "lists no countries"},
        BadCatalogue{"EntriesWithoutMembers",
                     R"([{"id": 1}, {"name": "Spain"}, "France", {"name": "Peru", "id": 51}])",
                     {"Peru (051)"}, "Catalogue entry 1 needs", "Catalogue entry 3 needs"},
        BadCatalogue{"IdsOutOfRange",
                     R"([{"name": "A", "id": 256}, {"name": "B", "id": -1}, {"name": "C", "id": 1.5},
                         {"name": "D", "id": "7"}, {"name": "E", "id": 255}])",
                     {"E (255)"}, "Catalogue entry 1 needs", "Catalogue entry 4 needs"},
        BadCatalogue{"BadNorms",
                     R"([{"name": "Peru", "id": 51, "codes": [{"norm": "X"}, {"code": 300},
                         {"norm": "NTP", "code": 3}]},
                         {"name": "Chile", "id": 56, "codes": {"norm": "Y", "code": 1}}])",
                     {"Peru (051)", "Chile (056)"}, "Country Peru: norm entry 1",
                     "Country Chile: \"codes\" is not a list"}),
    [](const ::testing::TestParamInfo<BadCatalogue>& info) { return info.param.label; });

TEST_F(CountryCodePicker, UnreadableCatalogueIsPrintedOnceByTheLoader) {
    // The cast gives both elements the type const char*, without which the list type could not be
    // deduced. Null stands for no file, as in BadCatalogue.
    for (const char* text : {static_cast<const char*>(nullptr), "[{"}) {
        if (text == nullptr) {
            std::filesystem::remove(resources.catalogue_path());
        } else {
            resources.write_catalogue(text);
        }
        ConsoleCapture console;
        open();
        const std::string printed = console.text();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check. Together with the single newline it shows that the dialog does not print the
        // fault a second time.
        EXPECT_EQ(printed.rfind("Error loading JSON file: ", 0), 0u) << printed;
        EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << printed;
        click(window, "close");
    }
}

TEST_F(CountryCodePicker, MalformedNormsLeaveTheGoodOnes) {
    resources.write_catalogue(
        R"([{"name": "Peru", "id": 51, "codes": [{"norm": "X"}, {"norm": "NTP", "code": 3}]}])");
    ConsoleCapture console;
    open();
    click_row(countries, 0);
    // The entry without a code is skipped, so NTP moves up to row 0. The submit must then use the
    // code of the entry shown, 3, and not go by the position in the file.
    EXPECT_EQ(lines(norms), QStringList({"NTP (003)"}));
    click_row(norms, 0);
    click(window, "submit");
    EXPECT_EQ(pair.get(), "051-003");
}

// No TempResources here, so the picker reads the catalogue it finds without a directory of the
// test's own. Nothing may be printed on opening, and every country must bring up at least one norm
// when clicked.
TEST(ShippedCatalogue, ListsCountriesWithTheirNorms) {
    QWidget root;
    TextVariable pair;
    ConsoleCapture console;
    QPointer<QWidget> window = show_countrycode_popup(&root, pair);
    auto* countries = child<QListWidget>(window, "country_list");
    auto* norms = child<QListWidget>(window, "norms_list");
    EXPECT_EQ(console.text(), "");
    // A lower bound, so that countries can be added without touching the test.
    EXPECT_GE(countries->count(), 25);
    for (int i = 0; i < countries->count(); ++i) {
        click_row(countries, i);
        EXPECT_GT(norms->count(), 0) << countries->item(i)->text().toStdString();
    }
}

}  // namespace
