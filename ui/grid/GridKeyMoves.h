#pragma once

namespace tarvell::ui {

enum class GridKey { Up, Down, PageUp, PageDown, Home, End };

// Where a key leaves the current row and the top row. Rows run from 1 (the
// first below the header) to rowCount - 1; the view shows fullyVisibleRows
// whole rows from topRow down.
struct GridKeyMove {
    int currentRow = 1;
    int topRow = 1;
    friend bool operator==(const GridKeyMove&, const GridKeyMove&) = default;
};

// Up and Down move one row; PgUp and PgDn move a page and scroll the view by
// the same page, so the current row keeps its place on screen where it can;
// Home and End go to the first and last row, with or without Ctrl; Ctrl+PgUp
// and Ctrl+PgDn go to the first and last whole row in view without scrolling.
// The top row returned may still need TopRowShowing to bring the row in view.
GridKeyMove MoveByKey(GridKey key, bool ctrl, int currentRow, int topRow, int rowCount, int fullyVisibleRows);

} // namespace tarvell::ui
