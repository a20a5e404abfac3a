/*
 * Runs long random sequences of inserts, removes, clears and recalculation passes on an
 * IntervalTable through the table operations, and the same steps on LiteralTable, a model over
 * plain rows. After each step the table's cells must equal both the model's and the MirrorView's
 * copy, and CheckShape's rules must hold. A pass must fail with the same message as the model, or
 * neither may fail. Each seed gives one repeatable sequence.
 */
#include "core/ConversionError.h"
#include "table/Recalculation.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <utility>

namespace tarvell {
namespace {

using testing_support::MirrorView;
using testing_support::Row;
using testing_support::Rows;
using testing_support::Snapshot;
using testing_support::WriteHeader;

// The row operations written out the long way on plain rows: every row copy
// and every cell write one at a time, and a pass that splits each row with
// SplitDayNight itself, keeping its sums in 64 bits.
class LiteralTable {
public:
    LiteralTable() : rows_(2) {}
    explicit LiteralTable(Rows rows) : rows_(std::move(rows)) {}

    void Insert(const std::string& start, const std::string& end)
    {
        // The scan starts at the last interval row and moves up past rows whose start and end
        // compare greater as text, so an equal interval goes after those already there.
        int r = Count() - 2;
        while (r > 0 && (At(r)[0] > start || (At(r)[0] == start && At(r)[1] > end))) {
            --r;
        }
        const int p = r + 1;
        // Rows from p down move one row lower, and the old totals row is either overwritten or
        // becomes the new row; a fresh totals row holding only Total is then appended.
        for (int a = Count() - 1; a >= p + 1; --a) {
            At(a) = At(a - 1);
        }
        At(p)[0] = start;
        At(p)[1] = end;
        // Only the day and night cells are cleared. The new row keeps the total text that was at
        // row p, so a stale total stays until the next pass.
        At(p)[2] = "";
        At(p)[3] = "";
        rows_.push_back(Row{});
        rows_.back()[1] = "Total";
    }

    void Remove(int row)
    {
        // The totals row moves up with its texts, and the duplicated last row is then dropped.
        for (int i = row; i <= Count() - 2; ++i) {
            At(i) = At(i + 1);
        }
        rows_.pop_back();
    }

    void Clear()
    {
        // Columns 0 to 4 of every row but the header are blanked before only the header and row 1
        // remain.
        for (int row = 1; row < Count(); ++row) {
            for (std::size_t col = 0; col <= 4; ++col) {
                At(row)[col] = "";
            }
        }
        rows_.resize(2);
    }

    // Returns the failure's message, if any.
    std::optional<std::string> Pass(DisplayMode mode, const NightPeriod& night)
    {
        std::int64_t day = 0;
        std::int64_t nightSum = 0;
        std::int64_t total = 0;
        // Interval rows are 1 to Count − 2. With none, the loop does nothing and row 1, the totals
        // row, gets zero sums.
        for (int r = 1; r <= Count() - 2; ++r) {
            DayNightSplit split;
            try {
                split = SplitDayNight(At(r)[0], At(r)[1], night);
            } catch (const ConversionError& error) {
                return error.Message();
            }
            day += split.dayMinutes;
            nightSum += split.nightMinutes;
            // The totals come from these minute sums, not from the texts written into the rows.
            total += split.dayMinutes + split.nightMinutes;
            At(r)[2] = FormatDuration(split.dayMinutes, mode);
            At(r)[3] = FormatDuration(split.nightMinutes, mode);
            At(r)[4] = FormatDuration(split.dayMinutes + split.nightMinutes, mode);
        }
        Row& totals = At(Count() - 1);
        totals[2] = FormatDuration(day, mode);
        totals[3] = FormatDuration(nightSum, mode);
        totals[4] = FormatDuration(total, mode);
        return std::nullopt;
    }

    const Rows& Cells() const { return rows_; }
    int Count() const { return static_cast<int>(rows_.size()); }

private:
    Row& At(int row) { return rows_.at(static_cast<std::size_t>(row)); }

    Rows rows_;
};

// What holds of every table, whatever happened before.
void CheckShape(const Rows& rows)
{
    // At least a header and a totals row; column 5 of every row below the header stays empty;
    // every interval row has a start; interval rows are ordered by start, then end, as text; the
    // last row has no start.
    ASSERT_GE(rows.size(), 2u);
    for (std::size_t row = 1; row < rows.size(); ++row) {
        ASSERT_EQ(rows[row][5], "") << row;
        if (row + 1 < rows.size()) {
            ASSERT_FALSE(rows[row][0].empty()) << row;
        }
        if (row >= 2 && row + 1 < rows.size()) {
            const auto before = std::pair(rows[row - 1][0], rows[row - 1][1]);
            ASSERT_LE(before, std::pair(rows[row][0], rows[row][1])) << row;
        }
    }
    ASSERT_EQ(rows.back()[0], "");
}

// Times at and around the bounds of the night periods below.
const char* const kTimes[] = {"00:00", "04:59", "05:00", "08:00", "08:30", "12:00", "22:00", "23:59"};

const NightPeriod kNights[] = {
    {"22:00", "05:00", true, "1428"},
    {"22:00", "05:00", false, ""},
    {"22:00", "05:00", true, ""}, // fails while there is an interval
    {"22:00", " 5:00", true, "-15000"},
    {"00:00", "05:00", true, "0"},
    {"24:00", "06:00", true, "2147483647"},
    {"2 :00", "05:00", false, "1428"}, // fails while there is an interval
};

class RandomSequence : public testing::TestWithParam<unsigned> {};

TEST_P(RandomSequence, MatchesTheLiteralModelAfterEveryStep)
{
    std::mt19937 random(GetParam());
    IntervalTable table;
    WriteHeader(table);
    LiteralTable model(Snapshot(table));
    MirrorView view(table);
    for (int step = 0; step < 3000; ++step) {
        // Of 100 faces, 0–49 insert, 50–74 remove, 75 clears and 76–99 run a pass. A remove on an
        // empty table skips the step along with its checks.
        const auto dice = random() % 100;
        std::string what;
        if (dice < 50) {
            const std::string start = kTimes[random() % std::size(kTimes)];
            const std::string end = kTimes[random() % std::size(kTimes)];
            what.append("insert ").append(start).append(" ").append(end);
            InsertInterval(table, start, end);
            model.Insert(start, end);
        } else if (dice < 75) {
            if (model.Count() == 2) {
                continue;
            }
            // A row from 1 to Count − 2.
            const int row = 1 + static_cast<int>(random() % static_cast<std::size_t>(model.Count() - 2));
            what = "remove " + std::to_string(row);
            RemoveInterval(table, row);
            model.Remove(row);
        } else if (dice < 76) {
            what = "clear";
            ClearTable(table);
            model.Clear();
        } else {
            const DisplayMode mode = random() % 2 == 0 ? DisplayMode::Minutes : DisplayMode::Centesimal;
            const NightPeriod& night = kNights[random() % std::size(kNights)];
            what = "pass with night " + night.nightStart + " " + night.nightEnd + " weight '" + night.weight +
                   "'";
            std::optional<std::string> failure;
            try {
                RecalculateTable(table, mode, night);
            } catch (const ConversionError& error) {
                failure = error.Message();
            }
            // The messages must match, or both must be empty.
            ASSERT_EQ(failure, model.Pass(mode, night)) << "step " << step << ": " << what;
        }
        const Rows rows = Snapshot(table);
        ASSERT_EQ(rows, model.Cells()) << "step " << step << ": " << what;
        ASSERT_EQ(view.Shown(), rows) << "step " << step << ": " << what;
        CheckShape(rows);
        // An ASSERT inside CheckShape returns only from that helper, so the test ends here and
        // names the step.
        if (HasFatalFailure()) {
            FAIL() << "step " << step << ": " << what;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomSequence, testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));

} // namespace
} // namespace tarvell
