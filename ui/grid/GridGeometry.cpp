/*
 * Pure arithmetic that maps between row and column indices and viewport pixels, working from one
 * GridLayout snapshot. Row 0 is a header fixed at y 0, rows from topRow stack below it one
 * rowHeight apart, and columns run left to right shifted by scrollX. Hit testing, scroll limits,
 * damage-to-index ranges and the areas no cell covers are all built from the same few helpers, so
 * they agree on where each cell lies.
 */
#include "ui/grid/GridGeometry.h"

#include <algorithm>

namespace tarvell::ui {
namespace {

int LastRow(const GridLayout& layout)
{
    // Gives -1 when rowCount is 0.
    return layout.rowCount - 1;
}

} // namespace

int TotalColumnsWidth(const GridLayout& layout)
{
    int total = 0;
    for (const int width : layout.colWidths) {
        total += width;
    }
    return total;
}

int ColumnLeft(const GridLayout& layout, int col)
{
    // With col at or past kColumnCount the loop stops at the last column, giving the right edge of
    // all columns; widths 50 and 60 with scrollX 20 give -20, 30 and 90 for col 0, 1 and 2.
    int left = -layout.scrollX;
    for (int c = 0; c < col && c < kColumnCount; ++c) {
        left += layout.colWidths[static_cast<std::size_t>(c)];
    }
    return left;
}

int RowTop(const GridLayout& layout, int row)
{
    if (row == 0) {
        return 0;
    }
    // With rowHeight 18 and topRow 5, row 7 starts at 18 + 2*18 = 54; row 4 starts at 0 and row 3
    // at -18, hidden under the header.
    return layout.rowHeight + (row - layout.topRow) * layout.rowHeight;
}

PixelRect CellBox(const GridLayout& layout, int col, int row)
{
    return {ColumnLeft(layout, col),
            RowTop(layout, row),
            layout.colWidths[static_cast<std::size_t>(col)],
            layout.rowHeight};
}

int FullyVisibleRows(int viewHeight, int rowHeight)
{
    if (rowHeight <= 0 || viewHeight <= rowHeight) {
        return 0;
    }
    // The header's height is taken off first: viewHeight 100 and rowHeight 18 give 82 / 18 = 4
    // whole rows.
    return (viewHeight - rowHeight) / rowHeight;
}

int LastFullyVisibleRow(const GridLayout& layout)
{
    const int page = std::max(1, FullyVisibleRows(layout.viewHeight, layout.rowHeight));
    // With topRow 5 and a page of 4 this gives 8, cut to the last row; the outer max keeps it at
    // topRow even when the table ends above it.
    return std::max(layout.topRow, std::min(LastRow(layout), layout.topRow + page - 1));
}

int LastVisibleRow(const GridLayout& layout)
{
    const int below = layout.viewHeight - layout.rowHeight;
    if (below <= 0 || layout.rowHeight <= 0) {
        return layout.topRow - 1;
    }
    // Rounds up so a partly shown row counts: 82 pixels below the header give (82 + 17) / 18 = 5
    // rows.
    const int shown = (below + layout.rowHeight - 1) / layout.rowHeight;
    return std::max(layout.topRow - 1, std::min(LastRow(layout), layout.topRow + shown - 1));
}

int MaxTopRow(int rowCount, int fullyVisibleRows)
{
    // With 20 rows and 4 whole rows in view this gives 16, so rows 16 to 19 show whole; it never
    // goes below 1.
    return std::max(1, rowCount - std::max(1, fullyVisibleRows));
}

int TopRowShowing(int row, int topRow, int rowCount, int fullyVisibleRows)
{
    const int page = std::max(1, fullyVisibleRows);
    int top = topRow;
    if (row < topRow) {
        top = row;
    } else if (row > topRow + page - 1) {
        top = row - page + 1;
    }
    return std::clamp(top, 1, MaxTopRow(rowCount, fullyVisibleRows));
}

int MaxScrollX(const GridLayout& layout)
{
    return std::max(0, TotalColumnsWidth(layout) - layout.viewWidth);
}

std::optional<GridCell> CellAt(const GridLayout& layout, int x, int y)
{
    if (x < 0 || y < 0 || x >= layout.viewWidth || y >= layout.viewHeight || layout.rowHeight <= 0) {
        return std::nullopt;
    }
    int row = 0;
    // Points over the header map to row 0 whatever the scrolling.
    if (y >= layout.rowHeight) {
        row = layout.topRow + (y - layout.rowHeight) / layout.rowHeight;
    }
    // This is the empty area below the last row.
    if (row > LastRow(layout)) {
        return std::nullopt;
    }
    // Walks the columns in content coordinates; a zero-width column never matches, and x right of
    // all columns gives nothing.
    const int contentX = x + layout.scrollX;
    int left = 0;
    for (int col = 0; col < kColumnCount; ++col) {
        const int right = left + layout.colWidths[static_cast<std::size_t>(col)];
        if (contentX >= left && contentX < right) {
            return GridCell{col, row};
        }
        left = right;
    }
    return std::nullopt;
}

IndexRange ColumnsOverlapping(const GridLayout& layout, int x0, int x1)
{
    // Starts inverted so the first overlap sets both ends; columns are scanned left to right, so
    // last ends as the rightmost overlap.
    IndexRange range{kColumnCount, -1};
    for (int col = 0; col < kColumnCount; ++col) {
        const int left = ColumnLeft(layout, col);
        const int right = left + layout.colWidths[static_cast<std::size_t>(col)];
        // Zero-width columns never start or end the range.
        if (left < x1 && right > x0 && right > left) {
            range.first = std::min(range.first, col);
            range.last = col;
        }
    }
    return range.empty() ? IndexRange{} : range;
}

IndexRange RowsOverlapping(const GridLayout& layout, int y0, int y1)
{
    const int top = std::max(y0, layout.rowHeight);
    const int bottom = std::min(y1, layout.viewHeight);
    if (top >= bottom || layout.rowHeight <= 0) {
        return {};
    }
    // bottom is exclusive, hence the - 1: y0 0, y1 40, rowHeight 18, topRow 5 give rows 5 to 5 +
    // 21 / 18 = 6.
    const int first = layout.topRow + (top - layout.rowHeight) / layout.rowHeight;
    const int last =
        std::min(LastRow(layout), layout.topRow + (bottom - 1 - layout.rowHeight) / layout.rowHeight);
    if (first > last) {
        return {};
    }
    return {first, last};
}

bool HeaderOverlaps(const GridLayout& layout, int y0, int y1)
{
    return layout.rowCount > 0 && y0 < std::min(layout.rowHeight, layout.viewHeight) && y1 > 0;
}

std::vector<PixelRect> UncoveredAreas(const GridLayout& layout)
{
    // 0 when no row shows, as LastVisibleRow then returns topRow - 1.
    const int shownRows = LastVisibleRow(layout) - layout.topRow + 1;
    const int coveredRight = std::max(0, TotalColumnsWidth(layout) - layout.scrollX);
    const int coveredBottom = std::min(layout.viewHeight, layout.rowHeight * (1 + shownRows));
    std::vector<PixelRect> areas;
    // The right strip stops at coveredBottom so it does not overlap the strip below, which spans
    // the full width.
    const PixelRect right{coveredRight, 0, layout.viewWidth - coveredRight, coveredBottom};
    const PixelRect below{0, coveredBottom, layout.viewWidth, layout.viewHeight - coveredBottom};
    for (const PixelRect& area : {right, below}) {
        // A strip is empty, and dropped, when columns overflow the width or rows fill the height.
        if (!area.empty()) {
            areas.push_back(area);
        }
    }
    return areas;
}

} // namespace tarvell::ui
