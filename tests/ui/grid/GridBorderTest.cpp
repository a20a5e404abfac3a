#include "ui/grid/GridBorder.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace tarvell::ui {
namespace {

using BorderPicture = std::vector<std::vector<std::optional<BorderShade>>>;

// The bands filled in their order onto a widget of the given size; a band
// reaching outside the widget fails the test.
BorderPicture PaintedBorder(int width, int height)
{
    BorderPicture picture(static_cast<std::size_t>(height),
                          std::vector<std::optional<BorderShade>>(static_cast<std::size_t>(width)));
    for (const BorderBand& band : SunkenBorderBands(width, height)) {
        EXPECT_FALSE(band.rect.empty());
        EXPECT_GE(band.rect.left, 0);
        EXPECT_GE(band.rect.top, 0);
        EXPECT_LE(band.rect.right(), width);
        EXPECT_LE(band.rect.bottom(), height);
        for (int y = band.rect.top; y < band.rect.bottom() && y < height; ++y) {
            for (int x = band.rect.left; x < band.rect.right() && x < width; ++x) {
                picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = band.shade;
            }
        }
    }
    return picture;
}

// Pixel by pixel, the two rings of a sunken panel as the platform draws them
// with lines at 1x: the outer ring dark along the top and the left, light
// along the bottom and the right, which also take the two corners where they
// meet; the inner ring alike in the shadow and the midlight, when both sides
// exceed 4 pixels; nothing for a widget narrower or lower than 2.
std::optional<BorderShade> BorderOracle(int width, int height, int x, int y)
{
    if (width < 2 || height < 2) {
        return std::nullopt;
    }
    if (x == width - 1 || y == height - 1) {
        return BorderShade::Light;
    }
    if (x == 0 || y == 0) {
        return BorderShade::Dark;
    }
    if (width <= 4 || height <= 4) {
        return std::nullopt;
    }
    if (x == width - 2 || y == height - 2) {
        return BorderShade::Midlight;
    }
    if (x == 1 || y == 1) {
        return BorderShade::Shadow;
    }
    return std::nullopt;
}

// Every size up to 14 x 14, where the corners and the thin cases lie, and the
// grid's own sizes in the window.
TEST(SunkenBorderBands, AgreeWithThePanelPixelByPixel)
{
    std::vector<std::pair<int, int>> sizes{{377, 240}, {298, 215}};
    for (int width = 0; width <= 14; ++width) {
        for (int height = 0; height <= 14; ++height) {
            sizes.emplace_back(width, height);
        }
    }
    for (const auto& [width, height] : sizes) {
        const BorderPicture picture = PaintedBorder(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(picture[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                          BorderOracle(width, height, x, y))
                    << width << " x " << height << " at " << x << ", " << y;
            }
        }
    }
}

} // namespace
} // namespace tarvell::ui
