/*
 * Paint rules for one cell of the interval table, free of any painter: background and boldness by
 * row, the text position from the cell's right edge and top, and the pixels of the dotted focus
 * mark.
 */
#include "ui/grid/CellPaintRules.h"

namespace tarvell::ui {
namespace {

// A checkerboard anchored at the cell's corner keeps the dots alternating
// round the corners as well as along the edges.
bool IsDot(const PixelRect& cell, int x, int y)
{
    // The parity of the pixel's distance from the top-left pixel decides; for left 3 and top 5,
    // pixel (3,5) is a dot, (4,5) is not, and (5,5) is.
    return (x - cell.left + y - cell.top) % 2 == 0;
}

void AddIfDot(std::vector<PixelPoint>& dots, const PixelRect& cell, int x, int y)
{
    if (IsDot(cell, x, y)) {
        dots.push_back({x, y});
    }
}

} // namespace

Rgb CellBackground(int row)
{
    return row == 0 ? kHeaderBackground : kRowBackground;
}

bool IsBoldRow(int row, int rowCount)
{
    // Row 0 is the header, so a table of the header row alone has no bold row.
    return row > 0 && row == rowCount - 1;
}

bool HasTopLine(int row, int rowCount)
{
    // With two rows, row 1 is both the first interval row and the last row, and it gets a single
    // line.
    return row == 1 || (row > 0 && row == rowCount - 1);
}

int TextLeft(int cellRight, int textWidth)
{
    return cellRight - textWidth - kTextInset;
}

int TextTop(int cellTop)
{
    return cellTop + kTextInset;
}

std::vector<PixelPoint> FocusDots(const PixelRect& cell)
{
    std::vector<PixelPoint> dots;
    if (cell.empty()) {
        return dots;
    }
    // right() and bottom() lie one past the cell, so these are its last pixel column and row.
    const int lastX = cell.right() - 1;
    const int lastY = cell.bottom() - 1;
    for (int x = cell.left; x <= lastX; ++x) {
        AddIfDot(dots, cell, x, cell.top);
        // Without this test a cell one pixel high would list its top row twice.
        if (lastY != cell.top) {
            AddIfDot(dots, cell, x, lastY);
        }
    }
    // The side loops skip the top and bottom rows, which the first loop has already covered.
    for (int y = cell.top + 1; y < lastY; ++y) {
        AddIfDot(dots, cell, cell.left, y);
        if (lastX != cell.left) {
            AddIfDot(dots, cell, lastX, y);
        }
    }
    return dots;
}

} // namespace tarvell::ui
