#pragma once

#include "ui/platform/PixelGeometry.h"

#include <vector>

namespace tarvell::ui {

// How a child follows its parent's size: docked to the bottom edge at its own
// height and the parent's full width, or filling what the others leave.
enum class Align { Bottom, Client };

struct AlignedChild {
    Align align = Align::Client;
    int height = 0; // used by Align::Bottom
};

// Bottom children are stacked upward from the bottom edge in the order given;
// the client child takes the rest (never a negative height).
std::vector<PixelRect> ArrangeAligned(PixelRect area, const std::vector<AlignedChild>& children);

} // namespace tarvell::ui
