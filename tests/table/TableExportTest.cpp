/*
 * Checks the three export forms of an IntervalTable: tab-separated text, an HTML document that
 * spreadsheet programs read with numeric cell values, and a Gnumeric clipboard range. TwoIntervals
 * builds a header, two intervals and a computed totals row, and each test looks for exact
 * fragments in the exported string. A second RecalculateTable in centesimal mode shows how the
 * same cells change format. A parameterised case sends FormatDuration texts through the HTML
 * export to check that each one parses back to its value, and the last case checks that markup in
 * a cell is escaped.
 */
#include "table/TableExport.h"
#include "table/Recalculation.h"
#include "table/TableOperations.h"
#include "tests/core/CaseName.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

namespace tarvell {
namespace {

using testing_support::PrintTo; // NOLINT(misc-unused-using-decls): GoogleTest finds it by the case type

using testing_support::DefaultNight;
using testing_support::WriteHeader;

// A morning and an evening, computed in minutes mode.
IntervalTable TwoIntervals()
{
    IntervalTable table;
    WriteHeader(table);
    // The evening goes in first, but the table sorts the rows, so 08:00 ends up in row 1 and 20:00
    // in row 2.
    InsertInterval(table, "20:00", "23:30");
    InsertInterval(table, "08:00", "12:00");
    // Fills the day, night and total texts of both rows and of the totals row; without this pass
    // the exports would see empty sums.
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    return table;
}

TEST(TableExport, TheWholeTableAsTabSeparatedLines)
{
    IntervalTable table = TwoIntervals();
    // The spare column holds text but is left out of the export: each exported line has five
    // cells.
    table.SetCell(Column::Spare, 1, "never shown");
    EXPECT_EQ(TableAsTabSeparated(table),
              "Inicio\tFim\tDiurno\tNoturno\tTotal\n"
              "08:00\t12:00\t04:00\t00:00\t04:00\n"
              "20:00\t23:30\t02:00\t01:43\t03:43\n"
              "\tTotal\t06:00\t01:43\t07:43\n");
}

// The cells as LibreOffice Calc and Excel read them; the values in full.
TEST(TableExport, TheHtmlDocumentCarriesEachValue)
{
    IntervalTable table = TwoIntervals();
    const std::string minutes = TableAsHtml(table);
    // rfind from position 0 can only match at the start, so this checks that the document opens
    // with exactly this prologue.
    EXPECT_EQ(
        minutes.rfind("<!DOCTYPE html>\n<html xmlns:x=\"urn:schemas-microsoft-com:office:excel\">\n<head>\n"
                      "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\n",
                      0),
        0U);
    EXPECT_NE(
        minutes.find("<tr><th>Inicio</th><th>Fim</th><th>Diurno</th><th>Noturno</th><th>Total</th></tr>\n"),
        std::string::npos);
    // Clock times are fractions of a day: 08:00 is 480 / 1440 = 0.3333333333333333, written both
    // as sdval and as x:num beside the visible text.
    EXPECT_NE(minutes.find("<tr><td class=\"hora\" sdval=\"0.3333333333333333\" sdnum=\"1033;0;HH:MM\" "
                           "x:num=\"0.3333333333333333\">08:00</td>"),
              std::string::npos);
    // The night cell 01:43 is 103 minutes, so its value is 103 / 1440 = 0.07152777777777777;
    // durations get their own class and a bracketed-hours format.
    EXPECT_NE(minutes.find("<td class=\"duracao\" sdval=\"0.07152777777777777\" sdnum=\"1033;0;[HH]:MM:SS\" "
                           "x:num=\"0.07152777777777777\">01:43</td>"),
              std::string::npos);
    // The totals row has an empty first cell and plain-text Total; its day sum of 06:00 is 360 /
    // 1440 = 0.25.
    EXPECT_NE(minutes.find("<tr><td></td><td>Total</td><td class=\"duracao\" sdval=\"0.25\""),
              std::string::npos);
    // The closing tail is 31 characters long, so the document must end right after the last row.
    EXPECT_EQ(minutes.substr(minutes.size() - 31), "</tr>\n</table>\n</body>\n</html>\n");

    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    const std::string centesimal = TableAsHtml(table);
    // In centesimal mode the cell text is 01.72 but its value is 1.72 hours, which is the 103
    // night minutes divided by 60 and rounded to hundredths.
    EXPECT_NE(centesimal.find("<td class=\"centesimal\" sdval=\"1.72\" sdnum=\"1033;0;0.00\" "
                              "x:num=\"1.72\">01.72</td>"),
              std::string::npos);
}

struct DurationValueCase {
    std::string name;
    std::int64_t minutes;
    DisplayMode mode;
    std::string value;
};

class DurationValues : public ::testing::TestWithParam<DurationValueCase> {};

// Every duration text the formatting writes, signs and long sums included,
// goes back to its value.
TEST_P(DurationValues, EachDurationTextGivesItsValue)
{
    const DurationValueCase& row = GetParam();
    IntervalTable table;
    // Only the text reaches the export, on a table with no header, so the value must come from
    // parsing what FormatDuration wrote.
    table.SetCell(Column::Total, 1, FormatDuration(row.minutes, row.mode));
    const std::string html = TableAsHtml(table);
    EXPECT_NE(html.find("sdval=\"" + row.value + "\""), std::string::npos) << html;
}

// Minutes-mode values are fractions of a day and centesimal values are hours: 1542 minutes give
// 1542 / 1440 = 1.0708333333333333, -90 minutes give -0.0625, and 270 minutes give 4.50.
INSTANTIATE_TEST_SUITE_P(
    Export,
    DurationValues,
    ::testing::Values(DurationValueCase{"Zero", 0, DisplayMode::Minutes, "0"},
                      DurationValueCase{"PastADay", 25 * 60 + 42, DisplayMode::Minutes, "1.0708333333333333"},
                      DurationValueCase{"Negative", -90, DisplayMode::Minutes, "-0.0625"},
                      DurationValueCase{
                          "NegativeUnderAnHour", -30, DisplayMode::Minutes, "-0.020833333333333332"},
                      DurationValueCase{"Hundredths", 270, DisplayMode::Centesimal, "4.50"},
                      DurationValueCase{"NegativeHundredths", -30, DisplayMode::Centesimal, "-0.50"},
                      DurationValueCase{"ManyHours", 6000000, DisplayMode::Centesimal, "100000.00"}),
    testing_support::CaseName());

// Gnumeric's own clipboard range: every time and duration a number with its
// format, header and "Total" as text, empty cells left out.
TEST(TableExport, GnumericGetsNumbersInItsOwnFormat)
{
    IntervalTable table = TwoIntervals();
    const std::string minutes = TableAsGnumeric(table);
    // Cols is 5 because the spare column is left out, and Rows is 4 for the header, the two
    // intervals and the totals row.
    EXPECT_TRUE(minutes.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gnm:ClipboardRange "
                                    "xmlns:gnm=\"http://www.gnumeric.org/v10.dtd\" Cols=\"5\" Rows=\"4\" "
                                    "BaseCol=\"0\" BaseRow=\"0\">\n<gnm:Cells>\n"));
    // Header and Total cells carry no ValueFormat, while times and durations carry a number with
    // its format; for example, the grand total 07:43 is 463 / 1440 = 0.3215277777777778.
    for (const std::string cell : {"<gnm:Cell Row=\"0\" Col=\"0\" ValueType=\"60\">Inicio</gnm:Cell>",
                                   "<gnm:Cell Row=\"1\" Col=\"0\" ValueType=\"40\" "
                                   "ValueFormat=\"hh:mm\">0.3333333333333333</gnm:Cell>",
                                   "<gnm:Cell Row=\"2\" Col=\"3\" ValueType=\"40\" "
                                   "ValueFormat=\"[h]:mm\">0.07152777777777777</gnm:Cell>",
                                   "<gnm:Cell Row=\"3\" Col=\"1\" ValueType=\"60\">Total</gnm:Cell>",
                                   "<gnm:Cell Row=\"3\" Col=\"4\" ValueType=\"40\" "
                                   "ValueFormat=\"[h]:mm\">0.3215277777777778</gnm:Cell>"}) {
        EXPECT_NE(minutes.find(cell), std::string::npos) << cell;
    }
    // The empty first cell of the totals row produces no cell element at all.
    EXPECT_EQ(minutes.find("Row=\"3\" Col=\"0\""), std::string::npos);
    EXPECT_TRUE(minutes.ends_with("</gnm:Cells>\n</gnm:ClipboardRange>\n"));

    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    const std::string centesimal = TableAsGnumeric(table);
    EXPECT_NE(centesimal.find(
                  "<gnm:Cell Row=\"2\" Col=\"3\" ValueType=\"40\" ValueFormat=\"0.00\">1.72</gnm:Cell>"),
              std::string::npos);
    // Row 0 is the header, so this text goes out as a text cell and must come through escaped.
    table.SetCell(Column::Start, 0, "<a&b>");
    EXPECT_NE(TableAsGnumeric(table).find(">&lt;a&amp;b&gt;</gnm:Cell>"), std::string::npos);
}

TEST(TableExport, MarkupInACellIsEscaped)
{
    IntervalTable table;
    table.SetCell(Column::Start, 0, "<b>&\"");
    const std::string html = TableAsHtml(table);
    // The double quote is escaped too, and the empty End header still yields an empty th.
    EXPECT_NE(html.find("<table>\n<tr><th>&lt;b&gt;&amp;&quot;</th><th></th>"), std::string::npos);
}

} // namespace
} // namespace tarvell
