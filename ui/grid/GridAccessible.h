#pragma once

#include "table/TableLayout.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QString>

#include <unordered_map>

namespace tarvell::ui {

class StringGrid;

// The spare column, which never holds text, is left out: assistive technology
// sees the five columns that the header names.
inline constexpr int kAccessibleColumnCount = tarvell::ColumnIndex(tarvell::Column::Spare);

// What assistive technology sees of the grid: a table of the interval rows and
// the totals row (RowCount - 1 rows) by the five columns of the header (the
// spare column, always empty, is left out), whose column headers are the
// texts of the header row, with the current row as the one selected row.
// Texts are read from the table at each question, so they are always current.
class GridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit GridAccessible(StringGrid* grid);
    ~GridAccessible() override;

    void* interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 1; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override;
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override;
    // Makes the row current, as the program would, but gives no table click.
    bool selectRow(int row) override;
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

    // Cell (col) of table row `tableRow`, 0 being the header row; made on first use.
    QAccessibleInterface* tableCell(int tableRow, int col) const;

private:
    StringGrid* grid() const;
    void dropCellsFrom(int tableRow);

    mutable std::unordered_map<int, QAccessible::Id> cells_;
};

// Registers the interface with Qt's accessibility; safe to call more than once.
void InstallGridAccessibility();

void NotifyGridCurrentRow(StringGrid* grid, int row);
void NotifyGridRowCount(StringGrid* grid, int oldCount, int newCount);
void NotifyGridRowsChanged(StringGrid* grid, int firstRow, int lastRow);

} // namespace tarvell::ui
