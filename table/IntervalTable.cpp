#include "table/IntervalTable.h"

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>

namespace tarvell {

void IntervalTableObserver::RowsChanged(int firstRow, int lastRow)
{
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int col = 0; col < IntervalTable::ColCount; ++col) {
            CellChanged(col, row);
        }
    }
}

IntervalTable::IntervalTable()
{
    SetRowCountQuietly(2);
}

void IntervalTable::SetRowCountQuietly(int rows)
{
    const auto count = static_cast<std::size_t>(rows);
    if (count < rows_.size()) {
        rows_.resize(count);
        return;
    }
    rows_.reserve(count);
    while (rows_.size() < count) {
        rows_.push_back(std::make_unique<Row>());
    }
}

void IntervalTable::SetRowCount(int rows)
{
    if (rows < 0) {
        throw std::out_of_range("IntervalTable: negative row count");
    }
    if (rows == RowCount()) {
        return;
    }
    SetRowCountQuietly(rows);
    batchLast_ = std::min(batchLast_, rows - 1);
    if (observer_ != nullptr) {
        observer_->RowCountChanged(rows);
    }
}

const std::string& IntervalTable::Cell(int col, int row) const
{
    CheckCell(col, row);
    return (*rows_[static_cast<std::size_t>(row)])[static_cast<std::size_t>(col)];
}

void IntervalTable::SetCell(int col, int row, std::string_view text)
{
    CheckCell(col, row);
    // Assigned in place: a pass writes three short texts per row, and each
    // temporary string on the way would cost a copy of its own.
    (*rows_[static_cast<std::size_t>(row)])[static_cast<std::size_t>(col)].assign(text);
    if (batchDepth_ > 0) {
        NoteChangedRow(row);
    } else if (observer_ != nullptr) {
        observer_->CellChanged(col, row);
    }
}

void IntervalTable::CopyRow(int from, int to)
{
    CheckCell(0, from);
    CheckCell(0, to);
    *rows_[static_cast<std::size_t>(to)] = *rows_[static_cast<std::size_t>(from)];
    if (batchDepth_ > 0) {
        NoteChangedRow(to);
    } else if (observer_ != nullptr) {
        observer_->RowsChanged(to, to);
    }
}

void IntervalTable::InsertRow(int row)
{
    if (row < 0 || row > RowCount()) {
        throw std::out_of_range("IntervalTable: row outside the table");
    }
    rows_.insert(rows_.begin() + row, std::make_unique<Row>());
    NotifyMovedRows(row);
}

void IntervalTable::RemoveRow(int row)
{
    CheckCell(0, row);
    rows_.erase(rows_.begin() + row);
    batchLast_ = std::min(batchLast_, RowCount() - 1);
    NotifyMovedRows(row);
}

void IntervalTable::InsertRows(const std::vector<int>& before)
{
    if (before.empty()) {
        return;
    }
    if (!std::is_sorted(before.begin(), before.end()) || before.front() < 0 || before.back() > RowCount()) {
        throw std::out_of_range("IntervalTable: rows to insert outside the table or out of order");
    }
    // From the bottom up, every old row moves straight to its final place:
    // one move per row of the table, however many rows come in.
    const std::size_t oldCount = rows_.size();
    rows_.resize(oldCount + before.size());
    std::size_t from = oldCount;   // old rows [0, from) have not moved yet
    std::size_t to = rows_.size(); // rows [to, end) are in place
    for (std::size_t k = before.size(); k-- > 0;) {
        const auto place = static_cast<std::size_t>(before[k]);
        while (from > place) {
            rows_[--to] = std::move(rows_[--from]);
        }
        rows_[--to] = std::make_unique<Row>();
    }
    NotifyMovedRows(before.front());
}

void IntervalTable::RemoveRows(const std::vector<int>& rows)
{
    if (rows.empty()) {
        return;
    }
    const bool ascending = std::adjacent_find(rows.begin(), rows.end(), std::greater_equal<>()) == rows.end();
    if (!ascending || rows.front() < 0 || rows.back() >= RowCount()) {
        throw std::out_of_range("IntervalTable: rows to remove outside the table or out of order");
    }
    auto next = rows.begin();
    std::size_t kept = static_cast<std::size_t>(rows.front());
    for (std::size_t row = kept; row < rows_.size(); ++row) {
        if (next != rows.end() && static_cast<std::size_t>(*next) == row) {
            ++next;
            continue;
        }
        rows_[kept++] = std::move(rows_[row]);
    }
    rows_.resize(kept);
    batchLast_ = std::min(batchLast_, RowCount() - 1);
    NotifyMovedRows(rows.front());
}

void IntervalTable::BeginBatch()
{
    ++batchDepth_;
}

void IntervalTable::EndBatch()
{
    if (batchDepth_ == 0 || --batchDepth_ > 0) {
        return;
    }
    const int first = std::exchange(batchFirst_, 0);
    const int last = std::exchange(batchLast_, -1);
    if (observer_ != nullptr && first <= last) {
        observer_->RowsChanged(first, last);
    }
}

void IntervalTable::ReportStepDone() const
{
    if (observer_ != nullptr) {
        observer_->StepDone();
    }
}

void IntervalTable::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount || row < 0 || row >= RowCount()) {
        throw std::out_of_range("IntervalTable: cell outside the table");
    }
}

void IntervalTable::NoteChangedRow(int row)
{
    if (batchFirst_ > batchLast_) {
        batchFirst_ = row;
        batchLast_ = row;
        return;
    }
    batchFirst_ = std::min(batchFirst_, row);
    batchLast_ = std::max(batchLast_, row);
}

void IntervalTable::NotifyMovedRows(int firstRow) const
{
    if (observer_ == nullptr) {
        return;
    }
    observer_->RowCountChanged(RowCount());
    if (firstRow < RowCount()) {
        observer_->RowsChanged(firstRow, RowCount() - 1);
    }
}

} // namespace tarvell
