#pragma once

#include "ui/grid/GridGeometry.h"

#include <optional>

namespace tarvell::ui {

// The row a left-button press selects: an interval row or the totals row
// under a cell. The header row and the area beside or below the cells select
// nothing.
std::optional<int> RowSelectedByPress(const GridLayout& layout, int x, int y);

enum class AutoScroll { None, Up, Down };

// While the button is held the current row follows the pointer's height
// (whatever its x), kept to the rows shown whole; above them (over the header
// or above the grid) or below them the view scrolls while rows remain.
struct DragTarget {
    int row = 1;
    AutoScroll scroll = AutoScroll::None;
    friend bool operator==(const DragTarget&, const DragTarget&) = default;
};

DragTarget DragTargetAt(const GridLayout& layout, int y);

// Turns wheel deltas (120 a notch; touchpads send parts of one) into whole
// notches, positive when the wheel turns away from the user.
class WheelNotches {
public:
    static constexpr int kDeltaPerNotch = 120;

    int feed(int angleDelta);
    void reset() { pending_ = 0; }

private:
    int pending_ = 0;
};

} // namespace tarvell::ui
