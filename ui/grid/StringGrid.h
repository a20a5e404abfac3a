#pragma once

#include "table/IntervalTable.h"
#include "ui/grid/CellPaintRules.h"
#include "ui/grid/GridGeometry.h"
#include "ui/grid/GridPointerRules.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QTimer>

#include <array>
#include <exception>
#include <functional>

class QPainter;

namespace tarvell::ui {

// A string grid that shows an IntervalTable it is given and does not own:
// it watches the table and repaints what changed. 6 columns, one fixed header row that
// stays in view, rows 18 px high, whole-row selection, no grid lines, no
// editing and no resizing. The grid itself paints nothing inside the cells:
// every cell comes from the draw-cell handler.
class StringGrid : public QAbstractScrollArea, private tarvell::IntervalTableObserver {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 18;
    static constexpr int kDefaultColWidth = 64;
    // Pause between the rows scrolled while the button is held above or below the rows shown.
    static constexpr int kAutoScrollMs = 50;
    // Pixels the columns move for one arrow of the horizontal scroll bar.
    static constexpr int kHorizontalStep = 16;

    // Paints one cell with the painter it is given; the painter is valid only
    // during the call.
    using DrawCellHandler = std::function<void(
        StringGrid& sender, int col, int row, const QRect& rect, GridDrawState state, QPainter& canvas)>;

    // The table must outlive the grid; the grid observes it from now on.
    explicit StringGrid(tarvell::IntervalTable& table, QWidget* parent = nullptr);
    ~StringGrid() override;
    StringGrid(const StringGrid&) = delete;
    StringGrid& operator=(const StringGrid&) = delete;

    // The table shown, for reading.
    const tarvell::IntervalTable& table() const { return table_; }

    // Throw std::out_of_range for a column outside 0..5 or a negative width.
    int colWidth(int col) const;
    void setColWidth(int col, int width);
    int rowHeight() const { return kRowHeight; }

    // Never the header row: 1 at start, kept within 1..RowCount-1 and in view.
    int currentRow() const { return currentRow_; }
    // Moves the current row (clamped) without a click.
    void setCurrentRow(int row);
    // The cell of the current row that assistive technology is told has the
    // focus. Left and Right step it through the row's cells so that a screen
    // reader reads them one by one; nothing changes on screen, and a move of
    // the current row puts it back on the first cell.
    int readingColumn() const { return readingColumn_; }
    // What assistive technology hears for the totals row's empty start cell,
    // so that the row says what it is; the cell itself stays empty.
    const QString& totalsRowName() const { return totalsRowName_; }
    void setTotalsRowName(const QString& name) { totalsRowName_ = name; }

    // The first non-fixed row in view; setting it scrolls (clamped).
    int topRow() const;
    void setTopRow(int row);

    // The cell's rectangle in viewport coordinates, the header at the top and
    // the scrolled rows below it; empty for a cell outside the table or out of view.
    QRect cellRect(int col, int row) const;

    // Whether the grid is the control of its window that has, or last had, the focus.
    bool isActiveControl() const;

    // Until a handler is set the cells show the window colour.
    void setDrawCellHandler(DrawCellHandler handler);

    // Where the cells lie in the viewport now.
    GridLayout gridLayout() const;

signals:
    // One table click, after the current row was set.
    void clicked();
    void currentRowChanged(int row);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void CellChanged(int col, int row) override;
    void RowsChanged(int firstRow, int lastRow) override;
    void RowCountChanged(int rowCount) override;
    void StepDone() override;

    void paintFrame();
    void paintCells(QPainter& painter, const QRegion& region);
    void paintRow(QPainter& painter,
                  const GridLayout& layout,
                  const QRegion& region,
                  int row,
                  IndexRange cols,
                  bool active);
    void reportPaintFailure(const std::exception_ptr& error);
    void noteAccessibleChange(int firstRow, int lastRow);
    void flushAccessibleChange();

    void updateScrollBars();
    void updateRow(int row);
    // The band from `row` to the bottom of the view, with the area below the rows.
    void updateFromRow(int row);
    int fullyVisibleRows() const;
    // Sets the current row, scrolls it into view and repaints; true when it
    // moved. Assistive technology hears of the move unless `tell` is false.
    bool moveCurrentRow(int row, bool tell = true);
    void moveCurrentRowAndClick(int row);

    void handleKey(QKeyEvent* event);
    bool handleReadingKey(const QKeyEvent* event);
    void handlePress(QMouseEvent* event);
    void followPointer();
    void autoScrollStep();
    void stopDragging();
    void handleWheel(QWheelEvent* event);

    tarvell::IntervalTable& table_;
    std::array<int, tarvell::kColumnCount> colWidths_{};
    int currentRow_ = 1;
    int readingColumn_ = 0;
    QString totalsRowName_;
    int knownRowCount_ = 2; // the row count the view last showed
    DrawCellHandler drawCell_;
    bool paintFailurePending_ = false;
    bool pointerShapeSet_ = false;
    int accessibleFirst_ = 0; // rows changed since assistive technology last heard; none while first > last
    int accessibleLast_ = -1;

    bool leftPressed_ = false; // our own left press, waiting for its release
    int dragY_ = 0;
    QTimer autoScroll_;
    WheelNotches wheel_;
};

} // namespace tarvell::ui
