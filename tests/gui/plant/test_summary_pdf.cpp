// The plant summary as pages to hand over: 9 pt text that wraps within its
// column, as many landscape A4 pages as the rows need, the run's facts on each.

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "commission/record_report.h"
#include "commission/run_folder.h"
#include "report/table_pdf.h"

namespace {

const std::string VERSIONS = "ARM V1.04.07, DSP-Sub V2.11.00, DSP-C V3.02.01, Safety S-1.05";

// The update result is the same for every outcome, so records differ only in slave number, serial,
// outcome and failure text. The safety version is kept apart from the list of the other three.
commission::InverterRecord record(int slave, commission::Outcome outcome) {
    commission::InverterRecord r;
    r.port = "/dev/ttyUSB0";
    r.slave = slave;
    r.outcome = outcome;
    firmware::DeviceInfo info;
    info.serial = "SN2024030700" + std::to_string(slave);
    info.safety_version = "S-1.05";
    info.versions = {{"ARM", "V1.04.07"}, {"DSP-Sub", "V2.11.00"}, {"DSP-C", "V3.02.01"}};
    r.identification_before = r.identification_after = info;
    r.update = {true, true, "updated", {}};
    // Only a failed record carries a message; the first test looks for it in the last cell of its
    // row.
    if (outcome == commission::Outcome::failed)
        r.failure = "No answer from slave " + std::to_string(slave) +
                    " at 115200 baud. Check the wiring (A/B), the slave address and the baud rate.";
    return r;
}

// The three header fields stand in the order site, technician, note, which the first test expects
// back as facts.
commission::RunInputs inputs() {
    commission::RunInputs in;
    in.plan.header = {"Solar park Nord", "A. Technician", "Roof 2, strings 1-4"};
    return in;
}

// A line keeps the character it was broken after, so its last character tells whether the break is
// allowed: "DSP-" passes, "DSP" does not.
bool breaks_well(const QString& line) {
    return line.endsWith(' ') || line.endsWith('/') || line.endsWith('-');
}

// Counts page objects in the raw bytes of the PDF. A file that cannot be read counts as 0 pages,
// so the check for more than one page then fails.
std::size_t pages_in(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    const std::string pdf = text.str();
    std::size_t pages = 0;
    // "/Type /Page" is also the start of "/Type /Pages", the page tree's node, so a match is
    // counted only if the 12 characters there are not the longer name.
    for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
    return pages;
}

TEST(SummaryPdf, CarriesTheRunsFactsAndTotals) {
    // One record of each outcome, so each total must be 1; the one not started is counted as
    // skipped.
    const std::vector<commission::InverterRecord> records = {
        record(1, commission::Outcome::done), record(2, commission::Outcome::failed),
        record(3, commission::Outcome::not_started)};
    const TableDocument doc =
        commission::summary_document(records, inputs(), {"2026-12-18T07:00:00+01:00", "2026-12-18T07:42:10+01:00"});
    // The line break after each fact keeps a search text from matching across two facts.
    std::string facts;
    for (const std::string& fact : doc.facts) facts += fact + "\n";
    for (const char* says : {"Site: Solar park Nord", "Technician: A. Technician", "Note: Roof 2, strings 1-4",
                             "Started: 2026-12-18T07:00:00+01:00", "Ended: 2026-12-18T07:42:10+01:00",
                             "3 inverters: 1 done, 1 failed, 1 skipped"})
        EXPECT_NE(facts.find(says), std::string::npos) << says << " in\n" << facts;
    // An assertion, because the next line reads row 1. Rows keep the order of the records.
    ASSERT_EQ(doc.rows.size(), 3u);
    EXPECT_EQ(doc.rows[1].back(), records[1].failure);
}

// Every cell whole: its wrapped lines give its text back, none wider than
// its column; the rows go onto as many pages as they need, in order.
TEST(SummaryPdf, TextWrapsInsteadOfBeingCutAndRowsGoOnToMorePages) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::vector<commission::InverterRecord> records;
    // Slaves 7, 14, 21, 28 and 35 fail, the other 35 are done, so both long and empty failure
    // texts are laid out.
    for (int slave = 1; slave <= 40; ++slave)
        records.push_back(record(slave, slave % 7 == 0 ? commission::Outcome::failed : commission::Outcome::done));
    const TableDocument doc = commission::summary_document(records, inputs(), {"start", "end"});

    // This writer only serves as the device to measure on. Page size and orientation must be set
    // before width() and height() are read, as both follow the page layout.
    QPdfWriter pdf(dir.filePath("probe.pdf"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(QPageLayout::Landscape);
    QFont font;
    font.setPointSizeF(TABLE_POINT_SIZE);
    const int width = pdf.width();
    const TableLayout layout = layout_table(doc, font, &pdf, width, pdf.height(), pdf.height() / 5);
    // Must use the layout's own font and device: text widths in pixels depend on the device's
    // resolution.
    const QFontMetrics metrics(font, &pdf);
    EXPECT_GE(TABLE_POINT_SIZE, 9.0);
    EXPECT_EQ(layout.column_starts.back(), width);
    for (std::size_t r = 0; r < doc.rows.size(); ++r)
        for (std::size_t c = 0; c < doc.columns.size(); ++c) {
            SCOPED_TRACE(doc.rows[r][c]);
            // Joined with nothing between them, so a lost, doubled or added character shows up,
            // even a space at a break.
            EXPECT_EQ(layout.row_lines[r][c].join(QString()).toStdString(), doc.rows[r][c]);
            const QStringList& lines = layout.row_lines[r][c];
            // The space a line was broken after may hang over the column's edge unseen, so it is
            // trimmed before measuring.
            for (const QString& line : lines)
                EXPECT_LE(metrics.horizontalAdvance(line.trimmed()),
                          layout.column_starts[c + 1] - layout.column_starts[c]);
            // Lines break where the language allows (after a space, a slash or a
            // hyphen), never inside a run of letters: every word here fits its column.
            for (qsizetype l = 0; l + 1 < lines.size(); ++l) EXPECT_TRUE(breaks_well(lines[l])) << lines[l].toStdString();
        }
    for (const QStringList& heading : layout.heading_lines)
        for (qsizetype l = 0; l + 1 < heading.size(); ++l)
            EXPECT_TRUE(breaks_well(heading[l])) << heading.join('|').toStdString();
    // The versions need more than one line in their column.
    EXPECT_GT(layout.row_lines[0][3].size(), 1) << "the firmware column";
    ASSERT_GT(layout.pages.size(), 1u);
    // Each page lists row indexes. Put end to end they must read 0 to 39, with no row missing,
    // repeated or moved.
    std::vector<std::size_t> order;
    for (const auto& page : layout.pages) order.insert(order.end(), page.begin(), page.end());
    ASSERT_EQ(order.size(), doc.rows.size());
    for (std::size_t i = 0; i < order.size(); ++i) EXPECT_EQ(order[i], i);

    const std::string path = dir.filePath("summary.pdf").toStdString();
    // An empty result means the file was written. Its pages are counted in the file itself, since
    // the layout above was made for the other writer.
    ASSERT_FALSE(write_table_pdf(doc, QString::fromStdString(path)).has_value());
    EXPECT_GT(pages_in(path), 1u);
}

}  // namespace
