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

namespace tarvell::ui::testing {

inline constexpr std::array<int, 6> kColumnWidths{50, 50, 80, 90, 80, 20};
inline constexpr std::array<const char*, 5> kHeaders{"Inicio", "Fim", "Diurno", "Noturno", "Total"};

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
        grid = new StringGrid(this);
        grid->setGeometry(1, 1, 377, 240);
        grid->setDrawCellHandler(PaintGridCell);
        for (int col = 0; col < 6; ++col) {
            grid->setColWidth(col, kColumnWidths[static_cast<std::size_t>(col)]);
        }
        for (int col = 0; col < 5; ++col) {
            grid->table().SetCell(col, 0, kHeaders[static_cast<std::size_t>(col)]);
        }
    }

    // Interval rows 1..count with start texts in order, then a totals row.
    void fillIntervals(int count)
    {
        IntervalTable& table = grid->table();
        table.SetRowCount(count + 2);
        for (int row = 1; row <= count; ++row) {
            const std::string hour = (row % 24 < 10 ? "0" : "") + std::to_string(row % 24);
            table.SetCell(0, row, hour + ":00");
            table.SetCell(1, row, hour + ":30");
            table.SetCell(2, row, "00:30");
            table.SetCell(3, row, "00:00");
            table.SetCell(4, row, "00:30");
        }
        table.SetCell(1, count + 1, "Total");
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
