/*
 * Works out where each navigation key leaves the current row and the top row, using only integers
 * and the scroll limits of the grid geometry. Current rows stay within 1 to the last row and top
 * rows within 1 to MaxTopRow.
 */
#include "ui/grid/GridKeyMoves.h"

#include "ui/grid/GridGeometry.h"

#include <algorithm>

namespace tarvell::ui {
namespace {

GridKeyMove ByPage(int direction, int currentRow, int topRow, int rowCount, int fullyVisibleRows)
{
    const int page = std::max(1, fullyVisibleRows);
    const int lastRow = std::max(1, rowCount - 1);
    // Both move by one page and are clamped separately: current 10, top 8, page 4 and 20 rows give
    // 14 and 12; near the end the current row stops at 19 while the top stops at 16.
    return {std::clamp(currentRow + direction * page, 1, lastRow),
            std::clamp(topRow + direction * page, 1, MaxTopRow(rowCount, fullyVisibleRows))};
}

} // namespace

GridKeyMove MoveByKey(GridKey key, bool ctrl, int currentRow, int topRow, int rowCount, int fullyVisibleRows)
{
    // At least 1 even when only the header row exists.
    const int lastRow = std::max(1, rowCount - 1);
    const int page = std::max(1, fullyVisibleRows);
    switch (key) {
    case GridKey::Up:
        return {std::max(1, currentRow - 1), topRow};
    case GridKey::Down:
        return {std::min(lastRow, currentRow + 1), topRow};
    case GridKey::Home:
        return {1, topRow};
    case GridKey::End:
        return {lastRow, topRow};
    case GridKey::PageUp:
        if (ctrl) {
            return {topRow, topRow};
        }
        return ByPage(-1, currentRow, topRow, rowCount, fullyVisibleRows);
    case GridKey::PageDown:
        if (ctrl) {
            // The last whole row in view, cut to the last row.
            return {std::min(lastRow, topRow + page - 1), topRow};
        }
        return ByPage(+1, currentRow, topRow, rowCount, fullyVisibleRows);
    }
    // Reached only by a value outside the named keys.
    return {currentRow, topRow};
}

} // namespace tarvell::ui
