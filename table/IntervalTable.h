#pragma once

#include "core/NightRule.h"
#include "table/DurationText.h"
#include "table/Interval.h"
#include "table/TableLayout.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarvell {

// Day, night and total minutes: of one row, or summed over the table.
struct Durations {
    std::int64_t day = 0;
    std::int64_t night = 0;
    std::int64_t total = 0;
};

// Whatever shows the table (the window's grid) learns of every change here.
// The table never knows what kind of view it has.
class IntervalTableObserver {
public:
    virtual ~IntervalTableObserver() = default;
    virtual void CellChanged(int col, int row) = 0;
    virtual void RowCountChanged(int rowCount) = 0;
    // Every cell of rows firstRow..lastRow may have changed at once: rows moved
    // by an insertion or a removal, or a batch of writes such as a pass. By
    // default each of those cells is reported through CellChanged; a view may
    // override this to take them in one go.
    virtual void RowsChanged(int firstRow, int lastRow);
    // An operation finished a step whose result the user sees before the
    // operation goes on (the new row before the pass, the blanked table before
    // its rows go).
    virtual void StepDone() = 0;

protected:
    IntervalTableObserver() = default;
    IntervalTableObserver(const IntervalTableObserver&) = default;
    IntervalTableObserver& operator=(const IntervalTableObserver&) = default;
};

// A grid of texts: row 0 the header, rows 1..RowCount()-2 the intervals, the
// last row the totals. Every cell that was never written reads as empty.
//
// What it holds is not always text. Start and end texts of the form HH:MM are
// held as minutes, and after ShowDurations the day, night and total cells of
// the interval rows are held as the rows' own split: their texts are made when
// a cell is read (painted, copied, spoken), so that a pass costs what it
// changes rather than three texts for every row. Every cell reads exactly as
// if the texts had been written.
class IntervalTable {
public:
    static constexpr int ColCount = kColumnCount;

    IntervalTable();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Adds rows of empty cells at the bottom, or drops rows from the bottom.
    void SetRowCount(int rows);

    // Made on demand: bind it to a string, not to a view.
    std::string Cell(int col, int row) const;
    std::string Cell(Column col, int row) const { return Cell(ColumnIndex(col), row); }
    void SetCell(int col, int row, std::string_view text);
    void SetCell(Column col, int row, std::string_view text) { SetCell(ColumnIndex(col), row, text); }
    // Row `to` takes all six texts of row `from`.
    void CopyRow(int from, int to);
    // A row of empty cells comes in before row `row` (0..RowCount()); the rows
    // from there on move down by one, in one step rather than row by row.
    void InsertRow(int row);
    // Row `row` goes; the rows below it move up by one.
    void RemoveRow(int row);
    // A row of empty cells comes in before each of the rows `before` names
    // (0..RowCount(), in ascending order, repeats allowed), all in one pass
    // over the rows: the k-th new row ends up as row before[k] + k.
    void InsertRows(const std::vector<int>& before);
    // The rows `rows` names (strictly ascending) go, in one pass.
    void RemoveRows(const std::vector<int>& rows);
    // Columns Start to Total of rows firstRow..lastRow become empty, in one go;
    // the spare column keeps its text.
    void BlankRows(int firstRow, int lastRow);

    // Whether the pair of start and end texts of `row` sorts after start..end
    // (text order, start first), without making the texts.
    bool PairGreater(int row, std::string_view start, std::string_view end) const;

    // The start and end of `row` as minutes, when both are clock times 00:00
    // to 23:59.
    std::optional<ClockPair> ClockTimesOf(int row) const;

    // Whether every interval row's start and end text has the form HH:MM with
    // minutes 00 to 59, so that ShowDurations may stand for a pass.
    bool IntervalTimesAreClockTimes() const;
    // What a pass that converted its settings to `rule` writes, in `mode`:
    // from now on each interval row's day, night and total cells read as its
    // split under `rule`, and the totals row's as the sums over the interval
    // rows, which are returned. The header and the totals row keep every other
    // text. For a table with at least one interval row whose times are all
    // clock times (IntervalTimesAreClockTimes); the work is the totals and one
    // split of each row only when the night period changed.
    Durations ShowDurations(const NightRule& rule, DisplayMode mode);

    // Cell writes between BeginBatch and EndBatch reach the observer as one
    // RowsChanged over the rows they touched, so that a pass over many rows
    // costs the view one notice rather than one per cell.
    void BeginBatch();
    void EndBatch();
    void ReportStepDone() const;

    void SetObserver(IntervalTableObserver* observer) { observer_ = observer; }

private:
    using RowTexts = std::array<std::string, ColCount>;
    // 32 bytes, moved as a whole when rows come and go. Texts are kept only for
    // what cannot be held as numbers: a start or end that is no clock time, the
    // computed cells while they hold texts (written, or left by an operation),
    // the spare column.
    struct Row {
        std::unique_ptr<RowTexts> texts; // none: every text held here is empty
        // The showing in which the computed cells last became texts; before
        // the current one, they show the row's split instead.
        std::uint64_t textsSince = 0;
        std::int32_t day = 0; // start..end split under the night period of splitRule_, unweighted
        std::int32_t night = 0;
        std::uint16_t start = 0; // minutes, while clockTimes
        std::uint16_t end = 0;
        bool clockTimes = false; // start and end are held as minutes
    };

    Row NewRow() const;
    static Row CopyOf(const Row& row);
    static std::string HeldText(const Row& row, int col);
    static void Hold(Row& row, int col, std::string_view text);
    static void DropEmptyTexts(Row& row);
    bool ShowsSplit(const Row& row) const { return row.textsSince < showing_; }
    Durations ShownDurations(const Row& row) const;
    std::string ShownText(const Row& row, int col) const;
    void KeepAsTexts(Row& row) const;
    void SetTime(Row& row, int col, std::string_view text);
    void Split(Row& row) const;
    void Count(const Row& row, int sign);
    void SplitEveryRow(const NightRule& rule);
    Durations IntervalSums() const;
    std::int64_t WeightedNight(std::int32_t night) const;

    void SetRowCountQuietly(int rows);
    void CheckCell(int col, int row) const;
    void NoteChangedRow(int row);
    void NoteChangedRows(int firstRow, int lastRow);
    void NotifyMovedRows(int firstRow) const;

    std::vector<Row> rows_;
    // Showings: each ShowDurations starts a new one.
    std::uint64_t showing_ = 1;
    DisplayMode shownMode_ = DisplayMode::Minutes;
    NightRule shownRule_;
    // The rows' splits and their sums over every row held as minutes, under
    // the night period of splitRule_ (weighting left out); none before the
    // first showing.
    bool splitsKnown_ = false;
    NightRule splitRule_;
    std::int64_t daySum_ = 0;
    std::int64_t nightSum_ = 0;
    std::vector<std::int32_t> nightCounts_; // rows per unweighted night minutes, 0..1440
    int textTimeRows_ = 0;                  // rows whose start and end are held as texts
    IntervalTableObserver* observer_ = nullptr;
    int batchDepth_ = 0;
    int batchFirst_ = 0; // rows written in the open batch; none while first > last
    int batchLast_ = -1;
};

// Keeps a batch open for as long as it lives, exceptions included.
class TableBatch {
public:
    explicit TableBatch(IntervalTable& table) : table_(table) { table_.BeginBatch(); }
    ~TableBatch() { table_.EndBatch(); }
    TableBatch(const TableBatch&) = delete;
    TableBatch& operator=(const TableBatch&) = delete;

private:
    IntervalTable& table_;
};

} // namespace tarvell
