#pragma once

#include "table/Interval.h"
#include "table/IntervalTable.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace tarvell {

// What the two entry fields hold.
struct EntryTexts {
    std::string start;
    std::string end;
    friend bool operator==(const EntryTexts&, const EntryTexts&) = default;
};

// The kinds of change the history keeps.
enum class HistoryStepKind { Add, Pick, Clear, Paste };

// What an undo or a redo did, for the window to finish the act.
struct HistoryOutcome {
    // The change undone or redone: its kind, how many intervals it had added
    // or removed, and the one interval of an Add or a pick.
    HistoryStepKind kind = HistoryStepKind::Add;
    std::size_t intervalCount = 0;
    std::optional<Interval> interval;
    // The table now wants a pass; false after a redone Clear, which leaves the
    // table blank the way Clear does.
    bool recalculate = true;
    // What the entry fields hold afterwards: these texts, or emptied.
    std::optional<EntryTexts> entry;
    bool emptyEntry = false;
};

// The changes to the intervals, to undo and redo: an Add, a pick, a Clear that
// emptied the table, a paste of many intervals. A step keeps only the texts of the rows its change added
// or removed, and what the entry fields held before it; the durations come
// back from the next pass. Undoing a step gives the fields back what they
// held; redoing it leaves them as the act did (emptied after an Add or a
// Clear, the picked texts after a pick). The history is linear: a new change
// drops whatever could have been redone.
class IntervalHistory {
public:
    static constexpr std::size_t kMaxSteps = 1000;

    // start..end went into `row` (see InsertionRow); `before` is what the
    // entry fields held, each time.
    void RecordAdd(int row, Interval added, EntryTexts before);
    // Row `row`, holding `picked`, went into the entry fields.
    void RecordPick(int row, Interval picked, EntryTexts before);
    // Clear removed these intervals, in table order.
    void RecordClear(std::vector<Interval> removed, EntryTexts before);
    // Clear is about to remove every interval of `table`. Clock times are kept
    // as minutes, a tenth of the room of their texts.
    void RecordClear(const IntervalTable& table, EntryTexts before);
    // A paste put `pasted` into rows `rows` (both as InsertIntervals returns
    // them). The entry fields played no part, and undo and redo leave them be.
    void RecordPaste(std::vector<int> rows, std::vector<ClockPair> pasted);

    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    std::size_t UndoCount() const { return undo_.size(); }
    std::size_t RedoCount() const { return redo_.size(); }

    // Apply the last step backwards, or the last undone step again, to
    // `table`, which must be as that step left it. Nothing happens, and
    // nothing is returned, when there is no such step.
    std::optional<HistoryOutcome> Undo(IntervalTable& table);
    std::optional<HistoryOutcome> Redo(IntervalTable& table);

private:
    using Kind = HistoryStepKind;

    struct Step {
        Kind kind = Kind::Add;
        int row = 0;                     // Add and Pick: the interval's row
        std::vector<Interval> intervals; // Add and Pick: one; Clear: every one removed, unless
        std::vector<int> rows;           // Paste: the pasted rows, ascending,
        std::vector<ClockPair> pasted;   // and their intervals, in row order; Clear: every
                                         // one removed, when all are clock times
        EntryTexts entryBefore;
    };

    void Record(Step step);
    static HistoryOutcome OutcomeOf(const Step& step);
    static HistoryOutcome Revert(const Step& step, IntervalTable& table);
    static HistoryOutcome Reapply(const Step& step, IntervalTable& table);

    std::deque<Step> undo_;
    std::vector<Step> redo_;
};

} // namespace tarvell
