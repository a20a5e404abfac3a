#include "core/ClockTime.h"
#include "core/ConversionError.h"
#include "table/IntervalHistory.h"
#include "table/Recalculation.h"
#include "table/TableExport.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarvell {
namespace {

using testing_support::MirrorView;
using testing_support::Row;
using testing_support::Rows;
using testing_support::Snapshot;
using testing_support::WriteHeader;

// The table as texts only: every operation writes its texts cell by cell, and
// every pass writes all three texts of every interval row and of the totals
// row, from SplitDayNight on the row's texts. Its undo keeps the operation's
// inverse, worked out on these rows.
class TextTable {
public:
    explicit TextTable(Rows rows) : rows_(std::move(rows)) {}

    // The row InsertInterval's scan from the bottom stops below.
    int PlaceOf(const std::string& start, const std::string& end) const
    {
        int r = Count() - 2;
        while (r > 0 && (At(r)[0] > start || (At(r)[0] == start && At(r)[1] > end))) {
            --r;
        }
        return r + 1;
    }

    // One by one: the new row keeps the total and spare texts of the row
    // that stood in its place.
    int Insert(const std::string& start, const std::string& end)
    {
        const int p = PlaceOf(start, end);
        rows_.insert(rows_.begin() + p, At(p));
        At(p)[0] = start;
        At(p)[1] = end;
        At(p)[2] = "";
        At(p)[3] = "";
        FreshTotals();
        return p;
    }

    // A batch: the new rows are blank but for their times. Returns their
    // rows, ascending.
    std::vector<int> Paste(const std::vector<Interval>& pasted)
    {
        std::vector<Interval> sorted = pasted;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Interval& a, const Interval& b) {
            return std::pair(a.start, a.end) < std::pair(b.start, b.end);
        });
        std::vector<int> rows;
        for (const Interval& interval : sorted) {
            const int p = PlaceOf(interval.start, interval.end);
            rows_.insert(rows_.begin() + p, Row{interval.start, interval.end, "", "", "", ""});
            rows.push_back(p);
        }
        FreshTotals();
        return rows;
    }

    void Remove(int row) { rows_.erase(rows_.begin() + row); }

    // From the bottom up, so that each row number still holds.
    void RemoveRows(std::vector<int> rows)
    {
        std::reverse(rows.begin(), rows.end());
        for (const int row : rows) {
            Remove(row);
        }
    }

    std::vector<Interval> Intervals() const
    {
        std::vector<Interval> intervals;
        for (int row = 1; row <= Count() - 2; ++row) {
            intervals.push_back({At(row)[0], At(row)[1]});
        }
        return intervals;
    }

    void Clear()
    {
        for (int row = 1; row < Count(); ++row) {
            for (std::size_t col = 0; col <= 4; ++col) {
                At(row)[col] = "";
            }
        }
        rows_.resize(2);
    }

    // Every split first, in row order, so that the error is the first one a
    // row-by-row pass meets; a failed pass writes nothing.
    std::optional<std::string> Pass(DisplayMode mode, const NightPeriod& night)
    {
        std::vector<DayNightSplit> splits;
        for (int r = 1; r <= Count() - 2; ++r) {
            try {
                splits.push_back(SplitDayNight(At(r)[0], At(r)[1], night));
            } catch (const ConversionError& error) {
                return error.Message();
            }
        }
        std::int64_t day = 0;
        std::int64_t nightSum = 0;
        for (int r = 1; r <= Count() - 2; ++r) {
            const DayNightSplit& split = splits[static_cast<std::size_t>(r - 1)];
            day += split.dayMinutes;
            nightSum += split.nightMinutes;
            At(r)[2] = FormatDuration(split.dayMinutes, mode);
            At(r)[3] = FormatDuration(split.nightMinutes, mode);
            At(r)[4] = FormatDuration(std::int64_t{split.dayMinutes} + split.nightMinutes, mode);
        }
        if (Count() >= 2) {
            Row& totals = At(Count() - 1);
            totals[2] = FormatDuration(day, mode);
            totals[3] = FormatDuration(nightSum, mode);
            totals[4] = FormatDuration(day + nightSum, mode);
        }
        return std::nullopt;
    }

    Row& At(int row) { return rows_.at(static_cast<std::size_t>(row)); }
    const Row& At(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    const Rows& Cells() const { return rows_; }
    int Count() const { return static_cast<int>(rows_.size()); }

private:
    void FreshTotals() { rows_.back() = Row{"", "Total", "", "", "", ""}; }

    Rows rows_;
};

// What the text table does to undo and redo one act.
struct TextStep {
    enum class Kind { Add, Pick, Clear, Paste } kind = Kind::Add;
    int row = 0;
    std::vector<Interval> intervals;
    std::vector<int> rows;
};

class TextHistory {
public:
    void Record(TextStep step)
    {
        redo_.clear();
        undo_.push_back(std::move(step));
    }

    // Whether a pass follows.
    std::optional<bool> Undo(TextTable& table)
    {
        if (undo_.empty()) {
            return std::nullopt;
        }
        TextStep step = std::move(undo_.back());
        undo_.pop_back();
        switch (step.kind) {
        case TextStep::Kind::Add:
            table.Remove(step.row);
            break;
        case TextStep::Kind::Pick:
            table.Insert(step.intervals.front().start, step.intervals.front().end);
            break;
        case TextStep::Kind::Clear:
            for (const Interval& interval : step.intervals) {
                table.Insert(interval.start, interval.end);
            }
            break;
        case TextStep::Kind::Paste:
            table.RemoveRows(step.rows);
            break;
        }
        redo_.push_back(std::move(step));
        return true;
    }

    std::optional<bool> Redo(TextTable& table)
    {
        if (redo_.empty()) {
            return std::nullopt;
        }
        TextStep step = std::move(redo_.back());
        redo_.pop_back();
        bool pass = true;
        switch (step.kind) {
        case TextStep::Kind::Add:
            table.Insert(step.intervals.front().start, step.intervals.front().end);
            break;
        case TextStep::Kind::Pick:
            table.Remove(step.row);
            break;
        case TextStep::Kind::Clear:
            table.Clear();
            pass = false;
            break;
        case TextStep::Kind::Paste:
            table.Paste(step.intervals);
            break;
        }
        undo_.push_back(std::move(step));
        return pass;
    }

private:
    std::vector<TextStep> undo_;
    std::vector<TextStep> redo_;
};

const char* const kTimes[] = {
    "00:00", "04:59", "05:00", "08:00", "08:30", "12:00", "21:59", "22:00", "23:59"};

const char* const kNightStarts[] = {"22:00", "22:00", "22:00", "21:30", "00:00", "99:99", "2 :00"};
const char* const kNightEnds[] = {"05:00", "05:00", " 5:00", "06:00", "22:00"};
const char* const kWeights[] = {
    "1428", "1428", "14285", "0", "-15000", "5", "2147483647", "", "x", "-10000", "999999"};

std::string TimeOf(std::mt19937& random)
{
    return kTimes[random() % std::size(kTimes)];
}

// The window's acts on both tables, with a pass after each that has one, and
// what the pass said.
class BothTables {
public:
    BothTables() : text_(InitialRows())
    {
        WriteHeader(table);
        night.nightStart = "22:00";
        night.nightEnd = "05:00";
        night.weightingOn = true;
        night.weight = "1428";
    }

    void Add(const std::string& start, const std::string& end)
    {
        const int row = InsertionRow(table, start, end);
        InsertInterval(table, start, end);
        history_.RecordAdd(row, {start, end}, {});
        const int textRow = text_.Insert(start, end);
        textHistory_.Record({TextStep::Kind::Add, textRow, {{start, end}}, {}});
        Pass();
    }

    void Pick(int row)
    {
        Interval picked{table.Cell(Column::Start, row), table.Cell(Column::End, row)};
        RemoveInterval(table, row);
        history_.RecordPick(row, picked, {});
        textHistory_.Record({TextStep::Kind::Pick, row, {{text_.At(row)[0], text_.At(row)[1]}}, {}});
        text_.Remove(row);
        Pass();
    }

    void Clear()
    {
        // As the window records it: read from the table before it goes.
        if (table.RowCount() > 2) {
            history_.RecordClear(table, {});
            textHistory_.Record({TextStep::Kind::Clear, 0, text_.Intervals(), {}});
        }
        ClearTable(table);
        text_.Clear();
        failure.reset();
        textFailure.reset();
    }

    void Paste(std::vector<ClockPair> pairs)
    {
        std::vector<Interval> pasted;
        pasted.reserve(pairs.size());
        for (const ClockPair pair : pairs) {
            pasted.push_back(TextsOf(pair));
        }
        std::vector<int> rows = InsertIntervals(table, pairs);
        history_.RecordPaste(std::move(rows), std::move(pairs));
        // Each later pair lands below the earlier ones, so these are the rows
        // once the whole batch is in.
        std::vector<int> textRows = text_.Paste(pasted);
        textHistory_.Record({TextStep::Kind::Paste, 0, pasted, std::move(textRows)});
        Pass();
    }

    void Undo()
    {
        const std::optional<HistoryOutcome> outcome = history_.Undo(table);
        const std::optional<bool> textPass = textHistory_.Undo(text_);
        ASSERT_EQ(outcome.has_value(), textPass.has_value());
        if (outcome) {
            FinishStep(outcome->recalculate, *textPass);
        }
    }

    void Redo()
    {
        const std::optional<HistoryOutcome> outcome = history_.Redo(table);
        const std::optional<bool> textPass = textHistory_.Redo(text_);
        ASSERT_EQ(outcome.has_value(), textPass.has_value());
        if (outcome) {
            FinishStep(outcome->recalculate, *textPass);
        }
    }

    // A text of its own in a row's end cell, written behind the operations'
    // back: one that still sorts between its neighbours, so that the rows stay
    // in order, but that the table cannot hold as minutes ("08:00x" converts,
    // "08:0x" does not).
    void OddEnd(int row, bool converts)
    {
        const std::string start = text_.At(row)[0];
        const std::string end = text_.At(row)[1];
        const std::string odd = converts ? end + "x" : end.substr(0, 4) + "x";
        const auto pair = std::pair(start, odd);
        if (row > 1 && std::pair(text_.At(row - 1)[0], text_.At(row - 1)[1]) > pair) {
            return;
        }
        if (row + 1 < text_.Count() - 1 && std::pair(text_.At(row + 1)[0], text_.At(row + 1)[1]) < pair) {
            return;
        }
        table.SetCell(Column::End, row, odd);
        text_.At(row)[1] = odd;
    }

    // Clock times written into the start and end cells of the header or the
    // totals row, which no pass may count.
    void ClockTimesOutside(bool header, const std::string& start, const std::string& end)
    {
        const int row = header ? 0 : table.RowCount() - 1;
        table.SetCell(Column::Start, row, start);
        table.SetCell(Column::End, row, end);
        text_.At(row)[0] = start;
        text_.At(row)[1] = end;
    }

    void Pass()
    {
        failure.reset();
        try {
            RecalculateTable(table, mode, night);
        } catch (const ConversionError& error) {
            failure = error.Message();
        }
        textFailure = text_.Pass(mode, night);
    }

    const Rows& TextCells() const { return text_.Cells(); }
    int Intervals() const { return table.RowCount() - 2; }

    IntervalTable table;
    DisplayMode mode = DisplayMode::Minutes;
    NightPeriod night;
    std::optional<std::string> failure;
    std::optional<std::string> textFailure;

private:
    static Rows InitialRows()
    {
        IntervalTable start;
        WriteHeader(start);
        return Snapshot(start);
    }

    void FinishStep(bool recalculate, bool textPass)
    {
        ASSERT_EQ(recalculate, textPass);
        if (recalculate) {
            Pass();
        } else {
            failure.reset();
            textFailure.reset();
        }
    }

    IntervalHistory history_;
    TextTable text_;
    TextHistory textHistory_;
};

class WholeTable : public testing::TestWithParam<unsigned> {};

// After every act the table reads, cell by cell, as the table of texts does,
// the view shows the same, and a copy gives the same text.
TEST_P(WholeTable, ReadsAsATableThatWritesEveryTextOnEveryPass)
{
    std::mt19937 random(GetParam());
    BothTables both;
    MirrorView view(both.table);
    for (int act = 0; act < 1500; ++act) {
        const auto dice = random() % 100;
        std::string what;
        if (dice < 25) {
            const std::string start = TimeOf(random);
            const std::string end = TimeOf(random);
            what.append("add ").append(start).append(" ").append(end);
            both.Add(start, end);
        } else if (dice < 37) {
            if (both.Intervals() == 0) {
                continue;
            }
            const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(both.Intervals()));
            what = "pick " + std::to_string(row);
            both.Pick(row);
        } else if (dice < 39) {
            what = "clear";
            both.Clear();
        } else if (dice < 44) {
            // The window pastes only what holds at least one interval.
            std::vector<ClockPair> pairs(1 + random() % 5);
            for (ClockPair& pair : pairs) {
                pair = {static_cast<std::uint16_t>(ClockTimeToMinutes(TimeOf(random))),
                        static_cast<std::uint16_t>(ClockTimeToMinutes(TimeOf(random)))};
            }
            what = "paste " + std::to_string(pairs.size());
            both.Paste(std::move(pairs));
        } else if (dice < 54) {
            what = "undo";
            both.Undo();
        } else if (dice < 60) {
            what = "redo";
            both.Redo();
        } else if (dice < 62) {
            if (both.Intervals() == 0) {
                continue;
            }
            const int row = 1 + static_cast<int>(random() % static_cast<unsigned>(both.Intervals()));
            const bool converts = random() % 4 != 0;
            what = "odd end in row " + std::to_string(row) + (converts ? "" : " that does not convert");
            both.OddEnd(row, converts);
        } else if (dice < 63) {
            const bool header = random() % 2 == 0;
            const std::string start = TimeOf(random);
            const std::string end = TimeOf(random);
            what = std::string("clock times in the ") + (header ? "header" : "totals row");
            both.ClockTimesOutside(header, start, end);
        } else {
            // A setting, then its pass: the weight most often, as typing it is.
            const auto which = random() % 10;
            if (which < 5) {
                both.night.weight = kWeights[random() % std::size(kWeights)];
            } else if (which < 7) {
                both.mode =
                    both.mode == DisplayMode::Minutes ? DisplayMode::Centesimal : DisplayMode::Minutes;
            } else if (which < 8) {
                both.night.weightingOn = !both.night.weightingOn;
            } else {
                both.night.nightStart = kNightStarts[random() % std::size(kNightStarts)];
                both.night.nightEnd = kNightEnds[random() % std::size(kNightEnds)];
            }
            what = "pass in " + std::string(both.mode == DisplayMode::Minutes ? "minutes" : "centesimal") +
                   " with night " + both.night.nightStart + " " + both.night.nightEnd + " weight " +
                   (both.night.weightingOn ? "'" + both.night.weight + "'" : "off");
            both.Pass();
        }
        const std::string where = "act " + std::to_string(act) + ": " + what;
        if (std::getenv("WHOLE_TABLE_TRACE") != nullptr) {
            std::fprintf(stderr, "%s | %s\n", where.c_str(), TableAsTabSeparated(both.table).c_str());
        }
        ASSERT_FALSE(HasFatalFailure()) << where;
        ASSERT_EQ(both.failure, both.textFailure) << where;
        const Rows rows = Snapshot(both.table);
        ASSERT_EQ(rows, both.TextCells()) << where;
        ASSERT_EQ(view.Shown(), rows) << where;
        if (act % 50 == 0) {
            std::string copied;
            for (const Row& row : rows) {
                for (std::size_t col = 0; col <= 4; ++col) {
                    copied.append(col > 0 ? "\t" : "").append(row[col]);
                }
                copied += '\n';
            }
            ASSERT_EQ(TableAsTabSeparated(both.table), copied) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WholeTable, testing::Values(11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u));

} // namespace
} // namespace tarvell
