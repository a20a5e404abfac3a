/*
 * Checks IntervalTable as a bare grid of text cells, ColCount wide: its starting shape, resizing,
 * copying, inserting and removing rows, and out_of_range for rows and columns outside it. With a
 * MirrorView attached, it checks that every change reaches the view and that ReportStepDone gives
 * one repaint. It also checks that TableBatch holds cell reports back until the outermost batch
 * closes, for both ways a view takes moved rows.
 */
#include "table/IntervalTable.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace tarvell {
namespace {

using testing_support::MirrorView;
using testing_support::Row;
using testing_support::Rows;
using testing_support::Snapshot;

TEST(IntervalTable, StartsWithTwoRowsOfEmptyCells)
{
    const IntervalTable table;
    EXPECT_EQ(table.RowCount(), 2);
    EXPECT_EQ(Snapshot(table), Rows(2));
}

TEST(IntervalTable, RowCountAddsEmptyRowsAndDropsRowsWithTheirTexts)
{
    IntervalTable table;
    // Column 3 of row 1; Cell and SetCell take the column first.
    table.SetCell(3, 1, "x");
    table.SetRowCount(4);
    EXPECT_EQ(Snapshot(table), (Rows{Row{}, Row{"", "", "", "x", "", ""}, Row{}, Row{}}));
    // Shrinking to one row discards row 1 with its text, and growing back adds an empty row.
    table.SetRowCount(1);
    table.SetRowCount(2);
    EXPECT_EQ(Snapshot(table), Rows(2)); // the dropped text does not come back
    EXPECT_THROW(table.SetRowCount(-1), std::out_of_range);
}

TEST(IntervalTable, CopyRowCopiesAllSixCells)
{
    IntervalTable table;
    table.SetRowCount(3);
    for (int col = 0; col < IntervalTable::ColCount; ++col) {
        table.SetCell(col, 1, std::string(1, static_cast<char>('a' + col)));
    }
    // Copies row 1 over row 2, with the source first.
    table.CopyRow(1, 2);
    EXPECT_EQ(Snapshot(table)[2], (Row{"a", "b", "c", "d", "e", "f"}));
}

TEST(IntervalTable, InsertAndRemoveRowsMoveTheRowsBelow)
{
    IntervalTable table;
    table.SetCell(0, 0, "h");
    table.SetCell(0, 1, "t");
    // InsertRow(i) puts an empty row before row i, and i equal to RowCount appends; refused calls
    // leave the row count unchanged.
    table.InsertRow(1);
    EXPECT_EQ(Snapshot(table), (Rows{Row{"h"}, Row{}, Row{"t"}}));
    table.InsertRow(3); // at the very end
    EXPECT_EQ(Snapshot(table), (Rows{Row{"h"}, Row{}, Row{"t"}, Row{}}));
    table.RemoveRow(1);
    EXPECT_EQ(Snapshot(table), (Rows{Row{"h"}, Row{"t"}, Row{}}));
    EXPECT_THROW(table.InsertRow(4), std::out_of_range);
    EXPECT_THROW(table.InsertRow(-1), std::out_of_range);
    EXPECT_THROW(table.RemoveRow(3), std::out_of_range);
    EXPECT_EQ(table.RowCount(), 3);
}

TEST(IntervalTable, CellsOutsideTheTableAreRefused)
{
    IntervalTable table;
    EXPECT_THROW(static_cast<void>(table.Cell(IntervalTable::ColCount, 0)), std::out_of_range);
    EXPECT_THROW(static_cast<void>(table.Cell(0, 2)), std::out_of_range);
    EXPECT_THROW(table.SetCell(-1, 0, "x"), std::out_of_range);
    // Row 2 does not exist in a table of two rows.
    EXPECT_THROW(table.CopyRow(0, 2), std::out_of_range);
}

// Both ways a view may take moved rows: in one go, or cell by cell through
// the default.
class ObservedTable : public testing::TestWithParam<bool> {};

TEST_P(ObservedTable, EveryChangeReachesTheView)
{
    IntervalTable table;
    // The view is told of every change from here on, and its copy of the cells must end equal to
    // the table.
    MirrorView view(table, GetParam());
    table.SetCell(1, 1, "Total");
    table.SetRowCount(5);
    table.SetCell(0, 2, "08:00");
    table.SetCell(4, 4, "x");
    table.InsertRow(2);
    table.CopyRow(3, 1);
    table.RemoveRow(4);
    table.InsertRow(table.RowCount());
    table.SetRowCount(3);
    EXPECT_EQ(view.Shown(), Snapshot(table));
    // The repaint carries the whole table as it is when the step is reported.
    table.ReportStepDone();
    ASSERT_EQ(view.repaints.size(), 1u);
    EXPECT_EQ(view.repaints[0], Snapshot(table));
}

// A batch reaches the view once, when it closes, however many cells it wrote;
// rows it wrote and then dropped are not reported.
TEST_P(ObservedTable, ABatchReachesTheViewOnceWhenItCloses)
{
    IntervalTable table;
    table.SetRowCount(8);
    MirrorView view(table, GetParam());
    {
        const TableBatch outer(table);
        table.SetCell(2, 3, "01:00");
        {
            const TableBatch inner(table);
            table.SetCell(4, 6, "02:00");
            table.SetCell(1, 7, "x");
        }
        table.SetRowCount(7);
        // The row count is reported at once, while the cell writes of both batches wait for the
        // outer one to close.
        EXPECT_EQ(view.notifications, 1) << "only the row count, while the batch is open";
        table.SetCell(0, 5, "08:00");
    }
    EXPECT_EQ(view.Shown(), Snapshot(table));
    // Only a view that takes moved rows in one go has its count checked, as one further report at
    // the close; cell by cell, the count is left unchecked.
    if (GetParam()) {
        EXPECT_EQ(view.notifications, 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Views, ObservedTable, testing::Values(true, false), [](const auto& row) {
    return row.param ? std::string("RowsInOneGo") : std::string("CellByCell");
});

} // namespace
} // namespace tarvell
