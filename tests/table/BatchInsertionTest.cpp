/*
 * Checks that InsertIntervals, which places a list of clock pairs into an IntervalTable in one
 * call, leaves the same start and end columns as calling InsertInterval once per pair. It also
 * checks that RemoveIntervals, given the rows the batch returned, brings the intervals back to how
 * they were. A MirrorView attached to the table must show the same rows as a fresh Snapshot after
 * each of these steps. Two fixed cases pin the rows that pairs equal to one already present get,
 * and which row positions are refused with out_of_range.
 */
#include "core/ClockTime.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace tarvell {
namespace {

using testing_support::MirrorView;
using testing_support::Rows;
using testing_support::Snapshot;
using testing_support::WriteHeader;

// The start and end columns of the header and interval rows.
std::vector<Interval> PairsOf(const Rows& rows)
{
    std::vector<Interval> pairs;
    // Stops one row short of the end, so the last row is never compared; the random test expects
    // that row to be the Total line after a paste. Row 0, the header, is included.
    for (std::size_t row = 0; row + 1 < rows.size(); ++row) {
        pairs.push_back({rows[row][0], rows[row][1]});
    }
    return pairs;
}

std::uint16_t MinutesOf(const std::string& text)
{
    return static_cast<std::uint16_t>(ClockTimeToMinutes(text));
}

std::string RandomTime(std::mt19937& random)
{
    // Few distinct times, so that equal pairs are common.
    static const std::vector<std::string> kTimes{"00:00", "08:00", "08:00", "12:30", "22:00", "23:59"};
    // "08:00" is listed twice, so it is drawn two times in six and each other time one time in
    // six.
    return kTimes[random() % kTimes.size()];
}

// One batch against the same intervals inserted one after the other.
TEST(BatchInsertion, PlacesEveryIntervalAsInsertionsOneByOneWould)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        std::mt19937 random(seed);
        IntervalTable batch;
        WriteHeader(batch);
        // random() % 12 gives zero to eleven prior intervals, so an already empty table is among
        // the cases.
        for (auto k = random() % 12; k > 0; --k) {
            // The start is drawn in its own statement because the order in which function
            // arguments are evaluated is unspecified; a fixed order keeps each seed's table the
            // same on every compiler.
            const std::string start = RandomTime(random);
            InsertInterval(batch, start, RandomTime(random));
        }
        IntervalTable oneByOne;
        // Copies every cell, so both tables hold the same rows before the pasted pairs are added
        // to each.
        for (int row = 0; row < batch.RowCount(); ++row) {
            for (int col = 0; col < IntervalTable::ColCount; ++col) {
                oneByOne.SetRowCount(batch.RowCount());
                oneByOne.SetCell(col, row, batch.Cell(col, row));
            }
        }
        // Kept so the test can check that removing the returned rows gives back the intervals of
        // before.
        const Rows before = Snapshot(batch);
        std::vector<ClockPair> pasted(random() % 10);
        for (ClockPair& pair : pasted) {
            // In a braced list the two draws happen left to right, so, unlike the start and end
            // above, no separate statement is needed to keep the sequence fixed.
            pair = {MinutesOf(RandomTime(random)), MinutesOf(RandomTime(random))};
            InsertInterval(oneByOne, TextsOf(pair).start, TextsOf(pair).end);
        }

        // Attached before the batch, so the comparisons after the insertion and after the removal
        // check that the view follows the rows the table changed.
        MirrorView view(batch);
        const std::vector<int> rows = InsertIntervals(batch, pasted);
        ASSERT_EQ(PairsOf(Snapshot(batch)), PairsOf(Snapshot(oneByOne))) << "seed " << seed;
        EXPECT_EQ(view.Shown(), Snapshot(batch)) << "seed " << seed;
        ASSERT_EQ(rows.size(), pasted.size());
        for (std::size_t k = 0; k < rows.size(); ++k) {
            EXPECT_EQ(batch.Cell(Column::Start, rows[k]), TextsOf(pasted[k]).start);
            EXPECT_EQ(batch.Cell(Column::End, rows[k]), TextsOf(pasted[k]).end);
            EXPECT_EQ(batch.Cell(Column::Day, rows[k]), "");
            EXPECT_EQ(batch.Cell(Column::Total, rows[k]), "");
            // Rows come back in pasted order and strictly rising, so each pasted pair sits above
            // the next one.
            EXPECT_TRUE(k == 0 || rows[k - 1] < rows[k]);
        }
        if (!pasted.empty()) {
            EXPECT_EQ(Snapshot(batch).back(), (testing_support::Row{"", "Total", "", "", "", ""}));
        }

        RemoveIntervals(batch, rows);
        EXPECT_EQ(PairsOf(Snapshot(batch)), PairsOf(before)) << "seed " << seed;
        EXPECT_EQ(view.Shown(), Snapshot(batch)) << "seed " << seed;
    }
}

TEST(BatchInsertion, EqualPairsGoBelowTheTablesOwnInTheOrderPasted)
{
    IntervalTable table;
    WriteHeader(table);
    InsertInterval(table, "08:00", "12:00");
    table.SetCell(Column::Spare, 1, "first");
    // As minutes, 480 to 720 is 08:00 to 12:00, equal to the table's own pair, and 420 to 480 is
    // 07:00 to 08:00.
    std::vector<ClockPair> pasted{{480, 720}, {420, 480}, {480, 720}};
    const std::vector<int> rows = InsertIntervals(table, pasted);
    // The "first" mark in the Spare column then sits at row 2, below the first pasted pair at row
    // 1, while the other two pairs take rows 3 and 4.
    EXPECT_EQ(rows, (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(table.Cell(Column::Spare, 2), "first");
    EXPECT_EQ(table.RowCount(), 6);
}

TEST(BatchInsertion, RefusesRowsOutsideTheTable)
{
    // A new table holds two rows. Inserting at position 3, positions in falling order, removing
    // one row twice and removing row 2 are each refused, as is RemoveIntervals of row 1. An empty
    // batch returns no rows, and the count is still two at the end.
    IntervalTable table;
    EXPECT_THROW(table.InsertRows({3}), std::out_of_range);
    EXPECT_THROW(table.InsertRows({1, 0}), std::out_of_range);
    EXPECT_THROW(RemoveIntervals(table, {1}), std::out_of_range);
    EXPECT_THROW(table.RemoveRows({1, 1}), std::out_of_range);
    EXPECT_THROW(table.RemoveRows({2}), std::out_of_range);
    std::vector<ClockPair> none;
    EXPECT_TRUE(InsertIntervals(table, none).empty());
    EXPECT_EQ(table.RowCount(), 2);
}

} // namespace
} // namespace tarvell
