/*
 * Cuts a picture strip into images of equal width.
 */
#include "ui/pictures/PictureStrip.h"

namespace tarvell::ui {

std::vector<QImage> SplitStrip(const QImage& strip, int count)
{
    std::vector<QImage> images;
    if (strip.isNull() || count < 1) {
        return images;
    }
    // Integer division: a 37-pixel strip cut in 2 gives two 18-pixel images and drops the last
    // column; a strip narrower than count gives none.
    const int width = strip.width() / count;
    if (width == 0) {
        return images;
    }
    images.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        images.push_back(strip.copy(i * width, 0, width, strip.height()));
    }
    return images;
}

} // namespace tarvell::ui
