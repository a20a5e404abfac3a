#include "table/IntervalHistory.h"

#include "table/TableOperations.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace tarvell {
namespace {

// The minutes of a time that ClockTimeText writes back exactly.
std::optional<std::uint16_t> ClockTimeMinutes(const std::string& text)
{
    if (text.size() != 5 || text[2] != ':') {
        return std::nullopt;
    }
    for (const std::size_t at : {std::size_t{0}, std::size_t{1}, std::size_t{3}, std::size_t{4}}) {
        if (text[at] < '0' || text[at] > '9') {
            return std::nullopt;
        }
    }
    const int hours = (text[0] - '0') * 10 + (text[1] - '0');
    const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
    if (hours > 23 || minutes > 59) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(hours * 60 + minutes);
}

std::optional<ClockPair> PairOf(const Interval& interval)
{
    const std::optional<std::uint16_t> start = ClockTimeMinutes(interval.start);
    const std::optional<std::uint16_t> end = ClockTimeMinutes(interval.end);
    if (!start || !end) {
        return std::nullopt;
    }
    return ClockPair{*start, *end};
}

// The clock times of a Clear's intervals, when every one of them is one.
std::optional<std::vector<ClockPair>> PairsOf(const std::vector<Interval>& intervals)
{
    std::vector<ClockPair> pairs;
    pairs.reserve(intervals.size());
    for (const Interval& interval : intervals) {
        const std::optional<ClockPair> pair = PairOf(interval);
        if (!pair) {
            return std::nullopt;
        }
        pairs.push_back(*pair);
    }
    return pairs;
}

// The intervals of a Clear come back in table order, so each one lands below
// the others, one comparison each, with one notice to the view for them all.
void InsertOneByOne(IntervalTable& table, const std::vector<Interval>& intervals)
{
    const TableBatch batch(table);
    for (const Interval& interval : intervals) {
        InsertInterval(table, interval.start, interval.end);
    }
}

// The same for clock times, into the table as the Clear left it, in one batch
// that moves the rows once. One by one, only the first row would take a total
// (and a spare text) from the totals row, the later ones the empty ones of a
// fresh totals row: so does the first row here.
void InsertClockTimes(IntervalTable& table, const std::vector<ClockPair>& pairs)
{
    if (table.RowCount() != 2) {
        std::vector<Interval> texts;
        texts.reserve(pairs.size());
        for (const ClockPair pair : pairs) {
            texts.push_back(TextsOf(pair));
        }
        InsertOneByOne(table, texts);
        return;
    }
    const std::string total = table.Cell(Column::Total, 1);
    const std::string spare = table.Cell(Column::Spare, 1);
    std::vector<ClockPair> sorted = pairs;
    InsertIntervals(table, sorted);
    const TableBatch batch(table);
    if (!total.empty()) {
        table.SetCell(Column::Total, 1, total);
    }
    if (!spare.empty()) {
        table.SetCell(Column::Spare, 1, spare);
    }
}

} // namespace

void IntervalHistory::RecordAdd(int row, Interval added, EntryTexts before)
{
    Step step;
    step.kind = Kind::Add;
    step.row = row;
    step.intervals.push_back(std::move(added));
    step.entryBefore = std::move(before);
    Record(std::move(step));
}

void IntervalHistory::RecordPick(int row, Interval picked, EntryTexts before)
{
    Step step;
    step.kind = Kind::Pick;
    step.row = row;
    step.intervals.push_back(std::move(picked));
    step.entryBefore = std::move(before);
    Record(std::move(step));
}

void IntervalHistory::RecordClear(std::vector<Interval> removed, EntryTexts before)
{
    Step step;
    step.kind = Kind::Clear;
    if (std::optional<std::vector<ClockPair>> pairs = PairsOf(removed); pairs && !pairs->empty()) {
        step.pasted = std::move(*pairs);
    } else {
        step.intervals = std::move(removed);
    }
    step.entryBefore = std::move(before);
    Record(std::move(step));
}

void IntervalHistory::RecordClear(const IntervalTable& table, EntryTexts before)
{
    std::vector<ClockPair> pairs;
    pairs.reserve(static_cast<std::size_t>(std::max(0, table.RowCount() - 2)));
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        const std::optional<ClockPair> pair = table.ClockTimesOf(row);
        if (!pair) {
            std::vector<Interval> removed;
            for (int each = 1; each < table.RowCount() - 1; ++each) {
                removed.push_back({table.Cell(Column::Start, each), table.Cell(Column::End, each)});
            }
            RecordClear(std::move(removed), std::move(before));
            return;
        }
        pairs.push_back(*pair);
    }
    Step step;
    step.kind = Kind::Clear;
    step.pasted = std::move(pairs);
    step.entryBefore = std::move(before);
    Record(std::move(step));
}

void IntervalHistory::RecordPaste(std::vector<int> rows, std::vector<ClockPair> pasted)
{
    Step step;
    step.kind = Kind::Paste;
    step.rows = std::move(rows);
    step.pasted = std::move(pasted);
    Record(std::move(step));
}

void IntervalHistory::Record(Step step)
{
    redo_.clear();
    undo_.push_back(std::move(step));
    if (undo_.size() > kMaxSteps) {
        undo_.pop_front();
    }
}

std::optional<HistoryOutcome> IntervalHistory::Undo(IntervalTable& table)
{
    if (undo_.empty()) {
        return std::nullopt;
    }
    // The step changes sides before the table is touched, so that a failure
    // while applying it cannot apply it twice.
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    return Revert(redo_.back(), table);
}

std::optional<HistoryOutcome> IntervalHistory::Redo(IntervalTable& table)
{
    if (redo_.empty()) {
        return std::nullopt;
    }
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    return Reapply(undo_.back(), table);
}

HistoryOutcome IntervalHistory::OutcomeOf(const Step& step)
{
    HistoryOutcome outcome;
    outcome.kind = step.kind;
    // A paste, and a Clear of clock times only, keep their intervals as pairs.
    outcome.intervalCount = step.intervals.empty() ? step.pasted.size() : step.intervals.size();
    if (step.kind == Kind::Add || step.kind == Kind::Pick) {
        outcome.interval = step.intervals.front();
    }
    return outcome;
}

HistoryOutcome IntervalHistory::Revert(const Step& step, IntervalTable& table)
{
    HistoryOutcome outcome = OutcomeOf(step);
    if (step.kind != Kind::Paste) {
        outcome.entry = step.entryBefore;
    }
    switch (step.kind) {
    case Kind::Add:
        RemoveInterval(table, step.row);
        break;
    case Kind::Pick:
        // Equal pairs are alike, so the row lands among its equals wherever
        // InsertInterval puts it.
        InsertInterval(table, step.intervals.front().start, step.intervals.front().end);
        break;
    case Kind::Clear:
        if (step.intervals.empty()) {
            InsertClockTimes(table, step.pasted);
        } else {
            InsertOneByOne(table, step.intervals);
        }
        break;
    case Kind::Paste:
        RemoveIntervals(table, step.rows);
        break;
    }
    return outcome;
}

HistoryOutcome IntervalHistory::Reapply(const Step& step, IntervalTable& table)
{
    HistoryOutcome outcome = OutcomeOf(step);
    switch (step.kind) {
    case Kind::Add:
        InsertInterval(table, step.intervals.front().start, step.intervals.front().end);
        outcome.emptyEntry = true;
        break;
    case Kind::Pick:
        // Every row from step.row to wherever the undo put the interval holds
        // the same pair, so removing step.row leaves the table the pick left.
        RemoveInterval(table, step.row);
        outcome.entry = EntryTexts{step.intervals.front().start, step.intervals.front().end};
        break;
    case Kind::Clear:
        ClearTable(table);
        outcome.recalculate = false;
        outcome.emptyEntry = true;
        break;
    case Kind::Paste: {
        // In row order already, so the sort inside keeps them as they are and
        // they land in the rows the paste gave them.
        std::vector<ClockPair> pasted = step.pasted;
        InsertIntervals(table, pasted);
        break;
    }
    }
    return outcome;
}

} // namespace tarvell
