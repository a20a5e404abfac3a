#pragma once

#include "ui/clockfield/ClockFieldEditor.h"

#include <array>

namespace tarvell::ui {

// Where the six caret boundaries of a clock-time field stand, in pixels from
// the widget's left edge, and which boundary a pointer position means.
class ClockFieldGeometry {
public:
    static constexpr int kBoundaryCount = ClockFieldEditor::kLength + 1;
    using Advances = std::array<int, ClockFieldEditor::kLength>;

    // textLeft: x of the first character; advances: the width of each shown character.
    ClockFieldGeometry(int textLeft, const Advances& advances);

    int boundaryX(int boundary) const;
    // The boundary nearest to x, as the editor takes it (never the one before
    // the colon); x outside the text gives the start or the end.
    int boundaryAt(int x) const;

private:
    std::array<int, kBoundaryCount> boundaries_;
};

} // namespace tarvell::ui
