/*
 * Checks RecalculateTable, which fills the day, night and total cells (columns 2 to 4) of every
 * interval row and of the totals row, in either display mode, using a NightPeriod. The tests trace
 * worked intervals, totals formed from 64-bit minute sums, and the order in which conversion
 * failures are raised as ConversionError. They also check that a failing pass changes no cell and
 * sends no notification, and that a good pass reports each cell it writes without a repaint.
 */
#include "table/Recalculation.h"
#include "core/ConversionError.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <string>

namespace tarvell {
namespace {

using testing_support::DefaultNight;
using testing_support::MirrorView;
using testing_support::Row;
using testing_support::Rows;
using testing_support::Snapshot;
using testing_support::WriteHeader;

std::string ComputedCells(const IntervalTable& table, int row)
{
    // Day, night and total of one row, separated by spaces.
    return table.Cell(2, row) + " " + table.Cell(3, row) + " " + table.Cell(4, row);
}

TEST(RecalculateTable, OnTheTableAtStartWritesZerosIntoRowOne)
{
    // With no intervals, row 1 is the totals row and gets zeros in the computed cells.
    IntervalTable table;
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    EXPECT_EQ(Snapshot(table)[1], (Row{"", "", "00:00", "00:00", "00:00", ""}));
    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    EXPECT_EQ(Snapshot(table)[1], (Row{"", "", "00.00", "00.00", "00.00", ""}));
}

TEST(RecalculateTable, WorkedIntervalInBothModes)
{
    IntervalTable table;
    InsertInterval(table, "20:00", "23:30");
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    // There is one interval, so the totals row 2 repeats row 1. The 43 minutes of the night's
    // 01:43 are 43*5/3 ≈ 71.67, shown as 72 hundredths.
    EXPECT_EQ(ComputedCells(table, 1), "02:00 01:43 03:43");
    EXPECT_EQ(ComputedCells(table, 2), "02:00 01:43 03:43");
    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    EXPECT_EQ(ComputedCells(table, 1), "02.00 01.72 03.72");
    EXPECT_EQ(ComputedCells(table, 2), "02.00 01.72 03.72");
}

TEST(RecalculateTable, SwitchingModeRewritesOnlyTheComputedCells)
{
    IntervalTable table;
    WriteHeader(table);
    for (const char* start : {"08:00", "20:00", "23:00"}) {
        // Each interval ends at 01:10 the next day, and the test expects no computed cell to read
        // the same in both modes.
        InsertInterval(table, start, "01:10");
    }
    table.SetCell(5, 2, "spare"); // never written by a pass
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    const Rows minutes = Snapshot(table);
    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    const Rows centesimal = Snapshot(table);
    ASSERT_EQ(centesimal.size(), minutes.size());
    EXPECT_EQ(centesimal[0], minutes[0]);
    for (std::size_t row = 1; row < minutes.size(); ++row) {
        for (const std::size_t col : {0u, 1u, 5u}) {
            EXPECT_EQ(centesimal[row][col], minutes[row][col]);
        }
        for (const std::size_t col : {2u, 3u, 4u}) {
            EXPECT_NE(centesimal[row][col], minutes[row][col]) << row << " " << col;
        }
    }
}

TEST(RecalculateTable, TotalsComeFromTheMinuteSumsNotTheShownTexts)
{
    IntervalTable table;
    InsertInterval(table, "10:00", "10:10");
    InsertInterval(table, "11:00", "11:10");
    RecalculateTable(table, DisplayMode::Centesimal, DefaultNight());
    // Each row's 10 minutes show as 00.17. Adding the texts would give 00.34, but the 20-minute
    // sum is 33.33 hundredths, shown as 00.33.
    EXPECT_EQ(table.Cell(2, 1), "00.17");
    EXPECT_EQ(table.Cell(2, 2), "00.17");
    EXPECT_EQ(table.Cell(2, 3), "00.33");
}

TEST(RecalculateTable, TotalsOfAHundredHoursAndMore)
{
    IntervalTable table;
    for (int i = 0; i < 5; ++i) {
        InsertInterval(table, "00:00", "20:00"); // 900 day and 300 night minutes
    }
    const NightPeriod unweighted{"22:00", "05:00", false, "1428"};
    RecalculateTable(table, DisplayMode::Minutes, unweighted);
    // The 4500 day and 1500 night minutes, 6000 in all, give hours wider than two digits.
    EXPECT_EQ(ComputedCells(table, 6), "75:00 25:00 100:00");
    RecalculateTable(table, DisplayMode::Centesimal, unweighted);
    EXPECT_EQ(ComputedCells(table, 6), "75.00 25.00 100.00");
}

TEST(RecalculateTable, NegativeNightMinutesCarryAMinusOnBothNumbers)
{
    IntervalTable table;
    InsertInterval(table, "20:00", "23:00"); // 120 day, 60 night minutes
    const NightPeriod negative{"22:00", "05:00", true, "-25000"};
    RecalculateTable(table, DisplayMode::Minutes, negative);
    // With this weight the 60 night minutes become −90, so the total is 120 − 90 = 30 minutes. −90
    // minutes is −1 hour and −30, and −30 minutes are −50 hundredths.
    EXPECT_EQ(ComputedCells(table, 1), "02:00 -01:-30 00:30");
    RecalculateTable(table, DisplayMode::Centesimal, negative);
    EXPECT_EQ(ComputedCells(table, 1), "02.00 -01.-50 00.50");
}

std::string PrintfMinutes(std::int64_t minutes)
{
    char text[64];
    // Truncating division gives the hours and the rest the same sign, matching the minutes mode of
    // FormatDuration.
    std::snprintf(text, sizeof text, "%.2" PRId64 ":%.2" PRId64, minutes / 60, minutes % 60);
    return text;
}

// Sums that a 32-bit counter would wrap are shown with their true values.
TEST(RecalculateTable, SumsBeyondThirtyTwoBitsShowTheirTrueValues)
{
    // Weights at both ends of the 32-bit range. The night sum of the 30 rows passes INT32_MAX in
    // magnitude, which the ASSERT checks before the texts.
    for (const char* weight : {"2147483647", "-2147483648"}) {
        IntervalTable table;
        for (int i = 0; i < 30; ++i) {
            InsertInterval(table, "22:00", "05:00");
        }
        const NightPeriod night{"22:00", "05:00", true, weight};
        RecalculateTable(table, DisplayMode::Minutes, night);
        const DayNightSplit one = SplitDayNight("22:00", "05:00", night);
        const std::int64_t sum = std::int64_t{30} * one.nightMinutes;
        ASSERT_GT(sum < 0 ? -sum : sum, std::int64_t{INT32_MAX});
        // Row 31 is the totals row below the 30 intervals.
        EXPECT_EQ(table.Cell(3, 31), PrintfMinutes(sum)) << weight;
        EXPECT_EQ(table.Cell(4, 31), PrintfMinutes(sum)) << weight; // no day minutes
    }
}

std::string FailureOf(IntervalTable& table, const NightPeriod& night)
{
    try {
        RecalculateTable(table, DisplayMode::Minutes, night);
    } catch (const ConversionError& error) {
        return error.Message();
    }
    // Lets the tests compare failures by their messages.
    return "no failure";
}

TEST(RecalculateTable, AFailingPassChangesNoCellAndTellsTheViewNothing)
{
    IntervalTable table;
    InsertInterval(table, "20:00", "23:30");
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    InsertInterval(table, "08:00", "09:00"); // stale total, empty sums: the state a failure must keep
    const Rows before = Snapshot(table);
    // The view is attached after the setup, so it counts only what the failing pass sends.
    MirrorView view(table);
    const NightPeriod emptyWeight{"22:00", "05:00", true, ""};
    // With weighting on, an empty weight does not convert.
    EXPECT_EQ(FailureOf(table, emptyWeight), "'' is not a valid integer value");
    EXPECT_EQ(Snapshot(table), before);
    EXPECT_EQ(view.notifications, 0);
}

TEST(RecalculateTable, FailsWithTheErrorOfTheRowByRowOrder)
{
    IntervalTable table;
    for (const char* start : {"08:00", "09:00", "10:00"}) {
        InsertInterval(table, start, "11:00");
    }
    const NightPeriod badNight{"2 :00", "05:00", true, "14,28"};
    const NightPeriod badWeight{"22:00", "05:00", true, "14,28"};
    // Rows set behind the operations' back: the texts of a row convert before
    // the night settings only on the first row.
    table.SetCell(0, 3, "1a:00");
    // Row 1's texts convert, then the night start '2 ' fails before any later row is reached.
    EXPECT_EQ(FailureOf(table, badNight), "'2 ' is not a valid integer value");
    // The night times convert, so the weight fails next, still on row 1.
    EXPECT_EQ(FailureOf(table, badWeight), "'14,28' is not a valid integer value");
    // With good night settings, rows 1 and 2 convert and row 3's start fails.
    EXPECT_EQ(FailureOf(table, DefaultNight()), "'1a' is not a valid integer value");
    table.SetCell(1, 1, "11:0g");
    // Row 1's own texts now fail before the night settings are read.
    EXPECT_EQ(FailureOf(table, badNight), "'0g' is not a valid integer value");
    // Nothing was written by any of these passes.
    EXPECT_EQ(table.Cell(2, 1), "");
    // Row 4 is the totals row, which is also untouched.
    EXPECT_EQ(table.Cell(2, 4), "");
}

TEST(RecalculateTable, WithoutIntervalsNothingConvertsAndNothingFails)
{
    IntervalTable table;
    const NightPeriod nothingConverts{"", "xx:yy", true, ""};
    // No row converts, so even an empty night start and an unreadable night end raise nothing, and
    // the totals row still gets zeros.
    EXPECT_EQ(FailureOf(table, nothingConverts), "no failure");
    EXPECT_EQ(Snapshot(table)[1], (Row{"", "", "00:00", "00:00", "00:00", ""}));
}

TEST(RecalculateTable, WithWeightingOffABadWeightDoesNotMatter)
{
    IntervalTable table;
    InsertInterval(table, "05:00", "22:00");
    // With weighting off, the empty weight is never read, and 05:00 to 22:00 is all day minutes.
    EXPECT_EQ(FailureOf(table, NightPeriod{"22:00", "05:00", false, ""}), "no failure");
    EXPECT_EQ(ComputedCells(table, 1), "17:00 00:00 17:00");
}

TEST(RecalculateTable, TellsTheViewOfEveryCellItWrites)
{
    IntervalTable table;
    for (const char* start : {"08:00", "20:00"}) {
        InsertInterval(table, start, "01:10");
    }
    MirrorView view(table);
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    EXPECT_EQ(view.Shown(), Snapshot(table));
    // The writes reach the view cell by cell, and the pass asks for no repaint.
    EXPECT_TRUE(view.repaints.empty());
}

TEST(RecalculateTable, ATableWithoutTotalsRowIsLeftAlone)
{
    IntervalTable table;
    WriteHeader(table);
    table.SetRowCount(1);
    RecalculateTable(table, DisplayMode::Minutes, DefaultNight());
    // With only the header row there is no totals row, so the header's texts stay.
    EXPECT_EQ(table.Cell(2, 0), "Diurno");
}

} // namespace
} // namespace tarvell
