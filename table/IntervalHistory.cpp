#include "table/IntervalHistory.h"

#include "table/TableOperations.h"

#include <utility>

namespace tarvell {
namespace {

// The intervals of a Clear come back in table order, so each one lands below
// the others: one comparison each, and one notice to the view for them all.
void InsertAll(IntervalTable& table, const std::vector<Interval>& intervals)
{
    const TableBatch batch(table);
    for (const Interval& interval : intervals) {
        InsertInterval(table, interval.start, interval.end);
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
    step.intervals = std::move(removed);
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
    outcome.intervalCount = step.kind == Kind::Paste ? step.pasted.size() : step.intervals.size();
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
        InsertAll(table, step.intervals);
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
