/*
 * Checks IntervalHistory by replaying the window's add, pick, clear and paste acts through
 * Session, which changes an IntervalTable, records each act in the history and keeps the two entry
 * texts itself. The random test compares every moment with SnapshotHistory, which keeps whole
 * copies of earlier and undone States, so any step recorded or restored wrongly shows as a
 * mismatch. Fixed tests cover dropping redo on a new change, the step limit, and undoing and
 * redoing a Clear.
 */
#include "table/IntervalHistory.h"
#include "core/ClockTime.h"
#include "table/TableOperations.h"
#include "tests/table/TableTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

namespace tarvell {
namespace {

using testing_support::WriteHeader;

// What the user sees of one moment: the intervals in table order and the two
// entry fields.
struct State {
    std::vector<Interval> intervals;
    EntryTexts entry{"00:00", "00:00"};
    friend bool operator==(const State&, const State&) = default;
};

std::vector<Interval> IntervalsOf(const IntervalTable& table)
{
    std::vector<Interval> intervals;
    // Row 0 is the header and the last row holds the totals, so only the rows between them are
    // intervals.
    for (int row = 1; row < table.RowCount() - 1; ++row) {
        intervals.push_back({table.Cell(Column::Start, row), table.Cell(Column::End, row)});
    }
    return intervals;
}

std::uint16_t Minutes(const std::string& text)
{
    // The times used here are all below 24:00, so the minute count fits 16 bits.
    return static_cast<std::uint16_t>(ClockTimeToMinutes(text));
}

// The window's acts on a table and its history, without the window.
class Session {
public:
    Session() { WriteHeader(table); }

    void Add(const std::string& start, const std::string& end)
    {
        // The row is asked for before the insert so that it names the row the new interval will
        // take; the history gets the entry texts from before the add.
        const int row = InsertionRow(table, start, end);
        InsertInterval(table, start, end);
        history.RecordAdd(row, {start, end}, entry);
        entry = {"00:00", "00:00"};
    }
    void Pick(int row)
    {
        // The cells are read before RemoveInterval drops the row. The history gets the row, its
        // interval and the entry texts the pick overwrote, so an undo can bring all three back.
        Interval picked{table.Cell(Column::Start, row), table.Cell(Column::End, row)};
        const EntryTexts before = entry;
        entry = {picked.start, picked.end};
        RemoveInterval(table, row);
        history.RecordPick(row, std::move(picked), before);
    }
    void Clear()
    {
        // Collected before ClearTable blanks the rows.
        std::vector<Interval> removed = IntervalsOf(table);
        ClearTable(table);
        history.RecordClear(std::move(removed), entry);
        entry = {"00:00", "00:00"};
    }
    // The entry fields stay as they are.
    void Paste(std::vector<ClockPair> pasted)
    {
        // The rows where the pasted pairs landed go to the history together with the pairs.
        std::vector<int> rows = InsertIntervals(table, pasted);
        history.RecordPaste(std::move(rows), std::move(pasted));
    }
    void Undo() { Finish(history.Undo(table)); }
    void Redo() { Finish(history.Redo(table)); }

    State Shown() const { return {IntervalsOf(table), entry}; }
    // Minus the header and totals rows, so a table of two rows has none.
    int Intervals() const { return table.RowCount() - 2; }

    IntervalTable table;
    IntervalHistory history;
    EntryTexts entry{"00:00", "00:00"};

private:
    // No outcome means there was nothing to undo or redo, and the entry stays. When an outcome
    // carries both entry texts and emptyEntry, the reset comes last and wins.
    void Finish(const std::optional<HistoryOutcome>& outcome)
    {
        if (outcome && outcome->entry) {
            entry = *outcome->entry;
        }
        if (outcome && outcome->emptyEntry) {
            entry = {"00:00", "00:00"};
        }
    }
};

// The history the long way: a whole copy of every earlier and every undone
// moment.
class SnapshotHistory {
public:
    // Any new change empties the redo stack. Past kMaxSteps the oldest moment is dropped, so the
    // model keeps as many steps as IntervalHistory is checked against.
    void Change(const State& before)
    {
        redo_.clear();
        undo_.push_back(before);
        if (undo_.size() > IntervalHistory::kMaxSteps) {
            undo_.erase(undo_.begin());
        }
    }
    void Undo(State& current) { Move(undo_, redo_, current); }
    void Redo(State& current) { Move(redo_, undo_, current); }

private:
    // Nothing happens on an empty stack. Otherwise the current moment goes onto the other stack
    // and the top one becomes current.
    static void Move(std::vector<State>& from, std::vector<State>& to, State& current)
    {
        if (from.empty()) {
            return;
        }
        to.push_back(current);
        current = from.back();
        from.pop_back();
    }
    std::vector<State> undo_;
    std::vector<State> redo_;
};

// Random acts over few distinct times, so that equal intervals are common,
// against the snapshot history; picks both keep and lose entry texts.
TEST(IntervalHistory, UndoAndRedoGiveBackEveryEarlierMoment)
{
    const std::vector<std::string> times{"08:00", "08:00", "12:30", "22:00", "23:59"};
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 random(seed);
        Session session;
        SnapshotHistory model;
        State expected;
        for (int act = 0; act < 300; ++act) {
            const State before = session.Shown();
            // Each act begins by comparing what is shown with the model's moment, which checks the
            // previous act's result.
            ASSERT_EQ(before, expected) << "seed " << seed << ", act " << act;
            // Of the 11 choices, 0–2 add, 3–4 pick, 5 clears, 10 pastes, 6–7 undo and 8–9 redo. A
            // pick or clear on an empty table falls through to undo, because 3, 4 and 5 are below
            // 8.
            const auto choice = random() % 11;
            if (choice < 3) {
                session.Add(times[random() % times.size()], times[random() % times.size()]);
                model.Change(before);
            } else if (choice < 5 && session.Intervals() > 0) {
                // A row from 1 to the interval count, inclusive.
                session.Pick(1 + static_cast<int>(
                                     random() % static_cast<std::mt19937::result_type>(session.Intervals())));
                model.Change(before);
            } else if (choice == 5 && session.Intervals() > 0) {
                session.Clear();
                model.Change(before);
            } else if (choice == 10) {
                std::vector<ClockPair> pasted(1 + random() % 4);
                for (ClockPair& pair : pasted) {
                    pair = {Minutes(times[random() % times.size()]), Minutes(times[random() % times.size()])};
                }
                session.Paste(std::move(pasted));
                model.Change(before);
            } else if (choice < 8) {
                session.Undo();
                model.Undo(expected);
                // After an undo or redo, the expected moment comes from the model and is checked
                // at the start of the next act.
                continue;
            } else {
                session.Redo();
                model.Redo(expected);
                continue;
            }
            // After a change, the model has stored the earlier moment, and the new one is taken
            // from the session.
            expected = session.Shown();
        }
    }
}

TEST(IntervalHistory, ANewChangeDropsWhatCouldBeRedone)
{
    Session session;
    session.Add("08:00", "12:00");
    session.Add("13:00", "17:00");
    session.Undo();
    EXPECT_TRUE(session.history.CanRedo());
    session.Add("20:00", "23:00");
    EXPECT_FALSE(session.history.CanRedo());
    // The add emptied the redo stack, so this redo changes nothing and the undone 13:00–17:00
    // interval stays gone.
    session.Redo();
    const std::vector<Interval> expected{{"08:00", "12:00"}, {"20:00", "23:00"}};
    EXPECT_EQ(IntervalsOf(session.table), expected);
}

TEST(IntervalHistory, KeepsTheLastThousandSteps)
{
    Session session;
    for (int i = 0; i < 1100; ++i) {
        session.Add("08:00", "09:00");
    }
    EXPECT_EQ(session.history.UndoCount(), IntervalHistory::kMaxSteps);
    while (session.history.CanUndo()) {
        session.Undo();
    }
    // After 1100 adds only kMaxSteps undo steps are kept, so undoing them all leaves 1100 −
    // kMaxSteps intervals. The expected 100 holds for a limit of 1000, and every undone step can
    // then be redone.
    EXPECT_EQ(session.Intervals(), 100);
    EXPECT_EQ(session.history.RedoCount(), IntervalHistory::kMaxSteps);
}

// Undoing a Clear brings back the totals row; redoing it leaves the table as
// Clear does, blank and without a pass.
TEST(IntervalHistory, AClearComesBackWithItsTotalsRowAndGoesAgain)
{
    Session session;
    session.Add("08:00", "12:00");
    session.Add("13:00", "17:00");
    session.Clear();
    ASSERT_EQ(session.table.RowCount(), 2);
    // Undoing the Clear puts back the two intervals and a totals row: four rows, with Total in the
    // End column of row 3, and it asks for a recalculation.
    const std::optional<HistoryOutcome> undone = session.history.Undo(session.table);
    ASSERT_TRUE(undone);
    EXPECT_TRUE(undone->recalculate);
    EXPECT_EQ(undone->kind, HistoryStepKind::Clear);
    EXPECT_EQ(undone->intervalCount, 2U);
    EXPECT_EQ(session.table.RowCount(), 4);
    EXPECT_EQ(session.table.Cell(Column::End, 3), "Total");
    const std::optional<HistoryOutcome> redone = session.history.Redo(session.table);
    ASSERT_TRUE(redone);
    // The redo leaves two blank rows and asks for no pass. The redo stack is then empty, so a
    // further Redo returns no outcome.
    EXPECT_FALSE(redone->recalculate);
    EXPECT_EQ(redone->intervalCount, 2U);
    EXPECT_EQ(session.table.RowCount(), 2);
    EXPECT_EQ(session.table.Cell(Column::End, 1), "");
    EXPECT_FALSE(session.history.Redo(session.table));
}

} // namespace
} // namespace tarvell
