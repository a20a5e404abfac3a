/*
 * Turns pointer input into grid rows: a press selects through CellAt, a held button follows the
 * pointer's height with auto-scrolling, and wheel deltas are gathered into whole notches.
 */
#include "ui/grid/GridPointerRules.h"

#include <algorithm>

namespace tarvell::ui {

std::optional<int> RowSelectedByPress(const GridLayout& layout, int x, int y)
{
    const std::optional<GridCell> cell = CellAt(layout, x, y);
    if (!cell || cell->row == 0) {
        return std::nullopt;
    }
    return cell->row;
}

DragTarget DragTargetAt(const GridLayout& layout, int y)
{
    const int lastShown = LastFullyVisibleRow(layout);
    if (y < layout.rowHeight) {
        // Any y above the first scrolled row, negative included, targets topRow and scrolls up
        // while rows lie above it.
        return {layout.topRow, layout.topRow > 1 ? AutoScroll::Up : AutoScroll::None};
    }
    // With rowHeight 18 and topRow 5, y 60 gives 5 + 42 / 18 = 7; max keeps the division off zero.
    const int underPointer = layout.topRow + (y - layout.rowHeight) / std::max(1, layout.rowHeight);
    if (underPointer <= lastShown) {
        return {underPointer, AutoScroll::None};
    }
    const bool moreBelow = lastShown < layout.rowCount - 1;
    return {lastShown, moreBelow ? AutoScroll::Down : AutoScroll::None};
}

int WheelNotches::feed(int angleDelta)
{
    // A turn the other way drops what is left of the last one.
    if ((angleDelta > 0 && pending_ < 0) || (angleDelta < 0 && pending_ > 0)) {
        pending_ = 0;
    }
    pending_ += angleDelta;
    // Division truncates toward zero, so the remainder keeps its sign: 300 gives 2 notches with 60
    // left, -300 gives -2 with -60 left.
    const int notches = pending_ / kDeltaPerNotch;
    pending_ -= notches * kDeltaPerNotch;
    return notches;
}

} // namespace tarvell::ui
