/*
 * Tests the grid's pointer rules against one layout. RowSelectedByPress maps a press to a
 * selectable row or none. DragTargetAt maps a drag's y to a target row and an auto-scroll
 * direction. WheelNotches turns wheel deltas into whole notches of 120. Row 0 is the header at y
 * 0..17, and each row is 18 px, which is where y values such as 18 * 4 + 17 come from.
 */
#include "ui/grid/GridPointerRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tarvell::ui {
namespace {

// The column widths add up to 370, 3 px short of the 373-px view, so x 370..372 lies beside the
// cells. topRow is the first row shown under the header.
GridLayout Layout(int rowCount, int topRow)
{
    GridLayout layout;
    layout.colWidths = {50, 50, 80, 90, 80, 20};
    layout.rowCount = rowCount;
    layout.topRow = topRow;
    layout.viewWidth = 373;
    layout.viewHeight = 236; // 12 whole rows and 2 px of a 13th
    return layout;
}

struct PressCase {
    const char* name;
    GridLayout layout;
    int x;
    int y;
    // No value when the press selects nothing.
    std::optional<int> row;
};

std::ostream& operator<<(std::ostream& out, const PressCase& c)
{
    return out << c.name;
}

class RowSelectedByPressTest : public ::testing::TestWithParam<PressCase> {};

TEST_P(RowSelectedByPressTest, SelectsOnlyIntervalAndTotalsRows)
{
    EXPECT_EQ(RowSelectedByPress(GetParam().layout, GetParam().x, GetParam().y), GetParam().row);
}

// Row = topRow + (y - 18) / 18. IntervalRow: y 20 gives 1 + 0 = 1. ScrolledRow: y 54 gives 40 + 2
// = 42. PartlyShownRow: y 235 gives 1 + 12 = 13. The header gives no row. BelowTheRows reaches row
// 5 of 5 rows, which does not exist, so it gives none. x 371 is past the columns and gives none,
// while x 369 is still in the 20-px last column.
INSTANTIATE_TEST_SUITE_P(Presses,
                         RowSelectedByPressTest,
                         ::testing::Values(PressCase{"Header", Layout(5, 1), 10, 5, std::nullopt},
                                           PressCase{"IntervalRow", Layout(5, 1), 10, 20, 1},
                                           PressCase{"TotalsRow", Layout(5, 1), 300, 18 * 4 + 17, 4},
                                           PressCase{"EmptyTableRowOne", Layout(2, 1), 10, 20, 1},
                                           PressCase{"BelowTheRows", Layout(5, 1), 10, 18 * 5, std::nullopt},
                                           PressCase{"BesideTheCells", Layout(5, 1), 371, 20, std::nullopt},
                                           PressCase{"ColumnFiveCounts", Layout(5, 1), 369, 20, 1},
                                           PressCase{"ScrolledRow", Layout(100, 40), 10, 18 * 3, 42},
                                           PressCase{"PartlyShownRow", Layout(100, 1), 10, 235, 13}),
                         [](const auto& row) { return std::string(row.param.name); });

struct DragCase {
    const char* name;
    GridLayout layout;
    int y;
    DragTarget target;
};

std::ostream& operator<<(std::ostream& out, const DragCase& c)
{
    return out << c.name;
}

class DragTargetTest : public ::testing::TestWithParam<DragCase> {};

TEST_P(DragTargetTest, FollowsThePointerAndScrollsPastTheRowsShown)
{
    EXPECT_EQ(DragTargetAt(GetParam().layout, GetParam().y), GetParam().target);
}

// OverARow: y 75 gives 1 + 3 = 4. The header or above it targets topRow and scrolls up unless
// topRow is 1. From topRow 1 the last whole row is 12, so row 13 and anything below target 12 and
// scroll down. Scrolling stops once the last row, 99 or 4, can be reached.
INSTANTIATE_TEST_SUITE_P(
    Pointer,
    DragTargetTest,
    ::testing::Values(DragCase{"OverARow", Layout(100, 1), 18 * 4 + 3, {4, AutoScroll::None}},
                      DragCase{"OverHeaderAtTop", Layout(100, 1), 5, {1, AutoScroll::None}},
                      DragCase{"OverHeaderScrolled", Layout(100, 30), 5, {30, AutoScroll::Up}},
                      DragCase{"AboveTheGridScrolled", Layout(100, 30), -40, {30, AutoScroll::Up}},
                      DragCase{"OverPartlyShownRow", Layout(100, 1), 235, {12, AutoScroll::Down}},
                      DragCase{"BelowTheGrid", Layout(100, 1), 400, {12, AutoScroll::Down}},
                      DragCase{"BelowTheGridAtTheEnd", Layout(100, 88), 400, {99, AutoScroll::None}},
                      DragCase{"BelowFewRows", Layout(5, 1), 200, {4, AutoScroll::None}},
                      DragCase{"LastRowOfFew", Layout(5, 1), 18 * 4 + 1, {4, AutoScroll::None}}),
    [](const auto& row) { return std::string(row.param.name); });

struct WheelCase {
    const char* name;
    std::vector<int> deltas;
    std::vector<int> notches;
};

std::ostream& operator<<(std::ostream& out, const WheelCase& c)
{
    return out << c.name;
}

class WheelNotchesTest : public ::testing::TestWithParam<WheelCase> {};

TEST_P(WheelNotchesTest, CountsWholeNotches)
{
    // One accumulator is fed in order, so each remainder reaches the next feed.
    WheelNotches wheel;
    std::vector<int> notches;
    for (const int delta : GetParam().deltas) {
        notches.push_back(wheel.feed(delta));
    }
    EXPECT_EQ(notches, GetParam().notches);
}

// 40 + 40 + 40 gives 1 notch. 200 gives 1 and carries 80, and 80 + 40 gives another.
// TurnBackDropsThePart: the held 100 is dropped at -30, so -30 - 90 = -120 gives -1. Carrying the
// 100 would leave -20 and no notch.
INSTANTIATE_TEST_SUITE_P(Deltas,
                         WheelNotchesTest,
                         ::testing::Values(WheelCase{"OneNotchAway", {120}, {1}},
                                           WheelCase{"OneNotchToward", {-120}, {-1}},
                                           WheelCase{"TwoNotchesAtOnce", {240}, {2}},
                                           WheelCase{"PartsAddUp", {40, 40, 40, 40}, {0, 0, 1, 0}},
                                           WheelCase{"RemainderCarries", {200, 40}, {1, 1}},
                                           WheelCase{"TurnBackDropsThePart", {100, -30, -90}, {0, 0, -1}},
                                           WheelCase{"NoDelta", {0, 0}, {0, 0}}),
                         [](const auto& row) { return std::string(row.param.name); });

// Without the reset, 100 + 20 would give a notch at the second feed.
TEST(WheelNotchesResetTest, ResetDropsThePart)
{
    WheelNotches wheel;
    EXPECT_EQ(wheel.feed(100), 0);
    wheel.reset();
    EXPECT_EQ(wheel.feed(20), 0);
    EXPECT_EQ(wheel.feed(100), 1);
}

} // namespace
} // namespace tarvell::ui
