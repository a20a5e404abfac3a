#pragma once

#include "ui/grid/CellPaintRules.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;

namespace tarvell::ui {

// What one cell of the interval table shows, and where it stands in the table.
struct GridCellContent {
    QString text;
    int row = 0;
    int rowCount = 2;
    QFont font;       // the table's font; the totals row shows it bold
    QColor textColor; // the table's text colour
};

// Paints one cell of the interval table with `canvas`: the row's background,
// the text right-aligned and cut on the left when it is too wide, the totals
// row in bold, the black line over the first interval row and over the totals
// row, and the dotted focus mark.
void PaintGridCell(QPainter& canvas, const QRect& rect, const GridCellContent& cell, GridDrawState state);

} // namespace tarvell::ui
