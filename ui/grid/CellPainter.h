#pragma once

#include "ui/grid/StringGrid.h"

#include <QRect>

namespace tarvell::ui {

// Paints one cell of the interval table on the grid's canvas: the row's
// background, the text right-aligned and cut on the left when it is too wide,
// the totals row in bold, the black line over the first interval row and over
// the totals row, and the dotted focus mark. Does nothing outside a paint.
void PaintGridCell(StringGrid& sender, int col, int row, const QRect& rect, GridDrawState state);

} // namespace tarvell::ui
