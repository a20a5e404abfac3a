#pragma once

#include "table/TableLayout.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tarvell {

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
class IntervalTable {
public:
    static constexpr int ColCount = kColumnCount;

    IntervalTable();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Adds rows of empty cells at the bottom, or drops rows from the bottom.
    void SetRowCount(int rows);

    const std::string& Cell(int col, int row) const;
    const std::string& Cell(Column col, int row) const { return Cell(ColumnIndex(col), row); }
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

    // Cell writes between BeginBatch and EndBatch reach the observer as one
    // RowsChanged over the rows they touched, so that a pass over many rows
    // costs the view one notice rather than one per cell.
    void BeginBatch();
    void EndBatch();
    void ReportStepDone() const;

    void SetObserver(IntervalTableObserver* observer) { observer_ = observer; }

private:
    using Row = std::array<std::string, ColCount>;
    // Each row on its own, so that an insertion or removal near the top of a
    // long table moves pointers rather than six strings per row below it.
    using RowPointer = std::unique_ptr<Row>;

    void SetRowCountQuietly(int rows);
    void CheckCell(int col, int row) const;
    void NoteChangedRow(int row);
    void NotifyMovedRows(int firstRow) const;

    std::vector<RowPointer> rows_;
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
