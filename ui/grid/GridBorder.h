#pragma once

#include "ui/platform/PixelGeometry.h"

#include <vector>

namespace tarvell::ui {

// The four shades of a sunken two-line border, named after the palette
// colours they take.
enum class BorderShade { Dark, Light, Shadow, Midlight };

struct BorderBand {
    PixelRect rect;
    BorderShade shade;
    friend bool operator==(const BorderBand&, const BorderBand&) = default;
};

// The grid's sunken border round a widget of the given size, as bands to fill
// in this order: the outer line dark along the top and the left and light
// along the bottom and the right, the inner line the shadow along the top and
// the left and the midlight along the bottom and the right; each later band
// wins the corner it shares with an earlier one. Being whole logical pixels,
// the bands scale with the screen like everything the border surrounds.
// No band is empty; nothing for a widget narrower or lower than 2 pixels, no
// inner line unless both sides exceed 4 pixels.
std::vector<BorderBand> SunkenBorderBands(int width, int height);

} // namespace tarvell::ui
