/*
 * Builds the sunken border as filled rectangles: the outer line first, then the inner line, which
 * comes only for widgets wider and higher than 4 pixels.
 */
#include "ui/grid/GridBorder.h"

namespace tarvell::ui {

std::vector<BorderBand> SunkenBorderBands(int width, int height)
{
    std::vector<BorderBand> bands;
    if (width < 2 || height < 2) {
        return bands;
    }
    // For 10 by 6, the top is (0,0,9,1), the left (0,1,1,4), the bottom (0,5,10,1) and the right
    // (9,0,1,5).
    bands = {
        {{0, 0, width - 1, 1}, BorderShade::Dark},
        {{0, 1, 1, height - 2}, BorderShade::Dark},
        {{0, height - 1, width, 1}, BorderShade::Light},
        {{width - 1, 0, 1, height - 1}, BorderShade::Light},
    };
    // For 5 by 5, the inner bands are (1,1,2,1), (1,2,1,1), (1,3,3,1) and (3,1,1,2).
    if (width > 4 && height > 4) {
        bands.insert(bands.end(),
                     {
                         {{1, 1, width - 3, 1}, BorderShade::Shadow},
                         {{1, 2, 1, height - 4}, BorderShade::Shadow},
                         {{1, height - 2, width - 2, 1}, BorderShade::Midlight},
                         {{width - 2, 1, 1, height - 3}, BorderShade::Midlight},
                     });
    }
    // A side too short for its band between the corners has none.
    std::erase_if(bands, [](const BorderBand& band) { return band.rect.empty(); });
    // The bands keep their fill order, so a later band still wins any corner it shares with an
    // earlier one.
    return bands;
}

} // namespace tarvell::ui
