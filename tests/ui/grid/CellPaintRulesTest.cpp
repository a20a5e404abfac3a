/*
 * Checks the grid's pure paint rules with GoogleTest: each row's background, bold text and top
 * line from its index and the row count; where the text is placed; and the dotted focus mark. Row
 * looks are table-driven through RowCase. FocusDots is compared with an independent walk over
 * every pixel of the cell and with an XOR round trip on a pixel buffer. The cells tried include
 * one left of the origin, 1-pixel strips and zero-width or zero-height rects.
 */
#include "ui/grid/CellPaintRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tarvell::ui {

// In the rectangle's own namespace, where GoogleTest looks for it; it would
// print the rectangle's bytes.
inline void PrintTo(const PixelRect& rect, std::ostream* out)
{
    *out << rect.width << "x" << rect.height << " at " << rect.left << "," << rect.top;
}
namespace {

// One expected look per row; name becomes the test's name and its printed form.
struct RowCase {
    const char* name;
    int row;
    int rowCount;
    Rgb background;
    bool bold;
    bool topLine;
};

// Lets GoogleTest show a failing case by its name.
std::ostream& operator<<(std::ostream& out, const RowCase& c)
{
    return out << c.name;
}

class RowLookTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(RowLookTest, BackgroundBoldAndLineFollowTheRow)
{
    const RowCase& c = GetParam();
    EXPECT_EQ(CellBackground(c.row), c.background);
    EXPECT_EQ(IsBoldRow(c.row, c.rowCount), c.bold);
    EXPECT_EQ(HasTopLine(c.row, c.rowCount), c.topLine);
}

// The last row is bold with a top line at every count, even 100000. Row 1 has a top line, and with
// two rows it is also the last. Rows in between are plain.
INSTANTIATE_TEST_SUITE_P(
    Rows,
    RowLookTest,
    ::testing::Values(RowCase{"HeaderAtStart", 0, 2, kHeaderBackground, false, false},
                      RowCase{"BlankRowOneAtStart", 1, 2, kRowBackground, true, true},
                      RowCase{"HeaderWithIntervals", 0, 5, kHeaderBackground, false, false},
                      RowCase{"FirstInterval", 1, 5, kRowBackground, false, true},
                      RowCase{"MiddleInterval", 2, 5, kRowBackground, false, false},
                      RowCase{"LastInterval", 3, 5, kRowBackground, false, false},
                      RowCase{"TotalsRow", 4, 5, kRowBackground, true, true},
                      RowCase{"OneIntervalThenTotals", 2, 3, kRowBackground, true, true},
                      RowCase{"FarDownTotals", 99999, 100000, kRowBackground, true, true}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(RowLookTest, HeaderIsSkyBlueAndTheRestWhite)
{
    EXPECT_EQ(kHeaderBackground, (Rgb{166, 202, 240}));
    EXPECT_EQ(kRowBackground, (Rgb{255, 255, 255}));
    EXPECT_EQ(kSeparatorLine, (Rgb{0, 0, 0}));
}

TEST(TextPlaceTest, TextEndsTwoPixelsLeftOfTheRightEdge)
{
    // A 50 px cell at x 0: right edge 50, so a 20 px text covers 28..47.
    EXPECT_EQ(TextLeft(50, 20), 28);
    // The cases follow cell width less 2 less text width, for example 50 - 2 - 0 = 48 and 370 - 2
    // - 60 = 308.
    EXPECT_EQ(TextLeft(50, 0), 48);
    // Wider than the cell less 2 px: starts left of the cell and is cut there.
    EXPECT_EQ(TextLeft(370, 30), 338);
    EXPECT_EQ(TextLeft(370, 60), 308);
    // The result may be negative (50 - 2 - 60 = -12); such text starts left of the cell.
    EXPECT_EQ(TextLeft(50, 60), -12);
    EXPECT_EQ(TextTop(18), 20);
}

// ---- the focus mark ----------------------------------------------------------------

bool OnInsideEdge(const PixelRect& cell, const PixelPoint& p)
{
    // right() and bottom() are one past the last pixel, as the loop below shows, hence the -1. An
    // empty rect contains no point, so it has no edge pixels.
    return cell.contains(p.x, p.y) &&
           (p.x == cell.left || p.x == cell.right() - 1 || p.y == cell.top || p.y == cell.bottom() - 1);
}

class FocusDotsTest : public ::testing::TestWithParam<PixelRect> {};

TEST_P(FocusDotsTest, EveryOtherEdgePixelOnceFromTheTopLeft)
{
    const PixelRect cell = GetParam();
    const std::vector<PixelPoint> dots = FocusDots(cell);
    // Records every dot so that a dot given twice fails.
    std::set<std::pair<int, int>> seen;
    for (const PixelPoint& p : dots) {
        EXPECT_TRUE(OnInsideEdge(cell, p)) << p.x << "," << p.y;
        EXPECT_TRUE(seen.insert({p.x, p.y}).second) << "twice: " << p.x << "," << p.y;
    }
    // Independently: walk every pixel of the cell and pick the edge pixels of the checkerboard.
    std::size_t expected = 0;
    for (int y = cell.top; y < cell.bottom(); ++y) {
        for (int x = cell.left; x < cell.right(); ++x) {
            // Parity counts from the cell's own top-left, so that pixel is always wanted. In a 2x2
            // cell at 3,5 the dots are 3,5 and 4,6.
            const bool wanted = OnInsideEdge(cell, {x, y}) && (x - cell.left + y - cell.top) % 2 == 0;
            EXPECT_EQ(seen.count({x, y}) == 1, wanted) << x << "," << y;
            expected += wanted ? 1 : 0;
        }
    }
    // Together with the checks above, the count shows that no wanted pixel is missing and nothing
    // extra is drawn.
    EXPECT_EQ(dots.size(), expected);
    if (!cell.empty()) {
        EXPECT_EQ(seen.count({cell.left, cell.top}), 1U);
    }
}

// Inverting the dots twice gives back every pixel: the mark is removed by drawing it again.
TEST_P(FocusDotsTest, InvertingTwiceRestoresTheCell)
{
    const PixelRect cell = GetParam();
    // Negative sizes clamp to 0 so the buffer size cannot go negative. An empty cell gets an empty
    // buffer, where any dot would index outside it.
    const int width = std::max(cell.width, 0);
    std::vector<unsigned> pixels(static_cast<std::size_t>(width * std::max(cell.height, 0)), 0x00A6CAF0U);
    const std::vector<unsigned> before = pixels;
    auto invert = [&] {
        for (const PixelPoint& p : FocusDots(cell)) {
            // Row-major offset from the cell's own corner, so a cell at left -7 still maps to
            // index 0.
            const int offset = (p.y - cell.top) * width + (p.x - cell.left);
            // XOR flips the low 24 bits, so a second pass restores each pixel.
            pixels[static_cast<std::size_t>(offset)] ^= 0x00FFFFFFU;
        }
    };
    invert();
    if (!cell.empty()) {
        // A non-empty cell always has its top-left dot, so the first pass must change something.
        EXPECT_NE(pixels, before);
    }
    invert();
    EXPECT_EQ(pixels, before);
}

// Ordinary cells, one left of the origin, 1-pixel, single-row and single-column strips, small
// squares, and zero-width and zero-height cells that must give no dots.
INSTANTIATE_TEST_SUITE_P(Cells,
                         FocusDotsTest,
                         ::testing::Values(PixelRect{0, 18, 50, 18},
                                           PixelRect{50, 36, 50, 18},
                                           PixelRect{-7, 18, 50, 18},
                                           PixelRect{3, 5, 1, 1},
                                           PixelRect{3, 5, 1, 6},
                                           PixelRect{3, 5, 6, 1},
                                           PixelRect{3, 5, 2, 2},
                                           PixelRect{3, 5, 3, 3},
                                           PixelRect{3, 5, 0, 18},
                                           PixelRect{3, 5, 20, 0}));

} // namespace
} // namespace tarvell::ui
