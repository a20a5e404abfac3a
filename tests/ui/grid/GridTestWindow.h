#pragma once

#include "ui/fonts/ApplicationFonts.h"
#include "ui/grid/CellPainter.h"
#include "ui/grid/StringGrid.h"
#include "ui/window/WindowDesign.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <array>
#include <string>
#include <string_view>

namespace tarvell::ui::testing {

inline constexpr std::array<int, kColumnCount> kColumnWidths{50, 50, 80, 90, 80, 20};

// The window's cell painting over `table`, as the main window hands it to its grid.
inline void PaintTableCell(const IntervalTable& table,
                           StringGrid& grid,
                           int col,
                           int row,
                           const QRect& rect,
                           GridDrawState state,
                           QPainter& canvas)
{
    const std::string& text = table.Cell(col, row);
    PaintGridCell(canvas,
                  rect,
                  {QString::fromStdString(text),
                   row,
                   table.RowCount(),
                   grid.font(),
                   grid.palette().color(QPalette::Text)},
                  state);
}

// A window holding the grid as the main window sets it up (377 x 240, the
// window's font, the cell painting, the column widths and header texts) and
// one other control to take the focus away from it.
class GridTestWindow : public QWidget {
public:
    GridTestWindow()
    {
        resize(400, 300);
        RegisterApplicationFonts();
        setFont(design::WindowFont());
        // First in the focus chain, so that the grid has the focus only when a test gives it.
        other = new QLineEdit(this);
        other->setGeometry(10, 260, 100, 21);
        grid = new StringGrid(table, this);
        grid->setGeometry(1, 1, 377, 240);
        grid->setDrawCellHandler(
            [this](StringGrid& sender,
                   int col,
                   int row,
                   const QRect& rect,
                   GridDrawState state,
                   QPainter& canvas) { PaintTableCell(table, sender, col, row, rect, state, canvas); });
        for (int col = 0; col < kColumnCount; ++col) {
            grid->setColWidth(col, kColumnWidths[static_cast<std::size_t>(col)]);
        }
        int col = 0;
        for (const std::string_view header : kHeaderTexts) {
            table.SetCell(col++, 0, std::string(header));
        }
    }
    ~GridTestWindow() override { delete grid; }
    GridTestWindow(const GridTestWindow&) = delete;
    GridTestWindow& operator=(const GridTestWindow&) = delete;

    // Interval rows 1..count with start texts in order, then a totals row.
    void fillIntervals(int count)
    {
        table.SetRowCount(count + 2);
        for (int row = 1; row <= count; ++row) {
            const std::string hour = (row % 24 < 10 ? "0" : "") + std::to_string(row % 24);
            table.SetCell(0, row, hour + ":00");
            table.SetCell(1, row, hour + ":30");
            table.SetCell(2, row, "00:30");
            table.SetCell(3, row, "00:00");
            table.SetCell(4, row, "00:30");
        }
        table.SetCell(Column::End, count + 1, std::string(kTotalsLabel));
    }

    // Shows the window, makes it the active one and puts the focus on the grid.
    bool showActive()
    {
        show();
        if (!QTest::qWaitForWindowActive(this)) {
            return false;
        }
        grid->setFocus(Qt::OtherFocusReason);
        return grid->isActiveControl();
    }

    QPoint inWindow(QPoint viewportPoint) const { return grid->viewport()->mapTo(this, viewportPoint); }

    // A point inside cell (col, row) as the grid shows it now, in window coordinates.
    QPoint cellPoint(int col, int row) const { return inWindow(grid->cellRect(col, row).center()); }

    int escapes = 0;
    IntervalTable table; // declared before the grid, which watches it
    StringGrid* grid = nullptr;
    QLineEdit* other = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape) {
            ++escapes;
        }
        QWidget::keyPressEvent(event);
    }
};

} // namespace tarvell::ui::testing
