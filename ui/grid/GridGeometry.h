#pragma once

#include "table/TableLayout.h"
#include "ui/platform/PixelGeometry.h"

#include <array>
#include <optional>
#include <vector>

namespace tarvell::ui {

// Everything that places the cells in the viewport: one fixed header row at
// the top, the other rows scrolled by whole rows, all columns scrolled by pixels.
struct GridLayout {
    std::array<int, kColumnCount> colWidths{};
    int rowHeight = 18;
    int rowCount = 2;
    int topRow = 1;  // first non-fixed row in view
    int scrollX = 0; // pixels the columns are scrolled to the left
    int viewWidth = 0;
    int viewHeight = 0;
};

struct GridCell {
    int col = 0;
    int row = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// Inclusive range; empty when first > last.
struct IndexRange {
    int first = 0;
    int last = -1;
    bool empty() const { return first > last; }
    friend bool operator==(const IndexRange&, const IndexRange&) = default;
};

int TotalColumnsWidth(const GridLayout& layout);
int ColumnLeft(const GridLayout& layout, int col);
// Viewport y of a row's top edge; rows above topRow lie under the header.
int RowTop(const GridLayout& layout, int row);
// The cell's box in viewport coordinates, whether or not it is in view.
PixelRect CellBox(const GridLayout& layout, int col, int row);

// Non-fixed rows that fit whole below the header; may be 0 in a tiny view.
int FullyVisibleRows(int viewHeight, int rowHeight);
// The last row whose whole height shows, at least topRow, at most the last row.
int LastFullyVisibleRow(const GridLayout& layout);
// The last row of which any part shows, at least topRow - 1 when none shows.
int LastVisibleRow(const GridLayout& layout);

// The highest top row worth scrolling to: the one that shows the last row whole.
int MaxTopRow(int rowCount, int fullyVisibleRows);
// The top row that brings `row` whole into view with the least scrolling.
int TopRowShowing(int row, int topRow, int rowCount, int fullyVisibleRows);
int MaxScrollX(const GridLayout& layout);

// The cell under a viewport point, or nothing over the area no cell covers.
std::optional<GridCell> CellAt(const GridLayout& layout, int x, int y);

// Columns overlapping the pixel span [x0, x1) of the viewport.
IndexRange ColumnsOverlapping(const GridLayout& layout, int x0, int x1);
// Non-fixed rows in view overlapping the pixel span [y0, y1) of the viewport.
IndexRange RowsOverlapping(const GridLayout& layout, int y0, int y1);
bool HeaderOverlaps(const GridLayout& layout, int y0, int y1);

// The parts of the viewport that no cell covers: right of the last column and
// below the last row. At most two boxes, none empty.
std::vector<PixelRect> UncoveredAreas(const GridLayout& layout);

} // namespace tarvell::ui
