#pragma once

#include <array>
#include <string>
#include <vector>

namespace tarvell {

// Whatever shows the table (the window's grid) learns of every change here.
// The table never knows what kind of view it has.
class IntervalTableObserver {
public:
    virtual ~IntervalTableObserver() = default;
    virtual void CellChanged(int col, int row) = 0;
    virtual void RowCountChanged(int rowCount) = 0;
    // Asked at the points where the view must show the table's state at once.
    virtual void RepaintNow() = 0;
    // Every cell of rows firstRow..lastRow may have changed at once (rows moved
    // by an insertion or a removal). By default each of those cells is reported
    // through CellChanged; a view may override this to take them in one go.
    virtual void RowsChanged(int firstRow, int lastRow);

protected:
    IntervalTableObserver() = default;
    IntervalTableObserver(const IntervalTableObserver&) = default;
    IntervalTableObserver& operator=(const IntervalTableObserver&) = default;
};

// A grid of texts: row 0 the header, rows 1..RowCount()-2 the intervals, the
// last row the totals. Every cell that was never written reads as empty.
class IntervalTable {
public:
    static constexpr int ColCount = 6;

    IntervalTable();

    int RowCount() const { return static_cast<int>(rows_.size()); }
    // Adds rows of empty cells at the bottom, or drops rows from the bottom.
    void SetRowCount(int rows);

    const std::string& Cell(int col, int row) const;
    void SetCell(int col, int row, std::string text);
    // Row `to` takes all six texts of row `from`.
    void CopyRow(int from, int to);
    // A row of empty cells comes in before row `row` (0..RowCount()); the rows
    // from there on move down by one, in one step rather than row by row.
    void InsertRow(int row);
    // Row `row` goes; the rows below it move up by one.
    void RemoveRow(int row);

    void SetObserver(IntervalTableObserver* observer) { observer_ = observer; }
    void RequestRepaint() const;

private:
    using Row = std::array<std::string, ColCount>;

    void CheckCell(int col, int row) const;
    void NotifyRow(int row) const;
    void NotifyMovedRows(int firstRow) const;

    std::vector<Row> rows_;
    IntervalTableObserver* observer_ = nullptr;
};

} // namespace tarvell
