/*
 * Tests the row operations on an IntervalTable: inserting an interval in its sorted place,
 * removing one and clearing, both alone and mixed with recalculation passes. Step scripts run
 * through Apply, and each finished table is compared row by row with the expected texts. A
 * MirrorView, which learns of changes only through observer notifications, must show the same
 * rows, which catches any change the table fails to report. Further cases count the repaints the
 * operations ask for, and check that row numbers that are not intervals, or a table without a
 * totals row, are refused with std::out_of_range and leave the table unchanged.
 */
#include "table/TableOperations.h"
#include "table/Recalculation.h"
#include "tests/core/CaseName.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace tarvell {
namespace {

using testing_support::DefaultNight;
using testing_support::MirrorView;
using testing_support::Row;
using testing_support::Rows;
using testing_support::Snapshot;
using testing_support::WriteHeader;

// One step of a sequence: "+HH:MM HH:MM" inserts, "-N" removes row N, "C"
// clears, "P" runs a pass with the default night settings in minutes mode.
void Apply(IntervalTable& table, const std::string& step)
{
    // at(0) throws on an empty step instead of reading past the end.
    switch (step.at(0)) {
    case '+':
        // For "+20:00 23:30" the start is characters 1 to 5 and the end is characters 7 to 11, so
        // steps must use exactly this layout.
        InsertInterval(table, step.substr(1, 5), step.substr(7, 5));
        break;
    case '-':
        RemoveInterval(table, std::stoi(step.substr(1)));
        break;
    case 'C':
        ClearTable(table);
        break;
    case 'P':
        RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
        break;
    default:
        // FAIL() returns from Apply only; the caller's loop goes on with the next step.
        FAIL() << "unknown step " << step;
    }
}

struct Sequence {
    const char* name;
    std::vector<std::string> steps;
    Rows rowsBelowHeader; // the expected rows 1 .. RowCount - 1

    // When a parameter needs to be shown, GoogleTest prints just the case name.
    friend void PrintTo(const Sequence& sequence, std::ostream* out) { *out << sequence.name; }
};

class InsertionSequences : public testing::TestWithParam<Sequence> {};

TEST_P(InsertionSequences, LeaveExactlyTheseRows)
{
    IntervalTable table;
    WriteHeader(table);
    // Taken before the steps, so that the check below proves no operation wrote into the header.
    const Row header = Snapshot(table)[0];
    // Attached after the header is written, so from here on its rows change only through
    // notifications.
    MirrorView view(table);
    for (const std::string& step : GetParam().steps) {
        Apply(table, step);
    }
    const Rows rows = Snapshot(table);
    EXPECT_EQ(rows[0], header);
    EXPECT_EQ(Rows(rows.begin() + 1, rows.end()), GetParam().rowsBelowHeader);
    // Equal rows mean that every change the steps made was reported to the observer.
    EXPECT_EQ(view.Shown(), rows);
}

// Six empty texts, the blank row that ClearTable leaves below the header.
const Row kBlank{};
// The totals row right after an insertion: Total in the End column, with its sums emptied until
// the next pass.
const Row kFreshTotals{"", "Total", "", "", "", ""};

// Insertions are placed by comparing texts, start first and then end, and a new row takes over the
// total and spare texts of the row it displaced. In BeforeAllTakesRowOne, 08:00 lands in row 1 and
// keeps the 01:00 total that belonged to 10:00. In TextOrderNotEntryOrder, 00:30 sorts above
// 23:00. Removing and clearing leave the sums alone; only a pass rewrites them.
const Sequence kSequences[] = {
    {"FirstInsertion", {"+20:00 23:30"}, {Row{"20:00", "23:30"}, kFreshTotals}},
    {"EqualPairGoesBelowAndKeepsStaleTotal",
     {"+08:00 12:00", "P", "+08:00 12:00"},
     {Row{"08:00", "12:00", "04:00", "00:00", "04:00", ""},
      Row{"08:00", "12:00", "", "", "04:00", ""}, // the old totals row's total, until the next pass
      kFreshTotals}},
    {"BeforeAllTakesRowOne",
     {"+10:00 11:00", "+12:00 13:30", "P", "+08:00 09:00"},
     {Row{"08:00", "09:00", "", "", "01:00", ""}, // the total of the row that moved down
      Row{"10:00", "11:00", "01:00", "00:00", "01:00", ""},
      Row{"12:00", "13:30", "01:30", "00:00", "01:30", ""},
      kFreshTotals}},
    {"AfterAllTakesTheOldTotalsRow",
     {"+10:00 11:00", "+12:00 13:30", "P", "+14:00 15:00"},
     {Row{"10:00", "11:00", "01:00", "00:00", "01:00", ""},
      Row{"12:00", "13:30", "01:30", "00:00", "01:30", ""},
      Row{"14:00", "15:00", "", "", "02:30", ""},
      kFreshTotals}},
    {"InTheMiddle",
     {"+10:00 11:00", "+12:00 13:30", "P", "+11:00 12:00"},
     {Row{"10:00", "11:00", "01:00", "00:00", "01:00", ""},
      Row{"11:00", "12:00", "", "", "01:30", ""},
      Row{"12:00", "13:30", "01:30", "00:00", "01:30", ""},
      kFreshTotals}},
    {"EqualStartsOrderedByEndText",
     {"+22:00 23:00", "+08:00 17:00", "+22:00 02:00", "+08:00 12:00"},
     {Row{"08:00", "12:00"},
      Row{"08:00", "17:00"},
      Row{"22:00", "02:00"},
      Row{"22:00", "23:00"},
      kFreshTotals}},
    {"TextOrderNotEntryOrder",
     {"+23:00 01:00", "+00:30 02:00"},
     {Row{"00:30", "02:00"}, Row{"23:00", "01:00"}, kFreshTotals}},
    {"RemovingTheOnlyIntervalKeepsTheTotalsRow", {"+20:00 23:30", "-1"}, {kFreshTotals}},
    {"PassAfterRemovingTheOnlyInterval",
     {"+20:00 23:30", "P", "-1", "P"},
     {Row{"", "Total", "00:00", "00:00", "00:00", ""}}},
    {"RemovingTheFirstMovesTheRestUp",
     {"+08:00 09:00", "+10:00 11:00", "+12:00 13:30", "P", "-1"},
     {Row{"10:00", "11:00", "01:00", "00:00", "01:00", ""},
      Row{"12:00", "13:30", "01:30", "00:00", "01:30", ""},
      Row{"", "Total", "03:30", "00:00", "03:30", ""}}}, // the sums stay until the next pass
    {"RemovingTheLastInterval",
     {"+08:00 09:00", "+10:00 11:00", "P", "-2"},
     {Row{"08:00", "09:00", "01:00", "00:00", "01:00", ""}, Row{"", "Total", "02:00", "00:00", "02:00", ""}}},
    {"ClearingAtStartChangesNothing", {"C"}, {kBlank}},
    {"ClearingAFilledTableLeavesABlankRow", {"+20:00 23:30", "+08:00 09:00", "P", "C"}, {kBlank}},
    {"PassOnTheBlankRow", {"P"}, {Row{"", "", "00:00", "00:00", "00:00", ""}}},
    {"InsertingAfterAPassOnTheBlankRow",
     {"P", "+20:00 23:30"},
     {Row{"20:00", "23:30", "", "", "00:00", ""}, kFreshTotals}},
    {"MidnightCrossingPairsSortByStart",
     {"+23:00 22:30", "+04:00 03:00", "+18:00 02:00", "+20:00 00:00", "P"},
     {Row{"04:00", "03:00", "17:00", "06:51", "23:51", ""},
      Row{"18:00", "02:00", "04:00", "04:34", "08:34", ""},
      Row{"20:00", "00:00", "02:00", "02:17", "04:17", ""},
      Row{"23:00", "22:30", "17:00", "07:26", "24:26", ""},
      Row{"", "Total", "40:00", "21:08", "61:08", ""}}},
};

INSTANTIATE_TEST_SUITE_P(Steps,
                         InsertionSequences,
                         testing::ValuesIn(kSequences),
                         testing_support::CaseName());

TEST(InsertInterval, HasTheViewRepaintedOnceWithTheFinalRows)
{
    IntervalTable table;
    MirrorView view(table);
    InsertInterval(table, "10:00", "11:00");
    InsertInterval(table, "08:00", "09:00");
    // One repaint per insertion; ASSERT stops the test before repaints[1] could be read out of
    // range.
    ASSERT_EQ(view.repaints.size(), 2u);
    // The last repaint already shows the sorted final rows, with 08:00 above 10:00.
    EXPECT_EQ(view.repaints[1], Snapshot(table));
}

TEST(ClearTable, RepaintsTheBlankedRowsBeforeDroppingThem)
{
    IntervalTable table;
    InsertInterval(table, "10:00", "11:00");
    InsertInterval(table, "12:00", "13:00");
    // The pass fills the sums, so the clear has texts to blank.
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    MirrorView view(table);
    ClearTable(table);
    ASSERT_EQ(view.repaints.size(), 1u);
    // The header, two intervals and totals make four rows; the header was never written here, so
    // all four are blank at the repaint.
    EXPECT_EQ(view.repaints[0], Rows(4)); // still four rows, all blank
    // After the repaint the row count drops to two: the header and one blank row.
    EXPECT_EQ(view.Shown(), Rows(2));
}

TEST(ClearTable, NeverWritesTheSpareColumnOrTheHeader)
{
    IntervalTable table;
    WriteHeader(table);
    // Column 5 is the spare column, written here in row 1.
    table.SetCell(5, 1, "kept");
    ClearTable(table);
    EXPECT_EQ(table.Cell(5, 1), "kept");
    EXPECT_EQ(table.Cell(0, 0), "Inicio");
}

TEST(RemoveInterval, RefusesRowsThatAreNotIntervals)
{
    IntervalTable table;
    InsertInterval(table, "10:00", "11:00");
    const Rows before = Snapshot(table);
    // With one interval, the rows are header 0, interval 1 and totals 2; -1 and 3 lie outside the
    // table, and 0 and 2 are not intervals.
    for (const int row : {-1, 0, 2, 3}) {
        EXPECT_THROW(RemoveInterval(table, row), std::out_of_range) << row;
    }
    // Each refusal leaves every cell as it was.
    EXPECT_EQ(Snapshot(table), before);
}

TEST(RemoveInterval, DoesNotAskForAnImmediateRepaint)
{
    IntervalTable table;
    InsertInterval(table, "10:00", "11:00");
    MirrorView view(table);
    RemoveInterval(table, 1);
    // No StepDone arrives, yet the notifications alone keep the view in step with the table.
    EXPECT_TRUE(view.repaints.empty());
    EXPECT_EQ(view.Shown(), Snapshot(table));
}

TEST(InsertInterval, RefusesATableWithoutTotalsRow)
{
    IntervalTable table;
    // A single row leaves only the header, with no totals row to insert above.
    table.SetRowCount(1);
    EXPECT_THROW(InsertInterval(table, "10:00", "11:00"), std::out_of_range);
    // The refused insertion adds no row.
    EXPECT_EQ(table.RowCount(), 1);
}

} // namespace
} // namespace tarvell
