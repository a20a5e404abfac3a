#pragma once

#include <QImage>

#include <vector>

namespace tarvell::ui {

// Cuts a strip of `count` images of equal width, laid side by side, into its
// images, left to right. Columns that do not fill a whole image at the right
// end are dropped; a count below 1 or a null strip gives no images.
std::vector<QImage> SplitStrip(const QImage& strip, int count);

} // namespace tarvell::ui
