#include "ui/widgets/CenteredOrigin.h"

#include <gtest/gtest.h>

namespace tarvell::ui {
namespace {

TEST(CenteredOrigin, CentresAndNeverGoesNegative)
{
    EXPECT_EQ(CenteredOrigin(PixelRect{0, 0, 1024, 768}, 387, 389), (PixelPoint{318, 189}));
    EXPECT_EQ(CenteredOrigin(PixelRect{0, 0, 1025, 769}, 387, 389), (PixelPoint{319, 190}));
    EXPECT_EQ(CenteredOrigin(PixelRect{0, 0, 300, 200}, 387, 389), (PixelPoint{0, 0}));
    EXPECT_EQ(CenteredOrigin(PixelRect{-1920, 0, 3840, 1080}, 387, 389), (PixelPoint{-1920 + 1726, 345}));
}

// openbox's frame on Xvfb (1024x768): a 1-pixel border, a 20-pixel title bar
// and a 5-pixel bottom handle around the 379x355 window. Its frame goes to
// (321, 194), its client area 1 and 20 pixels further in.
TEST(CenteredClientOrigin, CentresTheFrameAndPlacesTheClientInsideIt)
{
    EXPECT_EQ(CenteredClientOrigin(PixelRect{0, 0, 1024, 768}, 379, 355, FrameMargins{1, 20, 1, 5}),
              (PixelPoint{322, 214}));
    EXPECT_EQ(CenteredClientOrigin(PixelRect{0, 0, 1024, 768}, 379, 355, FrameMargins{}),
              (PixelPoint{322, 206}));
    EXPECT_EQ(CenteredClientOrigin(PixelRect{0, 0, 300, 200}, 379, 355, FrameMargins{1, 20, 1, 5}),
              (PixelPoint{1, 20}));
    EXPECT_EQ(CenteredClientOrigin(PixelRect{-1920, 0, 3840, 1080}, 379, 355, FrameMargins{4, 30, 4, 4}),
              (PixelPoint{-1920 + 1726 + 4, 345 + 30}));
}

} // namespace
} // namespace tarvell::ui
