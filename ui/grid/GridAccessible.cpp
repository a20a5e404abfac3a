/*
 * Shows the StringGrid to Qt accessibility as a table of the interval rows and the totals row by
 * the header's columns, with table row 0 serving as the column headers. Cell interfaces are made
 * lazily by tableCell, registered with QAccessible, and kept in cells_ under the key tableRow *
 * kColumns + col, which is also their child index. A cell stands for a place in the table, not for
 * a text, and reads its text from the grid's table at each question. modelChange drops the cells
 * that lie past the table's end, and the destructor drops all of them. The Notify functions turn
 * the grid's table rows, where 0 is the header, into accessible rows, where 0 is the first
 * interval row.
 */
#include "ui/grid/GridAccessible.h"

#include "ui/accessibility/AccessibleEvents.h"
#include "ui/accessibility/AccessibleFactory.h"
#include "ui/grid/StringGrid.h"

#include <QAccessible>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

// Only column indices 0 to kColumns - 1 are shown; the spare column and any column after it never
// are.
constexpr int kColumns = kAccessibleColumnCount;

QString CellText(const StringGrid& grid, int col, int tableRow)
{
    const tarvell::IntervalTable& table = grid.table();
    // A request outside the table reads as empty text and never reaches the table.
    if (col < 0 || col >= kColumns || tableRow < 0 || tableRow >= table.RowCount()) {
        return {};
    }
    return QString::fromStdString(table.Cell(col, tableRow));
}

// One cell; row 0 is the header row, whose cells are the column headers.
class GridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    GridCellAccessible(StringGrid* grid, int tableRow, int col) : grid_(grid), tableRow_(tableRow), col_(col)
    {
    }

    // A cell lives on after its row goes until it is dropped; it is invalid while its row lies
    // past the table's end, or once the grid is gone.
    bool isValid() const override { return grid_ != nullptr && tableRow_ < grid_->table().RowCount(); }
    // A cell has no QObject of its own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return grid_ != nullptr ? grid_->window()->windowHandle() : nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(grid_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    QString text(QAccessible::Text type) const override
    {
        if (type != QAccessible::Name || !isValid()) {
            return {};
        }
        QString shown = CellText(*grid_, col_, tableRow_);
        // Header and interval cells read exactly as they show.
        if (!isTotalsRow()) {
            return shown;
        }
        // An empty cell of the totals row reads as the row's name.
        if (shown.isEmpty()) {
            return grid_->totalsRowName();
        }
        // A sum is named by its column, so that the row read as a whole (flat
        // review, the row on arrival) says which sum is which.
        return col_ >= tarvell::ColumnIndex(tarvell::Column::Day)
                   ? CellText(*grid_, col_, 0) + QLatin1Char(' ') + shown
                   : shown;
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        if (!isValid()) {
            return {};
        }
        // cellRect is in viewport coordinates and is empty for a cell that is out of view; the
        // result is moved to screen coordinates.
        const QRect local = grid_->cellRect(col_, tableRow_);
        if (local.isEmpty()) {
            return {};
        }
        return {grid_->viewport()->mapToGlobal(local.topLeft()), local.size()};
    }

    QAccessible::Role role() const override
    {
        // Header cells are column headers, not cells of the accessible table.
        return tableRow_ == 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        if (grid_->cellRect(col_, tableRow_).isEmpty()) {
            state.invisible = true;
            state.offscreen = true;
        }
        // Header cells are never selectable or focused; every cell of the current row is selected,
        // and only the one in the reading column is focused, and only while the grid has the
        // focus.
        if (tableRow_ > 0) {
            const bool current = tableRow_ == grid_->currentRow();
            state.selectable = true;
            state.selected = current;
            state.focusable = true;
            state.focused = current && col_ == grid_->readingColumn() && grid_->hasFocus();
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Header cells give no table-cell interface, since they hold no row of the accessible
        // table.
        if (type == QAccessible::TableCellInterface && tableRow_ > 0) {
            return static_cast<QAccessibleTableCellInterface*>(this);
        }
        return nullptr;
    }

    bool isSelected() const override { return isValid() && tableRow_ == grid_->currentRow(); }
    QList<QAccessibleInterface*> columnHeaderCells() const override
    {
        // The parent is taken to be the GridAccessible installed for StringGrid.
        auto* grid = static_cast<GridAccessible*>(table());
        return grid != nullptr ? QList<QAccessibleInterface*>{grid->tableCell(0, col_)}
                               : QList<QAccessibleInterface*>{};
    }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    // Accessible rows start below the header, so table row 1 is row 0.
    int rowIndex() const override { return tableRow_ - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    int tableRow() const { return tableRow_; }
    int col() const { return col_; }

private:
    bool isTotalsRow() const
    {
        const int rowCount = grid_->table().RowCount();
        // A table of the header and a single row has no totals row; from three rows on, the last
        // row is the totals row.
        return rowCount > 2 && tableRow_ == rowCount - 1;
    }

    // A QPointer turns null once the grid is deleted, and isValid then fails.
    QPointer<StringGrid> grid_;
    int tableRow_;
    int col_;
};

} // namespace

GridAccessible::GridAccessible(StringGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}

GridAccessible::~GridAccessible()
{
    // Starting at row 0 covers every cell, so each registered cell is deleted along with the
    // table.
    dropCellsFrom(0);
}

StringGrid* GridAccessible::grid() const
{
    return static_cast<StringGrid*>(widget());
}

void* GridAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int GridAccessible::childCount() const
{
    // The header row counts here, so 4 table rows give 4 * kColumns children.
    return kColumns * grid()->table().RowCount();
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // Child indices run row by row: index / kColumns is the table row and index % kColumns the
    // column.
    return tableCell(index / kColumns, index % kColumns);
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const auto* cell = dynamic_cast<const GridCellAccessible*>(child);
    // Only valid cells of this table get an index; a cell of another grid, or one past the table's
    // end, gets -1.
    if (cell == nullptr || cell->parent() != this || !cell->isValid()) {
        return -1;
    }
    return cell->tableRow() * kColumns + cell->col();
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    // Screen coordinates are moved into the viewport's, where the grid's layout places its cells.
    const QPoint local = grid()->viewport()->mapFromGlobal(QPoint(x, y));
    const std::optional<GridCell> cell = CellAt(grid()->gridLayout(), local.x(), local.y());
    // CellAt answers in table rows with the header counted, so the cell found can be a header
    // cell.
    return cell ? tableCell(cell->row, cell->col) : nullptr;
}

QAccessibleInterface* GridAccessible::tableCell(int tableRow, int col) const
{
    if (tableRow < 0 || tableRow >= grid()->table().RowCount() || col < 0 || col >= kColumns) {
        return nullptr;
    }
    const int key = tableRow * kColumns + col;
    // A cell made before is found again by its Id: the map keeps the Ids and Qt keeps the
    // interfaces.
    if (const auto found = cells_.find(key); found != cells_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* cell = new GridCellAccessible(grid(), tableRow, col);
    // Qt takes ownership of the registered interface; its Id is kept so that the interface can be
    // deleted later.
    cells_.emplace(key, QAccessible::registerAccessibleInterface(cell));
    return cell;
}

QAccessibleInterface* GridAccessible::cellAt(int row, int column) const
{
    // Accessible row 0 is table row 1, just below the header.
    return tableCell(row + 1, column);
}

int GridAccessible::selectedCellCount() const
{
    // The whole current row counts as selected, so the count equals the column count.
    return kColumns;
}

QList<QAccessibleInterface*> GridAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> cells;
    for (int col = 0; col < kColumns; ++col) {
        // currentRow is a table row with the header counted, which is what tableCell expects.
        cells.append(tableCell(grid()->currentRow(), col));
    }
    return cells;
}

QString GridAccessible::columnDescription(int column) const
{
    return CellText(*grid(), column, 0);
}

int GridAccessible::columnCount() const
{
    return kColumns;
}

int GridAccessible::rowCount() const
{
    // The header row is not a row of the accessible table.
    return grid()->table().RowCount() - 1;
}

QList<int> GridAccessible::selectedRows() const
{
    // Shifts the current table row to its accessible row.
    return {grid()->currentRow() - 1};
}

bool GridAccessible::isRowSelected(int row) const
{
    return row == grid()->currentRow() - 1;
}

bool GridAccessible::selectRow(int row)
{
    if (row < 0 || row >= rowCount()) {
        return false;
    }
    // Shifts the accessible row back to its table row.
    grid()->setCurrentRow(row + 1);
    return true;
}

// Qt calls this for the table model change events sent for the grid, such as those sent by the
// Notify functions below.
void GridAccessible::modelChange(QAccessibleTableModelChangeEvent*)
{
    // Cells stand for places in the table, so only those past the end go.
    dropCellsFrom(grid()->table().RowCount());
}

void GridAccessible::dropCellsFrom(int tableRow)
{
    std::vector<int> gone;
    // Ids are deleted during the loop but keys are erased after it, since erasing inside the loop
    // would invalidate the iterator.
    for (const auto& [key, id] : cells_) {
        // key / kColumns is the cell's table row.
        if (key / kColumns >= tableRow) {
            gone.push_back(key);
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    for (const int key : gone) {
        cells_.erase(key);
    }
}

void InstallGridAccessibility()
{
    InstallAccessibleFor<StringGrid, GridAccessible>();
}

void NotifyGridCurrentRow(StringGrid* grid, int row)
{
    // Without a listener no event is built.
    if (!AccessibleEventsListened()) {
        return;
    }
    QAccessibleEvent selection(grid, QAccessible::Selection);
    // The child index of the row's first cell, with the header counted: row * kColumns.
    selection.setChild(row * kColumns);
    SendAccessibleEvent(selection);
    if (grid->hasFocus()) {
        QAccessibleEvent focus(grid, QAccessible::Focus);
        // The focus goes to the cell in the reading column, and only while the grid itself has the
        // focus.
        focus.setChild(row * kColumns + grid->readingColumn());
        SendAccessibleEvent(focus);
    }
}

void NotifyGridRowCount(StringGrid* grid, int oldCount, int newCount)
{
    if (!AccessibleEventsListened() || oldCount == newCount) {
        return;
    }
    const bool more = newCount > oldCount;
    QAccessibleTableModelChangeEvent event(grid,
                                           more ? QAccessibleTableModelChangeEvent::RowsInserted
                                                : QAccessibleTableModelChangeEvent::RowsRemoved);
    // Rows go out in accessible numbering; going from 3 to 5 table rows, first is 3 - 1 = 2 and
    // last is 5 - 2 = 3, which are the two new last rows. Shrinking from 5 to 3 rows gives the
    // same rows 2 to 3 as removed.
    event.setFirstRow((more ? oldCount : newCount) - 1);
    event.setLastRow((more ? newCount : oldCount) - 2);
    event.setFirstColumn(0);
    event.setLastColumn(kColumns - 1);
    SendAccessibleEvent(event);
}

void NotifyGridRowsChanged(StringGrid* grid, int firstRow, int lastRow)
{
    if (!AccessibleEventsListened()) {
        return;
    }
    QAccessibleTableModelChangeEvent event(grid, QAccessibleTableModelChangeEvent::DataChanged);
    // Table rows shift down by one, and header row 0 is clamped to accessible row 0.
    event.setFirstRow(std::max(0, firstRow - 1));
    event.setLastRow(std::max(0, lastRow - 1));
    event.setFirstColumn(0);
    event.setLastColumn(kColumns - 1);
    SendAccessibleEvent(event);
}

} // namespace tarvell::ui
