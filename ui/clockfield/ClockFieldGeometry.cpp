#include "ui/clockfield/ClockFieldGeometry.h"

#include <algorithm>
#include <cstdlib>

namespace tarvell::ui {

ClockFieldGeometry::ClockFieldGeometry(int textLeft, const Advances& advances) : boundaries_{}
{
    boundaries_[0] = textLeft;
    for (std::size_t i = 0; i < advances.size(); ++i) {
        boundaries_[i + 1] = boundaries_[i] + std::max(advances[i], 0);
    }
}

int ClockFieldGeometry::boundaryX(int boundary) const
{
    return boundaries_[static_cast<std::size_t>(std::clamp(boundary, 0, kBoundaryCount - 1))];
}

int ClockFieldGeometry::boundaryAt(int x) const
{
    int nearest = 0;
    for (int boundary = 1; boundary < kBoundaryCount; ++boundary) {
        // Ties go to the later boundary, so a click on a character's middle puts
        // the caret after it, as in a plain edit field.
        if (std::abs(boundaryX(boundary) - x) <= std::abs(boundaryX(nearest) - x)) {
            nearest = boundary;
        }
    }
    return nearest == ClockFieldEditor::kColonPosition ? nearest + 1 : nearest;
}

} // namespace tarvell::ui
