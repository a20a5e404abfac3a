/*
 * Checks the grid's geometry functions against oracles built from CellBox and from plain
 * arithmetic. DesignLayout builds the window's layout, and every entry of kLayouts goes through
 * three exhaustive checks. CellAt is compared at every pixel, plus a three-pixel margin, with a
 * first-match search over the header and scrolled-row boxes. The cell boxes and UncoveredAreas
 * together must cover each viewport pixel exactly once. RowsOverlapping is compared with clipped
 * row boxes for a spread of bands. Named cases then pin single points, the scroll ranges, the
 * scroll that shows a row, and column spans.
 */
#include "ui/grid/GridGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

// The window's grid: 370 px of columns in a 373 x 236 viewport.
GridLayout DesignLayout(int rowCount, int topRow = 1, int scrollX = 0)
{
    GridLayout layout;
    // The widths add up to 370, three pixels short of the 373-pixel viewport, so no sideways
    // scrolling is needed and a 3-pixel strip stays uncovered to the right of the columns.
    layout.colWidths = {50, 50, 80, 90, 80, 20};
    layout.rowHeight = 18;
    layout.rowCount = rowCount;
    layout.topRow = topRow;
    layout.scrollX = scrollX;
    layout.viewWidth = 373;
    layout.viewHeight = 236;
    return layout;
}

// ---- hit-testing, checked pixel by pixel against the cell boxes -------------------

std::optional<GridCell> CellByBoxes(const GridLayout& layout, int x, int y)
{
    // Pixels outside the viewport have no cell even when a cell box reaches past the view's edge,
    // so the view is checked before any box.
    const PixelRect view{0, 0, layout.viewWidth, layout.viewHeight};
    if (!view.contains(x, y)) {
        return std::nullopt;
    }
    // Rows scrolled above the top are not in view at all.
    std::vector<int> rows{0};
    // Row 0 is the header, which is always searched; after it come only the rows from topRow on,
    // so rows scrolled off the top can never match even though CellBox may still place them.
    for (int row = layout.topRow; row < layout.rowCount; ++row) {
        rows.push_back(row);
    }
    // The first box that contains the point wins, so the answer stays defined if two boxes ever
    // share a pixel; the tiling test checks separately that they do not.
    for (const int row : rows) {
        for (int col = 0; col < kColumnCount; ++col) {
            const PixelRect box = CellBox(layout, col, row);
            if (box.contains(x, y)) {
                return GridCell{col, row};
            }
        }
    }
    return std::nullopt;
}

struct LayoutCase {
    const char* name;
    GridLayout layout;
};

// Lets GoogleTest print a case by its name in failure messages rather than by its bytes.
std::ostream& operator<<(std::ostream& out, const LayoutCase& c)
{
    return out << c.name;
}

GridLayout Narrow(GridLayout layout, int width, int height)
{
    layout.viewWidth = width;
    layout.viewHeight = height;
    return layout;
}

GridLayout WithZeroWidthColumn(GridLayout layout)
{
    layout.colWidths[2] = 0;
    return layout;
}

// The layouts cover the corners of the domain: the start-up grid with two rows, a grid shorter
// than the view, scrolling to the middle and to the end, a sideways offset in a smaller view, a
// view that shows only 7 pixels of a row below the header, a view that is exactly the 18-pixel
// header, and a column of width zero.
const LayoutCase kLayouts[] = {
    {"StartTwoRows", DesignLayout(2)},
    {"FewRows", DesignLayout(6)},
    {"ManyRowsAtTop", DesignLayout(200)},
    {"ManyRowsScrolled", DesignLayout(200, 57)},
    {"ScrolledToEnd", DesignLayout(200, 188)},
    {"ScrolledSideways", Narrow(DesignLayout(40, 3, 45), 300, 200)},
    {"ViewSmallerThanOneRow", Narrow(DesignLayout(40, 2), 120, 25)},
    {"ViewOnlyHeader", Narrow(DesignLayout(40, 2), 120, 18)},
    {"ZeroWidthColumn", WithZeroWidthColumn(DesignLayout(5))},
};

class GridLayoutDomainTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(GridLayoutDomainTest, CellAtAgreesWithTheCellBoxesAtEveryPixel)
{
    const GridLayout& layout = GetParam().layout;
    // The loops run three pixels past each edge so the rule that outside points give no cell is
    // tested as well.
    for (int y = -3; y < layout.viewHeight + 3; ++y) {
        for (int x = -3; x < layout.viewWidth + 3; ++x) {
            ASSERT_EQ(CellAt(layout, x, y), CellByBoxes(layout, x, y)) << "at " << x << "," << y;
        }
    }
}

TEST_P(GridLayoutDomainTest, CellsAndUncoveredAreasTileTheViewExactlyOnce)
{
    const GridLayout& layout = GetParam().layout;
    const PixelRect view{0, 0, layout.viewWidth, layout.viewHeight};
    // One counter per viewport pixel; any pixel left at 0 is unpainted, and any above 1 is painted
    // twice.
    std::vector<int> coverage(static_cast<std::size_t>(layout.viewWidth * layout.viewHeight), 0);
    auto cover = [&](const PixelRect& box) {
        // Boxes are clipped to the view first, because a partly shown last row or a scrolled
        // column reaches beyond it.
        const PixelRect part = Intersect(box, view);
        for (int y = part.top; y < part.bottom(); ++y) {
            for (int x = part.left; x < part.right(); ++x) {
                const int offset = y * layout.viewWidth + x;
                ++coverage[static_cast<std::size_t>(offset)];
            }
        }
    };
    // Only the columns and rows that the range functions report are painted, as a repaint would
    // do, so a range that is too short leaves a pixel at 0.
    const IndexRange cols = ColumnsOverlapping(layout, 0, layout.viewWidth);
    for (int col = cols.first; col <= cols.last; ++col) {
        if (HeaderOverlaps(layout, 0, layout.viewHeight)) {
            cover(CellBox(layout, col, 0));
        }
        const IndexRange rows = RowsOverlapping(layout, 0, layout.viewHeight);
        for (int row = rows.first; row <= rows.last; ++row) {
            cover(CellBox(layout, col, row));
        }
    }
    // Each uncovered area must be non-empty and must fill exactly the pixels that no cell box
    // reaches, such as the 3-pixel strip right of the columns.
    for (const PixelRect& area : UncoveredAreas(layout)) {
        EXPECT_FALSE(area.empty());
        cover(area);
    }
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        ASSERT_EQ(coverage[i], 1) << "pixel " << i % static_cast<std::size_t>(layout.viewWidth) << ","
                                  << i / static_cast<std::size_t>(layout.viewWidth);
    }
}

// The rows painted for any damaged band are exactly those whose box meets it.
TEST_P(GridLayoutDomainTest, RowsOverlappingMatchesTheRowBoxesForEveryBand)
{
    const GridLayout& layout = GetParam().layout;
    // Band tops step by 3 and bottoms by 5, starting before the view and ending past it, so bands
    // meet rows at every offset modulo 18.
    for (int y0 = -2; y0 <= layout.viewHeight; y0 += 3) {
        for (int y1 = y0 + 1; y1 <= layout.viewHeight + 2; y1 += 5) {
            IndexRange expected{};
            for (int row = layout.topRow; row < layout.rowCount; ++row) {
                const PixelRect box = CellBox(layout, 0, row);
                // A row meets the band only below the 18-pixel header and above the view's bottom;
                // for example, in ViewOnlyHeader top is at least 18 and bottom at most 18, so no
                // row qualifies.
                const int top = std::max({box.top, y0, layout.rowHeight});
                const int bottom = std::min({box.bottom(), y1, layout.viewHeight});
                if (top < bottom) {
                    // expected starts out empty, so the first meeting row sets first and each
                    // later one moves last.
                    expected.first = expected.empty() ? row : expected.first;
                    expected.last = row;
                }
            }
            // For an empty band only emptiness is required, not one particular empty pair.
            if (expected.empty()) {
                EXPECT_TRUE(RowsOverlapping(layout, y0, y1).empty()) << y0 << ".." << y1;
            } else {
                EXPECT_EQ(RowsOverlapping(layout, y0, y1), expected) << y0 << ".." << y1;
            }
        }
    }
}

// Each instance takes its case's name, so a failure names the layout.
INSTANTIATE_TEST_SUITE_P(Layouts, GridLayoutDomainTest, ::testing::ValuesIn(kLayouts), [](const auto& row) {
    return std::string(row.param.name);
});

// ---- named places ------------------------------------------------------------------

struct CellAtCase {
    const char* name;
    GridLayout layout;
    int x;
    int y;
    std::optional<GridCell> cell;
};

std::ostream& operator<<(std::ostream& out, const CellAtCase& c)
{
    return out << c.name;
}

class CellAtTest : public ::testing::TestWithParam<CellAtCase> {};

TEST_P(CellAtTest, FindsTheCellUnderThePoint)
{
    EXPECT_EQ(CellAt(GetParam().layout, GetParam().x, GetParam().y), GetParam().cell);
}

// Columns span 0-49, 50-99, 100-179, 180-269, 270-349 and 350-369, and with topRow 1 row r spans y
// 18r to 18r+17. TotalsRow: y 53 is in row 2 (36-53), x 200 in column 3. PartlyShownLastRow: (235
// - 18) / 18 gives 12 whole rows, so y 235 is in row 1 + 12 = 13, of which only two pixels show.
// SidewaysScroll: x 19 plus scrollX 30 is 49, the last pixel of column 0, while x 20 reaches
// column 1.
INSTANTIATE_TEST_SUITE_P(
    Places,
    CellAtTest,
    ::testing::Values(CellAtCase{"HeaderFirstPixel", DesignLayout(3), 0, 0, GridCell{0, 0}},
                      CellAtCase{"HeaderLastPixel", DesignLayout(3), 369, 17, GridCell{5, 0}},
                      CellAtCase{"FirstRowTopLeft", DesignLayout(3), 0, 18, GridCell{0, 1}},
                      CellAtCase{"ColumnBoundaryBelongsRight", DesignLayout(3), 50, 20, GridCell{1, 1}},
                      CellAtCase{"TotalsRow", DesignLayout(3), 200, 53, GridCell{3, 2}},
                      CellAtCase{"BelowLastRow", DesignLayout(3), 10, 54, std::nullopt},
                      CellAtCase{"BesideLastColumn", DesignLayout(3), 370, 20, std::nullopt},
                      CellAtCase{"ScrolledRowsStartAtTop", DesignLayout(100, 40), 10, 18, GridCell{0, 40}},
                      CellAtCase{"HeaderStaysWhenScrolled", DesignLayout(100, 40), 10, 5, GridCell{0, 0}},
                      CellAtCase{"PartlyShownLastRow", DesignLayout(100, 1), 10, 235, GridCell{0, 13}},
                      CellAtCase{"SidewaysScroll", DesignLayout(5, 1, 30), 19, 20, GridCell{0, 1}},
                      CellAtCase{"SidewaysScrollNextColumn", DesignLayout(5, 1, 30), 20, 20, GridCell{1, 1}},
                      CellAtCase{"OutsideViewport", DesignLayout(100), 10, 236, std::nullopt}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- rows in view and scrolling ------------------------------------------------------

struct ScrollCase {
    int viewHeight;
    int rowCount;
    int fullyVisible;
    int maxTopRow;
};

// GoogleTest would print the case's bytes.
void PrintTo(const ScrollCase& row, std::ostream* out)
{
    *out << row.rowCount << " rows in " << row.viewHeight << " pixels";
}

class ScrollRangeTest : public ::testing::TestWithParam<ScrollCase> {};

TEST_P(ScrollRangeTest, ScrollsJustFarEnoughToShowTheLastRowWhole)
{
    const ScrollCase& c = GetParam();
    EXPECT_EQ(FullyVisibleRows(c.viewHeight, 18), c.fullyVisible);
    // Row 0 is the header, so valid top rows run from 1 to rowCount - 1.
    EXPECT_EQ(MaxTopRow(c.rowCount, c.fullyVisible), c.maxTopRow);
}

// A whole row needs 18 pixels below the 18-pixel header: (236 - 18) / 18 gives 12, 234 still gives
// 12, but 233 gives 11. The largest top is rowCount minus the whole rows, at least 1, so 14 rows
// with 12 whole ones give top 2 showing rows 2 to 13. When no row fits whole, the last row, 9, is
// still a valid top.
INSTANTIATE_TEST_SUITE_P(Views,
                         ScrollRangeTest,
                         ::testing::Values(ScrollCase{236, 2, 12, 1},
                                           ScrollCase{236, 13, 12, 1},
                                           ScrollCase{236, 14, 12, 2},
                                           ScrollCase{236, 100000, 12, 99988},
                                           ScrollCase{234, 14, 12, 2},
                                           ScrollCase{233, 14, 11, 3},
                                           ScrollCase{36, 10, 1, 9},
                                           ScrollCase{35, 10, 0, 9},
                                           ScrollCase{0, 10, 0, 9}));

struct ShowCase {
    const char* name;
    int row;
    int topRow;
    int rowCount;
    int fullyVisible;
    int newTop;
};

std::ostream& operator<<(std::ostream& out, const ShowCase& c)
{
    return out << c.name;
}

class TopRowShowingTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(TopRowShowingTest, ScrollsTheLeastThatShowsTheRow)
{
    const ShowCase& c = GetParam();
    EXPECT_EQ(TopRowShowing(c.row, c.topRow, c.rowCount, c.fullyVisible), c.newTop);
}

// The view scrolls only as far as it must: row 13 with top 1 and 12 whole rows needs top 2, so the
// row becomes the last whole one, and row 60 needs 60 - 12 + 1 = 49. A row above the top becomes
// the new top, as does row 5 when the top lies past a 20-row table. With no whole row in view, the
// row itself is the top.
INSTANTIATE_TEST_SUITE_P(Rows,
                         TopRowShowingTest,
                         ::testing::Values(ShowCase{"AlreadyInView", 5, 1, 100, 12, 1},
                                           ShowCase{"LastWholeRow", 12, 1, 100, 12, 1},
                                           ShowCase{"OneBelow", 13, 1, 100, 12, 2},
                                           ShowCase{"FarBelow", 60, 1, 100, 12, 49},
                                           ShowCase{"Above", 3, 20, 100, 12, 3},
                                           ShowCase{"LastRow", 99, 1, 100, 12, 88},
                                           ShowCase{"TopBeyondRangeComesBack", 5, 95, 20, 12, 5},
                                           ShowCase{"TinyView", 7, 1, 100, 0, 7}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(LastRowsInViewTest, CountWholeAndPartlyShownRows)
{
    // With 100 rows, rows 1 to 12 are whole and row 13 is cut off at the bottom; with 5 rows
    // nothing is cut, so both answers are 4.
    EXPECT_EQ(LastFullyVisibleRow(DesignLayout(100)), 12);
    EXPECT_EQ(LastVisibleRow(DesignLayout(100)), 13);
    EXPECT_EQ(LastFullyVisibleRow(DesignLayout(5)), 4);
    EXPECT_EQ(LastVisibleRow(DesignLayout(5)), 4);
    // With a view exactly as high as the header, no row is visible at all, yet the last fully
    // visible row is expected to be 1 and not 0.
    EXPECT_EQ(LastVisibleRow(Narrow(DesignLayout(5), 100, 18)), 0);
    EXPECT_EQ(LastFullyVisibleRow(Narrow(DesignLayout(5), 100, 18)), 1);
}

TEST(HorizontalScrollTest, RangeIsWhatTheColumnsOverhang)
{
    EXPECT_EQ(MaxScrollX(DesignLayout(5)), 0);
    // The range is the columns' total width minus the view width: 370 - 357 gives 13, and it is 0
    // while the columns fit.
    EXPECT_EQ(MaxScrollX(Narrow(DesignLayout(5), 357, 100)), 13);
    EXPECT_EQ(TotalColumnsWidth(DesignLayout(5)), 370);
}

TEST(ColumnsOverlappingTest, PicksOnlyColumnsMeetingTheSpan)
{
    const GridLayout layout = DesignLayout(5);
    // Spans are half-open: [50, 100) meets only column 1, widening it by one pixel on each side
    // brings in columns 0 and 2, and [370, 373) lies entirely right of the columns.
    EXPECT_EQ(ColumnsOverlapping(layout, 0, 373), (IndexRange{0, 5}));
    EXPECT_EQ(ColumnsOverlapping(layout, 50, 100), (IndexRange{1, 1}));
    EXPECT_EQ(ColumnsOverlapping(layout, 49, 101), (IndexRange{0, 2}));
    EXPECT_TRUE(ColumnsOverlapping(layout, 370, 373).empty());
}

} // namespace
} // namespace tarvell::ui
