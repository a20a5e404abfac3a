/*
 * Checks ArrangeAligned, which stacks Bottom children upward from the parent's bottom edge in list
 * order and gives the Client child the area left above them.
 */
#include "ui/widgets/AlignRules.h"

#include <gtest/gtest.h>

namespace tarvell::ui {
namespace {

// The first entry takes the very bottom (55), the second sits directly above it (28), and the
// Client fills the rest.
const std::vector<AlignedChild> kWindowPanels{{Align::Bottom, 55}, {Align::Bottom, 28}, {Align::Client, 0}};

TEST(ArrangeAligned, DesignSizeGivesTheDesignedPanels)
{
    const auto rects = ArrangeAligned(PixelRect{0, 0, 379, 355}, kWindowPanels);
    // 355 - 55 = 300 for the first panel's top, and 300 - 28 = 272 for the second's.
    EXPECT_EQ(rects[0], (PixelRect{0, 300, 379, 55}));
    EXPECT_EQ(rects[1], (PixelRect{0, 272, 379, 28}));
    EXPECT_EQ(rects[2], (PixelRect{0, 0, 379, 272}));
}

TEST(ArrangeAligned, OnlyTheClientChildChangesHeight)
{
    const auto rects = ArrangeAligned(PixelRect{0, 0, 500, 600}, kWindowPanels);
    EXPECT_EQ(rects[0], (PixelRect{0, 545, 500, 55}));
    EXPECT_EQ(rects[1], (PixelRect{0, 517, 500, 28}));
    EXPECT_EQ(rects[2], (PixelRect{0, 0, 500, 517}));
}

TEST(ArrangeAligned, InsetAreaAndTooSmallParent)
{
    const auto inset = ArrangeAligned(PixelRect{1, 1, 377, 270}, {{Align::Bottom, 30}, {Align::Client, 0}});
    EXPECT_EQ(inset[0], (PixelRect{1, 241, 377, 30}));
    EXPECT_EQ(inset[1], (PixelRect{1, 1, 377, 240}));

    const auto squeezed = ArrangeAligned(PixelRect{0, 0, 100, 50}, kWindowPanels);
    // 50 pixels cannot hold 55 + 28, and the Client's height stops at 0 rather than going
    // negative.
    EXPECT_EQ(squeezed[2].height, 0);
}

} // namespace
} // namespace tarvell::ui
